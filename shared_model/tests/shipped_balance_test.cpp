// The shipped balance data: the store built from resources/balance loads
// cleanly, and its rows hold together the way start-up and fishing read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "libs/storage/grid_storage_item.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/storage/localized_dictionary_data_type.h"
#include "libs/storage/storage_preloader.h"
#include "platform/storage/atomic_file.h"
#include "shared_model/storage/storage_helper.h"
#include "shared_model/structs/item_keys.h"
#include "shared_model/tests/balance_store_fixture.h"
#include "shared_model/tests/shipped_balance_checks.h"

namespace BalanceTablesTests {
namespace {

using nlohmann::json;
using ShippedChecks::Findings;

// Joins the findings of the four groups into one list, those of CheckRows first. Both the test of
// the shipped store and the test of the broken inputs use it, so a new group added to this list is
// run on both. The store must be loaded before the call.
Findings Check() {
  Findings found = ShippedChecks::CheckRows();
  // The three functions share one signature, so the array holds plain pointers to them. The list
  // that more() returns lives until the inner loop ends, which is why its texts can be moved out.
  for (auto* more : {&ShippedChecks::CheckReferences, &ShippedChecks::CheckItems, &ShippedChecks::CheckEvents})
    for (auto& finding : more()) found.push_back(std::move(finding));
  return found;
}

// Adds to the base fixture a way to load a store from a changed description. The tests of the
// shipped store do not use it: they point the resources path at the built store and set up
// initializer_ themselves.
class ShippedBalanceTest : public BalanceStoreTest {
 protected:
  // Each store under an environment of its own, so no earlier one is found instead.
  void LoadDescription(const json& description, const std::string& environment) {
    // The description goes through the same build as the shipped sources, so a broken value
    // reaches the checks as a loaded row and not as JSON.
    const auto entries = StorageBuilder::StoreBuilder::Build(description);
    // The environment and the version 1 are given again to the initializer below and must agree,
    // as "prod" and 1 go with the file prod_1 in the tests of the built store.
    StorageBuilder::StoreBuilder::Write(entries, root_ / "resources", environment, 1);
    // The new initializer is constructed before the assignment destroys the old one, so for a
    // moment both exist. Initialize runs only after the old one is gone.
    initializer_ = std::make_unique<Orvendal::BalanceStorage::StorageInitializer>(environment, 1, log_);
    // The rules on English texts depend on this language: a hint that has only a "DE" text then
    // reads as empty and is reported.
    initializer_->Initialize("EN");
  }
};

// Reads the source folder on the first call and keeps the result for later tests in the same
// process. It is handed out as const, so a test that wants to change the description has to copy
// it first. If the reading throws, the next call tries again.
const StorageBuilder::FolderSources& Shipped() {
  static const auto sources = StorageBuilder::StoreBuilder::ReadFolder(ORV_BALANCE_SOURCES);
  return sources;
}

// The store the build wrote is the one these sources give, it loads with no
// error line, every table preloads with rows, and the rows hold together.
TEST_F(ShippedBalanceTest, BuiltStoreLoadsCleanlyAndHoldsTogether) {
  // Built anew from the sources, to compare with the file on disk. The bytes and the version
  // expected further down both come from this one result.
  const auto entries = StorageBuilder::StoreBuilder::Build(Shipped().Description);
  const auto built = platform::storage::ReadFileIfExists(std::filesystem::path(ORV_BALANCE_STORE_ROOT) / "Storage" / "prod_1", size_t{1} << 30);
  // Fatal, because the content is dereferenced below and there is nothing to compare without the
  // file.
  ASSERT_TRUE(built.has_value());
  const auto expected = StorageBuilder::StoreBuilder::StoreBytes(entries);
  // The whole file is compared byte for byte, so a source edited without building the store again
  // fails here. The test goes on after a mismatch, so the rows on disk are still checked.
  EXPECT_EQ(*built, std::string(expected.begin(), expected.end()));
  EXPECT_GE(entries.Version, 1);

  // Has to come before the initializer is set up, so that it looks for the store under the built
  // root.
  platform::engine::ApplicationPaths::SetResourcesPath(ORV_BALANCE_STORE_ROOT);
  initializer_ = std::make_unique<Orvendal::BalanceStorage::StorageInitializer>("prod", 1, log_);
  initializer_->Initialize("EN");
  // Ties the loaded store to the sources: the version in use must be the one that was just built
  // from them.
  EXPECT_EQ(initializer_->StorageContext()->BranchVersion(), entries.Version);

  const auto& tables = Common::Storage::StorageHelper::Types();
  // Preloading comes before the log lines are read below, so errors in decoding rows are among
  // them and not only those of opening the store.
  Orvendal::BalanceStorage::StoragePreloader(initializer_->StorageContext(), initializer_->StorageInstance()).PreLoad(tables);
  // Goes through the same list of types that was preloaded, so a type registered there is checked
  // for rows without a change to this test.
  for (const auto* table : tables) {
    const auto grid = std::dynamic_pointer_cast<Orvendal::BalanceStorage::GridStorageItem<>>(
        initializer_->StorageInstance()->GetGrid(*table, entries.Version));
    // Fatal, because the grid is dereferenced on the next line. The first table that is missing or
    // of another type therefore ends the test.
    ASSERT_NE(grid, nullptr) << table->Name;
    EXPECT_GT(grid->Count(), 0) << table->Name;
  }
  // Each logged line and each finding becomes a failure of its own. ADD_FAILURE does not stop the
  // test, so one run shows them together.
  for (const auto& line : StorageErrors()) ADD_FAILURE() << line;
  for (const auto& line : AppErrors()) ADD_FAILURE() << line;
  for (const auto& finding : Check()) ADD_FAILURE() << finding;
}

// The kind of a column, by its codec's value type.
std::string ColumnKind(const Orvendal::BalanceStorage::Codec& codec) {
  // Tested first and by the class of the codec, so that localised texts are counted apart from
  // ordinary maps, whatever their value type looks like.
  if (dynamic_cast<const Orvendal::BalanceStorage::LocalizedDictionaryDataType*>(codec.get())) return "localised text map";
  const Orvendal::ByteParser::TypeDescriptor& type = codec->GetSourceType();
  if (type.IsEnum) return "enumeration";
  if (type.Index == typeid(std::string)) return "text";
  // Only the start of the name is compared, because the type arguments follow it. Maps of
  // different key and value types thus fall under one kind.
  if (type.FullName.starts_with("System.Collections.Generic.Dictionary")) return "map";
  // Lists and arrays count as the same kind; an array is known by the "[]" at the end of its name.
  if (type.FullName.starts_with("System.Collections.Generic.List") || type.FullName.ends_with("[]")) return "list";
  // A plain value that is a record is left out here and ends up as "other", a kind that the test
  // below counts but does not ask for.
  if (type.Category == Orvendal::ByteParser::TypeCategory::PlainValue && !type.Record) return "number or flag";
  return "other";
}

// The columns whose values differ, each with both values as their codecs
// show them. Values are compared by what their column's codec writes for
// them: the plain text of a list or a map is empty, whatever it holds.
std::vector<std::string> ColumnDifferences(const std::vector<Orvendal::BalanceStorage::Codec>& codecs,
                                           const std::vector<Orvendal::ByteParser::Object>& actual,
                                           const std::vector<Orvendal::ByteParser::Object>& expected) {
  using Orvendal::ByteParser::Methods;
  // Stays empty when the columns agree. Both rows must hold at least as many values as there are
  // codecs, since the loop indexes them by the codec's position; the test of the stored rows
  // compares the two sizes first.
  std::vector<std::string> found;
  for (size_t i = 0; i < codecs.size(); ++i) {
    // Spans of one element let the row encoder work on a single column without copying it.
    // Encoding the row as a whole would show that something differs, but not which column.
    const std::span<const Orvendal::BalanceStorage::Codec> codec(&codecs[i], 1);
    // The bytes alone decide. The view strings below are just for the reader, so two values that
    // look alike but encode differently are still reported.
    if (Methods::ToByteArray(codec, {&actual[i], 1}) == Methods::ToByteArray(codec, {&expected[i], 1})) continue;
    found.push_back("column " + std::to_string(i) + ": " + codecs[i]->ToViewString(actual[i]) + " instead of " +
                    codecs[i]->ToViewString(expected[i]));
  }
  return found;
}

// A column of any kind that holds another value counts as a difference.
TEST(ShippedRowComparison, AChangedValueOfAnyColumnKindIsADifference) {
  namespace BP = Orvendal::ByteParser;
  using Map = Orvendal::Types::Dictionary<int32_t, int32_t>;
  // The position of a codec is the column number in the expected texts: 0 is the number, 1 the
  // list and 2 the map.
  const std::vector<Orvendal::BalanceStorage::Codec> codecs{BP::BaseLibrary::GetValue<int32_t>(),
                                                            BP::BaseLibrary::GetValue<std::vector<int32_t>>(),
                                                            BP::BaseLibrary::GetValue<Map>()};
  const std::vector<BP::Object> expected{BP::Object(int32_t{1}), BP::Object(std::vector<int32_t>{1, 2, 3}),
                                         BP::Object(Map{{1, 10}})};
  // One case: the row to compare with the expected one, and the complete list of differences it
  // must give.
  struct Row {
    const char* name;
    std::vector<BP::Object> actual;
    std::vector<std::string> differences;
  };
  // Each case after the first changes a single column and takes the others from expected. The
  // longer list repeats its last value, which shows that a difference in length alone is noticed.
  // The view of a map ends each entry with a carriage return and a line feed, so the expected text
  // has them as well.
  const std::vector<Row> rows{
      {"the same values", expected, {}},
      {"a changed number", {BP::Object(int32_t{2}), expected[1], expected[2]}, {"column 0: 2 instead of 1"}},
      {"a changed list value",
       {expected[0], BP::Object(std::vector<int32_t>{1, 2, 4}), expected[2]},
       {"column 1: 1,2,4 instead of 1,2,3"}},
      {"a longer list", {expected[0], BP::Object(std::vector<int32_t>{1, 2, 3, 3}), expected[2]}, {"column 1: 1,2,3,3 instead of 1,2,3"}},
      {"a changed map value", {expected[0], expected[1], BP::Object(Map{{1, 11}})}, {"column 2: 1:11\r\n instead of 1:10\r\n"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The whole list is compared, so a column reported by mistake fails the case just as a missed
    // one does.
    EXPECT_EQ(ColumnDifferences(codecs, row.actual, expected), row.differences);
  }
}

// Every row of the shipped store, preloaded, holds column for column the
// values its stored bytes decode to with its columns' codecs, as every
// engine before decoded them; each kind of column and of row key is met.
TEST_F(ShippedBalanceTest, PreloadedRowsHoldTheValuesOfTheirStoredBytes) {
  namespace BS = Orvendal::BalanceStorage;
  // Comes before the initializer, as in the test above, so that the built store is the one that is
  // loaded.
  platform::engine::ApplicationPaths::SetResourcesPath(ORV_BALANCE_STORE_ROOT);
  initializer_ = std::make_unique<BS::StorageInitializer>("prod", 1, log_);
  initializer_->Initialize("EN");
  // The rows compared below are taken from the instance cache, so they have to be loaded into it
  // first. Without this step the loop could skip them and the counts at the end would fail.
  BS::StoragePreloader(initializer_->StorageContext(), initializer_->StorageInstance()).PreLoad(Common::Storage::StorageHelper::Types());

  // The same file is read a second time, past the storage classes, to get the raw bytes of each
  // row.
  const auto file = platform::storage::ReadFileIfExists(std::filesystem::path(ORV_BALANCE_STORE_ROOT) / "Storage" / "prod_1", size_t{1} << 30);
  ASSERT_TRUE(file.has_value());
  // The file content is a string of char, while the decoder takes unsigned bytes; the cast changes
  // how the bytes are viewed, not the bytes.
  const BS::BinaryStorageDTO store =
      BS::BinaryStorageCodec::ByteBinaryStorageDto({reinterpret_cast<const uint8_t*>(file->data()), file->size()});
  // Counts how often each kind of column and of row key was compared. It guards against a test
  // that passes because it compared nothing.
  std::map<std::string, int> compared;
  for (const auto& [key, bytes] : *store.KeyValues) {
    BS::StorageItemPtr item;
    // Entries without a cached instance are passed over, and so are those below that are not grid
    // rows. The counts after the loop keep these skips from hiding a whole kind.
    if (!initializer_->InstanceCache()->TryGetInstance(BS::StorageKey<>(key), 0, item)) continue;
    const auto* row = dynamic_cast<const BS::GridRowStorageItem*>(item.get());
    if (!row) continue;
    // The row's own codecs decode the stored bytes again, so the test sets what preloading left in
    // the row against a direct decoding with the same codecs.
    const std::vector<BS::Codec>& codecs = row->BaseDataTypes();
    const std::vector<Orvendal::ByteParser::Object> expected = Orvendal::ByteParser::Methods::ToObjects(codecs, *bytes);
    const std::vector<Orvendal::ByteParser::Object>& actual = row->Data();
    // Fatal, because ColumnDifferences indexes both rows by column and relies on equal sizes.
    ASSERT_EQ(actual.size(), expected.size()) << row->StorageType().Name << " " << key;
    // Compared with an empty list instead of testing a flag, so that a failure prints the columns
    // that differ.
    EXPECT_EQ(ColumnDifferences(codecs, actual, expected), std::vector<std::string>{}) << row->StorageType().Name << " " << key;
    // Columns are counted whether or not they matched: the count tells what was met, and the line
    // above tells whether it was right.
    for (const auto& codec : codecs) ++compared[ColumnKind(codec)];
    // Only a key of ItemTypeItemId counts as composite here; a key of any other type goes to
    // "single key".
    const auto* rowKey = dynamic_cast<const BS::GridRowStorageKey<Common::Base::Types::Structs::ItemTypeItemId>*>(row->SK().get());
    ++compared[rowKey ? "composite key" : "single key"];
  }
  // operator[] gives 0 for a kind that was never counted, so a kind that is absent from the store
  // fails its expectation under its own name.
  for (const char* kind : {"number or flag", "text", "localised text map", "list", "map", "enumeration", "composite key",
                           "single key"})
    EXPECT_GT(compared[kind], 0) << kind;
}

// Returns a reference into the description, so assigning to a field changes the description
// itself. The key is written as in the sources, such as "3", while findings may show it with its
// item type, as in "Fish,3".
json& RowValues(json& description, const std::string& table, const std::string& key) {
  for (json& row : description["tables"][table]["rows"])
    if (row["key"] == key) return row["values"];
  // A misspelt table or key ends here: operator[] creates an unknown table as null, which has no
  // rows to loop over. Without the exception a case would run on an unchanged store.
  throw std::invalid_argument(table + " has no row " + key);
}

// Removes the rows whose key satisfies which. A predicate that matches nothing leaves the table as
// it was and does not throw; the case then fails for want of its finding.
void RemoveRows(json& description, const std::string& table, const std::function<bool(const std::string&)>& which) {
  json& rows = description["tables"][table]["rows"];
  // Starts as an array, not as null, so that a table which loses its last row still has a valid
  // empty list.
  json kept = json::array();
  // The predicate sees the key before the row is moved. The rows that stay keep their order, which
  // matters because some checks compare a row with the one before it.
  for (json& row : rows)
    if (!which(row["key"].get<std::string>())) kept.push_back(std::move(row));
  rows = std::move(kept);
}

// Each check refuses the input that breaks it, and names what is wrong.
TEST_F(ShippedBalanceTest, EveryCheckRefusesItsBrokenInput) {
  // Each case makes one kind of damage and gives a part of the text that must then appear in some
  // finding. Other findings caused by the same damage are allowed, so expected should be specific
  // enough not to match one of those. The cases name rows of the shipped data, so removing or
  // renumbering such a row there means changing the case too.
  const struct {
    const char* name;
    std::function<void(json&)> breakIt;
    std::string expected;
  } cases[] = {
      {"hint delay 0", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["LoadingTextHintDelay"] = 0; }, "LoadingTextHintDelay"},
      {"loader time 3", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["ServerResponseLoaderTime"] = 3; }, "ServerResponseLoaderTime"},
      {"bad connection 5", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["BadConnectionResponseTime"] = 5; },
       "BadConnectionResponseTime"},
      {"no chest slot", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["ChestsSlotsCount"] = 0; }, "ChestsSlotsCount"},
      {"fish HP coefficient 0", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["FishHPCoefficient"] = 0; }, "FishHPCoefficient"},
      {"no power move", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["PowerMoveEnabled"] = false; }, "PowerMoveEnabled"},
      {"hints weigh nothing",
       [](json& d) {
         // Every row is set, because the rule is on the sum and one hint with weight would satisfy
         // it.
         for (json& row : d["tables"]["LoadingHintGSI"]["rows"]) row["values"]["Probability"] = 0;
       },
       "the hints weigh 0"},
      {"hint without English", [](json& d) { RowValues(d, "LoadingHintGSI", "2")["Text"] = {{"DE", "Tipp"}}; },
       "LoadingHintGSI row 2 has no English text"},
      {"no bad-connection text", [](json& d) { RemoveRows(d, "TutorialFishingGSI", [](const std::string& k) { return k == "146"; }); },
       "no English text of id 146"},
      {"location 1 needs stars", [](json& d) { RowValues(d, "LocationGSI", "1")["Stars"] = 5; }, "location 1 is not open"},
      {"open location without fish",
       [](json& d) {
         // One fish left with a weight above 0 would keep location 2 in order, so all of its fish
         // are set to 0. A fish added to that location has to be added here.
         for (const char* fish : {"7", "8", "9", "10"}) RowValues(d, "FishGSI", fish)["Probability"] = 0;
       },
       "open location 2 has no fish"},
      {"open location without rod",
       [](json& d) {
         // Both rods keep location 1, so that only location 2 is left without a rod.
         for (const char* rod : {"1", "2"}) RowValues(d, "RodGSI", rod)["LocationIds"] = json::array({1});
       },
       "open location 2 has no rod"},
      {"open location without lure",
       [](json& d) {
         // The lures are moved to location 1 and not removed, which leaves the lure rows that
         // other tables refer to in place.
         for (const char* lure : {"4", "5"}) RowValues(d, "LureGSI", lure)["LocationId"] = 1;
       },
       "open location 2 has no lure"},
      {"open location without chest", [](json& d) { RowValues(d, "ChestGSI", "3")["Type"] = "DuelReward"; },
       "open location 2 has no chest of type Location"},
      {"weight range upside down", [](json& d) { RowValues(d, "FishGSI", "3")["MinWeight"] = 7000; }, "FishGSI row Fish,3: MinWeight"},
      {"fish of no health", [](json& d) { RowValues(d, "FishGSI", "2")["MinHP"] = 0; }, "FishGSI row Fish,2: HP not above 0"},
      {"fish with a None rarity", [](json& d) { RowValues(d, "FishGSI", "1")["Rarity"] = "None"; }, "FishGSI row Fish,1: rarity None"},
      {"rarity without gold", [](json& d) { RowValues(d, "RarityCoefsGSI", "Legendary")["GoldCoef"] = 0; },
       "rarity Legendary has a gold coefficient of 0"},
      {"rod of a missing combo configuration", [](json& d) { RowValues(d, "RodGSI", "2")["ComboConfigId"] = 9; },
       "RodGSI.ComboConfigId of row Rod,2 names 9, no ComboConfigGSI row"},
      {"line of a missing combo", [](json& d) { RowValues(d, "RodComboUpgradeGSI", "1,2")["ComboId"] = 7; },
       "RodComboUpgradeGSI.ComboId of row 1,2 names 7, no ComboGSI row"},
      {"rod without tension zones",
       [](json& d) { RemoveRows(d, "RodTensionGSI", [](const std::string& k) { return k.starts_with("2,"); }); },
       "Rod,2 has no RodTensionGSI zones"},
      {"rod without its first power level",
       [](json& d) { RemoveRows(d, "RodPowerUpgradeGSI", [](const std::string& k) { return k == "2,1"; }); },
       "RodPowerUpgradeGSI has no level-1 row of item 2"},
      {"reel that does not speed the landing", [](json& d) { RowValues(d, "RodSpeedUpgradeGSI", "1,2")["PullSpeedCoef"] = 0; },
       "RodSpeedUpgradeGSI row 1,2: PullSpeedCoef is not above 0"},
      {"scripted catch naming no row", [](json& d) { RowValues(d, "HardcodeFishingSchedulerGSI", "2")["HardcodeSchedulerId"] = 40; },
       "HardcodeFishingSchedulerGSI.HardcodeSchedulerId of row 2 names 40, no HardcodeFishingSchedulerGSI row"},
      {"step on a scale of 10", [](json& d) { RowValues(d, "RodSpeedUpgradeGSI", "1,2")["NormalizedDisplayValue"] = 2; },
       "RodSpeedUpgradeGSI row 1,2: NormalizedDisplayValue 2 is not in 100 to 10000"},
      {"steps out of level order",
       [](json& d) {
         json& rows = d["tables"]["RodBoosterBonusUpgradeGSI"]["rows"];
         // Whole rows are swapped, so keys and values stay together and only the order changes.
         // Row 1,1 then comes after row 1,2 and is the one reported.
         std::swap(rows[0], rows[1]);
       },
       "RodBoosterBonusUpgradeGSI row 1,1: levels not ascending"},
      {"lure level without percent range",
       [](json& d) { RemoveRows(d, "LurePercentGSI", [](const std::string& k) { return k == "3"; }); },
       "has no LurePercentGSI row of its level"},
      {"lure range in whole percents", [](json& d) { RowValues(d, "LurePercentGSI", "3")["PercentMax"] = 100; },
       "LurePercentGSI row 3: the range is not within 0 to 1"},
      {"lure range upside down", [](json& d) { RowValues(d, "LurePercentGSI", "2")["PercentMin"] = 0.7; },
       "LurePercentGSI row 2: the range is not within 0 to 1"},
      {"fish resting time upside down", [](json& d) { RowValues(d, "FishGSI", "1")["PassiveFishRestingTimeMin"] = 50; },
       "FishGSI row Fish,1: PassiveFishRestingTimeMin is above its Max"},
      {"line of a praise set without rows", [](json& d) { RowValues(d, "RodComboUpgradeGSI", "1,2")["WellDoneTextId"] = 9; },
       "RodComboUpgradeGSI row 1,2: WellDoneTextId 9 names no WellDoneTextGSI set with rows"},
      {"red zone upside down", [](json& d) { RowValues(d, "RodComboUpgradeGSI", "1,1")["RedZone"] = 1.0; },
       "RodComboUpgradeGSI row 1,1: RedZone to RedZoneEnd is not an interval within 0 to 1"},
      {"red zone past the bar", [](json& d) { RowValues(d, "RodComboUpgradeGSI", "2,1")["RedZoneEnd"] = 1.2; },
       "RodComboUpgradeGSI row 2,1: RedZone to RedZoneEnd is not an interval within 0 to 1"},
      {"decreasing zone of no zone", [](json& d) { RowValues(d, "RodComboUpgradeGSI", "1,1")["ZoneIdDecreasing"] = 99; },
       "RodComboUpgradeGSI row 1,1: ZoneIdDecreasing 99 names none of the rod's RodTensionGSI zones"},
      {"star threshold in whole percents", [](json& d) { RowValues(d, "FishStarsPercentageGSI", "2")["LurePercentage"] = 40; },
       "FishStarsPercentageGSI row 2: LurePercentage is not within 0 to 1"},
      {"card of a missing lure", [](json& d) { RowValues(d, "CardGSI", "2")["ItemId"] = 42; },
       "CardGSI.ItemId (lure cards) of row Card,2 names 42, no LureGSI row"},
      {"tutorial offer missing", [](json& d) { RowValues(d, "TutorialConfigGSI", "FirstOfferId")["Value"] = 5; },
       "TutorialConfigGSI.FirstOfferId of row FirstOfferId names 5, no OfferGSI row"},
      {"aiming lesson before the radar",
       [](json& d) { RowValues(d, "TutorialConfigGSI", "FishingNumberThrowTheBaitMiniGameUnlock")["Value"] = 2; },
       "FishingNumberCastingTutor is not the catch count that unlocks the radar"},
      {"aiming threshold no shot reaches", [](json& d) { RowValues(d, "TutorialConfigGSI", "CastingTutorResult")["Value"] = 1.0; },
       "CastingTutorResult is not within 0 to 1"},
      {"booster lesson before the lure lesson",
       [](json& d) { RowValues(d, "TutorialConfigGSI", "FishingNumberChanceBoosterTutor")["Value"] = 3.0; },
       "FishingNumberLureUpgradeTutor is not at least 1 and below FishingNumberChanceBoosterTutor"},
      {"first star-step lesson before the first milestone can be reached",
       [](json& d) { RowValues(d, "TutorialConfigGSI", "FishingNumberFirstRewardClaim")["Value"] = 3.0; },
       "FishingNumberFirstRewardClaim is not a catch count at which the first star step can wait"},
      {"quests before the duel", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["FishingCountsForQuestsTutorial"] = 5; },
       "the quests lesson does not come after the duel unlock"},
      {"guided pull waits a minute", [](json& d) { RowValues(d, "TutorialState2SettingsGSI", "1")["Before4bStepDelay"] = 60.0; },
       "TutorialState2SettingsGSI: a wait is not within 0 to 5 s"},
      {"guided pull without its Ok button",
       [](json& d) { RowValues(d, "TutorialState2SettingsGSI", "1")["UseOkButtonFor3a"] = false; }, "UseOkButtonFor3a is not set"},
      {"release asked at full speed",
       [](json& d) { RowValues(d, "TutorialState2SettingsGSI", "1")["Step4TimeScalingIntroTimeScale"] = 1.0; },
       "slowed for the release"},
      {"no rod modifier for the early pulls",
       [](json& d) { RemoveRows(d, "RodModifierGSI", [](const std::string& k) { return k == "1,2"; }); },
       "RodModifierGSI has no row of rod 1 at level 2"},
      {"hint of no priority", [](json& d) { RowValues(d, "TutorialFishingGSI", "8")["Priority"] = 0; },
       "TutorialFishingGSI row 8: Priority is below 1"},
      {"duel of no duration", [](json& d) { RowValues(d, "DuelGSI", "Master")["Duration"] = 0; }, "DuelGSI row Master has no duration"},
      {"reward of a missing chest", [](json& d) { RowValues(d, "FishGSI", "4")["Rewards"] = json::array({"Chests,42,1"}); },
       "FishGSI.Rewards of row Fish,4 names the missing item Chests,42"},
      {"no starter chest", [](json& d) { RowValues(d, "ChestGSI", "4")["Type"] = "DuelReward"; }, "ChestGSI has no chest of type Tutorial"},
      {"chest without rewards",
       [](json& d) { RemoveRows(d, "ChestRewardsGSI", [](const std::string& k) { return k.starts_with("5,"); }); },
       "ChestGSI row Chests,5 has no ChestRewardsGSI rows"},
      {"free chest timer missing", [](json& d) { RowValues(d, "FreeChestTimerSchedulerGSI", "1,2")["TimerId"] = 9; },
       "FreeChestTimerSchedulerGSI.TimerId of row 1,2 names 9, no ChestTimerGSI row"},
      {"accumulative chest of no wins", [](json& d) { RowValues(d, "DuelAccumulativeRewardConfigGSI", "1")["Step"] = 0; },
       "DuelAccumulativeRewardConfigGSI.Step is below 1"},
      {"no accumulative chest", [](json& d) { d["tables"]["DuelAccumulativeRewardGSI"]["rows"] = json::array(); },
       "DuelAccumulativeRewardGSI has no rows"},
      {"no Weight booster", [](json& d) { RowValues(d, "BoosterGSI", "1")["Type"] = "Luck"; }, "no row of type Weight"},
      {"booster id of another type", [](json& d) { RowValues(d, "BoosterGSI", "2")["Type"] = "Luck"; },
       "BoosterGSI row Boosters,2: its id does not name its type"},
      {"booster effect as a bonus", [](json& d) { RowValues(d, "BoosterGSI", "3")["EffectValue"] = 0.25; },
       "BoosterGSI row Boosters,3: EffectValue is below 1"},
      {"handle effect as a bonus",
       [](json& d) { RowValues(d, "RodBoosterBonusUpgradeGSI", "1,2")["BoosterEffects"] = json::array({"Weight:0.1"}); },
       "RodBoosterBonusUpgradeGSI row 1,2: BoosterEffects has no factor of at least 1 for Weight"},
      {"handle without a type",
       [](json& d) { RowValues(d, "RodBoosterBonusUpgradeGSI", "1,1")["BoosterEffects"] = json::array({"Weight:1.1"}); },
       "RodBoosterBonusUpgradeGSI row 1,1: BoosterEffects has no factor of at least 1 for Chance"},
      {"no tension behaviour", [](json& d) { d["tables"]["FishTensionBehaviourGSI"]["rows"] = json::array(); },
       "FishTensionBehaviourGSI has no behaviour"},
      {"ruler step out of order", [](json& d) { RowValues(d, "FishRulerGSI", "2")["StepLength"] = 0.5; },
       "FishRulerGSI row 2: Metric steps not in ascending StepLength"},
      {"no imperial ruler",
       [](json& d) {
         // The imperial rows are turned into metric ones, which can also upset the order of the
         // metric steps. The case asks only for the finding about the missing system.
         for (const char* step : {"4", "5", "6"}) RowValues(d, "FishRulerGSI", step)["MeasurementSystem"] = "Metric";
       },
       "FishRulerGSI has no Imperial steps"},
      {"rush of no duels", [](json& d) { RowValues(d, "DailyChallengeConfigGSI", "1")["RushDuelsCount"] = 0; },
       "DailyChallengeConfigGSI.RushDuelsCount is below 1"},
      {"restart at hour 24", [](json& d) { RowValues(d, "DailyChallengeConfigGSI", "1")["DailyChallengeRestartHour"] = 24; },
       "DailyChallengeRestartHour is not an hour of the day"},
      {"a bot type without hourly points",
       [](json& d) { RowValues(d, "DailyChallengeBotsConfigGSI", "1")["MaxAddingBotPointsPerHourOutGame"] = json::array({"Outcast:10", "Lazy:20"}); },
       "the hourly points of Rival are not a range"},
      {"no start points at the slack's end", [](json& d) { RowValues(d, "DailyChallengeBotsConfigGSI", "1")["SlackFinishTime"] = 19; },
       "no start points range of Outcast at SlackFinishTime"},
      {"more enemies than Rival bots", [](json& d) { RowValues(d, "DailyChallengeEnemyInfoGSI", "1")["EnemiesMaxCount"] = 4; },
       "not a range within the Rival bots"},
      {"a place without a prize", [](json& d) { RemoveRows(d, "DailyChallengeRewardGSI", [](const std::string& k) { return k == "10"; }); },
       "DailyChallengeRewardGSI has no prize of place 10"},
      {"no rod within a type's limits",
       [](json& d) { RowValues(d, "DailyChallengeBotRodLimitGSI", "Outcast")["RodLimits"] = json::array({"Legendary:9"}); },
       "DailyChallengeBotRodLimitGSI row Outcast allows no rod"},
      {"a championship of no time", [](json& d) { RowValues(d, "ChampionshipEventGSI", "1")["DurationInHours"] = 0.0; },
       "ChampionshipEventGSI row 1: DurationInHours is not above 0"},
      {"a target fish not in the fish table", [](json& d) { RowValues(d, "ChampionshipEventGSI", "2")["FishIds"] = json::array({2, 999}); },
       "ChampionshipEventGSI row 2: target fish 999 is not in FishGSI"},
      {"a leaderboard without bots", [](json& d) { RowValues(d, "ChampionshipEventGSI", "3")["ChampionshipLeaderboardId"] = "9"; },
       "ChampionshipEventGSI row 3: leaderboard 9 has no bot row"},
      {"a championship place without a reward",
       [](json& d) { RemoveRows(d, "ChampionshipEventRewardGSI", [](const std::string& k) { return k == "1,11"; }); },
       "ChampionshipEventRewardGSI has no reward of event 1 place 11"},
      {"a curve stepping back",
       [](json& d) { RowValues(d, "ChampionshipEventLeaderboardGSI", "1,2")["BotStepsRangeInPercent"] = json::array({"40,50", "20,30", "55,70", "80,95"}); },
       "ChampionshipEventLeaderboardGSI row 1,2: the steps do not climb"},
      {"a curve ending early",
       [](json& d) { RowValues(d, "ChampionshipEventLeaderboardGSI", "2,3")["BotStepsTimeRangeInPercent"] = json::array({"10,25", "35,55", "65,85", "90,100"}); },
       "ChampionshipEventLeaderboardGSI row 2,3: the last step is not at the whole time"},
      {"no rod within a championship bot's limits",
       [](json& d) { RowValues(d, "ChampionshipEventRodLimitGSI", "3")["RodLimits"] = json::array({"Legendary:9"}); },
       "ChampionshipEventRodLimitGSI row 3 allows no rod"},
      {"no second quest event", [](json& d) { RemoveRows(d, "QuestEventGSI", [](const std::string& k) { return k == "2"; }); },
       "QuestEventGSI has no event 2"},
      {"a gap in the chapters", [](json& d) { RemoveRows(d, "QuestEventChapterGSI", [](const std::string& k) { return k == "1,2"; }); },
       "quest event 1: chapter 3 is not chapter 2"},
      {"a quest without a goal", [](json& d) { RowValues(d, "QuestGSI", "4")["QuestValueX"] = 0; }, "QuestGSI row 4: QuestValueX is below 1"},
      {"a quest without quest points", [](json& d) { RowValues(d, "QuestGSI", "10")["Rewards"] = json::array({"Currency,1,60"}); },
       "QuestGSI row 10 has no quest-points reward"},
      {"no catch quest to start with",
       [](json& d) {
         // The finding is about a chapter that has no catch quest left, so the three quests are
         // changed together.
         for (const char* quest : {"1", "2", "3"}) RowValues(d, "QuestGSI", quest)["QuestCondition"] = "WinXDuels";
       },
       "quest event 1: chapter 1 has no catch quest"},
      {"point rewards out of reach",
       [](json& d) {
         // Both rewards are raised, because one that stays within reach would be enough for the
         // event.
         for (const char* reward : {"4", "5"}) RowValues(d, "QuestEventRewardGSI", reward)["QuestPointsRequired"] = 1000;
       },
       "quest event 2 has no point reward its quests' points reach"},
  };
  // Gives each case an environment name of its own: broken0, broken1 and so on.
  int index = 0;
  for (const auto& c : cases) {
    // Adds the name of the case to a failure inside the loop, since all cases share the same
    // expectation.
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so that the damage does not add up from one case to the next and
    // the shared sources stay unchanged for other tests.
    json description = Shipped().Description;
    c.breakIt(description);
    // The increment takes place before the store is loaded, so even a case whose store gives no
    // findings uses up its name.
    LoadDescription(description, "broken" + std::to_string(index++));
    const Findings found = Check();
    // The expected text may stand anywhere in a finding, and one match is enough. On failure the
    // whole list is printed, which shows what was reported instead.
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const std::string& f) { return f.find(c.expected) != std::string::npos; }))
        << ::testing::PrintToString(found);
  }
}

