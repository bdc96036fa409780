#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "libs/storage/storage.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage/tests/storage_test_support.h"
#include "libs/storage/testing/test_tables.h"
#include "platform/async/wait_handle.h"
#include "libs/storage/table_family.h"

namespace StorageTests {
namespace {

using namespace Orvendal::BalanceStorage;

// The table type mapping and the builder walk the registry: the test tables go in first.
[[maybe_unused]] const bool kTestTablesRegistered = (Orvendal::BalanceStorage::RegisterTableFamilies<StorageTests::TestTables>(), true);

using Orvendal::ByteParser::Object;

const StorageKey<>& AsKey(const std::shared_ptr<const IStorageKey<>>& key) { return dynamic_cast<const StorageKey<>&>(*key); }

std::vector<uint8_t> PriceRow(int32_t price) {
  const auto bits = static_cast<uint32_t>(price);
  return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
          static_cast<uint8_t>(bits >> 24)};
}

template <class G, class K>
int64_t RowKeyOf(const K& key) {
  G table;
  return table.GetInnerStorageKey(key)->Key();
}

// A table initialised from its own record alone, with no engine behind it.
template <class G>
std::shared_ptr<G> WithRecord(std::optional<std::vector<uint8_t>> record, StorageLoggerPtr log = nullptr) {
  auto table = std::make_shared<G>();
  if (record) table->Init(table->GridSK(), MakeRowBytes(*record), 1, {}, log);
  else table->Init(table->GridSK(), 0, {}, log);
  return table;
}

TEST(TableKeysTest, TableKeyAndRowKeys) {
  ByteGSI table;
  const auto gridKey = table.GridSK();
  EXPECT_EQ(gridKey->Key(), 53);
  EXPECT_EQ(AsKey(gridKey).Bytes(), Bytes({53}));
  EXPECT_EQ(table.GridSK(), gridKey);
  EXPECT_TRUE(AsKey(ByteGSI().GridSK()).Equals(gridKey.get()));

  const auto row = table.GetInnerStorageKey(3);
  EXPECT_EQ(row->Bytes(), Bytes({53, 3}));
  EXPECT_EQ(row->Key(), 821);
  EXPECT_EQ(row->InnerKey(), 3);
  EXPECT_EQ(table.GetInnerStorageKey(3), row);

  // All-zero key bytes give the table's 64-bit key, yet another kind of key.
  AllRarityGSI all;
  const auto none = all.GetInnerStorageKey(Rarity::None);
  EXPECT_EQ(none->Key(), all.GridSK()->Key());
  EXPECT_FALSE(AsKey(none).Equals(all.GridSK().get()));
}

TEST(TableKeysTest, KeyBytesOfEveryVariant) {
  const struct {
    const char* name;
    std::vector<uint8_t> actual, expected;
  } cases[] = {
      {"byte 7", ByteGSI().Parse(uint8_t{7}), Bytes({0x07})},
      {"short 300", ShortGSI().Parse(int16_t{300}), Bytes({0x2C, 0x01})},
      {"short -2", ShortGSI().Parse(int16_t{-2}), Bytes({0xFE, 0xFF})},
      {"item (3, 12)", RodGSI().Parse(ItemKey{ItemKind::Rod, 12}), Bytes({0x03, 0x0C, 0x00})},
      {"8-bit enum 5", RarityGSI().Parse(Rarity::Legendary), Bytes({0x05})},
      {"16-bit enum 16", DepthGSI().Parse(Depth::Shallow), Bytes({0x10, 0x00})},
      {"byte dynamic 200", ByteDynGSI().Parse(uint8_t{200}), Bytes({0xC8})},
      {"short dynamic 300", ShortDynGSI().Parse(int16_t{300}), Bytes({0x2C, 0x01})},
      {"level (258, 3)", LevelGSI().Parse(LevelKey{258, 3}), Bytes({0x02, 0x01, 0x03})},
      {"reward (1, 2, 3)", RewardGSI().Parse(RewardKey{1, 2, 3}), Bytes({0x01, 0x00, 0x02, 0x03})},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  EXPECT_EQ(LevelGSI().GetInnerStorageKey(LevelKey{258, 3})->Bytes(), Bytes({0x0C, 0x02, 0x01, 0x03}));
}

// The key bytes a table writes in place, or none when it has them from Parse alone.
template <class G, class K>
std::optional<std::vector<uint8_t>> KeyBytesInPlace(const K& key) {
  std::array<uint8_t, G::kParsedInPlace> out{};
  const size_t count = G().ParseInto(key, out);
  if (count == G::kNotInPlace) return std::nullopt;
  return std::vector<uint8_t>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(count));
}

// Every variant's row keys are made from the bytes written in place: they
// must be Parse's, and the ones of fixed images (numbers, enumerations, key
// structs of numbers) must not fall back to a list of their own.
TEST(TableKeysTest, KeyBytesWrittenInPlaceAreTheParsedOnes) {
  const struct {
    const char* name;
    std::optional<std::vector<uint8_t>> inPlace;
    std::vector<uint8_t> parsed;
  } cases[] = {
      {"byte 7", KeyBytesInPlace<ByteGSI>(uint8_t{7}), ByteGSI().Parse(uint8_t{7})},
      {"short -2", KeyBytesInPlace<ShortGSI>(int16_t{-2}), ShortGSI().Parse(int16_t{-2})},
      {"item (3, 12)", KeyBytesInPlace<RodGSI>(ItemKey{ItemKind::Rod, 12}), RodGSI().Parse(ItemKey{ItemKind::Rod, 12})},
      {"8-bit enum 5", KeyBytesInPlace<RarityGSI>(Rarity::Legendary), RarityGSI().Parse(Rarity::Legendary)},
      {"8-bit enum 0", KeyBytesInPlace<AllRarityGSI>(Rarity::None), AllRarityGSI().Parse(Rarity::None)},
      {"16-bit enum 16", KeyBytesInPlace<DepthGSI>(Depth::Shallow), DepthGSI().Parse(Depth::Shallow)},
      {"byte dynamic 200", KeyBytesInPlace<ByteDynGSI>(uint8_t{200}), ByteDynGSI().Parse(uint8_t{200})},
      {"level (258, 3)", KeyBytesInPlace<LevelGSI>(LevelKey{258, 3}), LevelGSI().Parse(LevelKey{258, 3})},
      {"reward (1, 2, 3)", KeyBytesInPlace<RewardGSI>(RewardKey{1, 2, 3}), RewardGSI().Parse(RewardKey{1, 2, 3})},
      {"reward (-1, 255, 0)", KeyBytesInPlace<RewardGSI>(RewardKey{-1, 255, 0}), RewardGSI().Parse(RewardKey{-1, 255, 0})},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.inPlace.has_value()) << c.name;
    EXPECT_EQ(*c.inPlace, c.parsed) << c.name;
  }
  // A row key of an enumeration table: the table id, then the number's bytes.
  EXPECT_EQ(DepthGSI().GetInnerStorageKey(Depth::Shallow)->Bytes(), Bytes({58, 0x10, 0x00}));
}

