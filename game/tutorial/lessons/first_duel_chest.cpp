/*
 * Guides the player through opening early duel chests, using four pairs of configurator and
 * activation strategy that share one limit on duel wins. One pair changes the duel clean-up, one
 * points at the hub's chest panel and the chest popup, one locks the slots screen while chests fly
 * in, and one points at a slot on that screen. State machine entries and exits drive the hub,
 * clean-up and screen parts; popup show and close events drive the rest. Arrows, shadows and the
 * input lock are shared, so each part that puts up a hint also has a path that clears it.
 */
#include "game/tutorial/lessons/first_duel_chest.h"

#include "game/features/duels/first_duel_chest_clean_up_state_strategy.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/chest_slots_faces.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/tutorial/lessons/chest_lesson_targets.h"
#include "game/player_state/chest_records.h"
#include "game/features/duels/states/duel_chest_mechanics.h"
#include "game/ui/popup_convenience.h"
#include "platform/async/task.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

namespace {
using S = state_machine::FishingGameStates;
using D = state_machine::DuelGameStates;
using P = ui::QuellbayPopups;
using PopupCallback = platform::Delegate<void(std::shared_ptr<ui::IPopup>)>;

// Keeps the screen inert until every flying chest has landed; the screen
// is kept alive by the wait.
platform::async::Task<> BlockUntilChestsLanded(std::shared_ptr<features::chests::ChestSlotsView> view,
                                               std::shared_ptr<features::duels::IDuelChestMechanics> duelChest) {
  // The lock is taken before the first suspension, so the view is inert by the time the caller
  // gets control back. Both pointers are held by value because the wait can outlast the strategy
  // that started it.
  view->LockInput();
  co_await duelChest->WaitForFlyingChests();
  view->UnlockInput();
}

// Gives null when no slots view is on the stack, since the cast passes a null pointer through.
// Callers use that to choose between acting now and waiting for the show event.
std::shared_ptr<ui::IPopup> OpenChestSlotsPopup(const ui::IPopupStackManager& stack) {
  return std::dynamic_pointer_cast<ui::IPopup>(ui::IPopupStackExtensions::GetFirstOrDefault<features::chests::ChestSlotsView>(stack));
}
}  // namespace

bool AnyChestAvailable(const player_state::IChestsService& chests) {
  // Entries can be null and are passed over; an empty list gives false.
  for (const auto& chest : chests.Chests())
    if (chest && chest->State == player_state::ChestState::Available) return true;
  return false;
}

// The count is read once, here, and the balancing provider is not kept, so later changes in
// balancing do not reach an existing strategy.
FirstDuelChestCountStrategy::FirstDuelChestCountStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                                         const services::balancing::GameBalancingProvider& balancing)
    : _tutorialStateModel(std::move(tutorialStateModel)), _count(balancing.DuelsCountToShowFirstChestTutor()) {}

// The limit is inclusive: with a count of 3, the third win still passes and the fourth does not.
// With a count of 0, a player with no wins passes too, which is why the pointing lessons also test
// the count itself.
bool FirstDuelChestCountStrategy::WithinCount() const { return _tutorialStateModel->DuelsWon().Value() <= _count; }

FirstDuelChestPopupBlockerConfigurator::FirstDuelChestPopupBlockerConfigurator(
    std::shared_ptr<state_machine::DuelStateMachine> duelMachine,
    std::shared_ptr<features::duels::FirstDuelChestCleanUpStateStrategy> cleanUp) {
  // The action is bound to a raw pointer, so the shared pointer is handed to StateActions along
  // with it. Entry gets an empty action; only the exit from CleanUp does something.
  auto* target = cleanUp.get();
  AddDirect(StateActions(std::move(duelMachine), D::CleanUp, platform::Action{},
                         platform::Action(target, &features::duels::FirstDuelChestCleanUpStateStrategy::Exit), cleanUp));
}

FirstDuelChestPopupBlockerActivationStrategy::FirstDuelChestPopupBlockerActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    const services::balancing::GameBalancingProvider& balancing)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      FirstDuelChestCountStrategy(std::move(tutorialStateModel), balancing) {}

// The condition compares wins with a stored count, so wins are the one value that can change its
// answer.
void FirstDuelChestPopupBlockerActivationStrategy::Subscribe() { TrackProperty(_tutorialStateModel->DuelsWon()); }

