// The balancing facade over stores that hold only the rows each case needs,
// in the order given: how it is composed, how balance floats become whole
// numbers, and what its own accessors read.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "game/services/balancing/chests/chest_balancing_storage_provider.h"
#include "game/services/balancing/balance_values.h"
#include "game/services/balancing/fish_balancing_storage_provider.h"
#include "game/services/balancing/global_config_storage_provider.h"
#include "game/services/balancing/rod_balancing_storage_provider.h"
#include "game/services/balancing/game_balancing_provider_installer.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/tutorial_tables_1.h"

namespace game::services::balancing::testing {
namespace {

using Enums::ButtonType;
using Enums::DuelType;
using Enums::ItemType;
using ::testing::HasSubstr;

// Each case loads its rows first and then asks for the facade. The container is kept between calls
// of Facade(), so a case that needs a fresh facade over new rows resets container_ in between;
// cases about kept lists leave it alone on purpose.
class GameBalancingProviderTest : public BalancingTest {};

// Composition.

TEST_F(GameBalancingProviderTest, EveryInterfaceOutsideIsTheFacadeAndInsideItsFamily) {
  Load({{"RodGSI", Rows({{"1", {{"SpriteId", "rod_a"}}}})}});
  const auto facade = Facade();
  const void* self = facade.get();
  // An interface pointer may point at a different base part of the same object, so it is cast back
  // to the facade before the addresses are compared. For an object of another class the cast gives
  // null, which never equals `self`.
  const auto same = [&](const auto& service) { return dynamic_cast<const GameBalancingProvider*>(service.get()) == self; };
  EXPECT_TRUE(same(container_->Resolve<IRodBalancingProvider>()));
  EXPECT_TRUE(same(container_->Resolve<IStarBalancingProvider>()));
  EXPECT_TRUE(same(container_->Resolve<IComboBalancingProvider>()));
  EXPECT_TRUE(same(container_->Resolve<networking::IGlobalConfigBalancingProvider>()));
  EXPECT_TRUE(same(container_->Resolve<player_state::IGameBalancingProvider>()));
  EXPECT_TRUE(same(container_->Resolve<player_state::IFishingResultBalancingProvider>()));
  // Resolving the class itself gives the same instance again, so the interfaces above and direct
  // users share one facade and whatever it has cached.
  EXPECT_EQ(container_->Resolve<GameBalancingProvider>(), facade);

  // Inside the balancing container each interface is its family's.
  auto balancing = container_->CreateSubContainer("balancing");
  // Installs the families into a sub-container made here, because the application container
  // answers the same interfaces with the facade.
  GameBalancingProviderInstaller(TestLaterFamilies()).InstallBindings(*balancing);
  // The cast is null unless the binding is the family's own class, so these checks tell the
  // families from the facade, which implements the same interfaces.
  EXPECT_NE(dynamic_cast<const RodBalancingStorageProvider*>(balancing->Resolve<IRodBalancingProvider>().get()), nullptr);
  EXPECT_NE(dynamic_cast<const FishBalancingStorageProvider*>(balancing->Resolve<IFishBalancingProvider>().get()), nullptr);
  EXPECT_NE(dynamic_cast<const GlobalConfigBalancingProvider*>(balancing->Resolve<networking::IGlobalConfigBalancingProvider>().get()),
            nullptr);
  EXPECT_NE(dynamic_cast<const ChestRewardBalancingProvider*>(balancing->Resolve<IChestRewardBalancingProvider>().get()), nullptr);
  // The facade forwards to them, failures included: the rod family reads its
  // table, the radar tutorial has nothing before the store has synced.
  ASSERT_EQ(facade->GetRodIds().size(), 1u);
  EXPECT_EQ(facade->GetRodBalancing(1)->SpriteId(), "rod_a");
  try {
    // OnStorageSynced is not triggered in this case, so the family throws, and the facade has to
    // let the exception through unchanged.
    facade->GetRadarTutorialConfig();
    ADD_FAILURE() << "no error";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Storage has not been synced yet");
  }
  // Unlike the radar tutorial, the logging configuration can be read before any sync.
  EXPECT_FALSE(facade->NetworkingLogConfig()->LogOperations());

  // A hard reload builds a new application container, so a new balancing one.
  const auto reloaded = ProjectContainer(appEvents_)->Resolve<GameBalancingProvider>();
  // The first facade is still held here, so the new one can't have been given its address by
  // chance.
  EXPECT_NE(reloaded, facade);
  EXPECT_NE(reloaded->ABTestData, facade->ABTestData);
}

// Conversions.

TEST(GameBalancingConversionsTest, FloatsBecomeWholeNumbersTowardZeroAndNeverByAPlainCast) {
  const float inf = std::numeric_limits<float>::infinity();
  // A plain cast of NaN, infinity or a float beyond the range of int32_t is undefined in C++, so
  // each has a fixed result here. Large finite values stop at the nearer limit, 3e9 at INT32_MAX,
  // while both infinities give INT32_MIN and NaN gives 0.
  const struct {
    float in;
    int32_t out;
  } cases[] = {{2.7f, 2},        {-3.9f, -3},       {inf, INT32_MIN},      {-inf, INT32_MIN},
               {std::nanf(""), 0}, {3e9f, INT32_MAX}, {-3e9f, INT32_MIN}, {0.0f, 0}};
  for (const auto& c : cases) EXPECT_EQ(BalanceValues::ToInt32(c.in), c.out) << c.in;
  // The fraction goes first and then the low 16 bits are kept, without a stop at 32767: 40000.9
  // becomes 40000, and 40000 - 65536 = -25536.
  EXPECT_EQ(BalanceValues::ToInt16(40000.9f), -25536);
  // Infinity first becomes INT32_MIN, whose low 16 bits are all zero.
  EXPECT_EQ(BalanceValues::ToInt16(inf), 0);
  // 65537 is 65536 + 1, and only the 1 is left in the narrower key, so area ids that differ in the
  // high bits alone share a key.
  EXPECT_EQ(BalanceValues::ToAreaKey(65537), 1);
}

TEST(GameBalancingConversionsTest, TrimTakesUnicodeWhiteSpaceFromBothEnds) {
  // The no-break, ideographic and thin spaces take several bytes in UTF-8, so trimming has to go
  // by whole characters. Blanks inside the text stay, and so do accented letters and a byte that
  // is not valid UTF-8. In "\xFFhost" the escape ends at the h; a letter from a to f there would
  // be read as part of it.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"  host/path\u00A0", "host/path"}, {"\u3000\t x y \u2009\n", "x y"}, {"", ""},
               {" \u00A0 ", ""}, {"\xFFhost ", "\xFFhost"}, {"\u00E9t\u00E9", "\u00E9t\u00E9"}};
  for (const auto& c : cases) EXPECT_EQ(TrimWhiteSpace(c.in), c.out) << c.in;
}

TEST_F(GameBalancingProviderTest, TutorialValuesAreTruncatedAndAMissingRowReadsTheDefault) {
  Load({{"TutorialConfigGSI", ShippedRows("TutorialConfigGSI", {{"FishingNumberDuelUnlock", {{"Value", 2.7}}},
                                                                {"FirstOfferId", {{"Value", 40000.9}}},
                                                                {"CardId", {{"Value", -3.9}}}})},
        {"LocationGSI", Rows({{"1", {{"Stars", 4}}}})}});
  const auto facade = Facade();
  EXPECT_EQ(facade->FishingCountsForDuelUnlockTutorial(), 2);
  // The offer id is a 16-bit value: 40000.9 is cut to 40000 and wraps to -25536.
  EXPECT_EQ(facade->TutorialOfferId(), -25536);
  EXPECT_EQ(facade->StarsTutorialSelectedFishIdInLureMenu(), -3);
  EXPECT_EQ(facade->GetStarsNeededToUnlockArea(1), 4);
  // Drops what earlier reads may have logged, so that the exact list below holds only the line for
  // area 9.
  ClearStorageErrors();
  EXPECT_EQ(facade->GetStarsNeededToUnlockArea(9), 0);
  EXPECT_EQ(StorageErrors(), (std::vector<std::string>{"Grid 'LocationGSI' not contains key '9', return default."}));
}

TEST_F(GameBalancingProviderTest, TheNpcStepIsOnForAPositiveValueOnly) {
  // The first pair spells out its type, and the other two take theirs from it.
  for (const auto& [stored, on] : {std::pair{0.0, false}, {-1.0, false}, {0.5, true}}) {
    Load({{"TutorialConfigGSI", ShippedRows("TutorialConfigGSI", {{"BrennaFishing1", {{"Value", stored}}}})}});
    // Without this the next Facade() would return the one made in an earlier round instead of one
    // built over the new row.
    container_.reset();
    // The comparison is made on the float. Cut to a whole number first, 0.5 would be 0 and the
    // step would be off.
    EXPECT_EQ(Facade()->UseNpcInTutorialStep2(), on) << stored;
  }
}

// Cards and items.

TEST_F(GameBalancingProviderTest, CardsStandForTheirLureOrRod) {
  Load({{"CardGSI", Rows({{"1", {{"CardType", "Lure"}, {"ItemId", 5}}},
                          {"2", {{"CardType", "Rod"}, {"ItemId", 7}}},
                          {"3", {{"CardType", "Lure"}, {"ItemId", 9}}}})}});
  const auto facade = Facade();
  // The result is the key of the card's row, here 3, not the item id that was searched for.
  EXPECT_EQ(facade->GetCardIdByItemId(ItemType::Lure, 9), 3);
  // An item without a card gives -1, not an exception.
  EXPECT_EQ(facade->GetCardIdByItemId(ItemType::Lure, 42), -1);
  EXPECT_EQ(facade->GetLureOrRodItemFromCardItem({ItemType::Card, 2}), ItemTypeItemId(ItemType::Rod, 7));
  EXPECT_EQ(facade->GetLureOrRodItemFromCardItem({ItemType::Card, 1}), ItemTypeItemId(ItemType::Lure, 5));
  // The ids are collected from the card rows, in row order and without the rod card; no lure table
  // is loaded here.
  EXPECT_EQ(facade->GetLureIds(), (std::vector<ItemTypeItemId>{{ItemType::Lure, 5}, {ItemType::Lure, 9}}));
}

TEST_F(GameBalancingProviderTest, ACardOfNoKindFailsOnlyWhenTheScanReachesItBeforeAMatch) {
  Load({{"CardGSI", Rows({{"1", {{"CardType", "Lure"}, {"ItemId", 5}}},
                          {"2", {{"CardType", "None"}, {"ItemId", 7}}},
                          {"3", {{"CardType", "Rod"}, {"ItemId", 7}}}})}});
  const auto facade = Facade();
  // Row 1 matches, so the search ends before the card of kind None in row 2.
  EXPECT_EQ(facade->GetCardIdByItemId(ItemType::Lure, 5), 1);
  try {
    // The match is row 3, but the search passes row 2 on the way, and its kind can't be turned
    // into an item type.
    facade->GetCardIdByItemId(ItemType::Rod, 7);
    ADD_FAILURE() << "no error";
  } catch (const platform::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "cardType");
  }
  // Asking for card 2 directly meets the same kind without any search, and throws as well.
  EXPECT_THROW(facade->GetLureOrRodItemFromCardItem({ItemType::Card, 2}), platform::ArgumentOutOfRangeException);
  // Listing the lures does not throw: the None card is left out just like the rod card.
  EXPECT_EQ(facade->GetLureIds().size(), 1u);
}