TEST(TableKeysTest, KeysFromText) {
  EXPECT_EQ(ByteGSI().Parse(std::string_view("12")), 12);
  EXPECT_EQ(ShortGSI().Parse(std::string_view("-5")), -5);
  EXPECT_EQ(ShortDynGSI().Parse(std::string_view("-5")), -5);
  EXPECT_EQ(RarityGSI().Parse(std::string_view("Rare")), Rarity::Rare);
  EXPECT_EQ(RarityGSI().Parse(std::string_view("2")), Rarity::Uncommon);
  EXPECT_EQ(LevelGSI().Parse(std::string_view("258,3")), (LevelKey{258, 3}));
  EXPECT_EQ(RodGSI().Parse(std::string_view("Rod,12")), (ItemKey{ItemKind::Rod, 12}));
  EXPECT_THROW(ByteGSI().Parse(std::string_view("256")), platform::OverflowException);
  EXPECT_THROW(ByteDynGSI().Parse(std::string_view("256")), platform::OverflowException);
  EXPECT_THROW(ShortDynGSI().Parse(std::string_view("40000")), platform::OverflowException);
  EXPECT_THROW(ByteGSI().Parse(std::string_view("seven")), platform::FormatException);
  EXPECT_ANY_THROW(RarityGSI().Parse(std::string_view("Mythic")));
}

TEST(TableKeysTest, PrimaryKeyLengthIsTheKeyMemberCount) {
  EXPECT_EQ(ByteDynGSI().InnerGridPrimaryKeyLength(), 1);
  EXPECT_EQ(ShortDynGSI().InnerGridPrimaryKeyLength(), 1);
  EXPECT_EQ(ByteGSI().InnerGridPrimaryKeyLength(), 1);
  EXPECT_EQ(LevelGSI().InnerGridPrimaryKeyLength(), 2);
  EXPECT_EQ(RewardGSI().InnerGridPrimaryKeyLength(), 3);
  const auto levelGridKey = LevelGSI().GridSK();
  const auto* levelKey = dynamic_cast<const GridStorageKey*>(levelGridKey.get());
  ASSERT_NE(levelKey, nullptr);
  EXPECT_EQ(levelKey->GridPrimaryKeyLength, 2);
  EXPECT_EQ(LevelGSI().GetInnerStorageKey(LevelKey{1, 1})->GridPrimaryKeyLength, 2);
}

template <class G>
std::vector<int> KeyNumbers(const G& table) {
  std::vector<int> keys;
  for (const auto& key : table.Keys()) keys.push_back(static_cast<int>(key));
  return keys;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

TEST(StaticTablesTest, KeyRangeFollowsTheStoredCount) {
  const struct {
    const char* name;
    std::shared_ptr<GridStorageItem<>> table;
    int count, last;
    std::vector<int> keys;
  } cases[] = {
      {"byte 3", WithRecord<ByteGSI>(Bytes({3})), 3, 3, {1, 2, 3}},
      {"byte 0", WithRecord<ByteGSI>(Bytes({0})), 0, 0, {}},
      {"byte 255", WithRecord<ByteGSI>(Bytes({255})), 255, 255, Range(1, 255)},
      {"byte, no record", WithRecord<ByteGSI>(std::nullopt), 0, 0, {}},
      {"short 300", WithRecord<ShortGSI>(Bytes({0x2C, 0x01})), 300, 300, Range(1, 300)},
      {"short -1", WithRecord<ShortGSI>(Bytes({0xFF, 0xFF})), -1, -1, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.table->Count(), c.count) << c.name;
    if (auto* byteTable = dynamic_cast<ByteGSI*>(c.table.get())) {
      EXPECT_EQ(KeyNumbers(*byteTable), c.keys) << c.name;
      EXPECT_EQ(byteTable->LastKey(), c.last) << c.name;
    } else {
      auto& shortTable = dynamic_cast<ShortGSI&>(*c.table);
      EXPECT_EQ(KeyNumbers(shortTable), c.keys) << c.name;
      EXPECT_EQ(shortTable.LastKey(), c.last) << c.name;
    }
  }
  auto rods = WithRecord<RodGSI>(Bytes({0x02, 0x00}));
  ASSERT_EQ(rods->Keys().size(), 2u);
  EXPECT_EQ(rods->Keys()[1], (ItemKey{ItemKind::Rod, 2}));
}

TEST(StaticTablesTest, EnumTablesHaveTheMembersLessTheExcluded) {
  auto rarities = WithRecord<RarityGSI>(std::nullopt);
  EXPECT_EQ(KeyNumbers(*rarities), Range(1, 5));
  EXPECT_EQ(rarities->Count(), 5);
  EXPECT_EQ(&rarities->Keys(), &rarities->Keys());
  EXPECT_EQ(rarities->excludeAsked, 1);
  EXPECT_FALSE(rarities->ContainsInnerKey(Rarity::None));
  EXPECT_EQ(KeyNumbers(*WithRecord<AllRarityGSI>(std::nullopt)), Range(0, 5));
  EXPECT_EQ(KeyNumbers(*WithRecord<DepthGSI>(std::nullopt)), (std::vector<int>{16, 300, 1000}));
}

TEST(DynamicTablesTest, KeysComeFromTheStoredList) {
  // 300, 7, 300: the count keeps the repeat, the key set does not.
  auto shorts = WithRecord<ShortDynGSI>(Bytes({0x03, 0x00, 0x2C, 0x01, 0x07, 0x00, 0x2C, 0x01}));
  EXPECT_EQ(shorts->Count(), 3);
  EXPECT_EQ(KeyNumbers(*shorts), (std::vector<int>{300, 7}));
  EXPECT_EQ(shorts->InnerSKeys().size(), 2u);

  auto levels = WithRecord<LevelGSI>(Bytes({0x01, 0x01, 0x02, 0x01, 0x03}));
  EXPECT_EQ(levels->Count(), 1);
  ASSERT_EQ(levels->Keys().size(), 1u);
  EXPECT_EQ(levels->Keys()[0], (LevelKey{258, 3}));

  auto empty = WithRecord<RewardGSI>(std::nullopt);
  EXPECT_EQ(empty->Count(), 0);
  EXPECT_TRUE(empty->Keys().empty());
  EXPECT_TRUE(empty->InnerSKeys().empty());
}

TEST(DynamicTablesTest, OwnRecordsAreWhatTheReaderReads) {
  const std::string shortKeys[] = {"300", "7"};
  EXPECT_EQ(ShortDynGSI().OwnRecordOf(shortKeys), Bytes({0x02, 0x00, 0x2C, 0x01, 0x07, 0x00}));
  const std::string levelKeys[] = {"258,3"};
  EXPECT_EQ(LevelGSI().OwnRecordOf(levelKeys), Bytes({0x01, 0x01, 0x02, 0x01, 0x03}));
  const std::string byteKeys[] = {"2", "1", "3"};
  EXPECT_EQ(ByteGSI().OwnRecordOf(byteKeys), Bytes({3}));
  const std::string gap[] = {"1", "3"};
  EXPECT_THROW(ByteGSI().OwnRecordOf(gap), platform::InvalidOperationException);
  std::vector<std::string> tooMany;
  for (int i = 1; i <= 256; ++i) tooMany.push_back(std::to_string(i));
  EXPECT_EQ(ByteGSI().OwnRecordOf(std::vector<std::string>(tooMany.begin(), tooMany.end() - 1)), Bytes({255}));
  EXPECT_THROW(ByteGSI().OwnRecordOf(tooMany), platform::OverflowException);
  const std::string withNone[] = {"None", "Common", "Uncommon", "Rare", "Exceptional", "Legendary"};
  EXPECT_THROW(RarityGSI().OwnRecordOf(withNone), platform::InvalidOperationException);
  EXPECT_TRUE(RarityGSI().OwnRecordOf(std::span<const std::string>(withNone).subspan(1)).empty());
}

// A key table whose first key-set build fails.
class FlakyRowGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FlakyRowGRSI, "Tests.Grids", GridRowStorageItem, (Price, 0, "Price", int32_t))
};
class FlakyGSI : public ByteStaticGSI<FlakyRowGRSI> {
  ORV_STORAGE_CLASS(FlakyGSI, "Tests.Grids", ByteStaticGSI<FlakyRowGRSI>)
  uint8_t GridKey() const override { return 90; }
  mutable int builds = 0;

