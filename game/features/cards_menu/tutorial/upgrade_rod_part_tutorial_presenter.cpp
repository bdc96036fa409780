/*
 * Walks the player through a part upgrade by laying highlights over two screens. Each entry
 * subscription detects the moment its screen opens, checks whether its step is due and starts a
 * coroutine that raises the input lock, waits one frame, points at a button and cuts a hole in the
 * lock for it. The button's press handler takes the highlights down again. The first step sets the
 * step value to 1 through the tutorial system, which is what lets the second step run.
 */
#include "game/features/cards_menu/tutorial/upgrade_rod_part_tutorial_presenter.h"

#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_system.h"
#include "game/networking/localisation_data_provider.h"
#include "game/ui/duel_faces.h"
#include "game/ui/page_systems.h"
#include "game/ui/popup_service.h"
#include "game/ui/rod_selector_faces.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/view_entries.h"
#include "game/ui/widgets/tween_widgets.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

namespace {
using platform::async::Task;
using platform::engine::RectTransform;
using Log = platform::engine::EngineLog;

std::shared_ptr<RectTransform> RectOf(const platform::engine::Component& component) {
  return component.gameObject().GetComponent<RectTransform>();
}

// The marker's place on the button: its point-highlight holder's, else the
// button itself.
std::shared_ptr<RectTransform> PointOf(const platform::ui::Button& button) {
  if (const auto holder = button.gameObject().GetComponent<ui::PointHighlightHolder>(); holder && holder->Point) return holder->Point;
  return RectOf(button);
}

// One frame; false when the token was cancelled or the presenter went.
Task<bool> OneFrame(platform::async::CancellationToken token, std::shared_ptr<bool> alive) {
  bool cancelled = false;
  try {
    auto frame = platform::async::NextFrame(platform::async::FramePhase::Update, token);
    co_await frame;
  } catch (const platform::OperationCanceledException&) {
    cancelled = true;
  }
  // The flag is read through this coroutine's own shared pointer, so it is valid even after the
  // presenter is destroyed. Callers must return on false without touching members.
  co_return !cancelled && *alive && !token.IsCancellationRequested();
}

// Empties the field before disposing, so a repeated or nested call finds nothing to do. Press
// handlers rely on this to drop their own subscription.
void Release(platform::DisposablePtr& subscription) {
  if (auto held = std::exchange(subscription, nullptr)) held->Dispose();
}
}  // namespace

UpgradeRodPartTutorialPresenter::UpgradeRodPartTutorialPresenter(
    std::shared_ptr<CardsMenuTutorialSystem> system, std::shared_ptr<CardsMenuTutorialData> data,
    std::shared_ptr<ui::RodSelectorViewEntryData> rodSelectorEntry, std::shared_ptr<ui::RodsMenuViewEntryData> rodsMenuEntry,
    std::shared_ptr<ui::IQbPopupService> popupService, std::shared_ptr<ui::IRodSelectorWheel> rodSelector,
    std::shared_ptr<ui::TutorialNpcController> guide, std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
    std::shared_ptr<ui::ArrowsUiHighlightController> arrows, std::shared_ptr<ui::TapPointHighlightController> tapPoints,
    std::shared_ptr<ui::InputLockController> inputLock, std::shared_ptr<networking::ILocalisationDataProvider> localisation,
    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager, std::shared_ptr<platform::async::CancellationTokenSource> cancellationSource)
    : _system(std::move(system)),
      _data(std::move(data)),
      _views{std::move(rodSelectorEntry), std::move(rodsMenuEntry), std::move(popupService), std::move(rodSelector)},
      _overlays{std::move(guide), std::move(shadows), std::move(arrows), std::move(tapPoints), std::move(inputLock)},
      _localisation(std::move(localisation)),
      _duelFlowManager(std::move(duelFlowManager)),
      _token(cancellationSource->Token()) {
  _rodSelectorState =
      _views.rodSelectorEntry->State().Subscribe([this](const ui::RodSelectorViewEntryState& state) { OnRodSelectorEntry(state.Enabled); });
  _rodsMenuState = _views.rodsMenuEntry->State().Subscribe([this](const ui::RodsMenuViewEntryState& state) { OnRodsMenuEntry(state.Enabled); });
}

