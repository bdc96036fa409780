#pragma once
// The reward card views: the simple cards of currencies, boosters and rod
// parts, and the level-up popup's reward card. Each is a copy of a template
// loaded by address; the template sets their texts and images, the container
// gives them their services when the copy is made.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/player_state/cards/simple_card_data.h"
#include "game/ui/cards/card_controller.h"
#include "game/ui/cards/card_view_factories.h"
#include "game/ui/cards/default_card_layout.h"
#include "game/ui/model_view_controllers.h"
#include "platform/async/task.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"
#include "shared_model/structs/item_keys.h"

namespace game::services::balancing {
class IRarityBalancingProvider;
}
namespace game::services::dynamic_assets {
class AddressableSimpleRodCardsRarityMaterialFactory;
class ItemSpriteProvider;
class SimpleCardSpriteProvider;
}  // namespace game::services::dynamic_assets

namespace game::ui {

template <class T>
class BaseCardController : public platform::engine::Component, public ui::ICardController {
 public:
  std::shared_ptr<platform::engine::RectTransform> RectTransform() override { return _defaultLayout.Capture(*this); }
  void FixRect() override {
    if (const auto rect = RectTransform()) ui::FillParent(*rect);
  }
  void ResetToDefault() override { _defaultLayout.Restore(); }
  virtual void SetData(T data) = 0;

 private:
  ui::DefaultCardLayout _defaultLayout;
};

class SimpleCardController : public BaseCardController<player_state::SimpleCardData> {
 public:
  using SpriteProvider = services::dynamic_assets::SimpleCardSpriteProvider;

  // Optional, set in the template.
  std::shared_ptr<platform::ui::Text> _amountText;
  player_state::SimpleCardData Data;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<SpriteProvider> spriteProvider) { _spriteProvider = std::move(spriteProvider); }

  void SetData(player_state::SimpleCardData data) override;
  virtual std::string GetFormattedAmount() const { return std::to_string(Data.CardAmount); }
  void ToggleAmount(bool show);
  void UpdateVisualsFromInternalData() { SetData(Data); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_amountText); }
  // Puts the card's picture on `icon` once it has loaded.
  platform::async::Task<> ShowIconAsync(std::shared_ptr<platform::ui::Image> icon, player_state::SimpleCardData data);

  std::shared_ptr<SpriteProvider> _spriteProvider;
};

class CurrencyCardController final : public SimpleCardController {};

class BoosterCardController final : public SimpleCardController {
 public:
  std::shared_ptr<platform::ui::Image> _icon;
  std::shared_ptr<platform::ui::Text> _boosterName;

  // The picture, then the booster's name: the name waits for the picture.
  void SetData(player_state::SimpleCardData data) override;
  std::string GetFormattedAmount() const override { return "x" + SimpleCardController::GetFormattedAmount(); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::async::Task<> ShowBoosterAsync(std::shared_ptr<BoosterCardController> self, player_state::SimpleCardData data);
};

class RodPartCardController final : public SimpleCardController {
 public:
  using MaterialFactory = services::dynamic_assets::AddressableSimpleRodCardsRarityMaterialFactory;

  std::shared_ptr<platform::ui::Image> _icon;
  std::shared_ptr<platform::ui::Image> _background;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<MaterialFactory> materialFactory,
                 std::shared_ptr<services::balancing::IRarityBalancingProvider> rarityBalancing) {
    _materialFactory = std::move(materialFactory);
    _rarityBalancing = std::move(rarityBalancing);
  }

  // The background's material by the part's rarity, then the picture.
  void SetData(player_state::SimpleCardData data) override;
  std::string GetFormattedAmount() const override { return "x" + SimpleCardController::GetFormattedAmount(); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::async::Task<> ShowRodPartAsync(std::shared_ptr<RodPartCardController> self, player_state::SimpleCardData data);

  std::shared_ptr<MaterialFactory> _materialFactory;
  std::shared_ptr<services::balancing::IRarityBalancingProvider> _rarityBalancing;
};

// The level-up popup's card of one rewarded item: hidden once its picture is
// on, shown with each count.
class LevelUpRewardCardController final : public ui::SimpleModelViewController<int32_t> {
 public:
  static constexpr const char* CountFormat = "{0}";

  std::shared_ptr<platform::ui::Image> _icon;
  std::shared_ptr<platform::ui::Text> _countText;
  std::shared_ptr<platform::ui::Text> _titleText;

  using SpriteTask = platform::async::Task<std::shared_ptr<platform::engine::Sprite>>;
  // Detached; a failed picture ends it with the format already reset.
  void Setup(SpriteTask sprite, std::optional<std::string> type);
  using SimpleModelViewController::UpdateModel;
  void UpdateModel(int32_t count) override;
  void SetCountTextFormat(std::string format);
  std::shared_ptr<platform::engine::RectTransform> IconTransform() const;

  int32_t Count() const { return _count; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::async::Task<> SetupAsync(std::shared_ptr<LevelUpRewardCardController> self, SpriteTask sprite,
                                     std::optional<std::string> type);
  void WriteCount();

  int32_t _count = 0;
  std::string _countFormat = CountFormat;
};

// Also makes the card of an item, with the item's picture.
class LevelUpRewardCardIFactory final : public BaseCardFactory<LevelUpRewardCardController>,
                                        public platform::di::IFactory<::Common::Base::Types::Structs::ItemTypeItemId,
                                                                      LevelUpRewardCardController> {
 public:
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
  using Dependencies = platform::di::Deps<platform::di::Arg<std::string>, platform::di::DiContainer,
                                          services::dynamic_assets::ItemSpriteProvider>;
  using Interfaces = platform::di::Contracts<platform::di::IFactory<LevelUpRewardCardController>,
                                             platform::di::IFactory<ItemTypeItemId, LevelUpRewardCardController>,
                                             IAsyncInitializeFactory>;

  LevelUpRewardCardIFactory(std::string cardAddress, platform::di::DiContainer& container,
                            std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> itemSpriteProvider);

  using BaseCardFactory::Create;
  std::shared_ptr<LevelUpRewardCardController> Create(ItemTypeItemId item) override;

 private:
  std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> _itemSpriteProvider;
};

// The record the level-up popup keeps of a card's item; nothing reads it.
struct LevelUpRewardCardModel {
  ::Common::Base::Types::Structs::ItemTypeItemId Item;
};

}  // namespace game::ui