TEST_F(GameBalancingProviderTest, PricesTakeTheFirstEntryOfTheirKind) {
  Load({});
  const auto facade = Facade();
  // Each entry is type, id, amount. Every kind asked for below either stands behind another kind
  // or occurs twice, so neither taking the first entry of the list nor adding up amounts would
  // pass.
  const std::vector<ItemValue> prices = {{ItemType::Currency, 2, 20}, {ItemType::Card, 1, 3}, {ItemType::Card, 2, 8},
                                         {ItemType::Currency, 1, 10}, {ItemType::Currency, 1, 99}};
  // 3 is the first card entry; the 8 of the second is not added.
  EXPECT_EQ(facade->GetCardsNeededToUpgrade(prices), 3);
  // Soft currency is id 1 and hard currency id 2, so the amounts are 10 and 20, and the later 99
  // is ignored.
  EXPECT_EQ(facade->GetSoftCurrencyNeededToUpgrade(prices), 10);
  EXPECT_EQ(facade->GetHardCurrencyNeededToUpgrade(prices), 20);
  EXPECT_EQ(facade->GetCardsNeededToUpgradeItem({}), 0);
  // The list holds no currency at all; a missing kind costs 0, and the card amount is not taken in
  // its place.
  EXPECT_EQ(facade->GetCurrencyNeededToUpgradeItem({{ItemType::Card, 1, 3}}, Enums::CurrencyItemType::Pearl), 0);
}

