// The chest opening model: the queue the opening screen shows one chest at
// a time, the rod that turns into parts, the reveal parameters of the run,
// the opening counters kept in the preferences, the stored doubling and the
// area reward claim.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/tests/chest_opening_doubles.h"
#include "game/player_state/cards/card_data_utils.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/async/error_sink.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::features::chests::testing {
namespace {

namespace ps = player_state;
using ps::ChestSource;
using Strings = std::vector<std::string>;
using Rewards = std::vector<ItemValue>;
using Op = Orvendal::Logger::CapturingLogWriter::Op;

// These ids pick the balancing rows filled in by the fixture's constructor. Tests that pass a bare
// id to ChestReceived get the chest's name and sprite from those rows.
constexpr int16_t Wooden = 3, Golden = 7;
// The same text is spelled out again inside the expected log lines of the damaged-preference test,
// so changing it means changing both.
const std::string CountersKey = "ChestRewardCounters";

// Preferences and log writer are in place before a test calls MakeModel, because building the
// model already reads the stored counters and may log about them. A test that checks the log
// therefore clears it after building a model, or expects the load's line.
class ChestOpeningModelTest : public ::testing::Test {
 protected:
  ChestOpeningModelTest() {
    // The last field of a row comes back as HasDoubleFeature of the queued chest, so of the two
    // rows the golden one alone offers a doubling.
    parts.chestBalancing->rows[Wooden] = {"chest_wooden", "Wooden Chest", false};
    parts.chestBalancing->rows[Golden] = {"chest_golden", "Golden Chest", true};
    // The sink captures this fixture, so it must be replaced before the fixture dies. It collects
    // failures of tasks nobody looked at, which the area reward test expects to be none.
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unobserved.push_back(error); });
  }
  ~ChestOpeningModelTest() override {
    // Without this reset the global sink would go on holding a pointer to a destroyed fixture.
    platform::async::SetErrorSink({});
    Orvendal::Logger::Log::SetLogger(nullptr);
  }
  // Every value the chest opening's entry state takes from now on, the current one first.
  std::vector<bool>& WatchReadiness() {
    // The callback appends to a member, so the returned reference keeps growing after the call. A
    // test can take it once and compare the whole history at each stage.
    watched = parts.entry->State().Subscribe([this](const ui::ChestRewardViewEntryState& state) { readiness.push_back(state.Enabled); });
    return readiness;
  }
  Strings Errors() const { return logWriter->Texts(Op::Error); }
  std::string StoredCounters() const { return preferences->GetString(CountersKey); }

  platform::engine::FrameDriver engine;
  std::shared_ptr<platform::storage::MemoryPreferences> preferences = std::make_shared<platform::storage::MemoryPreferences>();
  // Its initialiser uses the preferences pointer, so it has to stay declared after it; members are
  // initialised in declaration order.
  platform::storage::ScopedPreferences scoped{preferences};
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  OpeningModelParts parts;
  std::vector<bool> readiness;
  platform::DisposablePtr watched;
  std::vector<std::exception_ptr> unobserved;
};

// Readiness works as a pulse: claiming a chest takes it to false, and it rises again if another
// chest is waiting. The view can thus tell the second chest from the first although the screen had
// work throughout.
TEST_F(ChestOpeningModelTest, ChestsReceivedInARowAreShownOneAfterAnotherOldestFirst) {
  auto model = parts.MakeModel();
  int claims = 0;
  model->OnRewardClaimed.Add([&] { ++claims; });
  auto& shown = WatchReadiness();
  model->ChestReceived(Wooden, {{ItemType::Currency, 1, 100}}, ChestSource::DuelChest);
  model->ChestReceived(Golden, {{ItemType::Currency, 2, 5}}, ChestSource::FreeChest);
  // The second ChestReceived adds no value to the history. The state was already true, and the
  // chest just queues behind the one on show.
  EXPECT_EQ(shown, (std::vector<bool>{false, true})) << "the second chest joins the open screen's queue";
  ASSERT_TRUE(parts.data->CurrentChestRewardData());
  EXPECT_EQ(parts.data->CurrentChestRewardData()->ChestSpriteID, "chest_wooden");

  model->RewardClaimed();
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true})) << "closed and opened anew for the next chest";
  ASSERT_TRUE(parts.data->CurrentChestRewardData());
  EXPECT_EQ(parts.data->CurrentChestRewardData()->ChestSpriteID, "chest_golden");
  EXPECT_TRUE(parts.data->CurrentChestRewardData()->HasDoubleFeature);

  model->RewardClaimed();
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_FALSE(parts.data->IsChestRewardAvailable());
  EXPECT_EQ(claims, 2);
}

