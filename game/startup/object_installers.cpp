/*
 * Installs scene objects into dependency containers. The rod, loader and connection installers
 * bind parts referenced from the scene, and the loader also publishes its presenter to the parent
 * container. The aggregate installer injects and runs other installers against its own container,
 * and the searcher does the same for each aggregate it finds. The persistent component stands
 * apart: it acts on waking and touches no container.
 */
#include "game/startup/object_installers.h"

#include "game/fishing/rod/game_rod.h"
#include "game/fishing/rod/hook_controller.h"
#include "game/fishing/rod/reel_rotation_model.h"
#include "game/fishing/rod/rod_animation.h"
#include "game/fishing/rod/rod_line.h"
#include "game/fishing/rod/rod_rings.h"
#include "game/fishing/scene/reel_rotation_controller.h"

#include "game/networking/bad_connection_view_entry.h"
#include "game/networking/network_state_observers.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/system_popups/bad_connection_presenter.h"
#include "game/ui/system_popups/server_response_loader.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/installer_fields.h"
#include "game/startup/loaded_objects.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::startup {

using Quellbay::Utils::Filled;

namespace di = platform::di;
namespace gu = game::ui;
using platform::engine::MonoInstaller;

void GameRodInstaller::InstallBindings() {
  namespace gf = game::fishing;
  auto& container = Container();
  // Passes a field through Filled with the installer's and the field's names. The nine parts all
  // go through it before the first of them is bound.
  auto field = [](const auto& value, const char* name) -> const auto& { return Filled(value, "GameRodInstaller", name); };
  auto object = platform::engine::SharedOf(gameObject());
  container.Bind<platform::engine::GameObject>().FromInstance(object);
  auto deformer = field(_rodDeformController, "_rodDeformController");
  auto animator = field(_rodAnimatorController, "_rodAnimatorController");
  auto hook = field(_hook, "_hook");
  auto rotator = field(_rodRotateController, "_rodRotateController");
  auto line = field(_lineController, "_lineController");
  auto pointOfInterest = field(_gameRodPointOfInterest, "_gameRodPointOfInterest");
  auto rings = field(_rodRingsConnector, "_rodRingsConnector");
  auto tracker = field(_lureCameraTrackingController, "_lureCameraTrackingController");
  auto reel = field(_reelRotationController, "_reelRotationController");
  container.Bind<gf::IGameRodDeformer>().FromInstance(deformer);
  container.Bind<gf::IGameRodAnimator>().FromInstance(animator);
  // The hook is bound under both its interface and its class, so code asking for either gets the
  // same scene component. The rotator, line, rings and camera tracker follow the same pattern.
  container.Bind<gf::IGameHook, gf::HookController>().To<gf::HookController>().FromInstance(hook);
  container.Bind<gf::IGameRodRotator, gf::RodRotateController>().To<gf::RodRotateController>().FromInstance(rotator);
  container.Bind<gf::IRodLine, gf::CatenaryLineController>().To<gf::CatenaryLineController>().FromInstance(line);
  container.Bind<gf::IGameRodPointOfInterest>().FromInstance(pointOfInterest);
  container.Bind<gf::IGameRodRings, gf::RodRingsConnector>().To<gf::RodRingsConnector>().FromInstance(rings);
  container.Bind<gf::IGameLureCameraTracker, gf::LureCameraTrackingController>()
      .To<gf::LureCameraTrackingController>()
      .FromInstance(tracker);
  container.Bind<gf::IGameReelRotator>().FromInstance(reel);
  container.BindInterfacesTo<gf::GameReelRotationPresenter>().AsSingle().NonLazy();
  // The rod is assembled on first request, so the reel model and data need not be bound yet when
  // this installer runs. The parts are captured by value, which keeps them alive for the binding
  // without relying on the installer.
  container.Bind<gf::IGameRod>()
      .FromMethod([object, deformer, animator, hook, rotator, reel, line, rings, tracker, pointOfInterest](
                      di::InjectContext& context) -> std::shared_ptr<gf::IGameRod> {
        // The rotator is passed twice because GameRod takes it in two places. The arguments follow
        // the constructor's order, which differs from the order of the fields.
        return std::make_shared<gf::GameRod>(object, deformer, animator, hook, rotator, reel, line, rotator,
                                             context.Container->Resolve<gf::IGameReelModel>(),
                                             context.Container->Resolve<gf::IGameReelData>(), rings, tracker,
                                             pointOfInterest);
      })
      .AsSingle();
}

