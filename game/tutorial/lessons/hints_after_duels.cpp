/*
 * Puts tutorial behaviour on the ReadyToFishing state around the first duel wins. In both lessons
 * an activation strategy tests AddCondition against properties it tracks, its configurator
 * attaches a companion to the state, and the companion's Entry and Exit put up and take down the
 * overlays. The first lesson advances by taps on the input lock and ends by clearing a flag that
 * its own condition reads. The second waits in a coroutine until flights and duels are over, then
 * points at the chest or the duel button. The overlays are shared objects, so Exit has to release
 * them in whatever stage it finds them.
 */
#include "game/tutorial/lessons/hints_after_duels.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/chest_slots_faces.h"
#include "game/features/chests/views/chest_popup_controller.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/tutorial/lessons/chest_lesson_targets.h"
#include "game/player_state/chest_records.h"
#include "game/ui/duel_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::tutorial {

namespace {
using S = state_machine::FishingGameStates;
using Step = TutorialStepsEnum;
using ReadyCallbacks = state_machine::ReadyToFishingStateCallbacks;
// The four timed chest slots; entry 0 is the duel accumulative chest.
constexpr size_t FirstTimedSlot = 1;
// Inclusive: StartHint compares with <=, so slot 4 is still examined.
constexpr size_t LastTimedSlot = 4;
}  // namespace

ReadyToFishingStateTutorialHintAfterDuel1Strategy::ReadyToFishingStateTutorialHintAfterDuel1Strategy(
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<ui::TutorialNpcController> guide, std::shared_ptr<ui::InputLockController> inputLock,
    std::shared_ptr<ui::ShadowsUiHighlightController> shadows, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
    : _localisation(std::move(localisation)),
      _guide(std::move(guide)),
      _inputLock(std::move(inputLock)),
      _shadows(std::move(shadows)),
      _tutorialStateModel(std::move(tutorialStateModel)) {}

// The second page comes through here while the first is still up; no Hide is called between them.
void ReadyToFishingStateTutorialHintAfterDuel1Strategy::ShowGuide(const char* key) {
  _guide->Show(GuideRequest(_localisation->GetTutorialText(key)));
}

// Holes go first, so that no area left open earlier lets a tap through to the screen below. With
// none left, a tap anywhere turns the page.
void ReadyToFishingStateTutorialHintAfterDuel1Strategy::Entry() {
  _inputLock->RemoveAllHoles();
  _inputLock->Activate();
  // Nothing else may lift or take the lock while the guide talks.
  _inputLock->ToggleLockState(true);
  _tap = _inputLock->OnOuterAreaClick.Add(platform::Action(this, &ReadyToFishingStateTutorialHintAfterDuel1Strategy::OnFirstTap));
  ShowGuide("TutorialBeatOpponent");
  _shadows->ShowWithTapToContinue();
}

// Swaps the tap handler along with the text, so each page takes one tap of its own. The lock and
// the shadows stay as Entry left them.
void ReadyToFishingStateTutorialHintAfterDuel1Strategy::OnFirstTap() {
  _tap.Reset();
  ShowGuide("UpgradeLureToLevelUp");
  _tap = _inputLock->OnOuterAreaClick.Add(platform::Action(this, &ReadyToFishingStateTutorialHintAfterDuel1Strategy::OnSecondTap));
}

// Takes the overlays down before the flag is written, because clearing the flag can run Exit. Exit
// then makes the same calls again, so they must stay harmless when the overlay is already gone.
void ReadyToFishingStateTutorialHintAfterDuel1Strategy::OnSecondTap() {
  _tap.Reset();
  // The hold set by Entry keeps the lock from being lifted, so it is released before Deactivate.
  // Exit keeps the same order.
  _inputLock->ToggleLockState(false);
  _inputLock->Deactivate();
  _shadows->Hide();
  _guide->Hide();
  // Ends the override, whose removal runs Exit.
  _tutorialStateModel->Duel1CompletedTmpFlag.SetValue(false);
}

// Also covers leaving with a page still up, for instance when a tracked property changes between
// the two taps. The flag is left alone here, so an interrupted talk can come back, and Entry then
// starts it from the first page.
void ReadyToFishingStateTutorialHintAfterDuel1Strategy::Exit() {
  _tap.Reset();
  _inputLock->ToggleLockState(false);
  _inputLock->RemoveHolesAndDeactivate();
  _shadows->Hide();
  _guide->Hide();
}

HintsAfterDuel1StatesConfigurator::HintsAfterDuel1StatesConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine,
    std::shared_ptr<ReadyToFishingStateTutorialHintAfterDuel1Strategy> companion) {
  // WhenInState lets the removal itself run Exit while the machine stays in ReadyToFishing. The
  // second tap depends on this, as it changes a flag and not the state.
  AddImmediate(StateActions::Of<state_machine::FishingGameStateMachine, S, ReadyCallbacks>(machine, S::ReadyToFishing, companion),
               ExitOnRemoval::WhenInState);
}