TEST_F(GameBalancingProviderTest, LureLevelsAndTheirPrices) {
  // Keys read "lure,level". The row of lure 6 stands between the two of lure 5, so a search that
  // stopped at the first foreign row would miss level 2.
  Load({{"LureUpgradeGSI", Rows({{"5,1", {{"UpgradePrice", json::array({"Card,1,2"})}}},
                                 {"6,1", {{"UpgradePrice", json::array()}}},
                                 {"5,2", {{"UpgradePrice", json::array({"Card,1,4", "Currency,1,50"})}}}})}});
  const auto facade = Facade();
  ClearStorageErrors();
  const auto second = facade->GetPriceNeededForLureToGetLevel(5, 2);
  ASSERT_TRUE(second);
  // The price of level 2 alone: 4 cards, without the 2 cards of level 1.
  EXPECT_EQ(facade->GetCardsNeededToUpgrade(*second), 4);
  // A level without a row gives an empty result and, as the next check shows, logs nothing.
  // Callers can therefore use it to find out whether a further level exists.
  EXPECT_FALSE(facade->GetPriceNeededForLureToGetLevel(5, 3));
  EXPECT_TRUE(StorageErrors().empty());
  EXPECT_EQ(facade->GetLevelsForLure(5), (std::vector<ItemLevel>{{5, 1}, {5, 2}}));
  EXPECT_TRUE(facade->GetLevelsForLure(7).empty());
}

