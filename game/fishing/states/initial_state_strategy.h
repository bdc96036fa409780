#pragma once
// The strategy of the round's first state. On every start it plays the
// location's ambience and blinks the fishing interface on for one frame,
// which announces that the initial state was entered; once the player has
// pressed Play and the blink is over it either resumes the unfinished last
// duel (the machine stays in Initial for the duel flow to interrupt) or
// leaves the state for the pre-fishing ceremonies.
#include <array>
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/duel_faces.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class DuelStateModel;
class PlayerStateModel;
}  // namespace game::player_state
namespace game::startup {
class AppEventsData;
}
namespace game::ui {
class UiPrefabInterfaceGroup;
}

namespace game::fishing {

class AmbientAudioSystem;

class InitialStateStrategy final : public state_machine::BaseGameState<state_machine::InitialStateCallbacks> {
 public:
  InitialStateStrategy(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                       std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                       std::shared_ptr<ui::UiPrefabInterfaceGroup> fishingGameInterfaceGroup,
                       std::shared_ptr<fishing::AmbientAudioSystem> ambientAudioSystem,
                       std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
                       std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                       std::shared_ptr<startup::AppEventsData> appEventsData);
  // Its routines end with it: they read its fields.
  ~InitialStateStrategy() override;

  // Stops the routines of an earlier start, of any instance.
  void Start(std::shared_ptr<state_machine::InitialStateCallbacks> callbacks) override;

 private:
  platform::engine::Routine BlinkElements();
  platform::engine::Routine TrackPlayButton();

  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  std::shared_ptr<ui::UiPrefabInterfaceGroup> _fishingGameInterfaceGroup;
  std::shared_ptr<fishing::AmbientAudioSystem> _ambientAudioSystem;
  std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  bool _blinkCompleted = false;
  std::array<platform::engine::RoutineHandle, 2> _ownRoutines;

  // Shared by all instances: a start stops the routines of the previous one,
  // also one from an earlier scene.
  static inline platform::engine::RoutineHandle _blinkElementsCoroutine;
  static inline platform::engine::RoutineHandle _trackPlayButtonCoroutine;
};

}  // namespace game::fishing

// Its construction is compiled with the strategy, which includes the models;
// the units that bind it need only this header.
ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::InitialStateStrategy);
