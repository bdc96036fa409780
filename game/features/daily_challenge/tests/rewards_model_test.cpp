// The waiting daily challenge reward: what the inventory's rewarded place and
// counters write into the reward data, on the main thread only; the server
// refresh of the granted items; and the claim's announcement.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/features/daily_challenge/config/daily_challenge_reward_balancing_provider.h"
#include "game/features/daily_challenge/data/daily_challenge_reward_data.h"
#include "game/features/daily_challenge/data/daily_challenge_reward_model.h"
#include "game/features/daily_challenge/network/daily_challenge_network_handler_face.h"
#include "game/features/daily_challenge/tests/daily_challenge_fakes.h"
#include "game/player_state/currency_accounting.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "platform/engine/frame_driver.h"
#include "platform/system/exceptions.h"

namespace game::features::daily_challenge {
namespace {

namespace sb = services::balancing;
using Orvendal::Logger::CapturingLogWriter;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using CounterItemType = ::Common::Base::Types::Enums::CounterItemType;
using testing::ItemsInventory;
using Response = ::Common::Protocol::RequestAndResponse::DailyChallengeRewardsReceiveResponse;

// Stands in for the balancing table, with rows that a test writes directly. A row counts as
// present by its key alone, so place 5 with an empty prize list still answers true here, and the
// empty list has to be noticed by whoever reads the row.
class TableRewards final : public sb::IDailyChallengeRewardBalancingProvider {
 public:
  bool HasDailyChallengeReward(int32_t place) const override { return rows.count(place) != 0; }
  // Throws std::out_of_range for a place that has no row, so a caller must ask
  // HasDailyChallengeReward first. Each call builds a new row object; rows edited later do not
  // reach one already handed out.
  std::shared_ptr<const sb::DailyChallengeRewardRow> GetDailyChallengeRewardChest(int32_t place) const override {
    return std::make_shared<const sb::DailyChallengeRewardRow>(sb::DailyChallengeRewardRow{place, rows.at(place)});
  }
  std::vector<std::shared_ptr<const sb::DailyChallengeRewardRow>> GetDailyChallengeRewards() const override { return {}; }
  std::map<int32_t, std::vector<ItemValue>> rows;
};

class TableChests final : public sb::IChestBalancingProvider {
 public:
  std::string GetChestSpriteId(int16_t chestId) const override { return "chest_" + std::to_string(chestId); }
  // Chest 99 is the one id the table lacks. Any other id gets a name derived from it, such as 4
  // giving "Chest 4", so an expected name also proves which id was looked up.
  std::string GetChestName(int16_t chestId) const override {
    if (chestId == 99) throw platform::KeyNotFoundException("no chest 99");
    return "Chest " + std::to_string(chestId);
  }
  bool GetChestDoubledEnabled(int16_t) const override { return false; }
  float GetSpeedUpDuelPercent(int16_t) const override { return 0; }
};

class ScriptedRewardsServer final : public IDailyChallengeNetworkHandler {
 public:
  platform::async::Task<std::shared_ptr<::Common::Protocol::Data::DailyChallengeDTO>> FetchDailyChallengeAsync(bool) override {
    co_return nullptr;
  }
  platform::async::Task<void> ForceDailyChallengeStateUpdateAsync() override { co_return; }
  platform::async::Task<void> ReportScoreChangedAsync(std::vector<::Common::Protocol::Data::DailyChallengeScoreDTO>) override {
    co_return;
  }
  // The throw happens inside the coroutine body, so a scripted failure reaches the caller through
  // the returned task and not from the call itself. The response is a member, so co_return copies
  // it and the test can still compare against it afterwards.
  platform::async::Task<Response> ReceiveDailyChallengeRewardsAsync() override {
    if (fail) throw std::runtime_error("server down");
    co_return response;
  }
  Response response;
  bool fail = false;
};

// Writes each claim into the shared log as the journal would see it.
class RecordingJournal final : public player_state::IDailyChallengeCurrencyAccountingModel {
 public:
  // Keeps a reference to the fixture's log and does not copy it. A test's own handlers append to
  // the same vector, which is what makes the order between journal and announcement visible.
  explicit RecordingJournal(std::vector<std::string>& log) : log(log) {}
  void OnRewardClaimed(const player_state::DailyChallengeReward& reward) override {
    log.push_back("journal " + std::to_string(reward.Rewards.size()) + " items");
  }
  std::vector<std::string>& log;
};

// Wires a real reward model to a fake inventory, table, server and journal. The log is declared
// before the model, so it is still alive when the journal that refers to it is destroyed with the
// model.
class RewardModelTest : public ::testing::Test {
 protected:
  RewardModelTest() {
    captured = CapturingLogWriter::InstallGlobal();
    // One row for each kind the model has to tell apart: a chest first, currency first, a row with
    // no prizes, and a chest whose name lookup throws. Place 7 is left out on purpose, as the
    // place without a row.
    rewards->rows[2] = {{ItemType::Chests, 4, 1}, {ItemType::Currency, 1, 100}};
    rewards->rows[3] = {{ItemType::Currency, 1, 500}};
    rewards->rows[5] = {};
    rewards->rows[6] = {{ItemType::Chests, 99, 1}};
  }
  ~RewardModelTest() override {
    // Released by hand so that the model goes while the capturing logger is still installed; left
    // to member destruction, it would go only after the logger had been removed.
    model.reset();
    Orvendal::Logger::Log::SetLogger(nullptr);
  }
  // Kept out of the constructor so that a test can put values into the inventory before the model
  // exists. The same data object fills two parameters, so what the model writes through one is
  // visible through the other.
  void MakeModel() {
    model = std::make_shared<DailyChallengeRewardModel>(inventory, data, data, analytics, rewards, std::make_shared<TableChests>(),
                                                        server, std::make_shared<RecordingJournal>(log));
  }
  // Publishes through the inventory and never calls the model, so these tests also cover the
  // model's own subscription.
  void Place(int32_t place) { inventory->SetPersonal(testing::PersonalItemType::DailyChallengeRewardAvailable, place); }
  std::vector<std::string> Errors() const { return captured->Texts(CapturingLogWriter::Op::Error); }

