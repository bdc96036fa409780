// The scripted handler over a store holding schedule rows: which counts it
// claims, the fish it fits to the equipped lure and the player's records,
// the alternative row of a failed aim and the rewards of any pull.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/fishing/round/fish_provider.h"
#include "game/fishing/round/hardcoded_fishing_handler.h"
#include "game/fishing/tests/small_balance_store.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/testing/lure_cards.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "shared_model/enums/fishing_configs.h"

namespace game::fishing {
namespace {

namespace ps = game::player_state;
using nlohmann::json;

using testing::Row;

// Count 3: no fish of its own (the lure's or the best one), three stars,
// its aim failing up to 0.4 into row 2. Count 5: fish 6.
// A row per member of the configuration, all 0 but the switch.
json FishingConfigs(int useHardcodeFishing) {
  // Starting from an explicit array keeps the table's rows a JSON array even if the enum had no
  // members.
  json rows = json::array();
  for (const auto& member : Orvendal::EnumInfo<::Common::Base::Types::Enums::FishingConfigs>().Members) {
    const bool scripted = member.Value == ::Common::Base::Types::Enums::FishingConfigs::UseHardcodeFishing;
    // With the switch passed as 1, the UseHardcodeFishing row holds 1 and its neighbours 0, so a
    // handler reading the wrong member would see the switch as off.
    rows.push_back(Row(std::string(member.Name), {{"Value", scripted ? useHardcodeFishing : 0}}));
  }
  return rows;
}

// Builds the two tables the handler is tested against. Rows are keyed by their own id, "1" to "3",
// while the handler is asked by SuccessFishingNumber, so count 3 lands on row "1" and count 5 on
// row "3". Row "2" sits under count 99, which no test here asks for; it is reached through the
// HardcodeSchedulerId of row "1".
json Tables(int useHardcodeFishing) {
  return {
      {"FishingConfigGSI", {{"rows", FishingConfigs(useHardcodeFishing)}}},
      {"HardcodeFishingSchedulerGSI",
       {{"rows",
         {Row("1", {{"SuccessFishingNumber", 3}, {"FishId", 0}, {"BestFishId", 4}, {"Points", 50}, {"Gold", 7}, {"Stars", 3},
                    {"Weight", 300}, {"HP", 20}, {"Length", 25}, {"AimFailProbability", 0.4}, {"HardcodeSchedulerId", 2}}),
          Row("2", {{"SuccessFishingNumber", 99}, {"FishId", 8}, {"BestFishId", 8}, {"Points", 20}, {"Gold", 2}, {"Stars", 1},
                    {"Weight", 100}, {"HP", 10}, {"Length", 12}, {"HardcodeSchedulerId", 2}}),
          Row("3", {{"SuccessFishingNumber", 5}, {"FishId", 6}, {"BestFishId", 6}, {"Points", 90}, {"Gold", 12}, {"Stars", 2},
                    {"Weight", 900}, {"HP", 40}, {"Length", 33}, {"HardcodeSchedulerId", 3}})}}}},
  };
}

// Holds a real handler over the loaded tables, with an inventory and a lure source that a test can
// alter between calls. The handler is null until Load has run, so each test calls Load first.
// Equip and Record take effect on the handler already built, because it shares those objects.
class ScriptedFish : public ps::testing::PlayerStateTest {
 protected:
  ScriptedFish() {
    // The holder is static, so the destructor installs null again to keep one test's preferences
    // from reaching the next.
    platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::MemoryPreferences>());
    inventory = MakeInventory();
  }
  ~ScriptedFish() override { platform::storage::PreferencesHolder::Install(nullptr); }

  // May be called again within a test: the tables are loaded anew and a new handler replaces the
  // old one, while provider, inventory and lures stay the same.
  void Load(int useHardcodeFishing) {
    store.Load(Tables(useHardcodeFishing));
    handler = std::make_shared<HardcodedFishingHandler>(provider, nullptr, inventory, lures);
  }
  // Zero stands for no lure and is written as a null card.
  void Equip(int16_t lure) {
    lures->Lure.SetValue(lure ? player_state::testing::MakeLureCard(lure, 1) : nullptr);
  }
  // Assigning through the index replaces an earlier record of the same fish. Only the stars vary
  // between tests; the other numbers are constant filler.
  void Record(int16_t fishId, uint8_t stars) { inventory->FishesCaught[fishId] = {fishId, stars, 100, 10, 10, 10}; }
  template <class T>
  T Await(platform::async::Task<T> task) {
    // One frame has to be enough for the task to finish, since its result is read straight after.
    // A failed task throws here, which is why the failure test does not go through this helper.
    engine.Step();
    return task.Result();
  }