// The third field of a rod reward tells the two kinds apart: 0 is a rod the player already owns, 1
// a new one. For an owned rod the parts listed in the rod balancing are attached beside the
// rewards, and the reward list itself is left as it came.
TEST_F(ChestOpeningModelTest, AWonRodThePlayerOwnsTurnsIntoItsDuplicatePartsTheFirstSuchRodOnly) {
  const ItemValue pole{ItemType::PoleRodPart, 9, 4}, reel{ItemType::ReelRodPart, 9, 2};
  parts.rodBalancing->parts[9] = {pole, reel};
  parts.rodBalancing->parts[11] = {{ItemType::LineRodPart, 11, 1}};
  struct Case {
    const char* name;
    Rewards rewards;
    std::optional<RodToPartsData> expected;
  };
  // In the first case rods 9 and 11 both carry 0 and both have parts in the balancing, yet the
  // result names rod 9 alone. Its two parts keep their balancing amounts, 4 and 2, under ids made
  // by EncodeRodPart.
  const Case cases[] = {
      {"two owned rods: the first",
       {{ItemType::Currency, 1, 100}, {ItemType::Rod, 9, 0}, {ItemType::Rod, 11, 0}},
       RodToPartsData{{ItemType::Rod, 9},
                      {{ps::SimpleCardType::RodPart, ps::CardDataUtils::EncodeRodPart(pole), 4},
                       {ps::SimpleCardType::RodPart, ps::CardDataUtils::EncodeRodPart(reel), 2}}}},
      {"a new rod keeps its value", {{ItemType::Rod, 9, 1}}, std::nullopt},
      {"no rod", {{ItemType::Currency, 1, 100}}, std::nullopt},
  };
  auto model = parts.MakeModel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model->ChestReceived(Wooden, c.rewards, ChestSource::DuelChest);
    const auto queued = parts.data->CurrentChestRewardData();
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->RodToPartsData, c.expected);
    EXPECT_EQ(queued->Rewards, c.rewards) << "the list is queued as the server sent it";
    // One model serves all the cases, so the chest has to leave the queue here. Otherwise the next
    // case would look at this chest again, since the oldest one is the current one.
    model->RewardClaimed();
  }
}

// The balance values are changed after the model is built but before a chest arrives, and the new
// values are the ones used. This pins the moment of reading to the first chest, neither earlier
// nor later.
TEST_F(ChestOpeningModelTest, TheFirstChestOfTheRunFixesTheRevealParameters) {
  auto model = parts.MakeModel();
  EXPECT_FALSE(parts.data->ChestRewardSortData()) << "none before the first chest";
  parts.rewardBalancing->nonRareDrops = 3;
  parts.rewardBalancing->exceptionalPercent = 25;
  model->ChestReceived(Wooden, {}, ChestSource::DuelChest);
  // The 3 is the nonRareDrops value set above, and 25 percent becomes the fraction 0.25. That
  // fraction is exact in binary, so comparing floats for equality is sound here. The 8 and the 2
  // come from values this test does not touch.
  const ChestRewardSortData fixed{8, 3, 0.25f, 2};
  EXPECT_EQ(parts.data->ChestRewardSortData(), fixed);
  parts.rewardBalancing->nonRareDrops = 5;
  parts.rewardBalancing->exceptionalPercent = 50;
  model->ChestReceived(Golden, {}, ChestSource::FreeChest);
  EXPECT_EQ(parts.data->ChestRewardSortData(), fixed) << "later balance values wait for the next run";
}

