/*
 * Runs the booster lessons by attaching strategies to states of the fishing and duel machines.
 * Entering a state puts up hints, arrows, a shadow and an input lock with holes over the allowed
 * targets, and anything that has to wait runs as a coroutine that checks its condition frame by
 * frame. The duel lesson's strategies never call each other. They meet in
 * BoostersTutorialStateModel, whose BoostersHintShown and FishCaught flags decide whether a later
 * entry shows anything. The activation strategies at the end compare win and catch counters with
 * configured numbers to decide when each lesson applies.
 */
#include "game/tutorial/lessons/boosters_tutorial.h"

#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/duels/boosters_tutorial_duel_won_state_strategy.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::tutorial {

namespace {
using S = state_machine::FishingGameStates;
using D = state_machine::DuelGameStates;
using Booster = player_state::BoosterTypeEnum;
using Step = TutorialStepsEnum;
using Quellbay::Utils::CoroutineManager;

// The slots view's cut-out image names the boosters' area; a view without
// one offers its own rectangle.
std::shared_ptr<platform::engine::RectTransform> BoostersArea(const features::cards::BoostersSlotsViewController& slots) {
  // A holder whose image is not set counts as no holder, so the fallback below covers that case
  // too.
  if (auto holder = slots.gameObject().GetComponent<ui::MaskHolder>(); holder && holder->_imageRef)
    return holder->_imageRef->gameObject().GetComponent<platform::engine::RectTransform>();
  return slots.gameObject().GetComponent<platform::engine::RectTransform>();
}

std::shared_ptr<platform::engine::RectTransform> RectOf(const platform::engine::Component& component) {
  return component.gameObject().GetComponent<platform::engine::RectTransform>();
}
}  // namespace

// The rectangles are looked up once, here, and read through _scene because the scene parameter has
// already been moved from. This relies on _scene being declared before the rectangle members,
// since members are initialised in declaration order.
BoostersTutorialReadyToFishingStateStrategy::BoostersTutorialReadyToFishingStateStrategy(
    Scene scene, HintOverlays overlays, std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<CoroutineManager> coroutineManager, std::shared_ptr<fishing::pulling::TutorialDuel3Settings> settings,
    std::shared_ptr<player_state::BoostersTutorialStateModel> boostersTutorialState)
    : _scene(std::move(scene)),
      _overlays(std::move(overlays)),
      _localisation(std::move(localisation)),
      _coroutineManager(std::move(coroutineManager)),
      _settings(std::move(settings)),
      _state(std::move(boostersTutorialState)),
      _boostersRect(BoostersArea(*_scene.boostersSlots)),
      _boostersPanelRect(RectOf(*_scene.boostersSlots)),
      _startFishingButtonRect(_scene.hub->_fishingButtonRectTransform),
      _duelButtonRect(RectOf(*_scene.hub->_duelsButton)) {}

// The routines are member coroutines that use this object on every resume, so none may outlive it.
BoostersTutorialReadyToFishingStateStrategy::~BoostersTutorialReadyToFishingStateStrategy() { StopRoutine(); }

// Entry calls this before any routine has run, so the manager is then handed a default handle.
// Clearing the handle afterwards keeps a later call from naming a routine that has already been
// ended.
void BoostersTutorialReadyToFishingStateStrategy::StopRoutine() {
  _coroutineManager->TerminateCoroutine(_routine);
  _routine = {};
}

// All three must be on at the same moment: with Weight and Chance on but Speed off the lesson
// keeps waiting.
bool BoostersTutorialReadyToFishingStateStrategy::LessonBoostersActivated() const {
  // Sonar and Luck play no part.
  return _scene.boosters->CheckBoosterActivated(Booster::Weight) && _scene.boosters->CheckBoosterActivated(Booster::Chance) &&
         _scene.boosters->CheckBoosterActivated(Booster::Speed);
}

