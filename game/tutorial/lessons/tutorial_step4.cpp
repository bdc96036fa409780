/*
 * Leads the player up to the first duel. On the hub, the catch count decides between sending the
 * player for one more catch and pointing out the duel button, and a flag decides whether that
 * second lesson is forced. The button's own action is replaced for the lesson, then put back and
 * invoked once the player has gone through it, or only put back when the hub is left. A second
 * strategy records the minigame played one catch before the unlock, and a third one sits in the
 * duel machine's lure selection. The activation condition opens the step over a short range of
 * catches.
 */
#include "game/tutorial/lessons/tutorial_step4.h"

#include "game/features/duels/lure_selection_tutorial_end_fishing4_strategy.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

namespace {

using S = state_machine::FishingGameStates;
using D = state_machine::DuelGameStates;

// Turns the raw pointer into a shared one and passes null through, so a hub without a duel button
// rectangle gives an empty pointer and not a null dereference.
std::shared_ptr<platform::engine::RectTransform> RectOf(platform::engine::RectTransform* rect) {
  return rect ? platform::engine::SharedOf(*rect) : nullptr;
}

}  // namespace

// The unlock count is copied here and the balancing provider is not kept, so the count stays fixed
// for the life of the strategy.
ReadyToFishingStateTutorialStep4Strategy::ReadyToFishingStateTutorialStep4Strategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation, std::shared_ptr<ui::IHintService> hints,
    std::shared_ptr<fishing::IBoostersSlotsViewController> boostersSlots, GuideOverlays overlays,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing, bool forceFirstDuel)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _gameInterfaceController(std::move(gameInterfaceController)),
      _localisation(std::move(localisation)),
      _hints(std::move(hints)),
      _boostersSlots(std::move(boostersSlots)),
      _overlays(std::move(overlays)),
      _coroutineManager(std::move(coroutineManager)),
      _startFishingButtonRect(_gameInterfaceController->_fishingButtonRectTransform),
      _duelButtonRect(RectOf(_gameInterfaceController->DuelsButtonRect())),
      _fishingCountsForDuelUnlock(balancing->FishingCountsForDuelUnlockTutorial()),
      _forceFirstDuel(forceFirstDuel) {}

// The routine works on this object's members, so it has to be stopped before they are destroyed.
ReadyToFishingStateTutorialStep4Strategy::~ReadyToFishingStateTutorialStep4Strategy() {
  _coroutineManager->TerminateCoroutine(_engageToDuels);
}

// Picks the lesson from the catch count. With an unlock count of 5, 3 catches only lock the
// boosters, 4 give the "one more catch" lesson, and 5 or more give the duel lesson.
void ReadyToFishingStateTutorialStep4Strategy::Entry() {
  const int32_t catches = _tutorialStateModel->FishingSuccess().Value();
  _hints->HideAllHints();
  // Starts each visit clean, so that the cleanup hides only a guide put up during this visit.
  _guideShown = false;
  if (catches >= _fishingCountsForDuelUnlock - 1) {
    const bool oneMoreCatch = catches == _fishingCountsForDuelUnlock - 1;
    const char* text = "TutorialGreatResult";
    if (oneMoreCatch) {
      _tutorialStateModel->OneMoreCatchToUnlockDuelHintShown.SetValue(true);
      EngageToFishing();
    } else {
      _tutorialStateModel->GoToDuelHintShown.SetValue(true);
      // The unforced lesson shows nothing yet: it waits behind the duel button and leaves the
      // boosters unlocked, hence the return before the lock below.
      if (!_forceFirstDuel) {
        ReplaceDuelButtonAction([this] { OnNotForcedDuelPress(); });
        return;
      }
      text = "TutorialNiceCatch";
      // Overwriting the handle of a routine still running would leave nothing to stop it with, so
      // the old one ends first.
      _coroutineManager->TerminateCoroutine(_engageToDuels);
      _engageToDuels = _coroutineManager->RunCoroutine(EngageToDuels());
    }
    _guideShown = true;
    _overlays.guide->Show(GuideOnTheLeft(_localisation->GetTutorialText(text)));
    // One catch short, a tap elsewhere clears the whole lesson and frees the hub. In the forced
    // duel lesson it removes only the text, and the duel button stays the way on.
    _outerAreaClick = _overlays.inputLock->OnOuterAreaClick.Add(
        oneMoreCatch ? platform::Action(this, &ReadyToFishingStateTutorialStep4Strategy::RemoveBlockers)
                     : platform::Action(this, &ReadyToFishingStateTutorialStep4Strategy::HideGuide));
  }
  _boostersSlots->LockInput();
}

