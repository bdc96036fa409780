/*
 * Runs the first championship lesson in two places: a pointer at the championship banner on the
 * hub, then a two-step explanation on the championship popup. The activation strategy decides from
 * catches, championship status and the passed flag whether the configurator's override applies.
 * While it does, entering ReadyToFishing shows the hub pointer, and each showing of the popup
 * hands its view to the presenter. The presenter records the lesson as passed midway, which takes
 * the override away while the second step still plays. Shadows and input lock are shared objects,
 * so the lesson puts them back at its end.
 */
#include "game/tutorial/lessons/first_championship.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tap_points.h"
#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/input.h"

namespace game::tutorial {

namespace {
using S = state_machine::FishingGameStates;
namespace champ = features::championship;

// Shortest time a step stays up: a tap released after 400 ms does nothing, while a finger still
// down at 1000 ms ends the step.
constexpr int64_t TouchWaitMs = 1000;
// Touches stay blocked this long after the hints are gone, so a tap just after the last hint
// presses nothing.
constexpr int64_t UnlockDelayMs = 1500;
constexpr float ScreenShadowAlpha = 0.9f;
}  // namespace

// The rect is looked up once, here, and the interface controller is not kept, so each later entry
// points at the same rect.
FirstChampionshipReadyToFishingStateStrategy::FirstChampionshipReadyToFishingStateStrategy(
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
    std::shared_ptr<ui::TutorialScreenDimmingMechanics> dimmingMechanics, std::shared_ptr<ui::TutorialNpcController> guide,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation)
    : _dimmingMechanics(std::move(dimmingMechanics)), _guide(std::move(guide)), _localisation(std::move(localisation)) {
  // The banner sits on the hub's championships button.
  auto banner = gameInterfaceController->GetChampionshipsBanner();
  // Without a banner the button itself becomes the target, so the button must exist in that case.
  _bannerRect = banner ? ui::HighlightRectHolderUtils::GetHighlightRect(*banner)
                       : ui::HighlightRectHolderUtils::GetHighlightRect(*gameInterfaceController->_championshipsButton);
}

void FirstChampionshipReadyToFishingStateStrategy::Entry() {
  _dimmingMechanics->Start(_bannerRect, ui::ArrowPosition::Left, false, false, true);
  // This call names no rect of its own, so it has to follow Start, which sets the target.
  _dimmingMechanics->HighlightTargetByShadow();
  ShowGuideHint(*_guide, *_localisation, ui::TutorialNpcPosition::Left, "ChampionshipBegun");
}

void FirstChampionshipReadyToFishingStateStrategy::Exit() {
  _dimmingMechanics->Stop(false);
  _guide->Hide(true);
}

FirstChampionshipTutorialPresenter::FirstChampionshipTutorialPresenter(
    std::shared_ptr<ui::ShadowsUiHighlightController> shadows, std::shared_ptr<ui::InputLockController> inputLock,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
    : _shadows(std::move(shadows)),
      _inputLock(std::move(inputLock)),
      _localisation(std::move(localisation)),
      _tutorialStateModel(std::move(tutorialStateModel)) {}

// Each wait in the lesson takes this token, so a suspended lesson is told to stop before the
// members it uses are destroyed.
FirstChampionshipTutorialPresenter::~FirstChampionshipTutorialPresenter() { _lifetime.Cancel(); }

void FirstChampionshipTutorialPresenter::SetView(const std::shared_ptr<champ::ChampionshipsView>& view) {
  // The task is not awaited, so SetView returns at the lesson's first wait. RunLesson takes its
  // own copy of the pointer, which keeps the view alive across the waits.
  RunLesson(view).Forget();
}

platform::async::Task<void> FirstChampionshipTutorialPresenter::WaitThenHeld() {
  const auto token = _lifetime.Token();
  co_await platform::async::Delay(TouchWaitMs, false, platform::async::FramePhase::Update, token);
  // Asks whether a touch is down, not whether it has just begun, so a finger resting since before
  // the delay ended counts too.
  co_await platform::async::WaitUntil([] { return platform::engine::Input::AnyHeld(); },
                                      platform::async::FramePhase::Update, token);
}

platform::async::Task<void> FirstChampionshipTutorialPresenter::RunLesson(std::shared_ptr<champ::ChampionshipsView> view) {
  using Mvpd = ui::MvpdStaticExtensions;
  const auto popup = view->AsPopup();
  const auto targets = Mvpd::TryGetSubView<champ::ChampionshipMultiTargetsView>(popup);
  const auto players = Mvpd::TryGetSubView<champ::ChampionshipPlayersView>(popup);
  const auto tutorial = Mvpd::TryGetSubView<champ::ChampionshipTutorialView>(popup);
  // Checked before the lock is taken, so an incomplete popup ends the lesson with input and
  // shadows untouched.
  if (!targets || !players || !tutorial) {
    Orvendal::Logger::Log::Error(MissingSubViewError);
    co_return;
  }
  co_await platform::async::NextFrame(platform::async::FramePhase::Update, _lifetime.Token());

  _inputLock->Activate();
  // A hole left from earlier use of the lock would let touches through during the lesson.
  _inputLock->RemoveAllHoles();

  tutorial->Show();
  tutorial->SetTargetsHintText(_localisation->GetTutorialText("ChampionshipTutorFishes"));
  tutorial->SetHintsVisibility(true, false);
  const auto targetsRect = ui::HighlightRectHolderUtils::GetHighlightRect(*targets);
  _shadows->CustomAlpha = ScreenShadowAlpha;
  _shadows->RenderOverShadow(targetsRect);
  _shadows->RenderOverShadow(tutorial->TargetsRect);
  co_await WaitThenHeld();

  // The first step's rects are taken off singly, not with Hide, so the shadow stays up between the
  // steps.
  _shadows->HideRenderOverShadow(*targetsRect);
  if (tutorial->TargetsRect) _shadows->HideRenderOverShadow(*tutorial->TargetsRect);
  tutorial->SetLeaderboardHintText(_localisation->GetTutorialText("ChampionshipTutorLeaderboard"));
  tutorial->SetHintsVisibility(false, true);
  _shadows->RenderOverShadow(ui::HighlightRectHolderUtils::GetHighlightRect(*players));
  _shadows->RenderOverShadow(tutorial->LeaderboardRect);
  // Removes the override; the lesson on screen finishes.
  _tutorialStateModel->PassTutorialAsync(player_state::TutorialPassingType::ChampionshipEvent, true).Forget();
  // The recording was started but not awaited, so this wait begins at once and does not depend on
  // its result.
  co_await WaitThenHeld();

  // The controller is shared, so a leftover 0.9 would also apply to shadows drawn later by others.
  _shadows->CustomAlpha.reset();
  _shadows->Hide(false);
  tutorial->Hide();
  co_await platform::async::Delay(UnlockDelayMs, false, platform::async::FramePhase::Update, _lifetime.Token());
  _inputLock->Deactivate();
}

FirstChampionshipConfigurator::FirstChampionshipConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine,
    std::shared_ptr<FirstChampionshipReadyToFishingStateStrategy> companion,
    std::shared_ptr<FirstChampionshipTutorialPresenter> presenter, std::shared_ptr<ui::IQbPopupService> popupService)
    : _presenter(std::move(presenter)), _popupService(std::move(popupService)) {
  // WhenInState asks for the companion's Exit if the override goes while the machine is in
  // ReadyToFishing; otherwise nothing would take the pointer off the hub.
  AddDirect(StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::ReadyToFishingStateCallbacks>(
                std::move(machine), S::ReadyToFishing, std::move(companion)),
            ExitOnRemoval::WhenInState);
}

void FirstChampionshipConfigurator::AddOverride() {
  TutorialStatesConfigurator::AddOverride();
  // A second listener would start the lesson twice on one showing of the popup.
  if (_popupListener) return;
  // The popup service holds the listener, so the presenter is captured weakly and the callback
  // does nothing once it is gone.
  std::weak_ptr<FirstChampionshipTutorialPresenter> presenter = _presenter;
  _popupListener = ui::IPopupEventsManagerExtensions::AddIPopupShowListener(
      *_popupService, ui::QuellbayPopups::Championships,
      platform::Delegate<void(std::shared_ptr<ui::IPopup>)>([presenter](std::shared_ptr<ui::IPopup> popup) {
        // The typed SetView is protected in the presenter, so the call goes through IPresenter,
        // which accepts a plain popup.
        if (auto live = presenter.lock()) static_cast<ui::IPresenter&>(*live).SetView(popup);
      }));
}

void FirstChampionshipConfigurator::RemoveOverride() {
  TutorialStatesConfigurator::RemoveOverride();
  Dispose();
}

void FirstChampionshipConfigurator::Dispose() {
  TutorialStatesConfigurator::Dispose();
  // The field is emptied before the listener is disposed, so a repeated Dispose finds nothing to
  // do and a later AddOverride subscribes afresh.
  if (auto listener = std::exchange(_popupListener, nullptr)) listener->Dispose();
}

FirstChampionshipActivationStrategy::FirstChampionshipActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory,
    std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, std::shared_ptr<champ::IChampionshipData> championshipData)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _championshipData(std::move(championshipData)) {}

bool FirstChampionshipActivationStrategy::AddCondition() {
  const int32_t catches = _tutorialStateModel->FishingSuccess().Value();
  // With a threshold of 5 and a championship in progress, 4 catches give false and 5 give true.
  // The test for catches above 0 keeps a player with none out even if the threshold is 0.
  return !_tutorialStateModel->FirstChampionshipTutorialCompleted().Value() && catches > 0 &&
         _championshipData->CurrentChampionshipStatus().Value() == champ::ChampionshipStatus::InProgress &&
         catches >= _gameBalancingProvider->FishesToStartFirstChampionship();
}

void FirstChampionshipActivationStrategy::Subscribe() {
  if (_tutorialStateModel->FirstChampionshipTutorialCompleted().Value() ||
      _gameBalancingProvider->FishesToStartFirstChampionship() <= 0)
    return;
  // These are the changing values AddCondition reads. The balancing threshold is not tracked, so a
  // change to it counts only at the next check that one of these causes.
  TrackProperty(_tutorialStateModel->FishingSuccess());
  TrackProperty(_tutorialStateModel->FirstChampionshipTutorialCompleted());
  TrackProperty(_championshipData->CurrentChampionshipStatus());
}

}  // namespace game::tutorial
