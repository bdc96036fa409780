/*
 * Runs the start-up steps one by one and checks their order, their failures and what they leave in
 * the shared start-up record. The fixture hands the same record, session, app events and call log
 * to the steps it builds, so a test fills the record, runs a step, moves the engine on and reads
 * the results from those objects. Recording features append to one log, which makes order across
 * features visible, and a call in the log can be held or made to fail. The closing tests need no
 * fixture and cover the loading screen's texts and hint choice.
 */
#include <gtest/gtest.h>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/stand_ins/recording_startup_services.h"
#include "game/startup/testing/recording_cards.h"
#include "game/startup/testing/recording_preloaders.h"
#include "game/startup/testing/recording_game_balancing_setup_model.h"
#include "game/startup/all_startup_data.h"
#include "game/startup/build_version_model.h"
#include "game/startup/loading_screen.h"
#include "game/startup/startup_asset_steps.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/tests/startup_test_support.h"
#include "libs/foundation/custom_date.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/assets/addressables.h"
#include "platform/async/cancellation.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace game::startup::testing {
namespace {

namespace si = game::stand_ins;
namespace Enums = ::Common::Base::Types::Enums;
using si::CallLog;
using Strings = std::vector<std::string>;

// Keeps the message of each exception that invalidates the session, in order, so a test can
// compare plain strings. The other session calls do nothing.
class RecordingGameSession final : public networking::IGameSessionSystem {
 public:
  void NewSession() override {}
  void SuspendSession() override {}
  void ResumeSession() override {}
  void InvalidateSession(std::exception_ptr exception) override { invalidations.push_back(MessageOf(exception)); }
  Strings invalidations;
};

Dto::ChampionshipEventDataDTO Event(int32_t finishTime, std::optional<int32_t> achievementPoints) {
  Dto::ChampionshipEventDataDTO event;
  event.FinishTime = finishTime;
  // The pointer stays null when no points are given, so an event without an achievement can be
  // told from one worth 0 points.
  if (achievementPoints) {
    event.Achievement = std::make_shared<Dto::ChampionshipAchievementDTO>();
    event.Achievement->UserLeaderboardPoints = *achievementPoints;
  }
  return event;
}

// The marker is stored in LuresRefreshed so that a test can tell which entry of a list was picked.
Dto::UserAdsDTO Ads(int marker) {
  Dto::UserAdsDTO ads;
  ads.LuresRefreshed = marker;
  return ads;
}

// Members are initialised in the order they are declared: the inventory takes appEvents and
// balancing, and the rods take the inventory, so moving one of them up would hand over a pointer
// that is not built yet.
class StartupSteps : public StartupTest {
 protected:
  // Calls still held in the log are abandoned here, before the members are destroyed, so a test
  // may end while one is pending.
  ~StartupSteps() override { log->AbandonHeld(); }