 protected:
  std::vector<uint8_t> InnerKeys() const override {
    if (++builds == 1) throw platform::InvalidOperationException("first build fails");
    return {1, 2};
  }
};
ORV_DEFINE_STORAGE_CLASSES(FlakyRowGRSI, FlakyGSI)

TEST(TypedTablesTest, FailedKeyBuildIsRetried) {
  FlakyGSI table;
  EXPECT_THROW(table.Keys(), platform::InvalidOperationException);
  EXPECT_EQ(table.Keys().size(), 2u);
  EXPECT_EQ(table.builds, 2);
}

// A store holding rows for the tables of test_tables.h.
class TablesTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    Ship("tables_1",
         StoreBytes(4, {{53, Bytes({3})},
                        {RowKeyOf<ByteGSI>(uint8_t{1}), PriceRow(10)},
                        {RowKeyOf<ByteGSI>(uint8_t{2}), PriceRow(20)},
                        {RowKeyOf<ByteGSI>(uint8_t{3}), PriceRow(30)},
                        {RowKeyOf<ByteGSI>(uint8_t{4}), PriceRow(40)},  // outside the key range
                        {RowKeyOf<RarityGSI>(Rarity::Common), PriceRow(1)},
                        {RowKeyOf<RarityGSI>(Rarity::Rare), PriceRow(3)},
                        {57, {}},
                        {RowKeyOf<AllRarityGSI>(Rarity::Common), PriceRow(7)},
                        {60, Bytes({0x02, 0x00, 0x2C, 0x01, 0x07, 0x00})},
                        {RowKeyOf<ShortDynGSI>(int16_t{300}), PriceRow(3000)},
                        {RowKeyOf<ShortDynGSI>(int16_t{7}), PriceRow(70)}}),
         4);
    initializer_ = std::make_unique<StorageInitializer>("tables", 1, log_);
    initializer_->Initialize("EN");
  }
  template <class T>
  std::shared_ptr<T> Grid() const { return Storage::GetGrid<T>(); }

  std::unique_ptr<StorageInitializer> initializer_;
};

TEST_F(TablesTest, MissingKeyGivesANewDefaultRowAndOneErrorLine) {
  auto table = Grid<ByteGSI>();
  const auto first = table->Get(9);
  EXPECT_EQ(first->Price(), 0);
  EXPECT_EQ(StorageErrors(), (std::vector<std::string>{"Grid 'ByteGSI' not contains key '9', return default."}));
  EXPECT_NE(table->Get(9), first);
  EXPECT_EQ(StorageErrors().size(), 2u);

  // Keys alone decide: row 4 is stored but outside the range.
  EXPECT_EQ(table->Get(4)->Price(), 0);
  std::shared_ptr<ByteRowGRSI> row;
  EXPECT_FALSE(table->TryGet(4, row));
  EXPECT_EQ(row, nullptr);
  EXPECT_EQ(StorageErrors().size(), 3u);
}

// The facade hands out the table it found last until the item cache drops or
// replaces an item or the facade moves to another engine; a table the cache
// does not hold is made anew on every read.
TEST_F(TablesTest, FacadeTableFollowsTheItemCacheAndTheEngine) {
  const auto table = Grid<ByteGSI>();
  EXPECT_EQ(Storage::GetGrid<ByteGSI>(), table);
  EXPECT_EQ(Storage::GetGrid<ByteGSI>()->Count(), 3);

  auto engine = initializer_->StorageInstance();
  engine->Set({{53, MakeRowBytes(Bytes({2}))}}, 5);
  const auto replaced = Grid<ByteGSI>();
  EXPECT_NE(replaced, table);
  EXPECT_EQ(replaced->Count(), 2);
  EXPECT_EQ(Storage::GetGrid<ByteGSI>(), replaced);

  // Deleted from the store: a default table, made and logged on every read.
  const std::vector<int64_t> deleted{53};
  engine->Remove(deleted);
  const size_t errors = StorageErrors().size();
  EXPECT_NE(Storage::GetGrid<ByteGSI>(), Storage::GetGrid<ByteGSI>());
  EXPECT_EQ(Storage::GetGrid<ByteGSI>()->Count(), 0);
  EXPECT_GT(StorageErrors().size(), errors + 2);

  // A table found through one engine is not handed out once the facade moved on.
  engine->Set({{53, MakeRowBytes(Bytes({3}))}}, 6);
  const auto first = Grid<ByteGSI>();
  auto second = std::make_unique<StorageInitializer>("tables", 1, log_);
  second->Initialize("EN");
  const auto next = Grid<ByteGSI>();
  EXPECT_NE(next, first);
  EXPECT_TRUE(second->StorageInstance()->IsCached(*next->GridSK(), next.get()));
  EXPECT_EQ(next->Count(), 3);

  // A branch switch empties the cache; branch 2 has no store, so no table record.
  second->UpdateBranch(2);
  EXPECT_NE(Grid<ByteGSI>(), next);
  EXPECT_EQ(Storage::GetGrid<ByteGSI>()->Count(), 0);
}

// Rows not among the loaded rows are handed out through the thread's recent
// items: two reads in one statement still get their own rows.
TEST_F(TablesTest, RowsReadTheLongWayKeepTheirOwnPlaces) {
  auto table = Grid<ByteGSI>();
  EXPECT_NE(table->Get(9), table->Get(9));
  EXPECT_EQ(table->Get(1), table->Get(1));  // the engine's cached row, before Values
  const auto& loaded = table->Get(2);
  table->PreLoad();
  EXPECT_EQ(&table->Get(2), table->Values().Find(2));
  EXPECT_EQ(table->Get(2), loaded);
  EXPECT_NE(table->Get(9), table->Get(9));
}

TEST_F(TablesTest, RowsBeforeAndAfterValues) {
  auto table = Grid<ByteGSI>();
  std::shared_ptr<ByteRowGRSI> row;
  ASSERT_TRUE(table->TryGet(2, row));
  EXPECT_EQ(row->Price(), 20);
  EXPECT_EQ(table->Get(3)->Price(), 30);

  const auto& values = table->Values();
  ASSERT_EQ(values.size(), 3u);
  std::vector<int32_t> prices;
  for (const auto& [key, value] : values) prices.push_back(value->Price());
  EXPECT_EQ(prices, (std::vector<int32_t>{20, 30, 10}));  // cached rows come first
  EXPECT_EQ(table->Get(1), *values.Find(1));
  EXPECT_EQ(&table->Values(), &values);
  EXPECT_TRUE(StorageErrors().empty());
}

