// The smaller families: a duplicate rod's parts, the championships, the ad
// limits and the network log switches.
#include <gmock/gmock.h>

#include "game/services/balancing/ads_limit/ads_limit_storage_balancing_provider.h"
#include "game/services/balancing/championship/championship_balancing_storage_provider.h"
#include "game/services/balancing/networking_log/networking_log_balancing_provider.h"
#include "game/services/balancing/rod_reward/rod_reward_balancing_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing::testing {
namespace {

namespace Enums = ::Common::Base::Types::Enums;

// The fixture adds nothing of its own; the provider is made in the test body, after the rows are
// loaded.
class RodRewardBalancingTest : public BalancingTest {};

TEST_F(RodRewardBalancingTest, EachCallGivesANewArrayOfTheRowsParts) {
  Load({{"RodGSI", Rows({{"1", json::object()}, {"2", {{"DuplicateItems", {"Currency,1,5", "Currency,2,1"}}}}})}});
  RodRewardBalancingStorageProvider rods;
  auto parts = rods.GetDuplicateParts(2);
  ASSERT_EQ(parts.size(), 2u);
  // The caller owns the array it gets. Emptying it must not reach the rows, so the next call still
  // finds both parts.
  parts.clear();
  EXPECT_EQ(rods.GetDuplicateParts(2).size(), 2u);
}

class ChampionshipBalancingTest : public BalancingTest {
 protected:
  ChampionshipBalancingStorageProvider championships;
};

// The reward rows are keyed by event and place, the leaderboard rows by leaderboard and bot. Only
// the first half of the key selects a group, and the groups keep the order of the rows.
TEST_F(ChampionshipBalancingTest, RewardsAndBotsByTheirEventOrLeaderboardInTableOrder) {
  Load({{"ChampionshipEventGSI", Rows({{"2", {{"Name", {{"EN", "Spring cup"}}}, {"FishIds", {3, 1}}}}, {"3", json::object()}})},
        {"ChampionshipEventRewardGSI", Rows({{"2,1", {{"Rewards", {"Currency,1,30"}}}}, {"2,2", {{"Rewards", {"Currency,1,20"}}}},
                                             {"3,1", {{"Rewards", {"Currency,1,9"}}}}})},
        {"ChampionshipEventLeaderboardGSI", Rows({{"1,7", {{"BotHunterCoef", 11}}}, {"2,7", {{"BotHunterCoef", 22}}},
                                                  {"1,8", {{"BotHunterCoef", 13}}}})}});
  const auto two = championships.GetChampionshipRewards(ChampionshipEventId(uint8_t{2}));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].Rewards, std::vector<ItemValue>{ItemValue(Enums::CurrencyItemType::Soft, 30)});
  EXPECT_EQ(two[1].Rewards, std::vector<ItemValue>{ItemValue(Enums::CurrencyItemType::Soft, 20)});
  EXPECT_EQ(championships.GetChampionshipRewards(ChampionshipEventId(uint8_t{3})).size(), 1u);
  // An event without reward rows gives an empty list and no exception, even though event 4 isn't
  // in the event table either.
  EXPECT_TRUE(championships.GetChampionshipRewards(ChampionshipEventId(uint8_t{4})).empty());

  const auto spring = championships.GetChampionship(ChampionshipEventId(uint8_t{2}));
  EXPECT_EQ(spring.Name, "Spring cup");
  // The fish ids stay in the order of the row; sorted they would be 1, 3.
  EXPECT_EQ(spring.FishIds, (std::vector<int16_t>{3, 1}));
  EXPECT_EQ(championships.GetConfiguredChampionships(),
            (std::vector<ChampionshipEventId>{ChampionshipEventId(uint8_t{2}), ChampionshipEventId(uint8_t{3})}));

  // The same bot id on two leaderboards: the asked one's row.
  const auto key = [](uint8_t board, int16_t bot) {
    ChampionshipLeaderboardIdBotId id;
    id.LeaderboardId.Id = board;
    id.BotStorageId.Id = bot;
    return id;
  };
  // Bot 7 stands first under leaderboard 1, so a lookup by the bot alone would return 11 here and
  // not 22.
  EXPECT_EQ(championships.GetLeaderboard(key(2, 7)).BotHunterCoef, 22);
  EXPECT_EQ(championships.GetLeaderboard(key(1, 7)).BotHunterCoef, 11);
  ChampionshipLeaderboardId one;
  one.Id = 1;
  // The row "2,7" lies between the two rows of leaderboard 1 and must be left out without ending
  // the search, or the bot with 13 would be lost.
  const auto bots = championships.GetLeaderboards(one);
  ASSERT_EQ(bots.size(), 2u);
  EXPECT_EQ(bots[0].BotHunterCoef, 11);
  EXPECT_EQ(bots[1].BotHunterCoef, 13);
}