// Five openings go through both overloads, by bare id and by slot record. Both announce the
// opening, raise the counter for the pair of source and name, and write the counters out.
TEST_F(ChestOpeningModelTest, OpeningsAreCountedPerSourceAndNameAndAnnouncedWithTheirPrice) {
  auto model = parts.MakeModel();
  struct Opened {
    int16_t id;
    std::optional<std::string> name;
    ChestSource source;
    int32_t price;
    bool operator==(const Opened&) const = default;
  };
  std::vector<Opened> opened;
  model->OnChestOpened.Add([&](int16_t id, const std::optional<std::string>& name, ChestSource source, int32_t price) {
    opened.push_back({id, name, source, price});
  });
  // The slot has number 2 and holds chest 7. The announcement is expected to carry 7, the chest's
  // id, and not the slot number.
  ps::ChestData slot(2, Golden);
  slot.Name = "Golden Chest";
  slot.SpriteId = "chest_golden";
  // This price is reported when the caller passes none, as in the first slot opening below. The
  // second passes 9, which wins over the 14.
  slot.AcceleratePrice = 14;
  model->ChestReceived(Wooden, {}, ChestSource::FreeChest);
  model->ChestReceived(Wooden, {}, ChestSource::FreeChest);
  // The price is the last argument, so the optional one before it has to be given as well. A chest
  // opened by bare id without a price is announced with 0, as the two wooden ones show.
  model->ChestReceived(Golden, {}, ChestSource::FreeChest, std::nullopt, 30);
  model->ChestReceived(slot, {}, ChestSource::DuelChest);
  model->ChestReceived(slot, {}, ChestSource::DuelChest, std::nullopt, 9);

  EXPECT_EQ(opened, (std::vector<Opened>{{Wooden, "Wooden Chest", ChestSource::FreeChest, 0},
                                         {Wooden, "Wooden Chest", ChestSource::FreeChest, 0},
                                         {Golden, "Golden Chest", ChestSource::FreeChest, 30},
                                         {Golden, "Golden Chest", ChestSource::DuelChest, 14},
                                         {Golden, "Golden Chest", ChestSource::DuelChest, 9}}))
      << "a slot chest without a price reports what opening it now costs";
  EXPECT_EQ(parts.counters->GetSourceAndNameCounter(ChestSource::FreeChest, "Wooden Chest"), 2);
  // The three totals nest: 2 wooden plus 1 golden chest make 3 free ones, and the 2 duel chests
  // bring the general count to 5.
  EXPECT_EQ(parts.counters->GetSourceCounter(ChestSource::FreeChest), 3);
  EXPECT_EQ(parts.counters->GetGeneralCounter(), 5);
  // Pairs are stored in the order they were first counted, with the source as its number and not
  // its name. The two raw strings are joined into one text, so no space or line break may slip in
  // between them.
  EXPECT_EQ(StoredCounters(),
            R"([{"Key":{"Source":4,"Name":"Wooden Chest"},"Value":2},{"Key":{"Source":4,"Name":"Golden Chest"},"Value":1},)"
            R"({"Key":{"Source":3,"Name":"Golden Chest"},"Value":2}])");
  EXPECT_EQ(preferences->SaveCount(), 5) << "each count is written at once";
}