TEST_F(TablesTest, RowsOfEveryOrderFollowTheKeysWhenNothingIsCached) {
  auto table = Grid<ShortDynGSI>();
  const auto& values = table->Values();
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].first, 300);
  EXPECT_EQ(values[0].second->Price(), 3000);
  EXPECT_EQ(values[1].second->Price(), 70);
  EXPECT_TRUE(StorageErrors().empty());
  // Keys without a stored row get default rows (and the engine's Error lines).
  auto rarities = Grid<RarityGSI>();
  EXPECT_EQ(rarities->Values().size(), 5u);
  EXPECT_EQ(rarities->Values()[0].first, Rarity::Common);
  EXPECT_EQ(rarities->Get(Rarity::Uncommon)->Price(), 0);
  EXPECT_EQ(rarities->Get(Rarity::Rare)->Price(), 3);
}

// A key whose bytes are all zero shares its table's 64-bit key: reading its
// row must neither hand out the table as a row nor replace the cached table.
TEST_F(TablesTest, RowKeyEqualToTheTableKeyLeavesTheTableCached) {
  auto rarities = Grid<RarityGSI>();
  EXPECT_EQ(rarities->Get(Rarity::None)->Price(), 0);
  EXPECT_EQ(Grid<RarityGSI>(), rarities);

  auto bytes = Grid<ByteGSI>();
  EXPECT_EQ(bytes->Get(0)->Price(), 0);
  EXPECT_EQ(Grid<ByteGSI>(), bytes);
  EXPECT_EQ(Grid<ByteGSI>()->Count(), 3);

  // None is a key of this table: single reads and the batch load both meet the table.
  auto all = Grid<AllRarityGSI>();
  EXPECT_EQ(all->Get(Rarity::None)->Price(), 0);
  all->PreLoad();
  EXPECT_EQ(all->Values().size(), 6u);
  EXPECT_EQ(all->Get(Rarity::Common)->Price(), 7);
  EXPECT_EQ(Grid<AllRarityGSI>(), all);
  std::shared_ptr<AllRarityRowGRSI> row;
  EXPECT_TRUE(all->TryGet(Rarity::None, row));

  const auto errors = StorageErrors();
  const auto foreign = std::count_if(errors.begin(), errors.end(), [](const std::string& line) {
    return line.find("not a AllRarityRowGRSI") != std::string::npos || line.find("not a RarityRowGRSI") != std::string::npos ||
           line.find("not a ByteRowGRSI") != std::string::npos;
  });
  EXPECT_EQ(foreign, 4);
}

TEST_F(TablesTest, PreloadTwiceKeepsOneValuesMap) {
  auto table = Grid<ByteGSI>();
  table->PreLoad();
  const auto* values = &table->Values();
  table->PreLoad();
  EXPECT_EQ(&table->Values(), values);
  EXPECT_EQ(table->Get(2)->Price(), 20);
}

