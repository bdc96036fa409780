#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards/rods/rod_cards_system.h"
#include "game/stand_ins/call_log.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/tests/startup_steps_fixture.h"
#include "libs/foundation/custom_date.h"

namespace game::startup::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(StartupSteps, AdditionalDataGoesToTheFeaturesInItsOrder) {
  MakeValid();
  auto& fields = data->MutableFields();
  // The finish time lies ahead, so the championship is still running and must be started with that
  // same time. The 5 returns below as the available reward.
  fields.ChampionshipEvent = Event(Orvendal::Common::CustomDate::Now() + 100, 5);
  // The list holds the same achievement as the event, yet the reward is expected only once.
  fields.ChampionshipAchievements = std::vector{*fields.ChampionshipEvent->Achievement};
  // One default item is enough, because the log records only how many there were:
  // "UpdateWatchedShopItems 1".
  fields.PurchasedItems = std::vector<Dto::ShopItemDTO>(1);
  auto step = MakeFetchAdditionalDataStep();
  auto run = step->Run();
  engine.Step(16);
  ASSERT_TRUE(run.IsCompletedSuccessfully());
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
  // The whole list is compared, so an extra, missing or moved call fails. A new feature in this
  // step needs its line at the right place above.
  EXPECT_EQ(log->Calls, expected);
  EXPECT_TRUE(rods->Initialised()) << "the rods are built from the reply's";
  const auto lines = engineLog->Texts(platform::engine::LogType::Log);
  // The boosters leave no entry in the call log, so their set-up is counted by the lines they
  // write to the engine log.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("[BoostersService]"); }),
            1)
      << "the boosters are set up once";
  EXPECT_TRUE(appEvents->OnAdditionalDataGot.Triggered());
  EXPECT_TRUE(Lines(CapturingLogWriter::Op::Error).empty());
}

// An absent list and an empty one both log an error, but only the empty list is passed on, as
// "UpdateWatchedShopItems 0". A finished championship still offers its reward but is not started.
TEST_F(StartupSteps, AdLimitsAndAFinishedChampionshipAsTheRecordHoldsThem) {
  struct Row {
    const char* what;
    // No value stands for a field absent from the record, which differs from a list with no items.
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
    // The fixture's log and writer last for the whole test, so both are cleared, or the second row
    // would see the first row's calls and errors.
    log->Calls.clear();
    logWriter->Clear();
    // Each row gets a fresh record, and the step is made after it so that it works on this one.
    data = std::make_shared<AllStartupData>();
    MakeValid();
    data->MutableFields().PurchasedItems = row.purchased;
    // The finish time has just passed and the event carries no achievement, so the reward can only
    // come from the list below.
    data->MutableFields().ChampionshipEvent = Event(Orvendal::Common::CustomDate::Now() - 1, std::nullopt);
    // Event is used here only to build an achievement; its finish time of 0 is dropped.
    data->MutableFields().ChampionshipAchievements = std::vector{*Event(0, 3).Achievement};
    auto run = MakeFetchAdditionalDataStep()->Run();
    engine.Step(16);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(Lines(CapturingLogWriter::Op::Error), row.errors);
    EXPECT_TRUE(log->Called("AdvertisementLimitService.Initialise"));
    EXPECT_EQ(log->Called("AdvertisementLimitService.UpdateWatchedShopItems 0"), row.updated);
    EXPECT_TRUE(log->Called("ChampionshipRewardsSystem.SetAvailableReward 3"));
    EXPECT_TRUE(log->Called("LocalTrigger.Initialise"));
    // Searching backwards from position 0 matches only at the start, so this reads as "does not
    // begin with".
    for (const auto& call : log->Calls) EXPECT_EQ(call.rfind("ChampionshipStartSystem", 0), std::string::npos) << call;
  }
}

}  // namespace
}  // namespace game::startup::testing
