/*
 * Joins the chest service to the slot views, the chest popup and the ad speed-up of one scene. A
 * slot press opens a ready chest at once or shows the popup, whose buttons unlock, fast-open, play
 * an ad or leave for the shop. The service's events refresh the views and pass an opened chest on
 * to the reward model. _operationInFlight lets one opening or ad flow run at a time, and
 * _chestSlotsViewIsShown turns slot presses away until a popup close or a claimed reward resets
 * it. Dispose drops the subscriptions and clears _alive, which delayed work checks before it goes
 * on.
 */
#include "game/features/chests/chest_scene_mechanics.h"

#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "game/features/chests/chests_service.h"
#include "game/features/chests/views/chest_popup_controller.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/ads/ads_service.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/duel_faces.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/popup_service.h"
#include "game/ui/popups/positioned_popup.h"
#include "game/ui/resources_bar.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/system_popups/server_response_loader.h"
#include "game/ui/view_entry_systems.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/di/di_container.h"


// Lists the dependencies in the order of the constructor's parameters; a change to one list needs
// the same change in the other.
ORV_DI_DEFINE_CONSTRUCTION(::game::features::chests::ChestSceneMechanics, ::game::features::chests::ChestsService, ::game::features::chests::ChestsSlotsViewController, ::game::fishing::SceneMonoController, ::game::player_state::IChestRewardModel, ::game::player_state::IChestRewardModelEvents, ::game::ui::GameUiOverlay, ::game::services::localisation::LocalisationDataProvider, ::Quellbay::Utils::CoroutineManager, ::game::ui::IQbPopupService, ::game::ui::ChestSlotsViewEntrySystem, ::game::ui::IDuelUnlockStates, ::game::ui::IDuelFlowManager, ::game::ui::ResourcesModelViewController, ::game::services::balancing::GameBalancingProvider, ::game::ui::ServerResponseLoaderPresenter, ::game::state_machine::FishingGameStateMachine, ::game::ui::IShopModel, ::game::services::ads::IAdsService);

namespace game::features::chests {

namespace engine = platform::engine;
using ::Common::Base::Types::Enums::ButtonType;
using ::Common::Base::Types::Enums::ShopItemType;
using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;
using platform::async::Task;
using player_state::ChestOpenSource;
using player_state::ChestState;
using state_machine::FishingGameStates;
using ui::QuellbayPopups;

namespace {
// The availability checks and the showing share this one placement, so the ad that was checked is
// the ad that is shown.
const services::ads::AdPlacement& AdPlacement = services::ads::AdvertisementPlacements::ChestOpeningTimerSkip;

// Logs and reports a failure without throwing it on, so the caller can still undo its loader and
// locks.
void RecordNonFatal(const std::exception_ptr& failure) {
  Log::Error(failure);
  platform::sdk::CrashReporter::Current().RecordException(failure);
}
}  // namespace

// Set for the life of one flow; kept alive with it, so a flow that outlives
// the scene's container still ends on a whole object.
class ChestSceneMechanics::OperationScope {
 public:
  explicit OperationScope(std::shared_ptr<ChestSceneMechanics> owner) : _owner(std::move(owner)) {
    _owner->_operationInFlight = true;
  }
  // Clearing the flag in the destructor covers each way out of a flow: its end, an early co_return
  // and an exception.
  ~OperationScope() { _owner->_operationInFlight = false; }
  // A copy would clear the flag when it died, while the first flow was still running.
  OperationScope(const OperationScope&) = delete;
  OperationScope& operator=(const OperationScope&) = delete;

