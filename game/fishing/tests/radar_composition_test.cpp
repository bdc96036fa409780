// The radar's composition in a project and a scene container, and the
// shipped radar layouts' presenters against the real radar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/radar/probability_calculator.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_field_views.h"
#include "game/fishing/radar/radar_installers.h"
#include "game/fishing/radar/radar_layouts.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_result_views.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_timers.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/stand_ins/duels_services.h"
#include "game/stand_ins/startup_services.h"
#include "platform/di/di_container.h"
#include "platform/di/kernel.h"
#include "platform/engine/game_object.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::fishing::radar {
namespace {
namespace si = game::stand_ins;
namespace ps = game::player_state;
namespace sb = game::services::balancing;
using testing::FakeRadarBalancing;
using testing::Lure;
using Log = std::vector<std::string>;

// The project container with what the radar reads of the rest of the game,
// and a location scene over it.
class Composition : public ::testing::Test, protected testing::Frames {
 protected:
  Composition() {
    project->BindInterfacesTo<FakeRadarBalancing>().FromInstance(balancing);
    project->Bind<ps::IUserInventoryReader>().FromInstance(inventory);
    project->Bind<player_state::IBoostersService>().FromInstance(std::make_shared<testing::FakeBoosters>());
    project->Bind<ps::IEquippedLureCardsData>().FromInstance(equipped);
    project->Bind<ps::ICardsSystem>().FromInstance(std::make_shared<testing::FakeLureCards>());
    project->Bind<ps::DuelStateModel>().FromInstance(duel);
    project->Bind<ps::ICardsUpgradeSystem>().FromInstance(std::make_shared<ps::testing::FakeCardsUpgradeSystem>());
    project->Bind<player_state::IRodBoostersService>().FromInstance(std::make_shared<testing::FakeRodBoosters>());
    project->Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
    project->Install<RadarProjectInstaller>();
    equipped->Lure.SetValue(Lure(4));
  }
  // A location scene run as its context would: built, its eager objects
  // made, its kernel started; Close disposes it.
  struct Location {
    void Close() {
      kernel->Dispose();
      kernel->LateDispose();
    }
    std::shared_ptr<platform::di::DiContainer> container;
    std::shared_ptr<platform::di::Kernel> kernel;
  };
  // `install` adds the scene's other parts before it is built.
  Location Scene(const std::function<void(platform::di::DiContainer&)>& install = {}) {
    Location location;
    location.container = project->CreateSubContainer("location");
    location.container->Bind<CastArea>().FromInstance(castObject->AddComponent<CastArea>());
    location.container->Install<RadarSceneInstaller>();
    if (install) install(*location.container);
    location.container->ResolveRoots();
    location.kernel = location.container->Instantiate<platform::di::Kernel>();
    location.kernel->Initialize();
    return location;
  }

  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<ps::UserInventory> inventory = testing::MakeInventory();
  std::shared_ptr<ps::testing::FakeEquippedLureCardsData> equipped = std::make_shared<ps::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<ps::DuelStateModel> duel = testing::MakeDuel();
  std::shared_ptr<platform::engine::GameObject> castObject = platform::engine::GameObject::Create("cast area");
  std::shared_ptr<platform::di::DiContainer> project = std::make_shared<platform::di::DiContainer>("project");
};

TEST_F(Composition, TheSceneServesItsThirteenContractsWithTheEagerOnesMade) {
  auto location = Scene();
  auto& scene = location.container;
  // Made with the scene: the lures are known and the target follows the equipped lure.
  const auto lures = scene->Resolve<IRadarLuresData>();
  EXPECT_TRUE(lures->Initialized().Value());
  const auto targets = scene->Resolve<ITargetsCollectionData>();
  ASSERT_EQ(targets->Targets().Count(), 1u);
  EXPECT_EQ(targets->TryGetTarget(0)->Data->FishId(), 4);
  EXPECT_TRUE(scene->Resolve<IRadarUnlockData>()->Unlocked().Value());
  EXPECT_FALSE(scene->Resolve<IRadarBoostersUnlockData>()->Unlocked().Value());
  EXPECT_TRUE(scene->Resolve<IFieldData>()->Initialized().Value());
  EXPECT_EQ(scene->Resolve<IRadarSystem>(), scene->Resolve<IRadarSystem>());
  for (const bool served : {scene->HasBinding<IFieldModel>(), scene->HasBinding<IRadarBoostersData>(),
                            scene->HasBinding<ITargetsCollectionModel>(), scene->HasBinding<IMarkerData>(),
                            scene->HasBinding<IRadarResultModel>(), scene->HasBinding<ITargetSplashModel>(),
                            scene->HasBinding<ITargetSplashData>()})
    EXPECT_TRUE(served);
  EXPECT_NE(scene->Resolve<ITargetSplashModel>(), nullptr);
  EXPECT_NE(scene->Resolve<ITargetSplashData>(), nullptr);
  // The radar's inner parts stay inside it.
  EXPECT_FALSE(scene->HasBinding<IMarkerModel>());
  EXPECT_FALSE(scene->HasBinding<IProbabilityCalculator>());

  // The scene's splash view and its presenter in a child of their own.
  auto views = scene->CreateSubContainer();
  views->Install<TargetSplashViewInstaller>();
  EXPECT_EQ(views->Resolve<services::dynamic_assets::IAssetPathGetter<TargetSplashLoadData>>()->GetPrefabPath({}),
            "FishSplashes/FishSplash.prefab");
  // The splash factory it holds does not hold it in turn: the child goes
  // when its owner lets it go.
  ASSERT_NE(views->Resolve<TargetSplashFactory>(), nullptr);
  const std::weak_ptr<platform::di::DiContainer> viewsAlive = views;
  views.reset();
  EXPECT_TRUE(viewsAlive.expired());
  location.Close();
}

TEST_F(Composition, TheResultDataOutlivesALocationChange) {
  auto scene = Scene();
  const MinigameResult played{4, 0, {1, 2, 3}, {1, 1, 1}, {0.6f, RadarResultType::Great}};
  scene.container->Resolve<IRadarResultModel>()->SaveResult(played);
  scene.Close();
  scene = {};
  const auto data = project->Resolve<IRadarResultData>();
  EXPECT_EQ(data->Result().Value(), played);
  EXPECT_EQ(data->ProbabilityResult(), played.ProbabilityResult);

  auto next = Scene();
  EXPECT_EQ(next.container->Resolve<IRadarResultData>(), data);
  next.container->Resolve<IRadarResultModel>()->ResetResult();
  EXPECT_EQ(data->Result().Value(), MinigameResult{});
  next.Close();
}


class NoLureLoadData final : public services::dynamic_assets::ILureCardAddressablesLoadDataProvider {
 public:
  services::dynamic_assets::BaseSpriteLoadData GetData(int32_t, int32_t fishId, bool) const override {
    return {"NoneLureTextures.spriteatlas", "lure_" + std::to_string(fishId)};
  }
};

nlohmann::json ShippedLayout(const std::string& file) {
  std::ifstream in(std::filesystem::path(platform::test_data::TestPath("ORV_SHIPPED_RESOURCES")) / "AssetCatalog" / "Layouts" /
                   "Radar" / file);
  return nlohmann::json::parse(in);
}

TEST_F(Composition, TheShippedRadarLayoutsMakeTheirPresentersAgainstTheRealRadar) {
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  namespace da = services::dynamic_assets;
  namespace loc = services::localisation;
  auto localisation = std::make_shared<loc::LocalisationDataProvider>(nullptr, std::make_shared<loc::StorageLocalisationProvider>(),
                                                                      nullptr, nullptr, nullptr);
  project->Bind<loc::LocalisationDataProvider>().FromInstance(localisation);
  project->Bind<da::AddressablesCardRarityMaterialFactory>().FromInstance(
      std::make_shared<da::AddressablesCardRarityMaterialFactory>(localisation, nullptr));
  project->Bind<da::AddressableSpriteFactory>().FromInstance(std::make_shared<da::AddressableSpriteFactory>(localisation, nullptr));
  project->Bind<da::ILureCardAddressablesLoadDataProvider>().FromInstance(std::make_shared<NoLureLoadData>());
  project->Bind<si::DuelFlowManager>().FromInstance(std::make_shared<si::DuelFlowManager>());
  // Made from templates and copied, as an interface tree makes them.
  const std::shared_ptr<platform::engine::GameObject> templates[] = {
      MakeRadarFieldLayout(ShippedLayout("RadarField.json")), MakeRadarIconFlyPositionsLayout(ShippedLayout("RadarIconFlyPositions.json")),
      MakeRadarLayout(ShippedLayout("Radar.json")), MakeCurrentLureInformationLayout(ShippedLayout("CurrentLureInformation.json"))};
  const auto fieldLayout = platform::engine::Instantiate(*templates[0]);
  const auto flyLayout = platform::engine::Instantiate(*templates[1]);
  const auto radarLayout = platform::engine::Instantiate(*templates[2]);
  const auto panelLayout = platform::engine::Instantiate(*templates[3]);
  auto location = Scene([&](platform::di::DiContainer& scene) {
    for (const auto& layout : {fieldLayout, flyLayout, radarLayout, panelLayout})
      for (const auto& installer : layout->GetComponentsInChildren<platform::engine::MonoInstaller>(true)) installer->InstallInto(scene);
  });
  auto& scene = location.container;
  const auto fieldInstaller = fieldLayout->GetComponent<RadarFieldViewInstaller>();
  const auto radarInstaller = radarLayout->GetComponent<RadarViewInstaller>();
  fieldInstaller->Child()->ResolveRoots();
  radarInstaller->Child()->ResolveRoots();

  // The splash of the radar field splashes at its own place.
  EXPECT_EQ(dynamic_cast<TargetSplashView&>(*fieldInstaller->_targetSplashView)._verticalOffset, 0);
  EXPECT_EQ(scene->Resolve<RadarFieldActivation>(), fieldLayout->GetComponent<RadarFieldActivation>());
  EXPECT_EQ(scene->Resolve<hud::CurrentLureInformationController>(), panelLayout->GetComponent<hud::CurrentLureInformationController>());
  // The bait-throwing state's radar screen and hints are the laid-out ones.
  EXPECT_EQ(scene->Resolve<hud::BaitThrowingInterfaceController>(),
            radarLayout->GetComponentInChildren<hud::BaitThrowingInterfaceController>(true));
  EXPECT_EQ(scene->Resolve<hud::BoosterHintController>(), radarLayout->GetComponentInChildren<hud::BoosterHintController>(true));
  const auto flyPositions = scene->Resolve<RadarIconFlyPositions>();
  EXPECT_EQ(flyPositions, flyLayout->GetComponent<RadarIconFlyPositions>());

  // The field presenter follows the real field model and reports to it.
  auto shown = scene->Resolve<IFieldModel>()->ShowAsync();
  EXPECT_TRUE(fieldInstaller->_fieldView->_animator->GetBool(FieldView::ShownKey));
  Seconds(0.5);
  EXPECT_TRUE(shown.IsCompleted());

  // The result presenter presents what the real model saves and reports it.
  radarInstaller->_resultView->_fishIconAnim->Construct(flyPositions);
  const auto results = scene->Resolve<IRadarResultModel>();
  results->SaveResult(MinigameResult(4, 0, {1, 1, 0}, {1, 1, 1}, {0.5f, RadarResultType::Great}));
  auto presented = results->WaitForPresentationAsync({});
  EXPECT_EQ(radarInstaller->_resultView->_animator->TriggerHistory(), std::vector<std::string>{"Show"});
  Seconds(1);
  EXPECT_FALSE(presented.IsCompleted());
  Seconds(1);
  EXPECT_TRUE(presented.IsCompleted());
  location.Close();
  for (const auto& layout : {fieldLayout, flyLayout, radarLayout, panelLayout, templates[0], templates[1], templates[2], templates[3]})
    platform::engine::Object::DestroyImmediate(layout.get());
}

}  // namespace
}  // namespace game::fishing::radar