// The win count is read from balancing once, here, and the reference is not kept, so a later
// change in balancing does not reach this object.
HintsAfterDuel1ActivationStrategy::HintsAfterDuel1ActivationStrategy(
    std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager, const services::balancing::GameBalancingProvider& balancing)
    : AbstractPriorityConfigurationInitStrategy(std::move(priorityManager), std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _duelFlowManager(std::move(duelFlowManager)),
      _duelsCountToShowFirstDuelHint(balancing.DuelsCountToShowFirstDuelHint()) {}

// The win count has to match exactly: with a configured count of 1, one win passes and a second
// win ends the match even if the flag is still set. The flag is the term that lets the lesson
// finish while the other four still hold, since OnSecondTap clears it.
bool HintsAfterDuel1ActivationStrategy::AddCondition() {
  return !_tutorialStateModel->FreeChestAvailable().Value() &&
         _tutorialStateModel->DuelsWon().Value() == _duelsCountToShowFirstDuelHint &&
         !_duelFlowManager->IsInDuelStates().Value() && _tutorialStateModel->CurrentStep().Value() == Step::EndFishing4 &&
         _tutorialStateModel->Duel1CompletedTmpFlag.Value();
}

// The five properties AddCondition reads are all tracked. A new term in the condition needs its
// property here too, or a change in it would not cause a new check.
void HintsAfterDuel1ActivationStrategy::Subscribe() {
  TrackProperty(_tutorialStateModel->FreeChestAvailable());
  TrackProperty(_tutorialStateModel->DuelsWon());
  TrackProperty(_tutorialStateModel->CurrentStep());
  TrackProperty(_tutorialStateModel->Duel1CompletedTmpFlag);
  TrackProperty(_duelFlowManager->IsInDuelStates());
}

// The button's rect is fetched through _scene because the scene parameter has been moved from by
// then. This relies on _scene being declared before _duelButtonRect, and on the hub and its duel
// button existing at construction.
ReadyToFishingStateTutorialHintAfterDuel2Strategy::ReadyToFishingStateTutorialHintAfterDuel2Strategy(
    Scene scene, HintOverlays overlays, std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
    : _scene(std::move(scene)),
      _overlays(std::move(overlays)),
      _localisation(std::move(localisation)),
      _balancing(std::move(balancing)),
      _coroutineManager(std::move(coroutineManager)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _duelButtonRect(_scene.hub->_duelsButton->gameObject().GetComponent<platform::engine::RectTransform>()) {}

// The waiting routine works on this object's members, so it must not outlive the object.
ReadyToFishingStateTutorialHintAfterDuel2Strategy::~ReadyToFishingStateTutorialHintAfterDuel2Strategy() {
  _coroutineManager->TerminateCoroutine(_wait);
}

// A repeated entry restarts the wait. The old routine is stopped first, or two of them could each
// reach StartHint. On the first entry the handle is still empty.
void ReadyToFishingStateTutorialHintAfterDuel2Strategy::Entry() {
  _coroutineManager->TerminateCoroutine(_wait);
  _wait = _coroutineManager->RunCoroutine(WaitForQuietScreen());
}

// Falls through only on a pass where all the signals are quiet together: a chest that lands while
// the duel is still running keeps the loop going.
platform::engine::Routine ReadyToFishingStateTutorialHintAfterDuel2Strategy::WaitForQuietScreen() {
  // A chest may still be flying into its slot, or the duel winding down.
  // The duel's own rounds come back here too, and a duel button pressed
  // before the duel machine has left its duel states starts nothing.
  while (_scene.flyMechanics->HasActiveAnimations().Value() || _scene.duelStateModel->IsInDuel().Value() ||
         (_scene.duelFlow && _scene.duelFlow->IsInDuelStates().Value()))
    co_yield nullptr;
  // Two more steps pass after the loop, so the hint does not appear in the very step in which the
  // last flight or duel state ended.
  co_yield nullptr;
  co_yield nullptr;
  // The routine is about to end by itself, so its handle is dropped first; Exit and the destructor
  // then have no finished routine to stop.
  _wait = {};
  StartHint();
}

// Chooses the target, then clears the overlays before either hint is built. _chestSlot carries the
// choice: null leads to the duel button, also when the chest is there but its slot has no view.
void ReadyToFishingStateTutorialHintAfterDuel2Strategy::StartHint() {
  _chestSlot = nullptr;
  const auto& chests = _scene.chests->Chests();
  // With the booster chest in entry 3, entries 1 and 2 are passed over and slot 3 is used. With
  // three entries in the list, the size test ends the walk after entry 2. Null entries are skipped
  // before StorageId is read.
  for (size_t index = FirstTimedSlot; index <= LastTimedSlot && index < chests.size(); ++index) {
    if (!chests[index] || chests[index]->StorageId != _balancing->BoosterChestId()) continue;
    if (auto slot = SlotViewOf(*_scene.chestSlots, static_cast<int32_t>(index)))
      _chestSlot = slot->GetComponent<platform::engine::RectTransform>();
    // The first match settles the search, whether or not a view was found for it.
    break;
  }
  _overlays.hints->HideAllHints();
  _overlays.shadows->Hide();
  _overlays.arrows->Hide(false);
  _overlays.inputLock->RemoveHolesAndDeactivate();
  if (_chestSlot)
    ShowOpenChestHint();
  else
    ShowWinADuelHint();
}

void ReadyToFishingStateTutorialHintAfterDuel2Strategy::ShowOpenChestHint() {
  _overlays.arrows->HighlightUiElement(_chestSlot, ui::ArrowPosition::Up, true);
  _overlays.hints->ShowHint(_chestSlot, HintRequest(*_localisation, "TutorialOpenChest", ui::TextPosition::Up,
                                                    _overlays.intents->IndentWithArrow));
  // Listens only to tidy the hint away; opening the chest is left to the slot's own handling.
  _slotPress = _scene.chestSlots->OnSlotPressed.Add([this](int32_t) { OnSlotPressed(); });
  _overlays.inputLock->MakeHole(_chestSlot);
}

// The subscription goes first, so this runs once for each hint shown.
void ReadyToFishingStateTutorialHintAfterDuel2Strategy::OnSlotPressed() {
  _slotPress.Reset();
  // The lock and the arrow stay until the player leaves for the chest.
  _overlays.hints->HideAllHints();
  _overlays.inputLock->RemoveAllHoles();
}

void ReadyToFishingStateTutorialHintAfterDuel2Strategy::ShowWinADuelHint() {
  auto hint = HintRequest(*_localisation, "WinADuel", ui::TextPosition::Right, _overlays.intents->IndentWithArrow);
  _overlays.shadows->UnhighlightAll();
  _overlays.arrows->Hide(false);
  _overlays.inputLock->RemoveAllHoles();
  _overlays.inputLock->MakeHole(_duelButtonRect);
  _overlays.hints->HideAllHints();
  _overlays.hints->ShowHint(_duelButtonRect, hint);
  _overlays.shadows->HighlightUiElement(_duelButtonRect, true);
  _overlays.arrows->HighlightUiElement(_duelButtonRect, ui::ArrowPosition::Right, true);
  // From here a press runs DuelsPressed in place of the button's own action. OnShadowStartHide and
  // Exit both put the original back.
  _scene.hub->ReplaceDuelButtonClickCallback([this] { DuelsPressed(); });
}

// The press only starts the overlays hiding. The duel itself begins in OnShadowStartHide.
void ReadyToFishingStateTutorialHintAfterDuel2Strategy::DuelsPressed() {
  _overlays.hints->HideHint(*_duelButtonRect);
  // Attached before Hide is called, so the event is caught even if Hide raises it at once.
  _shadowHide = _overlays.shadows->OnStartHide().Add(
      platform::Action(this, &ReadyToFishingStateTutorialHintAfterDuel2Strategy::OnShadowStartHide));
  _overlays.shadows->Hide();
  _overlays.arrows->Hide(false);
}

// Finishes the duel press. The subscription is dropped first because Exit hides the same shadows
// again, and that must not record the step or start a duel a second time.
void ReadyToFishingStateTutorialHintAfterDuel2Strategy::OnShadowStartHide() {
  _shadowHide.Reset();
  // Refused while the duel button's hole is open; the hole goes at Exit.
  _overlays.inputLock->Deactivate();
  // The step is recorded before the original click runs, so it is already stored when the duel
  // takes over.
  _tutorialStateModel->CompleteTutorialStep(Step::OpenChest);
  _scene.hub->RevertAndInvokeOriginalDuelButtonClickCallback();
}

// Can run with the wait still pending, with either hint showing, or after the duel press went
// through, so everything is released without asking which. Reverting the button matters when the
// player leaves without pressing it: it would otherwise keep calling into this object.
void ReadyToFishingStateTutorialHintAfterDuel2Strategy::Exit() {
  _overlays.shadows->Hide();
  _overlays.hints->HideAllHints();
  _overlays.arrows->Hide(false);
  _scene.boostersSlots->UnLockInput();
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _shadowHide.Reset();
  _slotPress.Reset();
  _scene.hub->RevertOriginalDuelButtonClickCallback();
  // A wait left running would bring up the hint after the state has been left.
  _coroutineManager->TerminateCoroutine(_wait);
  _wait = {};
}

HintsAfterDuel2ChestPopupStateStrategy::HintsAfterDuel2ChestPopupStateStrategy(
    HintOverlays overlays, std::shared_ptr<ui::IChestPopupCloseLock> chestScene)
    : _overlays(std::move(overlays)), _chestScene(std::move(chestScene)) {}

void HintsAfterDuel2ChestPopupStateStrategy::Clear() {
  _overlays.hints->HideAllHints();
  _overlays.shadows->Hide();
  _overlays.arrows->Hide(false);
  _overlays.inputLock->RemoveHolesAndDeactivate();
}

// The base is told about whatever popup arrives. A popup of another type, or one showing the
// accumulative chest, then gets neither the arrow nor the close lock.
void HintsAfterDuel2ChestPopupStateStrategy::PopupShown(std::shared_ptr<ui::IPopup> popup) {
  BasePopupState::PopupShown(popup);
  auto view = std::dynamic_pointer_cast<features::chests::ChestPopupController>(popup);
  if (!view || view->LastChestData().isAccumulative) return;
  Clear();
  _overlays.arrows->HighlightUiElement(ChestPopupOpenButtonRect(*view), ui::ArrowPosition::Left, true);
  _chestScene->SetPopupCloseLock(true);
}

// The close lock set by PopupShown is lifted before Hide, since it is what keeps the popup open.
void HintsAfterDuel2ChestPopupStateStrategy::RewardViewStartShow() {
  Clear();
  _chestScene->SetPopupCloseLock(false);
  if (Popup) Popup->Hide(false);
}

HintsAfterDuel2StatesConfigurator::HintsAfterDuel2StatesConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine,
    std::shared_ptr<ReadyToFishingStateTutorialHintAfterDuel2Strategy> companion,
    std::shared_ptr<HintsAfterDuel2ChestPopupStateStrategy> chestPopup)
    : _chestPopup(std::move(chestPopup)) {
  AddDeferred(machine, S::ReadyToFishing,
              StateActions::Of<state_machine::FishingGameStateMachine, S, ReadyCallbacks>(machine, S::ReadyToFishing, companion));
}

HintsAfterDuel2ActivationStrategy::HintsAfterDuel2ActivationStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, std::shared_ptr<ConfiguratorFactory> configuratorFactory,
    std::shared_ptr<services::balancing::GameBalancingProvider> balancing)
    : AbstractTutorialStepConfiguratorInitStrategy(std::move(tutorialStateModel), std::move(configuratorFactory)),
      _balancing(std::move(balancing)) {}

// Balancing is read at each check. With a configured count of 2, the second win passes while the
// step is EndFishing4, and recording the chest step ends the match.
bool HintsAfterDuel2ActivationStrategy::AddCondition() {
  return CurrentStep() == Step::EndFishing4 && TutorialStateModel->DuelsWon().Value() == _balancing->DuelsCountToStartChestTutor();
}

// DuelsWon is added to what the base tracks, because AddCondition reads it and a win need not
// change the step.
void HintsAfterDuel2ActivationStrategy::Subscribe() {
  AbstractTutorialStepConfiguratorInitStrategy::Subscribe();
  TrackProperty(TutorialStateModel->DuelsWon());
}

}  // namespace game::tutorial
