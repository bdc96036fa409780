#pragma once
// The rod selector's details window: the rod's name, rarity, marks,
// favourite toggle and picture, its four part bars against the equipped rod,
// an empty statistics panel, and the rarity backgrounds behind the window.
#include <memory>

#include "game/features/rod_selector/views/rod_part_views.h"
#include "game/features/rod_selector/views/rod_selector_providers.h"
#include "game/player_state/cards/rod_card_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::ui {
class Graphic;
class Image;
class Text;
class Toggle;
}  // namespace platform::ui
namespace game::ui {
class IRarityTag;
}

namespace game::features::rod_selector {

struct RodInformationViewParts {
  std::shared_ptr<platform::ui::Text> _rodName;
  std::shared_ptr<platform::ui::Text> _rodRarityName;
  std::shared_ptr<ui::IRarityTag> _rarityTag;
  std::shared_ptr<platform::engine::GameObject> _equippedIcon;
  std::shared_ptr<platform::engine::GameObject> _lockedIcon;
  std::shared_ptr<platform::ui::Toggle> _favoriteToggle;
  std::shared_ptr<platform::ui::Image> _rodPicture;
  std::shared_ptr<platform::ui::Graphic> _rarityBackground;
  std::shared_ptr<platform::ui::Graphic> _rarityBackgroundAux;
};

class RodInformationView final : public platform::engine::Component, public RodInformationViewParts, public RodSelectorProviders {
 public:
  RodInformationView() = default;
  RodInformationView(const RodInformationView& other) : Component(other), RodInformationViewParts(other) {}

  // Every press of the favourite toggle, with its new value.
  platform::Event<bool> FavoriteToggleChangedEvent;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::RodSpriteProvider> rodSpriteProvider,
                 std::shared_ptr<services::dynamic_assets::RodSelectorMaterialsProvider> rodSelectorMaterialsProvider);

  void Clear();
  // The texts and marks at once; the token is looked at after each asset.
  platform::async::Task<> SetRodAsync(player_state::RodCardPtr rod, platform::async::CancellationToken token = {});

 protected:
  void OnDestroy() override { platform::DisposeOf(_toggleListener); }
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::DisposablePtr _toggleListener;
};

class RodDetailsBackgroundView final : public platform::engine::Component, public RodSelectorProviders {
 public:
  RodDetailsBackgroundView() = default;
  RodDetailsBackgroundView(const RodDetailsBackgroundView& other)
      : Component(other), _rarityBackground(other._rarityBackground), _rarityBackgroundAux(other._rarityBackgroundAux) {}

  // Set in the layout.
  std::shared_ptr<platform::ui::Graphic> _rarityBackground;
  std::shared_ptr<platform::ui::Graphic> _rarityBackgroundAux;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::RodSpriteProvider> rodSpriteProvider,
                 std::shared_ptr<services::dynamic_assets::RodSelectorMaterialsProvider> rodSelectorMaterialsProvider);
  // The token is not looked at.
  platform::async::Task<> SetRodAsync(player_state::RodCardPtr rod, platform::async::CancellationToken token = {});

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_rarityBackground);
    map.Remap(_rarityBackgroundAux);
  }
};

// The statistics panel has no content: it only holds the window back.
class RodStatsView final : public platform::engine::Component {
 public:
  static constexpr int64_t DrawMilliseconds = 250;
  platform::async::Task<> SetRodAsync(player_state::RodCardPtr rod, platform::async::CancellationToken token = {});
  void Clear() {}
};

class RodDetailsView final : public platform::engine::Component {
 public:
  RodDetailsView() = default;
  RodDetailsView(const RodDetailsView& other)
      : Component(other), _statsView(other._statsView), _partsView(other._partsView), _infoView(other._infoView) {}

  // Set in the layout.
  std::shared_ptr<RodStatsView> _statsView;
  std::shared_ptr<RodPartsView> _partsView;
  std::shared_ptr<RodInformationView> _infoView;

  // Every change of the favourite toggle; the value is not passed on.
  platform::Event<> OnFavoriteToggleClickedEvent;

  // The three panels together, done no earlier than the statistics' delay.
  platform::async::Task<> SetRodAsync(player_state::RodCardPtr rod, platform::async::CancellationToken token = {});
  // The rod the part bars compare with.
  platform::async::Task<> SetEquippedRodAsync(player_state::RodCardPtr rod, platform::async::CancellationToken token = {});
  // The part bars keep what they show.
  void Clear();

 protected:
  void Awake() override;
  void OnDestroy() override { platform::DisposeOf(_favoriteListener); }
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::DisposablePtr _favoriteListener;
};

}  // namespace game::features::rod_selector