TEST_F(GameBalancingProviderTest, ItemListsBoostersAndRods) {
  Load({{"CurrencyItemGSI", Rows({{"1", json::object()}, {"2", json::object()}})},
        {"BoosterGSI", Rows({{"1", {{"EffectValue", 1.0}, {"Name", {{"EN", "Heavy Bait"}}}}}, {"2", {{"EffectValue", 2.0}}},
                             {"3", {{"EffectValue", 1.25}}}})},
        {"RodGSI", Rows({{"1", {{"SpriteId", "rod_a"}}}, {"2", {{"SpriteId", "rod_b"}}}})}});
  const auto facade = Facade();
  // Grouped by kind in the order asked for, and by row order within a kind.
  EXPECT_EQ(facade->GetItems({ItemType::Currency, ItemType::Boosters}),
            (std::vector<ItemTypeItemId>{{ItemType::Currency, 1}, {ItemType::Currency, 2}, {ItemType::Boosters, 1},
                                         {ItemType::Boosters, 2}, {ItemType::Boosters, 3}}));
  // Rods are not listed through GetItems, even though the rod table has two rows.
  EXPECT_TRUE(facade->GetItems(ItemType::Rod).empty());
  // The stored multiplier is shown as the percentage it adds, (value - 1) x 100: 1.0 gives 0, 2.0
  // gives 100 and 1.25 gives 25.
  EXPECT_FLOAT_EQ(facade->GetCalculatedBoosterEffectValue(1), 0);
  EXPECT_FLOAT_EQ(facade->GetCalculatedBoosterEffectValue(2), 100);
  EXPECT_FLOAT_EQ(facade->GetCalculatedBoosterEffectValue(3), 25);
  EXPECT_EQ(facade->GetBoosterName(1), "Heavy Bait");

  // GetRods returns a reference to the facade's own list. Its address is kept to show later that
  // the list was not rebuilt.
  const auto* rods = &facade->GetRods();
  EXPECT_EQ(*rods, (std::vector<std::string>{"rod_a", "rod_b"}));
  // Another store later: the list is the one built first.
  Load({{"RodGSI", Rows({{"1", {{"SpriteId", "rod_new"}}}})}}, 2);
  EXPECT_EQ(&facade->GetRods(), rods);
  EXPECT_EQ(facade->GetRods(), (std::vector<std::string>{"rod_a", "rod_b"}));
}

