#include "game/startup/location_scene_installers.h"

#include <type_traits>
#include <vector>

#include "game/player_state/player_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/stand_ins/analytics_scene_services.h"
#include "game/stand_ins/cards_menu_scene_services.h"
#include "game/stand_ins/cards_menu_services.h"
#include "game/stand_ins/cards_scene_services.h"
#include "game/stand_ins/chests_scene_services.h"
#include "game/stand_ins/duel_screens_scene_services.h"
#include "game/stand_ins/duels_scene_services.h"
#include "game/stand_ins/fishing_scene_services.h"
#include "game/stand_ins/rewards_screens_scene_services.h"
#include "game/stand_ins/ui_framework_services.h"
#include "game/stand_ins/ui_toolkit_scene_services.h"
#include "game/startup/installer_fields.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::startup {

namespace di = platform::di;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;

void GameSceneSettingsInstaller::InstallBindings() { Container().SetName("Game scene settings"); }

void GameSceneInstaller::InstallBindings() {
  auto& container = Container();
  auto field = [](const auto& value, const char* name) -> const auto& { return Filled(value, "GameSceneInstaller", name); };

  container.Bind<si::Area>().WithId(si::AreaType::Fish).FromInstance(field(_fishArea, "_fishArea"));
  container.Bind<si::CastArea>().FromInstance(field(_castArea, "_castArea"));
  container.Bind<si::PullUpPoint>().FromInstance(field(_pullUpPoint, "_pullUpPoint"));
  container.Bind<si::FishPresentationPosition>().FromInstance(field(_fishPresentationPosition, "_fishPresentationPosition"));
  container.Bind<platform::engine::Camera>().FromInstance(field(_sceneCamera, "_sceneCamera"));

  ContainerQuellbayStaticExtensions::BindSelfWithIDisposable<si::RodPreloadController>(container).FromInstance(
      field(_rodPreloadController, "_rodPreloadController"));

  container.Bind<si::CameraAnimatorController>().FromInstance(field(_cameraAnimatorController, "_cameraAnimatorController"));
  container.Bind<si::BlurAnimatorController>().FromInstance(field(_blurAnimatorController, "_blurAnimatorController"));
  container.Bind<si::TintAnimatorController>().FromInstance(field(_tintAnimatorController, "_tintAnimatorController"));
  container.Bind<si::LocationController>().FromInstance(field(_locationController, "_locationController"));
  container.Bind<si::FishBaitController>().FromInstance(field(_fishBaitController, "_fishBaitController"));
  container.Bind<si::WaterCirclesController>().FromInstance(field(_waterCirclesController, "_waterCirclesController"));

  container.Bind<si::SplashController>().WithId(si::SplashType::Hook).FromInstance(field(_hookSplashController, "_hookSplashController"));
  container.Bind<si::SplashController>().WithId(si::SplashType::Fish).FromInstance(field(_fishSplashController, "_fishSplashController"));

  // The scene context's own object carries it; run from another container,
  // this installer's object does.
  auto* scene = platform::engine::SceneContextComponent::ForContainer(&container);
  auto root = platform::engine::SharedOf(scene ? scene->gameObject() : gameObject());
  container.Bind<si::SceneMonoController>().FromMethod(platform::engine::NewComponentOn<si::SceneMonoController>(root)).AsSingle();

  container.Bind<si::ICoreMechanicsModel>().FromSubContainerResolve().ByInstaller<si::CompositeCoreMechanicsInstaller>().AsCached();
  container.Bind<si::IRodMoveStrategy>().To<si::PullingRodMovingStrategy>().AsSingle();
  container.Bind<player_state::ICeremoniesModel>().To<player_state::CeremoniesModel>().AsSingle();
  container.BindInterfacesAndSelfTo<si::AreaUnlockProgressService>().AsSingle().NonLazy();

  container.Install<si::ScenePopupProvidersInstaller>();
  container.Install<si::ActivatableTrackerServiceInstaller>();
  container.Bind<si::RedDotPriorityService>().AsSingle();

  container.BindInterfacesAndSelfTo<si::FishingModelProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<si::FishingModelTypeSelector>().AsSingle();
  container.BindInterfacesAndSelfTo<si::FishProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<si::HardcodedFishingHandler>().AsSingle();
  container.BindInterfacesAndSelfTo<si::NetworkingFishingHandler>().AsSingle();
  container.BindInterfacesAndSelfTo<si::FishingModel>().AsSingle();
  container.BindInterfacesAndSelfTo<si::DuelFishingModel>().AsSingle();
  container.BindInterfacesAndSelfTo<si::DuelFishingHandler>().AsSingle();
  container.Bind<si::DuelChestMechanics>().AsSingle();

  container.Install<FishAndRodInstaller>();
  container.Install<si::FishingGameStateMachineInstaller>();
  container.Install<si::FishingGameStateMachineDuelsOverrideInstaller>();
  container.Install<si::DuelsStateMachineInstaller>();
  container.Install<GameUiMechanicsInstaller>();
  container.Install<si::ReelButtonMechanicsInstaller>();
  container.Install<si::RadarSceneInstaller>();
  container.Install<ScreensSceneInstaller>();

  container.BindInterfacesAndSelfTo<si::CardMenuSharedData>().AsSingle();
  container.Install<si::RodsMenuModelDataInstaller>();
  container.Install<si::LuresMenuInstaller>();

  // Children with their own kernel, ticked and disposed with this container
  // and resolved once the scene's container has.
  ContainerQuellbayStaticExtensions::InstallInIsolatedContainerSceneContext<si::TargetSplashViewInstaller>(container, true);
  container.Install<si::RedDotSystemConfiguratorsInstaller>();
  container.Bind<si::FlyPointsFromEndFishingToScoresVfx>().AsSingle();
  container.Install<FishingGameStateMachineTutorialsOverrideInstaller>();
  container.BindInterfacesTo<si::ActivationStrategiesPriorityManager>().AsSingle();
  container.Install<si::LuresMenuTutorialsInstaller>();
  ContainerQuellbayStaticExtensions::InstallInIsolatedContainerSceneContext<si::GameSceneAnalyticsInstaller>(container, true);

  container.SetName("Game scene");
}