// Readers and preloads on one table from several threads: one load, equal rows.
TEST_F(TablesTest, ConcurrentReadsAndPreloadsOfOneTable) {
  for (int round = 0; round < 20; ++round) {
    initializer_->InstanceCache()->Clear();
    auto table = Grid<ShortDynGSI>();
    std::atomic<int> mismatches{0};
    std::vector<const void*> maps(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([&, t] {
        if (t % 2) table->PreLoad();
        if (table->Get(300)->Price() != 3000 || table->Get(7)->Price() != 70) ++mismatches;
        std::shared_ptr<ShortDynRowGRSI> row;
        if (!table->TryGet(7, row) || row->Price() != 70) ++mismatches;
        maps[t] = &table->Values();
      });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    for (const void* map : maps) EXPECT_EQ(map, maps[0]);
  }
  EXPECT_TRUE(StorageErrors().empty());
}

// A row handed out stays readable with its old values once the engine lets
// go of its table, however it does: the table's rows share one block, which
// goes with the last row held.
TEST_F(TablesTest, HeldRowKeepsItsValuesWhenItsTableGoes) {
  const int64_t tableKey = 53;
  const int64_t rowKey = RowKeyOf<ByteGSI>(uint8_t{2});
  const struct {
    const char* name;
    std::function<void(StorageInitializer&)> change;
    int32_t newPrice;  // of row 2 read afresh
  } cases[] = {
      // Set last: it writes the store file, which the next case's engine would read.
      {"Clear of the item cache", [](StorageInitializer& storage) { storage.InstanceCache()->Clear(); }, 20},
      {"Remove of the table and the row",
       [&](StorageInitializer& storage) {
         const std::vector<int64_t> keys{tableKey, rowKey};
         storage.StorageInstance()->Remove(keys);
       },
       0},
      {"Set replaces the table and the row",
       [&](StorageInitializer& storage) {
         storage.StorageInstance()->Set({{tableKey, MakeRowBytes(Bytes({3}))}, {rowKey, MakeRowBytes(PriceRow(21))}}, 5);
       },
       21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    initializer_ = std::make_unique<StorageInitializer>("tables", 1, log_);
    initializer_->Initialize("EN");
    std::shared_ptr<ByteRowGRSI> held;
    std::weak_ptr<ByteGSI> oldTable;
    {
      auto table = initializer_->StorageInstance()->GetGrid<ByteGSI>(0);
      table->PreLoad();
      held = table->Get(2);
      oldTable = table;
    }
    c.change(*initializer_);
    EXPECT_TRUE(oldTable.expired());
    EXPECT_EQ(held->Price(), 20);
    EXPECT_EQ(initializer_->StorageInstance()->GetGrid<ByteGSI>(0)->Get(2)->Price(), c.newPrice);
    EXPECT_EQ(held->Price(), 20);
  }
}

// What the engine and the item cache answer for a row of a preloaded table
// after each change of the row, of its table or of the cache: a change of
// the row reaches the engine's answer at once and has the facade make the
// table anew, while the old table's loaded rows keep the old row for whoever
// holds that table; a change of either leaves the table's other rows cached,
// and the table made anew takes them up.
TEST_F(TablesTest, EngineAnswersARowOfAPreloadedTableAfterEachChange) {
  const int64_t tableKey = 53;
  const int64_t rowKey = RowKeyOf<ByteGSI>(uint8_t{2});
  enum class Answer { Held, Other, None };
  const struct {
    const char* name;
    std::function<void(StorageInitializer&)> change;
    int32_t readVersion;
    Answer cached;          // the item cache's item under the row key, before the engine is asked
    Answer engine;          // the engine's row for the key
    int32_t enginePrice;
    bool cachedAfter;       // whether the engine's row is cached, so that a second read gets it again
    bool sameTable;         // whether the facade hands out the preloaded table still
    int32_t facadePrice;    // of row 2 through the facade's table
    bool othersStay;        // whether the table's other rows are the engine's rows still
  } cases[] = {
      {"nothing", [](StorageInitializer&) {}, 0, Answer::Held, Answer::Held, 20, true, true, 20, true},
      {"a read at other versions", [](StorageInitializer&) {}, 7, Answer::Held, Answer::Held, 20, true, true, 20, true},
      {"Clear of the item cache", [](StorageInitializer& storage) { storage.InstanceCache()->Clear(); }, 0, Answer::None,
       Answer::Other, 20, true, false, 20, false},
      {"Remove of the row",
       [&](StorageInitializer& storage) {
         const std::vector<int64_t> keys{rowKey};
         storage.StorageInstance()->Remove(keys);
       },
       0, Answer::None, Answer::Other, 0, false, false, 0, true},
      {"Remove of the table",
       [&](StorageInitializer& storage) {
         const std::vector<int64_t> keys{tableKey};
         storage.StorageInstance()->Remove(keys);
       },
       0, Answer::Held, Answer::Held, 20, true, false, 0, true},
      {"a default row put in its place",
       [&](StorageInitializer& storage) {
         storage.StorageInstance()->GetDefault(std::make_shared<StorageKey<>>(rowKey), StorageTypeOf<ByteRowGRSI>(), 0);
       },
       0, Answer::Other, Answer::Other, 0, true, true, 20, true},
      // The Sets last: they write the store file, which the next case's engine
      // would read; the table's record is written as it was.
      {"Set of the table", [&](StorageInitializer& storage) { storage.StorageInstance()->Set({{tableKey, MakeRowBytes(Bytes({3}))}}, 5); },
       0, Answer::Held, Answer::Held, 20, true, false, 20, true},
      {"Set of the row", [&](StorageInitializer& storage) { storage.StorageInstance()->Set({{rowKey, MakeRowBytes(PriceRow(21))}}, 5); },
       0, Answer::None, Answer::Other, 21, true, false, 21, true},
  };
  const auto answer = [](const StorageItemPtr& item, const std::shared_ptr<ByteRowGRSI>& held) {
    return !item ? Answer::None : item == std::static_pointer_cast<IBaseStorageItem>(held) ? Answer::Held : Answer::Other;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    initializer_ = std::make_unique<StorageInitializer>("tables", 1, log_);
    initializer_->Initialize("EN");
    const auto engine = initializer_->StorageInstance();
    auto table = Grid<ByteGSI>();
    table->PreLoad();
    const std::shared_ptr<ByteRowGRSI> held = table->Get(2);
    const std::shared_ptr<ByteRowGRSI> untouched = table->Get(3);
    c.change(*initializer_);

    StorageItemPtr cached;
    initializer_->InstanceCache()->TryGetInstance(StorageKey<>(rowKey), 0, cached);
    EXPECT_EQ(answer(cached, held), c.cached);
    const auto row = engine->Get<ByteRowGRSI>(std::make_shared<StorageKey<>>(rowKey), c.readVersion);
    EXPECT_EQ(answer(row, held), c.engine);
    EXPECT_EQ(row->Price(), c.enginePrice);
    EXPECT_EQ(engine->Get<ByteRowGRSI>(std::make_shared<StorageKey<>>(rowKey), 0) == row, c.cachedAfter);
    // The table's loaded rows keep what they loaded, and so does a row held.
    EXPECT_EQ(table->Get(2), held);
    EXPECT_EQ(held->Price(), 20);
    EXPECT_EQ(Grid<ByteGSI>() == table, c.sameTable);
    EXPECT_EQ(Grid<ByteGSI>()->Get(2)->Price(), c.facadePrice);
    // A row no change named is still the engine's row, wherever its table went.
    EXPECT_EQ(engine->Get<ByteRowGRSI>(std::make_shared<StorageKey<>>(RowKeyOf<ByteGSI>(uint8_t{3})), 0) == untouched,
              c.othersStay);
  }
}

// How a table was read before a balance delta, and the delta itself, for
// the facade's table read after it.
enum class ReadBefore { PreLoad, Values, Get, TryGet };

template <class G>
struct RowsDelta {
  using Key = std::remove_cvref_t<decltype(std::declval<const G&>().Keys()[0])>;
  const char* name;
  std::function<void(IStorageItemInstance&)> delta;
  // Every key of the table after the delta, in the order of Keys, with its row's price.
  std::vector<std::pair<Key, int32_t>> after;
};

// A delta that changes a table's rows reaches every read of the facade's
// table, whichever reads came before it; a row handed out before keeps the
// values it was read with.
template <class G>
void ExpectEveryReadFollowsTheDelta(const std::filesystem::path& dataFolder, std::unique_ptr<StorageInitializer>& storage,
                                    const StorageLoggerPtr& log, const std::vector<RowsDelta<G>>& deltas) {
  const std::pair<const char*, ReadBefore> readsBefore[] = {{"PreLoad", ReadBefore::PreLoad},
                                                            {"Values", ReadBefore::Values},
                                                            {"Get of every key", ReadBefore::Get},
                                                            {"TryGet of every key", ReadBefore::TryGet}};
  for (const auto& d : deltas) {
    for (const auto& [readName, readBefore] : readsBefore) {
      SCOPED_TRACE(std::string(d.name) + ", read before by " + readName);
      // Each case starts from the shipped store: a Set wrote the file the last one left.
      storage.reset();
      std::filesystem::remove_all(dataFolder / "Storage");
      storage = std::make_unique<StorageInitializer>("tables", 1, log);
      storage->Initialize("EN");

      using Row = typename G::RowType;
      std::vector<std::pair<std::shared_ptr<Row>, int32_t>> handedOut;
      {
        const std::shared_ptr<G> table = Storage::GetGrid<G>();
        if (readBefore == ReadBefore::PreLoad) table->PreLoad();
        if (readBefore == ReadBefore::Values) {
          ASSERT_EQ(table->Values().size(), table->Keys().size());
        }
        for (const auto& key : table->Keys()) {
          std::shared_ptr<Row> row = table->Get(key);
          if (readBefore == ReadBefore::TryGet) {
            ASSERT_TRUE(table->TryGet(key, row));
          }
          handedOut.emplace_back(row, row->Price());
        }
      }
      d.delta(*storage->StorageInstance());

      std::vector<typename RowsDelta<G>::Key> keys;
      for (const auto& [key, price] : d.after) keys.push_back(key);
      const std::shared_ptr<G> table = Storage::GetGrid<G>();
      EXPECT_EQ(std::vector<typename RowsDelta<G>::Key>(table->Keys().begin(), table->Keys().end()), keys);
      EXPECT_EQ(table->Count(), static_cast<int32_t>(keys.size()));
      for (const auto& [key, price] : d.after) {
        SCOPED_TRACE("key " + Orvendal::ByteParser::ValueText(key));
        EXPECT_EQ(Storage::GetGrid<G>()->Get(key)->Price(), price);
        std::shared_ptr<Row> tried;
        EXPECT_TRUE(Storage::GetGrid<G>()->TryGet(key, tried));
        EXPECT_EQ(tried ? tried->Price() : -1, price);
      }
      const auto& values = table->Values();
      EXPECT_EQ(values.size(), keys.size());
      for (const auto& [key, price] : d.after) {
        const auto* row = values.Find(key);
        EXPECT_EQ(row ? (*row)->Price() : -1, price) << Orvendal::ByteParser::ValueText(key);
      }
      for (const auto& [row, price] : handedOut) EXPECT_EQ(row->Price(), price);
    }
  }
}

TEST_F(TablesTest, EveryReadOfATableFollowsADeltaOfItsRows) {
  const auto rowKey = [](Rarity rarity) { return RowKeyOf<RarityGSI>(rarity); };
  // Common and Rare are stored; the other members read as default rows.
  ExpectEveryReadFollowsTheDelta<RarityGSI>(
      Data(), initializer_, log_,
      {{"a row replaced",
        [&](IStorageItemInstance& engine) { engine.Set({{rowKey(Rarity::Rare), MakeRowBytes(PriceRow(33))}}, 5); },
        {{Rarity::Common, 1}, {Rarity::Uncommon, 0}, {Rarity::Rare, 33}, {Rarity::Exceptional, 0}, {Rarity::Legendary, 0}}},
       {"a row removed",
        [&](IStorageItemInstance& engine) {
          const std::vector<int64_t> keys{rowKey(Rarity::Common)};
          engine.Remove(keys);
        },
        {{Rarity::Common, 0}, {Rarity::Uncommon, 0}, {Rarity::Rare, 3}, {Rarity::Exceptional, 0}, {Rarity::Legendary, 0}}},
       {"a row added",
        [&](IStorageItemInstance& engine) { engine.Set({{rowKey(Rarity::Uncommon), MakeRowBytes(PriceRow(2))}}, 5); },
        {{Rarity::Common, 1}, {Rarity::Uncommon, 2}, {Rarity::Rare, 3}, {Rarity::Exceptional, 0}, {Rarity::Legendary, 0}}}});
  // A key-list table: a row added comes with its key in the table's own record.
  const auto dynKey = [](int16_t key) { return RowKeyOf<ShortDynGSI>(key); };
  ExpectEveryReadFollowsTheDelta<ShortDynGSI>(
      Data(), initializer_, log_,
      {{"a row replaced",
        [&](IStorageItemInstance& engine) { engine.Set({{dynKey(7), MakeRowBytes(PriceRow(77))}}, 5); },
        {{300, 3000}, {7, 77}}},
       {"a row removed",
        [&](IStorageItemInstance& engine) {
          const std::vector<int64_t> keys{dynKey(300)};
          engine.Remove(keys);
        },
        {{300, 0}, {7, 70}}},
       {"a row added with its key",
        [&](IStorageItemInstance& engine) {
          engine.Set({{60, MakeRowBytes(Bytes({0x03, 0x00, 0x2C, 0x01, 0x07, 0x00, 0x09, 0x00}))},
                      {dynKey(9), MakeRowBytes(PriceRow(90))}},
                     5);
        },
        {{300, 3000}, {7, 70}, {9, 90}}}});
}

// A preloaded table keeps its rows' values and makes a row the first time it
// is asked for, whichever way: the table's reads, its map of all rows and
// the item cache then hand out that one row, bound to the table's row key.
TEST_F(TablesTest, APreloadedRowIsOneRowWhicheverWayItIsFirstAskedFor) {
  const StorageKey<> rowKey(RowKeyOf<ByteGSI>(uint8_t{2}));
  const struct {
    const char* name;
    std::function<std::shared_ptr<ByteRowGRSI>(const ByteGSI&, StorageInitializer&)> first;
  } cases[] = {
      {"Get", [](const ByteGSI& table, StorageInitializer&) { return table.Get(2); }},
      {"TryGet",
       [](const ByteGSI& table, StorageInitializer&) {
         std::shared_ptr<ByteRowGRSI> row;
         EXPECT_TRUE(table.TryGet(2, row));
         return row;
       }},
      {"Values", [](const ByteGSI& table, StorageInitializer&) { return *table.Values().Find(2); }},
      {"the item cache",
       [&](const ByteGSI&, StorageInitializer& storage) {
         StorageItemPtr item;
         EXPECT_TRUE(storage.InstanceCache()->TryGetInstance(rowKey, 0, item));
         return detail::CastItem<ByteRowGRSI>(item);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    initializer_->InstanceCache()->Clear();
    const auto table = Grid<ByteGSI>();
    table->PreLoad();
    const std::shared_ptr<ByteRowGRSI> row = c.first(*table, *initializer_);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Price(), 20);
    EXPECT_EQ(row->SK(), table->GetInnerStorageKey(2));
    EXPECT_EQ(table->Get(2), row);
    std::shared_ptr<ByteRowGRSI> tried;
    EXPECT_TRUE(table->TryGet(2, tried));
    EXPECT_EQ(tried, row);
    StorageItemPtr cached;
    EXPECT_TRUE(initializer_->InstanceCache()->TryGetInstance(rowKey, 0, cached));
    EXPECT_EQ(cached, row);
    EXPECT_EQ(initializer_->StorageInstance()->Get<ByteRowGRSI>(table->GetInnerStorageKey(2), 0), row);
    EXPECT_EQ(*table->Values().Find(2), row);
    EXPECT_EQ(&table->Get(2), table->Values().Find(2));
    // The other rows, never asked for, read as stored.
    EXPECT_EQ(table->Get(1)->Price(), 10);
    EXPECT_EQ(table->Get(3)->Price(), 30);
  }
  EXPECT_TRUE(StorageErrors().empty());
}

// Threads that ask for one row not made yet at once, through the table and
// through the item cache, all get the one row.
TEST_F(TablesTest, ThreadsAskingForARowNotMadeYetGetOneRow) {
  const StorageKey<> rowKey(RowKeyOf<ByteGSI>(uint8_t{3}));
  for (int round = 0; round < 20; ++round) {
    initializer_->InstanceCache()->Clear();
    const auto table = Grid<ByteGSI>();
    table->PreLoad();
    constexpr int kThreads = 6;
    std::vector<std::shared_ptr<ByteRowGRSI>> rows(kThreads);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        ready.fetch_add(1);
        while (ready.load() < kThreads) std::this_thread::yield();
        if (t % 2) {
          rows[t] = table->Get(3);
        } else {
          StorageItemPtr item;
          if (initializer_->InstanceCache()->TryGetInstance(rowKey, 0, item)) rows[t] = detail::CastItem<ByteRowGRSI>(item);
        }
      });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& row : rows) {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row, rows[0]);
      EXPECT_EQ(row->Price(), 30);
    }
  }
}

