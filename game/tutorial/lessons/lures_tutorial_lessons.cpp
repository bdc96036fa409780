/*
 * Runs the hub's lure lessons and button locks, and decides when the two lure lessons apply. The
 * activation strategies compare progress counters with balancing values, and the configurators
 * attach companions to the ready-to-fishing state. A companion's Entry puts up a hint or a lock
 * and its Exit takes it down, on overlays shared with other lessons. The upgrade lesson can also
 * end itself; it then waits for the server and sets the flag that its strategy needs for removal.
 * The cards-menu presenter stands apart and follows the tabs directly.
 */
#include "game/tutorial/lessons/lures_tutorial_lessons.h"

#include "game/features/duels/screens/duel_lure_cards.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/duel_participants.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/analytics/development_log.h"
#include "game/ui/resources_bar.h"
#include "game/ui/system_popups/server_response_loader.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::tutorial {

namespace {

// The canvas on the card view's parent, which draws the card.
std::shared_ptr<platform::ui::Canvas> CanvasOver(const std::shared_ptr<platform::engine::RectTransform>& card) {
  // A card without a parent gives null, and SetCardsSortingOverride passes over null canvases.
  if (!card || !card->parent()) return nullptr;
  return card->parent()->gameObject().GetComponent<platform::ui::Canvas>();
}

}  // namespace

// The card area and canvases are looked up once, so the switcher must exist and have its cards by
// now. They are read from _duel because the parameter has already been moved from, which relies on
// _duel being declared before them.
LuresTutorialReadyToFishingStateStrategy::LuresTutorialReadyToFishingStateStrategy(
    Duel duel, std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager, GuideOverlays overlays,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation)
    : _duel(std::move(duel)),
      _coroutineManager(std::move(coroutineManager)),
      _overlays(std::move(overlays)),
      _localisation(std::move(localisation)),
      _cardsArea(_duel.lureSwitcher->CardsContent()),
      _firstCardCanvas(CanvasOver(_duel.lureSwitcher->FirstCard())),
      _secondCardCanvas(CanvasOver(_duel.lureSwitcher->SecondCard())) {}

LuresTutorialReadyToFishingStateStrategy::~LuresTutorialReadyToFishingStateStrategy() {
  // The coroutine works on this object's members and must not outlive it.
  _coroutineManager->TerminateCoroutine(_hint);
}

void LuresTutorialReadyToFishingStateStrategy::Entry() {
  // The count must be exactly one: with 0 or 2 fish in the duel no hint starts.
  const bool masterDuelAfterFirstFish = _duel.state->DuelType == ::Common::Base::Types::Enums::DuelType::Master &&
                                        _duel.flow->IsInDuelStates().Value() && _duel.state->PlayerModel->FishCount() == 1;
  // Index 0 is the first card. A player who has already switched has nothing to learn here.
  if (!masterDuelAfterFirstFish || _duel.lureSwitcher->SelectedCardIndex != 0) return;
  // Lets Exit tell whether a hint was ever put up; until then it leaves the shared overlays alone.
  _hintStarted = true;
  _hint = _coroutineManager->RunCoroutine(Hint());
}

// Hint passes false and HideHint passes true, so an overriding canvas is taken to be the normal
// state of the cards.
void LuresTutorialReadyToFishingStateStrategy::SetCardsSortingOverride(bool value) const {
  for (const auto& canvas : {_firstCardCanvas, _secondCardCanvas})
    if (canvas) canvas->SetOverrideSorting(value);
}

platform::engine::Routine LuresTutorialReadyToFishingStateStrategy::Hint() {
  _overlays.shadows->Show();
  co_yield nullptr;
  _overlays.shadows->RenderOverShadow(_cardsArea);
  // The cards draw with the card area above the shadow.
  SetCardsSortingOverride(false);
  _overlays.arrows->HighlightUiElement(_cardsArea, ui::ArrowPosition::Right, true);
  _overlays.guide->Show(GuideSaying(ui::TutorialNpcPosition::Right, _localisation->GetTutorialText("TapLures"), {0, -0.2f}));
  _duel.lureSwitcher->SecondCardShaking();
  _overlays.inputLock->MakeHole(_cardsArea);
  // A click outside the cards only sends the guide away; the shadow and the arrow stay until the
  // second card is selected.
  _outerAreaClick = _overlays.inputLock->OnOuterAreaClick.Add(platform::Action([this] { _overlays.guide->Hide(); }));
  while (_duel.lureSwitcher->SelectedCardIndex != 1) co_yield nullptr;
  // Reached only when the selected index becomes 1; leaving the state earlier cleans up through
  // Exit.
  HideHint();
}