TEST_F(GameBalancingProviderTest, ChestsMatchTheFirstRowOfTheirKind) {
  Load({{"ChestGSI", Rows({{"1", {{"Type", "DuelReward"}, {"Rarity", "Rare"}, {"LocationId", 3}, {"SpriteId", "first"}}},
                           {"2", {{"Type", "DuelReward"}, {"Rarity", "Rare"}, {"LocationId", 3}, {"SpriteId", "second"}}},
                           {"3", {{"Type", "Location"}, {"Rarity", "Common"}, {"LocationId", 4}, {"SpriteId", "area"}}},
                           {"4", {{"Type", "Location"}, {"Rarity", "Rare"}, {"LocationId", 4}, {"SpriteId", "later"}}}})}});
  const auto facade = Facade();
  // Asserted, not just expected, because the next line dereferences the result.
  ASSERT_TRUE(facade->GetChest(Enums::ChestTypeEnum::DuelReward, Enums::ItemRarity::Rare, 3));
  EXPECT_EQ(facade->GetChest(Enums::ChestTypeEnum::DuelReward, Enums::ItemRarity::Rare, 3)->SpriteId(), "first");
  // Type and area fit but the rarity does not: all three have to match, and otherwise the result
  // is empty.
  EXPECT_FALSE(facade->GetChest(Enums::ChestTypeEnum::DuelReward, Enums::ItemRarity::Common, 3));
  ASSERT_TRUE(facade->GetAreaRewardChest(4));
  // Only the type Location and the area count here, so row 3 wins over row 4, whose rarity
  // differs.
  EXPECT_EQ(facade->GetAreaRewardChest(4)->SpriteId(), "area");
  EXPECT_EQ(facade->GetAreaRewardChestDescription(4)->SpriteId, "area");
  // Area 3 does have chests, but of type DuelReward, which is no area reward.
  EXPECT_FALSE(facade->GetAreaRewardChest(3));
  EXPECT_FALSE(facade->GetAreaRewardChestDescription(3));
  // The item id is the row key, so this reaches the second chest, which the search by kind hides
  // behind the first.
  EXPECT_EQ(facade->GetChest(ItemTypeItemId(ItemType::Chests, 2))->SpriteId(), "second");
}

// Duels.

json Duel(const char* button, int32_t duration = 60, int32_t unlock = 0) {
  // The defaults serve the cases that look at the button alone; the unlock type is the same for
  // every row.
  return {{"ButtonType", button}, {"Duration", duration}, {"UnlockValue", unlock}, {"UnlockType", "DuelWins"}};
}

TEST_F(GameBalancingProviderTest, AButtonStartsTheFirstDuelThatNamesItOrAMasterDuel) {
  // In the first case the rows stand in the reverse order of the buttons, so the button decides
  // and not the place. In the second no row names the secondary button, and the master duel steps
  // in, although its own row names the main one.
  const struct {
    const char* name;
    json rows;
    DuelType main;
    DuelType secondary;
  } cases[] = {
      {"one each", Rows({{"Simple", Duel("SecondaryButton")}, {"Master", Duel("MainButton")}}), DuelType::Master, DuelType::Simple},
      {"two main rows: the first", Rows({{"Simple", Duel("MainButton")}, {"Master", Duel("MainButton")}}), DuelType::Simple,
       DuelType::Master},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load({{"DuelGSI", c.rows}});
    // The facade of the previous case is dropped, so that each case is answered from its own rows.
    container_.reset();
    const auto facade = Facade();
    EXPECT_EQ(facade->MainDuelType(), c.main);
    EXPECT_EQ(facade->GetDuelTypeByPriority(ButtonType::SecondaryButton), c.secondary);
  }
  // The fallback kind is read like any other.
  Load({{"DuelGSI", Rows({{"Simple", Duel("MainButton", 60, 3)}, {"Master", Duel("MainButton", 90, 5)}})}});
  container_.reset();
  // No row names the secondary button, so the value is the master row's 5 and not the 3 of the
  // first row.
  EXPECT_EQ(Facade()->GetDuelUnlockValue(ButtonType::SecondaryButton), 5);
  EXPECT_EQ(Facade()->GetDuelUnlockType(ButtonType::MainButton), Enums::CounterItemType::DuelWins);
}