  testing::SmallBalanceStore store{"scripted_fish"};
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> lures =
      std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<FishProvider> provider = std::make_shared<FishProvider>();
  std::shared_ptr<HardcodedFishingHandler> handler;
};

// Claiming needs both conditions. Count 3 has a row but is declined with the switch at 0, and
// count 4 is declined with the switch at 1 because no row carries that number.
TEST_F(ScriptedFish, TheHandlerClaimsACountOnlyWhileSwitchedOnAndScheduled) {
  struct Case {
    int use;
    int32_t count;
    bool claimed;
  };
  for (const Case& c : {Case{0, 3, false}, Case{0, 4, false}, Case{1, 3, true}, Case{1, 4, false}}) {
    Load(c.use);
    EXPECT_EQ(Await(handler->CanHandleFish(c.count)), c.claimed) << c.use << " " << c.count;
  }
  // The log is read once after the loop, so these checks say that each line was written in some
  // case, not in which one.
  const auto lines = Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "I: Fish 3 Hardcoded"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "I: Fish 4 Not Hardcoded"), lines.end());
}

// NewStars is what the row's three stars add to the player's record, never below zero: a record of
// 5 gives 0, a record of 1 gives 2, and no record gives the full 3. An equipped lure's fish 7
// takes the place of the row's missing fish; without a lure BestFishId 4 is used.
TEST_F(ScriptedFish, TheFishFitsTheLureAndThePlayersRecords) {
  Load(1);
  struct Case {
    const char* name;
    int16_t lure;
    std::optional<uint8_t> recordStars;  // of the fish the stars are counted against
    int16_t fishId;
    uint8_t newStars;
  };
  for (const Case& c : {Case{"the lure's fish, a better record", 7, 5, 7, 0},
                        Case{"the lure's fish, no record", 7, std::nullopt, 7, 3},
                        Case{"the lure's fish, a lower record", 7, 1, 7, 2},
                        Case{"no lure: the best fish", 0, std::nullopt, 4, 3}}) {
    SCOPED_TRACE(c.name);
    // The first three cases share fish 7, so a record left from one would change the new stars of
    // the next.
    inventory->FishesCaught.clear();
    Equip(c.lure);
    if (c.recordStars) Record(c.fishId, *c.recordStars);
    // A probability of 0.9 is above the row's 0.4, so the aim holds and row "1" itself answers.
    // The catch, the pull and the sonar must agree on the same fish.
    EXPECT_EQ(Await(handler->GetFish(3, 0.9f, false)).FishId, c.fishId);
    const auto rewards = Await(handler->RodPull(3, true, 1, 0, 0.9f));
    EXPECT_EQ(rewards.Stars, 3);
    EXPECT_EQ(rewards.NewStars, c.newStars);
    EXPECT_EQ(Await(handler->GetFishSonar(3, false, 0.9f)).FishId, c.fishId);
  }
}

// No lure is equipped, so a good aim gives row "1" with its best fish 4 and 7 gold, while a failed
// one gives row "2" with fish 8 and 2 gold.
TEST_F(ScriptedFish, AnAimAtOrBelowTheFailProbabilityCatchesTheAlternativeRow) {
  Load(1);
  struct Case {
    float probability;
    int16_t fishId;
    int32_t gold;
  };
  // The 0.4f case tests the inclusive bound. Widened to double, 0.4f is slightly above 0.4, so it
  // counts as equal only if the table's value is compared as a float.
  for (const Case& c : {Case{0.4f, 8, 2}, Case{0.3f, 8, 2}, Case{0.41f, 4, 7}}) {
    EXPECT_EQ(Await(handler->GetFish(3, c.probability, false)).FishId, c.fishId) << c.probability;
    EXPECT_EQ(Await(handler->RodPull(3, true, 1, 0, c.probability)).Gold, c.gold) << c.probability;
  }
}

TEST_F(ScriptedFish, ALostPullStillReturnsTheRowsRewardsAndAnUnscheduledCountFails) {
  Load(1);
  const auto lost = Await(handler->RodPull(5, false, 0, 0, 0.9f));
  // These are the 90 points, 12 gold and 2 stars of row "3". All stars are new because fish 6 has
  // no record.
  EXPECT_EQ(lost, (ps::FishRewards{90, 12, 2, 2, std::nullopt}));
  // The task is kept instead of awaited, so the test can see that the missing row faults the task
  // and that the exception comes out when the result is read.
  auto unscheduled = handler->GetFish(4, 0.9f, false);
  engine.Step();
  ASSERT_TRUE(unscheduled.IsFaulted());
  EXPECT_THROW(unscheduled.Result(), platform::KeyNotFoundException);
}

}  // namespace
}  // namespace game::fishing
