#pragma once
// Measures the pulling fight for the end-of-fishing event: the power moves
// activated during the pull and the energy of its last frame in which the
// fish was still alive. A pull's start resets both and starts sampling at
// each end of frame; the round's result (landed or not) stops it, and the
// values stay for the event until the next pull. One per location scene;
// the scene's end takes its state and scene subscriptions off. Main thread.
#include <cstdint>
#include <memory>

#include "game/fishing/strategy_ids.h"
#include "game/services/analytics/fishing_analytics_faces.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::player_state {
class FishingStateModel;
}

namespace game::services::performance {
class ISceneDestroyNotifier;
}

namespace game::fishing {

class FinishFishingAnalyticPropertyTracker final : public services::analytics::IFinishFishingAnalyticsTrackerData {
 public:
  template <class TCallbacks>
  using Strategy = std::shared_ptr<state_machine::BaseGameState<TCallbacks>>;
  template <class TCallbacks, platform::di::FixedString Name>
  using StrategyId = platform::di::Id<state_machine::BaseGameState<TCallbacks>, Name>;
  using Dependencies =
      platform::di::Deps<Quellbay::Utils::CoroutineManager, player_state::FishingStateModel,
                         services::performance::ISceneDestroyNotifier,
                         StrategyId<state_machine::PullingStateCallbacks, strategy_ids::Pulling>,
                         StrategyId<state_machine::BasicStateCallbacks, strategy_ids::SuccessfulFishing>,
                         StrategyId<state_machine::BasicStateCallbacks, strategy_ids::UnsuccessfulFishing>>;
  using Interfaces = platform::di::Contracts<services::analytics::IFinishFishingAnalyticsTrackerData>;

  FinishFishingAnalyticPropertyTracker(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                       std::shared_ptr<player_state::FishingStateModel> fishingState,
                                       std::shared_ptr<services::performance::ISceneDestroyNotifier> sceneController,
                                       Strategy<state_machine::PullingStateCallbacks> pullingStrategy,
                                       Strategy<state_machine::BasicStateCallbacks> successfulFishingStrategy,
                                       Strategy<state_machine::BasicStateCallbacks> unsuccessfulFishingStrategy);
  ~FinishFishingAnalyticPropertyTracker() override;
  FinishFishingAnalyticPropertyTracker(const FinishFishingAnalyticPropertyTracker&) = delete;
  FinishFishingAnalyticPropertyTracker& operator=(const FinishFishingAnalyticPropertyTracker&) = delete;

  int32_t PowerMoveActivations() const override { return _powerMoveActivations; }
  float EnergySum() const override { return _lastEnergy + static_cast<float>(_powerMoveActivations); }

  // A pull already tracked is stopped first, so its counting never doubles.
  void StartTracking();
  void StopTracking();
  void OnSceneDestroy();

 private:
  platform::engine::Routine TrackingRoutine();
  void SampleEnergy();

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<player_state::FishingStateModel> _fishingState;
  std::shared_ptr<services::performance::ISceneDestroyNotifier> _sceneController;
  Strategy<state_machine::PullingStateCallbacks> _pullingStrategy;
  Strategy<state_machine::BasicStateCallbacks> _successfulFishingStrategy;
  Strategy<state_machine::BasicStateCallbacks> _unsuccessfulFishingStrategy;

  platform::CompositeDisposable _stateAndSceneSubscriptions;
  platform::DisposablePtr _powerMoveSubscription;
  platform::engine::RoutineHandle _routine;
  int32_t _powerMoveActivations = 0;
  float _lastEnergy = 0;
};

}  // namespace game::fishing
