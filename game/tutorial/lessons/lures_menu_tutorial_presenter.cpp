/*
 * Walks the player through the lures menu in six steps, run as one coroutine that lives and ends
 * with the tab. A change of the tab's state goes to OnTab, which starts Tour through the coroutine
 * manager or stops it. Steps 1, 2, 4 and 5 wait inside the nested OkButton routine, while steps 3
 * and 6 poll flags set by click handlers. The overlays and the time scale are shared services, so
 * whatever a step puts up has to be taken down by that step, a later one, or Skip.
 */
#include "game/tutorial/lessons/lures_menu_tutorial_presenter.h"

#include "game/features/cards_menu/lures_menu_view.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/tutorial/lessons/tutorial_hints.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"
#include "game/ui/toolkit/game_time_scale.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

namespace {
using platform::engine::RectTransform;

// A missing widget gives a null rect, which the callers test before they highlight anything.
std::shared_ptr<RectTransform> RectOf(const std::shared_ptr<platform::engine::Component>& component) {
  return component ? ui::HighlightRectHolderUtils::GetHighlightRect(*component) : nullptr;
}
}  // namespace

// Only stores its services; nothing is followed until Subscribe. The overlays are filled by
// position, so this list must keep the member order of Overlays.
LuresMenuTutorialPresenter::LuresMenuTutorialPresenter(
    std::shared_ptr<ui::IQbPopupService> popupService, std::shared_ptr<ui::LuresMenuViewEntryData> luresTab,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager, std::shared_ptr<ui::GameTimeScaleChangingService> timeScale,
    std::shared_ptr<ui::ShadowsUiHighlightController> shadows, std::shared_ptr<ui::ArrowsUiHighlightController> arrows,
    std::shared_ptr<ui::InputLockController> inputLock, std::shared_ptr<ui::IHintService> hints,
    std::shared_ptr<ui::IntentsConstants> intents, std::shared_ptr<ui::ButtonUiHighlightController> okButton,
    std::shared_ptr<ui::TutorialSkipButtonController> skipButton,
    std::shared_ptr<ui::UpgradeInformationBlockController> informationBlock,
    std::shared_ptr<ui::SpecialTutorialIconsController> icons)
    : _popupService(std::move(popupService)),
      _luresTab(std::move(luresTab)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _localisation(std::move(localisation)),
      _coroutineManager(std::move(coroutineManager)),
      _timeScale(std::move(timeScale)),
      _overlays{std::move(shadows),    std::move(arrows),     std::move(inputLock),
                std::move(hints),      std::move(intents),    std::move(okButton),
                std::move(skipButton), std::move(informationBlock), std::move(icons)} {}

// Dispose may have run already; the second pass finds an empty _tour and terminates nothing.
LuresMenuTutorialPresenter::~LuresMenuTutorialPresenter() { Dispose(); }

void LuresMenuTutorialPresenter::Subscribe() {
  // The handler holds a bare this, so the subscription must end before the presenter does.
  _tabState = _luresTab->State().Subscribe([this](const ui::LuresMenuViewEntryState& state) { OnTab(state.Enabled); });
}

void LuresMenuTutorialPresenter::Dispose() {
  // The tab is let go first, so no tab change can start a new tour after Stop.
  _tabState.Reset();
  Stop();
}

void LuresMenuTutorialPresenter::OnTab(bool enabled) {
  if (!enabled) {
    Stop();
    return;
  }
  // A second enabling during a tour is ignored, and a recorded visit keeps the tour from starting
  // again.
  if (_tour || _tutorialStateModel->LureMenuVisited().Value()) return;
  Start();
}

void LuresMenuTutorialPresenter::Start() {
  _view = ui::CastView<features::cards_menu::LuresMenuView>(
      ui::IPopupToIdBinderExtensions::GetFirstOrDefault(*_popupService, ui::QuellbayPopups::LuresMenu));
  // Without an open lures view _tour stays empty, so the next enabling tries again.
  if (!_view) return;
  _tour = _coroutineManager->RunCoroutine(Tour());
}

// Clearing the handle turns Running false and lets a later enabling start afresh. The click
// subscriptions are dropped here too, because a terminated coroutine never reaches its own Reset
// lines.
void LuresMenuTutorialPresenter::Stop() {
  if (_tour) _coroutineManager->TerminateCoroutine(_tour);
  _tour = {};
  _skip.Reset();
  _blockOk.Reset();
  _infoPressed.Reset();
  _outerAreaClick.Reset();
}

void LuresMenuTutorialPresenter::Pause() { _timeScale->SetTimeScale(0, PauseSeconds); }
// Sets the scale to 1 outright instead of restoring an earlier value, so one call ends the pause
// however often Pause ran.
void LuresMenuTutorialPresenter::Unpause() { _timeScale->SetTimeScale(1, PauseSeconds); }

void LuresMenuTutorialPresenter::ShowHint(const std::shared_ptr<RectTransform>& rect, const char* key, bool above,
                                           float indent) {
  // With no target the hint is left out, but the step still goes on to its button.
  if (!rect) return;
  auto hint = HintRequest(*_localisation, key, above ? ui::TextPosition::Up : ui::TextPosition::Down, indent);
  // OkButton hangs the button on the hint's lower side, which faces the target when the hint is
  // above it. The hint is therefore enlarged by the button's height, with no extra width.
  if (above) hint->ExpandSize = platform::engine::Vector2{0, _overlays.okButton->ButtonSize().y};
  _overlays.hints->ShowHint(rect, hint);
}

// The step's "Ok" under its hint; the game waits paused until it is pressed.
platform::engine::Routine LuresMenuTutorialPresenter::OkButton(const char* stepId, std::shared_ptr<RectTransform> target) {
  auto model = std::make_shared<ui::ButtonUiHighlightModel>();
  model->StepId = stepId;
  // The button attaches to the hint, not to the target itself, so the caller must pass the same
  // rect it gave ShowHint. Without an active hint there, Target stays unset.
  if (target && _overlays.hints->CheckHintIsActive(*target)) model->Target = _overlays.hints->GetHintRectTransform(*target);
  model->Offset = ui::OffsetPosition::Down;
  // The hint's border is taken off the gap: an Indent of 20 with a HintBorder of 5 would give 15.
  model->Indent = _overlays.intents->Indent - _overlays.intents->HintBorder;
  Pause();
  // The two lines after this run only when the button routine finishes. A tour terminated during
  // the wait misses them, which is why Skip hides the button and unpauses by itself.
  co_yield _overlays.okButton->ShowButtonRoutine(model);
  _overlays.okButton->Hide();
  Unpause();
}

platform::engine::Routine LuresMenuTutorialPresenter::Tour() {
  // The coroutine's own reference keeps this view alive across the yields, even if Start replaces
  // _view.
  const auto view = _view;
  const auto equipButton = RectOf(view->EquipButton);
  const auto infoButton = RectOf(view->InfoTutorialButton);
  _skip = _overlays.skipButton->OnClick.Add([this] { Skip(); });
  _overlays.skipButton->Show();

  // 1. The card list, every card and the equip button over the shadow.
  ShowHint(view->CardList, "TutorialLuresAreaHere", true, _overlays.intents->IndentWithArrow);
  // Gathers the rects that exist, so cards without one are passed over.
  std::vector<std::shared_ptr<RectTransform>> lifted;
  for (const auto& card : view->CardViews())
    if (auto rect = RectOf(card)) lifted.push_back(rect);
  if (equipButton) lifted.push_back(equipButton);
  _overlays.shadows->HighlightUiElements(lifted);
  if (equipButton) _overlays.arrows->HighlightUiElement(equipButton, ui::ArrowPosition::Down, true);
  co_yield OkButton(Step1, view->CardList);
  // The shadow highlight stays for step 2, which talks about the same cards; it is cleared at the
  // end of that step.
  _overlays.hints->HideAllHints();
  _overlays.arrows->HideArrows();

  // 2. Swiping, with arrows at the tab's arrow-hint anchors.
  ShowHint(view->CardList, "TutorialLuresSwipe", true, _overlays.intents->Indent);
  for (const auto& anchor : {view->LeftArrowHintPosition, view->RightArrowHintPosition})
    if (anchor)
      _overlays.arrows->HighlightUiElement(anchor, anchor == view->LeftArrowHintPosition ? ui::ArrowPosition::Left : ui::ArrowPosition::Right,
                                           true);
  co_yield OkButton(Step2, view->CardList);
  _overlays.hints->HideAllHints();
  _overlays.arrows->HideArrows();
  _overlays.shadows->UnhighlightAll();

  // 3. The information block over the info area, everything else locked.
  if (view->InfoUiMask) {
    _overlays.shadows->HighlightUiElement(view->InfoUiMask);
    _overlays.arrows->HighlightUiElement(view->InfoUiMask, ui::ArrowPosition::Left, true);
  }
  _overlays.informationBlock->Show();
  Pause();
  _overlays.inputLock->Activate();
  // The flag is a member and outlives a tour, so it is cleared before the handler is added; a
  // press from an earlier tour would otherwise end this wait at once.
  _blockConfirmed = false;
  if (const auto& ok = _overlays.informationBlock->OkButton()) _blockOk = ok->onClick.Add([this] { _blockConfirmed = true; });
  while (!_blockConfirmed) co_yield nullptr;
  _blockOk.Reset();
  Unpause();
  _overlays.informationBlock->Hide();
  _overlays.inputLock->Deactivate();
  _overlays.arrows->HideArrows();
  _overlays.shadows->UnhighlightAll();

  // 4. Turning the fish: its area over the shadow with the big arrows.
  if (view->FishRenderMask) {
    ShowHint(view->FishRenderMask, "TutorialLuresRotate", false, _overlays.intents->Indent);
    // Undone by HideRenderOverShadow at the end of the step, where the highlighted steps use
    // UnhighlightAll.
    _overlays.shadows->RenderOverShadow(view->FishRenderMask);
    const auto at = view->FishRenderMask->position();
    _overlays.icons->ShowIcon(ui::SpecialTutorialIcons::BigRotateArrows, platform::engine::Vector2{at.x, at.y});
  }
  // Runs even without the fish area: the target is then null and the button is shown with no hint
  // to attach to.
  co_yield OkButton(Step4, view->FishRenderMask);
  _overlays.hints->HideAllHints();
  _overlays.icons->HideIcon(ui::SpecialTutorialIcons::BigRotateArrows);
  if (view->FishRenderMask) _overlays.shadows->HideRenderOverShadow(*view->FishRenderMask);

  // 5. The info button; the visit is recorded here.
  ShowHint(infoButton, "TutorialLuresInfoButton", false, _overlays.intents->IndentWithArrow);
  if (infoButton) _overlays.arrows->HighlightUiElement(infoButton, ui::ArrowPosition::Down, true);
  co_yield OkButton(Step5, infoButton);
  _overlays.hints->HideAllHints();
  _overlays.arrows->HideArrows();
  // Recorded before the last step, so closing the tab during the description does not bring the
  // whole tour back.
  _tutorialStateModel->LureMenuVisit();

  // 6. The description, until the info button is pressed or the player
  // taps elsewhere.
  const auto mask = view->InfoButtonMask ? view->InfoButtonMask : infoButton;
  ShowHint(mask, "TutorialLuresFishDescription", false, _overlays.intents->IndentWithArrow);
  if (mask) {
    _overlays.arrows->HighlightUiElement(mask, ui::ArrowPosition::Down, true);
    _overlays.inputLock->Activate();
    // The hole leaves the info button pressable under the lock. A press there and a click outside
    // it arrive through separate events, and both set _descriptionSeen.
    _overlays.inputLock->MakeHole(mask);
  }
  Pause();
  _descriptionSeen = false;
  _outerAreaClick = _overlays.inputLock->OnOuterAreaClick.Add([this] { _descriptionSeen = true; });
  if (view->InfoTutorialButton) _infoPressed = view->InfoTutorialButton->onClick.Add([this] { _descriptionSeen = true; });
  while (!_descriptionSeen) co_yield nullptr;
  _outerAreaClick.Reset();
  _infoPressed.Reset();
  Unpause();
  HideAll();
  ReleaseLock();
  _skip.Reset();
  // Cleared last, so Running turns false and a later Stop does not terminate a coroutine that has
  // already ended.
  _tour = {};
}

// Can arrive in any step, so it takes down everything a step may have left up. In step 3, for
// example, the game is paused, the input locked and the information block open. The coroutine is
// stopped first so that it cannot move on to another step during the cleanup.
void LuresMenuTutorialPresenter::Skip() {
  Stop();
  Unpause();
  HideAll();
  _overlays.okButton->Hide();
  _overlays.icons->HideIcon(ui::SpecialTutorialIcons::BigRotateArrows);
  _overlays.informationBlock->Hide();
  _tutorialStateModel->LureMenuVisit();
  ReleaseLock();
}

// Covers what the end of the tour and Skip have in common. The button, the rotate icon and the
// information block are missing here because a finished tour has already hidden them.
void LuresMenuTutorialPresenter::HideAll() {
  _overlays.shadows->Hide(false);
  _overlays.shadows->UnhighlightAll();
  _overlays.arrows->HideArrows();
  _overlays.hints->HideAllHints();
  _overlays.skipButton->Hide();
}

// Removes the hole made in step 6 along with the lock; step 3 makes none and uses a plain
// Deactivate.
void LuresMenuTutorialPresenter::ReleaseLock() { _overlays.inputLock->RemoveHolesAndDeactivate(); }

}  // namespace game::tutorial