// Called by the coroutine at its end and by Exit, so it may run twice for one hint and must not
// rely on the coroutine still being alive.
void LuresTutorialReadyToFishingStateStrategy::HideHint() {
  _overlays.shadows->Hide();
  SetCardsSortingOverride(true);
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _overlays.guide->Hide();
  _overlays.arrows->Hide(false);
  _outerAreaClick.Reset();
}

void LuresTutorialReadyToFishingStateStrategy::Exit() {
  if (!_hintStarted) return;
  // Terminated before the cleanup, so the coroutine cannot put anything up again afterwards.
  _coroutineManager->TerminateCoroutine(_hint);
  HideHint();
}

// The hub is needed only here, to find the button's rect, and is not kept.
LureUpgradeTutorialReadyToFishingStateStrategy::LureUpgradeTutorialReadyToFishingStateStrategy(
    Services services, const std::shared_ptr<fishing::FishingGameInterfaceController>& hub, GuideOverlays overlays,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation)
    : _services(std::move(services)),
      _overlays(std::move(overlays)),
      _localisation(std::move(localisation)),
      _luresButtonRect(ui::HighlightRectHolderUtils::GetHighlightRect(*hub->_luresButton)) {}

bool LureUpgradeTutorialReadyToFishingStateStrategy::CanUpgradeNow(const player_state::LureCardPtr& lure) const {
  // No equipped lure counts as nothing to upgrade, which completes the lesson.
  return lure && _services.cardsUpgradeSystem->CanPurchaseUpgrade(*lure);
}

void LureUpgradeTutorialReadyToFishingStateStrategy::Entry() {
  // With nothing to upgrade, the lesson is completed before any overlay appears. Exit is called
  // directly, although the machine has not left the state, so it has to bear being called again
  // later.
  if (!CanUpgradeNow(_services.equippedLure->EquippedLure().Value())) {
    Complete().Forget();
    Exit();
    return;
  }
  _overlays.guide->Show(
      GuideSaying(ui::TutorialNpcPosition::Right, _localisation->GetTutorialText("LuresReceived"), {0.02f, -0.05f}));
  // Clicking elsewhere hides the guide only; the highlight, the arrow and the lock remain.
  _outerAreaClick = _overlays.inputLock->OnOuterAreaClick.Add(platform::Action([this] { _overlays.guide->Hide(); }));
  _overlays.inputLock->Activate();
  _overlays.shadows->HighlightUiElement(_luresButtonRect, true);
  _overlays.arrows->HighlightUiElement(_luresButtonRect, ui::ArrowPosition::Right, true);
  _overlays.inputLock->MakeHole(_luresButtonRect);
  services::analytics::DTDLogger::Log("ShowLureHint");
  _services.tutorialStateModel->OpenUpgradeLureWindowHintShown.SetValue(true);
  // Each lure delivered is tested again: one that can still be upgraded leaves the hint up, any
  // other ends the lesson. Equipping a different lure that cannot be upgraded therefore completes
  // it too.
  _equippedLure = _services.equippedLure->EquippedLure().Subscribe([this](const player_state::LureCardPtr& lure) {
    if (CanUpgradeNow(lure)) return;
    Complete().Forget();
    Exit();
  });
}

// Leaving the hub in the middle of the lesson also comes here. That marks the window hint as
// confirmed but does not call Complete, so nothing is recorded on the server.
void LureUpgradeTutorialReadyToFishingStateStrategy::Exit() {
  _equippedLure.Reset();
  _services.tutorialStateModel->OpenUpgradeLureWindowHintConfirmed.SetValue(true);
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _overlays.shadows->Hide();
  _overlays.guide->Hide();
  _overlays.arrows->Hide(false);
  _outerAreaClick.Reset();
}

platform::async::Task<void> LureUpgradeTutorialReadyToFishingStateStrategy::Complete() {
  // Everything the completion touches after its wait is held here: the hub
  // may be gone by the time the server answers.
  const auto tutorial = _services.tutorialStateModel;
  const auto loader = _services.loader;
  tutorial->UpgradeLureHintConfirmed.SetValue(true);
  loader->ServerResponseLoaderShow();
  // The loader is hidden on both paths. On failure the exception goes on from here and the flag
  // below stays unset, which keeps RemoveCondition false.
  try {
    co_await tutorial->CompleteLureUpgradeTutor();
  } catch (...) {
    loader->ServerResponseLoaderHide();
    throw;
  }
  loader->ServerResponseLoaderHide();
  // Set only after the server call has succeeded; the activation strategy waits for this value
  // before it lets the lesson go.
  tutorial->LureUpgradeLureMenuVisited.SetValue(true);
}

