#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/networking/environment_controller.h"
#include "game/services/dynamic_assets/dynamic_assets_settings_model.h"
#include "game/startup/startup_asset_steps.h"
#include "game/startup/testing/recording_app_update_model.h"
#include "game/startup/testing/recording_preloaders.h"
#include "game/startup/tests/startup_steps_fixture.h"
#include "platform/assets/addressables.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"

namespace game::startup::testing {
namespace {

// One preload fails at once while another stays open. The step must wait for the open one before
// it reports the failure, so no preload is still running when the caller learns of it.
TEST_F(StartupSteps, DynamicAssetsWaitForEveryPreloadBeforeFailing) {
  log->Fail("BoosterSpriteProvider.Preload", "broken atlas");
  log->Hold("QuestEventsSpriteProvider.Preload");
  auto step = std::make_shared<PreloadDynamicAssetsStep>(
      std::make_shared<RecordingPreloader<game::services::dynamic_assets::ItemSpriteProvider>>(log, "ItemSpriteProvider"),
      std::make_shared<RecordingPreloader<game::services::dynamic_assets::MultipleItemSpriteProvider>>(log, "MultipleItemSpriteProvider"),
      std::make_shared<RecordingPreloader<game::services::dynamic_assets::ShopItemSpriteProvider>>(log, "ShopItemSpriteProvider"),
      std::make_shared<RecordingPreloader<game::services::dynamic_assets::SimpleCardSpriteProvider>>(log, "SimpleCardSpriteProvider"),
      std::make_shared<RecordingPreloader<game::services::dynamic_assets::ChestSpriteProvider>>(log, "ChestSpriteProvider"),
      std::make_shared<RecordingPreloader<game::services::dynamic_assets::BoosterSpriteProvider>>(log, "BoosterSpriteProvider"),
      std::make_shared<RecordingPreloader<game::services::dynamic_assets::ItemSpriteLayoutDefinitionProvider>>(log, "ItemSpriteLayoutDefinitionProvider"),
      std::make_shared<RecordingPreloader<game::services::dynamic_assets::StarProgressSpriteProvider>>(log, "StarProgressSpriteProvider"),
      std::make_shared<RecordingAudioObjectProvider>(log),
      std::make_shared<RecordingPreloader<game::services::dynamic_assets::QuestEventsSpriteProvider>>(log, "QuestEventsSpriteProvider"));
  auto run = step->Run();
  // All ten preloads start inside Run, before any frame, and the failure of the sixth does not
  // stop the four after it.
  EXPECT_EQ(log->Calls.size(), 10u);
  EXPECT_EQ(log->Calls[5], "BoosterSpriteProvider.Preload");
  // Audio is passed in ninth but starts last, after the quest events.
  EXPECT_EQ(log->Calls.back(), "AudioObjectProvider.Preload");
  engine.Step(2);
  // The failure is already known, yet the run is still open because of the held preload.
  EXPECT_FALSE(run.IsCompleted());
  log->Release("QuestEventsSpriteProvider.Preload");
  engine.Step(1);
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_EQ(MessageOf(run.Exception()), "broken atlas");
}

// The update check runs beside the game's entry: neither a slow check nor a failing one may hold
// it up.
TEST_F(StartupSteps, TheGameIsEnteredEvenWhileTheUpdateCheckRuns) {
  log->Hold("AppUpdateModel.FetchAppUpdateInfo");
  auto step = std::make_shared<FinalStartupStep>(appEvents, std::make_shared<RecordingAppUpdateModel>(log));
  step->Run();
  // No frame is stepped before these checks, so the game has to be entered inside Run itself.
  EXPECT_TRUE(appEvents->OnGameEntered.Triggered());
  EXPECT_TRUE(IProgressStateExtension::Completed(*step->Progress()));

  log->Fail("AppUpdateModel.FetchAppUpdateInfo", "no store");
  // The second step gets fresh event data, because the event in the first has already been
  // triggered.
  auto again = std::make_shared<FinalStartupStep>(std::make_shared<AppEventsData>(),
                                                  std::make_shared<RecordingAppUpdateModel>(log));
  again->Run();
  engine.Step(1);
  // Nobody awaits the update check, so its error arrives at the handler for unhandled errors,
  // exactly once.
  ASSERT_EQ(unhandled.size(), 1u);
  EXPECT_EQ(MessageOf(unhandled[0]), "no store");
}

TEST_F(StartupSteps, TheCatalogueIsInitialisedOncePerProcess) {
  platform::engine::ApplicationPaths::SetResourcesPath(ORV_TEST_DATA_DIR);
  platform::engine::Application::SetVersion("1.2.3");
  networking::EnvironmentController controller(true);
  // The address is static and may hold a value from earlier, so it is emptied to let the first
  // call fill in its default.
  services::dynamic_assets::DynamicAssetsSettingsModel::Url.reset();
  InitAssetCatalogStep::InitAssetCatalogStuff(controller);
  EXPECT_EQ(services::dynamic_assets::DynamicAssetsSettingsModel::ToString(),
            "URL:" + std::string(InitAssetCatalogStep::BundlesUrl) + ", Environment:prod, BuildVersion:1.2.3");
  services::dynamic_assets::DynamicAssetsSettingsModel::Url = "https://elsewhere.invalid";
  // A second call keeps an address that is already set: only an empty one is replaced by
  // BundlesUrl.
  InitAssetCatalogStep::InitAssetCatalogStuff(controller);
  EXPECT_EQ(services::dynamic_assets::DynamicAssetsSettingsModel::ToString(), "URL:https://elsewhere.invalid, Environment:prod, BuildVersion:1.2.3");

  // The boot sequence initialised it; the strategy's run only completes.
  platform::assets::Addressables::Initialize(InitAssetCatalogStep::CatalogFolder());
  // Set by hand as a marker. The controller below would give "prod", as it did above, so finding
  // "dev" after the run shows that the step did not set up the catalogue again.
  services::dynamic_assets::DynamicAssetsSettingsModel::Environment = "dev";
  auto strategyStep = std::make_shared<InitAssetCatalogStep>(std::make_shared<networking::EnvironmentController>(true),
                                                             appEvents);
  ASSERT_TRUE(strategyStep->Run().IsCompletedSuccessfully());
  EXPECT_EQ(services::dynamic_assets::DynamicAssetsSettingsModel::ToString(), "URL:https://elsewhere.invalid, Environment:dev, BuildVersion:1.2.3");
  EXPECT_TRUE(appEvents->OnAssetCatalogInited.Triggered());
  EXPECT_FLOAT_EQ(strategyStep->Progress()->Progress(), 1.0f);
  EXPECT_TRUE(IProgressStateExtension::Completed(*strategyStep->Progress()));
}

}  // namespace
}  // namespace game::startup::testing