TEST_F(GameBalancingProviderTest, DurationsShowMinutesAndSecondsWithoutHours) {
  // Whole hours drop out of the text: 3600 seconds show as 00:00, and 3725, which is 1 h 2 min 5
  // s, as 02:05.
  const std::pair<int32_t, const char*> cases[] = {{90, "01:30"}, {59, "00:59"}, {3600, "00:00"}, {3725, "02:05"}};
  for (const auto& [seconds, text] : cases) {
    Load({{"DuelGSI", Rows({{"Simple", Duel("MainButton", seconds)}, {"Master", Duel("SecondaryButton")}})}});
    container_.reset();
    EXPECT_EQ(Facade()->GetFormattedDuelDuration(DuelType::Simple), text) << seconds;
    // The number keeps the full seconds, so the hours missing from the text are not lost here.
    EXPECT_EQ(Facade()->GetDuelDuration(DuelType::Simple), seconds);
  }
}

TEST_F(GameBalancingProviderTest, FishBonusesReadTheCountAsAByteAndTutorialDuelsByNumber) {
  Load({{"DuelSkillBonusGSI", Rows({{"1", {{"Bonus", 5}}}, {"2", {{"Bonus", 10}}}})},
        {"TutorialDuelGSI", Rows({{"1", {{"BotRank", 3}}}, {"2", {{"BotRank", 4}}}})},
        {"AvatarConfigGSI", Rows({{"1", {{"UserAvatars", json::array({1, 2})}}}})}});
  const auto facade = Facade();
  // 257 is 256 + 1, so as a byte it is 1 and reads row 1.
  EXPECT_EQ(facade->GetFishCaughtBonus(257), 5);
  ClearStorageErrors();
  // 256 becomes 0 as a byte. No row has that key, so the bonus is the default 0 and the storage
  // logs an error.
  EXPECT_EQ(facade->GetFishCaughtBonus(256), 0);
  // Row 0's key is the table's own: the storage also says so in a second line.
  ASSERT_FALSE(StorageErrors().empty());
  EXPECT_EQ(StorageErrors().front(), "Grid 'DuelSkillBonusGSI' not contains key '0', return default.");

  // The count of duels played starts at 0 and the rows at 1: counts 0 and 1 find rows 1 and 2,
  // while 2 would need a third. INT32_MAX is there because adding 1 to it in int32_t would
  // overflow.
  const std::pair<int32_t, bool> duels[] = {{0, true}, {1, true}, {2, false}, {-2, false}, {INT32_MAX, false}};
  for (const auto& [played, tutorial] : duels) EXPECT_EQ(facade->IsTutorialDuel(played), tutorial) << played;
  // Also counted from 0, so 1 means row 2 with bot rank 4.
  EXPECT_EQ(facade->GetTutorialDuelConfig(1)->BotRank(), 4);

  auto avatars = facade->GetAvatarsIds();
  // Changes the caller's list only; the 9 must not turn up in the next answer.
  avatars.push_back(9);
  EXPECT_EQ(facade->GetAvatarsIds(), (std::vector<uint8_t>{1, 2}));
}

// Round values, areas and links.

