/*
 * Builds the flying-item bindings in layers: the scene container gets the runner, the destination
 * rule and two contracts, the spawner and the facade, each answered by its own sub-container. The
 * renderer pool, the override copies and the separate mechanics are bound only inside those
 * sub-containers, while the mechanics take the runner, spawner and destination rule from the scene
 * container. Each sub-container is moved away once it is filled, so a new inner binding must go
 * above that move.
 */
#include "game/ui/flying_items/fly_mechanics_installer.h"

#include "game/services/audio/audio_system.h"
#include "game/services/balancing/balancing_families.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/flying_items/flying_item_runner.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/mesh_cloning_spawner.h"
#include "game/ui/popup_manager.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/transform.h"

namespace game::ui {

namespace di = platform::di;
namespace engine = platform::engine;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

void FlyMechanicsInstaller::InstallBindings() {
  auto& container = Container();
  // One runner has to serve both the mechanics and the facade: the facade's HasActiveAnimations
  // reads this runner, and would miss flights registered on another instance.
  container.BindInterfacesAndSelfTo<FlyingItemRunner>().AsSingle();

  auto spawnerContainer = container.CreateSubContainer();
  const auto pool = _pool;
  // Starts with 20 renderers; needing a 21st while all are out creates just one more.
  spawnerContainer->BindMemoryPool<UiExtractedMeshRendererPool>()
      .WithInitialSize(RendererPoolInitialSize)
      .ExpandByOneAtATime()
      .FromMethod([pool](di::DiContainer&) {
        auto object = engine::GameObject::Create("UiExtractedMeshRenderer", pool.get());
        return object->AddComponent<UiExtractedMeshRenderer>();
      });
  spawnerContainer->Bind<IFlyingItemControllerSpawner>()
      .FromMethod([pool](di::InjectContext& context) {
        return std::make_shared<MeshCloningFlyingItemControllerSpawner>(
            context.Container->Resolve<UiExtractedMeshRendererPool>(), pool);
      })
      .AsSingle();
  auto spawner = container.Bind<IFlyingItemControllerSpawner>();
  Ext::FromSubContainerInstanceCached(spawner, std::move(spawnerContainer));

  auto mechanics = container.CreateSubContainer();
  const auto overrides = _overrideProvider;
  mechanics->Bind<IFlyingElementOverrideProvider>()
      .FromMethod([overrides, pool](di::InjectContext&) {
        return std::make_shared<PooledFlyingElementOverrideDecoratorProvider>(*overrides, pool.get());
      })
      .AsCached();
  auto service = mechanics->Bind<IUiItemsFlyMechanicsService>().To<UiItemsFlyMechanicsService>();
  service.AsSingle().NonLazy();
  Ext::UpdateCrossSceneProvider<IUiItemsFlyMechanicsService>(service);
  // One instance answers both tailed-flight contracts, which the facade takes as two separate
  // dependencies.
  mechanics->BindInterfacesTo<TailedItemToUiElementFlyMechanics>().AsSingle();
  mechanics->Bind<IChestToChestSlotFlyMechanics>().To<ChestToChestSlotFlyMechanics>().AsSingle();
  mechanics->Bind<ILureCardToLureButtonFlyMechanics>().To<LureCardToLureButtonFlyMechanics>().AsSingle();
  auto exposed = container.Bind<IUiItemsFlyMechanicsService>();
  Ext::FromSubContainerInstanceCached(exposed, std::move(mechanics));
  exposed.NonLazy();

  container.Bind<IFlyingElementUiDestinationDataSetuper>().To<DefaultIFlyingElementUiDestinationDataSetuper>().AsSingle();
}

}  // namespace game::ui