UpgradeRodPartTutorialPresenter::~UpgradeRodPartTutorialPresenter() { Dispose(); }

void UpgradeRodPartTutorialPresenter::Dispose() {
  *_alive = false;
  // With the alive flag already down, a step still waiting for its frame ends without using the
  // presenter.
  Release(_rodSelectorState);
  Release(_rodsMenuState);
  StopListeningToRodsButton();
  StopListeningToUpgradeButton();
}

void UpgradeRodPartTutorialPresenter::OnRodSelectorEntry(bool enabled) {
  // Only a change from off to on counts as an opening: from the initial off, the states on, on,
  // off, on give two openings.
  const bool opened = enabled && !_rodSelectorEnabled;
  _rodSelectorEnabled = enabled;
  if (opened && FirstStepWanted()) ShowFirstStep().Forget();
}

void UpgradeRodPartTutorialPresenter::OnRodsMenuEntry(bool enabled) {
  const bool opened = enabled && !_rodsMenuEnabled;
  _rodsMenuEnabled = enabled;
  // Showing the second step does not move the step value past 1, so it is the completion check
  // that stops it from showing at later openings.
  if (opened && !_data->UpgradeRodPartTutorialCompleted().Value() && _data->UpgradeRodPartTutorialStep().Value() == 1)
    ShowSecondStep().Forget();
}

// Asked only at the moment of opening: a lesson that becomes ready while the selector is open
// waits for the next opening. The step value is not consulted, so an unfinished lesson begins with
// the first step again when the selector reopens.
bool UpgradeRodPartTutorialPresenter::FirstStepWanted() const {
  return _data->ChangeRodTutorialCompleted().Value() && !_data->UpgradeRodPartTutorialCompleted().Value() &&
         _data->UpgradeRodPartTutorialReady().Value() && !_duelFlowManager->IsInDuelStates().Value();
}

Task<void> UpgradeRodPartTutorialPresenter::ShowFirstStep() {
  auto guideModel = std::make_shared<ui::TutorialNpcModel>();
  guideModel->Text = _localisation->GetTutorialText(GuideTextKey);
  guideModel->Position = ui::TutorialNpcPosition::Left;
  guideModel->Scale = ui::TutorialNpcScale::Mid;
  guideModel->Pose = ui::TutorialNpcPose::Normal;
  // Lock and shadow go up before the wait, so the player cannot tap the selector during that
  // frame.
  _overlays.inputLock->Activate();
  _overlays.shadows->Show();

  auto frame = OneFrame(_token, _alive);
  if (!co_await frame) co_return;

  const auto button = _views.rodSelector->RodsButton();
  // The press handler doubles as cleanup here. The step value is left alone, so this attempt does
  // not make the second step due.
  if (!button) {
    Log::LogWarning(NoRodsButton);
    OnRodsButtonPressed();
    co_return;
  }
  const auto target = ui::HighlightRectHolderUtils::GetHighlightRect(*button);
  _overlays.guide->Show(guideModel);
  _overlays.shadows->HighlightUiElement(target, true);
  _overlays.arrows->HighlightUiElement(target, ui::ArrowPosition::Left, true);
  _overlays.inputLock->MakeHole(target);
  // If the selector was closed without a press, the earlier listener is still there; dropping it
  // keeps one press from running the handler twice.
  StopListeningToRodsButton();
  _rodsButtonPress = button->onClick.Add([this] { OnRodsButtonPressed(); });
  // Comes last, so the second step becomes due only once the first has really been shown.
  _system->PassUpgradeRodPartTutorialFirstStep();
}