// An absent name and an empty name are different keys. The distinction has to survive the trip
// through JSON, where the absent one is written as null.
TEST_F(ChestOpeningModelTest, CountersWithoutANameSurviveARestartApartFromAnEmptyName) {
  ps::ChestData nameless(1, Wooden);
  {
    // The block ends the first model's life before the second is built, so the second has just the
    // stored text to start from.
    auto model = parts.MakeModel();
    model->ChestReceived(nameless, {}, ChestSource::CollectionsChests);
    model->ChestReceived(Wooden, {}, ChestSource::CollectionsChests);
  }
  EXPECT_EQ(StoredCounters(), R"([{"Key":{"Source":7,"Name":null},"Value":1},{"Key":{"Source":7,"Name":"Wooden Chest"},"Value":1}])");
  // The first model logged that no data was saved at the key. Clearing that line lets the check
  // below prove that the second load was silent.
  logWriter->Clear();
  // A fresh counter object is needed: with the old one the counts would still be in memory, and
  // the test would pass without anything having been read.
  parts.counters = std::make_shared<ChestRewardAnalyticsData>();
  auto restarted = parts.MakeModel();
  EXPECT_EQ(Errors(), Strings{});
  EXPECT_EQ(parts.counters->GetSourceAndNameCounter(ChestSource::CollectionsChests, std::nullopt), 1);
  // Reading null back as an empty string would turn this into 1 and the check above it into 0.
  EXPECT_EQ(parts.counters->GetSourceAndNameCounter(ChestSource::CollectionsChests, std::string()), 0);
  EXPECT_EQ(parts.counters->GetSourceCounter(ChestSource::CollectionsChests), 2);
}

// Building a model over unusable data logs one line, empties the counters and leaves the stored
// text as it is. The text is replaced when the first chest is counted.
TEST_F(ChestOpeningModelTest, ADamagedCountersPreferenceIsLoggedAndCountingStartsAfreshUntilTheNextSave) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    std::string line;
  };
  // Both entries are well formed on their own, and the fault is the repeated pair. It fails when
  // the counters are filled and not when the text is parsed, hence a different log line.
  const std::string repeated = R"([{"Key":{"Source":4,"Name":"Wooden Chest"},"Value":2},{"Key":{"Source":4,"Name":"Wooden Chest"},"Value":1}])";
  // Absent, empty and invalid data each have their own wording. White space counts as empty, while
  // the valid JSON word null and an entry lacking its Value count as invalid and are quoted in
  // full after a line break.
  const Case cases[] = {
      {"absent", std::nullopt, "No data was saved at key [ChestRewardCounters]"},
      {"empty", "", "Saved data at key [ChestRewardCounters] is empty"},
      {"white space", " \r\n\t", "Saved data at key [ChestRewardCounters] is empty"},
      {"not JSON", "[{\"Key\":", "Saved data at key [ChestRewardCounters] is invalid:\r\n[{\"Key\":"},
      {"null", "null", "Saved data at key [ChestRewardCounters] is invalid:\r\nnull"},
      {"an entry without its count", R"([{"Key":{"Source":4,"Name":"Wooden Chest"}}])",
       "Saved data at key [ChestRewardCounters] is invalid:\r\n" R"([{"Key":{"Source":4,"Name":"Wooden Chest"}}])"},
      {"a key twice", repeated,
       "An item with the same key has already been added. Key: SourceNameKey { Source = FreeChest, Name = Wooden Chest }"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    preferences->DeleteAll();
    if (c.stored) preferences->SetString(CountersKey, *c.stored);
    logWriter->Clear();
    parts.counters = std::make_shared<ChestRewardAnalyticsData>();
    // This count must be gone after the load, which shows that a failed load clears the object it
    // was given and does not merely add nothing to it.
    parts.counters->IncrementCounter(ChestSource::ShopChest, "left from before");
    auto model = parts.MakeModel();
    EXPECT_EQ(Errors(), Strings{c.line});
    EXPECT_EQ(parts.counters->GetGeneralCounter(), 0);
    EXPECT_EQ(preferences->HasKey(CountersKey), c.stored.has_value()) << "nothing is written before a chest is counted";
    if (c.stored) {
      EXPECT_EQ(StoredCounters(), *c.stored);
    }
    model->ChestReceived(Wooden, {}, ChestSource::FreeChest);
    // The new count is 1 even in the repeated-key case, where the text held 2 and 1 for the same
    // pair. Nothing is kept from a list that failed halfway.
    EXPECT_EQ(StoredCounters(), R"([{"Key":{"Source":4,"Name":"Wooden Chest"},"Value":1}])");
  }
}

