// The cast road's four real strategies and the machine's configurator over
// them, built apart from the fixture's members: each half is a unit of its own.
#include "game/fishing/tests/cast_road_fixture.h"

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/bait_throwing_game_strategy.h"
#include "game/fishing/casting_state_strategy.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/tests/scene_test_support.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/duel_state_model.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/developer_tools_services.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::fishing::testing::cast_road {

namespace si = game::stand_ins;

namespace {

std::shared_ptr<hud::BoosterHintController> MakeBoosterHints() {
  auto hints = platform::engine::GameObject::Create("BoosterHints")->AddComponent<hud::BoosterHintController>();
  for (auto* hint : {&hints->_firstHint, &hints->_secondHint})
    *hint = platform::engine::GameObject::Create("Hint", &hints->transform())->AddComponent<hud::BoosterHint>();
  return hints;
}

// Three targets; the last at (0.9, 0.8).
std::shared_ptr<radar::TargetsCollectionData> Targets() {
  auto targets = std::make_shared<radar::TargetsCollectionData>();
  for (int32_t index = 0; index < 3; ++index) {
    auto data = std::make_shared<radar::TargetData>(index);
    data->SetRelativePosition(index == 2 ? platform::engine::Vector2{0.9f, 0.8f} : platform::engine::Vector2{0.1f, 0.1f});
    targets->AddTarget({nullptr, data});
  }
  return targets;
}
std::shared_ptr<radar::MarkerData> Marker() {
  auto marker = std::make_shared<radar::MarkerData>();
  marker->SetRelativePosition(0.25f);
  return marker;
}

}  // namespace

void CastRoad::BuildStrategies() {
  casting = std::make_shared<CastingStateStrategy>(CastingStateStrategy::Collaborators{
      state, UnitCastArea(), std::make_shared<testing::FishPrefabManagerDouble>(),
      std::make_shared<CameraAnimatorController>(), settings.StartCast, std::make_shared<si::FishingCheats>(),
      audio, boosters, radarResults.data, Targets(), Marker(), splash,
      std::make_shared<WaterCirclesController>(), settings.Casting, panel, sceneMechanics, provider, vibration,
      rodCards, rodProvider});
  baitThrowing = std::make_shared<BaitThrowingGameStrategy>(BaitThrowingGameStrategy::Collaborators{
      game::fishing::testing::MakeHub(), settings.BaitThrowing, settings.Casting, boosters, duel,
      shopModel, radar, radarResults.model, std::make_shared<testing::IdleTargetsCollection>(),
      std::make_shared<testing::NoRadarLures>(), std::make_shared<testing::IdleTargetSplash>(), baitScreen,
      platform::engine::GameObject::Create("RadarField")->AddComponent<radar::RadarFieldActivation>(), reelInput,
      platform::engine::GameObject::Create("ReelButton")->AddComponent<ReelButtonController>(),
      platform::engine::GameObject::Create("ReelButtonText")->AddComponent<ReelButtonTextController>(), panel,
      boosterSlots, MakeBoosterHints(), global, rodProvider});
  waiting = std::make_shared<WaitingStateStrategy>(settings.Waiting, sceneMechanics, panel, provider, state, global);
  biting = std::make_shared<FishBitingStateStrategy>(host, settings.Biting, std::make_shared<game::fishing::testing::StillRodMoveStrategy>(), panel,
                                                     audio, rodProvider);
  configurator = std::make_shared<FishingGameStatesConfigurator>(
      machine, readyToFishing, casting, baitThrowing, analytics, waiting, biting, pulling, Make<sm::BasicStateCallbacks>("S"),
      Make<sm::BasicStateCallbacks>("U"), Make<sm::BasicStateCallbacks>("P"), Make<sm::InterruptCallbacks>("I"), initial,
      shop, preFishing);
  machine->OnTransitionHappen += [this](sm::FishingGameStateMachine::TransitionType t) {
    states.push_back(ToString(t.Destination));
  };
  analytics->OnMiniGameEnded += [this](float duration) { durations.push_back(duration); };
}

}  // namespace game::fishing::testing::cast_road
