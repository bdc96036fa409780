#pragma once
// The bite: the line tightens, the bite sound plays and the rod bends into
// the pulling pose, then the state completes by itself. One routine on the
// routine host per entry; leaving the state by another route stops it.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "game/fishing/rod/game_rod_interfaces.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::stand_ins {
}  // namespace game::stand_ins

namespace game::fishing::hud {
class CurrentLureInformationController;
}  // namespace game::fishing::hud

namespace game::fishing {

class IRodMoveStrategy;

class FishingGameAudioSystem;

struct FishBitingStateSettings;

class FishBitingStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks>,
                                      public platform::IDisposable {
 public:
  FishBitingStateStrategy(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                          std::shared_ptr<FishBitingStateSettings> settings,
                          std::shared_ptr<fishing::IRodMoveStrategy> pullingRodMovingStrategy,
                          std::shared_ptr<hud::CurrentLureInformationController> currentLureInformationController,
                          std::shared_ptr<fishing::FishingGameAudioSystem> audioSystem,
                          std::shared_ptr<IGameRodProvider> rodProvider);
  ~FishBitingStateStrategy() override;

  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) override;
  void Exit() override;
  void Dispose() override;

 private:
  platform::engine::Routine Biting();
  platform::engine::Routine SetLineStrength(float value, float time);
  void Stop();

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<FishBitingStateSettings> _settings;
  std::shared_ptr<fishing::IRodMoveStrategy> _pullingRodMovingStrategy;
  std::shared_ptr<hud::CurrentLureInformationController> _currentLureInformationController;
  std::shared_ptr<fishing::FishingGameAudioSystem> _audioSystem;
  std::shared_ptr<IRodLine> _rodLine;
  std::shared_ptr<IGameRodDeformer> _rodDeformer;
  platform::DisposablePtr _rodSubscription;
  platform::engine::RoutineHandle _routine;
  // Set while the routine's last step fires the trigger: the exit it causes
  // must not stop the routine from inside.
  bool _completing = false;
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::FishBitingStateStrategy);
