/*
 * Checks the player's item store through its named readers and writers, its bulk updates and its
 * reset. Items are keyed by a type and an id, and the named accessors are thin views on those
 * keys, so the table-driven tests seed raw items, call one accessor and compare a value or the
 * whole content. The remaining tests follow the events: which are raised, in what order relative
 * to the stored value, and what a throwing handler stops. The last one drives the same store
 * through the sync model.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/networking/user_data_sync_model.h"
#include "game/player_state/testing/player_state_test.h"

namespace game::player_state::testing {
namespace {

using Items = std::vector<std::pair<std::string, int32_t>>;
using P = PersonalItemType;
using C = CounterItemType;

constexpr auto Per = ItemType::Personal;
constexpr auto Ctr = ItemType::Counter;
constexpr auto Cur = ItemType::Currency;

ResourcesItemDTO Personal(P id, int32_t v) { return Item(Per, static_cast<int16_t>(id), v); }
ResourcesItemDTO Counter(C id, int32_t v) { return Item(Ctr, static_cast<int16_t>(id), v); }

// Starts each test with an empty inventory, made after the storage milestone so that the balance
// lookups by area and fish are already filled.
class InventoryTest : public PlayerStateTest {
 protected:
  InventoryTest() {
    appEvents->OnStorageSynced.Trigger();
    inventory = MakeInventory();
  }
};

// One reader call on a seeded inventory. The result is widened to int64_t so that counts, flags
// and enum values share one table; a flag is expected as 1 or 0.
struct ReadCase {
  std::string name;
  std::vector<ResourcesItemDTO> stored;
  std::function<int64_t(const UserInventory&)> read;
  int64_t expected;
};

std::vector<ReadCase> ReadCases() {
  using I = const UserInventory&;
  // Seeds are picked so that a wrong mask or key gives another number: 0x10003 keeps 0x0003,
  // 0x1234 keeps 0x34, and 0x102 has bit 0 clear, so the flag is false although the item is not 0.
  // In the lure case only lure 11 counts: 13 is of area 1 too but has level 0, and 21 belongs to
  // area 2.
  return {
      {"TutorialProgressKeepsTheLow16Bits", {Personal(P::TutorialProgress, 0x10003)},
       [](I i) { return static_cast<int64_t>(i.GetTutorialProgress()); },
       static_cast<int64_t>(TutorialPassingType::FirstRewardClaim) | static_cast<int64_t>(TutorialPassingType::SelectorRodPopUp)},
      {"TutorialStepKeepsTheLow8Bits", {Counter(C::TutorialStep, 0x1234)},
       [](I i) { return static_cast<int64_t>(i.GetTutorialStep()); }, 0x34},
      {"DailyChallengeFirstPlaceIsBit0", {Personal(P::DailyChallengeTutorialPass, 0x102)},
       [](I i) { return i.GetDailyChallengeFirstPlaceTutorCompleted(); }, 0},
      {"DuelsCountIsMasterPlusSimple", {Counter(C::Duel, 3), Counter(C::SimpleDuel, 4)},
       [](I i) { return i.GetDuelsCount(); }, 7},
      {"DuelLossCountWithOnlySimpleStored", {Counter(C::SimpleDuelLoss, 2)}, [](I i) { return i.GetDuelLossCount(); }, 2},
      {"LastEquipedRodIgnoresTheLure", {Item(ItemType::LocationRod, 2, 4), Item(ItemType::LocationLure, 2, 9)},
       [](I i) { return i.GetLastEquipedRod(2); }, 4},
      {"AdvertisementPriceIsAlwaysEnough", {},
       [](I i) { return i.HasEnough(ItemValue(CurrencyItemType::Ad, 1000)); }, 1},
      {"HasEnoughComparesTheStoredCount", {Item(Cur, 1, 99)},
       [](I i) { return i.HasEnough(ItemValue(CurrencyItemType::Soft, 100)); }, 0},
      {"AreaUnlockedFromStarsOfTheBalance", {Personal(P::Stars, 10)}, [](I i) { return i.IsLocationUnlocked(2); }, 1},
      {"AreaLockedBelowItsStars", {Personal(P::Stars, 24)}, [](I i) { return i.IsLocationUnlocked(3); }, 0},
      {"UpgradedLuresOfAnAreaByTheFishRowOfTheLureId",
       {Item(ItemType::Lure, 11, 2), Item(ItemType::Lure, 13, 0), Item(ItemType::Lure, 21, 1)},
       [](I i) { return i.GetUpgradedLuresAmount(1); }, 1},
      {"RodPartsByRarity", {Item(ItemType::PoleRodPart, 3, 6), Item(ItemType::ReelRodPart, 3, 1)},
       [](I i) { return i.GetPolePartsAmount(ItemRarity::Rare); }, 6},
  };
}

class AccessorReads : public InventoryTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(AccessorReads, ReadTheirItemKey) {
  inventory->UpdateItemsCount(GetParam().stored);
  EXPECT_EQ(GetParam().read(*inventory), GetParam().expected);
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Accessors, AccessorReads, ::testing::ValuesIn(ReadCases()),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST_F(InventoryTest, EveryReaderOfAnEmptyInventoryGivesZeroFalseOrNothing) {
  const UserInventory& i = *inventory;
  // Flags and enum values are widened along with the counts, so one loop can check them. A failure
  // names only the position in this list.
  const int64_t all[] = {i.GetSoftCurrency(), i.GetHardCurrency(), i.GetQuestPoints(), i.GetExperience(), i.GetStars(),
                         i.GetStepStars(), i.GetLevel(), i.GetCurrentLocation(), i.GetAvatarId(), i.GetCountryId(),
                         i.GetRank(), i.GetPlayerDifficulty(), i.GetDuelsRewardedCount(), i.GetLastQuestGenerationTime(),
                         i.GetFreeChestAvailable(), i.GetDailyChallengeRewardAvailable(), i.GetPlaceDailyChallengeReward(),
                         i.IsGreatQuestRewardAvailable(), i.GetTutorialPassed(), i.GetLureMenuVisited(),
                         i.GetStarsTutorCompleted(), i.GetLureUpgradeTutorCompleted(), i.GetQuestsTutorCompleted(),
                         i.GetDailyChallengeFirstPlaceTutorCompleted(), static_cast<int64_t>(i.GetTutorialProgress()),
                         static_cast<int64_t>(i.GetTutorialStep()), i.GetFishingTotalCount(), i.GetFishingSuccessCount(),
                         i.GetDuelsCount(), i.GetDuelWinsCount(), i.GetDuelLossCount(), i.GetCounterValue(C::QuestsSet),
                         i.GetBoosterAmount(1), i.GetLureLevel(1), i.GetCardsAmount(1), i.GetCaughtFishAmount(11),
                         i.GetLinePartsAmount(ItemRarity::Common), i.GetLastEquipedLure(1), i.GetLastEquipedRod(1),
                         i.GetBiggestWeighCaught(11), i.GetBiggestFishStars(11), i.GetBiggestFishLength(11),
                         static_cast<int64_t>(i.GetBiggestFishPoints(11)), i.GetUpgradedLuresAmount(1)};
  for (size_t n = 0; n < std::size(all); ++n) EXPECT_EQ(all[n], 0) << "reader " << n;
  // Starts at -1 so that the 0 below proves that a failed lookup still writes its output.
  int32_t value = -1;
  EXPECT_FALSE(i.TryGetItemAmount(Cur, 1, value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(i.GetBiggestFish(11).has_value());
  EXPECT_TRUE(i.GetAreaUnlockRewards().empty());
  EXPECT_TRUE(i.HasEnough(ItemValue(CurrencyItemType::Ad, 5)));
}

// One writer call on a seeded inventory. The expected list is the whole content afterwards, seeds
// included, in the order the items were first stored.
struct WriteCase {
  std::string name;
  std::vector<ResourcesItemDTO> stored;
  std::function<void(UserInventory&)> write;
  Items expected;
};

std::vector<WriteCase> WriteCases() {
  // Setting the flag computes 0x102 | 1 = 0x103 and keeps the low byte, 0x03; passing false
  // neither clears a bit nor cuts, so 0x102 stays. The card upgrade subtracts without a floor: 1
  // card less 2 is -1, 50 less 60 is -10, and the absent Currency/2 counts as 0 and ends at -1.
  return {
      {"FirstPlaceTutorShownSetsBit0AndCutsToAByte", {Personal(P::DailyChallengeTutorialPass, 0x102)},
       [](UserInventory& i) { i.SetDailyChallengeFirstPlaceTutorShown(true); }, {{"Personal/39", 0x03}}},
      {"FirstPlaceTutorNotShownStoresTheFlagsUnchanged", {Personal(P::DailyChallengeTutorialPass, 0x102)},
       [](UserInventory& i) { i.SetDailyChallengeFirstPlaceTutorShown(false); }, {{"Personal/39", 0x102}}},
      {"ActiveRodWithoutAnAreaGoesToArea0", {}, [](UserInventory& i) { i.SetActiveRod(6); }, {{"LocationRod/0", 6}}},
      {"ActiveLureOfTheCurrentArea", {Personal(P::CurrentLocation, 2)}, [](UserInventory& i) { i.SetActiveLure(8); },
       {{"Personal/3", 2}, {"LocationLure/2", 8}}},
      {"FlagsAreOneOrZero", {},
       [](UserInventory& i) {
         i.SetLureMenuVisited(true);
         // False is stored as an entry of 0 and not left out, so the item appears in the expected
         // list.
         i.SetDuelHintShown(false);
       },
       {{"Personal/21", 1}, {"Personal/28", 0}}},
      {"CardUpgradeIsNotClamped", {Item(ItemType::Card, 3, 1), Item(Cur, 1, 50)},
       [](UserInventory& i) { i.BuyCardUpgradeLocal(ItemType::Lure, 3, 3, 2, 60, 1); },
       {{"Card/3", -1}, {"Currency/1", -10}, {"Currency/2", -1}, {"Lure/3", 1}}},
  };
}

class AccessorWrites : public InventoryTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(AccessorWrites, StoreTheirItemKey) {
  inventory->UpdateItemsCount(GetParam().stored);
  GetParam().write(*inventory);
  // Comparing the whole content also catches a write that lands on a second, unintended key.
  EXPECT_EQ(ItemsOf(*inventory), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Accessors, AccessorWrites, ::testing::ValuesIn(WriteCases()),
                         [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST_F(InventoryTest, AreaUnlockRewardsAreOrderedByAreaId) {
  // The ids arrive as 5, 2, 9 and must come out as 2, 5, 9. The currency item shares the inventory
  // but is no reward, and the counts, 900 or 1, are passed on as they are.
  inventory->UpdateItemsCount({Item(ItemType::LocationReward, 5, 1), Item(ItemType::LocationReward, 2, 900),
                               Item(Cur, 1, 3), Item(ItemType::LocationReward, 9, 1)});
  std::vector<std::pair<int16_t, int32_t>> rewards;
  for (const auto& [id, count] : inventory->GetAreaUnlockRewards()) rewards.emplace_back(id.ItemId, count);
  EXPECT_EQ(rewards, (std::vector<std::pair<int16_t, int32_t>>{{2, 900}, {5, 1}, {9, 1}}));
}

TEST_F(InventoryTest, ALocalWriteIsStoredBeforeAFailingAnnouncementReachesTheCaller) {
  const auto view = inventory->GetReactive(UserInventory::PersonalId(P::LureMenuVisited));
  // The subscription is held for the whole test, so the throwing handler is in place when the flag
  // is written.
  const auto keep = view->Subscribe([](const ItemValue&) { throw std::runtime_error("view"); });
  bool anyRaised = false;
  inventory->AnyItemCountUpdated += [&anyRaised](const ItemValue&) { anyRaised = true; };
  // The value is stored first, then the item's own view is told. Its exception is logged and
  // passed on to the caller, so AnyItemCountUpdated, which comes later, is not reached, yet the
  // flag stays set.
  EXPECT_THROW(inventory->SetLureMenuVisited(true), std::runtime_error);
  EXPECT_TRUE(inventory->GetLureMenuVisited());
  EXPECT_FALSE(anyRaised);
  EXPECT_EQ(Lines(), Strings{"E: Error occured while updating Inventory Trackers: Exception: view"});
}

TEST_F(InventoryTest, ResetKeepsLevelAndAreaAtOneRemovesRodsAndCardsAndZeroesTheRest) {
  inventory->UpdateItemsCount({Personal(P::Level, 7), Item(ItemType::Rod, 1, 1), Personal(P::CurrentLocation, 3),
                               Item(ItemType::Card, 2, 5), Item(Cur, 1, 100), Counter(C::TutorialStep, 4)});
  Strings cards;
  inventory->OnCardAmountChanged += [&cards](const ItemTypeItemId& id, int32_t v) {
    cards.push_back(Key(id) + " " + std::to_string(v));
  };
  // Level is the first item stored, so its handler throws while the others are still to be reset.
  // The exception ends as a warning in the log, and the content below shows that the reset went on
  // to the last item.
  inventory->OnLevelChanged += +[](int32_t) { throw std::runtime_error("level handler"); };
  inventory->ResetItems();
  EXPECT_EQ(ItemsOf(*inventory), (Items{{"Personal/1", 1}, {"Personal/3", 1}, {"Currency/1", 0}, {"Counter/7", 0}}));
  // Removing a rod raises the card event as well, with amount 0, and not only removing a card.
  EXPECT_EQ(cards, (Strings{"Rod/1 0", "Card/2 0"}));
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Warning), Strings{"level handler"});
}

TEST_F(InventoryTest, StartUpFillKeepsUnlistedCountsAndAnAbsentListOnlyLogs) {
  // The lure is missing from the list that follows and must keep its 2: the fill overwrites the
  // items it names and does not replace the content.
  inventory->UpdateItemsCount({Item(Cur, 1, 5), Item(ItemType::Lure, 7, 2)});
  int countsReceived = 0;
  int fishReceived = 0;
  inventory->OnCountableItemsReceived += [&countsReceived] { ++countsReceived; };
  inventory->OnFishCollectionsReceived += [&fishReceived] { ++fishReceived; };

  inventory->UserResourcesItemsGot(std::vector<ResourcesItemDTO>{Item(Cur, 1, 9)});
  EXPECT_EQ(ItemsOf(*inventory), (Items{{"Currency/1", 9}, {"Lure/7", 2}}));
  // An absent list leaves the counts alone and does not raise the received event, so the counter
  // below stays at 1.
  inventory->UserResourcesItemsGot(std::nullopt);
  EXPECT_EQ(ItemsOf(*inventory), (Items{{"Currency/1", 9}, {"Lure/7", 2}}));
  EXPECT_EQ(countsReceived, 1);
  EXPECT_EQ(Lines(), Strings{"E: UserResourcesItemsGot items.ResourcesItems is null"});

  UserFishDTO best;
  best.FishStorageId = 11;
  best.Weight = 1200;
  best.Stars = 3;
  inventory->UserFishCollectionsGot(std::vector<UserFishDTO>{best});
  EXPECT_EQ(inventory->GetBiggestWeighCaught(11), 1200);
  EXPECT_EQ(inventory->GetBiggestFishStars(11), 3);
  // Fish differ from the counts here: an absent list empties the collection and still raises its
  // event, which makes the second call count.
  inventory->UserFishCollectionsGot(std::nullopt);
  EXPECT_TRUE(inventory->FishesCaught.empty());
  EXPECT_EQ(fishReceived, 2);
}

TEST_F(InventoryTest, TheUserDataSyncModelFillsAndResetsTheInventory) {
  // Only the inventory is reached by these calls.
  networking::UserDataSyncModel sync(nullptr, inventory, nullptr, nullptr, nullptr);
  inventory->UpdateItemsCount({Item(Cur, 1, 5), Personal(P::Level, 4)});
  const std::vector<ResourcesItemDTO> listed{Item(Cur, 1, 9), Item(ItemType::Card, 2, 3)};
  sync.UpdateCountableCollections(&listed);
  EXPECT_EQ(ItemsOf(*inventory), (Items{{"Currency/1", 9}, {"Personal/1", 4}, {"Card/2", 3}}));
  sync.UpdateCountableCollections(nullptr);
  EXPECT_EQ(Lines(), Strings{"E: UserResourcesItemsGot items.ResourcesItems is null"});

  UserFishDTO best;
  best.FishStorageId = 11;
  best.Weight = 700;
  UserFishDTO unknown;
  unknown.FishStorageId = 99;
  // Fish 99 has no row in the balance and is dropped, so one entry remains of the two sent.
  sync.UpdateFishCollection({best, unknown});
  EXPECT_EQ(inventory->GetBiggestWeighCaught(11), 700);
  EXPECT_EQ(inventory->FishesCaught.size(), 1u);

  // Called through the interface the sync side uses. The level returns to 1 and the card is
  // removed, but no current-area item appears: the reset gives 1 to an area already stored and
  // does not create one.
  static_cast<networking::IUserInventorySync&>(*inventory).ResetItems();
  EXPECT_EQ(ItemsOf(*inventory), (Items{{"Currency/1", 0}, {"Personal/1", 1}}));
}

}  // namespace
}  // namespace game::player_state::testing