// Counterpart of ShowFirstStep: an overlay raised there has to be lowered here, or it would stay
// on screen after the press.
void UpgradeRodPartTutorialPresenter::OnRodsButtonPressed() {
  StopListeningToRodsButton();
  _overlays.shadows->UnhighlightAll();
  _overlays.shadows->Hide(false);
  _overlays.guide->Hide(false);
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _overlays.arrows->HideArrows();
}

std::shared_ptr<RodParameterView> UpgradeRodPartTutorialPresenter::FindPartRow() const {
  // Whatever view roots the rods popup, its parameters view is among its
  // children.
  const auto popup = std::dynamic_pointer_cast<platform::engine::Component>(
      ui::detail::FirstOpen(*_views.popupService, ui::QuellbayPopups::RodsMenu));
  // The cast gives null both when no popup is open and when the open one is not a Component, so
  // both cases end in this warning.
  if (!popup) {
    Log::LogWarning(NoRodsPopup);
    return nullptr;
  }
  const auto parameters = popup->gameObject().GetComponentInChildren<RodParametersView>(true);
  if (!parameters) {
    Log::LogWarning(NoParametersView);
    return nullptr;
  }
  const auto parameter = _data->UpgradeRodPartParameter().Value();
  std::shared_ptr<RodParameterView> row;
  // A lookup that throws is treated as a missing row, and so is a row without an upgrade button,
  // since the second step needs that button. One warning covers all three.
  try {
    row = parameters->GetRodParameterView(parameter);
  } catch (const std::exception&) {
    row = nullptr;
  }
  if (!row || !row->UpgradeButton()) {
    Log::LogWarning(platform::FormatText(NoPartRow, Orvendal::EnumToString(parameter)));
    return nullptr;
  }
  return row;
}

Task<void> UpgradeRodPartTutorialPresenter::ShowSecondStep() {
  _overlays.inputLock->Activate();
  // Looked up before the wait; the coroutine's own reference keeps the row alive across the frame.
  const auto row = FindPartRow();
  if (!row) {
    // Left up, the lock would block the whole screen; the step stays at 1,
    // so the next opening of the tab tries again.
    _overlays.inputLock->RemoveHolesAndDeactivate();
    co_return;
  }

  auto frame = OneFrame(_token, _alive);
  if (!co_await frame) co_return;

  const auto button = row->UpgradeButton();
  StopListeningToUpgradeButton();
  _row = row;
  // The pulse is optional: a button without the component still gets its marker, arrow and hole.
  const auto pulse = button->gameObject().GetComponent<ui::ScalePulseController>();
  _pulse = pulse;
  if (pulse) pulse->StartPulse();
  _overlays.tapPoints->ShowPoint(PointOf(*button));
  _overlays.arrows->HighlightUiElement(row->IconRectTransform(), ui::ArrowPosition::Left, true);
  _overlays.inputLock->MakeHole(RectOf(*button));
  _upgradePress = button->onClick.Add([this] { OnUpgradePressed(); });
  // Sent once the pointers are up and not on the press, so the lesson can complete even if the
  // player leaves the tab without upgrading.
  _system->PassRodPartUpgradeTutorialAsync();
}

void UpgradeRodPartTutorialPresenter::OnUpgradePressed() {
  StopListeningToUpgradeButton();
  _overlays.arrows->HideArrows();
  _overlays.tapPoints->HideAllPoints();
  // The row's handler has taken the lock for its request; the lesson lets
  // it go again, and the request's own guard keeps a second press out.
  _overlays.inputLock->RemoveHolesAndDeactivate();
  // The exchange empties the field, and lock() gives null if the pulse has gone with its button,
  // leaving nothing to stop.
  if (const auto pulse = std::exchange(_pulse, {}).lock()) pulse->StopPulse();
  _row.reset();
}

void UpgradeRodPartTutorialPresenter::StopListeningToRodsButton() { Release(_rodsButtonPress); }

void UpgradeRodPartTutorialPresenter::StopListeningToUpgradeButton() { Release(_upgradePress); }

}  // namespace game::features::cards_menu
