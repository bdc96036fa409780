/*
 * Joins the reel counter to the fishing round machine and turns its counts into an analytics
 * event. Each hook and the scene-end listener becomes a handle in one collection, so a single
 * Dispose undoes the whole set. Entering the pull starts the counter, leaving it stops the
 * counter, and leaving either result state builds the event from the counts still held there and
 * hands it to the analytics service.
 */
#include "game/analytics/tutorial/tutorial_analytics_configurator.h"

#include <utility>

#include "game/analytics/tutorial/tutorial_cast_button_tracker.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/performance/quality_switchers.h"
#include "game/state_machine/fishing_game_state_machine.h"

namespace game::analytics {

namespace {

using TutorialRoundMachine = state_machine::FishingGameStateMachine;
using TutorialRoundState = state_machine::FishingGameStates;

// The machine outlives the scene: each action comes off with its handle.
platform::DisposablePtr AddTutorialEntryAction(const std::shared_ptr<TutorialRoundMachine>& machine,
                                               TutorialRoundState state, platform::Action action) {
  machine->Configure(state).OnEntry(action);
  // The closure shares ownership of the machine, so the machine is still there when the handle is
  // disposed, and it passes back a copy of the same action that was added.
  return platform::Disposable::Create([machine, state, action] { machine->Configure(state).RemoveOnEntry(action); });
}

platform::DisposablePtr AddTutorialExitAction(const std::shared_ptr<TutorialRoundMachine>& machine,
                                              TutorialRoundState state, platform::Action action) {
  machine->Configure(state).OnExit(action);
  return platform::Disposable::Create([machine, state, action] { machine->Configure(state).RemoveOnExit(action); });
}

}  // namespace

TutorialAnalyticsConfigurator::TutorialAnalyticsConfigurator(
    std::shared_ptr<services::performance::ISceneDestroyNotifier> sceneController,
    std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
    std::shared_ptr<TutorialCastButtonTracker> tracker,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<TutorialRoundMachine> stateMachine, std::shared_ptr<FishingFactory> fishingFactory)
    : _analyticsService(std::move(analyticsService)),
      _tracker(std::move(tracker)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _fishingFactory(std::move(fishingFactory)) {
  using State = TutorialRoundState;
  // The callbacks capture a bare this, so they must be gone before the object is; the destructor's
  // Dispose sees to that when the scene has not ended first.
  _subscriptions.Add(sceneController->OnSceneDestroy().Add([this] { Dispose(); }));
  _subscriptions.Add(AddTutorialEntryAction(stateMachine, State::Pulling,
                                            platform::Action([this] { _tracker->StartTracking(); })));
  _subscriptions.Add(AddTutorialExitAction(stateMachine, State::Pulling,
                                           platform::Action([this] { _tracker->StopTracking(); })));
  // Both outcomes share one handler. Stopping the tracker keeps its numbers, so 7 taps and 2 holds
  // counted in the pull still reach the event as 7 and 2 here.
  _subscriptions.Add(AddTutorialExitAction(stateMachine, State::SuccessfulFishing,
                                           platform::Action([this] { FireTutorialFishing(); })));
  _subscriptions.Add(AddTutorialExitAction(stateMachine, State::UnsuccessfulFishing,
                                           platform::Action([this] { FireTutorialFishing(); })));
}

void TutorialAnalyticsConfigurator::FireTutorialFishing() {
  if (_tutorialStateModel->TutorialPassed().Value()) return;
  _analyticsService->FireEvent<TutorialFishingAnalyticModel>(*_fishingFactory->Create());
}

}  // namespace game::analytics
