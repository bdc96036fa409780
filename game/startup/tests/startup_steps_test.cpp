#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/startup/all_startup_data.h"
#include "game/startup/tests/startup_steps_fixture.h"
#include "libs/protocol_client/operation_exception.h"
#include "libs/storage/storage_initializer.h"

namespace game::startup::testing {
namespace {

using Strings = std::vector<std::string>;

Dto::UserAdsDTO Ads(int marker) {
  Dto::UserAdsDTO ads;
  ads.LuresRefreshed = marker;
  return ads;
}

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
    fields.BranchName = "B";
    CopyStartupResponse(std::move(response), fields);
    EXPECT_TRUE(fields.IsValid);
    EXPECT_EQ(fields.BranchName, "B");
    EXPECT_EQ(fields.Version, 12);
    EXPECT_EQ(fields.FreeChestId, 4);
    EXPECT_EQ(fields.Rods->size(), 2u);
    EXPECT_EQ(fields.ChampionshipEvent ? std::optional(fields.ChampionshipEvent->FinishTime) : std::nullopt, row.eventFinish);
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

class FailingStartupHandler final : public NetworkingStartupHandler {
 public:
  FailingStartupHandler() : NetworkingStartupHandler(nullptr, nullptr) {}
  Task<StartupResponse> RunStartupOperation() override {
    throw Orvendal::Protocol::CustomOperations::OperationException<void>("StartupFailed", 5);
    co_return StartupResponse{};
  }
};

class RecordingStorageInitializer final : public Orvendal::BalanceStorage::IStorageInitializer {
 public:
  void UpdateBranch(int32_t branchId) override { branches.push_back(branchId); }
  std::vector<int32_t> branches;
};

TEST_F(StartupSteps, AFailedFetchInvalidatesTheSessionAndLeavesTheRecordInvalid) {
  auto storage = std::make_shared<RecordingStorageInitializer>();
  auto model = std::make_shared<FetchAllStartupDataModel>(std::make_shared<FailingStartupHandler>(), data, session, storage);
  model->SetStorageBranch(3, "B");
  auto step = std::make_shared<FetchAllDataStep>(model);
  auto run = step->Run();
  engine.Step(1);
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_EQ(MessageOf(run.Exception()), "StartupFailed");
  EXPECT_EQ(session->invalidations, Strings{"StartupFailed"});
  EXPECT_EQ(storage->branches, std::vector<int32_t>{3});
  EXPECT_FALSE(data->IsValid());
  EXPECT_EQ(data->Fields().BranchName, "B");
}

}  // namespace
}  // namespace game::startup::testing
