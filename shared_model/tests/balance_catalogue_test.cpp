/*
 * Checks the table catalogue against a JSON fixture, and then the store builder, the lookup
 * helpers and the store dump on small stores described in the tests themselves. Tests that read
 * values first call Load with tables written as JSON, then use the static lookups and look in
 * StorageErrors for what was logged on the way. Tests of the builder call Build directly and watch
 * whether it throws BuildError. TableNamed and Create turn a table's name into a live object, and
 * Names supplies the key texts of an enum.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/foundation/enum_ext.h"
#include "libs/serializer/value_text.h"
#include "libs/storage/grid_storage_item.h"
#include "libs/storage_builder/store_dump.h"
#include "platform/system/exceptions.h"
#include "platform/testing/fixture.h"
#include "shared_model/storage/storage_helper.h"
#include "shared_model/storage/storage_key_type.h"
#include "shared_model/storage/table_families.h"
#include "shared_model/storage/table_lookups.h"
#include "shared_model/tests/balance_store_fixture.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;
using Common::Storage::StorageHelper;
using Common::Storage::StorageKeyType;
using nlohmann::json;
using Orvendal::BalanceStorage::GridStorageItem;
using Orvendal::BalanceStorage::StorageTypeInfo;
using Orvendal::Extensions::EnumExt;

// The cast gives access to GridKey and Count; it yields null if the created object is not a grid.
std::shared_ptr<GridStorageItem<>> Create(const StorageTypeInfo& table) {
  return std::dynamic_pointer_cast<GridStorageItem<>>(table.Create());
}

// Throws with the name in the message, so a misspelt table in a case list is easy to find.
const StorageTypeInfo& TableNamed(const std::string& name) {
  for (const StorageTypeInfo* table : StorageHelper::Types())
    if (table->Name == name) return *table;
  throw std::runtime_error("no table " + name);
}

template <class E>
std::vector<std::string> Names() {
  // Built from the enum itself, so a new member joins the expected keys without a change to the
  // test.
  std::vector<std::string> names;
  for (const E member : EnumExt::Elements<E>()) names.push_back(Orvendal::ByteParser::ValueText(member));
  return names;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class BalanceCatalogueTest : public BalanceStoreTest {};

TEST_F(BalanceCatalogueTest, HoldsEveryTableInIdOrderWithItsVariantAndRow) {
  const json expected = json::parse(platform::test_data::FixtureText("table_catalogue.json"));
  const auto& types = StorageHelper::Types();
  const auto ids = EnumExt::Elements<StorageKeyType>();
  // These two checks are ASSERTs because the loop uses one index for all three lists, and a
  // shorter list would be read past its end.
  ASSERT_EQ(types.size(), expected.size());
  ASSERT_EQ(ids.size(), expected.size());
  for (size_t i = 0; i < types.size(); ++i) {
    const StorageTypeInfo& table = *types[i];
    const json& want = expected[i];
    SCOPED_TRACE(want.dump());
    // The id is compared twice, once as the table object reports it and once as the enum member at
    // the same position, so the two cannot drift apart.
    EXPECT_EQ(Create(table)->GridKey(), want["id"].get<int>());
    EXPECT_EQ(static_cast<int>(ids[i]), want["id"].get<int>());
    EXPECT_EQ(table.Name, want["table"].get<std::string>());
    EXPECT_EQ(table.FullName, want["ns"].get<std::string>() + "." + table.Name);
    // Stops the test here on null, since the next lines read through the pointer; the same goes
    // for the row type below.
    ASSERT_NE(table.Base, nullptr);
    EXPECT_EQ(table.Base->Name, want["variant"].get<std::string>());
    const StorageTypeInfo* row = table.Base->RowTypeArgument;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name, want["row"].get<std::string>());
    EXPECT_EQ(row->FullName, want["ns"].get<std::string>() + "." + want["row"].get<std::string>());
  }
  // These numbers must stay without a table, so a new table may not take one of them.
  for (const int unused : {11, 20, 21, 22, 73, 84})
    for (const auto id : ids) EXPECT_NE(static_cast<int>(id), unused);
  EXPECT_EQ(Common::Storage::SimpleStorageKey(StorageKeyType::AdsConfig).Key(), 122);
}

// The builder takes exactly the table's key set and nothing else, and the
// table counts it.
TEST_F(BalanceCatalogueTest, EnumTablesHaveEveryMemberLessTheirExclusions) {
  struct Case {
    std::string table;
    std::vector<std::string> keys;
    std::vector<std::string> excluded;
  };
  const std::vector<Case> cases{
      {"BotLureDeltaGSI", {"Uncommon", "Rare", "Exceptional", "Legendary"}, {"None", "Common"}},
      {"ShopLureOfferGSI", {"Common", "Uncommon", "Rare", "Exceptional", "Legendary"}, {"None"}},
      {"FishRarityTextGSI", {"Common", "Uncommon", "Rare", "Exceptional", "Legendary"}, {"None"}},
      {"RarityCoefsGSI", {"Common", "Uncommon", "Rare", "Exceptional", "Legendary"}, {"None"}},
      {"MiniGameBoosterGSI", {"Weight", "Chance", "Speed", "Sonar", "Luck"}, {"None"}},
      {"BotBoostGSI", {"Weight", "Chance", "Speed", "Sonar", "Luck"}, {"None"}},
      {"DuelGSI", {"Simple", "Master"}, {"None"}},
      {"DuelConfigGSI", Names<Enums::DuelConfigs>(), {}},
      {"FishingConfigGSI", Names<Enums::FishingConfigs>(), {}},
      {"TutorialDoneConditionGSI", {"FinishedDuelsCount"}, {}},
      {"DailyChallengeBotRodLimitGSI", {"Outcast", "Lazy", "Rival"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // Count is asked of a newly created table that was given no rows, so the number comes from the
    // table's key set and not from data.
    EXPECT_EQ(Create(TableNamed(c.table))->Count(), static_cast<int32_t>(c.keys.size()));
    EXPECT_NO_THROW(StorageBuilder::StoreBuilder::Build({{"version", 1}, {"tables", {{c.table, RowsOf(c.keys)}}}}));
    for (const std::string& excluded : c.excluded) {
      // The excluded key is added to a full and valid set, so it is the one reason left for the
      // build to fail. For DuelGSI the keys become Simple, Master and None.
      std::vector<std::string> keys = c.keys;
      keys.push_back(excluded);
      EXPECT_THROW(StorageBuilder::StoreBuilder::Build({{"version", 1}, {"tables", {{c.table, RowsOf(keys)}}}}),
                   StorageBuilder::BuildError)
          << excluded;
    }
  }
}

// None is expected in each result because it has no bits of its own, which counts as all of them
// being set. Weight and Speed together therefore give three flags, not two.
TEST_F(BalanceCatalogueTest, BoosterFlagsAreEveryMemberWhoseBitsAreSet) {
  using B = Enums::BoosterTypeEnum;
  struct Case {
    B value;
    std::vector<B> flags;
  };
  const std::vector<Case> cases{
      {static_cast<B>(static_cast<int16_t>(B::Weight) | static_cast<int16_t>(B::Speed)), {B::None, B::Weight, B::Speed}},
      {B::None, {B::None}},
      {B::Luck, {B::None, B::Luck}},
  };
  for (const Case& c : cases) EXPECT_EQ(Grids::BoosterExt::GetFlags(c.value), c.flags) << static_cast<int>(c.value);
}

TEST_F(BalanceCatalogueTest, BoosterIdIsTheFirstRowOfTheType) {
  Load({{"BoosterGSI",
         {{"rows",
           {{{"key", "1"}, {"values", {{"Type", "Weight"}}}},
            {{"key", "2"}, {"values", {{"Type", "Speed"}}}},
            {{"key", "3"}, {"values", {{"Type", "Speed"}}}}}}}}});
  using B = Enums::BoosterTypeEnum;
  // Rows 2 and 3 both have the type Speed, and the lower one is expected. In the next check that 2
  // is the item id and the 3 is the amount passed in.
  EXPECT_EQ(Grids::BoosterExt::GetBoosterId(B::Speed), 2);
  EXPECT_EQ(Grids::BoosterExt::GetBoosterValue(B::Speed, 3), Structs::ItemValue(Enums::ItemType::Boosters, 2, 3));
  // No loaded row has the type Luck, and a missing type is an exception here, not a zero id.
  EXPECT_THROW(Grids::BoosterExt::GetBoosterId(B::Luck), platform::InvalidOperationException);
  // Reports each logged line as a failure of its own, so the text of an unexpected error shows in
  // the test output.
  for (const auto& line : StorageErrors()) ADD_FAILURE() << line;
}

TEST_F(BalanceCatalogueTest, TutorialConditionWatchesTheDuelCounterAndNothingElse) {
  EXPECT_EQ(Grids::TutorialDoneConditionsExt::GetItemId(Enums::TutorialDoneConditionType::FinishedDuelsCount),
            Structs::ItemTypeItemId(Enums::ItemType::Counter, 4));
  // A plain try block is used because the message is checked as well as the type. If nothing is
  // thrown, the ADD_FAILURE line is reached and fails the test.
  try {
    Grids::TutorialDoneConditionsExt::GetItemId(static_cast<Enums::TutorialDoneConditionType>(7));
    ADD_FAILURE() << "no exception";
  } catch (const platform::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(std::string(e.what()), "Value 7 of TutorialDoneConditionType is undefined.");
  }
}

TEST_F(BalanceCatalogueTest, ConfigLookupsReadTheirRowsAndGiveZeroWithAnErrorForAMissingMember) {
  // The enum tables are loaded with their full key sets, as the builder refuses a partial one. All
  // rows of a table get the same value, so it does not matter which member is read.
  Load({{"DuelConfigGSI", RowsOf(Names<Enums::DuelConfigs>(), {{"Value", 2.5}})},
        {"TutorialDoneConditionGSI", RowsOf({"FinishedDuelsCount"}, {{"Value", 3}})},
        {"LocalizationGSI", RowsOf(Names<Enums::LocalizationEnum>(), {{"Title", {{"EN", "Guide"}}}})}});
  EXPECT_EQ(Grids::DuelConfigsExt::Value(Enums::DuelConfigs::WinRate), 2.5f);
  EXPECT_EQ(Grids::TutorialDoneConditionsExt::Value(Enums::TutorialDoneConditionType::FinishedDuelsCount), 3);
  EXPECT_EQ(Grids::LocalizationExt::Value(EnumExt::Elements<Enums::LocalizationEnum>()[0]), "Guide");
  // The log must be empty at this point, so that the single error counted below can be put down to
  // the missing member.
  EXPECT_TRUE(StorageErrors().empty());

  // 200 is cast to the enum without being a member, so no row exists for it. The lookup does not
  // throw: it returns 0 and logs the grid's name and the key.
  EXPECT_EQ(Grids::DuelConfigsExt::Value(static_cast<Enums::DuelConfigs>(200)), 0.0f);
  ASSERT_EQ(StorageErrors().size(), 1u);
  EXPECT_EQ(StorageErrors()[0], "Grid 'DuelConfigGSI' not contains key '200', return default.");
}

// A column is named by its accessor or its description, spelled as declared.
TEST_F(BalanceCatalogueTest, BuilderTakesAColumnByNameOrDescriptionOnly) {
  // Builds a store with one table, one row and one column set to 1, so the column name is what
  // decides between success and BuildError.
  const auto build = [](const std::string& table, const std::string& key, const std::string& column) {
    return StorageBuilder::StoreBuilder::Build(
        {{"version", 1}, {"tables", {{table, {{"rows", {{{"key", key}, {"values", {{column, 1}}}}}}}}}}});
  };
  // The C of Combo in this name is the Cyrillic letter, as in the declared column. The next line
  // has the Latin letter, which looks the same but is a different name and must be refused. Copy
  // the name and do not retype it.
  EXPECT_NO_THROW(build("AIFishPullerConfigGSI", "1", "BelowСomboZoneTensionMultiplier"));
  EXPECT_THROW(build("AIFishPullerConfigGSI", "1", "BelowComboZoneTensionMultiplier"), StorageBuilder::BuildError);
  EXPECT_NO_THROW(build("RodModifierGSI", "1,1", "AutoCatchChance"));
  EXPECT_NO_THROW(build("RodModifierGSI", "1,1", "AutoCatch"));
  // The space at the end belongs to the column's name, so an editor or formatter must not trim it.
  EXPECT_NO_THROW(build("RodModifierGSI", "1,1", "RodPowerDecreasing "));
  EXPECT_NO_THROW(build("AvatarConfigGSI", "1", "BotGuestAvatarId "));
}

TEST_F(BalanceCatalogueTest, DumpNamesRowKeysOfEveryKeyKind) {
  // The key kinds are registered before the dump runs, since the test expects a readable key on
  // each row.
  for (const auto kind : Grids::AllRowKeyKinds()) StorageBuilder::StoreDump::AddKeyKind(kind);
  // The keys cover a plain number, an enum name and a struct of two numbers, 300,2.
  // BotLureDeltaGSI has four rows because an enum table must be complete.
  const auto entries = StorageBuilder::StoreBuilder::Build(
      {{"version", 1},
       {"tables",
        {{"LoadingHintGSI", RowsOf({"1"})},
         {"RodGSI", RowsOf({"1"})},
         {"BotLureDeltaGSI", RowsOf({"Uncommon", "Rare", "Exceptional", "Legendary"})},
         {"RodModifierGSI", RowsOf({"300,2"})}}}});
  // Dumps the stored bytes and not the entries in memory, so the keys have to survive being
  // written out and read back.
  const auto dump = StorageBuilder::StoreDump::Dump(StorageBuilder::StoreBuilder::StoreBytes(entries));
  ASSERT_TRUE(dump.Ok) << dump.Error;
  std::istringstream lines(dump.Text);
  std::string line;
  // Past the version and count lines, one line per entry.
  std::getline(lines, line);
  std::getline(lines, line);
  int named = 0;
  while (std::getline(lines, line)) {
    // Looks for the label alone and not for a certain key text, so the wording of a key may change
    // without breaking this test.
    EXPECT_NE(line.find(" (Key = "), std::string::npos) << line;
    ++named;
  }
  // Compares the lines seen with the rows built; without this, a dump that stopped early would
  // pass the loop.
  EXPECT_EQ(named, static_cast<int>(entries.Rows.size()));
}

}  // namespace
}  // namespace BalanceTablesTests