// Points each part reference at the clone's counterpart, so that a copied rod binds its own parts
// and not the template's. A part field added to the installer needs its own line here.
void GameRodInstaller::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_rodDeformController);
  map.Remap(_rodAnimatorController);
  map.Remap(_hook);
  map.Remap(_rodRotateController);
  map.Remap(_reelRotationController);
  map.Remap(_rodRingsConnector);
  map.Remap(_lureCameraTrackingController);
  map.Remap(_lineController);
  map.Remap(_gameRodPointOfInterest);
}

void ServerResponseLoaderInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<gu::ServerResponseLoaderPresenter>().AsSingle().NonLazy();
  container.Bind<gu::ServerResponseLoaderPopupController>().FromInstance(
      Filled(_serverResponseLoaderPopupController, "ServerResponseLoaderInstaller", "_serverResponseLoaderPopupController"));
  // The parent gets a binding that resolves the presenter from this container rather than building
  // a second one. shared_from_this needs the container to be owned by a shared_ptr already.
  auto* parent = container.Parent();
  if (!parent) throw platform::InvalidOperationException("The server response loader's container has no parent.");
  auto fromPopup = parent->Bind<gu::ServerResponseLoaderPresenter>();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(fromPopup, container.shared_from_this());
}

void BadConnectionInstaller::InstallBindings() {
  auto& container = Container();
  // Nothing has to ask for the presenter: NonLazy creates it with the container, and the view
  // bound next is there by then because creation waits for the installers to finish.
  container.Bind<gu::BadConnectionPresenter>().AsSingle().NonLazy();
  container.Bind<gu::HighLatencyView>().FromInstance(Filled(HighLatencyPopup, "BadConnectionInstaller", "HighLatencyPopup"));
}

// Injects the installer before installing it, since its InstallBindings may use what was injected.
// Both steps use the caller's container, so the bindings land beside the aggregate's own. Other
// aggregates are run like any installer.
void AggregateMonoInstaller::Run(MonoInstaller& installer, di::DiContainer& container) {
  // Listing itself would install it again and again.
  if (&installer == this) return;
  di::detail::Arguments none;
  installer.Inject(container, none);
  installer.InstallInto(container);
}

// The sources run in a fixed order into one container. Nothing removes duplicates between them: an
// installer that sits on this object and is also listed goes through Run twice when the flag is
// set.
void AggregateMonoInstaller::InstallBindings() {
  auto& container = Container();
  if (installAllInstallersOnThisObject)
    for (const auto& installer : gameObject().GetComponents<MonoInstaller>()) Run(*installer, container);
  for (const auto& installer : installers)
    Run(*Filled(installer, "AggregateMonoInstaller", "installers"), container);
  // Configuration installers are a separate type that takes the container directly, so they do not
  // go through Run and are not injected here.
  for (const auto& installer : configurationInstallers)
    Filled(installer, "AggregateMonoInstaller", "configurationInstallers")->InstallIntoContainer(container);
  if (!_installFromChildOfRoots) return;
  for (const auto& root : _roots) {
    Filled(root, "AggregateMonoInstaller", "_roots");
    for (int i = 0; i < root->childCount(); ++i)
      for (const auto& installer : root->GetChild(i).gameObject().GetComponents<MonoInstaller>())
        if (installer->enabled()) Run(*installer, container);
  }
}

void AggregateMonoInstallerSearcher::InstallBindings() {
  auto& container = Container();
  // The aggregates are gathered before any is installed, so whatever an installer does to the
  // scene cannot disturb the walk. The shared pointers keep them alive until their turn.
  std::vector<std::shared_ptr<AggregateMonoInstaller>> found;
  ForEachLoadedObject([&](const std::shared_ptr<platform::engine::GameObject>& root) {
    for (auto& aggregate : root->GetComponentsInChildren<AggregateMonoInstaller>(false)) found.push_back(std::move(aggregate));
    return false;
  });
  di::detail::Arguments none;
  for (const auto& aggregate : found) {
    // The same two steps as the aggregate's Run. No self check is needed, because the searcher is
    // not an aggregate and cannot find itself.
    aggregate->Inject(container, none);
    aggregate->InstallInto(container);
  }
}

void PersistentObjectScript::Awake() {
  auto& object = gameObject();
  // Only this object leaves its scene, not the hierarchy it sits in.
  if (object.Parent()) object.transform().SetParent(nullptr, true);
  platform::engine::SceneManager::DontDestroyOnLoad(object);
  // DontDestroyOnLoad only spares the object from scene loads; this registration is what puts it
  // within reach of the hard reload.
  Quellbay::Utils::DetachedObjects::Register(platform::engine::SharedOf(object));
}

}  // namespace game::startup