// A row made from a preloaded table's values reads them, its text among
// them, after its table, its engine and the store are gone.
TEST_F(TablesTest, APreloadedTextRowOutlivesItsTableAndEngine) {
  const std::string note = "a note longer than a string keeps inline";
  std::vector<uint8_t> bytes = TextRow(note);
  const std::vector<uint8_t> price = VersionBytes(7);
  bytes.insert(bytes.end(), price.begin(), price.end());
  initializer_->StorageInstance()->Set(
      {{62, MakeRowBytes(Bytes({0x01, 0x00, 0x05, 0x00}))}, {RowKeyOf<NoteGSI>(int16_t{5}), MakeRowBytes(std::move(bytes))}}, 5);
  std::shared_ptr<NoteRowGRSI> row;
  {
    const auto table = initializer_->StorageInstance()->GetGrid<NoteGSI>(0);
    table->PreLoad();
    row = table->Get(5);
  }
  initializer_.reset();
  Storage::Init(nullptr, "EN");
  EXPECT_EQ(row->Note(), note);
  EXPECT_EQ(row->Price(), 7);
  EXPECT_NE(row->ToString().find(note), std::string::npos);
}

// A stored row whose text does not decode reads as a row of its own made
// from the same bytes reads: the table's decode of its values is the row's.
TEST_F(TablesTest, ARowWhoseTextDoesNotDecodeReadsAsARowOfItsOwn) {
  std::vector<uint8_t> good = TextRow("fine");
  const std::vector<uint8_t> price = VersionBytes(3);
  good.insert(good.end(), price.begin(), price.end());
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"a negative text length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x03, 0x00, 0x00, 0x00}},
      {"a text longer than the row", {0x40, 'a', 'b', 0x03, 0x00}},
      {"a text that is no UTF-8", {0x02, 0xC3, 0x28, 0x03, 0x00, 0x00, 0x00}},
      {"a row cut in its number", {0x01, 'x', 0x03}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    initializer_->StorageInstance()->Set({{62, MakeRowBytes(Bytes({0x02, 0x00, 0x05, 0x00, 0x2C, 0x01}))},
                                          {RowKeyOf<NoteGSI>(int16_t{5}), MakeRowBytes(good)},
                                          {RowKeyOf<NoteGSI>(int16_t{300}), MakeRowBytes(c.bytes)}},
                                         5);
    const auto table = Grid<NoteGSI>();
    table->PreLoad();
    const auto own = detail::CastItem<NoteRowGRSI>(StorageTypeOf<NoteRowGRSI>().Create());
    ASSERT_TRUE(own->Init(table->GetInnerStorageKey(300), MakeRowBytes(c.bytes), 1, {}, nullptr));
    EXPECT_EQ(table->Get(300)->Note(), own->Note());
    EXPECT_EQ(table->Get(300)->Price(), own->Price());
    EXPECT_EQ(table->Get(5)->Note(), "fine");
    EXPECT_EQ(table->Get(5)->Price(), 3);
  }
}