TEST_F(GameBalancingProviderTest, RoundValuesAndTensionHints) {
  Load({{"FishingConfigGSI", ShippedRows("FishingConfigGSI", {{"ThrowRetryPrice", {{"Value", 12.9}}}})},
        {"WellDoneTextGSI", Rows({{"5,0", {{"Duration", 1.5}, {"Priority", 200}, {"Bonus", -7}}},
                                  {"6,0", {{"Duration", 9.0}}},
                                  {"5,1", {{"Duration", 2.5}, {"TensionStartZone", 0.25}}}})},
        {"StickWithRodMovingConfigGSI", Rows({{"1", {{"ComboIncreaseRate", 0.75}, {"TargetZoneSize", 30}}}})}});
  const auto facade = Facade();
  // The facade gives this price with its fraction, while the fishing process configuration cuts
  // the value of the same row to a whole number.
  EXPECT_FLOAT_EQ(facade->RetryFishingPrice(), 12.9f);
  // Keys read "group,hint id": the two rows of group 5 are returned, and the one of group 6
  // between them is passed over.
  const auto hints = facade->GetTensionHintBalancingEntries(5);
  ASSERT_EQ(hints.size(), 2u);
  // Fields that the row doesn't set read 0, so a row may name only the values it needs.
  EXPECT_EQ(hints[0], (TensionHintBalancingEntry{0, 1.5f, 0, 0, 200, -7, 0, 0}));
  EXPECT_EQ(hints[1].Id, 1);
  EXPECT_FLOAT_EQ(hints[1].TensionStartZone, 0.25f);
  // Stays false although the stick table has a row; the two values below are still read from that
  // row.
  EXPECT_FALSE(facade->UseStickMechanics());
  EXPECT_FLOAT_EQ(facade->ComboIncreaseRate(), 0.75f);
  EXPECT_FLOAT_EQ(facade->PullingStickZoneSize(), 30.0f);
}

TEST_F(GameBalancingProviderTest, AreaListsAreBuiltOnceAndAnUnimplementedAreaIsOnlyInTheFullOne) {
  // Area 2 has no IsImplemented field, which reads as false.
  Load({{"LocationGSI", Rows({{"1", {{"SpriteId", "lake"}, {"IsImplemented", true}}}, {"2", {{"SpriteId", "river"}}}})}});
  const auto facade = Facade();
  const auto& all = facade->GetAllAreas();
  EXPECT_EQ(all, (player_state::AreaSprites{{1, "lake"}, {2, "river"}}));
  EXPECT_EQ(facade->GetAllAreasImplemented(), (player_state::AreaSprites{{1, "lake"}}));
  EXPECT_TRUE(facade->GetIsAreaImplemented(1));
  EXPECT_FALSE(facade->GetIsAreaImplemented(2));
  // The same address as before, so the map was kept and not built again for the second call.
  EXPECT_EQ(&facade->GetAllAreas(), &all);

  // An empty table gives an empty map, which stays.
  Load({}, 2);
  container_.reset();
  const auto empty = Facade();
  // This first call builds the map, while the table is empty.
  EXPECT_TRUE(empty->GetAllAreas().empty());
  // The rows arrive after the map was built. An empty map counts as built, so emptiness must not
  // be used as the sign that it still has to be filled.
  Load({{"LocationGSI", Rows({{"1", {{"SpriteId", "lake"}}}})}}, 3);
  EXPECT_TRUE(empty->GetAllAreas().empty());
}

TEST_F(GameBalancingProviderTest, LinksAreTheTrimmedRowAfterTheScheme) {
  // Every member has a row; a row without a text in the language reads "".
  Load({{"LocalizationGSI", ShippedRows("LocalizationGSI", {{"PrivatePolicyLink", {{"Title", {{"EN", "  host/path\u00A0"}}}}},
                                                            {"TermsOfUseLink", {{"Title", {{"DE", "de/agb"}}}}}})}});
  const auto facade = Facade();
  // Blanks are cut from both ends, the no-break space included, before the scheme goes in front;
  // otherwise they would end up inside the link.
  EXPECT_EQ(facade->GetPrivatePolicyLink(), "https://host/path");
  // The row has a German text only, so the text read is empty and just the scheme is left. Callers
  // can't take a non-empty result as proof of a usable link.
  EXPECT_EQ(facade->GetTermsOfUseLink(), "https://");
}

}  // namespace
}  // namespace game::services::balancing::testing