void ReadyToFishingStateTutorialStep4Strategy::EngageToFishing() {
  _overlays.arrows->HighlightUiElement(_startFishingButtonRect, ui::ArrowPosition::Left, true);
  _overlays.shadows->HighlightUiElement(_startFishingButtonRect);
  _overlays.inputLock->MakeHole(_startFishingButtonRect);
  // Works once: the first press records the confirmation and then drops its own subscription.
  _startFishingPressed = _gameInterfaceController->OnStartFishingButtonPressed.Add(platform::Action([this] {
    _tutorialStateModel->OneMoreCatchToUnlockDuelHintConfirmed.SetValue(true);
    _startFishingPressed.Reset();
  }));
}

platform::engine::Routine ReadyToFishingStateTutorialStep4Strategy::EngageToDuels() {
  // The lock goes up before the wait, so the hub can't be used while its animation is still
  // playing.
  _overlays.inputLock->Activate();
  // Holds the routine until the hub is at rest. The raw pointer stays valid because this object
  // shares ownership of the controller and stops the routine in its destructor.
  co_yield platform::engine::WaitWhile{[hub = _gameInterfaceController.get()] { return hub->IsAnimating(); }};
  _overlays.arrows->HighlightUiElement(_duelButtonRect, ui::ArrowPosition::Right, true);
  _overlays.shadows->HighlightUiElement(_duelButtonRect);
  _overlays.inputLock->MakeHole(_duelButtonRect);
  ReplaceDuelButtonAction([this] { OnForcedDuelPress(); });
  // Refused while the hole is open: the lock stays, with the duel button free.
  _overlays.inputLock->Deactivate();
}

// The flag is true as long as the lesson's action stands in for the button's own. Code that puts
// the original back must clear it, as the cleanup relies on it to know whether there is anything
// to revert.
void ReadyToFishingStateTutorialStep4Strategy::ReplaceDuelButtonAction(std::function<void()> action) {
  _duelButtonReplaced = true;
  _gameInterfaceController->ReplaceDuelButtonClickCallback(std::move(action));
}

void ReadyToFishingStateTutorialStep4Strategy::OnForcedDuelPress() {
  _tutorialStateModel->GoToDuelHintConfirmed.SetValue(true);
  _overlays.shadows->UnhighlightAll();
  // The duel starts once the shadow has closed, as the button's own press would.
  _shadowClosed = _overlays.shadows->OnClose().Add(platform::Action([this] {
    _shadowClosed.Reset();
    // Cleared before the original action runs: that action may take the player off the hub, and
    // the cleanup would then revert the button a second time.
    _duelButtonReplaced = false;
    _gameInterfaceController->RevertAndInvokeOriginalDuelButtonClickCallback();
  }));
  // Must come after the subscription above, or a shadow that closes at once would go unheard and
  // the duel would never start.
  _overlays.shadows->Hide();
}

// The first press only explains; the duel starts with the tap that follows, through GoToDuel.
void ReadyToFishingStateTutorialStep4Strategy::OnNotForcedDuelPress() {
  _overlays.shadows->ShowWithTapToContinue();
  _overlays.inputLock->Activate();
  _outerAreaClick =
      _overlays.inputLock->OnOuterAreaClick.Add(platform::Action(this, &ReadyToFishingStateTutorialStep4Strategy::GoToDuel));
  // Counted as shown, so that leaving the hub now takes the guide down too.
  _guideShown = true;
  _overlays.guide->Show(GuideOnTheLeft(_localisation->GetTutorialText("TutorialNotForceFirstDuel")));
}

// Clears the screen first and hands over to the button's own action last, so the duel doesn't open
// under the lesson's shadow and lock.
void ReadyToFishingStateTutorialStep4Strategy::GoToDuel() {
  _outerAreaClick.Reset();
  _overlays.shadows->Hide();
  _overlays.inputLock->Deactivate();
  HideGuide();
  _duelButtonReplaced = false;
  _gameInterfaceController->RevertAndInvokeOriginalDuelButtonClickCallback();
}

// Clearing the flag tells the later cleanup that the guide is already gone.
void ReadyToFishingStateTutorialStep4Strategy::HideGuide() {
  _guideShown = false;
  _overlays.guide->Hide();
}

// Runs from Exit and also as the tap handler of the "one more catch" lesson, so it may run twice
// in a visit. The flags and emptied handles keep the second pass from undoing things again.
void ReadyToFishingStateTutorialStep4Strategy::RemoveBlockers() {
  // A routine or a press still waiting would otherwise put the duel button's
  // decorations, or the duel itself, on a hub the player has left.
  _coroutineManager->TerminateCoroutine(_engageToDuels);
  // An empty handle keeps later calls, such as the next Entry or the destructor, from naming a
  // routine that has already been stopped.
  _engageToDuels = {};
  _shadowClosed.Reset();
  if (_duelButtonReplaced) {
    _duelButtonReplaced = false;
    // Reverts without invoking: leaving the hub another way must not start a duel.
    _gameInterfaceController->RevertOriginalDuelButtonClickCallback();
  }
  if (_guideShown) {
    HideGuide();
    _hints->HideAllHints();
  }
  _overlays.arrows->Hide(false);
  _boostersSlots->UnLockInput();
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _outerAreaClick.Reset();
  _overlays.shadows->UnhighlightAll();
  _overlays.shadows->Hide();
}

