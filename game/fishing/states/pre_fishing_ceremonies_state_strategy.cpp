/*
 * Walks an ordered list of ceremonies before fishing and leaves the state once nothing holds it
 * back. Start launches Flow, which prepares the interface, waits for a rod and runs the queue. The
 * queue starts the first ceremony that is due, and a completion may start a new walk from the top.
 * The last entry leads to ExitIfPossible, which exits by a delayed call or polls
 * CanTriggerNextState until it agrees. Exit cancels the visit's token and stops the waiting
 * routines.
 */
#include "game/fishing/states/pre_fishing_ceremonies_state_strategy.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/ready_to_fishing_mechanics.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/fishing/states/daily_challenge_reward_model_face.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/ui/duel_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/popup_stack.h"
#include "game/ui/screens_data.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/async/frame_awaitables.h"
#include "platform/di/di_container.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "game/fishing/rod/game_rod_interfaces.h"

ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::PreFishingCeremoniesStateStrategy,
                           ::game::fishing::FishingGameInterfaceController, ::game::fishing::DuelsUnlockCeremonies,
                           ::game::player_state::FishingStateModel, ::game::player_state::UserInventory,
                           ::game::ui::IDuelFlowManager, ::Quellbay::Utils::CoroutineManager,
                           ::game::ui::InputLockController, ::game::fishing::SuccessfulFishingController,
                           ::game::services::localisation::LocalisationDataProvider,
                           ::game::ui::IUiItemsFlyMechanicsService, ::game::fishing::IReadyToFishingInterfaceShow,
                           ::game::fishing::IReadyToFishingHookSetup, ::game::fishing::IReadyToFishingRodSetup,
                           ::game::ui::IPopupStackManager, ::game::player_state::ICeremoniesModel,
                           ::game::player_state::IAreaRewardsSystem, ::game::player_state::IChestRewardModel,
                           ::game::player_state::IChestRewardModelEvents, ::game::fishing::IDailyChallengeRewardModel,
                           ::game::player_state::IRewardModel, ::game::ui::IScreensData,
                           ::game::ui::AreaSelectorViewEntrySystem, ::game::ui::AreaSelectorViewEntryData,
                           ::game::ui::RateUsViewEntrySystem, ::game::player_state::IEquippedLureCardsData,
                           ::game::fishing::IGameRodProvider, ::game::ui::ScreenDataLayer,
                           ::game::fishing::GameCeremoniesData, ::game::fishing::IChampionshipRewardFace,
                           ::game::fishing::IRateUsData);

