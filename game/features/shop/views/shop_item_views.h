#pragma once
// The tile of each shop section. Every kind draws the base's buy button
// first, then its texts and picture. Pictures come asynchronously: each
// redraw shows its picture when the load ends, so when redraws overlap the
// picture that arrives last stays; a failed load ends its redraw.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/features/shop/views/shop_item_view.h"
#include "game/services/dynamic_assets/asset_provider_base.h"
#include "game/ui/model_view_controllers.h"
#include "platform/engine/asset_types.h"
#include "shared_model/structs/item_keys.h"

namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::player_state {
class ICardsSettingsAccessor;
class ICardsSystem;
}  // namespace game::player_state
namespace game::ui {
class BaseCardView;
}

namespace game::features::shop {

class OfferTrackingTimer;

// The item picture of an identity and the shop entry's own picture, through
// their provider faces (the container holds ItemSpriteProvider and
// ShopItemSpriteProvider).
using ItemSprites =
    services::dynamic_assets::IAssetProvider<platform::engine::Sprite, ::Common::Base::Types::Structs::ItemTypeItemId>;
using ShopItemSprites =
    services::dynamic_assets::IAssetProvider<platform::engine::Sprite, std::shared_ptr<const player_state::ShopItemModel>>;

// What the kinds share: the name, price and amount texts and the picture.
class TextsShopItemView : public ShopItemView {
 public:
  // Set in the layout; any may be left out.
  std::shared_ptr<platform::ui::Text> _nameText;
  std::shared_ptr<platform::ui::Text> _priceText;
  std::shared_ptr<platform::ui::Text> _amountText;
  std::shared_ptr<platform::ui::Image> _thumbnail;

  TextsShopItemView() = default;
  TextsShopItemView(const TextsShopItemView& other);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void SetText(const std::shared_ptr<platform::ui::Text>& text, const std::string& value);
  // The price as the shop writes it; empty where it has none.
  std::string PriceText() const;
  // "x{0}" of `amount`.
  std::string AmountText(int32_t amount) const;
  // Starts the load and, once it ends, shows the picture and runs `then`; a
  // failed load is logged and runs nothing more.
  void ShowThumbnail(std::function<platform::async::Task<std::shared_ptr<platform::engine::Sprite>>()> load,
                     std::function<void()> then = {});
  // The entry's picture through the shop's sprites.
  void ShowShopItemThumbnail(std::function<void()> then = {});
  // Deactivates the tile and destroys it at the frame's end.
  void RemoveView();

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ShopItemSprites> _shopItemSprites;
};

class BoosterShopItemView final : public TextsShopItemView {
 public:
  BoosterShopItemView() = default;
  BoosterShopItemView(const BoosterShopItemView& other) : TextsShopItemView(other) {}
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation, std::shared_ptr<ItemSprites> itemSprites);
  void UpdateVisuals() override;

 private:
  std::shared_ptr<ItemSprites> _itemSprites;
};

class PackShopItemView final : public TextsShopItemView {
 public:
  PackShopItemView() = default;
  PackShopItemView(const PackShopItemView& other) : TextsShopItemView(other) {}
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation, std::shared_ptr<ShopItemSprites> shopItemSprites);
  void UpdateVisuals() override;
};

// A currency bought with money or an ad. Its tile also carries a timer,
// shown by the ad-paid currencies until the next ad.
class PurchaseShopItemView final : public TextsShopItemView {
 public:
  // Set in the layout: one placeholder, the price text.
  std::string _priceCurrencylessFormat = "{0}";
  std::shared_ptr<OfferTrackingTimer> _timer;

  PurchaseShopItemView() = default;
  PurchaseShopItemView(const PurchaseShopItemView& other);

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation, std::shared_ptr<ShopItemSprites> shopItemSprites);
  void UpdateVisuals() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// An offer with its countdown and discount; it goes once the offer is off.
class OfferShopItemView final : public TextsShopItemView {
 public:
  // Set in the layout: one placeholder, the price text.
  std::string _priceCurrencylessFormat = "{0}";
  std::shared_ptr<OfferTrackingTimer> _timer;
  std::shared_ptr<platform::ui::Text> _discountText;
  std::shared_ptr<platform::engine::GameObject> _discountRoot;

  OfferShopItemView() = default;
  OfferShopItemView(const OfferShopItemView& other);

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation, std::shared_ptr<ShopItemSprites> shopItemSprites);
  void UpdateVisuals() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void ApplyEnabledState();

  platform::DisposablePtr _enabledSubscription;
};

// A lure offer shown as the lure's card. A bought one stays, marked bought
// and without a buy button; an unbought one that is switched off goes.
class LureShopItemView final : public TextsShopItemView {
 public:
  // Set in the layout.
  std::shared_ptr<ui::BaseCardView> _lureCardView;
  std::shared_ptr<platform::engine::GameObject> _boughtLayout;

  LureShopItemView() = default;
  LureShopItemView(const LureShopItemView& other);

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                 std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);
  void UpdateVisuals() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void ApplyEnabledState();

  std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<player_state::ICardsSettingsAccessor> _cardsSettings;
  platform::DisposablePtr _enabledSubscription;
};

// A locked lure's level, as plain digits.
class LockedLureShopItemModelViewController final : public ui::SimpleModelViewController<int32_t> {
 public:
  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _levelText;

  LockedLureShopItemModelViewController() = default;
  LockedLureShopItemModelViewController(const LockedLureShopItemModelViewController& other)
      : SimpleModelViewController(other), _levelText(other._levelText) {}

  using SimpleModelViewController::UpdateModel;
  void UpdateModel(int32_t level) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_levelText); }
};

}  // namespace game::features::shop
