#include "game/startup/startup_flow_installers.h"

#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/recording_bindings.h"
#include "game/startup/all_startup_data.h"
#include "game/startup/startup_asset_steps.h"
#include "game/startup/startup_flow_data.h"
#include "game/startup/startup_flow_model.h"
#include "game/startup/startup_scene.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/startup_strategy.h"
#include "libs/game_utils/di_container_extensions.h"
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

class AsyncLoadStartupFactory final : public IStartupStrategyFactory {
 public:
  using Dependencies = di::Deps<di::DiContainer>;
  explicit AsyncLoadStartupFactory(di::DiContainer& container) : container_(container) {}
  std::shared_ptr<IStartupStrategy> Create() override { return container_.Instantiate<AsyncLoadStartup>(); }

 private:
  di::DiContainer& container_;
};

template <class... Steps>
void BindSteps(di::DiContainer& container) {
  (ProgressStepExtensions::BindIProgressStepFactory<Steps>(container).AsSingle(), ...);
}

}  // namespace

void StartupFlowDataAndModelInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<StartupFlowData>().AsSingle();
  container.Bind<StartupFlowModel>().AsSingle().NonLazy();
  container.Bind<IStartupStrategyFactory>()
      .FromSubContainerResolve()
      .ByMethod([](di::DiContainer& sub) {
        sub.Bind<IStartupStrategyFactory>().To<AsyncLoadStartupFactory>().AsSingle();
        BindSteps<InitOrvendalStuffStep, StartupBaseInitStep, InitAssetCatalogStep, SyncStorageStep, AuthStep,
                  FetchAllDataStep, SyncUserDataStep, FetchAdditionalDataStep, InitLocalDailyChallengeStep,
                  InitAudioSystemStep, InitCardSystemStep, InitialiseAreaRewardsStep, LoadLocationStrategy, CustomSdkSetup,
                  InitAdvertisementStep, PreloadDynamicAssetsStep, PreloadDisposeProtectedAtlasesStep, FinalStartupStep>(sub);
      })
      .AsCached();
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

void FetchAllDataInstaller::InstallBindings() {
  using Quellbay::Utils::ContainerQuellbayStaticExtensions;
  auto child = Container().CreateSubContainer();
  child->BindInterfacesTo<FetchAllStartupDataModel>().AsSingle();
  child->BindInterfacesTo<AllStartupData>().AsSingle();
  child->Bind<NetworkingStartupHandler>().AsSingle();
  auto fetch = Container().Bind<IFetchAllStartupDataModel>();
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached<IFetchAllStartupDataModel>(fetch, child);
  auto signIn = Container().Bind<networking::IFetchAllStartupDataModel>();
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached<networking::IFetchAllStartupDataModel>(signIn, child);
  auto record = Container().Bind<IAllStartupData>();
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached<IAllStartupData>(record, child);
}

}  // namespace game::startup
