/*
 * Teaches the lure upgrade in the lures menu. The presenter listens to the tab's state, and
 * OnTabEnabled checks the progress flags and the equipped lure before starting Lesson, a routine
 * that selects the configured card, waits for the upgrade press and then for the upgrade itself.
 * Recording on the server runs apart from that routine, through OnUpgraded and Complete. CleanUp
 * gives the screen back at the lesson's end, or at the end of the level bar's animation if a level
 * was gained. The level-up strategy is separate and shares only the overlays and the menu view
 * with this flow.
 */
#include "game/tutorial/lessons/lure_upgrade_menu.h"

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/analytics/development_log.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "game/ui/main_screen/level_progress_bar.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"
#include "game/ui/system_popups/server_response_loader.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

namespace {
// Seconds between the start of the lesson and its jump to the card.
constexpr float SettleSeconds = 0.3f;
}  // namespace

LureUpgradeTutorialPresenter::LureUpgradeTutorialPresenter(
    Menu menu, GuideOverlays overlays, std::shared_ptr<ui::IHintService> hints,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider, Cards cards,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, std::shared_ptr<player_state::UserInventory> userInventory,
    LoaderSource serverResponseLoader, std::shared_ptr<services::analytics::DTDLogger> devLog)
    : _menu(std::move(menu)),
      _overlays(std::move(overlays)),
      _hints(std::move(hints)),
      _localisation(std::move(localisation)),
      _coroutineManager(std::move(coroutineManager)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _cards(std::move(cards)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _userInventory(std::move(userInventory)),
      _serverResponseLoader(std::move(serverResponseLoader)),
      _devLog(std::move(devLog)) {
  // Subscribed in the body, after all the members are set, because OnTabEnabled uses them.
  _tabState = _menu.luresTab->State().Subscribe([this](const ui::LuresMenuViewEntryState& state) {
    if (state.Enabled) OnTabEnabled();
  });
}

LureUpgradeTutorialPresenter::~LureUpgradeTutorialPresenter() {
  *_alive = false;
  Dispose();
}

// The tab listener goes first so that no new lesson can start while the current one is taken down.
// The callbacks hold a bare pointer to this object, so each subscription has to end before it
// does. The destructor calls this again, which finds nothing left to stop.
void LureUpgradeTutorialPresenter::Dispose() {
  _tabState.Reset();
  if (_routine) _coroutineManager->TerminateCoroutine(_routine);
  _routine = {};
  _cardUpgraded.Reset();
  _outerAreaClick.Reset();
  _levelChangedListener.Reset();
  _upgradePressedListener.Reset();
  _lureUpgradedListener.Reset();
  _levelUpAnimationEnded.Reset();
}

void LureUpgradeTutorialPresenter::OnTabEnabled() {
  // The lesson needs the hub hint to have been shown and the menu not yet marked as visited.
  if (_tutorialStateModel->LureUpgradeLureMenuVisited.Value() || !_tutorialStateModel->OpenUpgradeLureWindowHintShown.Value())
    return;
  const auto equipped = _cards.equippedLures->EquippedLure().Value();
  if (!equipped || !_cards.upgradeSystem->CanPurchaseUpgrade(*equipped)) return;
  // The view is looked up at each opening, so the button's rectangle belongs to the popup that is
  // open now.
  _view = ui::CastView<features::cards_menu::LuresMenuView>(
      ui::IPopupToIdBinderExtensions::GetFirstOrDefault(*_menu.popupService, ui::QuellbayPopups::LuresMenu));
  if (!_view) return;
  _upgradeButtonRect = ui::HighlightRectHolderUtils::GetHighlightRect(*_view->UpgradeButton);

  // Opening the tab again restarts the lesson; two routines would compete for the same overlays
  // and flags.
  if (_routine) _coroutineManager->TerminateCoroutine(_routine);
  _routine = _coroutineManager->RunCoroutine(Lesson());
  _overlays.inputLock->Activate();
  _overlays.inputLock->ToggleLockState(true);
}

platform::engine::Routine LureUpgradeTutorialPresenter::Lesson() {
  // The configured value is used as a position in the card list: with 4 cards, 0 to 3 pick a card,
  // while -1 or 4 give null instead of reading past the list.
  const int32_t cardId = _gameBalancingProvider->StarsTutorialSelectedFishIdInLureMenu();
  const auto cards = _menu.lureMenuData->LureCards().ToVector();
  const auto card = cardId >= 0 && static_cast<size_t>(cardId) < cards.size() ? cards[static_cast<size_t>(cardId)].second : nullptr;
  _overlays.inputLock->Deactivate();
  co_yield platform::engine::WaitForSeconds{SettleSeconds};

  _view->JumpToItem(cardId);
  _view->ClearCurrentRenderItem();
  const auto selected = _view->SelectLureAsync(card);
  while (!selected.IsCompleted()) co_yield nullptr;

  const auto cardView = _view->GetLureCardView(cardId);
  // OnTabEnabled checked the equipped lure, but the lesson is taught on the configured card, which
  // may be another one, so the purchase is checked again here.
  if (!cardView || !cardView->LureCardData() || !_cards.upgradeSystem->CanPurchaseUpgrade(*cardView->LureCardData())) {
    services::analytics::DTDLogger::Log(CantUpgradeLog);
    // The handle is cleared because the routine is about to end by itself, and a later opening or
    // Dispose should not try to stop it.
    _routine = {};
    CleanUp();
    co_return;
  }

  services::analytics::DTDLogger::Log(UpgradeLog);
  _tutorialStateModel->UpgradeLureHintShown.SetValue(true);
  // Hooked to the upgrade event and not to the steps below, so recording on the server does not
  // depend on how far this routine has got.
  _cardUpgraded = _cards.upgradeSystem->OnCardUpgraded.Add([this] { OnUpgraded(); });
  _overlays.shadows->RenderOverShadow(cardView->gameObject().GetComponent<platform::engine::RectTransform>());
  // Keeps the card and its button in place under the highlight; CleanUp unlocks the scroll.
  _view->LockScroll();
  _levelChanged = false;
  ShowGuideHint(*_overlays.guide, *_localisation, ui::TutorialNpcPosition::Left, "UpgradeLure", {-0.01f, 0.2f});
  // A tap outside hides only the guide. The shadow, the arrow and the opening over the button
  // stay, so the upgrade is still the way on.
  _outerAreaClick = _overlays.inputLock->OnOuterAreaClick.Add([this] { _overlays.guide->Hide(); });
  _overlays.shadows->HighlightUiElement(_upgradeButtonRect, true);
  _overlays.arrows->HighlightUiElement(_upgradeButtonRect, ui::ArrowPosition::Left, true);
  _overlays.inputLock->MakeHole(_upgradeButtonRect);
  // Listens from before the press, so a level gained at any moment of the upgrade is noticed by
  // the check at the end.
  _levelChangedListener = _userInventory->OnLevelChanged.Add([this](int32_t) { _levelChanged = true; });
  _upgradePressed = false;
  _upgradePressedListener = _view->OnUpgradeButtonPressed.Add([this](int32_t, platform::async::CancellationToken) {
    _upgradePressedListener.Reset();
    _upgradePressed = true;
  });
  while (!_upgradePressed) co_yield nullptr;

  // The press ends the pointing stage. The opening over the button closes too, so the button is no
  // longer let through the lock while the upgrade is under way.
  _overlays.shadows->Hide(false);
  if (_view->LevelProgressBar)
    _levelUpAnimationEnded = _view->LevelProgressBar->LvlUpAnimationEnded.Add([this] { CleanUp(); });
  _overlays.shadows->UnhighlightUiElement(*_upgradeButtonRect);
  _overlays.guide->Hide();
  _outerAreaClick.Reset();
  _overlays.arrows->HideArrow(*_upgradeButtonRect);
  _overlays.inputLock->RemoveHole(*_upgradeButtonRect);
  _lureUpgraded = false;
  // The press is only a request; the lesson ends when the upgrade is reported.
  _lureUpgradedListener = _cards.upgradeSystem->OnCardLureUpgraded.Add([this](const player_state::LureCardPtr&) {
    _lureUpgradedListener.Reset();
    _lureUpgraded = true;
  });
  while (!_lureUpgraded) co_yield nullptr;

  _routine = {};
  // A level gained keeps the lock until the level bar's animation ends.
  if (!_levelChanged) CleanUp();
}

// The listener is dropped before the work starts, so a second upgrade does not record the lesson
// twice.
void LureUpgradeTutorialPresenter::OnUpgraded() {
  _cardUpgraded.Reset();
  Complete().Forget();
}

platform::async::Task<void> LureUpgradeTutorialPresenter::Complete() {
  // The presenter may go with its scene while the server answers.
  const auto tutorial = _tutorialStateModel;
  // Taken as a local like the model above, so nothing after the wait touches the presenter.
  const auto loader = _serverResponseLoader();
  tutorial->UpgradeLureHintConfirmed.SetValue(true);
  loader->ServerResponseLoaderShow();
  // The exception is kept and thrown again later so that the loader is hidden on failure as well
  // as on success; otherwise a failed request would leave it on the screen.
  std::exception_ptr failure;
  try {
    co_await tutorial->CompleteLureUpgradeTutor();
  } catch (...) {
    failure = std::current_exception();
  }
  loader->ServerResponseLoaderHide();
  if (failure) std::rethrow_exception(failure);
}

// Shared ending for a card that can't be upgraded, an upgrade without a new level, and the end of
// the level bar's animation. It undoes the lock state set in OnTabEnabled as well as the overlays
// set in Lesson.
void LureUpgradeTutorialPresenter::CleanUp() {
  _overlays.shadows->Hide(false);
  _hints->HideAllHints();
  _overlays.arrows->Hide(false);
  _overlays.inputLock->ToggleLockState(false);
  _overlays.inputLock->RemoveHolesAndDeactivate();
  if (_view) _view->UnLockScroll();
  _outerAreaClick.Reset();
  _levelUpAnimationEnded.Reset();
  _levelChangedListener.Reset();
}

LevelUpTutorialLureMenuStateStrategy::LevelUpTutorialLureMenuStateStrategy(
    std::shared_ptr<ui::IQbPopupService> popupService, GuideOverlays overlays, std::shared_ptr<ui::IHintService> hints,
    std::shared_ptr<stand_ins::ExperienceTutorialScreen> experienceScreen,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _popupService(std::move(popupService)),
      _overlays(std::move(overlays)),
      _hints(std::move(hints)),
      _experienceScreen(std::move(experienceScreen)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _coroutineManager(std::move(coroutineManager)) {}

LevelUpTutorialLureMenuStateStrategy::~LevelUpTutorialLureMenuStateStrategy() {
  // The delayed call captures this object, so it must be cancelled before the object goes.
  if (_release) _coroutineManager->TerminateCoroutine(_release);
}

void LevelUpTutorialLureMenuStateStrategy::Entry() {
  _view = ui::CastView<features::cards_menu::LuresMenuView>(
      ui::IPopupToIdBinderExtensions::GetFirstOrDefault(*_popupService, ui::QuellbayPopups::LuresMenu));
  // Subscribed before the view is checked, and left alone by Exit, so closing the experience
  // screen is heard in either case.
  _screenClosed = _experienceScreen->OnClosed.Add([this] { _tutorialStateModel->ExploreNewAreasConfirmed.SetValue(true); });
  if (!_view) return;
  if (_view->LevelProgressBar)
    _levelUpAnimationEnded = _view->LevelProgressBar->LvlUpAnimationEnded.Add([this] {
      // The shown flag is set as the screen opens and the confirmed flag only when it closes. Exit
      // then clears the menu's overlays behind the screen.
      _tutorialStateModel->ExploreNewAreasShown.SetValue(true);
      _experienceScreen->Show();
      Exit();
    });
  _upgradePressed = _view->OnUpgradeButtonPressed.Add([this](int32_t, platform::async::CancellationToken) {
    _overlays.inputLock->Activate();
    // A further press restarts the wait: with presses at 0 and 0.3 seconds, the input is released
    // at 0.8, not at 0.5.
    if (_release) _coroutineManager->TerminateCoroutine(_release);
    _release = _coroutineManager->DelayedCall(LockSeconds, [this] {
      _release = {};
      _overlays.inputLock->Deactivate();
    });
  });
}

// The screen's close is still heard after the animation's end runs this:
// it is what confirms the lesson.
void LevelUpTutorialLureMenuStateStrategy::Exit() {
  _levelUpAnimationEnded.Reset();
  _upgradePressed.Reset();
  if (_release) _coroutineManager->TerminateCoroutine(_release);
  _release = {};
  _overlays.shadows->Hide(false);
  _hints->HideAllHints();
  _overlays.arrows->HideArrows();
  // Lifts the lock at once. The timer that would have done so was cancelled above, for example
  // when the state is left 0.2 seconds after a press.
  _overlays.inputLock->RemoveHolesAndDeactivate();
  if (_view) _view->UnLockScroll();
}

}  // namespace game::tutorial
