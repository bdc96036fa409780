/*
 * Builds the scene the fight lessons run in, from balancing tables given by the test. Build loads
 * the tables before taking the provider, then makes the scene and fishing state and binds them
 * with the lessons' strategies. It announces the scene and finally resolves the three activation
 * strategies into members for the tests. The table helpers stack: the rod table includes the
 * thresholds, and a derived fixture may replace parts of the result.
 */
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/tutorial/tests/lesson_round_parts.h"
#include "game/tutorial/tests/pulling_lessons_fixture.h"

namespace game::tutorial::testing {

nlohmann::json RoundRod() { return {{"Damage", 5}}; }

// Changes three values and leaves the other rows of the shipped table as they are.
nlohmann::json Thresholds() {
  return ShippedRows("TutorialConfigGSI", {{"FailsDeff", {{"Value", 2}}},
                                           {"LazyDeff", {{"Value", 3}}},
                                           {"FishingNumberEnergyUnlock", {{"Value", 1}}}});
}

nlohmann::json WithRodModifier() {
  auto tables = nlohmann::json::object();
  tables["TutorialConfigGSI"] = Thresholds();
  // Build asks for upgrade (1, 1) and so gets damage 5; 777 in the neighbouring row makes a wrong
  // lookup stand out.
  tables["RodModifierGSI"] = Rows({{"1,1", RoundRod()}, {"1,2", {{"Damage", 777}}}});
  return tables;
}

PullingLessons::PullingLessons() = default;
PullingLessons::~PullingLessons() = default;

// Must run before a test uses the scene, the fishing state or the strategies, as it creates them
// all.
void PullingLessons::Build(const nlohmann::json& tables, const std::function<void(platform::di::DiContainer&)>& more) {
  Load(tables);
  balancing = Facade();
  scene = std::make_unique<TutorialTestScene>();
  fishingState = std::make_shared<player_state::FishingStateModel>(
      nullptr, nullptr, scene->rules, nullptr, std::make_shared<player_state::TensionData>(), nullptr);
  const auto roundRod = balancing->GetRodUpgradeModificationBalancing(1, 1);
  // The rod is captured by value and set again at each entry into the fight, so a change a lesson
  // made to it in one fight does not reach the next.
  scene->machine->Configure(S::Pulling).OnEntry(
      platform::Action([this, roundRod] { fishingState->SetNewRodUpgrade(roundRod); }));
  auto& container = scene->BuildGameScene([&](platform::di::DiContainer& c) {
    c.Bind<services::balancing::GameBalancingProvider>().FromInstance(balancing);
    c.Bind<player_state::FishingStateModel>().FromInstance(fishingState);
    c.Bind<fishing::pulling::ICoreMechanicsModel>().FromInstance(mechanics);
    c.Bind<fishing::pulling::UnbreakableLinePullingStateSettings>().FromInstance(lineSettings);
    c.Bind<ModifyRodBalancingPullingStateStrategy>().AsSingle();
    c.Bind<UnbreakableLinePullingStateStrategy>().AsSingle();
    c.Bind<ZeroEnergyPullingStateStrategy>().AsSingle();
    Ext::BindRemoteOverridableActivationStrategy<ModifyRodBalancingStatesActivationStrategy,
                                                 ModifyRodBalancingStatesConfigurator>(c);
    Ext::BindRemoteOverridableActivationStrategy<UnbreakableLineStatesActivationStrategy,
                                                 UnbreakableLineStatesConfigurator>(c);
    Ext::BindRemoteOverridableActivationStrategy<ZeroEnergyStatesActivationStrategy, ZeroEnergyStatesConfigurator>(c);
    // An empty function is allowed and skipped here; calling it would throw
    // std::bad_function_call.
    if (more) more(c);
  });
  // A plain pointer without ownership, usable as long as the scene's container lives.
  sceneContainer = &container;
  scene->AnnounceSceneLoaded();
  rod = container.Resolve<ModifyRodBalancingStatesActivationStrategy>();
  line = container.Resolve<UnbreakableLineStatesActivationStrategy>();
  energy = container.Resolve<ZeroEnergyStatesActivationStrategy>();
}

}  // namespace game::tutorial::testing