void LockLureMenuReadyToFishingStateStrategy::Entry() { _hub->ToggleLureButtonInteractable(false); }
// Switches the button on outright and does not restore whatever state Entry found.
void LockLureMenuReadyToFishingStateStrategy::Exit() { _hub->ToggleLureButtonInteractable(true); }

// The hub's group and the plus buttons change together, so Exit gives back exactly what Entry
// took.
void LockShopGroupReadyToFishingStateStrategy::Toggle(bool interactable) {
  _hub->ToggleShopGroup(interactable);
  _resourcesBar->TogglePlusButtons(interactable);
}

LockShopGroupCardsMenuPresenter::LockShopGroupCardsMenuPresenter(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing,
    const std::shared_ptr<ui::LuresMenuViewEntryData>& luresMenu, const std::shared_ptr<ui::RodsMenuViewEntryData>& rodsMenu,
    std::shared_ptr<ui::ResourcesModelViewController> resourcesBar)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _resourcesBar(std::move(resourcesBar)),
      _fishingsCountToUnlockShopButtons(balancing->FishingsCountToUnlockShopButtons()) {
  // Both tabs lead to the same handler. The handlers hold a bare this, so Dispose has to end them
  // before the presenter goes.
  _subscriptions.push_back(
      luresMenu->State().Subscribe([this](const ui::LuresMenuViewEntryState& state) { TabShown(state.Enabled); }));
  _subscriptions.push_back(
      rodsMenu->State().Subscribe([this](const ui::RodsMenuViewEntryState& state) { TabShown(state.Enabled); }));
}

void LockShopGroupCardsMenuPresenter::TabShown(bool enabled) {
  // The comparison is strict: with a threshold of 5, a tab opened at 4 catches switches the
  // buttons off and one opened at 5 does not. Closing a tab changes nothing.
  if (enabled && _tutorialStateModel->FishingSuccess().Value() < _fishingsCountToUnlockShopButtons)
    _resourcesBar->TogglePlusButtons(false);
}

void LockShopGroupCardsMenuPresenter::Dispose() {
  for (auto& subscription : _subscriptions) subscription->Dispose();
  // Emptied so that a repeated Dispose finds nothing left to end.
  _subscriptions.clear();
}

LuresTutorialStatesActivationStrategy::LuresTutorialStatesActivationStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, std::shared_ptr<ConfiguratorFactory> configuratorFactory,
    const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _duelsCountInformAnotherLureCard(balancing->DuelsCountInformAnotherLureCard()) {}

bool LuresTutorialStatesActivationStrategy::AddCondition() {
  // With a count of 3 this holds at 0, 1 and 2 wins and fails from the third. It only attaches the
  // lesson; the companion's Entry still checks the duel, the fish count and the selected card.
  return _tutorialStateModel->MasterDuelsWon().Value() < _duelsCountInformAnotherLureCard;
}

void LuresTutorialStatesActivationStrategy::Subscribe() { TrackProperty(_tutorialStateModel->MasterDuelsWon()); }

LureUpgradeStatesActivationStrategy::LureUpgradeStatesActivationStrategy(
    std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, std::shared_ptr<ConfiguratorFactory> configuratorFactory,
    const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
    : AbstractPriorityConfigurationInitStrategy(std::move(priorityManager), std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _fishingCountsForLureUpgradeTutorial(balancing->FishingCountsForLureUpgradeTutorial()) {}

bool LureUpgradeStatesActivationStrategy::AddCondition() {
  // An exact match, not a threshold: with a count of 4 it is false at 3, true at 4 and false again
  // at 5.
  return _tutorialStateModel->FishingSuccess().Value() == _fishingCountsForLureUpgradeTutorial &&
         !_tutorialStateModel->LureUpgradeTutorialCompleted().Value();
}

bool LureUpgradeStatesActivationStrategy::RemoveCondition() {
  // Both parts are needed. With a count of 4, the fifth catch makes AddCondition false, yet the
  // lesson stays until Complete has set the visited flag. While AddCondition still holds, that
  // flag alone does not remove it.
  return !AddCondition() && _tutorialStateModel->LureUpgradeLureMenuVisited.Value();
}

void LureUpgradeStatesActivationStrategy::Subscribe() {
  TrackProperty(_tutorialStateModel->FishingSuccess());
  TrackProperty(_tutorialStateModel->LureUpgradeTutorialCompleted());
  // Neither condition above reads this value; the other three tracked here are the ones they
  // depend on.
  TrackProperty(_tutorialStateModel->StarsTutorialInProgress);
  TrackProperty(_tutorialStateModel->LureUpgradeLureMenuVisited);
}

}  // namespace game::tutorial