 private:
  std::shared_ptr<ChestSceneMechanics> _owner;
};

// The slot handlers use shared_from_this, so the object must be owned by a shared_ptr before a
// press can arrive.
ChestSceneMechanics::ChestSceneMechanics(
    std::shared_ptr<ChestsService> chestsService, std::shared_ptr<ChestsSlotsViewController> chestsSlotsViewController,
    std::shared_ptr<fishing::SceneMonoController> sceneMonoController, std::shared_ptr<player_state::IChestRewardModel> chestRewardModel,
    std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardModelEvents, std::shared_ptr<ui::GameUiOverlay> gameUiOverlay,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager, std::shared_ptr<ui::IQbPopupService> popupService,
    std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlotsViewEntrySystem, std::shared_ptr<ui::IDuelUnlockStates> duelUnlockStates,
    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
    std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
    std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
    std::shared_ptr<ui::ServerResponseLoaderPresenter> serverResponseLoaderPresenter,
    std::shared_ptr<state_machine::FishingGameStateMachine> fishingGameStateMachine, std::shared_ptr<ui::IShopModel> shopModel,
    std::shared_ptr<services::ads::IAdsService> adsService)
    : _chestsService(std::move(chestsService)),
      _chestsSlotsViewController(std::move(chestsSlotsViewController)),
      _sceneMonoController(std::move(sceneMonoController)),
      _chestRewardModel(std::move(chestRewardModel)),
      _chestRewardModelEvents(std::move(chestRewardModelEvents)),
      _gameUiOverlay(std::move(gameUiOverlay)),
      _localisation(std::move(localisation)),
      _coroutineManager(std::move(coroutineManager)),
      _popupService(std::move(popupService)),
      _chestSlotsViewEntrySystem(std::move(chestSlotsViewEntrySystem)),
      _duelUnlockStates(std::move(duelUnlockStates)),
      _duelFlowManager(std::move(duelFlowManager)),
      _resourcesModelViewController(std::move(resourcesModelViewController)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _serverResponseLoaderPresenter(std::move(serverResponseLoaderPresenter)),
      _fishingGameStateMachine(std::move(fishingGameStateMachine)),
      _shopModel(std::move(shopModel)),
      _adsService(std::move(adsService)) {
  _selectedChest.reset();
  // Read before Subscribe, because RewardedWinsChanged passes it on as the full length of the
  // progress bar. It is not read again later.
  _accumulativeTotalValue = _chestsService->TotalAccumulativeAmount();
  _mainDuelType = _gameBalancingProvider->MainDuelType();

  try {
    Subscribe();
  } catch (...) {
    // No destructor runs for an object whose construction failed: what it
    // subscribed so far must not call into it afterwards.
    Dispose();
    throw;
  }
}

void ChestSceneMechanics::Subscribe() {
  _subscriptions.push_back(_sceneMonoController->OnSceneDestroy().Add([this] { Dispose(); }));
  // A clean start: no popup close switches the bar before the screen shows.
  if (_slotsModeOnPopupClosed) std::exchange(_slotsModeOnPopupClosed, nullptr)->Dispose();

  // Throws when the popup service has no provider for the slots view. The constructor then
  // disposes of the scene subscription taken above.
  const auto view = SlotsView();
  // The bar and the slots view each report presses, and both lead to the same SlotPressed.
  _subscriptions.push_back(_chestsSlotsViewController->OnSlotPressed.Add([this](int32_t slotId) { SlotPressed(slotId).Forget(); }));
  _subscriptions.push_back(view->OnSlotPressed.Add([this](int32_t slotId) { SlotPressed(slotId).Forget(); }));
  _subscriptions.push_back(view->OnDuelStartPressed.Add([this] { OnDuelStartPressed(); }));
  _subscriptions.push_back(view->OnHideRequested.Add([this] { _chestSlotsViewEntrySystem->HideChestSlots(); }));

  // Both slot displays take the change, and the popup only if it shows this chest. The ad offer is
  // worked out again because it depends on the chest's state and end time.
  _subscriptions.push_back(_chestsService->OnChestUpdated.Add([this](const ChestData& chest) {
    _chestsSlotsViewController->UpdateSlotData(chest);
    SlotsView()->UpdateSlotData(chest);
    UpdatePopupData(chest);
    UpdateAdAccelerationState(chest);
  }));
  // The ad offer is refreshed on timer updates too: as the remaining time shrinks, one ad can
  // become enough to finish the wait although nothing else about the chest changed.
  _subscriptions.push_back(_chestsService->OnChestTimerUpdated.Add([this](const ChestData& chest) {
    _chestsSlotsViewController->UpdateSlotTimer(chest);
    SlotsView()->UpdateSlotTimer(chest);
    UpdatePopupTimer(chest);
    UpdateAdAccelerationState(chest);
  }));
  _subscriptions.push_back(_chestsService->OnChestOpened.Add(
      [this](const ChestDataPtr& chest, const player_state::ChestRewards& items, player_state::ChestSource source) {
        OnChestOpened(chest, items, source);
      }));
  _subscriptions.push_back(_chestsService->OnDuelsRewardedWinsChanged.Add([this](int32_t amount) { RewardedWinsChanged(amount); }));

  _subscriptions.push_back(view->OnShow().Add([this] { OnSlotsViewBecameVisible(); }));
  // The notification is placed by where the slot stands when it is shown, so it waits for the
  // animated show and not for OnShow.
  _subscriptions.push_back(view->OnShowAnimated.Add([this] { ShowNoEmptySlotsNotification(); }));
  _subscriptions.push_back(view->OnClose().Add([this] { OnSlotsViewBecameHidden(); }));
  _disposables.push_back(_popupService->AddPopupShowListener<ui::IPopup>(QuellbayPopups::ChestSlots,
                                                                          [this](std::shared_ptr<ui::IPopup>) { UpdateSlotViews(); }));
}

ChestSceneMechanics::~ChestSceneMechanics() { Dispose(); }

// The service's events report only changes, so the views get their first slots and progress from
// here.
void ChestSceneMechanics::Initialize() {
  UpdateSlotViews();
  RewardedWinsChanged(_chestsService->GetRealAccumulativeValue());
}

void ChestSceneMechanics::Dispose() {
  // The scene's end, the destructor and a failed constructor can each lead here; only the first
  // call does the work.
  if (!*_alive) return;
  *_alive = false;
  // The list is moved out before it is walked, so a handler that touches the member list meanwhile
  // doesn't disturb the loop.
  const auto release = [](std::vector<platform::DisposablePtr>& list) {
    for (auto& subscription : std::exchange(list, {}))
      if (subscription) subscription->Dispose();
  };
  release(_subscriptions);
  release(_popupButtonSubscriptions);
  release(_rewardClaimedSubscriptions);
  release(_disposables);
  if (_popupStartClosingSubscription) std::exchange(_popupStartClosingSubscription, nullptr)->Dispose();
  if (_slotsModeOnPopupClosed) std::exchange(_slotsModeOnPopupClosed, nullptr)->Dispose();
}

// Looks the view up on first use and keeps it, so later calls return the same view without asking
// the provider.
std::shared_ptr<ChestSlotsView> ChestSceneMechanics::SlotsView() {
  if (_chestSlotsView) return _chestSlotsView;
  const auto& providers = _popupService->Providers();
  const auto provider = providers.find(QuellbayPopups::ChestSlots);
  if (provider == providers.end() || !provider->second)
    throw platform::KeyNotFoundException("No popup provider for " + ui::ToString(QuellbayPopups::ChestSlots));
  _chestSlotsView = ui::CastView<ChestSlotsView>(provider->second->Provide());
  return _chestSlotsView;
}

// Each view is updated in its own try block: a failure for one chest or one view is logged, and
// the remaining slots are still refreshed.
void ChestSceneMechanics::UpdateSlotViews() {
  const auto view = SlotsView();
  for (const auto& chest : _chestsService->Chests()) {
    if (!chest) continue;
    try {
      view->UpdateSlotData(*chest);
    } catch (...) {
      Log::Error(std::current_exception());
    }
    try {
      _chestsSlotsViewController->UpdateSlotData(*chest);
    } catch (...) {
      Log::Error(std::current_exception());
    }
  }
}

void ChestSceneMechanics::RewardedWinsChanged(int32_t amount) {
  _chestsSlotsViewController->SetAccumulativeProgress(amount, _accumulativeTotalValue);
  SlotsView()->SetAccumulativeProgress(amount, _accumulativeTotalValue);
}

// Goes through the same path as a press, so it too is ignored while _chestSlotsViewIsShown is set.
void ChestSceneMechanics::OpenSlot(int32_t slotId) { SlotPressed(slotId).Forget(); }

void ChestSceneMechanics::OpenNonListedChest(ChestDataPtr chest) {
  // This chest has no slot. Setting it here while clearing _selectedChest sends the popup's open
  // button down the non-listed path and keeps slot updates away from this popup.
  _selectedNonListedChest = chest;
  _selectedChest.reset();
  // OpenNonListedChestAsync takes no argument, so the service must have the chest before the
  // popup's open button can be pressed.
  _chestsService->NonListedChest = chest;
  ShowPopup(chest);
  OnPopupOpened();
}

Task<> ChestSceneMechanics::SlotPressed(int32_t slotId) {
  if (_chestSlotsViewIsShown) co_return;
  // Keeps this object alive while the coroutine is suspended in an opening.
  const auto self = shared_from_this();
  const auto chest = _chestsService->GetChest(slotId);
  if (!chest) co_return;
  switch (chest->State) {
    case ChestState::Empty:
      HandleEmptyChest(slotId);
      break;
    case ChestState::Available:
    case ChestState::Waiting:
    case ChestState::Opened:
      HandleWildcardChest(slotId);
      break;
    // A ready chest skips the popup and opens straight away.
    case ChestState::ReadyToOpen:
      co_await HandleReadyToOpenChestAsync(slotId);
      break;
    case ChestState::AccumulativeAvailable:
      HandleAccumulativeAvailableChest();
      break;
    case ChestState::AccumulativeReadyToOpen:
      co_await HandleAccumulativeReadyToOpenChestAsync();
      break;
    default:
      Log::Warn("Chest slot #{0} has a state {1} that is not handled on press", slotId, player_state::ToString(chest->State));
      break;
  }
}

void ChestSceneMechanics::HandleEmptyChest(int32_t slotId) {
  const auto view = SlotsView();
  view->ShowDuelHint();
  // Only the pressed slot shows its hint; the others are hidden so that an earlier press leaves
  // none behind.
  for (const auto& slot : view->Controllers()) {
    if (slot->SlotId() == slotId)
      slot->ShowHint(_localisation->GetTutorialText("ChestScreenChestHint"));
    else
      slot->HideHint();
  }
}

void ChestSceneMechanics::HandleWildcardChest(int32_t slotId) {
  _chestSlotsViewIsShown = true;
  // Must be set before ShowPopup: that starts the ad check, and UpdateAdAccelerationState ignores
  // a chest that is not the selected one.
  _selectedChest = slotId;
  ShowPopup(_chestsService->GetChest(slotId));
}

Task<> ChestSceneMechanics::HandleReadyToOpenChestAsync(int32_t slotId) {
  return OpenDirectly([this, slotId] { return _chestsService->OpenChestAsync(slotId); });
}

void ChestSceneMechanics::HandleAccumulativeAvailableChest() {
  SlotsView()->ShowAccumulativeChestHint(_localisation->GetTutorialText("ChestScreenAccumulativeChestHint"));
}

Task<> ChestSceneMechanics::HandleAccumulativeReadyToOpenChestAsync() {
  return OpenDirectly([this] {
    return _chestsService->OpenAccumulativeChestAsync(_chestsService->GetChest(ChestsService::AccumulativeSlotId));
  });
}

// Runs an opening without the popup, with the loader up and the slots locked. `open` is taken by
// value so that it lives in the coroutine's frame until the await is over.
Task<> ChestSceneMechanics::OpenDirectly(std::function<Task<>()> open) {
  // Leaves before `open` is called, so a second press sends no second request.
  if (_operationInFlight) co_return;
  OperationScope operation(shared_from_this());
  _chestSlotsViewIsShown = true;
  StartOperation();
  // The failure is held back until EndOperation has run, then thrown on to whoever awaits this.
  std::exception_ptr failure;
  try {
    // Named: g++ 12 destroys some temporaries of a co_await expression twice.
    auto opening = open();
    co_await opening;
  } catch (...) {
    failure = std::current_exception();
  }
  EndOperation();
  if (failure) std::rethrow_exception(failure);
}

void ChestSceneMechanics::StartOperation() {
  _gameUiOverlay->SetActiveness(true);
  _serverResponseLoaderPresenter->ServerResponseLoaderShow();
  SlotsView()->LockInput();
}

// Runs after success and failure alike, so the loader and the input lock from StartOperation are
// taken back either way.
void ChestSceneMechanics::EndOperation() {
  OnPopupOpened();
  _serverResponseLoaderPresenter->ServerResponseLoaderHide();
  SlotsView()->UnlockInput();
}

void ChestSceneMechanics::ShowPopup(const ChestDataPtr& chest) {
  // A popup shown over another one takes its place here.
  DropPopupButtonSubscriptions();
  // Dropped before the new popup is set up. Otherwise the hide of a replaced popup would run
  // PopupStartClosing with the new chest already selected.
  DropPopupStartClosing();
  _chestPopupController = ui::IQbPopupNavigatorUtils::SetupAndShowPopup<ChestPopupController>(
      *_popupService, QuellbayPopups::ChestPopup, FishingGameStates::PreFishingCeremonies, chest, false, false, 0, false);
  // With no popup there is nothing to subscribe to, and the other methods check the controller for
  // null before they use it.
  if (!_chestPopupController) return;
  auto& popup = *_chestPopupController;
  _popupButtonSubscriptions.push_back(popup.OnCloseButtonPressed().Add([this] { ClosePopup(); }));
  _popupButtonSubscriptions.push_back(popup.OnOpenButtonPressed.Add([this] { PopupOpenButtonPress().Forget(); }));
  _popupButtonSubscriptions.push_back(popup.OnPlusButtonPressed.Add([this] { PopupPlusButtonPress().Forget(); }));
  _popupButtonSubscriptions.push_back(
      popup.OnAdsAccelerateButtonPressed.Add([this] { PopupAdsAccelerateButtonPressed().Forget(); }));
  popup.UnlockPopupInput();
  // A close lock may have been set before this popup existed, so it is passed on here.
  popup.SetCloseLock(_popupCloseLock);
  // Kept apart from the button subscriptions because ClosePopupNoEvent drops those before the hide
  // but needs this one during it.
  _popupStartClosingSubscription = popup.OnStartHide().Add([this] { PopupStartClosing(); });
  // Not awaited: the popup is usable at once, and the ad offer appears when the answer comes.
  CheckIfAdAccelerationIsAvailable(chest).Forget();
}

void ChestSceneMechanics::ClosePopup() {
  // Checked here as well as in ClosePopupNoEvent. Without it a locked popup would stay open while
  // its flag was cleared and OnPopupClosed was raised.
  if (_popupCloseLock) return;
  ClosePopupNoEvent(false);
  _chestSlotsViewIsShown = false;
  // Raised last, so listeners find the selection cleared and slot presses accepted again. While
  // the slots view is visible, this also puts the resource bar back into slots mode.
  OnPopupClosed();
}

// Closes the popup without raising OnPopupClosed and without touching _chestSlotsViewIsShown.
// OnRewardClaimed relies on both and does the rest after an opening.
void ChestSceneMechanics::ClosePopupNoEvent(bool skipStateSwitch) {
  if (_popupCloseLock) return;
  _selectedNonListedChest = nullptr;
  if (!_chestPopupController) return;
  // Kept while its hide runs the handlers.
  const auto popup = _chestPopupController;
  ui::PopupNavigationValues navigation;
  navigation.SkipStateSwitching = skipStateSwitch;
  // Bound before Hide, because it decides whether this hide also switches the game state.
  _popupService->BindCustomNavigation(popup->AsPopup(), std::make_shared<ui::CustomPopupNavigation>(navigation));
  DropPopupButtonSubscriptions();
  // The hide can run PopupStartClosing, which reads _selectedChest and the controller. That is why
  // its subscription, the selection and the controller are all released only after this call.
  popup->Hide(false);
  DropPopupStartClosing();
  _selectedChest.reset();
  _chestPopupController = nullptr;
}

void ChestSceneMechanics::DropPopupButtonSubscriptions() {
  for (auto& subscription : std::exchange(_popupButtonSubscriptions, {}))
    if (subscription) subscription->Dispose();
}

void ChestSceneMechanics::DropPopupStartClosing() {
  if (_popupStartClosingSubscription) std::exchange(_popupStartClosingSubscription, nullptr)->Dispose();
}

void ChestSceneMechanics::PopupStartClosing() {
  // The next popup must not offer an ad on the strength of this one's check.
  _adAvailable = false;
  const auto view = SlotsView();
  // A chest without a slot, or a slots view that is not on screen, gives the icon nowhere to fly,
  // so the popup just closes.
  if (!view->gameObject().activeInHierarchy() || !view->isActiveAndEnabled() || !_selectedChest || !_chestPopupController) return;
  const auto image = _chestPopupController->GetChestImage();
  const auto glowContainer = _chestPopupController->GetGlowContainer();
  if (!image || !glowContainer) return;
  const auto& iconObject = image->gameObject();
  // Copies are animated, since the originals belong to the popup that is hiding. They share the
  // originals' parents and are handed over to the view.
  auto icon = engine::Instantiate(iconObject, iconObject.transform().parent());
  auto glow = engine::Instantiate(*glowContainer, glowContainer->transform().parent());
  view->AnimateChestIconReturn(std::move(icon), std::move(glow), *_selectedChest);
}

bool ChestSceneMechanics::IsSelected(const ChestData& chest) const { return _selectedChest && *_selectedChest == chest.Id; }

// A popup for a non-listed chest gets no updates through here, since no slot is selected for it.
void ChestSceneMechanics::UpdatePopupData(const ChestData& chest) {
  if (_chestPopupController && IsSelected(chest)) _chestPopupController->UpdateData(chest);
}

void ChestSceneMechanics::UpdatePopupTimer(const ChestData& chest) {
  if (_chestPopupController && IsSelected(chest)) _chestPopupController->UpdateTimer(chest);
}

// The chest is taken by value, so the coroutine's own pointer holds it through the await.
Task<> ChestSceneMechanics::CheckIfAdAccelerationIsAvailable(ChestDataPtr chest) {
  if (!chest) co_return;
  const auto self = shared_from_this();
  try {
    // The offer starts switched off and is drawn that way once, so the popup doesn't show an ad
    // button before the answer is in.
    _adAvailable = false;
    UpdateAdAccelerationState(*chest);
    // At or below the smallest positive float: the chest has no ad speed-up.
    if (!(_gameBalancingProvider->GetSpeedUpDuelPercent(chest->StorageId) > std::numeric_limits<float>::denorm_min())) co_return;
    // Named: g++ 12 destroys some temporaries of a co_await expression twice.
    auto check = _adsService->CheckAvailableAsync(AdPlacement, {}, false);
    const auto availability = co_await check;
    _adAvailable = availability == services::ads::AdAvailabilityState::Available;
    // The popup may have closed or moved to another chest during the wait; the method called here
    // checks both again.
    UpdateAdAccelerationState(*chest);
  } catch (...) {
    Log::Error(std::current_exception());
  }
}

// Works out whether an ad is on offer, whether one ad would finish the wait, and how many hours it
// saves. The popup is told even when nothing is on offer, which clears an earlier offer.
void ChestSceneMechanics::UpdateAdAccelerationState(const ChestData& chest) {
  if (!_chestPopupController || !IsSelected(chest)) return;
  bool available = false;
  bool final = false;
  float hours = 0;
  const auto& settings = chest.AdsAccelerationSettings;
  if (chest.State == ChestState::Waiting) {
    // A waiting chest whose end time has passed gets no offer. One without an end time still can.
    if (settings && (!chest.AvailableAt || CustomDate::Now() < *chest.AvailableAt)) {
      const auto availableAt = chest.AvailableAtDateTime();
      const auto now = CustomDate::DateTimeFromSeconds(CustomDate::Now());
      // At 12:00 with an ad worth one hour, a chest due at 12:45 is finished by it, as 13:00 is
      // past 12:45. One due at 13:30 is not.
      final = availableAt && now + settings->AccelerationAmount >= *availableAt;
      // Cut down to whole hours: a speed-up of 5400 seconds is 1.5 hours and is shown as 1.
      hours = static_cast<float>(static_cast<int32_t>(settings->AccelerationAmount.TotalHours()));
      available = _adAvailable;
    }
  } else if (settings && settings->AccelerationAmount.TotalHours() > 0 && chest.CurrentTotalUnlockTime >= 1) {
    // Outside Waiting no end time is compared, so the ad is measured against the whole unlock
    // time: three hours finish a two-hour chest.
    final = settings->AccelerationAmount >= chest.CurrentUnlockTimeSpan();
    hours = static_cast<float>(static_cast<int32_t>(settings->AccelerationAmount.TotalHours()));
    available = _adAvailable;
  }
  _chestPopupController->UpdateAdsAcceleration(available, final, hours);
}

Task<> ChestSceneMechanics::PopupOpenButtonPress() {
  // The popup asks again on every refresh of a ready chest with nothing to
  // pay; the service takes one opening at a time.
  if (_operationInFlight) co_return;
  // The non-listed chest comes first. A slot id is passed by value below, because a successful
  // opening clears _selectedChest while that flow is still running.
  if (_selectedNonListedChest) {
    co_await OpenNonListedChestFromPopup();
  } else if (_selectedChest) {
    co_await OpenSlotChestFromPopup(*_selectedChest);
  }
}

Task<> ChestSceneMechanics::OpenNonListedChestFromPopup() {
  OperationScope operation(shared_from_this());
  if (_chestPopupController) _chestPopupController->LockPopupInput();
  co_await _chestsService->OpenNonListedChestAsync();
  // Checked again after the await: the opening raises OnChestOpened, which normally closes the
  // popup and clears the controller.
  if (_chestPopupController) _chestPopupController->UnlockPopupInput();
}

// Chooses the request by the chest's state at the moment of the press: an available chest is
// unlocked, a waiting one fast-opened and a ready one opened.
Task<> ChestSceneMechanics::OpenSlotChestFromPopup(int32_t slotId) {
  const auto chest = _chestsService->GetChest(slotId);
  if (!chest) co_return;
  const auto lockForOperation = [this] {
    _serverResponseLoaderPresenter->ServerResponseLoaderShow();
    if (_chestPopupController) _chestPopupController->LockPopupInput();
  };
  OperationScope operation(shared_from_this());
  switch (chest->State) {
    case ChestState::Available:
      lockForOperation();
      // Such a chest has no timed unlock to start, so the button fast-opens it directly.
      if (chest->CanAcceleratedOnly) {
        co_await _chestsService->FastOpenChestAsync(slotId);
      } else {
        co_await _chestsService->UnlockChestAsync(slotId);
        // The popup stays usable whatever the unlocked chest now costs; no
        // open of its own can have started while this one held the operation.
        if (_chestPopupController) _chestPopupController->UnlockPopupInput();
      }
      break;
    case ChestState::Waiting:
      lockForOperation();
      co_await _chestsService->FastOpenChestAsync(slotId);
      break;
    case ChestState::ReadyToOpen:
      lockForOperation();
      co_await _chestsService->OpenChestAsync(slotId);
      break;
    default:
      // Reached before any lock or loader, so there is nothing to undo; the operation flag is
      // cleared by its scope.
      co_return;
  }
  _serverResponseLoaderPresenter->ServerResponseLoaderHide();
}

Task<> ChestSceneMechanics::PopupPlusButtonPress() {
  const auto self = shared_from_this();
  // No icon flies back: the player is leaving for the shop.
  DropPopupStartClosing();
  // The full close is used and not the silent one: no reward follows here, so the flag and
  // OnPopupClosed have to be dealt with now.
  ClosePopup();
  _chestSlotsViewEntrySystem->HideChestSlots();
  const auto alive = _alive;
  // Disposal also ends the wait; otherwise it would go on checking the state for a scene that is
  // gone.
  std::function<bool()> screenLeft = [this, alive] {
    return !*alive || _fishingGameStateMachine->State() != FishingGameStates::Screen;
  };
  // Named: g++ 12 destroys some temporaries of a co_await expression twice.
  auto wait = platform::async::WaitUntil(std::move(screenLeft));
  co_await wait;
  // The wait can end through disposal as well, and then the shop must not be opened.
  if (!*alive) co_return;
  SetChestSlotsOpenRequired(true);
  // Set before the trigger is fired, so the shop already has its category when it opens.
  _shopModel->SetInitialCategory(ui::ShopCategory{ShopItemType::Currencies});
  _fishingGameStateMachine->Fire(state_machine::FishingGameTriggers::OpenShop);
}

// Checks the ad, plays it, then asks the service to shorten the wait. Each failure along the way
// is thrown to the one catch block, so the clean-up after it runs in all cases.
Task<> ChestSceneMechanics::PopupAdsAccelerateButtonPressed() {
  if (_operationInFlight) co_return;
  OperationScope operation(shared_from_this());
  try {
    // This is the case for a non-listed chest, which has no slot id to send to the service.
    if (!_selectedChest)
      throw platform::ArgumentOutOfRangeException("_selectedChest", "Chest for ads acceleration is not selected");
    // Copied before the awaits: if the popup closes while the ad plays, _selectedChest is cleared
    // but the right slot is still accelerated.
    const int32_t slotId = *_selectedChest;
    _serverResponseLoaderPresenter->ServerResponseLoaderShow();
    if (_chestPopupController) _chestPopupController->LockPopupInput();
    // Named tasks: g++ 12 destroys some temporaries of a co_await expression twice.
    auto check = _adsService->CheckAvailableAsync(AdPlacement, {}, true);
    const auto availability = co_await check;
    if (availability != services::ads::AdAvailabilityState::Available)
      throw platform::Exception(AdPlacement.Id + " Ad is unavailable");
    auto show = _adsService->ShowRewardedAsync(AdPlacement, {});
    const auto shown = co_await show;
    // An ad that was skipped or failed earns nothing; only a completed one goes on to the service.
    if (shown != services::ads::AdShowState::Completed)
      throw platform::Exception(platform::FormatText("{0} Ad was not watched completely", AdPlacement.Id));
    co_await _chestsService->AccelerateChestWithAds(static_cast<uint8_t>(slotId));
  } catch (...) {
    RecordNonFatal(std::current_exception());
  }
  _serverResponseLoaderPresenter->ServerResponseLoaderHide();
  if (_chestPopupController) _chestPopupController->UnlockPopupInput();
}

void ChestSceneMechanics::OnChestOpened(const ChestDataPtr& chest, const player_state::ChestRewards& items,
                                        player_state::ChestSource source) {
  // The opening screen follows: the popup goes without moving the round.
  ClosePopupNoEvent(true);
  // An empty reward is only logged; the chest is still handed over.
  if (items.empty()) engine::EngineLog::LogWarning(std::string(LogPrefix) + " No items in slot found");
  std::string joined;
  for (const auto& item : items) joined += item.ToString() + ";";
  engine::EngineLog::LogWarning(joined);
  const auto alive = _alive;
  // The chest, items and source are captured by value because the event's references may be gone
  // by the time of the call. The flag is read before `this` is used, as the object may be gone
  // too.
  _coroutineManager->DelayedCall([this, alive, chest, items, source] {
    if (*alive) HandOverOpenedChest(chest, items, source);
  });
}

void ChestSceneMechanics::HandOverOpenedChest(const ChestDataPtr& chest, const player_state::ChestRewards& items,
                                              player_state::ChestSource source) {
  if (chest)
    _chestRewardModel->ChestReceived(*chest, items, source, FishingGameStates::PreFishingCeremonies, 0, ChestOpenSource::General);
  else
    Log::Error("{0} An opened chest came without its record; nothing is shown", LogPrefix);
  // The handler has to drop its own subscription, which exists only after Add returns. The shared
  // cell lets it find that subscription later.
  auto subscription = std::make_shared<platform::DisposablePtr>();
  *subscription = _chestRewardModelEvents->OnRewardClaimed.Add([this, subscription] {
    if (*subscription) {
      // Taken off the list first, so each opening is answered once and Dispose doesn't meet the
      // same subscription again.
      std::erase(_rewardClaimedSubscriptions, *subscription);
      std::exchange(*subscription, nullptr)->Dispose();
    }
    OnRewardClaimed();
  });
  // Kept in the list so that Dispose can end it when the reward has not been claimed by then.
  _rewardClaimedSubscriptions.push_back(*subscription);
  SwitchResourcesGroupToNormalMode();
}

void ChestSceneMechanics::OnRewardClaimed() {
  // Still set if the opening began at a slot, because the silent close left it alone. A non-listed
  // chest doesn't set it, so its reward leaves the slots view as it is.
  if (_chestSlotsViewIsShown) {
    _chestSlotsViewIsShown = false;
    _chestSlotsViewEntrySystem->HideChestSlots();
    SetChestSlotsOpenRequired(true);
  }
  OnRewardShown();
  // The popup was closed silently when the chest opened; its closing is announced only now, after
  // the reward.
  OnPopupClosed();
}

void ChestSceneMechanics::OnSlotsViewBecameVisible() {
  SwitchResourcesGroupToSlotsMode();
  // A second show without a hide would otherwise leave two handlers, one of them out of reach.
  if (_slotsModeOnPopupClosed) _slotsModeOnPopupClosed->Dispose();
  // Closing a popup over the slots view has to bring back the bar without avatar and plus buttons,
  // so this listens for as long as the view is visible.
  _slotsModeOnPopupClosed = OnPopupClosed.Add([this] { SwitchResourcesGroupToSlotsMode(); });
}

void ChestSceneMechanics::OnSlotsViewBecameHidden() {
  SwitchResourcesGroupToNormalMode();
  // Without this a popup closed later, on another screen, would put the bar back into slots mode.
  if (_slotsModeOnPopupClosed) std::exchange(_slotsModeOnPopupClosed, nullptr)->Dispose();
}

void ChestSceneMechanics::SwitchResourcesGroupToSlotsMode() {
  _resourcesModelViewController->Show();
  _resourcesModelViewController->ShowAvatar(false);
  _resourcesModelViewController->TogglePlusButtons(false);
}

// Brings back the avatar and the plus buttons but doesn't hide the bar that slots mode showed.
void ChestSceneMechanics::SwitchResourcesGroupToNormalMode() {
  _resourcesModelViewController->ShowAvatar(true);
  _resourcesModelViewController->TogglePlusButtons(true);
}

void ChestSceneMechanics::ShowNoEmptySlotsNotification() {
  if (!_chestsService->EmptyChestNotificationPending) return;
  const auto view = SlotsView();
  const auto slot = view->AccumulativeChest();
  const auto rect = slot->gameObject().GetComponent<engine::RectTransform>();
  // Without a RectTransform the size is zero, and the notification points at the slot's position
  // itself.
  const auto size = rect ? rect->rect().size() : engine::Vector2{};
  // Half the size is passed with the position: a slot of 200 by 100 gives 100 by 50.
  const ui::PopupPositionModel position(slot->transform().position(), engine::Vector2{size.x / 2, size.y / 2},
                                        ui::PositionedPopupDirection::Right, 0);
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(
      *_popupService, QuellbayPopups::Positioned, std::nullopt,
      ui::PositionedPopupModel(_localisation->GetTutorialText("NoEmptySlotsNotificationText"), true, position), false, false, 0, true);
  // Cleared only after the popup was set up, so a failure there leaves the notification pending
  // for the next show.
  _chestsService->EmptyChestNotificationPending = false;
}

void ChestSceneMechanics::OnDuelStartPressed() {
  // With no tracker, or with the main button still locked, no duel is requested, but the slots
  // view is hidden all the same.
  const auto tracker = _duelUnlockStates->GetUnlockState(ButtonType::MainButton);
  if (tracker && tracker->IsUnlocked()) {
    _duelFlowManager->RequestBeginDuel();
    _duelFlowManager->BeginDuelWheneverPossible(_mainDuelType, ui::DuelStartSource::DuelChests).Forget();
  }
  _chestSlotsViewEntrySystem->HideChestSlots();
}

}  // namespace game::features::chests