  template <class Step>
  Task<> Run(const std::shared_ptr<Step>& step) {
    return step->Run();
  }
  // The real boosters service; it says what the step handed it in its
  // set-up line.
  std::shared_ptr<features::cards::BoostersService> MakeBoosters() {
    return std::make_shared<features::cards::BoostersService>(
        std::make_shared<features::cards::BoostersSettings>(), inventory,
        std::make_shared<features::cards::NetworkingBoostersHandler>(nullptr), appEvents, session,
        [] { return std::vector<features::cards::BoosterRow>{{1, Enums::BoosterTypeEnum::Weight, "Weight"}}; });
  }
  // Takes the `data` pointer as it is now; a test that swaps the record has to do it first.
  // Boosters and rods are real and leave no line in the log, while the others report to it.
  std::shared_ptr<FetchAdditionalDataStep> MakeFetchAdditionalDataStep() {
    return std::make_shared<FetchAdditionalDataStep>(
        appEvents, data, session, std::make_shared<si::RecordingOffersService>(log),
        std::make_shared<si::RecordingChestsService>(log), MakeBoosters(),
        std::make_shared<si::RecordingFreeChestModel>(log), std::make_shared<si::RecordingDuelManager>(log),
        std::make_shared<si::RecordingAchievementsModel>(log), std::make_shared<si::RecordingQuestEventsModel>(log),
        std::make_shared<si::RecordingQuestEventDisplaySystem>(log),
        std::make_shared<si::RecordingCollectionRewardsModel>(log), std::make_shared<testing::RecordingLureCardsSystem>(log),
        rods, std::make_shared<si::RecordingShopItemsProvider>(log),
        std::make_shared<si::RecordingFishCollectionsModel>(log),
        std::make_shared<si::RecordingChampionshipSystem<si::IChampionshipLocalTriggerSystem>>(log, "LocalTrigger"),
        std::make_shared<si::RecordingChampionshipSystem<si::IChampionshipLifecycleSystem>>(log, "Lifecycle"),
        std::make_shared<si::RecordingChampionshipSystem<si::IChampionshipPostProcessingSystem>>(log, "PostProcessing"),
        std::make_shared<si::RecordingChampionshipSystem<si::IChampionshipSchedulingSystem>>(log, "Scheduling"),
        std::make_shared<si::RecordingChampionshipStartSystem>(log),
        std::make_shared<si::RecordingChampionshipRewardsSystem>(log),
        std::make_shared<si::RecordingAdvertisementLimitService>(log));
  }
  void MakeValid() { data->MutableFields().IsValid = true; }

  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  std::shared_ptr<AppEventsData> appEvents = std::make_shared<AppEventsData>();
  std::shared_ptr<AllStartupData> data = std::make_shared<AllStartupData>();
  std::shared_ptr<RecordingGameSession> session = std::make_shared<RecordingGameSession>();
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing =
      std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  // The last argument is a shared pointer with no owner that merely points at the engine's main
  // thread, so releasing the inventory does not delete it.
  std::shared_ptr<player_state::UserInventory> inventory = std::make_shared<player_state::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), balancing,
      std::make_shared<player_state::CustomFishValidator>(std::make_shared<player_state::ItemConsts>(appEvents, balancing)),
      appEvents, std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  std::shared_ptr<features::cards::RodCardsSystem> rods = MakeRodsSystemWithoutRods(inventory, appEvents);
};