void ReadyToFishingStateTutorialStep4Strategy::Exit() {
  // True one catch short of the unlock, such as 4 + 1 == 5. The hint then counts as confirmed even
  // if the hub was left by something other than the start button.
  if (_tutorialStateModel->FishingSuccess().Value() + 1 == _fishingCountsForDuelUnlock)
    _tutorialStateModel->OneMoreCatchToUnlockDuelHintConfirmed.SetValue(true);
  RemoveBlockers();
}

BaitThrowGameTutorialStateStrategy::BaitThrowGameTutorialStateStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _fishingCountsForDuelUnlock(balancing->FishingCountsForDuelUnlockTutorial()) {}

// The same count as the hub's "one more catch" case: with an unlock at 5, this holds at 4 catches
// only.
bool BaitThrowGameTutorialStateStrategy::OneCatchBeforeUnlock() const {
  return _fishingCountsForDuelUnlock == _tutorialStateModel->FishingSuccess().Value() + 1;
}

void BaitThrowGameTutorialStateStrategy::Entry() {
  BaseGameState::Entry();
  if (OneCatchBeforeUnlock()) _tutorialStateModel->OneMoreCatchToUnlockDuelMiniGameStart.SetValue(true);
}

// The count is read again here and not remembered from Entry, so the completed mark is set only if
// the player is still one catch short at this point.
void BaitThrowGameTutorialStateStrategy::Exit() {
  BaseGameState::Exit();
  if (OneCatchBeforeUnlock()) _tutorialStateModel->OneMoreCatchToUnlockDuelMiniGameCompleted.SetValue(true);
}

TutorialStep4StatesConfigurator::TutorialStep4StatesConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine, std::shared_ptr<state_machine::DuelStateMachine> duelMachine,
    std::shared_ptr<ReadyToFishingStateTutorialStep4Strategy> readyToFishing,
    std::shared_ptr<features::duels::LureSelectionTutorialEndFishing4Strategy> lureSelection,
    std::shared_ptr<BaitThrowGameTutorialStateStrategy> baitThrow) {
  using ReadyToFishingCompanion = state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks>;
  using BasicCompanion = state_machine::BaseGameState<state_machine::BasicStateCallbacks>;
  // The strategy is converted to its callback base before the call, since Of is given no explicit
  // template arguments here and takes its types from what it is passed.
  AddDeferred(machine, S::ReadyToFishing,
              StateActions::Of(machine, S::ReadyToFishing, std::shared_ptr<ReadyToFishingCompanion>(std::move(readyToFishing))),
              ExitOnRemoval::WhenInState);
  AddDirect(StateActions::Of(machine, S::BaitThrowingMiniGame, std::shared_ptr<BasicCompanion>(std::move(baitThrow))));
  // This one goes on the duel machine, not the fishing one, so the step reaches past the hub into
  // the choice of lures.
  AddDirect(StateActions::Of(std::move(duelMachine), D::LuresSelection, std::shared_ptr<BasicCompanion>(std::move(lureSelection))));
}

TutorialStep4StatesActivationStrategy::TutorialStep4StatesActivationStrategy(
    std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
    : AbstractPriorityConfigurationInitStrategy(std::move(priorityManager), std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _fishingCountsForDuelUnlock(balancing->FishingCountsForDuelUnlockTutorial()) {}

// With an unlock count of 5, this accepts 3, 4 and 5 catches and refuses 2 and 6. The range opens
// one catch before the first hint. The step test relies on the order of the enum: reaching
// EndFishing4 or anything after it closes the lesson whatever the count.
bool TutorialStep4StatesActivationStrategy::AddCondition() {
  const int32_t catches = _tutorialStateModel->FishingSuccess().Value();
  return catches >= _fishingCountsForDuelUnlock - 2 && catches <= _fishingCountsForDuelUnlock &&
         _tutorialStateModel->CurrentStep().Value() < player_state::TutorialStepsEnum::EndFishing4;
}

// Both inputs of the condition are tracked, so a new catch or a completed step can change the
// outcome.
void TutorialStep4StatesActivationStrategy::Subscribe() {
  TrackProperty(_tutorialStateModel->FishingSuccess());
  TrackProperty(_tutorialStateModel->CurrentStep());
}

}  // namespace game::tutorial
