/*
 * Checks shop, chest, booster, offer and config row types one table at a time, within a single
 * test. Each block gives the round-trip helper a row type, a table name and a lambda, and the
 * lambda hands getter values to the column callback together with the column name they belong to.
 * Translation getters take another path: they are expected to be empty and are not passed to the
 * callback. The blocks share no local state, so a table can be added or removed without touching
 * its neighbours.
 */
#include <gtest/gtest.h>

#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/shop_tables_2.h"
#include "shared_model/storage/shop_tables_3.h"
#include "shared_model/tests/round_trip.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;

// Table and column names are plain strings, so the compiler cannot tie them to the row type or
// getter beside them. The pattern to keep when adding a block is that the table name is the row
// type's name with GSI in place of GRSI, and each column string spells its getter's name exactly.
TEST_F(RoundTripTest, ShopTables) {
  Expect<Grids::Chest::ChestGRSI>("ChestGSI", [](const Column& c, const Grids::Chest::ChestGRSI& row) {
    c(row.Name(), "Name");
    // The translation is asserted directly instead of being paired with a column. EXPECT_TRUE
    // records a failure and carries on, so the remaining columns of the row are still checked.
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.Rarity(), "Rarity");
    c(row.LocationId(), "LocationId");
    c(row.DropChance(), "DropChance");
    c(row.Type(), "Type");
    c(row.UnlockTime(), "UnlockTime");
    c(row.SpriteId(), "SpriteId");
    c(row.SpeedupDuelChestPercent(), "SpeedupDuelChestPercent");
    c(row.DoubleFeature(), "DoubleFeature");
  });
  Expect<Grids::Chest::ChestRewardsGRSI>("ChestRewardsGSI", [](const Column& c, const Grids::Chest::ChestRewardsGRSI& row) {
    c(row.StacksCount(), "StacksCount");
    c(row.ItemType(), "ItemType");
    c(row.ItemId(), "ItemId");
    // The two bounds are compared as independent columns. Nothing here requires the minimum to be
    // at most the maximum, so a row with 5 and 2 would not be rejected by this lambda.
    c(row.CountMin(), "CountMin");
    c(row.CountMax(), "CountMax");
    c(row.Probability(), "Probability");
    c(row.Rarity(), "Rarity");
  });
  Expect<Grids::ShopConfigGRSI>("ShopConfigGSI", [](const Column& c, const Grids::ShopConfigGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.Resources(), "Resources");
    // The price goes through the same callback as the text columns, so the getter's return type
    // has to be one that Column accepts.
    c(row.Price(), "Price");
    c(row.SpriteId(), "SpriteId");
    c(row.Enabled(), "Enabled");
    c(row.AllowedPurchaseNumberPerTimePeriod(), "AllowedPurchaseNumberPerTimePeriod");
    c(row.TimePeriodInHours(), "TimePeriodInHours");
  });
  Expect<Grids::PurchaseGRSI>("PurchaseGSI", [](const Column& c, const Grids::PurchaseGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.InAppId(), "InAppId");
    c(row.Type(), "Type");
    c(row.Resources(), "Resources");
    c(row.Price(), "Price");
    c(row.Platform(), "Platform");
    c(row.Enabled(), "Enabled");
    c(row.VipBonus(), "VipBonus");
    c(row.Discount(), "Discount");
    c(row.SpriteId(), "SpriteId");
  });
  Expect<Grids::BoosterGRSI>("BoosterGSI", [](const Column& c, const Grids::BoosterGRSI& row) {
    // Pairing is by the name string, not by position, which is why Type can come before Name here
    // and after the descriptive columns in other blocks.
    c(row.Type(), "Type");
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.Price(), "Price");
    c(row.EffectValue(), "EffectValue");
    c(row.SpriteId(), "SpriteId");
    c(row.FishingNumberUnlock(), "FishingNumberUnlock");
  });
  Expect<Grids::OfferGRSI>("OfferGSI", [](const Column& c, const Grids::OfferGRSI& row) {
    c(row.Type(), "Type");
    c(row.DurationInHours(), "DurationInHours");
    c(row.Cell(), "Cell");
    c(row.Priority(), "Priority");
    c(row.Category(), "Category");
    c(row.PopupShowType(), "PopupShowType");
    c(row.ConditionType(), "ConditionType");
    c(row.ConditionValue(), "ConditionValue");
  });
  Expect<Grids::Shop::ShopLureOfferGRSI>("ShopLureOfferGSI", [](const Column& c, const Grids::Shop::ShopLureOfferGRSI& row) {
    c(row.MinCardsCount(), "MinCardsCount");
    c(row.MaxCardsCount(), "MaxCardsCount");
    c(row.Probability(), "Probability");
    c(row.Price(), "Price");
  });
  Expect<Grids::Shop::ShopLureOfferCellConfigGRSI>("ShopLureOfferCellConfigGSI", [](const Column& c, const Grids::Shop::ShopLureOfferCellConfigGRSI& row) {
    c(row.MinLevel(), "MinLevel");
    c(row.MaxLevel(), "MaxLevel");
    c(row.CellsCount(), "CellsCount");
  });
  Expect<Grids::Shop::ShopLureOfferConstGRSI>("ShopLureOfferConstGSI", [](const Column& c, const Grids::Shop::ShopLureOfferConstGRSI& row) {
    c(row.LureRarity(), "LureRarity");
  });
  Expect<Grids::MiniGameBoosterGRSI>("MiniGameBoosterGSI", [](const Column& c, const Grids::MiniGameBoosterGRSI& row) {
    // This row carries its texts as Title and Tip instead of Name and Description, so the two
    // empty-translation checks follow those getters.
    c(row.Title(), "Title");
    EXPECT_TRUE(row.TitleTranslate().empty());
    c(row.Tip(), "Tip");
    EXPECT_TRUE(row.TipTranslate().empty());
  });
  Expect<Grids::Chest::ChestTimerGRSI>("ChestTimerGSI", [](const Column& c, const Grids::Chest::ChestTimerGRSI& row) {
    c(row.Duration(), "Duration");
  });
  Expect<Grids::Chest::FreeChestTimerSchedulerGRSI>("FreeChestTimerSchedulerGSI", [](const Column& c, const Grids::Chest::FreeChestTimerSchedulerGRSI& row) {
    // Both ids are checked as plain column values. The lambda does not look up the timer or the
    // chest they refer to, so a dangling id would go unnoticed here.
    c(row.TimerId(), "TimerId");
    c(row.ChestId(), "ChestId");
    c(row.Price(), "Price");
  });
  Expect<Grids::PurchaseConfigGRSI>("PurchaseConfigGSI", [](const Column& c, const Grids::PurchaseConfigGRSI& row) {
    c(row.InAppPrefix(), "InAppPrefix");
  });
  Expect<Grids::ChestConfigGRSI>("ChestConfigGSI", [](const Column& c, const Grids::ChestConfigGRSI& row) {
    c(row.MinChestOpenPrice(), "MinChestOpenPrice");
    c(row.NumberOfDropsOfNonRareCards(), "NumberOfDropsOfNonRareCards");
    c(row.ProbabilityOfDroppingExceptionalOrLegendaryCard(), "ProbabilityOfDroppingExceptionalOrLegendaryCard");
  });
  // This row type lives in the nested Configs namespace, unlike ChestConfigGRSI and
  // PurchaseConfigGRSI, which sit directly in GridStorageItems; the table name string shows no
  // such difference.
  Expect<Grids::Configs::AdsConfigGRSI>("AdsConfigGSI", [](const Column& c, const Grids::Configs::AdsConfigGRSI& row) {
    c(row.NumberOfDoublingChestsRewards(), "NumberOfDoublingChestsRewards");
    c(row.SpeedUpsChestTimes(), "SpeedUpsChestTimes");
    c(row.LureOfferRefreshLimit(), "LureOfferRefreshLimit");
  });
}

}  // namespace
}  // namespace BalanceTablesTests
