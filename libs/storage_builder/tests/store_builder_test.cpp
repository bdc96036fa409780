/*
 * Tests the store builder by feeding it descriptions and reading the results back through the
 * storage engine, the dump and the delta's JSON form. The helpers at the top compare loaded tables
 * with the JSON they were built from, so a fixture serves both as input and as expected result.
 * The later tests cover stable output, interrupted writes, refused input and source folders with
 * their recorded MD5. The tables used are test tables, which must be registered before anything is
 * built.
 */
#include "libs/storage_builder/store_builder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "libs/storage/storage.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage/storage_preloader.h"
#include "libs/storage/tests/storage_test_support.h"
#include "libs/storage/testing/test_tables.h"
#include "libs/storage_builder/store_dump.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/tests/kill_at_each_write_step.h"
#include "platform/testing/fixture.h"

namespace StorageTests {
namespace {

using namespace Orvendal::BalanceStorage;

// The table type mapping and the builder walk the registry: the test tables go in first.
[[maybe_unused]] const bool kTestTablesRegistered = (Orvendal::BalanceStorage::RegisterTableFamilies<StorageTests::TestTables>(), true);

using StorageBuilder::BuildError;
using StorageBuilder::StoreBuilder;
using nlohmann::json;

std::string Fixture(const std::string& name) { return platform::test_data::FixtureText(name); }

// Count, Values and every column of one table against its rows in a description.
template <class G>
void ExpectTable(const json& rows) {
  SCOPED_TRACE(StorageTypeOf<G>().Name);
  auto grid = Storage::GetGrid<G>();
  EXPECT_EQ(grid->Count(), static_cast<int32_t>(rows.size()));
  // Stops this table's check here on a mismatch. An extra row in the grid would otherwise go
  // unseen, because the loop below walks only the description's rows.
  ASSERT_EQ(grid->Values().size(), rows.size());
  for (const json& row : rows) {
    // A key may be given as text or as a number. dump() turns the number 1 into 1, but on a string
    // it would keep the quotes and the key would not parse.
    const std::string keyText = row["key"].is_string() ? row["key"].get<std::string>() : row["key"].dump();
    const auto* found = grid->Values().Find(grid->Parse(std::string_view(keyText)));
    ASSERT_NE(found, nullptr) << keyText;
    // The JSON is const, so a missing "values" member is not created on access: each fixture row
    // read here must have one, even if it is an empty object.
    const json& values = row["values"];
    // A column left out of the description must read back as its default, here 0.
    EXPECT_EQ((*found)->Price(), values.value("Price", 0)) << keyText;
    // A row without a text is not read for one: a missing translation is an Error line.
    if constexpr (requires { (*found)->Name(); }) {
      // Compares with the English text, so the storage must be set to EN when this runs.
      if (values.contains("Name")) {
        EXPECT_EQ((*found)->Name(), values["Name"]["EN"].get<std::string>()) << keyText;
      }
    } else {
      EXPECT_EQ((*found)->Note(), values.value("Note", "")) << keyText;
    }
    // Looking a key up through Get must lead to the same row as searching Values.
    EXPECT_EQ(grid->Get(grid->Parse(std::string_view(keyText))), *found);
  }
}

void ExpectDescription(const json& description) {
  // ExpectTable needs its table type at compile time, hence the chain of names. A table in a
  // fixture without a branch here fails the test, so it cannot go unchecked.
  for (const auto& [name, table] : description["tables"].items()) {
    const json& rows = table["rows"];
    if (name == "ByteGSI") ExpectTable<ByteGSI>(rows);
    else if (name == "ShortGSI") ExpectTable<ShortGSI>(rows);
    else if (name == "RodGSI") ExpectTable<RodGSI>(rows);
    else if (name == "RarityGSI") ExpectTable<RarityGSI>(rows);
    else if (name == "DepthGSI") ExpectTable<DepthGSI>(rows);
    else if (name == "ByteDynGSI") ExpectTable<ByteDynGSI>(rows);
    else if (name == "ShortDynGSI") ExpectTable<ShortDynGSI>(rows);
    else if (name == "LevelGSI") ExpectTable<LevelGSI>(rows);
    else if (name == "RewardGSI") ExpectTable<RewardGSI>(rows);
    else if (name == "NoteGSI") ExpectTable<NoteGSI>(rows);
    else ADD_FAILURE() << "no check for " << name;
  }
}

class StoreBuilderTest : public StorageFixture {};

// Build, ship, load, apply the sync delta, preload: the reader sees exactly
// the description, and nobody logs an error on the way.
TEST_F(StoreBuilderTest, BuiltStoreReadsBackThroughTheStorage) {
  const auto before = StoreBuilder::BuildText(Fixture("balance.json"));
  const json updated = json::parse(Fixture("balance_update.json"));
  const auto after = StoreBuilder::Build(updated);
  // The environment and branch must match those given to the initializer below, since the store's
  // file name is made from them.
  StoreBuilder::Write(before, Resources(), "selfcheck", 1);

  StorageInitializer initializer("selfcheck", 1, log_);
  initializer.Initialize("EN");
  // The first fixture is at version 2 and the update at version 3, so the version shows which of
  // the two the engine holds.
  EXPECT_EQ(initializer.StorageContext()->BranchVersion(), 2);

  // Through the neutral form, as the local server will hand it over.
  const auto delta = StoreBuilder::ReadDelta(StoreBuilder::DeltaJson(StoreBuilder::Difference(before, after)));
  // The fixtures must differ by at least one removed row, or the Remove call below would have
  // nothing to prove.
  EXPECT_FALSE(delta.Deleted.empty());
  auto engine = initializer.StorageInstance();
  engine->Remove(delta.Deleted);
  // Deleted keys go first, then the changed rows together with the new version, which moves the
  // branch from 2 to 3.
  engine->Set(StoreBuilder::EngineRows(delta), delta.Version);
  EXPECT_EQ(initializer.StorageContext()->BranchVersion(), 3);

  StorageTypeList tables;
  for (const StorageTypeInfo* table : AllTestTables())
    if (table != &StorageTypeOf<AllRarityGSI>()) tables.push_back(table);
  StoragePreloader preloader(initializer.StorageContext(), engine);
  // The callback shares ownership of the promise. If the wait below times out and the test
  // returns, a late completion still sets a live object.
  auto done = std::make_shared<std::promise<void>>();
  auto finished = done->get_future();
  preloader.PreloadAsync(tables).OnCompleted([done] { done->set_value(); }, true);
  // An assertion, not an expectation: the checks below read the tables and mean nothing before the
  // preload has finished.
  ASSERT_EQ(finished.wait_for(std::chrono::seconds(60)), std::future_status::ready);

  ExpectDescription(updated);
  EXPECT_EQ(Storage::GetGrid<ByteGSI>()->Get(1)->Name(), "Perch");
  // The same row is read again after the switch, so the text must follow the current language and
  // not the one used at load.
  Storage::SetLanguage("DE");
  EXPECT_EQ(Storage::GetGrid<ByteGSI>()->Get(1)->Name(), "Barsch");
  Storage::SetLanguage("EN");
  for (const auto& line : StorageErrors()) ADD_FAILURE() << line;
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(AppErrors().empty()) << AppErrors().front();
}

TEST_F(StoreBuilderTest, OutputIsTheSameOnEveryRun) {
  const auto first = StoreBuilder::BuildText(Fixture("balance.json"));
  const auto path = StoreBuilder::Write(first, Data(), "prod", 4);
  EXPECT_EQ(path, Data() / "Storage" / "prod_4");
  const auto bytes = ReadFile(path);
  // Builds a second time from the same text and compares it with the file, which covers both
  // repeatability and that Write stores exactly what StoreBytes returns.
  EXPECT_EQ(bytes, StoreBuilder::StoreBytes(StoreBuilder::BuildText(Fixture("balance.json"))));
  EXPECT_EQ(ReadFile(Data() / "Storage" / "prod_4_version"), Bytes({2, 0, 0, 0}));
  const auto dump = StorageBuilder::StoreDump::Dump(bytes);
  ASSERT_TRUE(dump.Ok) << dump.Error;
  EXPECT_EQ(dump.Text.substr(0, dump.Text.find('\n')), "version 2");

  // A complete delta carries all rows as updates and deletes nothing. It must also survive the
  // trip through JSON unchanged.
  const auto complete = StoreBuilder::Complete(first);
  EXPECT_EQ(complete.Updated, first.Rows);
  EXPECT_TRUE(complete.Deleted.empty());
  EXPECT_EQ(StoreBuilder::ReadDelta(StoreBuilder::DeltaJson(complete)).Updated, first.Rows);
}

// A build killed after any write step never leaves a version asset that
// names another store's content: it is either missing or the store's own.
TEST_F(StoreBuilderTest, AKillBetweenStoreAndVersionNeverPairsThemWrongly) {
  const auto old = StoreBuilder::BuildText(Fixture("balance.json"));
  auto next = old;
  // Only the version differs between the two stores. With 2 in the old and 3 in the new, a version
  // file left from one beside the other's store shows up as unequal bytes.
  next.Version = old.Version + 1;
  platform::storage::testing::KillAtEachWriteStep(
      [&] { StoreBuilder::Write(old, Data(), "prod", 1); }, [&] { StoreBuilder::Write(next, Data(), "prod", 1); },
      [&](bool completed) {
        // The store must decode after each interruption, whether it is still the old one or
        // already the new one, because its own version is what the version file is compared with.
        const auto store = BinaryStorageCodec::ByteBinaryStorageDto(ReadFile(Data() / "Storage" / "prod_1"));
        const auto version = Data() / "Storage" / "prod_1_version";
        if (std::filesystem::exists(version)) {
          EXPECT_EQ(ReadFile(version), StoreBuilder::VersionBytes(store.Version));
        } else {
          // A missing version file is accepted only for an interrupted run; a completed write must
          // leave one.
          EXPECT_FALSE(completed);
        }
      });
}

// Numbers that are not whole or do not fit are refused, never converted.
TEST_F(StoreBuilderTest, VersionsAndKeysOutsideTheirRangeAreRefused) {
  // Covers a huge and a fractional number, one step past each end of the 32-bit range, the largest
  // unsigned 64-bit value and a number given as text. A plain cast would turn 18446744073709551615
  // into -1 and accept it.
  for (const char* version : {"5.5e113", "1.5", "2147483648", "-2147483649", "18446744073709551615", "\"3\""}) {
    SCOPED_TRACE(version);
    EXPECT_THROW(StoreBuilder::BuildText(std::string(R"({"version": )") + version + R"(, "tables": {}})"), BuildError);
    EXPECT_THROW(StoreBuilder::ReadDelta(json::parse(std::string(R"({"version": )") + version +
                                                     R"(, "deleted": [], "updated": ""})")),
                 BuildError);
  }
  EXPECT_THROW(StoreBuilder::ReadDelta(json::parse(R"({"version": 1, "deleted": [1e30], "updated": ""})")), BuildError);
  // The accepted side of the same rule: negative versions are valid in a delta, and deleted keys
  // may use the range up to the largest signed 64-bit value.
  EXPECT_EQ(StoreBuilder::ReadDelta(json::parse(R"({"version": -7, "deleted": [-1, 9223372036854775807], "updated": ""})"))
                .Deleted,
            (std::vector<int64_t>{-1, 9223372036854775807}));
}

TEST_F(StoreBuilderTest, RefusesWhatTheReaderCannotRead) {
  // Longer than the 65,535 bytes a row can hold. The expected message says 70007 because the rest
  // of the row adds 7 bytes to the text.
  const std::string longText(70000, 'x');
  // Each case pairs a faulty table with the part of the message that must name the place and the
  // reason. In the duplicate case the number 5 and the text "5" are one key, so both rows land on
  // 1339 and the second is refused.
  const struct {
    const char* name;
    std::string tables;
    std::string expected;
  } cases[] = {
      {"unknown table", R"({"NoSuchGSI": {"rows": []}})", "Unknown table 'NoSuchGSI'"},
      {"gap in a key range", R"({"ByteGSI": {"rows": [{"key": 1}, {"key": 3}]}})",
       "Table 'ByteGSI': the keys must be the range"},
      {"key beyond the key type", R"({"ByteGSI": {"rows": [{"key": 256}]}})", "Table 'ByteGSI', row '256': the key is not"},
      {"enum not covered", R"({"DepthGSI": {"rows": [{"key": "Shallow"}, {"key": "Deep"}]}})",
       "Table 'DepthGSI': the rows must be the enumeration's members less the excluded ones; missing Abyss"},
      {"excluded member", R"({"RarityGSI": {"rows": [{"key": "None"}]}})",
       "Table 'RarityGSI', row 'None': its key bytes are all zero"},
      {"all-zero key", R"({"LevelGSI": {"rows": [{"key": "0,0"}]}})", "Table 'LevelGSI', row '0,0': its key bytes are all zero"},
      {"duplicate key", R"({"ByteDynGSI": {"rows": [{"key": 5}, {"key": "5"}]}})",
       "Table 'ByteDynGSI', row '5': its key 1339 is already taken by Table 'ByteDynGSI', row '5'."},
      {"text key over 8 bytes", R"({"RewardGSI": {"rows": [{"key": "1,2,3", "values": {"Name": {"ENG": "Chest"}}}]}})",
       "Table 'RewardGSI', row '1,2,3', column 'Name', language 'ENG': its key takes more than 8 bytes"},
      {"row over 65,535 bytes", R"({"NoteGSI": {"rows": [{"key": 1, "values": {"Note": ")" + longText + R"("}}]}})",
       "Table 'NoteGSI', row '1': 70007 bytes, more than a row can hold"},
      {"unknown column", R"({"ShortGSI": {"rows": [{"key": 1, "values": {"Cost": 3}}]}})",
       "Table 'ShortGSI', row '1': the row has no column 'Cost'."},
      {"bad value", R"({"ShortGSI": {"rows": [{"key": 1, "values": {"Price": "lots"}}]}})",
       "Table 'ShortGSI', row '1', column 'Price': lots is no"},
  };
  for (const auto& c : cases) {
    try {
      // The version around each table is valid, so the table is the only thing that can be
      // refused. An exception other than BuildError is not caught here and fails the test.
      StoreBuilder::BuildText(R"({"version": 1, "tables": )" + c.tables + "}");
      ADD_FAILURE() << c.name << ": built";
    } catch (const BuildError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.name << ": " << e.what();
    }
  }
  // Broken JSON must surface as BuildError too, not as the parser's own exception, and a
  // description without a version is refused even with no tables.
  EXPECT_THROW(StoreBuilder::BuildText("{"), BuildError);
  EXPECT_THROW(StoreBuilder::BuildText(R"({"tables": {}})"), BuildError);
}


// A folder of sources is the same description, table by table, and its
// VERSION must record the MD5 of what it builds.
TEST_F(StoreBuilderTest, FolderOfSourcesBuildsTheStoreItsVersionRecords) {
  const auto folder = Data() / "balance";
  const auto write = [&](const std::string& name, const std::string& text) {
    platform::storage::WriteFileAtomically(folder / name, text);
  };
  std::filesystem::create_directories(folder);
  write("ByteGSI.json", R"({"rows": [{"key": 1, "values": {"Price": 10, "Name": {"EN": "Perch"}}}]})");
  write("ShortGSI.json", R"({"rows": [{"key": 1, "values": {"Price": 100}}, {"key": 2, "values": {"Price": 200}}]})");
  // A README may lie beside the tables without being read as one, unlike the stray notes.txt
  // refused further down.
  write("README.md", "Which feature owns which table.\n");
  const auto expected = StoreBuilder::BuildText(R"({"version": 3, "tables": {
      "ByteGSI": {"rows": [{"key": 1, "values": {"Price": 10, "Name": {"EN": "Perch"}}}]},
      "ShortGSI": {"rows": [{"key": 1, "values": {"Price": 100}}, {"key": 2, "values": {"Price": 200}}]}}})");
  // The version is part of the hashed bytes, so the same rows at version 4 have another MD5 than
  // at version 3. The second mismatch case below relies on this.
  const std::string md5 = BinaryStoragePersistence::Md5Sum(StoreBuilder::StoreBytes(expected));

