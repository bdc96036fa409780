#pragma once
// The details window of each shop section: boosters, lures, currency
// purchases, and offers and packs. Each draws its item's texts and picture on
// top of the base window's buttons and, once the shown item is bought, hands
// it to its purchased-item presenter or closes itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/features/shop/views/shop_details_window.h"
#include "platform/async/task.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace platform::engine {
class Sprite;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::dynamic_assets {
class ItemSpriteProvider;
class ShopItemSpriteProvider;
}  // namespace game::services::dynamic_assets
namespace game::player_state {
class ICardsSettingsAccessor;
class ICardsSystem;
}  // namespace game::player_state
namespace game::ui {
class BaseCardView;
class ChestContentModelFactory;
class ShopChestContentsController;
}  // namespace game::ui

namespace game::features::shop {

class ChestPurchasedItemPresenter;
class CurrencyPurchasedItemPresenter;
class ItemsListPurchasedItemPresenter;
class OfferTrackingTimer;

// Puts a loaded picture on an image. A later load replaces an earlier one
// still under way, and a failed load keeps the picture shown before.
class ThumbnailLoad {
 public:
  using SpriteTask = platform::async::Task<std::shared_ptr<platform::engine::Sprite>>;
  void Start(const std::shared_ptr<platform::ui::Image>& image, SpriteTask load);

 private:
  std::shared_ptr<uint64_t> _latest = std::make_shared<uint64_t>(0);
};

// A window whose purchased handler follows the shown item: attached at each
// Open, detached from the item shown before.
class PurchaseFollowingDetailsWindow : public ShopDetailsWindow {
 public:
  PurchaseFollowingDetailsWindow() = default;
  PurchaseFollowingDetailsWindow(const PurchaseFollowingDetailsWindow& other) : ShopDetailsWindow(other) {}

 protected:
  void SubscribeToModel() override;
  void UnsubscribeFromModel() override;
  virtual void OnItemPurchased() = 0;
  platform::engine::Routine CloseAfter(float seconds);

 private:
  platform::DisposablePtr _purchased;
};

class BoosterDetailsWindow final : public PurchaseFollowingDetailsWindow {
 public:
  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _nameText;
  std::shared_ptr<platform::ui::Text> _amountText;
  std::shared_ptr<platform::ui::Text> _priceText;
  std::shared_ptr<platform::ui::Text> _descriptionText;
  std::shared_ptr<platform::ui::Image> _thumbnail;

  BoosterDetailsWindow() = default;
  BoosterDetailsWindow(const BoosterDetailsWindow& other)
      : PurchaseFollowingDetailsWindow(other),
        _nameText(other._nameText),
        _amountText(other._amountText),
        _priceText(other._priceText),
        _descriptionText(other._descriptionText),
        _thumbnail(other._thumbnail) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> itemSprites,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<ItemsListPurchasedItemPresenter> presenter);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void UpdateVisuals() override;
  // Raises the event, then closes.
  void OnBuyButtonClicked() override;
  void OnItemPurchased() override;

 private:
  std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> _itemSprites;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  ThumbnailLoad _thumbnailLoad;
};

class LureDetailsWindow final : public PurchaseFollowingDetailsWindow {
 public:
  static constexpr float DefaultCloseDelay = 0.4f;

  // Set in the layout.
  std::shared_ptr<ui::BaseCardView> _cardView;
  std::shared_ptr<platform::ui::Text> _priceText;
  std::shared_ptr<platform::ui::Text> _amountText;
  // Seconds between the redraw after a purchase and the close.
  float _closeDelay = DefaultCloseDelay;

  LureDetailsWindow() = default;
  LureDetailsWindow(const LureDetailsWindow& other)
      : PurchaseFollowingDetailsWindow(other),
        _cardView(other._cardView),
        _priceText(other._priceText),
        _amountText(other._amountText),
        _closeDelay(other._closeDelay) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::ICardsSystem> lureCards,
                 std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void UpdateVisuals() override;
  // Redraws a frame later, then closes after the delay.
  void OnItemPurchased() override;

 private:
  platform::engine::Routine RedrawAndClose();

  std::shared_ptr<player_state::ICardsSystem> _lureCards;
  std::shared_ptr<player_state::ICardsSettingsAccessor> _cardsSettings;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
};

class PurchaseDetailsWindow final : public PurchaseFollowingDetailsWindow {
 public:
  static constexpr float DefaultCloseDelay = 0.4f;

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _nameText;
  std::shared_ptr<platform::ui::Text> _amountText;
  std::shared_ptr<platform::ui::Text> _priceText;
  std::shared_ptr<platform::ui::Image> _thumbnail;
  std::shared_ptr<platform::engine::Transform> _iconPoint;
  float _closeDelay = DefaultCloseDelay;

