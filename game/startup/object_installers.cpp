#include "game/startup/object_installers.h"

#include "game/networking/bad_connection_view_entry.h"
#include "game/startup/installer_fields.h"
#include "game/startup/loaded_objects.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::startup {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace net = game::networking;
using platform::engine::MonoInstaller;

void GameRodInstaller::InstallBindings() {
  auto& container = Container();
  auto field = [](const auto& value, const char* name) -> const auto& { return Filled(value, "GameRodInstaller", name); };
  container.Bind<platform::engine::GameObject>().FromInstance(platform::engine::SharedOf(gameObject()));
  container.Bind<si::IGameRodDeformer>().FromInstance(field(_rodDeformController, "_rodDeformController"));
  container.Bind<si::IGameRodAnimator>().FromInstance(field(_rodAnimatorController, "_rodAnimatorController"));
  container.Bind<si::IGameHook>().FromInstance(field(_hook, "_hook"));
  container.Bind<si::IGameRodRotator, si::RodRotateController>()
      .To<si::RodRotateController>()
      .FromInstance(field(_rodRotateController, "_rodRotateController"));
  container.Bind<si::IRodLine>().FromInstance(field(_lineController, "_lineController"));
  container.Bind<si::IGameRodPointOfInterest>().FromInstance(field(_gameRodPointOfInterest, "_gameRodPointOfInterest"));
  container.Bind<si::IGameRodRings>().FromInstance(field(_rodRingsConnector, "_rodRingsConnector"));
  container.Bind<si::IGameLureCameraTracker>().FromInstance(field(_lureCameraTrackingController, "_lureCameraTrackingController"));
  container.Bind<si::IGameReelRotator>().FromInstance(field(_reelRotationController, "_reelRotationController"));
  container.BindInterfacesTo<si::GameReelRotationPresenter>().AsSingle().NonLazy();
  container.Bind<si::IGameRod>().To<si::GameRod>().AsSingle();
}

void ServerResponseLoaderInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<si::ServerResponseLoaderPresenter>().AsSingle().NonLazy();
  container.Bind<si::ServerResponseLoaderPopupController>().FromInstance(
      Filled(_serverResponseLoaderPopupController, "ServerResponseLoaderInstaller", "_serverResponseLoaderPopupController"));
  auto* parent = container.Parent();
  if (!parent) throw platform::InvalidOperationException("The server response loader's container has no parent.");
  auto fromPopup = parent->Bind<si::ServerResponseLoaderPresenter>();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(fromPopup, container.shared_from_this());
}

void BadConnectionInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<si::BadConnectionPresenter<net::BadConnectionViewEntryData>>().AsSingle().NonLazy();
  container.Bind<si::HighLatencyView>().FromInstance(Filled(HighLatencyPopup, "BadConnectionInstaller", "HighLatencyPopup"));
}

void AggregateMonoInstaller::Run(MonoInstaller& installer, di::DiContainer& container) {
  // Listing itself would install it again and again.
  if (&installer == this) return;
  di::detail::Arguments none;
  installer.Inject(container, none);
  installer.InstallInto(container);
}

void AggregateMonoInstaller::InstallBindings() {
  auto& container = Container();
  if (installAllInstallersOnThisObject)
    for (const auto& installer : gameObject().GetComponents<MonoInstaller>()) Run(*installer, container);
  for (const auto& installer : installers)
    Run(*Filled(installer, "AggregateMonoInstaller", "installers"), container);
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
  std::vector<std::shared_ptr<AggregateMonoInstaller>> found;
  ForEachLoadedObject([&](const std::shared_ptr<platform::engine::GameObject>& root) {
    for (auto& aggregate : root->GetComponentsInChildren<AggregateMonoInstaller>(false)) found.push_back(std::move(aggregate));
    return false;
  });
  di::detail::Arguments none;
  for (const auto& aggregate : found) {
    aggregate->Inject(container, none);
    aggregate->InstallInto(container);
  }
}

void PersistentObjectScript::Awake() {
  auto& object = gameObject();
  // Only this object leaves its scene, not the hierarchy it sits in.
  if (object.Parent()) object.transform().SetParent(nullptr, true);
  platform::engine::SceneManager::DontDestroyOnLoad(object);
  Quellbay::Utils::DetachedObjects::Register(platform::engine::SharedOf(object));
}

}  // namespace game::startup