// Only the panel rect is taken from the view controller; the controller itself is not kept.
FirstDuelChestReadyToFishingStateStrategy::FirstDuelChestReadyToFishingStateStrategy(
    const features::chests::ChestsSlotsViewController& chestSlots, std::shared_ptr<player_state::IChestsService> chests,
    HintOverlays overlays)
    : _panel(chestSlots._holder), _chests(std::move(chests)), _overlays(std::move(overlays)) {}

void FirstDuelChestReadyToFishingStateStrategy::Entry() {
  // Availability is checked on each entry, so the hub shows no pointer and cuts no hole when there
  // is nothing to open.
  if (!AnyChestAvailable(*_chests)) return;
  _overlays.arrows->HighlightUiElement(_panel, ui::ArrowPosition::Right, true);
  _overlays.shadows->RenderOverShadow(_panel);
  // The hole covers the same panel as the arrow and the highlight, so the place pointed at is the
  // place that takes the touch.
  _overlays.inputLock->MakeHole(_panel);
}

// Runs in full even when Entry returned early, so it must not assume that a hint is showing.
void FirstDuelChestReadyToFishingStateStrategy::Exit() {
  _overlays.arrows->Hide(false);
  _overlays.shadows->Hide();
  _overlays.inputLock->RemoveHolesAndDeactivate();
}

FirstDuelChestPopupTutorialStateStrategy::FirstDuelChestPopupTutorialStateStrategy(
    HintOverlays overlays, std::shared_ptr<ui::IChestPopupCloseLock> chestScene)
    : _overlays(std::move(overlays)), _chestScene(std::move(chestScene)) {}

void FirstDuelChestPopupTutorialStateStrategy::PopupShown(std::shared_ptr<ui::IPopup> popup) {
  ChestPopupState::PopupShown(popup);
  auto view = std::dynamic_pointer_cast<features::chests::ChestPopupController>(popup);
  // A popup of another type leaves both the arrow and the close lock as they were.
  if (!view) return;
  _overlays.arrows->HighlightUiElement(ChestPopupOpenButtonRect(*view), ui::ArrowPosition::Right, true);
  // The player goes on by opening the chest.
  _chestScene->SetPopupCloseLock(true);
}

// Closing the popup releases the lock as well as the arrow, so the next chest popup does not start
// out locked by this one.
void FirstDuelChestPopupTutorialStateStrategy::PopupClosed(std::shared_ptr<ui::IPopup> popup) {
  ChestPopupState::PopupClosed(popup);
  RemoveHighlight();
}

// Called both when the popup closes and when the override is removed. It may therefore run twice,
// or without a popup ever having been shown.
void FirstDuelChestPopupTutorialStateStrategy::RemoveHighlight() {
  _overlays.arrows->Hide(false);
  _chestScene->SetPopupCloseLock(false);
}

// Only the hub part is registered with the state machine here. The chest popup part hangs on popup
// events and is connected in AddOverride.
FirstDuelChestConfigurator::FirstDuelChestConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                                       std::shared_ptr<FirstDuelChestReadyToFishingStateStrategy> readyToFishing,
                                                       std::shared_ptr<FirstDuelChestPopupTutorialStateStrategy> chestPopup,
                                                       std::shared_ptr<PopupEvents> popupEvents)
    : _chestPopup(std::move(chestPopup)), _popupEvents(std::move(popupEvents)) {
  // A chest unlocked from the hub takes the hub's pointer with it.
  AddImmediate(StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::ReadyToFishingStateCallbacks>(
                   machine, S::ReadyToFishing, readyToFishing),
               ExitOnRemoval::WhenInState);
}

void FirstDuelChestConfigurator::AddOverride() {
  TutorialStatesConfigurator::AddOverride();
  // Old listeners go first, so a repeated AddOverride does not leave the popup handled twice.
  DisposeListeners();
  // The handlers are named through the base class, and virtual dispatch brings PopupClosed to the
  // lesson's own override. The pointer is raw, so the listeners must be disposed before
  // _chestPopup is released.
  ChestPopupState* popup = _chestPopup.get();
  _listeners.push_back(ui::IPopupEventsManagerExtensions::AddIPopupShowListener(
      *_popupEvents, P::ChestPopup, PopupCallback(popup, &ChestPopupState::PopupShownDelayed)));
  _listeners.push_back(ui::IPopupEventsManagerExtensions::AddIPopupCloseListener(
      *_popupEvents, P::ChestPopup, PopupCallback(popup, &ChestPopupState::PopupClosed)));
}