  PurchaseDetailsWindow() = default;
  PurchaseDetailsWindow(const PurchaseDetailsWindow& other)
      : PurchaseFollowingDetailsWindow(other),
        _nameText(other._nameText),
        _amountText(other._amountText),
        _priceText(other._priceText),
        _thumbnail(other._thumbnail),
        _iconPoint(other._iconPoint),
        _closeDelay(other._closeDelay) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Makes this window the presenter's origin.
  void Construct(std::shared_ptr<services::dynamic_assets::ShopItemSpriteProvider> shopSprites,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<CurrencyPurchasedItemPresenter> presenter);

  // Where the coins of the purchase start: the icon point, or the window's place.
  platform::engine::Vector3 IconPosition() const;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void UpdateVisuals() override;
  // The coins fly; the window closes after the delay.
  void OnItemPurchased() override;

 private:
  std::shared_ptr<services::dynamic_assets::ShopItemSpriteProvider> _shopSprites;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  ThumbnailLoad _thumbnailLoad;
};

class OfferPackDetailsWindow final : public PurchaseFollowingDetailsWindow {
 public:
  static inline const std::string AnimationTriggerClose = "PopUpClose";
  static inline const std::string ClosingAnimationName = "ChestOpeningClose";

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _nameText;
  std::shared_ptr<platform::ui::Text> _priceText;
  std::shared_ptr<platform::ui::Image> _thumbnail;
  std::shared_ptr<platform::ui::Text> _descriptionText;
  std::shared_ptr<platform::ui::Text> _discountText;
  std::shared_ptr<platform::engine::GameObject> _discountRoot;
  std::shared_ptr<OfferTrackingTimer> _offerTimer;
  std::shared_ptr<platform::engine::GameObject> _timerRoot;
  std::shared_ptr<platform::engine::GameObject> _regularContentRoot;
  std::shared_ptr<platform::engine::GameObject> _chestContentRoot;
  std::shared_ptr<ui::ShopChestContentsController> _chestContents;
  std::shared_ptr<platform::ui::Animator> _animator;

  OfferPackDetailsWindow() = default;
  OfferPackDetailsWindow(const OfferPackDetailsWindow& other)
      : PurchaseFollowingDetailsWindow(other),
        _nameText(other._nameText),
        _priceText(other._priceText),
        _thumbnail(other._thumbnail),
        _descriptionText(other._descriptionText),
        _discountText(other._discountText),
        _discountRoot(other._discountRoot),
        _offerTimer(other._offerTimer),
        _timerRoot(other._timerRoot),
        _regularContentRoot(other._regularContentRoot),
        _chestContentRoot(other._chestContentRoot),
        _chestContents(other._chestContents),
        _animator(other._animator) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ui::ChestContentModelFactory> contentsFactory,
                 std::shared_ptr<services::dynamic_assets::ShopItemSpriteProvider> shopSprites,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<ChestPurchasedItemPresenter> chestPresenter,
                 std::shared_ptr<ItemsListPurchasedItemPresenter> itemsListPresenter);

  // Also stops the offer's timer.
  void Close() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void UpdateVisuals() override;
  // Raises the event, then closes.
  void OnBuyButtonClicked() override;
  // A chest goes to the chest presenter, anything else to the items list.
  void OnItemPurchased() override;
  // Plays the closing clip, when the animator has it, before the hide.
  void StartHideAnimation(bool skipAnimation) override;
  // A window shown again during its closing clip stays shown.
  void StartShowAnimation() override;

 private:
  platform::engine::Routine HideAfter(float seconds);
  void StopPendingHide();

  std::optional<platform::engine::RoutineHandle> _pendingHide;

  std::shared_ptr<services::dynamic_assets::ShopItemSpriteProvider> _shopSprites;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::ChestContentModelFactory> _contentsFactory;
  std::shared_ptr<ChestPurchasedItemPresenter> _chestPresenter;
  std::shared_ptr<ItemsListPurchasedItemPresenter> _itemsListPresenter;
  ThumbnailLoad _thumbnailLoad;
};

// Binds the scene's offer window as laid out; the window takes its services
// from the container that first resolves it. An empty field fails the build.
class OfferPackDetailsInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<OfferPackDetailsWindow> _offerPackDetailsWindow;

 protected:
  // A copy of the overlay binds its own window, not the template's.
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_offerPackDetailsWindow); }
};

}  // namespace game::features::shop
