/*
 * Checks the tables for items, locations, collections, player progression and a few lookup lists,
 * all within one test. Each Expect call ties a row type to a table name and supplies a lambda that
 * passes every listed getter to the Column callable with its column's name. Where a text has a
 * translated form in the lambda, that form must be empty. Getter and column name are written out
 * separately on each line, so renaming a column means changing the string by hand.
 */
#include <gtest/gtest.h>

#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/item_tables_3.h"
#include "shared_model/storage/item_tables_4.h"
#include "shared_model/tests/round_trip.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;

TEST_F(RoundTripTest, ItemTables) {
  // This table's name ends in DGSI, unlike the others here, which end in GSI. The string goes to
  // Expect as written, so it must not be brought into line with its neighbours.
  Expect<Grids::DefaultResourcesItemGRSI>("DefaultResourcesItemDGSI", [](const Column& c, const Grids::DefaultResourcesItemGRSI& row) {
    c(row.DefaultValue(), "DefaultValue");
  });
  Expect<Grids::CurrencyItemGRSI>("CurrencyItemGSI", [](const Column& c, const Grids::CurrencyItemGRSI& row) {
    c(row.Name(), "Name");
    // The translation is checked directly instead of through c: it must be empty even though Name
    // carries its column's value. Description follows the same rule.
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
  });
  Expect<Grids::PersonalItemGRSI>("PersonalItemGSI", [](const Column& c, const Grids::PersonalItemGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
  });
  Expect<Grids::RodGRSI>("RodGSI", [](const Column& c, const Grids::RodGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.Rarity(), "Rarity");
    // Rods use the plural column LocationIds, whereas lures, licences, collection items and
    // collections have the singular LocationId. The two names are not interchangeable.
    c(row.LocationIds(), "LocationIds");
    c(row.SpriteId(), "SpriteId");
    c(row.RodModel(), "RodModel");
    c(row.DuplicateItems(), "DuplicateItems");
    c(row.ComboConfigId(), "ComboConfigId");
    c(row.RodTypeId(), "RodTypeId");
  });
  Expect<Grids::LureGRSI>("LureGSI", [](const Column& c, const Grids::LureGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.LocationId(), "LocationId");
  });
  // The two multipliers and the expiry time are found only in this row among the item tables, and
  // the expiry column carries its unit, seconds, in its name.
  Expect<Grids::LicenseGRSI>("LicenseGSI", [](const Column& c, const Grids::LicenseGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.Rarity(), "Rarity");
    c(row.LocationId(), "LocationId");
    c(row.CurrencyIncreaseMultiplier(), "CurrencyIncreaseMultiplier");
    c(row.ExperienceIncreaseMultiplier(), "ExperienceIncreaseMultiplier");
    c(row.TimeToExpireSeconds(), "TimeToExpireSeconds");
  });
  Expect<Grids::CardGRSI>("CardGSI", [](const Column& c, const Grids::CardGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.CardType(), "CardType");
    c(row.ItemId(), "ItemId");
    c(row.Rarity(), "Rarity");
  });
  // The row type is in a nested namespace that is itself called Location, so it has to be written
  // Grids::Location::LocationGRSI; the table name does not show the nesting.
  Expect<Grids::Location::LocationGRSI>("LocationGSI", [](const Column& c, const Grids::Location::LocationGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.Level(), "Level");
    c(row.LocationCoef(), "LocationCoef");
    c(row.AreaExploreBonusCoef(), "AreaExploreBonusCoef");
    c(row.DuelLuresNumberUnlock(), "DuelLuresNumberUnlock");
    c(row.SpriteId(), "SpriteId");
    c(row.IsImplemented(), "IsImplemented");
    c(row.Stars(), "Stars");
  });
  Expect<Grids::CollectionItemGRSI>("CollectionItemGSI", [](const Column& c, const Grids::CollectionItemGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.LocationId(), "LocationId");
  });
  // Level progression is checked by the experience needed and the rewards. UserStarProgressionGSI
  // below has the same shape but counts stars, so the threshold columns have different names.
  Expect<Grids::UserLevelProgressionGRSI>("UserLevelProgressionGSI", [](const Column& c, const Grids::UserLevelProgressionGRSI& row) {
    c(row.ExperienceForNextLevel(), "ExperienceForNextLevel");
    c(row.Rewards(), "Rewards");
  });
  // Requirements and Rewards are two separate columns of one row; swapping their strings would
  // still compile.
  Expect<Grids::CollectionGRSI>("CollectionGSI", [](const Column& c, const Grids::CollectionGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.LocationId(), "LocationId");
    c(row.Requirements(), "Requirements");
    c(row.Rewards(), "Rewards");
  });
  // Name is checked here without a translated form, and the same holds for countries and rod types
  // further down. Do not copy the emptiness check over from the item rows.
  Expect<Grids::AvatarGRSI>("AvatarGSI", [](const Column& c, const Grids::AvatarGRSI& row) {
    c(row.Name(), "Name");
    c(row.SpriteId(), "SpriteId");
  });
  Expect<Grids::CountryGRSI>("CountryGSI", [](const Column& c, const Grids::CountryGRSI& row) {
    c(row.Name(), "Name");
    c(row.ISO(), "ISO");
    c(row.SpriteId(), "SpriteId");
  });
  // The text column is called Title here, so its translated form is TitleTranslate rather than
  // NameTranslate.
  Expect<Grids::LocalizationGRSI>("LocalizationGSI", [](const Column& c, const Grids::LocalizationGRSI& row) {
    c(row.Title(), "Title");
    EXPECT_TRUE(row.TitleTranslate().empty());
  });
  Expect<Grids::LoadingHintGRSI>("LoadingHintGSI", [](const Column& c, const Grids::LoadingHintGRSI& row) {
    c(row.Text(), "Text");
    EXPECT_TRUE(row.TextTranslate().empty());
    c(row.Probability(), "Probability");
  });
  Expect<Grids::UserStarProgressionGRSI>("UserStarProgressionGSI", [](const Column& c, const Grids::UserStarProgressionGRSI& row) {
    c(row.StarsForNextStep(), "StarsForNextStep");
    c(row.Rewards(), "Rewards");
  });
  // BotAvatars and UserAvatars are plural columns beside the single BotGuestAvatarId, and the
  // strings must keep that difference. The row type comes from the nested Items namespace, as do
  // the rarity and rod type rows below.
  Expect<Grids::Items::AvatarConfigGRSI>("AvatarConfigGSI", [](const Column& c, const Grids::Items::AvatarConfigGRSI& row) {
    c(row.BotGuestAvatarId(), "BotGuestAvatarId");
    c(row.BotAvatars(), "BotAvatars");
    c(row.UserAvatars(), "UserAvatars");
  });
  Expect<Grids::UserScoreProgressionGRSI>("UserScoreProgressionGSI", [](const Column& c, const Grids::UserScoreProgressionGRSI& row) {
    c(row.Score(), "Score");
    c(row.Coefficient(), "Coefficient");
  });
  // The row's only checked column has the same name as the Rarity column of rods, licences and
  // cards, but it belongs to this table.
  Expect<Grids::Items::RarityGRSI>("RarityGSI", [](const Column& c, const Grids::Items::RarityGRSI& row) {
    c(row.Rarity(), "Rarity");
  });
  Expect<Grids::Items::RodTypeGRSI>("RodTypeGSI", [](const Column& c, const Grids::Items::RodTypeGRSI& row) {
    c(row.Name(), "Name");
  });
}

}  // namespace
}  // namespace BalanceTablesTests