// Runs on each arrival at the main screen and picks the part of the lesson by whether a duel is
// under way. The previous routine is stopped first, even when nothing new is started, so two
// routines never drive the overlays together.
void BoostersTutorialReadyToFishingStateStrategy::Entry() {
  StopRoutine();
  if (_scene.duelFlowManager->IsInDuelStates().Value()) {
    // The flag is set near the end of DuelRoutine. Leaving the screen halfway therefore replays
    // the hint on the next entry, while later rounds after a finished hint run without overlays
    // and without a paused countdown.
    if (_state->BoostersHintShown) return;
    _routine = _coroutineManager->RunCoroutine(DuelRoutine());
  } else {
    _routine = _coroutineManager->RunCoroutine(NonDuelRoutine());
  }
}

// Waits for flying items to land before pointing at the duel button, then ends. It does not wait
// for the press, which arrives later through the replaced click callback.
platform::engine::Routine BoostersTutorialReadyToFishingStateStrategy::NonDuelRoutine() {
  // A lost duel starts the lesson over.
  _state->Reset();
  while (_scene.flyMechanics->HasActiveAnimations().Value()) co_yield nullptr;
  _overlays.hints->ShowHint(_duelButtonRect, HintRequest(*_localisation, "WinADuel", ui::TextPosition::Right,
                                                         _overlays.intents->IndentWithArrow));
  // The button's own action is held back so that the overlays can be taken down first.
  // OnShadowStartHide puts the original callback back and invokes it.
  _scene.hub->ReplaceDuelButtonClickCallback([this] { DuelsPressed(); });
  _overlays.shadows->HighlightUiElement(_duelButtonRect);
  _overlays.arrows->HighlightUiElement(_duelButtonRect, ui::ArrowPosition::Right, true);
  _overlays.inputLock->MakeHole(_duelButtonRect);
}

// First half of the press: clears the hint, holes and arrow and starts hiding the shadow. The duel
// itself opens only in OnShadowStartHide, when the shadow reports that its hide has begun.
void BoostersTutorialReadyToFishingStateStrategy::DuelsPressed() {
  _overlays.hints->HideHint(*_duelButtonRect);
  // Before the hide starts: the lock refuses to go while a hole is open.
  _overlays.inputLock->RemoveAllHoles();
  // Subscribed before Hide is called, so the event is caught even if Hide raises it immediately.
  _shadowHide = _overlays.shadows->OnStartHide().Add(
      platform::Action(this, &BoostersTutorialReadyToFishingStateStrategy::OnShadowStartHide));
  _overlays.shadows->Hide();
  _overlays.arrows->Hide(false);
}

// Second half of the press. The subscription is dropped first because Exit hides the same shadow
// again, and a handler still connected then would invoke the duel click a second time.
void BoostersTutorialReadyToFishingStateStrategy::OnShadowStartHide() {
  _shadowHide.Reset();
  _scene.hub->RevertAndInvokeOriginalDuelButtonClickCallback();
  // Works because DuelsPressed has already removed the holes.
  _overlays.inputLock->Deactivate();
}

// Leads to the cast button by one of two ways. If the three boosters are already on, it waits
// DelayBeforeStart and goes straight there; otherwise it first points at the boosters and waits
// for them through FirstTimeHighlight. Being terminated at a yield skips everything after it, so
// the undoing is left to Exit.
platform::engine::Routine BoostersTutorialReadyToFishingStateStrategy::DuelRoutine() {
  _scene.boostersSlots->UnLockInput();
  // The routine never resumes the countdown itself. It stays paused through the cast hint too,
  // until Exit or Dispose releases it.
  _scene.duelStateModel->SetDuelCountdownPause(true);
  if (LessonBoostersActivated()) {
    co_yield CoroutineManager::WaitForSeconds(_settings->DelayBeforeStart);
  } else {
    // The arrow and hole come before the delay and the hint and shadow after it, so the boosters
    // can be tapped during the delay. If all three are on by its end, the wait in
    // FirstTimeHighlight finishes on its first check.
    _overlays.arrows->HighlightUiElement(_boostersRect, ui::ArrowPosition::Left, true);
    _overlays.inputLock->MakeHole(_boostersRect);
    co_yield CoroutineManager::WaitForSeconds(_settings->DelayBeforeStart);
    // Yielding the nested routine holds this one until the boosters are on, so the cast button is
    // not highlighted early.
    co_yield FirstTimeHighlight();
  }
  // Set before the cast button is highlighted: from here on the booster part counts as shown, even
  // if the player leaves the screen without casting.
  _state->BoostersHintShown = true;
  CastButtonHighlight();
}

