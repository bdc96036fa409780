// The cast road's waiting and biting strategies and the machine's
// configurator over all four, built apart from the casting and
// bait-throwing ones.
#include "game/fishing/tests/cast_road_fixture.h"

#include "game/fishing/machine/fishing_game_states_configurator.h"
#include "game/fishing/states/bait_throwing_game_strategy.h"
#include "game/fishing/states/casting_state_strategy.h"
#include "game/fishing/tests/rod_doubles.h"

namespace game::fishing::testing::cast_road {

// The configurator takes `casting` and `baitThrowing` as they are at this moment, so both must be
// built before this runs; `BuildStrategies` calls it last.
void CastRoad::BuildMachine() {
  waiting = std::make_shared<WaitingStateStrategy>(settings.Waiting, sceneMechanics, panel, provider, state, global);
  biting = std::make_shared<FishBitingStateStrategy>(host, settings.Biting, std::make_shared<game::fishing::testing::StillRodMoveStrategy>(), panel,
                                                     audio, rodProvider);
  configurator = std::make_shared<FishingGameStatesConfigurator>(
      machine, readyToFishing, casting, baitThrowing, analytics, waiting, biting, pulling, Make<sm::BasicStateCallbacks>("S"),
      Make<sm::BasicStateCallbacks>("U"), Make<sm::BasicStateCallbacks>("P"), Make<sm::InterruptCallbacks>("I"), initial,
      shop, preFishing);
  // Each transition adds its destination's name, so `states` holds the road in order without the
  // state the machine started in: a refused sonar cast leaves BaitThrowingMiniGame, StartCast,
  // Casting, ReadyToFishing. The handler holds `this`, so the machine must not fire it once the
  // fixture is gone.
  machine->OnTransitionHappen += [this](sm::FishingGameStateMachine::TransitionType t) {
    states.push_back(ToString(t.Destination));
  };
}

}  // namespace game::fishing::testing::cast_road
