#pragma once
// The location scene's glue between the chests service, the main screen's
// strip, the chest slots screen, the chest details popup and the chest
// opening: what a tap on a slot does in each chest state, the popup's open,
// plus and ad speed-up buttons, the loader and input locks around every
// server call, the opened chest handed to the opening screen a frame later,
// the resources bar's slots mode, the notice that no slot was free and the
// duel started from the slots screen. One per location scene; it ends its
// subscriptions when the scene object is destroyed. Main thread.
//
// One operation at a time: the service matches a reply by the one slot index
// it keeps, and the popup asks to open a ready chest with nothing to pay on
// every refresh, so an open or speed-up asked while another runs is ignored.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/player_state/chest_records.h"
#include "game/ui/chest_slots_faces.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/enums/duel_type.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::fishing {
class SceneMonoController;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::state_machine {
class FishingGameStateMachine;
}
namespace game::services::ads {
class IAdsService;
}
namespace game::ui {
class ChestSlotsViewEntrySystem;
class GameUiOverlay;
class IDuelFlowManager;
class IDuelUnlockStates;
class IQbPopupService;
class IShopModel;
class ResourcesModelViewController;
class ServerResponseLoaderPresenter;
}  // namespace game::ui

namespace game::features::chests {

class ChestPopupController;
class ChestSlotsView;
class ChestsService;
class ChestsSlotsViewController;

class ChestSceneMechanics final : public ui::IChestSlotsReopenRequest,
                                  public ui::IChestPopupCloseLock,
                                  public ui::IChestPopupOpener,
                                  public platform::di::IInitializable,
                                  public platform::IDisposable,
                                  public std::enable_shared_from_this<ChestSceneMechanics> {
 public:
  using ChestData = player_state::ChestData;
  using ChestDataPtr = player_state::ChestDataPtr;
  using Interfaces = platform::di::Contracts<ui::IChestSlotsReopenRequest, ui::IChestPopupCloseLock, ui::IChestPopupOpener,
                                            platform::di::IInitializable, platform::IDisposable>;

  static constexpr const char* LogPrefix = "[ChestSceneMechanics]";

  // Takes the slots screen from its popup provider and subscribes to the
  // views, the service and the scene.
  ChestSceneMechanics(std::shared_ptr<ChestsService> chestsService, std::shared_ptr<ChestsSlotsViewController> chestsSlotsViewController,
                      std::shared_ptr<fishing::SceneMonoController> sceneMonoController,
                      std::shared_ptr<player_state::IChestRewardModel> chestRewardModel,
                      std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardModelEvents,
                      std::shared_ptr<ui::GameUiOverlay> gameUiOverlay,
                      std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                      std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                      std::shared_ptr<ui::IQbPopupService> popupService,
                      std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlotsViewEntrySystem,
                      std::shared_ptr<ui::IDuelUnlockStates> duelUnlockStates, std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
                      std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
                      std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
                      std::shared_ptr<ui::ServerResponseLoaderPresenter> serverResponseLoaderPresenter,
                      std::shared_ptr<state_machine::FishingGameStateMachine> fishingGameStateMachine,
                      std::shared_ptr<ui::IShopModel> shopModel, std::shared_ptr<services::ads::IAdsService> adsService);
  ~ChestSceneMechanics() override;
  ChestSceneMechanics(const ChestSceneMechanics&) = delete;
  ChestSceneMechanics& operator=(const ChestSceneMechanics&) = delete;

  // Fills both slot views and their accumulative progress.
  void Initialize() override;
  void Dispose() override;

  // As a tap on that slot.
  void OpenSlot(int32_t slotId) override;
  // The details popup of a chest outside the slots (a shop or duel chest
  // that found no free slot).
  void OpenNonListedChest(ChestDataPtr chest) override;

  // While set, the details popup cannot be closed by its own requests or the
  // plus button, and each popup shown gets it as its close lock; opening the
  // chest still closes it.
  bool PopupCloseLock() const override { return _popupCloseLock; }
  void SetPopupCloseLock(bool value) override { _popupCloseLock = value; }
  bool ChestSlotsOpenRequired() const override { return _chestSlotsOpenRequired; }
  void SetChestSlotsOpenRequired(bool value) override { _chestSlotsOpenRequired = value; }

  // After a direct opening from a slot, and after a loose chest's popup was shown.
  platform::Event<> OnPopupOpened;
  // The rewards of a chest opened through this object were claimed.
  platform::Event<> OnRewardShown;
  // Read by the round's pre-fishing ceremonies; nothing here sets it.
  bool ChestFlying = false;

 private:
  // Holds the one operation for the life of a flow.
  class OperationScope;

  // What the taps and the popup's buttons start; none has an awaiting caller.
  platform::async::Task<> SlotPressed(int32_t slotId);
  platform::async::Task<> PopupOpenButtonPress();
  platform::async::Task<> PopupPlusButtonPress();
  platform::async::Task<> PopupAdsAccelerateButtonPressed();

  // The views', the service's and the scene's events, in that order.
  void Subscribe();
  std::shared_ptr<ChestSlotsView> SlotsView();
  void UpdateSlotViews();
  void RewardedWinsChanged(int32_t amount);

  void HandleEmptyChest(int32_t slotId);
  void HandleWildcardChest(int32_t slotId);
  platform::async::Task<> HandleReadyToOpenChestAsync(int32_t slotId);
  void HandleAccumulativeAvailableChest();
  platform::async::Task<> HandleAccumulativeReadyToOpenChestAsync();
  // A direct opening: busy, loader and the screen's lock around `open`.
  platform::async::Task<> OpenDirectly(std::function<platform::async::Task<>()> open);
  void StartOperation();
  void EndOperation();

  void ShowPopup(const ChestDataPtr& chest);
  void ClosePopup();
  void ClosePopupNoEvent(bool skipStateSwitch);
  void DropPopupButtonSubscriptions();
  void DropPopupStartClosing();
  void PopupStartClosing();
  void UpdatePopupData(const ChestData& chest);
  void UpdatePopupTimer(const ChestData& chest);
  bool IsSelected(const ChestData& chest) const;

  platform::async::Task<> CheckIfAdAccelerationIsAvailable(ChestDataPtr chest);
  void UpdateAdAccelerationState(const ChestData& chest);

  platform::async::Task<> OpenNonListedChestFromPopup();
  platform::async::Task<> OpenSlotChestFromPopup(int32_t slotId);

  void OnChestOpened(const ChestDataPtr& chest, const player_state::ChestRewards& items, player_state::ChestSource source);
  void HandOverOpenedChest(const ChestDataPtr& chest, const player_state::ChestRewards& items, player_state::ChestSource source);
  void OnRewardClaimed();

  void OnSlotsViewBecameVisible();
  void OnSlotsViewBecameHidden();
  void SwitchResourcesGroupToSlotsMode();
  void SwitchResourcesGroupToNormalMode();
  void ShowNoEmptySlotsNotification();
  void OnDuelStartPressed();

  std::shared_ptr<ChestsService> _chestsService;
  std::shared_ptr<ChestsSlotsViewController> _chestsSlotsViewController;
  std::shared_ptr<fishing::SceneMonoController> _sceneMonoController;
  std::shared_ptr<player_state::IChestRewardModel> _chestRewardModel;
  std::shared_ptr<player_state::IChestRewardModelEvents> _chestRewardModelEvents;
  std::shared_ptr<ui::GameUiOverlay> _gameUiOverlay;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<ui::IQbPopupService> _popupService;
  std::shared_ptr<ui::ChestSlotsViewEntrySystem> _chestSlotsViewEntrySystem;
  std::shared_ptr<ui::IDuelUnlockStates> _duelUnlockStates;
  std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesModelViewController;
  std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<ui::ServerResponseLoaderPresenter> _serverResponseLoaderPresenter;
  std::shared_ptr<state_machine::FishingGameStateMachine> _fishingGameStateMachine;
  std::shared_ptr<ui::IShopModel> _shopModel;
  std::shared_ptr<services::ads::IAdsService> _adsService;

  bool _chestSlotsOpenRequired = false;
  bool _popupCloseLock = false;
  std::optional<int32_t> _selectedChest;
  ChestDataPtr _selectedNonListedChest;
  int32_t _accumulativeTotalValue = 0;
  std::shared_ptr<ChestPopupController> _chestPopupController;
  std::vector<platform::DisposablePtr> _disposables;
  // Busy: a slot's popup is up or a slot's chest opens directly; slot taps wait.
  bool _chestSlotsViewIsShown = false;
  ::Common::Base::Types::Enums::DuelType _mainDuelType{};
  std::shared_ptr<ChestSlotsView> _chestSlotsView;
  bool _adAvailable = false;
  // A server operation of a popup button or a direct opening is under way.
  bool _operationInFlight = false;

  std::vector<platform::DisposablePtr> _subscriptions;
  std::vector<platform::DisposablePtr> _popupButtonSubscriptions;
  platform::DisposablePtr _popupStartClosingSubscription;
  platform::DisposablePtr _slotsModeOnPopupClosed;
  // One per chest handed to the opening screen and not yet claimed.
  std::vector<platform::DisposablePtr> _rewardClaimedSubscriptions;
  // Cleared on disposal; callbacks left on longer-lived hosts check it.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::features::chests

ORV_DI_DECLARE_CONSTRUCTION(::game::features::chests::ChestSceneMechanics);
