#pragma once
// The tutorial's analytics in a location scene: the reel work is counted
// from each entry into the pull to its exit, and leaving a round's result
// screen publishes the counts of that pull while the tutorial is not passed
// (checked at each exit, so passing it stops the events at once). Its
// actions sit on the round machine beside the game's own; the scene's end or
// Dispose, whichever comes first, takes everything off.
#include <memory>

#include "game/analytics/tutorial/tutorial_analytic_models.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class TutorialStateModel;
}
namespace game::services::analytics {
class AnalyticsService;
}
namespace game::services::performance {
class ISceneDestroyNotifier;
}
namespace game::state_machine {
class FishingGameStateMachine;
}

namespace game::analytics {

class TutorialCastButtonTracker;

class TutorialAnalyticsConfigurator final : public platform::IDisposable {
 public:
  using FishingFactory = TutorialFishingAnalyticModel::Factory;
  using Dependencies =
      platform::di::Deps<services::performance::ISceneDestroyNotifier, services::analytics::AnalyticsService,
                         TutorialCastButtonTracker, player_state::TutorialStateModel,
                         state_machine::FishingGameStateMachine, FishingFactory>;

  TutorialAnalyticsConfigurator(std::shared_ptr<services::performance::ISceneDestroyNotifier> sceneController,
                                std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                                std::shared_ptr<TutorialCastButtonTracker> tracker,
                                std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine,
                                std::shared_ptr<FishingFactory> fishingFactory);
  ~TutorialAnalyticsConfigurator() override { Dispose(); }
  TutorialAnalyticsConfigurator(const TutorialAnalyticsConfigurator&) = delete;
  TutorialAnalyticsConfigurator& operator=(const TutorialAnalyticsConfigurator&) = delete;

  void Dispose() override { _subscriptions.Dispose(); }

 private:
  void FireTutorialFishing();

  std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
  std::shared_ptr<TutorialCastButtonTracker> _tracker;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<FishingFactory> _fishingFactory;
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::analytics
