#include "game/startup/startup_flow_installers.h"

#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/recording_bindings.h"
#include "game/startup/bindings/startup_steps_bindings.h"
#include "game/startup/startup_flow_data.h"
#include "game/startup/startup_flow_model.h"
#include "game/startup/startup_scene.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene.h"

namespace di = platform::di;
namespace si = game::stand_ins;

namespace game::startup {

namespace {

std::shared_ptr<LoadingViewController> FindLoadingView() {
  using platform::engine::SceneManager;
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    for (const auto& root : SceneManager::GetSceneAt(i).GetRootGameObjects())
      if (auto object = root->GetComponentInChildren<LoadingViewObject>(true)) return object->View;
  return nullptr;
}

}  // namespace

void StartupFlowDataAndModelInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<StartupFlowData>().AsSingle();
  container.Bind<StartupFlowModel>().AsSingle().NonLazy();
  bindings::BindStartupStrategy(container);
  container.Bind<LoadingViewController>().FromInstance(FindLoadingView());
  container.Bind<LoadingViewPresenter>().AsSingle().NonLazy();

  container.Install<si::DeepLinkInstaller>();
  container.BindInterfacesAndSelfTo<si::OutsideSdkService<si::OutsideSdk::AnalyticsMessaging>>().AsSingle();
  container.BindInterfacesAndSelfTo<si::OutsideSdkService<si::OutsideSdk::Attribution>>().AsSingle();
  container.BindInterfacesAndSelfTo<si::OutsideSdkService<si::OutsideSdk::Social>>().AsSingle();
  container.Bind<si::InAppMessageReceiver>()
      .FromMethod([] {
        // Headless there is no messaging activity to register with.
        platform::engine::EngineLog::Log("[InAppMessageReceiver] Registered with addReceiver");
        return std::make_shared<si::InAppMessageReceiver>();
      })
      .AsSingle()
      .NonLazy();
}

}  // namespace game::startup