// Shows the full booster hint, waits for the three boosters and then removes what it put up. The
// hint and arrow aim at the narrower booster area, while the shadow and the hole use the whole
// panel. If the slots view has no cut-out image, both are the same rectangle.
platform::engine::Routine BoostersTutorialReadyToFishingStateStrategy::FirstTimeHighlight() {
  _overlays.hints->ShowHint(_boostersRect, HintRequest(*_localisation, "TapBoosters", ui::TextPosition::Left,
                                                       _overlays.intents->IndentWithArrow));
  _overlays.shadows->HighlightUiElement(_boostersPanelRect);
  _overlays.arrows->HighlightUiElement(_boostersRect, ui::ArrowPosition::Left, true);
  // DuelRoutine has already opened a hole over the booster area; this one adds the panel around
  // it, and both are closed together after the wait.
  _overlays.inputLock->MakeHole(_boostersPanelRect);
  while (!LessonBoostersActivated()) co_yield nullptr;
  // Removes the highlights without calling Hide on the shadow. CastButtonHighlight then checks
  // whether the shadow is still active and chooses its path by that.
  _overlays.shadows->UnhighlightAll();
  _overlays.arrows->HideArrow(*_boostersRect);
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _overlays.hints->HideHint(*_boostersRect);
}

// Points at the cast button with an arrow and a hole in either case; only the shadow's highlight
// differs. With the shadow active it is applied at once, otherwise it waits until the player taps
// outside the hole.
void BoostersTutorialReadyToFishingStateStrategy::CastButtonHighlight() {
  if (_overlays.shadows->isActiveAndEnabled()) {
    HighlightCastButton();
  } else {
    // One-shot: the handler drops its own subscription, so repeated outside taps do not highlight
    // again. If no such tap comes, Exit or Dispose drops it.
    _outerTap = _overlays.inputLock->OnOuterAreaClick.Add([this] {
      _outerTap.Reset();
      HighlightCastButton();
    });
  }
  _overlays.arrows->HighlightUiElement(_startFishingButtonRect, ui::ArrowPosition::Left, true);
  _overlays.inputLock->MakeHole(_startFishingButtonRect);
}

void BoostersTutorialReadyToFishingStateStrategy::HighlightCastButton() {
  _overlays.shadows->HighlightUiElement(_startFishingButtonRect);
}

// Takes down whatever either routine may have put up, without asking which one ran. The
// configurator also calls it on removal whatever the current state, so it has to cope with nothing
// being on screen.
void BoostersTutorialReadyToFishingStateStrategy::Exit() {
  // Comes first so that a waiting routine cannot resume and put overlays back after they are
  // hidden.
  StopRoutine();
  _outerTap.Reset();
  _overlays.shadows->Hide();
  _overlays.arrows->Hide(false);
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _overlays.hints->HideAllHints();
  // Needed for each way out of the duel part, including one in the middle of the booster hint;
  // otherwise the duel would continue with its countdown stopped.
  _scene.duelStateModel->SetDuelCountdownPause(false);
}

// Releases the countdown and the tap handler but leaves the overlays alone; hiding those is Exit's
// work. A running routine is stopped by the destructor.
void BoostersTutorialReadyToFishingStateStrategy::Dispose() {
  _outerTap.Reset();
  _scene.duelStateModel->SetDuelCountdownPause(false);
}

BoostersTutorialUnsuccessfulFishingStateStrategy::BoostersTutorialUnsuccessfulFishingStateStrategy(
    std::shared_ptr<fishing::UnsuccessfulFishingController> screen, HintOverlays overlays,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation, std::shared_ptr<CoroutineManager> coroutineManager,
    std::shared_ptr<player_state::BoostersTutorialStateModel> boostersTutorialState,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<player_state::FishingStateModel> fishingStateModel)
    : _screen(std::move(screen)),
      _overlays(std::move(overlays)),
      _localisation(std::move(localisation)),
      _coroutineManager(std::move(coroutineManager)),
      _state(std::move(boostersTutorialState)),
      _duelStateModel(std::move(duelStateModel)),
      _fishingStateModel(std::move(fishingStateModel)),
      _retryButtonRect(_screen->RetryButtonRect()) {}

