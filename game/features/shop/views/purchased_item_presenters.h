#pragma once
// What the player sees after a purchase succeeded: the chest opening for a
// chest, a list of reward cards with a claim button that flies them to the
// interface, or coins flying from the details window into the resources bar.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/features/shop/views/shop_details_window.h"
#include "game/ui/model_view_controllers.h"
#include "platform/di/factory.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/structs/item_keys.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::audio {
class IAudioPlayer;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::ui {
class IUiItemsFlyMechanicsService;
class LevelUpRewardCardController;
class ResourcesModelViewController;
class VisualItemMover;
}  // namespace game::ui
namespace game::features::chests {
class ChestSceneMechanics;
class ChestsService;
}  // namespace game::features::chests

namespace game::features::shop {

class PurchaseDetailsWindow;

// Hands a bought chest to the chests, which play its opening; the resources
// bar comes back once the chest's popup closes. It has no view of its own.
class ChestPurchasedItemPresenter final : public IPurchasedItemPresenter {
 public:
  using ModelPtr = std::shared_ptr<player_state::ShopItemModel>;
  using Dependencies =
      platform::di::Deps<chests::ChestSceneMechanics, chests::ChestsService, ui::ResourcesModelViewController>;

  ChestPurchasedItemPresenter(std::shared_ptr<chests::ChestSceneMechanics> chestSceneMechanics,
                              std::shared_ptr<chests::ChestsService> chestsService,
                              std::shared_ptr<ui::ResourcesModelViewController> resourcesBar);
  // Over the chest scene's popup-closed event held by `popupClosed`'s owner.
  ChestPurchasedItemPresenter(std::shared_ptr<platform::Event<>> popupClosed,
                              std::shared_ptr<chests::ChestsService> chestsService,
                              std::shared_ptr<ui::ResourcesModelViewController> resourcesBar);
  ~ChestPurchasedItemPresenter() override;
  ChestPurchasedItemPresenter(const ChestPurchasedItemPresenter&) = delete;
  ChestPurchasedItemPresenter& operator=(const ChestPurchasedItemPresenter&) = delete;

  void UpdateModel(ModelPtr model) override;
  void Show() override {}
  void Hide(bool) override {}
  bool IsAnimating() const override { return false; }
  bool WaitsForPopupClose() const { return _popupClosedSubscription != nullptr; }

 private:
  void OnPopupClosed();

  std::shared_ptr<platform::Event<>> _popupClosed;
  std::shared_ptr<chests::ChestsService> _chestsService;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesBar;
  platform::DisposablePtr _popupClosedSubscription;
};

// The cards of what a purchase granted, one pooled card per currency and
// booster the balance data knows; the claim button flies them to the
// interface and the end of the hide clip hides the list.
class ItemsListPurchasedItemPresenter final : public ui::SimpleModelViewController<std::shared_ptr<player_state::ShopItemModel>>,
                                              public IPurchasedItemPresenter,
                                              public platform::ui::IAnimationEventReceiver {
 public:
  using ModelPtr = std::shared_ptr<player_state::ShopItemModel>;
  using ItemType = ::Common::Base::Types::Enums::ItemType;
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
  using CardFactory = platform::di::IFactory<ItemTypeItemId, ui::LevelUpRewardCardController>;
  struct ItemOrder {
    bool operator()(const ItemTypeItemId& a, const ItemTypeItemId& b) const {
      return a.ItemType != b.ItemType ? a.ItemType < b.ItemType : a.ItemId < b.ItemId;
    }
  };
  using CardPool = std::map<ItemTypeItemId, std::shared_ptr<ui::LevelUpRewardCardController>, ItemOrder>;
  using SimpleModelViewController::UpdateModel;

  static constexpr ItemType AcceptedItemTypes[] = {ItemType::Currency, ItemType::Boosters};
  static inline const std::string ShowTrigger = "Show";
  static inline const std::string HideTrigger = "Hide";
  // The hide clip's end event.
  static constexpr std::string_view HideAnimationFinishedEvent = "OnHideAnimationFinished";

  // Set in the layout.
  std::shared_ptr<platform::engine::Transform> _itemsParent;
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<platform::ui::Button> _claimButton;

  ItemsListPurchasedItemPresenter() = default;
  ItemsListPurchasedItemPresenter(const ItemsListPurchasedItemPresenter& other)
      : SimpleModelViewController(other),
        _itemsParent(other._itemsParent),
        _animator(other._animator),
        _claimButton(other._claimButton) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Builds the pool once.
  void Init(std::shared_ptr<CardFactory> rewardCardFactory, std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
            std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyService);

  void UpdateModel(ModelPtr model) override;
  void OnClaimButton();
  void OnHideAnimationFinished();
  void OnAnimationEvent(std::string_view functionName) override;

  void Show() override { BaseViewController::Show(); }
  void Hide(bool skipAnimation) override { BaseViewController::Hide(skipAnimation); }
  bool IsAnimating() const override { return BaseViewController::IsAnimating(); }

  const CardPool& Cards() const { return _cards; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  CardPool _cards;
  std::shared_ptr<ui::IUiItemsFlyMechanicsService> _flyService;
  platform::DisposablePtr _claimSubscription;
};

// Coins fly from the details window's icon to the currency's icon on the
// resources bar while a blocker covers the screen.
class CurrencyPurchasedItemPresenter final : public ui::SimpleModelViewController<std::shared_ptr<player_state::ShopItemModel>>,
                                             public IPurchasedItemPresenter {
 public:
  using ModelPtr = std::shared_ptr<player_state::ShopItemModel>;
  using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;
  using SimpleModelViewController::UpdateModel;

  // Set in the layout.
  std::shared_ptr<platform::engine::GameObject> _screenBlocker;
  std::shared_ptr<ui::VisualItemMover> _softCurrencyMover;
  std::shared_ptr<ui::VisualItemMover> _hardCurrencyMover;
  std::shared_ptr<platform::engine::Transform> _moversTarget;

  CurrencyPurchasedItemPresenter() = default;
  CurrencyPurchasedItemPresenter(const CurrencyPurchasedItemPresenter& other)
      : SimpleModelViewController(other),
        _screenBlocker(other._screenBlocker),
        _softCurrencyMover(other._softCurrencyMover),
        _hardCurrencyMover(other._hardCurrencyMover),
        _moversTarget(other._moversTarget) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // The sound and the haptics of the coins' landing are optional.
  void Construct(std::shared_ptr<ui::ResourcesModelViewController> resourcesBar,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                 std::shared_ptr<services::audio::IAudioPlayer> audioPlayer,
                 std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem);

  // Where the coins start; none starts them at the origin of the world.
  void SetOriginWindow(const std::shared_ptr<PurchaseDetailsWindow>& window) { _originWindow = window; }
  void UpdateModel(ModelPtr model) override;
  // ceil(ln(amount) x 1.566 - 1.3728) in single precision; no amount flies nothing.
  static int32_t GetParticlesCount(int32_t amount);

  void Show() override { BaseViewController::Show(); }
  void Hide(bool skipAnimation) override { BaseViewController::Hide(skipAnimation); }
  bool IsAnimating() const override { return BaseViewController::IsAnimating(); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void Finish();

  std::map<CurrencyItemType, std::shared_ptr<ui::VisualItemMover>> _movers;
  std::weak_ptr<PurchaseDetailsWindow> _originWindow;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesBar;
};

}  // namespace game::features::shop