// The reply's lists are reduced in different ways. With events finishing at 10 and 20, the record
// takes the first, 10; the achievements are gathered from the events that have one, giving {7};
// and of the ads 1, 2, 3 the last is kept.
TEST_F(StartupSteps, StartupRecordCopiesTheReplyAndDerivesItsEventsAndAds) {
  struct Row {
    const char* what;
    std::optional<std::vector<Dto::ChampionshipEventDataDTO>> events;
    std::optional<std::vector<Dto::UserAdsDTO>> ads;
    std::optional<int32_t> eventFinish;
    std::optional<std::vector<int32_t>> achievementPoints;
    std::optional<int32_t> adsMarker;
  };
  const Row rows[] = {
      {"two events, the first without an achievement", std::vector{Event(10, std::nullopt), Event(20, 7)},
       std::vector{Ads(1), Ads(2), Ads(3)}, 10, std::vector<int32_t>{7}, 3},
      {"empty lists", std::vector<Dto::ChampionshipEventDataDTO>{}, std::vector<Dto::UserAdsDTO>{}, std::nullopt,
       std::vector<int32_t>{}, std::nullopt},
      {"absent lists", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    StartupResponse response;
    response.ChampionshipEvents = row.events;
    response.Ads = row.ads;
    response.Version = 12;
    response.FreeChestId = 4;
    response.RodInfoDTOs = std::vector<Dto::RodInfoDTO>(2);
    AllStartupFields fields;
    // Set before the copy to show that copying a reply leaves the branch name alone.
    fields.BranchName = "B";
    CopyStartupResponse(response, fields);
    EXPECT_TRUE(fields.IsValid);
    EXPECT_EQ(fields.BranchName, "B");
    EXPECT_EQ(fields.Version, 12);
    EXPECT_EQ(fields.FreeChestId, 4);
    EXPECT_EQ(fields.Rods->size(), 2u);
    EXPECT_EQ(fields.ChampionshipEvent ? std::optional(fields.ChampionshipEvent->FinishTime) : std::nullopt, row.eventFinish);
    // Stays without a value when the record has no achievements list. An empty list becomes an
    // empty vector instead, so the rows for empty and absent lists are told apart.
    std::optional<std::vector<int32_t>> points;
    if (fields.ChampionshipAchievements) {
      points.emplace();
      for (const auto& a : *fields.ChampionshipAchievements) points->push_back(a.UserLeaderboardPoints);
    }
    EXPECT_EQ(points, row.achievementPoints);
    EXPECT_EQ(fields.UserAds ? fields.UserAds->LuresRefreshed : std::nullopt,
              row.adsMarker);
  }
}

// Fails the start-up request before any reply exists. The base gets null pointers, which the
// override does not use.
class FailingStartupHandler final : public NetworkingStartupHandler {
 public:
  FailingStartupHandler() : NetworkingStartupHandler(nullptr, nullptr) {}
  Task<StartupResponse> RunStartupOperation() override {
    throw Orvendal::Protocol::CustomOperations::OperationException<void>("StartupFailed", 5);
    // Not reached, but the co_return is what makes this function a coroutine. Without it the
    // exception would leave the call itself instead of being raised inside the task.
    co_return StartupResponse{};
  }
};

// Notes the branch ids it is given and touches no storage.
class RecordingStorageInitializer final : public Orvendal::BalanceStorage::IStorageInitializer {
 public:
  void UpdateBranch(int32_t branchId) override { branches.push_back(branchId); }
  std::vector<int32_t> branches;
};

TEST_F(StartupSteps, AFailedFetchInvalidatesTheSessionAndLeavesTheRecordInvalid) {
  auto storage = std::make_shared<RecordingStorageInitializer>();
  auto model = std::make_shared<FetchAllStartupDataModel>(std::make_shared<FailingStartupHandler>(), data, session, storage);
  // The id goes to the storage and the name to the record. Both are checked after the failed
  // fetch: the storage saw 3, and the record keeps "B" although it is not valid.
  model->SetStorageBranch(3, "B");
  auto step = std::make_shared<FetchAllDataStep>(model);
  auto run = step->Run();
  engine.Step(1);
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_EQ(MessageOf(run.Exception()), "StartupFailed");
  // The session is invalidated once, with the same message that the run carries.
  EXPECT_EQ(session->invalidations, Strings{"StartupFailed"});
  EXPECT_EQ(storage->branches, std::vector<int32_t>{3});
  EXPECT_FALSE(data->IsValid());
  EXPECT_EQ(data->Fields().BranchName, "B");
}

TEST_F(StartupSteps, BaseInitPassesOnceReachableWithAMeasuredPing) {
  struct Row {
    bool reachable;
    int ping;
    bool passes;
  };
  // Both conditions are needed, and the lowest ping that counts is 0; the pair of true and -1
  // shows that being reachable is not enough.
  for (const auto& row : {Row{false, 2, false}, Row{true, -1, false}, Row{true, 0, true}, Row{true, 1, true},
                          Row{true, 2, true}})
    EXPECT_EQ(StartupBaseInitStep::NetworkReady(row.reachable, row.ping), row.passes) << row.reachable << " " << row.ping;

  auto preferences = std::make_shared<platform::storage::MemoryPreferences>(platform::storage::PreferenceMap{});
  platform::storage::ScopedPreferences installed(preferences);
  auto network = std::make_shared<networking::NetworkStateObserverData>();
  network->SetInternetReachableState(false);
  // Starts with a good ping but no connection, so the run is held back by reachability alone;
  // further down the two swap roles.
  network->SetLastPingDuration(2);
  auto step = std::make_shared<StartupBaseInitStep>(std::make_shared<ReloadCounter>(), network);
  auto run = step->Run();
  engine.Step(3);
  EXPECT_FALSE(run.IsCompleted());
  // A new ReloadCounter is asked, so the count does not come from the step's own object.
  EXPECT_EQ(ReloadCounter().ReloadCount(), 0);
  EXPECT_EQ(platform::engine::EngineSettings::targetFrameRate, 60);
  network->SetInternetReachableState(true);
  network->SetLastPingDuration(-1);
  engine.Step(3);
  EXPECT_FALSE(run.IsCompleted());
  // From -1 to 0 is the smallest change that completes the wait.
  network->SetLastPingDuration(0);
  engine.Step(1);
  EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(StartupSteps, AnInvalidRecordStopsTheStorageSyncBeforeTheStore) {
  auto step = std::make_shared<SyncStorageStep>(std::make_shared<testing::RecordingGameBalancingSetupModel>(log), data, session,
                                                appEvents);
  auto run = step->Run();
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_EQ(MessageOf(run.Exception()), "All startup data is not valid");
  EXPECT_EQ(session->invalidations, Strings{"All startup data is not valid"});
  // Neither the branch data nor the store was touched, because the validity check comes first.
  EXPECT_TRUE(log->Calls.empty());
  EXPECT_FALSE(appEvents->OnStorageSynced.Triggered());

  MakeValid();
  data->MutableFields().BranchName = "B";
  data->MutableFields().Version = 9;
  data->MutableFields().Deleted = std::vector<int64_t>{1, 2};
  // A new step is built over the same record, which is valid by now, and it completes without an
  // engine step.
  auto synced = std::make_shared<SyncStorageStep>(std::make_shared<testing::RecordingGameBalancingSetupModel>(log), data, session,
                                                  appEvents)
                    ->Run();
  EXPECT_TRUE(synced.IsCompletedSuccessfully());
  // The order matters: branch "B" is set up first, then the store with the Version, 9, as the last
  // number; the leading 2 matches the two Deleted ids.
  EXPECT_EQ(log->Calls, (Strings{"GameBalancingSetupModel.SetupAbTestData B", "GameBalancingSetupModel.SetupAsync 2 0 9"}));
  EXPECT_TRUE(appEvents->OnStorageSynced.Triggered());
}

TEST_F(StartupSteps, AdditionalDataGoesToTheFeaturesInItsOrder) {
  MakeValid();
  auto& fields = data->MutableFields();
  // A finish time ahead of now makes the championship count as running, so it is started. The 5
  // points come back as the available reward.
  fields.ChampionshipEvent = Event(Orvendal::Common::CustomDate::Now() + 100, 5);
  // The record is filled by hand here, so the achievements list, which is otherwise derived from
  // the reply's events, has to be set as well.
  fields.ChampionshipAchievements = std::vector{*fields.ChampionshipEvent->Achievement};
  fields.PurchasedItems = std::vector<Dto::ShopItemDTO>(1);
  auto step = MakeFetchAdditionalDataStep();
  auto run = step->Run();
  // Gives the step's awaited calls up to 16 engine steps to finish.
  engine.Step(16);
  ASSERT_TRUE(run.IsCompletedSuccessfully());
  // The whole log is compared, so an added, dropped or moved call fails the test. The trailing 1
  // of the last line is the single purchased item.
  const Strings expected = {"LureCardsSystem.FetchCards",
                            "OffersService.Setup 0 0",
                            "ChestsService.Setup 0",
                            "FreeChestModel.Setup 0 0",
                            "CollectionRewardsModel.ResetRewards",
                            "AchievementsModel.FetchDataAsync",
                            "QuestEventsModel.Initialize",
                            "QuestEventDisplaySystem.InitialiseAsync",
                            "PostProcessing.Initialise",
                            "Scheduling.Initialise",
                            "Lifecycle.Initialise",
                            "ChampionshipRewardsSystem.SetAvailableReward 5",
                            "ChampionshipStartSystem.StartChampionship " + std::to_string(fields.ChampionshipEvent->FinishTime),
                            "LocalTrigger.Initialise",
                            "DuelManager.FetchLastDuelInfoAsync",
                            "ShopItemsProvider.FetchAllItems",
                            "FishCollectionsModel.Setup",
                            "AdvertisementLimitService.Initialise",
                            "AdvertisementLimitService.UpdateWatchedShopItems 1"};
  EXPECT_EQ(log->Calls, expected);
  EXPECT_TRUE(rods->Initialised()) << "the rods are built from the reply's";
  // The boosters service is real and does not write to the call log, so its set-up is counted by
  // its prefix in the engine's log.
  const auto lines = engineLog->Texts(platform::engine::LogType::Log);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("[BoostersService]"); }),
            1)
      << "the boosters are set up once";
  EXPECT_TRUE(appEvents->OnAdditionalDataGot.Triggered());
  // An empty or absent list of purchased items would leave an error line here; one item is enough
  // to avoid it.
  EXPECT_TRUE(Lines(CapturingLogWriter::Op::Error).empty());
}