// The pending next-frame callback captures this object, so it must not run after destruction.
BoostersTutorialUnsuccessfulFishingStateStrategy::~BoostersTutorialUnsuccessfulFishingStateStrategy() {
  _coroutineManager->TerminateCoroutine(_nextFrame);
}

// Prepares the free retry only while the duel is still open and no fish has been caught. In the
// other cases the failure screen keeps its usual price and buttons.
void BoostersTutorialUnsuccessfulFishingStateStrategy::Entry() {
  if (_state->FishCaught || _duelStateModel->CurrentDuelState.Value() == player_state::DuelStateEnum::Finished) return;
  // The failure screen labels a retry below 1 free.
  _fishingStateModel->ThrowRetryPrice = 0;
  // The price is set at once, but the hint and arrow wait until the screen reports that it is
  // shown.
  _shown = _screen->OnShown.Add(platform::Action(this, &BoostersTutorialUnsuccessfulFishingStateStrategy::OnShown));
}

// Drops its subscription first, so it acts once per entry; the next failed round subscribes again
// in Entry.
void BoostersTutorialUnsuccessfulFishingStateStrategy::OnShown() {
  _shown.Reset();
  _overlays.hints->ShowHint(_retryButtonRect, HintRequest(*_localisation, "TapFreeRetry", ui::TextPosition::Left,
                                                          _overlays.intents->IndentWithArrow));
  _overlays.arrows->HighlightUiElement(_retryButtonRect, ui::ArrowPosition::Left, true);
  // After the failure flow has set up its buttons: with give up disabled, a
  // retry the player's hard currency does not cover would leave no way on,
  // and this retry is labelled free.
  _coroutineManager->TerminateCoroutine(_nextFrame);
  // The callback clears the handle when it runs, so a later Exit does not try to end a callback
  // that is already done.
  _nextFrame = _coroutineManager->RunCoroutine(CoroutineManager::CallOnNextFrame([this] {
    _nextFrame = {};
    _screen->ToggleGiveUpButton(false);
    _screen->SetRetryInteractable(true);
  }));
}

// Also covers leaving early: dropping the subscription and the pending callback keeps a late event
// from disabling the give-up button after this state has ended.
void BoostersTutorialUnsuccessfulFishingStateStrategy::Exit() {
  _shown.Reset();
  _coroutineManager->TerminateCoroutine(_nextFrame);
  _nextFrame = {};
  // Entry returns early on the same flag and then puts nothing up. When the duel is finished
  // without a catch Entry also skips its work, yet the clean-up below still runs.
  if (_state->FishCaught) return;
  _overlays.arrows->Hide(false);
  _overlays.hints->HideAllHints();
  // Undoes the next-frame change made in OnShown, so that later failure screens can be given up
  // again.
  _screen->ToggleGiveUpButton(true);
}

// From this catch on, a failed round in the same lesson gets neither the free retry nor its hints.
void BoostersTutorialSuccessfulFishingStateStrategy::Entry() { _state->FishCaught = true; }

