// The booster panel fixture's scene mechanics over a scripted fishing model,
// apart from the panel's half of the fixture.
#include "game/features/cards/tests/booster_slots_fixture.h"

namespace game::features::cards::testing {

// Needs the service, panel, radar, lure, inventory, preloads and duels to be set up already, for
// it makes none of them. The mechanics come last because they take the objects made above.
void BoosterSlotsTest::MakeMechanics() {
  lurePanel = engine::GameObject::Create("LurePanel")->AddComponent<RecordingLurePanel>();
  fishing = std::make_shared<ScriptedFishingModel>();
  fishing->self = fishing;
  state = std::make_shared<player_state::FishingStateModel>(
      inventory, std::make_shared<player_state::SettableEquippedRodCardsData>(),
      std::make_shared<player_state::testing::FakeGameRulesBalancing>(),
      std::make_shared<player_state::testing::FakeFishingResultBalancingProvider>(),
      std::make_shared<player_state::TensionData>(), std::make_shared<player_state::CustomFishBestFishIds>());
  // The test with sonar left expects this 0.5 back as "sonar 1 0.500000" among the fishing model's
  // calls.
  radar->SetProbabilityResult({0.5f, ::game::fishing::radar::RadarResultType::Nice});
  // Kept in a member so that a test can destroy its game object and check that the mechanics stop.
  sceneObject = engine::GameObject::Create("Scene")->AddComponent<::game::fishing::SceneMonoController>();
  mechanics = std::make_shared<BoostersSceneMechanics>(service, panel, lurePanel, radar, lure, inventory, preloads,
                                                       state, duels, fishing, sceneObject);
}

}  // namespace game::features::cards::testing