  platform::engine::FrameDriver engine;
  std::shared_ptr<CapturingLogWriter> captured;
  std::shared_ptr<ItemsInventory> inventory = std::make_shared<ItemsInventory>();
  std::shared_ptr<DailyChallengeRewardData> data = std::make_shared<DailyChallengeRewardData>();
  std::shared_ptr<DailyChallengeAnalyticsRewardData> analytics = std::make_shared<DailyChallengeAnalyticsRewardData>();
  std::shared_ptr<TableRewards> rewards = std::make_shared<TableRewards>();
  std::shared_ptr<ScriptedRewardsServer> server = std::make_shared<ScriptedRewardsServer>();
  std::vector<std::string> log;
  std::shared_ptr<DailyChallengeRewardModel> model;
};

TEST_F(RewardModelTest, TheRewardedPlaceFillsTheDataFromItsRowAndPlacesWithoutAShowableRowChangeNothing) {
  MakeModel();
  // The expected fields describe the whole data after the step, not just what the step changed.
  // The errors field is a running total: the empty row raises it from 0 to 1 and the missing chest
  // from 1 to 2, while place 7 adds nothing.
  struct Case {
    const char* name;
    int32_t place;
    int32_t expectedPlace;
    ItemType type;
    int32_t count;
    std::string chestName;
    int16_t chestId;
    size_t rewards;
    size_t errors;
  };
  // In order: each row starts from the data the rows before it left.
  const Case cases[] = {
      {"place 0", 0, 0, ItemType{}, 0, "", 0, 0, 0},
      {"a chest first", 2, 2, ItemType::Chests, 1, "Chest 4", 4, 2, 0},
      {"soft currency: the chest fields stay", 3, 3, ItemType::Currency, 500, "Chest 4", 4, 1, 0},
      {"a place without a row", 7, 3, ItemType::Currency, 500, "Chest 4", 4, 1, 0},
      {"a row without prizes", 5, 3, ItemType::Currency, 500, "Chest 4", 4, 1, 1},
      {"a chest the chest table lacks", 6, 6, ItemType::Chests, 1, "", 99, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The values are read straight after this with no frame stepped, so a publication on the main
    // thread must be written before the call returns.
    Place(c.place);
    EXPECT_EQ(data->Place().Value(), c.expectedPlace);
    EXPECT_EQ(data->RewardType().Value(), c.type);
    EXPECT_EQ(data->RewardCount().Value(), c.count);
    EXPECT_EQ(data->ChestName().Value(), c.chestName);
    EXPECT_EQ(data->ChestId().Value(), c.chestId);
    EXPECT_EQ(data->Rewards().Value().size(), c.rewards);
    EXPECT_EQ(Errors().size(), c.errors);
  }
  // After place 6 the chest id is already 99 while name and sprite are empty, so nothing of chest
  // 4 is left beside the new id.
  EXPECT_EQ(data->ChestSpriteId().Value(), "") << "cleared with the missing chest's name";
}

TEST_F(RewardModelTest, TheCountersGoToTheAnalyticsDataFromTheStartAndOnEveryChange) {
  // Set before the model is made, so the 2 can arrive only through the model reading the current
  // value at construction.
  inventory->Set(ItemType::Counter, static_cast<int16_t>(CounterItemType::DailyChallengeRewardsSum), 2);
  MakeModel();
  EXPECT_EQ(analytics->RewardNum().Value(), 2) << "the value current at construction";
  inventory->Set(ItemType::Counter, static_cast<int16_t>(CounterItemType::DailyChallengeTotalRewardsSum), 9);
  EXPECT_EQ(analytics->TotalRewardNum().Value(), 9);
  model->Dispose();
  inventory->Set(ItemType::Counter, static_cast<int16_t>(CounterItemType::DailyChallengeRewardsSum), 3);
  EXPECT_EQ(analytics->RewardNum().Value(), 2) << "disposed: no longer watched";
}

TEST_F(RewardModelTest, AValuePublishedFromAnotherThreadIsWrittenOnTheNextFrame) {
  MakeModel();
  // Joining at once means the publication has finished before the next checks. The zeros they find
  // therefore show that the write was deferred, and not that the thread was late.
  std::thread([this] {
    Place(3);
    inventory->Set(ItemType::Counter, static_cast<int16_t>(CounterItemType::DailyChallengeRewardsSum), 4);
  }).join();
  EXPECT_EQ(data->Place().Value(), 0) << "nothing written from the inventory's thread";
  EXPECT_EQ(analytics->RewardNum().Value(), 0);
  engine.Step(1);
  EXPECT_EQ(data->Place().Value(), 3);
  EXPECT_EQ(data->RewardCount().Value(), 500);
  EXPECT_EQ(analytics->RewardNum().Value(), 4);

  // Handed over, then disposed before the frame: the value is dropped.
  std::thread([this] { Place(2); }).join();
  model->Dispose();
  engine.Step(1);
  EXPECT_EQ(data->Place().Value(), 3);
}

TEST_F(RewardModelTest, TheServerRefreshReplacesThePrizesWithTheGrantedItemsAndKeepsThemOnFailure) {
  MakeModel();
  // Leaves two prizes in the data, so the three granted items below prove replacement: appending
  // them would give five.
  Place(2);
  server->response.Rewards = std::vector<ItemValue>{{ItemType::Chests, 4, 1}, {ItemType::Currency, 2, 7}, {ItemType::Boosters, 3, 2}};
  server->response.DailyChallengeStartedAt = 86400;
  auto refresh = model->UpdateDailyChallengeRewards();
  // Gives the refresh at most ten frames, so a task that never completes fails the test instead of
  // hanging it.
  ASSERT_TRUE(engine.StepUntil([&] { return refresh.IsCompleted(); }, 10));
  EXPECT_TRUE(refresh.IsCompletedSuccessfully());
  EXPECT_EQ(data->Rewards().Value(), server->response.Rewards.value());
  EXPECT_EQ(data->DailyChallengeStartedAt().Value(), Orvendal::Common::CustomDate::DateTimeFromSeconds(86400));

  server->fail = true;
  // With the granted items also gone from the script, the three prizes counted at the end can only
  // be those kept from the first refresh.
  server->response.Rewards.reset();
  auto failed = model->UpdateDailyChallengeRewards();
  ASSERT_TRUE(engine.StepUntil([&] { return failed.IsCompleted(); }, 10));
  EXPECT_TRUE(failed.IsFaulted()) << "the failure is the caller's";
  EXPECT_TRUE(failed.Exception());
  EXPECT_EQ(data->Rewards().Value().size(), 3u);
}

TEST_F(RewardModelTest, TheClaimIsJournalledBeforeItIsAnnouncedWithTheCurrentReward) {
  MakeModel();
  Place(2);
  // No refresh runs in this test, so the start time that the announcement must carry is put into
  // the data by hand.
  data->SetDailyChallengeStartedAt(Orvendal::Common::CustomDate::DateTimeFromSeconds(600));
  std::vector<player_state::DailyChallengeReward> announced;
  // The handler writes to the log that the journal also writes to, and keeps a copy of the reward
  // to inspect after the claim.
  model->RewardClaimed.Add([&](const player_state::DailyChallengeReward& reward) {
    log.push_back("announced");
    announced.push_back(reward);
  });
  static_cast<fishing::IDailyChallengeRewardModel&>(*model).ClaimReward();
  // Comparing the whole log checks the order and also that each side was told once; the 2 is the
  // number of prizes in the row for place 2.
  EXPECT_EQ(log, (std::vector<std::string>{"journal 2 items", "announced"}));
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].Place, 2);
  EXPECT_EQ(announced[0].ChestName, "Chest 4");
  EXPECT_EQ(announced[0].ChestSpriteId, "chest_4");
  EXPECT_EQ(announced[0].Rewards, rewards->rows[2]);
  EXPECT_EQ(announced[0].DailyChallengeStartedAt, Orvendal::Common::CustomDate::DateTimeFromSeconds(600));
}

}  // namespace
}  // namespace game::features::daily_challenge
