/*
 * Loads small balance stores through the fixture and reads them back through the grid singletons,
 * checking key parsing, printed rows and stored bytes. Each test calls Load first, because
 * Instance() is then asked for the table that was just written. Rows are fetched by typed keys
 * such as ItemLevel(1, 1), and their getters are compared with the values given in the
 * description. The booster test also keeps the entries returned by Load, so it can compare a row
 * with its raw bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/tests/balance_store_fixture.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;

// Adds nothing to the base fixture; it gives these tests a suite name of their own, so other files
// can derive from BalanceStoreTest without sharing a suite.
class BalanceRowsTest : public BalanceStoreTest {};

TEST_F(BalanceRowsTest, ItemTablesHaveTheKeysOneToTheirCountOfTheirItemType) {
  // Mixes both key spellings: "1" and "2" carry no item type and take Rod from the table, while
  // "Rod,3" names it. All three must end up as the same kind of key.
  Load({{"RodGSI", RowsOf({"1", "2", "Rod,3"})}});
  const auto rods = Grids::RodGSI::Instance();
  using Enums::ItemType;
  // Both Keys() calls must refer to the same container for the iterator pair to be valid.
  // Parentheses rather than braces make the vector copy the range instead of holding two
  // iterators.
  EXPECT_EQ(std::vector(rods->Keys().begin(), rods->Keys().end()),
            (std::vector<Structs::ItemTypeItemId>{{ItemType::Rod, 1}, {ItemType::Rod, 2}, {ItemType::Rod, 3}}));
  EXPECT_FALSE(rods->ContainsInnerKey({ItemType::Rod, 0}));
  // Parsing only builds a key and does not look for a row: 7 parses although the table stops at 3.
  EXPECT_EQ(rods->Parse(std::string_view("7")), Structs::ItemTypeItemId(ItemType::Rod, 7));
  // A text with a comma names its own item type.
  EXPECT_EQ(rods->Parse(std::string_view("Fish,7")), Structs::ItemTypeItemId(ItemType::Fish, 7));
  EXPECT_THROW(rods->Parse(std::string_view("seven")), std::exception);
  // Reports every captured storage error as its own failure; a load without errors adds none.
  for (const auto& line : StorageErrors()) ADD_FAILURE() << line;
}

TEST_F(BalanceRowsTest, RowsPrintTheirDescriptionsAsDeclared) {
  // nlohmann::json turns a braced list into an object only if each element is a pair starting with
  // a string, so "rows" becomes an array holding one object. The trailing space in
  // "RodPowerDecreasing " is part of the column name.
  Load({{"RodModifierGSI", {{"rows", {{{"key", "1,1"}, {"values", {{"AutoCatch", 5}, {"RodPowerDecreasing ", 1.5}}}}}}}}});
  const auto modifier = Grids::Items::RodModifierGSI::Instance()->Get(Structs::ItemLevel(1, 1));
  EXPECT_EQ(modifier->AutoCatchChance(), 5);
  // 1.5 is exact in binary, so comparing floats for equality holds here; a value such as 0.1 would
  // need the f suffix to match.
  EXPECT_EQ(modifier->RodPowerDecreasing(), 1.5f);
  const std::string text = modifier->ToString();
  // The text uses the column name "AutoCatch", not the getter name AutoCatchChance, which must not
  // appear at all.
  EXPECT_NE(text.find("\"AutoCatch\" = 5; "), std::string::npos) << text;
  EXPECT_NE(text.find("\"RodPowerDecreasing \" = 1.5; "), std::string::npos) << text;
  EXPECT_EQ(text.find("AutoCatchChance"), std::string::npos) << text;
}

// Its type comes before its localised columns, so its record starts with two bytes of it.
TEST_F(BalanceRowsTest, BoosterRowStartsWithItsSixteenBitType) {
  const auto entries = Load({{"BoosterGSI",
                              {{"rows",
                                {{{"key", "1"},
                                  {"values", {{"Type", "Sonar"}, {"Name", {{"EN", "Sonar"}}}, {"EffectValue", 0.25}}}}}}}}});
  const auto booster = Grids::BoosterGSI::Instance()->Get(Structs::ItemTypeItemId(Enums::ItemType::Boosters, 1));
  // at() throws when the row's own key is not among the built entries, so a key mismatch fails the
  // test here instead of inserting an empty row.
  const auto& bytes = entries.Rows.at(booster->SK()->Key());
  // ASSERT stops the test before the indexing below could read past a shorter row.
  ASSERT_GE(bytes.size(), 2u);
  // With the low byte first, 8 and 0 give 8 + 0 * 256 = 8, the stored form of the type that reads
  // back as Sonar.
  EXPECT_EQ(bytes[0], 8);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(booster->Type(), Enums::BoosterTypeEnum::Sonar);
  // The name is given under "EN", the language that Load passes to Initialize. Description has no
  // entry in the row and reads back as empty text.
  EXPECT_EQ(booster->Name(), "Sonar");
  EXPECT_EQ(booster->Description(), "");
  EXPECT_EQ(booster->EffectValue(), 0.25f);
}

}  // namespace
}  // namespace BalanceTablesTests