void FirstDuelChestConfigurator::RemoveOverride() {
  // The close listener is about to go, so PopupClosed can no longer be counted on to release the
  // close lock. Without this call, a popup open at that moment would stay locked.
  _chestPopup->RemoveHighlight();
  TutorialStatesConfigurator::RemoveOverride();
  DisposeListeners();
}

void FirstDuelChestConfigurator::Dispose() {
  TutorialStatesConfigurator::Dispose();
  DisposeListeners();
}

// The list is cleared after the entries are disposed, so a second call, for example Dispose
// followed by the destructor, does nothing.
void FirstDuelChestConfigurator::DisposeListeners() {
  for (auto& listener : _listeners)
    if (listener) listener->Dispose();
  _listeners.clear();
}

FirstDuelChestActivationStrategy::FirstDuelChestActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel, const services::balancing::GameBalancingProvider& balancing)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      FirstDuelChestCountStrategy(std::move(tutorialStateModel), balancing),
      _duelStateModel(std::move(duelStateModel)) {}

bool FirstDuelChestActivationStrategy::AddCondition() {
  // With a count of 2, 2 wins, a free chest and no duel UI on screen the result is true; a third
  // win or an open duel UI makes it false. A count of 0 switches the lesson off, even for a player
  // with no wins.
  return _count > 0 && WithinCount() && _tutorialStateModel->FreeChestAvailable().Value() &&
         !_duelStateModel->IsDuelUiActive.Value();
}

void FirstDuelChestActivationStrategy::Subscribe() {
  // Covers each changing value that AddCondition reads; the count is fixed at construction and
  // needs no tracking.
  TrackProperty(_tutorialStateModel->DuelsWon());
  TrackProperty(_tutorialStateModel->FreeChestAvailable());
  TrackProperty(_duelStateModel->IsDuelUiActive);
}

FishDuelChestScreenStateStrategy::FishDuelChestScreenStateStrategy(std::shared_ptr<ui::IPopupStackManager> popupStack,
                                                                   std::shared_ptr<PopupEvents> popupEvents,
                                                                   std::shared_ptr<features::duels::IDuelChestMechanics> duelChest)
    : _popupStack(std::move(popupStack)), _popupEvents(std::move(popupEvents)), _duelChest(std::move(duelChest)) {}

void FishDuelChestScreenStateStrategy::Entry() {
  // If the popup is already open, its show event has passed and a listener would miss it, so the
  // block starts directly.
  if (auto open = OpenChestSlotsPopup(*_popupStack)) {
    Block(open);
    return;
  }
  // The callback captures this, so the subscription must end before the strategy does; Exit and
  // the destructor both reset it.
  _showListener = ui::IPopupEventsManagerExtensions::AddIPopupShowListener(
      *_popupEvents, P::ChestSlots, PopupCallback([this](std::shared_ptr<ui::IPopup> popup) { Block(popup); }));
}

void FishDuelChestScreenStateStrategy::Block(const std::shared_ptr<ui::IPopup>& popup) {
  // The task is left to run on its own, so neither Entry nor the popup event waits for the chests.
  // Popups that are not slots views are ignored.
  if (auto view = std::dynamic_pointer_cast<features::chests::ChestSlotsView>(popup)) BlockUntilChestsLanded(view, _duelChest).Forget();
}

// Ties the landing block to the Screen state, so the strategy looks for the slots popup each time
// that state is entered.
FishDuelChestScreenConfigurator::FishDuelChestScreenConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                                                 std::shared_ptr<FishDuelChestScreenStateStrategy> screen) {
  AddDirect(StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::BasicStateCallbacks>(machine, S::Screen,
                                                                                                           screen));
}

FishDuelChestScreenStateActivationStrategy::FishDuelChestScreenStateActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    const services::balancing::GameBalancingProvider& balancing)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      FirstDuelChestCountStrategy(std::move(tutorialStateModel), balancing) {}

// The landing block depends on wins alone and, unlike the lessons that point at a chest, does not
// ask whether a free chest exists.
void FishDuelChestScreenStateActivationStrategy::Subscribe() { TrackProperty(_tutorialStateModel->DuelsWon()); }

FirstDuelChestSlotsPopupTutorialStrategy::FirstDuelChestSlotsPopupTutorialStrategy(
    std::shared_ptr<player_state::IChestsService> chests, HintOverlays overlays)
    : _chests(std::move(chests)), _overlays(std::move(overlays)) {}