// A table without rows is a valid state: the set is empty and nothing is thrown.
TEST_F(ChampionshipBalancingTest, NoEventsGiveAnEmptySet) {
  Load({{"ChampionshipEventGSI", Rows({})}});
  EXPECT_TRUE(championships.GetConfiguredChampionships().empty());
}

class AdsLimitBalancingTest : public BalancingTest {};

TEST_F(AdsLimitBalancingTest, TheThreeLimitsAreTheirColumnsUnsigned) {
  Load({{"AdsConfigGSI", Rows({{"1", {{"NumberOfDoublingChestsRewards", 3}, {"SpeedUpsChestTimes", 5}, {"LureOfferRefreshLimit", 1}}}})}});
  const std::shared_ptr<IAdsLimitBalancingProvider> limits = Facade();
  EXPECT_EQ(limits->ChestDoublingLimit(), 3);
  EXPECT_EQ(limits->ChestSpeedUpLimit(), 5);
  EXPECT_EQ(limits->DailyLureUpdate(), 1);
  // The limits were fetched before this second load and must answer from the new row, so nothing
  // may be kept from the first. As a signed byte 255 would come back as -1; the cast compares it
  // as a number.
  Load({{"AdsConfigGSI", Rows({{"1", {{"NumberOfDoublingChestsRewards", 255}}}})}}, 2);
  EXPECT_EQ(static_cast<int32_t>(limits->ChestDoublingLimit()), 255);
}

class NetworkingLogTest : public BalancingTest {
 protected:
  // An absent key gives nullopt, which keeps "never written" apart from a stored 0. The default of
  // -1 isn't reached, since the key is checked first.
  static std::optional<int32_t> Stored(const char* key) {
    const auto& preferences = platform::storage::PreferencesHolder::Current();
    if (!preferences.HasKey(key)) return std::nullopt;
    return preferences.GetInt(key, -1);
  }
};

// The inner block ends the first provider before the second is built, so the value found later has
// to come from the preferences and not from the first one's memory.
TEST_F(NetworkingLogTest, ThePreferenceSwitchesAreTrueUntilStoredAndWriteOnlyAChange) {
  {
    NetworkingLogPrefsProvider log;
    EXPECT_TRUE(log.DumpDtoEnabled());
    EXPECT_TRUE(log.LogOperations());
    // Setting the cached value writes nothing.
    log.SetLogOperations(true);
    EXPECT_EQ(Stored(NetworkingLogPrefsProvider::LogOperationsEnabled), std::nullopt);
    // This differs from the cached true, so it is written, as 0 for false.
    log.SetLogOperations(false);
    EXPECT_EQ(Stored(NetworkingLogPrefsProvider::LogOperationsEnabled), 0);
  }
  NetworkingLogPrefsProvider again;
  EXPECT_FALSE(again.LogOperations());
  // This switch was never set, so it still has its default; writing one must not store the other.
  EXPECT_TRUE(again.DumpDtoEnabled());
}

TEST_F(NetworkingLogTest, TheReleaseSwitchesAreOffWhateverIsStoredAndRefuseToChange) {
  // The stored 1 would turn the preference-based switch on. It is put there first so that a
  // release configuration that looked at the preferences would be caught.
  platform::storage::PreferencesHolder::Current().SetInt(NetworkingLogPrefsProvider::LogOperationsEnabled, 1);
  Load({});
  const auto config = Facade()->NetworkingLogConfig();
  EXPECT_FALSE(config->LogOperations());
  EXPECT_FALSE(config->DumpDtoEnabled());
  // The setters throw instead of ignoring the call, and the last check makes sure the refused
  // change left no trace.
  EXPECT_THROW(config->SetLogOperations(true), platform::NotSupportedException);
  EXPECT_THROW(config->SetDumpDtoEnabled(true), platform::NotSupportedException);
  EXPECT_FALSE(config->LogOperations());
}

}  // namespace
}  // namespace game::services::balancing::testing
