// The cast road's bait-throwing strategy over the fixture's members, with
// the screen parts it drives, built apart from the other strategies.
#include "game/fishing/tests/cast_road_fixture.h"

#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/states/bait_throwing_game_strategy.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/player_state/duel_state_model.h"

namespace game::fishing::testing::cast_road {

namespace {

std::shared_ptr<hud::BoosterHintController> MakeBoosterHints() {
  auto hints = platform::engine::GameObject::Create("BoosterHints")->AddComponent<hud::BoosterHintController>();
  // Walks the addresses of the two hint fields, so that each gets a hint on its own child object
  // under the controller.
  for (auto* hint : {&hints->_firstHint, &hints->_secondHint})
    *hint = platform::engine::GameObject::Create("Hint", &hints->transform())->AddComponent<hud::BoosterHint>();
  return hints;
}

}  // namespace

// Needs the members it hands over to exist already. They are passed as shared pointers, so a test
// that later sets settings.BaitThrowing->GameEnabled to false, or presses reelInput, still reaches
// the strategy.
void CastRoad::BuildBaitThrowing() {
  // The values fill Collaborators by position, so their order has to follow the order of its
  // fields; two neighbours of the same type could be swapped without a compile error.
  baitThrowing = std::make_shared<BaitThrowingGameStrategy>(BaitThrowingGameStrategy::Collaborators{
      game::fishing::testing::MakeHub(), settings.BaitThrowing, settings.Casting, boosters, duel,
      shopModel, radar, radarResults.model, std::make_shared<testing::IdleTargetsCollection>(),
      std::make_shared<testing::NoRadarLures>(), std::make_shared<testing::IdleTargetSplash>(), baitScreen,
      platform::engine::GameObject::Create("RadarField")->AddComponent<radar::RadarFieldActivation>(), reelInput,
      platform::engine::GameObject::Create("ReelButton")->AddComponent<ReelButtonController>(),
      platform::engine::GameObject::Create("ReelButtonText")->AddComponent<ReelButtonTextController>(), panel,
      boosterSlots, MakeBoosterHints(), global, rodProvider});
}

}  // namespace game::fishing::testing::cast_road