namespace game::fishing {

namespace engine = platform::engine;
using engine::Routine;
using Log = engine::EngineLog;

GameCeremoniesData::GameCeremoniesData(
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel,
    std::shared_ptr<Quellbay::Utils::ICrossSceneProvider<ui::IDuelFlowManager>> duelFlowManager)
    : _fishingStateModel(std::move(fishingStateModel)),
      _duelStateModel(std::move(duelStateModel)),
      _duelFlowManager(std::move(duelFlowManager)) {}

bool GameCeremoniesData::CeremoniesShouldBeSkipped() const {
  // There may be no duel flow to ask; then the retry flag and the duel interface decide alone.
  const auto flow = _duelFlowManager->Instance();
  return (flow && flow->IsInDuelStates().Value()) || _fishingStateModel->RetryIsActive ||
         _duelStateModel->IsDuelUiActive.Value();
}

// Starts at most one ceremony per walk. If the second and third entries are due, the second runs;
// when it completes and asks for a rerun, the walk begins at the top again, so an earlier entry
// that has become due meanwhile goes before the third.
void MechanicsQueue::Run() {
  // The number marks this walk's completion: a callback from walk 1 that arrives when _walk is 2
  // does nothing.
  const int64_t walk = ++_walk;
  for (const auto& ceremony : _ceremonies) {
    // The skip is asked before the condition because a condition can have an effect:
    // NeedToShowAreaSelector uses up its single showing when it returns true.
    if ((ceremony->Skippable() && _skip()) || !ceremony->Condition()) continue;
    // Recorded before the mechanics run, since a ceremony may complete inside that call and a
    // nested walk would then add its own name.
    Started.push_back(ceremony->Name());
    const bool rerun = ceremony->NeedRerun();
    // A completion that comes after a later walk started answers for nothing.
    ceremony->Mechanics([this, walk, rerun] {
      if (walk == _walk && rerun) Run();
    });
    // Also right when the ceremony has already completed: a nested walk has then picked the next
    // one, and going on here would start a second.
    return;
  }
}

// Static, so a strategy created later, for instance with another scene, finds the selector already
// shown.
bool PreFishingCeremoniesStateStrategy::_firstTimeShowedAreaSelector = false;

PreFishingCeremoniesStateStrategy::PreFishingCeremoniesStateStrategy(Collaborators collaborators)
    : _c(std::move(collaborators)), _queue([this] { return Skipped(); }, {}) {
  using E = MechanicsQueueElement;
  // The list order is the priority. Running animations are waited out before the rewards, and
  // ExitStateIfPossible stands last because its condition is constant and would keep entries
  // behind it from their turn. The closures capture this, so the strategy has to stay at its
  // address.
  std::vector<std::shared_ptr<ICeremony>> ceremonies;
  // The completion is dropped, so the queue does not go on from here; the next walk comes with the
  // next Start.
  ceremonies.push_back(std::make_shared<E>(
      "ShowAreaSelector", [this] { return NeedToShowAreaSelector(); },
      [this](std::function<void()>) { _c.areaSelectorViewEntrySystem->ShowAreaSelector(false); }, true, false));
  ceremonies.push_back(std::make_shared<E>(
      "WaitForAnimationsEnd", [this] { return CeremoniesInProgress(); },
      [this](std::function<void()> done) { UnblockWait(std::move(done)); }, true, false));
  ceremonies.push_back(std::make_shared<E>(
      "ExecuteExtraCeremonies", [this] { return ExtraCeremoniesInProgress(); },
      [this](std::function<void()> done) { ExtraCeremonies(std::move(done)); }, true, true));
  ceremonies.push_back(std::make_shared<E>(
      "ShowAreaRewards", [this] { return NeedToShowAreaRewards(); },
      [this](std::function<void()> done) { AreaReward(std::move(done)); }, false, true));
  ceremonies.push_back(std::make_shared<E>(
      "ShowDailyChallengeRewardPopup", [this] { return NeedToShowDailyChallengeRewards(); },
      [this](std::function<void()> done) { DailyChallengeReward(std::move(done)); }, false, true));
  if (_c.duelsUnlockCeremonies && _c.duelsUnlockCeremonies->SimpleDuels)
    ceremonies.push_back(_c.duelsUnlockCeremonies->SimpleDuels);
  ceremonies.push_back(std::make_shared<E>(
      "ShowChampionshipPopup", [this] { return NeedToShowChampionshipRewards(); },
      [this](std::function<void()> done) {
        // The page is just activated: the completion follows at once and does not wait for the
        // reward to be claimed.
        _c.screenDataLayer->ActivatePage(ui::ScreenPageType::ChampionshipsRewards);
        done();
      },
      false, true));
  // As with the area selector, the completion is dropped and this walk ends with the entry.
  ceremonies.push_back(std::make_shared<E>(
      "ShowRateUs", [this] { return NeedToShowRateUs(); },
      [this](std::function<void()>) { _c.rateUsViewEntrySystem->RateUsAvailable(); }, true, false));
  ceremonies.push_back(std::make_shared<E>(
      "ExitStateIfPossible", [] { return true; }, [this](std::function<void()>) { ExitIfPossible(); }, false, false));
  // The member was built with an empty list; the filled one replaces it before the first walk.
  _queue = MechanicsQueue([this] { return Skipped(); }, std::move(ceremonies));
}

PreFishingCeremoniesStateStrategy::~PreFishingCeremoniesStateStrategy() {
  if (_visitSource) _visitSource->Cancel();
  if (_lureSubscription) _lureSubscription->Dispose();
  // Exit leaves this subscription in place, and its handler captures this, so it has to go here.
  if (_rewardSubscription) _rewardSubscription->Dispose();
}

bool PreFishingCeremoniesStateStrategy::Skipped() const { return _c.gameCeremoniesData->CeremoniesShouldBeSkipped(); }

bool PreFishingCeremoniesStateStrategy::IsAreaSelectorPopupShowing() const {
  return _c.areaSelectorViewEntryData && _c.areaSelectorViewEntryData->State().Value().Enabled;
}
bool PreFishingCeremoniesStateStrategy::RateUsPopupShowing() const { return _c.rateUsViewEntrySystem->IsShowing(); }
// Serves both as the condition of WaitForAnimationsEnd and as the first bar to leaving.
// _rewardActive covers the time between the start of a reward ceremony and its claim.
bool PreFishingCeremoniesStateStrategy::CeremoniesInProgress() const {
  return _c.successfulFishingController->StarsAnimationPlayed() || _c.flyMechanics->HasActiveAnimations().Value() ||
         IsAreaSelectorPopupShowing() || _rewardActive || RateUsPopupShowing();
}
bool PreFishingCeremoniesStateStrategy::ExtraCeremoniesInProgress() const {
  return _c.ceremoniesModel->ExtraPreFishingCeremonies().Count() > 0;
}
// Not a plain question: the first call outside a duel returns true and sets the flag, and later
// calls return false. A call during a duel leaves the flag alone, so the selector can still come
// afterwards. Calling it for information would use up the showing.
bool PreFishingCeremoniesStateStrategy::NeedToShowAreaSelector() {
  if (_c.duelFlowManager->IsInDuelStates().Value() || _firstTimeShowedAreaSelector) return false;
  _firstTimeShowedAreaSelector = true;
  return true;
}
bool PreFishingCeremoniesStateStrategy::NeedToShowRateUs() const { return _c.rateUsData->NeedToShow().Value(); }
bool PreFishingCeremoniesStateStrategy::NeedToShowAreaRewards() const {
  return _c.areaRewardsSystem->GetRewardForArea(static_cast<int16_t>(_c.userInventory->GetCurrentLocation())) != nullptr;
}
bool PreFishingCeremoniesStateStrategy::NeedToShowDailyChallengeRewards() const {
  return !_c.duelFlowManager->IsInDuelStates().Value() && _c.userInventory->GetDailyChallengeRewardAvailable();
}
bool PreFishingCeremoniesStateStrategy::NeedToShowChampionshipRewards() const { return _c.championshipData->RewardAvailable(); }
// Makes the same null checks as the constructor, so a ceremony that was left out of the list
// cannot hold the exit.
bool PreFishingCeremoniesStateStrategy::NeedToShowSimpleDuelsUnlock() const {
  return _c.duelsUnlockCeremonies && _c.duelsUnlockCeremonies->SimpleDuels &&
         _c.duelsUnlockCeremonies->SimpleDuels->Condition();
}

bool PreFishingCeremoniesStateStrategy::CanTriggerNextState() const {
  // A skipped step's need does not hold the exit: nothing would show it.
  const bool skipped = Skipped();
  // With skipping on, a waiting area reward does not block, but a running animation or a due
  // rate-us request still does. The conditions here have to match the queue's: a need that blocks
  // without an entry to serve it would hold the state.
  const bool blocked = CeremoniesInProgress() || (ExtraCeremoniesInProgress() && !skipped) ||
                       (NeedToShowSimpleDuelsUnlock() && !skipped) || (NeedToShowAreaRewards() && !skipped) ||
                       (NeedToShowDailyChallengeRewards() && !skipped) || NeedToShowRateUs() ||
                       (NeedToShowChampionshipRewards() && !skipped);
  // An open popup holds the exit even when no ceremony is due.
  return !blocked && _c.popupStack->PopupsInStack() == 0;
}

void PreFishingCeremoniesStateStrategy::Start(std::shared_ptr<state_machine::PreFishingCeremoniesCallbacks> callbacks) {
  BaseGameState::Start(callbacks);
  // The strategy and the callbacks are parameters, not captures: the closure is a temporary that
  // is gone after this statement, while parameters are copied into the coroutine's frame and last
  // as long as it does.
  [](PreFishingCeremoniesStateStrategy* self, std::shared_ptr<state_machine::PreFishingCeremoniesCallbacks> cb)
      -> platform::async::Task<> {
    // Nobody awaits the forgotten task, so failures are logged here. Cancellation is the normal
    // end of a visit left during the wait for the rod.
    try {
      co_await self->Flow(std::move(cb));
    } catch (const platform::OperationCanceledException&) {
    } catch (const std::exception& e) {
      Log::LogError(std::string("PreFishingCeremoniesStateStrategy: ") + e.what());
    }
  }(this, std::move(callbacks))
      .Forget();
}

platform::async::Task<> PreFishingCeremoniesStateStrategy::Flow(
    std::shared_ptr<state_machine::PreFishingCeremoniesCallbacks> /*callbacks*/) {
  _c.fishingStateModel->IsFishingInProgress.SetValue(false);
  _c.interfaceShow->Activate();
  if (_c.duelsUnlockCeremonies) {
    if (_c.duelsUnlockCeremonies->SimpleDuels) _c.duelsUnlockCeremonies->SimpleDuels->Initialize();
    if (_c.duelsUnlockCeremonies->MasterDuels) _c.duelsUnlockCeremonies->MasterDuels->Initialize();
  }
  // Start may come again without an Exit; a second live subscription would update the lure card
  // twice.
  if (_lureSubscription) _lureSubscription->Dispose();
  auto interface = _c.gameInterfaceController;
  // The handler holds the interface controller and not this, so it needs nothing from the
  // strategy.
  _lureSubscription = _c.equippedLureCardsData->EquippedLure().Subscribe(
      [interface](const player_state::LureCardPtr& lure) { interface->UpdateCurrentLureCard(lure); });
  interface->ShowLocationName(_c.localisation->GetLocalisedLocationName(_c.userInventory->GetCurrentLocation()));
  // An earlier visit still waiting for its rod is cancelled, or it would set up the rod and run
  // the queue beside this one.
  if (_visitSource) {
    _visitSource->Cancel();
    _visitSource->Dispose();
  }
  _visitSource = std::make_unique<platform::async::CancellationTokenSource>();
  const auto token = _visitSource->Token();
  // Expires with the strategy, which lets the resumed coroutine notice the destruction without
  // touching a member.
  const std::weak_ptr<char> alive = _alive;
  // The hook, the rod and the queue all wait for a current rod; until there is one, no ceremony
  // starts and the state stays.
  auto rodLoaded = platform::async::WaitUntil(
      [provider = _c.rodProvider.get()] { return provider->CurrentRod().Value() != nullptr; },
      platform::async::FramePhase::Update, token);
  co_await rodLoaded;
  if (alive.expired()) co_return;
  _c.hookSetup->SetupHook();
  _c.rodSetup->SetupRod();
  _queue.Run();
}

// Clearing the handle makes a repeated call harmless and lets Exit read a set _unblockRoutine as a
// wait still under way.
void PreFishingCeremoniesStateStrategy::StopRoutine(engine::RoutineHandle& routine) {
  if (routine) _c.coroutineManager->TerminateCoroutine(routine);
  routine = {};
}

// Locks the input until CeremoniesInProgress turns false, then reports completion. It shares
// _unblockRoutine with ExtraCeremonies, so starting either wait stops the other.
void PreFishingCeremoniesStateStrategy::UnblockWait(std::function<void()> onComplete) {
  StopRoutine(_unblockRoutine);
  _c.inputLockController->Activate();
  // Tells Exit that the lock is still held if the routine is stopped before it reaches its own
  // Deactivate.
  _inputLocked = true;
  _unblockRoutine = _c.coroutineManager->RunCoroutine([](PreFishingCeremoniesStateStrategy* self,
                                                         std::function<void()> done) -> Routine {
    co_yield engine::WaitWhile{[self] { return self->CeremoniesInProgress(); }};
    self->_c.inputLockController->Deactivate();
    self->_inputLocked = false;
    // Cleared before done, which may start a walk that comes back to UnblockWait or
    // ExtraCeremonies; their StopRoutine would otherwise terminate the routine that is executing.
    self->_unblockRoutine = {};
    done();
  }(this, std::move(onComplete)));
}

void PreFishingCeremoniesStateStrategy::ExtraCeremonies(std::function<void()> onComplete) {
  StopRoutine(_unblockRoutine);
  _c.inputLockController->Activate();
  _inputLocked = true;
  // Each one removes itself when done, so walk a copy.
  std::vector<std::shared_ptr<player_state::IExtraCeremonies>> extras;
  for (const auto& extra : _c.ceremoniesModel->ExtraPreFishingCeremonies()) extras.push_back(extra);
  // All are started in this one call, none waiting for the one before. The routine below ends when
  // the model's collection is empty: with three extras, after the third has removed itself.
  for (const auto& extra : extras) extra->Execute();
  _unblockRoutine = _c.coroutineManager->RunCoroutine([](PreFishingCeremoniesStateStrategy* self,
                                                         std::function<void()> done) -> Routine {
    co_yield engine::WaitWhile{[self] { return self->ExtraCeremoniesInProgress(); }};
    self->_c.inputLockController->Deactivate();
    self->_inputLocked = false;
    // Cleared before done for the same reason as in UnblockWait.
    self->_unblockRoutine = {};
    done();
  }(this, std::move(onComplete)));
}

void PreFishingCeremoniesStateStrategy::AreaReward(std::function<void()> onComplete) {
  _rewardActive = true;
  const auto reward = _c.areaRewardsSystem->GetRewardForArea(static_cast<int16_t>(_c.userInventory->GetCurrentLocation()));
  if (!reward) return;
  // Both reward ceremonies use this one field; a subscription left over would let a single claim
  // complete an earlier ceremony too.
  if (_rewardSubscription) _rewardSubscription->Dispose();
  // Subscribed first: the reward may be claimed within the call.
  _rewardSubscription = _c.chestRewardModelEvents->OnRewardClaimed.Add([this, done = std::move(onComplete)] {
    // Cleared before done: a walk started from there asks CeremoniesInProgress, which would still
    // count this reward as running.
    _rewardActive = false;
    if (_rewardSubscription) _rewardSubscription->Dispose();
    _rewardSubscription.reset();
    done();
  });
  _c.chestRewardModel->ReceiveLocationReward(reward->AreaId, reward->ChestDescription.SpriteId);
}

// Works like AreaReward but listens to the reward model, and shows its popup by publishing screen
// data instead of calling a chest model.
void PreFishingCeremoniesStateStrategy::DailyChallengeReward(std::function<void()> onComplete) {
  _rewardActive = true;
  if (_rewardSubscription) _rewardSubscription->Dispose();
  // Subscribed before the popup data is raised: the popup claims through the same model.
  _rewardSubscription = _c.rewardModel->OnRewardClaimed.Add([this, done = std::move(onComplete)] {
    _rewardActive = false;
    if (_rewardSubscription) _rewardSubscription->Dispose();
    _rewardSubscription.reset();
    // The claim is announced before done, so a walk that follows already finds it made.
    _c.dailyChallengeRewardModel->ClaimReward();
    done();
  });
  _c.screensData->UpdateDailyChallengeReward(std::make_shared<ui::ScreenDataParams<ui::DailyChallengeRewardPopupParams>>(
      true, ui::DailyChallengeRewardPopupParams{_c.userInventory->GetPlaceDailyChallengeReward()}));
}

void PreFishingCeremoniesStateStrategy::ExitIfPossible() {
  // This copy identifies the visit: the delayed call compares it with the current callbacks, and
  // the polling routine fires it directly.
  auto callbacks = _callbacks;
  if (CanTriggerNextState()) {
    // Left meanwhile (a popup took the machine to a screen): this visit's exit is void.
    const std::weak_ptr<char> alive = _alive;
    _c.coroutineManager->DelayedCall([this, alive, callbacks] {
      // The alive test comes first because the others read members. Comparing the callbacks
      // catches a new visit, whose fresh token is not cancelled; the token catches an Exit with no
      // Start after it.
      if (!alive.expired() && callbacks == _callbacks && _visitSource && !_visitSource->IsCancellationRequested())
        callbacks->ExitState();
    });
    return;
  }
  // Keeps a single poll alive, so that the state is not left twice.
  StopRoutine(_exitRoutine);
  _exitRoutine = _c.coroutineManager->RunCoroutine(
      [](PreFishingCeremoniesStateStrategy* self, std::shared_ptr<state_machine::PreFishingCeremoniesCallbacks> cb) -> Routine {
        co_yield engine::WaitUntil{[self] { return self->CanTriggerNextState(); }};
        // Cleared before ExitState, which can lead to Exit; its StopRoutine would otherwise
        // terminate this routine from inside.
        self->_exitRoutine = {};
        cb->ExitState();
      }(this, callbacks));
}

void PreFishingCeremoniesStateStrategy::Exit() {
  BaseGameState::Exit();
  if (_lureSubscription) _lureSubscription->Dispose();
  _lureSubscription.reset();
  // Ends Flow's wait for the rod and also voids an exit that ExitIfPossible has already put off.
  if (_visitSource) _visitSource->Cancel();
  // The state can be left before a rod has loaded, so there may be no rod to unlock.
  if (const auto rod = _c.rodProvider->CurrentRod().Value())
    if (const auto animator = rod->RodAnimator()) animator->LockActiveness(false);
  // A wait left running would fire this visit's exit from another state.
  StopRoutine(_exitRoutine);
  // A wait that ran to its end has released the input and cleared its handle; just one stopped
  // half-way leaves the lock to be released here.
  if (_unblockRoutine) {
    StopRoutine(_unblockRoutine);
    if (_inputLocked) _c.inputLockController->Deactivate();
    _inputLocked = false;
  }
}

}  // namespace game::fishing
