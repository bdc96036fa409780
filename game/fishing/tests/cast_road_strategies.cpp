// The cast road's casting strategy, built apart from the fixture's members,
// the bait-throwing strategy (cast_road_bait_throwing.cpp) and the rest of
// the machine (cast_road_machine.cpp).
#include "game/fishing/tests/cast_road_fixture.h"

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/states/bait_throwing_game_strategy.h"
#include "game/fishing/states/casting_state_strategy.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/scene_test_support.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/fishing/tests/cheat_hook_doubles.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::fishing::testing::cast_road {

namespace {

// Three targets; the last at (0.9, 0.8).
std::shared_ptr<radar::TargetsCollectionData> Targets() {
  auto targets = std::make_shared<radar::TargetsCollectionData>();
  for (int32_t index = 0; index < 3; ++index) {
    auto data = std::make_shared<radar::TargetData>(index);
    // Targets 0 and 1 share one spot, so only index 2 can be told from the others by its position.
    data->SetRelativePosition(index == 2 ? platform::engine::Vector2{0.9f, 0.8f} : platform::engine::Vector2{0.1f, 0.1f});
    // The entry's first part stays null: these targets carry data alone.
    targets->AddTarget({nullptr, data});
  }
  return targets;
}
std::shared_ptr<radar::MarkerData> Marker() {
  auto marker = std::make_shared<radar::MarkerData>();
  // The road test pairs this 0.25 and the last target's 0.8 with a hook at (25,0,80), so a change
  // here calls for a look at that expectation.
  marker->SetRelativePosition(0.25f);
  return marker;
}

}  // namespace

// The order matters: `BuildMachine` hands the casting and bait-throwing strategies to the
// configurator, so both come first.
void CastRoad::BuildStrategies() {
  // The collaborators are given by position and must follow the order of the struct. Those made in
  // place, such as the counting cheat hooks, are not kept in the fixture here, so a test that
  // wants to read them needs a member for them first.
  casting = std::make_shared<CastingStateStrategy>(CastingStateStrategy::Collaborators{
      state, UnitCastArea(), std::make_shared<testing::FishPrefabManagerDouble>(),
      std::make_shared<CameraAnimatorController>(), settings.StartCast, std::make_shared<testing::CountingCheatHooks>(),
      audio, boosters, radarResults.data, Targets(), Marker(), splash,
      std::make_shared<WaterCirclesController>(), settings.Casting, panel, sceneMechanics, provider, vibration,
      rodCards, rodProvider});
  BuildBaitThrowing();
  BuildMachine();
  analytics->OnMiniGameEnded += [this](float duration) { durations.push_back(duration); };
}

}  // namespace game::fishing::testing::cast_road