// A list or a map may be written as a JSON array of its elements' or entries'
// texts, which gives the bytes of the text form in the order written.
TEST_F(ShippedBalanceTest, ListsAndMapsReadAsJsonArrays) {
  // Builds a store with one row from the given values object and returns only its rows, so the
  // comparisons below look at the row contents.
  const auto build = [](const std::string& values) {
    // The tail closes, in this order, the row, the list of rows, the table, the tables and the
    // whole document. The values argument brings its own braces.
    return StorageBuilder::StoreBuilder::BuildText(R"({"version": 1, "tables": {"RodBoosterBonusUpgradeGSI": {"rows": [
        {"key": "1,1", "values": )" + values + "}]}}}")
        .Rows;
  };
  // In the text form the entries are separated by line breaks. Inside the raw string, \n stays as
  // two characters and becomes a line break only when the JSON is read.
  EXPECT_EQ(build(R"({"UpgradePrice": ["Currency,1,100", "PoleRodPart,1,3"], "BoosterEffects": ["Weight:0.5", "Speed:1"]})"),
            build(R"({"UpgradePrice": "Currency,1,100\nPoleRodPart,1,3", "BoosterEffects": "Weight:0.5\nSpeed:1"})"));
  // The same two entries in another order give other bytes: a map is written in the order of the
  // source and is not sorted.
  EXPECT_NE(build(R"({"BoosterEffects": ["Weight:0.5", "Speed:1"]})"), build(R"({"BoosterEffects": ["Speed:1", "Weight:0.5"]})"));
  // An empty array gives the same bytes as a column that is left out.
  EXPECT_EQ(build(R"({"UpgradePrice": [], "BoosterEffects": []})"), build("{}"));
  // A JSON object is refused even for a map; its entries have to be texts of the form
  // "Weight:0.5".
  EXPECT_THROW(build(R"({"BoosterEffects": {"Weight": 0.5}})"), StorageBuilder::BuildError);
}

}  // namespace
}  // namespace BalanceTablesTests