// The doubled list is shown while the server is asked, so a refusal has to put the granted list
// back. Success keeps the doubled list and passes the server's ad figures on to the limits.
TEST_F(ChestOpeningModelTest, ADoublingStoresTheDoubledListAndItsAdLimitsAndARefusedOneRestoresTheGrantedList) {
  const Rewards granted{{ItemType::Currency, 1, 150}, {ItemType::Rod, 9, 0}, {ItemType::Card, 3, 2}};
  // Amounts are doubled, 150 to 300 and 2 to 4, and the owned rod's 0 stays 0.
  const Rewards doubled{{ItemType::Currency, 1, 300}, {ItemType::Rod, 9, 0}, {ItemType::Card, 3, 4}};
  auto model = parts.MakeModel();
  model->ChestReceived(Golden, granted, ChestSource::DuelChest);

  parts.network->addFailure = std::make_exception_ptr(platform::TaskCanceledException("Request was cancelled automatically"));
  auto refused = model->DoubleAndStoreReward();
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_EQ(platform::ExceptionToString(refused.Exception()), "TaskCanceledException: Request was cancelled automatically")
      << "the caller gets the failure";
  EXPECT_EQ(parts.data->CurrentChestRewardData()->Rewards, granted) << "the server stored no doubling";
  EXPECT_TRUE(parts.limits->updates.empty());

  parts.network->addFailure = nullptr;
  parts.network->userAds = std::make_shared<::Common::Protocol::Data::UserAdsDTO>();
  parts.network->userAds->DoubleRewardsLeft = 2;
  parts.network->userAds->LastDoubleRewardsAt = 1000;
  auto stored = model->DoubleAndStoreReward();
  ASSERT_TRUE(stored.IsCompleted());
  // Result throws if the task failed, so this line is a check in itself.
  stored.Result();
  // The second attempt sends 300 and not 600. That holds because the refusal restored the 150
  // before the amounts were doubled again.
  EXPECT_EQ(parts.network->added, (std::vector<Rewards>{doubled, doubled})) << "each attempt sends the granted list doubled";
  EXPECT_EQ(parts.data->CurrentChestRewardData()->Rewards, doubled);
  EXPECT_EQ(parts.limits->updates, (std::vector<RecordedLimits::Update>{{"DoubleChest", 2, 1000}}));
}

// The queue may move on while the server's answer is pending. A rollback that simply wrote to the
// current chest would give the wooden chest the golden one's 150 in place of its own 5.
TEST_F(ChestOpeningModelTest, ADoublingRefusedAfterItsChestWasClaimedLeavesTheNextChestAlone) {
  const Rewards first{{ItemType::Currency, 1, 150}}, second{{ItemType::Currency, 2, 5}};
  auto model = parts.MakeModel();
  model->ChestReceived(Golden, first, ChestSource::DuelChest);
  model->ChestReceived(Wooden, second, ChestSource::DuelChest);
  // An unfinished source keeps the request open, which leaves room for the claim to happen between
  // the question and the answer.
  parts.network->pendingAddition = std::make_shared<platform::async::TaskCompletionSource<UserAdsPtr>>();
  auto doubling = model->DoubleAndStoreReward();
  model->RewardClaimed();
  parts.network->pendingAddition->SetException(std::make_exception_ptr(platform::InvalidOperationException("refused")));
  // The doubling resumes on the engine's loop, so the failure reaches it in this step.
  engine.Step();
  ASSERT_TRUE(doubling.IsCompleted());
  EXPECT_TRUE(doubling.IsFaulted());
  EXPECT_EQ(parts.data->CurrentChestRewardData()->Rewards, second);
}