void FirstDuelChestSlotsPopupTutorialStrategy::PopupShown(std::shared_ptr<ui::IPopup> popup) {
  ChestPopupState::PopupShown(popup);
  auto view = std::dynamic_pointer_cast<features::chests::ChestSlotsView>(popup);
  if (!view) return;
  const auto& chests = _chests->Chests();
  std::shared_ptr<features::chests::ChestSlotView> slot;
  // The index is needed, not just the chest, because it selects the slot view at the same
  // position. With entries null, available, available the loop picks index 1 and stops, so only
  // one slot is pointed at.
  for (size_t index = 0; index < chests.size(); ++index) {
    if (!chests[index] || chests[index]->State != player_state::ChestState::Available) continue;
    slot = SlotViewOf(*view, static_cast<int32_t>(index));
    break;
  }
  // Covers two cases: no chest is available, or no slot view was found for its position. No hint
  // has been put up by then.
  if (!slot) return;
  // Kept beyond this call because OnPressed needs the same rect to take the arrow off.
  _arrowRect = slot->OpenButtonRect();
  _overlays.arrows->HighlightUiElement(_arrowRect, ui::ArrowPosition::Down, true);
  _overlays.shadows->RenderOverShadow(slot->ClaimPriceTextRect());
  _overlays.shadows->RenderOverShadow(slot->IconTransform);
  // The hole lies over the price text, one of the two highlighted parts, while the arrow points at
  // the open button's rect.
  _overlays.inputLock->MakeHole(slot->ClaimPriceTextRect());
  // Whatever id the press reports, the subscription that ends is this one.
  _press = slot->OnPressed.Add([this](int32_t) { OnPressed(); });
}

void FirstDuelChestSlotsPopupTutorialStrategy::OnPressed() {
  // Reset comes first so that further presses on the slot do not run the clean-up again.
  _press.Reset();
  // HideArrow removes the arrow of this one rect, where Hide would not name a target.
  if (_arrowRect) _overlays.arrows->HideArrow(*_arrowRect);
  _overlays.shadows->Hide();
  _overlays.inputLock->RemoveHolesAndDeactivate();
}

FishDuelChestSlotsConfigurator::FishDuelChestSlotsConfigurator(std::shared_ptr<FirstDuelChestSlotsPopupTutorialStrategy> slots,
                                                               std::shared_ptr<ui::IPopupStackManager> popupStack,
                                                               std::shared_ptr<PopupEvents> popupEvents)
    : _slots(std::move(slots)), _popupStack(std::move(popupStack)), _popupEvents(std::move(popupEvents)) {}

void FishDuelChestSlotsConfigurator::AddOverride() {
  // Starts from an empty list, so calling AddOverride twice does not double the listeners.
  Dispose();
  ChestPopupState* slots = _slots.get();
  // Added before the check for an open popup, because that branch returns early and still needs to
  // hear the close.
  _listeners.push_back(ui::IPopupEventsManagerExtensions::AddIPopupCloseListener(
      *_popupEvents, P::ChestSlots, PopupCallback(slots, &ChestPopupState::PopupClosed)));
  if (auto open = OpenChestSlotsPopup(*_popupStack)) {
    // Stands in for the show event that was missed, and goes through the same delayed entry point
    // as the listener below.
    _slots->PopupShownDelayed(open);
    return;
  }
  _listeners.push_back(ui::IPopupEventsManagerExtensions::AddIPopupShowListener(
      *_popupEvents, P::ChestSlots, PopupCallback(slots, &ChestPopupState::PopupShownDelayed)));
}

// Shared by AddOverride, RemoveOverride and the destructor, so it must work on an empty list as
// well.
void FishDuelChestSlotsConfigurator::Dispose() {
  for (auto& listener : _listeners)
    if (listener) listener->Dispose();
  _listeners.clear();
}

FIshDuelChestSlotsActivationStrategy::FIshDuelChestSlotsActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    const services::balancing::GameBalancingProvider& balancing)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      FirstDuelChestCountStrategy(std::move(tutorialStateModel), balancing) {}

bool FIshDuelChestSlotsActivationStrategy::AddCondition() {
  // Does not look at the duel UI, so this lesson can be in force while
  // FirstDuelChestActivationStrategy's condition is false. For whole numbers the test for at least
  // 1 equals that strategy's test for above 0.
  return _count >= 1 && WithinCount() && _tutorialStateModel->FreeChestAvailable().Value();
}

void FIshDuelChestSlotsActivationStrategy::Subscribe() {
  // Wins and the free chest flag are the two changing inputs of the condition above.
  TrackProperty(_tutorialStateModel->DuelsWon());
  TrackProperty(_tutorialStateModel->FreeChestAvailable());
}

}  // namespace game::tutorial