// Both rows log an error about the purchased items, but they differ afterwards: an absent list
// skips the update of the watched items, while an empty one still sends it with 0.
TEST_F(StartupSteps, AdLimitsAndAFinishedChampionshipAsTheRecordHoldsThem) {
  struct Row {
    const char* what;
    std::optional<std::vector<Dto::ShopItemDTO>> purchased;
    Strings errors;
    bool updated;
  };
  const Row rows[] = {
      {"absent", std::nullopt, {"_allStartupData.PurchasedItems is null"}, false},
      {"empty", std::vector<Dto::ShopItemDTO>{}, {"_allStartupData.PurchasedItems count is 0"}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The log and the writer live for the whole test, so the first row's lines must go before the
    // second is checked.
    log->Calls.clear();
    logWriter->Clear();
    // Replaced before the step is made below, since the step keeps the record it is given.
    data = std::make_shared<AllStartupData>();
    MakeValid();
    data->MutableFields().PurchasedItems = row.purchased;
    // The championship ended one tick ago: its reward is still offered and the local trigger still
    // set up, but it must not be started again.
    data->MutableFields().ChampionshipEvent = Event(Orvendal::Common::CustomDate::Now() - 1, std::nullopt);
    data->MutableFields().ChampionshipAchievements = std::vector{*Event(0, 3).Achievement};
    auto run = MakeFetchAdditionalDataStep()->Run();
    engine.Step(16);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(Lines(CapturingLogWriter::Op::Error), row.errors);
    EXPECT_TRUE(log->Called("AdvertisementLimitService.Initialise"));
    EXPECT_EQ(log->Called("AdvertisementLimitService.UpdateWatchedShopItems 0"), row.updated);
    EXPECT_TRUE(log->Called("ChampionshipRewardsSystem.SetAvailableReward 3"));
    EXPECT_TRUE(log->Called("LocalTrigger.Initialise"));
    // Searching backwards from position 0 can match at the very start alone, so npos means that
    // the call does not begin with this name.
    for (const auto& call : log->Calls) EXPECT_EQ(call.rfind("ChampionshipStartSystem", 0), std::string::npos) << call;
  }
}

// One preload fails and another is held. The step must start them all, wait for the held one too,
// and report the failure only then.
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
  // All ten preloads are started before the first engine step. The failing one is sixth, at index
  // 5, so its failure did not stop those after it.
  EXPECT_EQ(log->Calls.size(), 10u);
  EXPECT_EQ(log->Calls[5], "BoosterSpriteProvider.Preload");
  // The audio preload is started last, although the quest events provider is the last argument.
  EXPECT_EQ(log->Calls.back(), "AudioObjectProvider.Preload");
  engine.Step(2);
  // The failure is already known, but the held preload keeps the run open.
  EXPECT_FALSE(run.IsCompleted());
  log->Release("QuestEventsSpriteProvider.Preload");
  engine.Step(1);
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_EQ(MessageOf(run.Exception()), "broken atlas");
}

