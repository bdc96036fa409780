/*
 * Builds the radar's project container from fakes and shared state, then opens location scenes
 * over it as child containers. Scene binds the scene's parts, makes the eager objects and starts a
 * kernel, in that order, and Close ends that kernel while the project container stays for the next
 * scene.
 */
#include "game/fishing/tests/radar_composition_fixture.h"

#include "game/fishing/radar/radar_installers.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/player_state/cards/boosters_faces.h"

namespace game::fishing::radar::testing {

namespace ps = game::player_state;

// The project's bindings and the scene's installers, compiled here once.
Composition::Composition() {
  project->BindInterfacesTo<FakeRadarBalancing>().FromInstance(balancing);
  project->Bind<ps::IUserInventoryReader>().FromInstance(inventory);
  project->Bind<player_state::IBoostersService>().FromInstance(std::make_shared<FakeBoosters>());
  project->Bind<ps::IEquippedLureCardsData>().FromInstance(equipped);
  project->Bind<ps::ICardsSystem>().FromInstance(std::make_shared<FakeLureCards>());
  project->Bind<ps::DuelStateModel>().FromInstance(duel);
  project->Bind<ps::ICardsUpgradeSystem>().FromInstance(std::make_shared<ps::testing::FakeCardsUpgradeSystem>());
  project->Bind<player_state::IRodBoostersService>().FromInstance(std::make_shared<FakeRodBoosters>());
  project->Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
  project->Install<RadarProjectInstaller>();
  equipped->Lure.SetValue(Lure(4));
}

Composition::~Composition() = default;

// Both pointers stay set after this, so the container can live on until the Location itself is
// dropped.
void Composition::Location::Close() {
  kernel->Dispose();
  kernel->LateDispose();
}

Composition::Location Composition::Scene(const std::function<void(platform::di::DiContainer&)>& install) {
  Location location;
  location.container = project->CreateSubContainer("location");
  location.container->Bind<CastArea>().FromInstance(castObject->AddComponent<CastArea>());
  location.container->Install<RadarSceneInstaller>();
  // The extra bindings must be in place before ResolveRoots makes the eager objects; an empty
  // function would throw if called.
  if (install) install(*location.container);
  location.container->ResolveRoots();
  location.kernel = location.container->Instantiate<platform::di::Kernel>();
  location.kernel->Initialize();
  return location;
}

}  // namespace game::fishing::radar::testing