// Builds four entries: three states of the fishing machine and DuelWon on the duel machine. The
// parameters used in the group are copied or passed on rather than moved into members first, as
// the group is initialised last and still needs them. The DuelWon action holds a raw pointer to
// its strategy, which is why the shared pointer is handed over with it.
BoostersTutorialStatesConfigurator::BoostersTutorialStatesConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine, std::shared_ptr<state_machine::DuelStateMachine> duelMachine,
    std::shared_ptr<BoostersTutorialReadyToFishingStateStrategy> readyToFishing,
    std::shared_ptr<BoostersTutorialPullingStateStrategy> pulling,
    std::shared_ptr<BoostersTutorialUnsuccessfulFishingStateStrategy> unsuccessful,
    std::shared_ptr<features::duels::BoostersTutorialDuelWonStateStrategy> duelWon,
    std::shared_ptr<BoostersTutorialSuccessfulFishingStateStrategy> successful)
    : _readyToFishing(readyToFishing),
      _pulling(std::move(pulling)),
      _group(machine, S::ReadyToFishing,
             {StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::ReadyToFishingStateCallbacks>(
                  machine, S::ReadyToFishing, readyToFishing),
              StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::BasicStateCallbacks>(
                  machine, S::UnsuccessfulFishing, unsuccessful),
              StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::BasicStateCallbacks>(
                  machine, S::SuccessfulFishing, successful, true),
              StateActions(duelMachine, D::DuelWon,
                           platform::Action(duelWon.get(), &features::duels::BoostersTutorialDuelWonStateStrategy::Enter),
                           platform::Action{}, duelWon)}) {}

// The group is detached first, so the machine no longer drives the strategy when Exit is called by
// hand to clear the screen and release the countdown.
void BoostersTutorialStatesConfigurator::RemoveOverride() {
  _group.Remove();
  _readyToFishing->Exit();
}

void BoostersTutorialStatesConfigurator::Dispose() { _readyToFishing->Dispose(); }

BoostersTutorialStatesActivationStrategy::BoostersTutorialStatesActivationStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, std::shared_ptr<ConfiguratorFactory> configuratorFactory,
    std::shared_ptr<services::balancing::GameBalancingProvider> balancing, std::shared_ptr<fishing::IOverrideState> hintsAfterDuel2)
    : AbstractTutorialStepConfiguratorInitStrategy(std::move(tutorialStateModel), std::move(configuratorFactory)),
      _balancing(std::move(balancing)),
      _hintsAfterDuel2(std::move(hintsAfterDuel2)) {}

// True for exactly one win count. With a configured count of 3 it holds at 2 wins, during the
// run-up to the third, and is false at 1 and again at 3. The step test compares enum values, so it
// depends on the steps being numbered in the order they are played.
bool BoostersTutorialStatesActivationStrategy::AddCondition() {
  return static_cast<int>(CurrentStep()) >= static_cast<int>(Step::OpenChest) &&
         TutorialStateModel->DuelsWon().Value() + 1 == _balancing->DuelsCountToStartBoosterTutor();
}

// Adds two triggers to those of the base class. AddCondition does not read the hints override;
// tracking it only causes another check when that override comes or goes.
void BoostersTutorialStatesActivationStrategy::Subscribe() {
  AbstractTutorialStepConfiguratorInitStrategy::Subscribe();
  TrackProperty(_hintsAfterDuel2->OverrideAdded());
  TrackProperty(TutorialStateModel->DuelsWon());
}