// Workers read rows through the facade while the main thread replaces the
// table and the row again and again: each read is the old row or the new.
TEST_F(TablesTest, WorkersReadOldOrNewRowsWhileTablesAreReplaced) {
  const auto engine = initializer_->StorageInstance();
  const int64_t rowKey = RowKeyOf<ByteGSI>(uint8_t{2});
  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0};
  std::atomic<int> reads{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t) {
    readers.emplace_back([&, t] {
      while (!stop.load()) {
        const int32_t price = t == 0 ? Storage::GetGrid<ByteGSI>()->Get(2)->Price()
                                     : Storage::GetGrid<ByteGSI>()->Values().Find(2)->get()->Price();
        if (price != 20 && price != 21) ++wrong;
        ++reads;
      }
    });
  }
  for (int round = 0; round < 40 || reads.load() < 200; ++round)
    engine->Set({{53, MakeRowBytes(Bytes({3}))}, {rowKey, MakeRowBytes(PriceRow(round % 2 ? 20 : 21))}}, 5 + round);
  stop = true;
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_TRUE(StorageErrors().empty());
}

// The main thread changes the table and its row apart (the table alone, the
// row alone, the whole cache emptied) while workers preload the table and
// read the row through the facade's table and through the engine itself,
// which answers it from the held table's rows, from a row of its own, or
// from the store: each read is the old row or the new.
TEST_F(TablesTest, WorkersReadARowWhileItsTableAndTheRowChangeApart) {
  const auto engine = initializer_->StorageInstance();
  const auto rowKey = std::make_shared<StorageKey<>>(RowKeyOf<ByteGSI>(uint8_t{2}));
  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0};
  std::atomic<int> reads{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 3; ++t) {
    workers.emplace_back([&, t] {
      while (!stop.load()) {
        int32_t price = 0;
        if (t == 0) {
          StoragePreloader(initializer_->StorageContext(), engine).PreLoad({&StorageTypeOf<ByteGSI>()});
          price = Storage::GetGrid<ByteGSI>()->Get(2)->Price();
        } else if (t == 1) {
          price = engine->Get<ByteRowGRSI>(rowKey, 0)->Price();
        } else {
          StorageItemPtr item;
          if (!initializer_->InstanceCache()->TryGetInstance(*rowKey, 0, item)) continue;
          price = detail::CastItem<ByteRowGRSI>(item)->Price();
        }
        if (price != 20 && price != 21) ++wrong;
        ++reads;
      }
    });
  }
  for (int round = 0; round < 60 || reads.load() < 300; ++round) {
    switch (round % 3) {
      case 0: engine->Set({{53, MakeRowBytes(Bytes({3}))}}, 5 + round); break;
      case 1: engine->Set({{rowKey->Key(), MakeRowBytes(PriceRow(round % 2 ? 20 : 21))}}, 5 + round); break;
      default: initializer_->InstanceCache()->Clear(); break;
    }
  }
  stop = true;
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_TRUE(StorageErrors().empty());
  EXPECT_TRUE(AppErrors().empty());
}

// Rows whose values are a text and a number, decoded on their first read:
// workers preload and read them while the main thread replaces the table
// and its rows, each time with texts and numbers that belong together. Every
// row read holds one generation's pair, its text whole.
TEST_F(TablesTest, WorkersPreloadAndReadTextRowsWhileTablesAreReplaced) {
  const auto engine = initializer_->StorageInstance();
  const int16_t rowKeys[] = {5, 300};
  const auto note = [](int generation, int16_t key) {
    return "generation " + std::to_string(generation % 2) + " of row " + std::to_string(key) + ", longer than kept inline";
  };
  const auto replace = [&](int round) {
    UpdatedRows rows{{62, MakeRowBytes(Bytes({0x02, 0x00, 0x05, 0x00, 0x2C, 0x01}))}};
    for (int16_t key : rowKeys) {
      std::vector<uint8_t> bytes = TextRow(note(round, key));
      const std::vector<uint8_t> price = VersionBytes(round % 2);
      bytes.insert(bytes.end(), price.begin(), price.end());
      rows.emplace_back(RowKeyOf<NoteGSI>(key), MakeRowBytes(std::move(bytes)));
    }
    engine->Set(rows, 5 + round);
  };
  replace(0);
  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0};
  std::atomic<int> reads{0};
  const auto check = [&](int16_t key, const NoteRowGRSI& row) {
    if (row.Note() != note(row.Price(), key)) ++wrong;
    ++reads;
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < 3; ++t) {
    workers.emplace_back([&, t] {
      while (!stop.load()) {
        if (t == 0) StoragePreloader(initializer_->StorageContext(), engine).PreLoad({&StorageTypeOf<NoteGSI>()});
        const auto table = Storage::GetGrid<NoteGSI>();
        if (t == 1) {
          for (const auto& [key, row] : table->Values()) check(key, *row);
        } else {
          for (int16_t key : rowKeys) check(key, *table->Get(key));
        }
      }
    });
  }
  for (int round = 1; round < 40 || reads.load() < 200; ++round) replace(round);
  stop = true;
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_TRUE(StorageErrors().empty());
}

// ---- preloader ----

void WaitFor(const platform::async::Task<>& task) {
  auto done = std::make_shared<std::promise<void>>();
  auto finished = done->get_future();
  task.OnCompleted([done] { done->set_value(); }, true);
  ASSERT_EQ(finished.wait_for(std::chrono::seconds(60)), std::future_status::ready);
}

class GateRowGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(GateRowGRSI, "Tests.Grids", GridRowStorageItem, (Price, 0, "Price", int32_t))
};
// Its preload waits until the test opens the gate.
class GateGSI : public ByteStaticGSI<GateRowGRSI> {
  ORV_STORAGE_CLASS(GateGSI, "Tests.Grids", ByteStaticGSI<GateRowGRSI>)
  uint8_t GridKey() const override { return 91; }
  void PreLoad() override {
    Gate().WaitOne();
    ByteStaticGSI::PreLoad();
  }
  static platform::async::ManualResetEvent& Gate() {
    static platform::async::ManualResetEvent gate;
    return gate;
  }
};
ORV_DEFINE_STORAGE_CLASSES(GateRowGRSI, GateGSI)

class FailingRowGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FailingRowGRSI, "Tests.Grids", GridRowStorageItem, (Price, 0, "Price", int32_t))
};
class FailingGSI : public ByteStaticGSI<FailingRowGRSI> {
  ORV_STORAGE_CLASS(FailingGSI, "Tests.Grids", ByteStaticGSI<FailingRowGRSI>)
  uint8_t GridKey() const override { return 92; }
  void PreLoad() override { throw platform::InvalidOperationException("boom"); }
};
ORV_DEFINE_STORAGE_CLASSES(FailingRowGRSI, FailingGSI)

class PreloaderTest : public TablesTest {
 protected:
  bool RowCached(int64_t key) const {
    StorageItemPtr item;
    return initializer_->InstanceCache()->TryGetInstance(StorageKey<>(key), 0, item);
  }
  StoragePreloader Preloader(platform::async::ThreadPool& pool = platform::async::ThreadPool::Default()) const {
    return StoragePreloader(initializer_->StorageContext(), initializer_->StorageInstance(), pool);
  }
};

// The preload waits for its parallel loop on the pool it runs on; with one
// thread the waiting thread takes the items itself.
TEST_F(PreloaderTest, PreloadsEveryTableOnAOneThreadPool) {
  platform::async::ThreadPool pool(1);
  StoragePreloader preloader(initializer_->StorageContext(), initializer_->StorageInstance(), pool);
  auto task = preloader.PreloadAsync(AllTestTables());
  WaitFor(task);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_TRUE(RowCached(RowKeyOf<ByteGSI>(uint8_t{3})));
  EXPECT_TRUE(RowCached(RowKeyOf<ShortDynGSI>(int16_t{7})));
  EXPECT_EQ(Grid<ShortDynGSI>()->Get(300)->Price(), 3000);
  EXPECT_TRUE(AppErrors().empty());
}

TEST_F(PreloaderTest, RunningPreloadIsReturnedAndLaterCallsStartAnew) {
  auto preloader = Preloader();
  GateGSI::Gate().Reset();
  auto first = preloader.PreloadAsync({&StorageTypeOf<GateGSI>()});
  auto second = preloader.PreloadAsync({&StorageTypeOf<ByteGSI>()});
  EXPECT_TRUE(first == second);
  GateGSI::Gate().Set();
  WaitFor(first);
  EXPECT_FALSE(RowCached(RowKeyOf<ByteGSI>(uint8_t{1})));

  auto empty = preloader.PreloadAsync({});
  EXPECT_FALSE(empty == first);
  WaitFor(empty);
  auto again = preloader.PreloadAsync({&StorageTypeOf<ByteGSI>()});
  WaitFor(again);
  EXPECT_TRUE(RowCached(RowKeyOf<ByteGSI>(uint8_t{1})));
}

TEST_F(PreloaderTest, FailingTableIsLoggedAndTheOthersLoad) {
  auto preloader = Preloader();
  auto task = preloader.PreloadAsync({&StorageTypeOf<FailingGSI>(), &StorageTypeOf<ByteGSI>()});
  WaitFor(task);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(AppErrors(), (std::vector<std::string>{"Exception while preloading Tests.Grids.FailingGSI: boom"}));
  EXPECT_TRUE(RowCached(RowKeyOf<ByteGSI>(uint8_t{2})));
}

TEST_F(PreloaderTest, MainThreadReadsDuringAPreload) {
  for (int round = 0; round < 10; ++round) {
    initializer_->InstanceCache()->Clear();
    auto preloader = Preloader();
    auto task = preloader.PreloadAsync(AllTestTables());
    auto table = Grid<ShortDynGSI>();
    EXPECT_EQ(table->Get(7)->Price(), 70);
    EXPECT_EQ(table->Values().size(), 2u);
    EXPECT_EQ(Grid<ByteGSI>()->Get(1)->Price(), 10);
    WaitFor(task);
    // The main thread and a worker may each have made the table (the engine
    // takes no lock); whichever the cache kept reads the same rows.
    EXPECT_EQ(Grid<ShortDynGSI>()->Get(300)->Price(), 3000);
    EXPECT_EQ(*table->Values().Find(300), table->Get(300));
  }
  EXPECT_TRUE(AppErrors().empty());
}

// ---- table type mapping ----

TEST(GsiMappingTest, MapsEveryRegisteredTableByItsRowType) {
  GsiMappingService mapping;
  for (const StorageTypeInfo* table : AllTestTables()) {
    const StorageTypeInfo* row = GsiMappingService::GetGrsiType(*table);
    ASSERT_NE(row, nullptr) << table->Name;
    auto it = mapping.GrsiToGsiMap().find(row);
    ASSERT_NE(it, mapping.GrsiToGsiMap().end()) << table->Name;
    EXPECT_EQ(it->second, table);
  }
  EXPECT_EQ(GsiMappingService::GetGrsiType(StorageTypeOf<LevelGSI>()), &StorageTypeOf<LevelRowGRSI>());
  EXPECT_EQ(GsiMappingService::GetGrsiType(StorageTypeOf<RodGSI>()), &StorageTypeOf<ItemRowGRSI>());
}

TEST(GsiMappingTest, OnlyConcreteTablesHaveARowType) {
  const StorageTypeInfo* none[] = {
      &StorageTypeOf<ByteStaticGSI<ByteRowGRSI>>(),   // abstract template instance
      &StorageTypeOf<GridStorageItem<>>(),            // abstract base
      &StorageTypeOf<IGridStorageItem>(),             // interface
      &StorageTypeOf<TestGridGSI>(),                  // concrete, no row-type argument
      &StorageTypeOf<ByteRowGRSI>(),                  // a row
  };
  for (const StorageTypeInfo* type : none) EXPECT_EQ(GsiMappingService::GetGrsiType(*type), nullptr) << type->Name;
  EXPECT_TRUE(GsiMappingService::IsGridStorageItem(StorageTypeOf<ByteStaticGSI<ByteRowGRSI>>()));
  EXPECT_TRUE(GsiMappingService::IsGridStorageItem(StorageTypeOf<GridStorageItem<>>()));
  EXPECT_FALSE(GsiMappingService::IsGridStorageItem(StorageTypeOf<IGridStorageItem>()));
  EXPECT_TRUE(GsiMappingService::IsGridRowStorageItem(StorageTypeOf<ByteRowGRSI>()));
  EXPECT_FALSE(GsiMappingService::IsGridRowStorageItem(StorageTypeOf<ByteGSI>()));
}

TEST(GsiMappingTest, TwoTablesOverOneRowTypeFail) {
  // A second table over ByteGSI's rows, described by hand so that it stays out of the registry.
  StorageTypeInfo second;
  second.Name = "SecondByteGSI";
  second.FullName = "Tests.Grids.SecondByteGSI";
  second.IsBaseStorageItem = second.IsGridStorageItem = true;
  second.Base = &StorageTypeOf<ByteStaticGSI<ByteRowGRSI>>();
  const StorageTypeInfo* types[] = {&StorageTypeOf<ByteGSI>(), &second};
  EXPECT_THROW(GsiMappingService{types}, platform::ArgumentException);
}

}  // namespace
}  // namespace StorageTests