// The update check runs beside the step and is not part of its result: entering the game and full
// progress do not wait for it.
TEST_F(StartupSteps, TheGameIsEnteredEvenWhileTheUpdateCheckRuns) {
  log->Hold("AppUpdateModel.FetchAppUpdateInfo");
  auto step = std::make_shared<FinalStartupStep>(appEvents, std::make_shared<si::RecordingAppUpdateModel>(log));
  step->Run();
  EXPECT_TRUE(appEvents->OnGameEntered.Triggered());
  EXPECT_TRUE(IProgressStateExtension::Completed(*step->Progress()));

  log->Fail("AppUpdateModel.FetchAppUpdateInfo", "no store");
  // New app events are used because the first set has already been triggered.
  auto again = std::make_shared<FinalStartupStep>(std::make_shared<AppEventsData>(),
                                                  std::make_shared<si::RecordingAppUpdateModel>(log));
  again->Run();
  engine.Step(1);
  // A failing check surfaces as an unhandled exception, not through the step's run. The count of 1
  // also shows that the check still held from the first half reported nothing.
  ASSERT_EQ(unhandled.size(), 1u);
  EXPECT_EQ(MessageOf(unhandled[0]), "no store");
}

TEST_F(StartupSteps, TheCatalogueIsInitialisedOncePerProcess) {
  platform::engine::ApplicationPaths::SetResourcesPath(ORV_TEST_DATA_DIR);
  platform::engine::Application::SetVersion("1.2.3");
  networking::EnvironmentController controller(true);
  // The settings are static and outlive a test, so the address is cleared to show the default
  // being filled in.
  DynamicAssetsSettingsModel::Url.reset();
  InitAssetCatalogStep::InitAssetCatalogStuff(controller);
  EXPECT_EQ(DynamicAssetsSettingsModel::ToString(),
            "URL:" + std::string(InitAssetCatalogStep::BundlesUrl) + ", Environment:prod, BuildVersion:1.2.3");
  // An address that is already set survives the second call, so the default applies only when
  // there is none.
  DynamicAssetsSettingsModel::Url = "https://elsewhere.invalid";
  InitAssetCatalogStep::InitAssetCatalogStuff(controller);
  EXPECT_EQ(DynamicAssetsSettingsModel::ToString(), "URL:https://elsewhere.invalid, Environment:prod, BuildVersion:1.2.3");

  // The boot sequence initialised it; the strategy's run only completes.
  platform::assets::Addressables::Initialize(InitAssetCatalogStep::CatalogFolder());
  // Set to a value that the static set-up would replace with "prod". It is still "dev" after the
  // run, so the run did not repeat that set-up.
  DynamicAssetsSettingsModel::Environment = "dev";
  auto strategyStep = std::make_shared<InitAssetCatalogStep>(std::make_shared<networking::EnvironmentController>(true),
                                                             appEvents);
  ASSERT_TRUE(strategyStep->Run().IsCompletedSuccessfully());
  EXPECT_EQ(DynamicAssetsSettingsModel::ToString(), "URL:https://elsewhere.invalid, Environment:dev, BuildVersion:1.2.3");
  EXPECT_TRUE(appEvents->OnAssetCatalogInited.Triggered());
  EXPECT_FLOAT_EQ(strategyStep->Progress()->Progress(), 1.0f);
  EXPECT_TRUE(IProgressStateExtension::Completed(*strategyStep->Progress()));
}

