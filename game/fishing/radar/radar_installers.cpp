/*
 * Decides which container owns each part of the radar and which parts the rest of the scene can
 * reach. The scene installer fills a private child container, nests the splash model one level
 * deeper, and then forwards chosen contracts outwards, so that a request to the scene container is
 * answered by the child's own instance. Creation starts from outside: when the radar system is
 * instantiated through the scene container, the child's eager objects are created too.
 */
#include "game/fishing/radar/radar_installers.h"

#include "game/fishing/radar/probability_calculator.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_timers.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_balancing_provider.h"
#include "game/player_state/cards/boosters_faces.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::fishing::radar {

using Quellbay::Utils::ContainerQuellbayStaticExtensions;
namespace di = platform::di;

namespace {

// Binds a contract in the outer container that is answered from the child, so both sides work with
// the same object. The binding is returned so that a caller can go on to make it eager or attach a
// callback.
template <class T>
di::ContractBinder<T> Expose(di::DiContainer& container, const std::shared_ptr<di::DiContainer>& child) {
  auto binding = container.Bind<T>();
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached<T>(binding, child);
  return binding;
}

}  // namespace

void RadarProjectInstaller::InstallBindings() { Container().BindInterfacesTo<RadarResultData>().AsSingle(); }

void RadarSceneInstaller::InstallBindings() {
  auto& container = Container();
  auto child = container.CreateSubContainer();
  ContainerQuellbayStaticExtensions::BindKernelManually(child);

  // These lure and unlock models are eager within the child, but that takes effect only when the
  // child's roots are resolved, which the radar system's callback below does. The lures model can
  // also be resolved by its concrete type.
  child->BindInterfacesAndSelfTo<RadarLuresModel>().AsSingle().NonLazy();
  child->BindInterfacesTo<RadarLuresData>().AsSingle();
  child->BindInterfacesTo<RadarBoostersUnlockModel>().AsSingle().NonLazy();
  child->BindInterfacesTo<RadarBoostersUnlockData>().AsSingle();
  child->BindInterfacesTo<RadarUnlockModel>().AsSingle().NonLazy();
  child->BindInterfacesTo<RadarUnlockData>().AsSingle();
  child->BindInterfacesTo<FieldModel>().AsSingle();
  child->BindInterfacesTo<FieldData>().AsSingle();
  child->BindInterfacesTo<RadarBoostersModel>().AsSingle();
  child->BindInterfacesTo<RadarBoostersData>().AsSingle();
  child->BindInterfacesTo<TargetsCollectionModel>().AsSingle();
  child->BindInterfacesTo<TargetsCollectionData>().AsSingle();
  child->BindInterfacesTo<TargetFactory>().AsSingle();
  child->BindInterfacesTo<MarkerModel>().AsSingle();
  child->BindInterfacesTo<MarkerData>().AsSingle();
  child->BindInterfacesTo<ProbabilityCalculator>().AsSingle();
  child->BindInterfacesTo<RadarSystem>().AsSingle();
  // Only the model is bound here; the result data it belongs with is bound by the project
  // installer.
  child->BindInterfacesTo<RadarResultModel>().AsSingle();
  // The timer bound by the nested installer stays inside this container and is not offered to the
  // rest of the radar.
  auto splashChild = child->CreateSubContainer();
  splashChild->Install<TargetSplashModelInstaller>();
  // The splash model travels two steps: from the nested container to the child here, and from the
  // child to the scene container further down.
  auto splashModel = child->Bind<ITargetSplashModel>();
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached<ITargetSplashModel>(splashModel, splashChild);
  child->BindInterfacesTo<TargetSplashData>().AsSingle();

  // Contracts missing from this list, such as those of the target factory and the probability
  // calculator, are not forwarded to the scene container. A new radar service that the scene needs
  // must be added here as well as bound above.
  Expose<IRadarLuresData>(container, child);
  Expose<IRadarUnlockData>(container, child);
  Expose<IRadarBoostersUnlockData>(container, child);
  Expose<IFieldModel>(container, child);
  Expose<IFieldData>(container, child);
  Expose<IRadarBoostersData>(container, child);
  Expose<ITargetsCollectionModel>(container, child);
  Expose<ITargetsCollectionData>(container, child);
  Expose<IMarkerData>(container, child);
  // The child's eager models come with the radar system, when the scene
  // resolves its own eager objects.
  Expose<IRadarSystem>(container, child)
      .OnInstantiated([weak = std::weak_ptr<di::DiContainer>(child)](di::InjectContext&, const std::shared_ptr<IRadarSystem>&) {
        // The callback holds the child weakly, so it does not itself prolong the child's life. If
        // the child is already gone, nothing is resolved.
        if (auto radar = weak.lock()) radar->ResolveRoots();
      })
      .NonLazy();
  Expose<IRadarResultModel>(container, child);
  Expose<ITargetSplashModel>(container, child).NonLazy();
  Expose<ITargetSplashData>(container, child);
}

void TargetSplashModelInstaller::InstallBindings() {
  // The helper needs a shared pointer, while the installer has only a reference. This works only
  // for a container that is already owned by a shared pointer, as one from CreateSubContainer is.
  ContainerQuellbayStaticExtensions::BindKernelManually(Container().shared_from_this());
  Container().BindInterfacesTo<EngineSyncedTimer>().AsSingle();
  Container().BindInterfacesTo<TargetSplashModel>().AsSingle();
}

void TargetSplashViewInstaller::InstallBindings() {
  // The presenter is created eagerly, while the path getter and the factory wait until they are
  // asked for. The getter's path is also the address under which the splash template is
  // registered.
  Container().BindInterfacesAndSelfTo<SceneTargetSplashPresenter>().AsSingle().NonLazy();
  Container().BindInterfacesTo<TargetSplashPathGetter>().AsSingle();
  Container().Bind<TargetSplashFactory>().AsSingle();
}

}  // namespace game::fishing::radar
