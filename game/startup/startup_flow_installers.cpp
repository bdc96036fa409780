/*
 * Binds the start-up flow into the container and finds the loading view among the open scenes. The
 * flow model and the loading presenter are made without waiting for a request, and the model's
 * construction sets the loading going. The analytics, attribution and social services are made
 * only when first asked for.
 */
#include "game/startup/startup_flow_installers.h"

#include "game/networking/environment_controller.h"
#include "game/networking/local_user_data.h"
#include "game/services/app_services/analytics_messaging_sdk_service.h"
#include "game/services/app_services/attribution_sdk_service.h"
#include "game/services/app_services/deep_link_installer.h"
#include "game/services/app_services/in_app_message_receiver.h"
#include "game/services/app_services/social_sdk_service.h"
#include "game/startup/bindings/startup_steps_bindings.h"
#include "game/startup/startup_flow_data.h"
#include "game/startup/startup_flow_model.h"
#include "game/startup/startup_scene.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/scene.h"

namespace di = platform::di;
namespace app = game::services::app_services;

namespace game::startup {

namespace {

// Walks the scenes by index and returns the view of the first match, or null when no root object
// holds one.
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
  // The search runs during installation, so the scene with the loading view must already be open
  // by then.
  container.Bind<LoadingViewController>().FromInstance(FindLoadingView());
  container.Bind<LoadingViewPresenter>().AsSingle().NonLazy();

  // The deep-link bindings first: the attribution service hands its
  // reports to their listener.
  container.Install<app::DeepLinkInstaller>();
  // One factory-made object answers for the receiver and both of its interfaces.
  container.Bind<app::InAppMessageReceiver, app::IInAppMessageEvents, app::IInAppMessageReceiver>()
      .FromFactory<app::InAppMessageReceiverFactory>()
      .AsSingle()
      .NonLazy();
  container.BindInterfacesAndSelfTo<app::AnalyticsMessagingSdkService>().AsSingle();
  container.BindInterfacesAndSelfTo<app::AttributionSdkService>().AsSingle();
  container.BindInterfacesAndSelfTo<app::SocialSdkService>().AsSingle();
}

}  // namespace game::startup