  write("VERSION", "version 3\nmd5 " + md5 + "\n");
  const auto sources = StoreBuilder::ReadFolder(folder);
  const auto entries = StoreBuilder::Build(sources.Description);
  EXPECT_EQ(entries.Version, 3);
  EXPECT_EQ(entries.Rows, expected.Rows);
  EXPECT_NO_THROW(StoreBuilder::CheckRecordedMd5(sources, entries));

  // Changed data under the same version, and a raised version whose MD5 is not recorded yet.
  for (const std::string& version :
       std::vector<std::string>{"version 3\nmd5 0123456789abcdef0123456789abcdef\n", "version 4\nmd5 " + md5 + "\n"}) {
    write("VERSION", version);
    // Reading the folder succeeds although the MD5 is wrong; the mismatch can only be found once
    // the store has been built.
    const auto changed = StoreBuilder::ReadFolder(folder);
    try {
      StoreBuilder::CheckRecordedMd5(changed, StoreBuilder::Build(changed.Description));
      ADD_FAILURE() << version << ": accepted";
    } catch (const BuildError& e) {
      EXPECT_NE(std::string(e.what()).find("raise the version"), std::string::npos) << e.what();
    }
  }

  // These faults are found by ReadFolder itself, before anything is built.
  const struct {
    const char* name;
    std::string file, text, expected;
  } refused[] = {
      {"version 0", "VERSION", "version 0\nmd5 " + md5, "the version starts at 1"},
      {"no version", "VERSION", "md5 " + md5, "no 'version N' line"},
      {"no md5", "VERSION", "version 3\n", "no 'md5 <hex>' line"},
      {"unknown line", "VERSION", "version 3\nmd5 " + md5 + "\nbranch 1", "unknown line 'branch 1'"},
      {"stray file", "notes.txt", "", "is no table source"},
      {"table without rows", "NoteGSI.json", R"({"row": []})", "is no JSON object with a list of rows"},
  };
  for (const auto& c : refused) {
    // Puts a valid VERSION back before each case, so the file written next is the only fault in
    // the folder.
    write("VERSION", "version 3\nmd5 " + md5 + "\n");
    write(c.file, c.text);
    try {
      StoreBuilder::ReadFolder(folder);
      ADD_FAILURE() << c.name << ": read";
    } catch (const BuildError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.name << ": " << e.what();
    }
    // An extra file left behind would make the following cases fail for the wrong reason. VERSION
    // needs no removal, since the next round overwrites it.
    if (c.file != "VERSION") std::filesystem::remove(folder / c.file);
  }
  // A folder without VERSION is refused with BuildError, even though its table files are valid.
  std::filesystem::remove(folder / "VERSION");
  EXPECT_THROW(StoreBuilder::ReadFolder(folder), BuildError);
}

}  // namespace
}  // namespace StorageTests