void GameUiInstaller::InstallBindings() {
  auto& container = Container();
  container.SetName("Scene UI");
  const auto& controllersRoot = Filled(_controllersRoot, "GameUiInstaller", "_controllersRoot");

  using Objects = std::vector<std::shared_ptr<platform::engine::GameObject>>;
  auto objects = std::make_shared<Objects>();
  for (int i = 0; i < controllersRoot->childCount(); ++i)
    objects->push_back(platform::engine::SharedOf(controllersRoot->GetChild(i).gameObject()));
  auto group = container.CreateSubContainer();
  group->Bind<Objects>().FromInstance(objects).AsCached().WhenInjectedInto<si::UiPrefabInterfaceGroup>();
  group->Bind<si::UiPrefabInterfaceGroup>().AsSingle().NonLazy();
  // Everything it builds is its own, so it is complete as soon as filled.
  group->ResolveRoots();
  auto fromGroup = container.Bind<si::UiPrefabInterfaceGroup>();
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(fromGroup, std::move(group));

  container.Bind<si::IUiElementTransformProvider>().To<si::UiElementTransformProvider>().AsSingle();
  container.Bind<platform::ui::Canvas>().FromInstance(Filled(_mainCanvas, "GameUiInstaller", "_mainCanvas"));
  container.Bind<si::IUiMutabilitySettingsSetup>().To<si::InjectUiMutabilitySettingsSetup>().AsSingle();
}

void ScreensSceneInstaller::InstallBindings() {
  auto& container = Container();
  container.Install<si::CardsMenuInstaller>();
  using Pages = si::MvpdStaticExtensions;
  Pages::BindPageDataAndSystemFromFactory<si::ShopMenuPageSystem, si::ShopMenuPageData>(container, true, false);
  Pages::BindPageDataAndSystemFromFactory<si::QuestEventsPageSystem, si::QuestEventsPageData>(container, true, false);
  Pages::BindPageDataAndSystemFromFactory<si::ChampionshipsPageSystem, si::ChampionshipsPageData>(container, true, false);
}

void FishAndRodInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<si::RodAssetPathGetter>().AsSingle();
  container.BindFactory<si::RodGameObjectFactory>().Binding().AsSingle();
  container.Bind<si::IGameRodProvider, si::IGameRodProviderLoader>().To<si::GameRodProvider>().AsSingle();
  container.Install<si::GameRodMvpdInstaller>();
  container.Bind<si::FishPrefabManager>().AsSingle();
  container.BindFactory<si::FishGameObjectFactory>().Binding().AsSingle();
}

void GameUiMechanicsInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<si::ChestSceneMechanics>().AsSingle().NonLazy();
  container.Bind<si::BoostersSceneMechanics>().AsSingle().NonLazy();
}

void GameAudioSystemsInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<si::ReelAudioSettings>().FromInstance(Filled(_reelAudioSettings, "GameAudioSystemsInstaller", "_reelAudioSettings"));
  container.Bind<si::AmbientAudioSystem>().AsSingle();
  container.Bind<si::MusicAudioSystem>().AsSingle();
  container.Bind<si::MixedAudioSystem>().AsSingle();
  container.Bind<si::FishingGameAudioSystem>().AsSingle();
  container.Bind<si::FishingGameUiAudioSystem>().AsSingle();
}

void EditorGameSettingsInstaller::InstallBindings() {
  auto& container = Container();
  auto bind = [&container](const auto& value, const char* name) {
    using T = typename std::decay_t<decltype(value)>::element_type;
    container.Bind<T>().FromInstance(Filled(value, "EditorGameSettingsInstaller", name));
  };
  bind(_rodUpgradeLocalSettings, "_rodUpgradeLocalSettings");
  bind(_aiPullerSettings, "_aiPullerSettings");
  bind(_fcMechanics, "_fcMechanics");
  bind(_fishingTensionsConfigs, "_fishingTensionsConfigs");
  bind(_fishingProcessConfig, "_fishingProcessConfig");
  bind(_LongHoldMechanicsConfig, "_LongHoldMechanicsConfig");
  bind(_tutorialStep3Settings, "_tutorialStep3Settings");
  bind(_tutorialState2Settings, "_tutorialState2Settings");
  bind(_tutorialTensionLimitPullingState, "_tutorialTensionLimitPullingState");
}

void FishingGameStateMachineTutorialsOverrideInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<player_state::BoostersTutorialStateModel>().AsSingle();
  // Decided once, when the scene's container is built.
  if (player_state::Duel1CompletedTmpFlagSetupStrategy::AddCondition(*container.Resolve<player_state::TutorialStateModel>())) {
    auto strategy = container.Bind<player_state::Duel1CompletedTmpFlagSetupStrategy>().AsSingle().NonLazy();
    ContainerQuellbayStaticExtensions::UnbindOnResolve(strategy);
  }
}

}  // namespace game::startup