TEST(LoadingScreen, ProgressTextVersionAndBuildVersion) {
  struct Row {
    float progress;
    const char* text;
  };
  // Progress is limited to the range 0 to 1 and shown as a percentage with two decimals: 0.456
  // gives 45.60%, 1.3 gives 100.00% and -0.2 gives 0.00%.
  for (const auto& row : {Row{0.456f, "Loading ...\n45.60%"}, Row{1.3f, "Loading ...\n100.00%"},
                          Row{-0.2f, "Loading ...\n0.00%"}})
    EXPECT_EQ(LoadingViewController::ProgressText("Loading ...", row.progress), row.text);
  // Set before the view and the build version model are created, as both show the application's
  // version.
  platform::engine::Application::SetVersion("1.2.3");
  LoadingViewController view;
  view.Setup(nullptr, nullptr, nullptr);
  EXPECT_EQ(view.VersionText(), "Version: 1.2.3");
  EXPECT_FALSE(view.PlayButton().Visible);
  // The suffix is appended directly to the version, with no separator.
  EXPECT_EQ(BuildVersionModel("b45").FullVersion, "1.2.3b45");
}

// Each hint covers as many draws as its weight. With weights 1, 0 and 3, draw 0 falls to "first",
// "never" covers none, and draws 1 to 3 fall to "third".
TEST(LoadingScreen, HintDrawsFollowTheWeights) {
  const std::vector<LoadingHint> rows = {{"first", 1}, {"never", 0}, {"third", 3}};
  const Strings expected = {"first", "third", "third", "third"};
  for (int32_t draw = 0; draw < 4; ++draw) EXPECT_EQ(LoadingHintsController::PickHint(rows, draw), expected[draw]) << draw;
  // When the weights add up to 0 there is nothing to pick, and the hint is an empty text.
  EXPECT_EQ(LoadingHintsController::PickHint({{"zero", 0}}, 0), "");
}

}  // namespace
}  // namespace game::startup::testing
