// The radar's composition in a project and a scene container: what the
// scene serves, what it keeps inside, and what outlives it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/fishing/radar/probability_calculator.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_installers.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/fishing/tests/radar_composition_fixture.h"
#include "game/services/analytics/fishing_analytics_faces.h"
#include "game/services/dynamic_assets/addressables_load_data.h"
#include "platform/di/di_container.h"

namespace game::fishing::radar {
namespace {
using testing::Composition;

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
  // The rod-throw event reads the same record through its own face.
  EXPECT_EQ(project->Resolve<services::analytics::IRadarProbabilityData>()->LastProbability(), 0.6f);

  auto next = Scene();
  EXPECT_EQ(next.container->Resolve<IRadarResultData>(), data);
  next.container->Resolve<IRadarResultModel>()->ResetResult();
  EXPECT_EQ(data->Result().Value(), MinigameResult{});
  next.Close();
}

}  // namespace
}  // namespace game::fishing::radar