ChanceBoosterBaitThrowingStateStrategy::ChanceBoosterBaitThrowingStateStrategy(
    std::shared_ptr<features::cards::BoostersSlotsViewController> boostersSlots, std::shared_ptr<ui::TutorialNpcController> guide,
    HintOverlays overlays, std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<player_state::IBoostersService> boosters, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<state_machine::FishingGameStateMachine> machine, std::shared_ptr<CoroutineManager> coroutineManager)
    : _boostersSlots(std::move(boostersSlots)),
      _guide(std::move(guide)),
      _overlays(std::move(overlays)),
      _localisation(std::move(localisation)),
      _boosters(std::move(boosters)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _machine(std::move(machine)),
      _coroutineManager(std::move(coroutineManager)) {}

// WaitForChance reads this object's members on every frame, so it has to end with it.
ChanceBoosterBaitThrowingStateStrategy::~ChanceBoosterBaitThrowingStateStrategy() {
  _coroutineManager->TerminateCoroutine(_wait);
}

// Looks the booster up anew on each call instead of keeping a pointer. A missing or null entry
// counts as not activated, so the wait then goes on until the mini-game ends.
bool ChanceBoosterBaitThrowingStateStrategy::ChanceActivated() const {
  const auto& boosters = _boosters->Boosters();
  const auto chance = boosters.find(Booster::Chance);
  return chance != boosters.end() && chance->second && chance->second->Activated();
}

// Shows the lesson only if the Chance booster exists, is not yet on and has at least one piece
// left. Each early return comes before any overlay or routine is started, so nothing needs
// cleaning up, and the flag that marks the lesson as shown stays unset.
void ChanceBoosterBaitThrowingStateStrategy::Entry() {
  const auto& boosters = _boosters->Boosters();
  const auto found = boosters.find(Booster::Chance);
  const auto chance = found == boosters.end() ? nullptr : found->second;
  if (chance && chance->Activated()) {
    platform::engine::EngineLog::LogError(AlreadyActivatedError);
    return;
  }
  // A booster missing from the map is reported with the same message as an amount of zero.
  if (!chance || chance->Amount() <= 0) {
    platform::engine::EngineLog::LogError(NoAmountError);
    return;
  }
  const auto slot = _boostersSlots->GetSlotController(Booster::Chance);
  if (!slot) return;
  const auto target = ui::HighlightRectHolderUtils::GetHighlightRect(*slot);

  _guide->Show(GuideRequest(_localisation->GetTutorialText(HintTextId), TextHintOffset));

  _overlays.arrows->HighlightUiElement(target, ui::ArrowPosition::Up, true);
  _overlays.shadows->HighlightUiElement(target);
  _overlays.inputLock->Activate();
  // With the lock active, the slot under this hole is where the player can still tap.
  _overlays.inputLock->MakeHole(target);
  // Entering the mini-game again replaces a wait left from the previous entry.
  _coroutineManager->TerminateCoroutine(_wait);
  _wait = _coroutineManager->RunCoroutine(WaitForChance());
}

// Polls once per frame and has two endings. Switching the booster on cleans up and records the
// lesson; leaving the mini-game cleans up without recording it.
platform::engine::Routine ChanceBoosterBaitThrowingStateStrategy::WaitForChance() {
  // Nothing else ends this lesson: without the mini-game its highlight
  // would stay over the next screen.
  while (!ChanceActivated()) {
    // Checked after the booster, so an activation in the very frame the mini-game ends still
    // counts as success.
    if (_machine->State() != S::BaitThrowingMiniGame) {
      CleanUp();
      co_return;
    }
    co_yield nullptr;
  }
  CleanUp();
  _tutorialStateModel->FishingNumberChanceboosterTutorialShow.SetValue(true);
}

void ChanceBoosterBaitThrowingStateStrategy::CleanUp() {
  _guide->Hide();
  _overlays.arrows->Hide(false);
  _overlays.shadows->Hide();
  _overlays.inputLock->RemoveHolesAndDeactivate();
}

// Attaches a single entry. The strategy overrides Entry alone, and the end of the state is noticed
// by WaitForChance instead of an exit callback.
ChanceBoosterTutorialStatesConfigurator::ChanceBoosterTutorialStatesConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine, std::shared_ptr<ChanceBoosterBaitThrowingStateStrategy> companion) {
  AddDirect(StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::BaitThrowingGameCallbacks>(
      machine, S::BaitThrowingMiniGame, companion, true));
}

// The catch count is copied here and the config is not kept, so later changes to it have no effect
// on this object.
ChanceBoosterTutorialStatesActivationStrategy::ChanceBoosterTutorialStatesActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    const services::balancing::IRadarTutorialConfig& radarTutorialConfig)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _fishingNumber(radarTutorialConfig.BoosterTutorialSuccessfulFishingNumber()) {}

// Equality, not a minimum: with a configured number of 5 the lesson applies at 5 successful
// catches and no longer at 6, whether or not the booster was used.
bool ChanceBoosterTutorialStatesActivationStrategy::AddCondition() {
  return _tutorialStateModel->FishingSuccess().Value() == _fishingNumber && !_tutorialStateModel->TutorialPassed().Value();
}

// Tracks exactly the two properties that AddCondition reads; a new condition there needs its
// property added here.
void ChanceBoosterTutorialStatesActivationStrategy::Subscribe() {
  TrackProperty(_tutorialStateModel->TutorialPassed());
  TrackProperty(_tutorialStateModel->FishingSuccess());
}

}  // namespace game::tutorial
