/*
 * Runs both rush lessons on the duel result screens through one body of code, with a
 * DailyChallengeRushLesson supplying what differs. The configurator hooks one companion to both
 * result states; entering dims the screen, shows the guide and locks input, and a tap or the
 * state's exit undoes that through the same Dismiss. Exit then records the step, disarms the
 * lesson and signals the end, in that order. The tap subscription is the state these methods
 * share: while it is set, the companion holds the input lock.
 */
#include "game/tutorial/lessons/daily_challenge_rush_lessons.h"

#include "game/networking/localisation_data_provider.h"
#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/ui/hub_faces.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

namespace {
using D = state_machine::DuelGameStates;
using Data = ui::IDailyChallengeTutorialData;
using System = ui::IDailyChallengeTutorialSystem;
}  // namespace

// Values fill the struct by position, so their order must follow its members. The ready flag and
// the disarm call go together: the start pair here, the victory pair below.
const DailyChallengeRushLesson DailyChallengeRushLesson::FirstPlace{
    &Data::IsRushMechanicStartTutorialReady, "DailyChallengeFirstPlace", &System::DisarmRushMechanicStartTutorial,
    "[DailyChallengeFirstPlaceConfigurator] disposed"};
const DailyChallengeRushLesson DailyChallengeRushLesson::RushMechanic{
    &Data::IsRushMechanicVictoryTutorialReady, "RushMechanicVictory", &System::DisarmRushMechanicVictoryTutorial,
    "[DailyChallengeRushMechanicConfigurator] disposed"};

DailyChallengeDuelResultStateStrategy::DailyChallengeDuelResultStateStrategy(
    const DailyChallengeRushLesson& lesson, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<ui::InputLockController> inputLock, std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
    std::shared_ptr<ui::TutorialNpcController> guide, std::shared_ptr<networking::ILocalisationDataProvider> localisation,
    std::shared_ptr<features::duels::IDuelResultScreenView> resultScreen,
    std::shared_ptr<ui::IDailyChallengeTutorialSystem> tutorialSystem)
    : _lesson(lesson),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _inputLock(std::move(inputLock)),
      _shadows(std::move(shadows)),
      _guide(std::move(guide)),
      _localisation(std::move(localisation)),
      _resultScreen(std::move(resultScreen)),
      _tutorialSystem(std::move(tutorialSystem)) {}

std::shared_ptr<platform::engine::RectTransform> DailyChallengeDuelResultStateStrategy::BadgeTarget() const {
  const auto badge = _resultScreen->DailyChallengeBadgeView();
  // The badge's mask, when it has one, is the shape the cut-out takes.
  if (const auto mask = badge->gameObject().GetComponentInChildren<ui::MaskHolder>())
    if (auto rect = mask->GetComponent<platform::engine::RectTransform>()) return rect;
  // Reached when the badge has no mask holder, and also when the holder's object has no
  // RectTransform.
  return badge->GetComponent<platform::engine::RectTransform>();
}

void DailyChallengeDuelResultStateStrategy::Entry() {
  _shadows->HighlightUiElement(BadgeTarget());
  _guide->Show(GuideSaying(ui::TutorialNpcPosition::Right, _localisation->GetTutorialText(_lesson.guideTextKey)));
  // No holes: every tap lands outside, and nobody else may take the lock
  // away meanwhile.
  _inputLock->Activate();
  _inputLock->ToggleLockState(true);
  _tap = _inputLock->OnOuterAreaClick.Add(platform::Action(this, &DailyChallengeDuelResultStateStrategy::Dismiss));
  // Raised last, when the dimming, the guide and the lock are already in place.
  _tutorialStateModel->DailyChallengeRushTutorialStart.SetValue(true);
}

void DailyChallengeDuelResultStateStrategy::ReleaseLock() {
  // After a tap, Exit comes through here again; the empty subscription then stops a second unlock
  // of a lock this companion no longer holds.
  if (!_tap) return;
  _tap.Reset();
  // Undoes Entry in reverse: the hold comes off before the lock is deactivated.
  _inputLock->ToggleLockState(false);
  _inputLock->Deactivate();
}

void DailyChallengeDuelResultStateStrategy::Dismiss() {
  ReleaseLock();
  _shadows->Hide();
  _guide->Hide();
}

void DailyChallengeDuelResultStateStrategy::Exit() {
  Dismiss();
  _tutorialStateModel->CompleteDailyChallengeFirstPlaceTutor();
  // The ready flag falls and the override goes, inside this call.
  ((*_tutorialSystem).*_lesson.disarm)();
  // Reads a member after the disarm, so the companion must stay alive through the removal of its
  // own override.
  _tutorialStateModel->DailyChallengeRushTutorialEnd.SetValue(true);
}

DailyChallengeDuelResultConfigurator::DailyChallengeDuelResultConfigurator(
    const DailyChallengeRushLesson& lesson, std::shared_ptr<state_machine::DuelStateMachine> machine,
    std::shared_ptr<DailyChallengeDuelResultStateStrategy> companion)
    : _lesson(lesson) {
  using Callbacks = state_machine::BasicStateCallbacks;
  // Both states share one companion, so the pointers are copied on each pass; moving them would
  // leave the DuelLost pass with null ones.
  for (const auto state : {D::DuelWon, D::DuelLost})
    AddImmediate(StateActions::Of<state_machine::DuelStateMachine, D, Callbacks>(machine, state, companion));
}

void DailyChallengeDuelResultConfigurator::Dispose() {
  TutorialStatesConfigurator::Dispose();
  platform::engine::EngineLog::Log(_lesson.disposedLogLine);
}

}  // namespace game::tutorial