// An area reward shares the queue and the rod conversion with ordinary chests. It raises no
// OnChestOpened, touches no counter and offers no doubling.
TEST_F(ChestOpeningModelTest, AGrantedAreaRewardIsQueuedAsAChestWithoutBeingCounted) {
  auto model = parts.MakeModel();
  int opened = 0, claims = 0;
  model->OnChestOpened.Add([&](int16_t, const std::optional<std::string>&, ChestSource, int32_t) { ++opened; });
  model->OnRewardClaimed.Add([&] { ++claims; });
  parts.network->areaRewards = {{ItemType::Currency, 1, 500}, {ItemType::Rod, 9, 0}};
  parts.rodBalancing->parts[9] = {{ItemType::PoleRodPart, 9, 4}};
  model->ReceiveLocationReward(2, "chest_area");
  EXPECT_EQ(parts.network->areas, std::vector<int16_t>{2});
  const auto queued = parts.data->CurrentChestRewardData();
  ASSERT_TRUE(queued);
  EXPECT_EQ(queued->ChestSpriteID, "chest_area");
  EXPECT_EQ(queued->Rewards, parts.network->areaRewards);
  EXPECT_FALSE(queued->HasDoubleFeature);
  EXPECT_TRUE(queued->RodToPartsData);
  EXPECT_TRUE(parts.entry->State().Value().Enabled);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(claims, 0) << "claimed only when the opening is done";
  EXPECT_FALSE(preferences->HasKey(CountersKey));
}

// OnRewardClaimed normally fires when a shown chest is claimed. After a failure nothing gets
// queued, so the claim itself has to fire it, exactly once, in both the awaited and the
// fire-and-forget form.
TEST_F(ChestOpeningModelTest, ARefusedAreaRewardIsLoggedQueuesNothingAndReleasesTheClaimWaiterOnce) {
  using OperationException = Orvendal::Protocol::CustomOperations::OperationException<::Common::Protocol::CustomErrorCode>;
  struct Case {
    const char* name;
    std::exception_ptr failure;
    std::string line;
  };
  // A server refusal is logged with its return code and debug message, any other exception with
  // its type and text.
  const Case cases[] = {
      {"refused by the server",
       std::make_exception_ptr(OperationException("no reward here", ::Common::Protocol::CustomErrorCode::UserLocationRewardReceiveFailed)),
       "[Rewards] UserLocationRewardReceiveOperation Fail! returncode: UserLocationRewardReceiveFailed, debugmessage: no reward here"},
      {"another failure", std::make_exception_ptr(platform::InvalidOperationException("broken")),
       "[Rewards] UserLocationRewardReceiveOperation Fail! error: InvalidOperationException: broken"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool awaited : {false, true}) {
      SCOPED_TRACE(awaited ? "awaited" : "fire and forget");
      logWriter->Clear();
      parts.network->areaFailure = c.failure;
      auto model = parts.MakeModel();
      // Building the model logs the missing counters preference. Without this second clearing that
      // line would stand before the expected one.
      logWriter->Clear();
      int claims = 0;
      model->OnRewardClaimed.Add([&] { ++claims; });
      if (awaited) {
        auto claim = model->ReceiveLocationRewardAsync(2, "chest_area");
        ASSERT_TRUE(claim.IsCompleted());
        // The pointers are compared, so the caller must receive the very same exception object,
        // neither wrapped nor copied.
        EXPECT_EQ(claim.Exception(), c.failure) << "passed on to the awaiting caller";
      } else {
        model->ReceiveLocationReward(2, "chest_area");
      }
      EXPECT_EQ(Errors(), Strings{c.line});
      EXPECT_EQ(claims, 1) << "nothing will be shown, so nothing else would release a waiting ceremony";
      EXPECT_FALSE(parts.data->IsChestRewardAvailable());
      EXPECT_FALSE(parts.entry->State().Value().Enabled);
    }
  }
  EXPECT_TRUE(unobserved.empty()) << "the fire-and-forget claim leaves no unobserved failure";
}

}  // namespace
}  // namespace game::features::chests::testing
