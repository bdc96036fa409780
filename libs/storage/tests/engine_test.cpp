#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "libs/storage/storage_instance.h"
#include "libs/storage/testing/test_tables.h"
#include "libs/storage/tests/storage_test_support.h"
#include "platform/system/exceptions.h"
#include "libs/storage/table_family.h"

namespace StorageTests {
namespace {

using namespace Orvendal::BalanceStorage;

// A store in memory that counts the calls the engine makes.
class CountingPersistence final : public IStoragePersistence {
 public:
  std::map<int64_t, RowBytes> rows;
  std::map<int64_t, int32_t> versions;  // per-key version; 1 when absent
  int32_t storeVersion = 0;
  mutable int getVersion = 0, getVersions = 0, loadKey = 0, loadKeys = 0;
  int saveKeys = 0, store = 0, remove = 0;
  bool failStore = false;

  void SaveKeys(const UpdatedRows& updated, int32_t storageVersion) override {
    ++saveKeys;
    storeVersion = storageVersion;
    for (const auto& [key, bytes] : updated) rows[key] = bytes;
  }
  void Store() override {
    ++store;
    if (failStore) throw platform::IOException("disk full");
  }
  void Remove(int64_t key) override {
    ++remove;
    rows.erase(key);
  }
  int32_t GetVersion(const IStorageKey<>& key, int32_t) const override {
    ++getVersion;
    return VersionOf(key.Key());
  }
  KeyVersions GetVersions(const KeySet& keys, int32_t) const override {
    ++getVersions;
    KeyVersions out;
    for (const auto& key : keys) out.emplace_back(key, VersionOf(key->Key()));
    return out;
  }
  RowBytes LoadKey(const IStorageKey<>& key, int32_t) const override {
    ++loadKey;
    auto it = rows.find(key.Key());
    return it == rows.end() ? nullptr : it->second;
  }
  KeyRows LoadKeys(const KeyVersions& keys) const override {
    ++loadKeys;
    KeyRows out;
    for (const auto& [key, version] : keys) {
      auto it = rows.find(key->Key());
      out.emplace_back(key, it == rows.end() ? nullptr : it->second);
    }
    return out;
  }

 private:
  int32_t VersionOf(int64_t key) const {
    auto it = versions.find(key);
    return it == versions.end() ? 1 : it->second;
  }
};

const std::vector<uint8_t> kChestRow = Bytes({0x2C, 0x01, 0x00, 0x00, 0x07, 0x00, 0x00, 0xC0, 0x3F});

StorageKeyPtr RowKey(uint8_t row) {
  const uint8_t bytes[] = {row};
  return std::make_shared<GridRowStorageKey<uint8_t>>(1, row, 20, bytes);
}

// A row that shows the engine it is bound to.
class BoundGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(BoundGRSI, "Tests.Grids", GridRowStorageItem, (Value, 0, "Value", int32_t))

 public:
  std::shared_ptr<IStorageItemInstance> Engine() const { return StorageItemInstance(); }
  const StorageLoggerPtr& Logger() const { return Log(); }
};
ORV_DEFINE_STORAGE_CLASSES(BoundGRSI)

class EngineTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    engine_ = StorageInstance::Create(persistence_, cache_, log_);
  }
  std::shared_ptr<CountingPersistence> persistence_ = std::make_shared<CountingPersistence>();
  std::shared_ptr<StorageInstanceCache> cache_ = std::make_shared<StorageInstanceCache>();
  std::shared_ptr<StorageInstance> engine_;
};

TEST_F(EngineTest, CachedItemIsReturnedWhateverTheVersions) {
  persistence_->rows[RowKey(1)->Key()] = MakeRowBytes(kChestRow);
  auto first = engine_->Get<ChestConfigGRSI>(RowKey(1), 0);
  EXPECT_EQ(first->MinChestOpenPrice(), 300);
  EXPECT_EQ(engine_->Get<ChestConfigGRSI>(RowKey(1), 7, 9), first);
  EXPECT_EQ(persistence_->loadKey, 1);
  // An explicit item version is used as it is.
  engine_->Get<ChestConfigGRSI>(RowKey(2), 0, 4);
  EXPECT_EQ(persistence_->getVersion, 1);
}

TEST_F(EngineTest, MissingRowIsAnUncachedDefaultWithTwoErrorLines) {
  auto first = engine_->Get<ChestConfigGRSI>(RowKey(3), 0);
  EXPECT_EQ(first->MinChestOpenPrice(), 0);
  EXPECT_EQ(StorageErrors(), (std::vector<std::string>{
                                 "DataTypesToBytesBinder.Init - BaseDataTypes.Count == 0",
                                 "Storage.Get can't instantiate<ChestConfigGRSI>: key = 'Key = 788, bytes=[20, 3]', "
                                 "storageItemVersion = 1, value = []."}));
  EXPECT_NE(engine_->Get<ChestConfigGRSI>(RowKey(3), 0), first);
  EXPECT_EQ(StorageErrors().size(), 4u);
  // A row whose columns take no bytes initialises without any and is cached.
  auto text = engine_->Get<OnlyTextGRSI>(RowKey(4), 0);
  EXPECT_EQ(engine_->Get<OnlyTextGRSI>(RowKey(4), 0), text);
}

TEST_F(EngineTest, VersionZeroGivesACachedDefaultWithoutLoading) {
  persistence_->versions[RowKey(5)->Key()] = 0;
  auto item = engine_->Get<ChestConfigGRSI>(RowKey(5), 0);
  EXPECT_EQ(item->Version(), 0);
  EXPECT_EQ(persistence_->loadKey, 0);
  EXPECT_EQ(engine_->Get<ChestConfigGRSI>(RowKey(5), 0), item);
  EXPECT_TRUE(StorageErrors().empty());
}

TEST_F(EngineTest, GetAllInnerOrdersCachedStoredDefault) {
  EXPECT_TRUE((engine_->GetAllInner<uint8_t, ChestConfigGRSI>({}, 0).empty()));
  EXPECT_EQ(persistence_->getVersions, 0);

  persistence_->rows[RowKey(1)->Key()] = MakeRowBytes(kChestRow);
  persistence_->rows[RowKey(2)->Key()] = MakeRowBytes(kChestRow);
  auto cached = engine_->Get<ChestConfigGRSI>(RowKey(2), 0);
  storageWriter_->Clear();
  const auto all = engine_->GetAllInner<uint8_t, ChestConfigGRSI>({RowKey(3), RowKey(1), RowKey(2)}, 0);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].first, 2);
  EXPECT_EQ(all[0].second, cached);
  EXPECT_EQ(all[1].first, 1);
  EXPECT_EQ(all[1].second->MinChestOpenPrice(), 300);
  EXPECT_EQ(all[2].first, 3);
  EXPECT_EQ(all[2].second->MinChestOpenPrice(), 0);
  EXPECT_EQ(StorageErrors(), (std::vector<std::string>{
                                 "DataTypesToBytesBinder.Init - BaseDataTypes.Count == 0",
                                 "Storage.GetAll can't instantiate<ChestConfigGRSI>: Key = 788, bytes=[20, 3], "
                                 "storageItemVersion = 1, value = []."}));
  storageWriter_->Clear();
  EXPECT_EQ(engine_->Get<ChestConfigGRSI>(RowKey(3), 0), all[2].second);
  EXPECT_TRUE(StorageErrors().empty());

  // Every key cached: the rows are not loaded again.
  const int loads = persistence_->loadKeys;
  engine_->GetAllInner<uint8_t, ChestConfigGRSI>({RowKey(1), RowKey(2), RowKey(3)}, 0);
  EXPECT_EQ(persistence_->loadKeys, loads);

  // Version 0: a default row.
  persistence_->rows[RowKey(6)->Key()] = MakeRowBytes(kChestRow);
  persistence_->versions[RowKey(6)->Key()] = 0;
  const auto zero = engine_->GetAllInner<uint8_t, ChestConfigGRSI>({RowKey(6)}, 0);
  EXPECT_EQ(zero[0].second->MinChestOpenPrice(), 0);
}

// Every way the engine makes an item binds it to the engine, weakly: a bound
// engine can be taken and kept, and once the engine is gone the items say so.
TEST_F(EngineTest, ItemsOfEveryPathHoldTheirEngineWeakly) {
  const auto value = MakeRowBytes(Bytes({0x2C, 0x01, 0x00, 0x00}));
  persistence_->rows[RowKey(1)->Key()] = value;
  persistence_->rows[RowKey(4)->Key()] = value;
  persistence_->versions[RowKey(2)->Key()] = 0;
  std::vector<std::shared_ptr<BoundGRSI>> items = {
      engine_->Get<BoundGRSI>(RowKey(1), 0),  // stored
      engine_->Get<BoundGRSI>(RowKey(2), 0),  // version 0: a cached default
      engine_->Get<BoundGRSI>(RowKey(3), 0),  // missing: an uncached default
      detail::CastItem<BoundGRSI>(engine_->GetDefault(RowKey(6), StorageTypeOf<BoundGRSI>(), 0)),
  };
  for (auto& [key, row] : engine_->GetAllInner<uint8_t, BoundGRSI>({RowKey(4), RowKey(5)}, 0)) items.push_back(row);
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0]->Value(), 300);
  EXPECT_EQ(items[4]->Value(), 300);
  for (const auto& item : items) EXPECT_EQ(item->Engine().get(), engine_.get());

  std::shared_ptr<IStorageItemInstance> kept = items[0]->Engine();
  std::weak_ptr<StorageInstance> engine = engine_;
  engine_.reset();
  EXPECT_FALSE(engine.expired());
  EXPECT_EQ(items[5]->Engine(), kept);
  kept.reset();
  EXPECT_TRUE(engine.expired());
  for (const auto& item : items) {
    try {
      item->Engine();
      ADD_FAILURE() << "an engine after its release";
    } catch (const platform::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "BaseStorageItem is not initialized! StorageItemInstance is null");
    }
  }
}

// Rows made in one block share the block's hold on the engine and the logger
// that bound the first of them; a row bound to others, or to none, holds its
// own. Each answers the last ones it was bound to (a row not bound yet, none,
// whatever its neighbours were bound to), and none keeps an engine alive.
TEST_F(EngineTest, RowsOfOneBlockEachAnswerTheEngineTheyWereBoundTo) {
  constexpr int kNone = -1, kThis = 0, kOther = 1;
  struct Case {
    const char* name;
    std::vector<std::vector<int>> bindings;  // for each row, its engines in the order it was bound to them
  };
  const Case cases[] = {
      {"all to one engine", {{kThis}, {kThis}, {kThis}}},
      {"the first to none", {{kNone}, {kThis}, {kThis}}},
      {"one to another engine", {{kThis}, {kOther}, {kThis}}},
      {"the first to another engine", {{kOther}, {kThis}, {kOther}}},
      {"bound again to another engine", {{kThis, kOther}, {kThis}, {kOther, kThis}}},
      {"bound again to none", {{kThis, kNone}, {kThis}, {kThis}}},
      {"one not bound yet", {{kThis}, {}, {kThis}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<StorageInstance> other = StorageInstance::Create(persistence_, std::make_shared<StorageInstanceCache>(), log_);
    const auto otherLog = std::make_shared<const StorageLogger>(Orvendal::Logger::LogLevel::All, nullptr);
    const auto engineOf = [&](int which) -> std::weak_ptr<IStorageItemInstance> {
      if (which == kThis) return engine_;
      if (which == kOther) return other;
      return {};
    };
    const auto logOf = [&](int which) -> StorageLoggerPtr {
      if (which == kThis) return log_;
      if (which == kOther) return otherLog;
      return nullptr;
    };
    std::vector<StorageItemPtr> items;
    ASSERT_TRUE(StorageTypeOf<BoundGRSI>().CreateBlock);
    StorageTypeOf<BoundGRSI>().CreateBlock(c.bindings.size(), items);
    ASSERT_EQ(items.size(), c.bindings.size());
    for (size_t i = 0; i < items.size(); ++i)
      for (const int which : c.bindings[i])
        EXPECT_TRUE(items[i]->Init(RowKey(static_cast<uint8_t>(i + 1)), MakeRowBytes(Bytes({0x2C, 0x01, 0x00, 0x00})), 1,
                                   engineOf(which), logOf(which)));
    const auto check = [&](bool otherGone) {
      for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const auto row = detail::CastItem<BoundGRSI>(items[i]);
        const int which = c.bindings[i].empty() ? kNone : c.bindings[i].back();
        if (!c.bindings[i].empty()) {
          EXPECT_EQ(row->Value(), 300);
        }
        EXPECT_EQ(row->Logger(), logOf(which));
        if (which == kNone || (which == kOther && otherGone)) {
          EXPECT_THROW(row->Engine(), platform::InvalidOperationException);
        } else {
          EXPECT_EQ(row->Engine().get(), which == kThis ? engine_.get() : other.get());
        }
      }
    };
    check(false);
    const std::weak_ptr<StorageInstance> gone = other;
    other.reset();
    EXPECT_TRUE(gone.expired());
    check(true);
  }
}

// Many keys of one table, which differ only above the table byte, with
// repeats: each key is found by its own 64-bit Key, whichever group it is in.
TEST_F(EngineTest, GetAllInnerOverManyKeysOfOneTable) {
  const auto key = [](int16_t row) {
    const auto bits = static_cast<uint16_t>(row);
    const uint8_t bytes[] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8)};
    return std::make_shared<GridRowStorageKey<int16_t>>(1, row, 20, bytes);
  };
  // Scattered rows, so that some of them meet in any table of slots.
  std::vector<int16_t> rows;
  std::mt19937 random(11);
  while (rows.size() < 600) {
    const auto row = static_cast<int16_t>(random() % 30000 + 5);
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  }
  rows[0] = 2;
  rows[1] = 4;
  KeySet keys;
  std::vector<int16_t> cached, stored, defaults;
  for (const int16_t row : rows) {
    keys.push_back(key(row));
    if (row % 3 == 0) {
      persistence_->rows[key(row)->Key()] = MakeRowBytes(Bytes({static_cast<uint8_t>(row), 0, 0, 0}));
      stored.push_back(row);
    } else if (row % 3 == 1) {
      persistence_->rows[key(row)->Key()] = MakeRowBytes(Bytes({static_cast<uint8_t>(row), 1, 0, 0}));
      engine_->Get<BoundGRSI>(key(row), 0);
      cached.push_back(row);
    } else {
      defaults.push_back(row);
    }
  }
  // A repeated default key makes a default each time; a repeated cached key
  // is handed out once.
  keys.push_back(key(2));
  keys.push_back(key(4));
  storageWriter_->Clear();
  const auto all = engine_->GetAllInner<int16_t, BoundGRSI>(keys, 0);

  std::vector<int16_t> expected;
  for (int16_t row : cached) expected.push_back(row);
  for (int16_t row : stored) expected.push_back(row);
  for (int16_t row : defaults) expected.push_back(row);
  expected.push_back(2);
  std::vector<int16_t> got;
  for (const auto& [row, item] : all) got.push_back(row);
  EXPECT_EQ(got, expected);
  for (const auto& [row, item] : all) {
    const int32_t value = row % 3 == 2 ? 0 : static_cast<uint8_t>(row) + (row % 3 == 1 ? 256 : 0);
    ASSERT_EQ(item->Value(), value) << row;
  }
  EXPECT_NE(all.back().second, all[cached.size() + stored.size()].second);  // two defaults of 2
}

// The cache's requests for many keys at once, with keys of three tables
// interleaved so that each request crosses shards back and forth: every key
// is answered at its own place, and replacing an item (not re-adding the same
// one) is what tells the readers' remembered tables to look again.
TEST(ItemCacheTest, RequestsOfManyKeysAnswerEachAtItsPlace) {
  const auto key = [](uint8_t table, uint8_t row) -> StorageKeyPtr {
    const uint8_t bytes[] = {row};
    return std::make_shared<GridRowStorageKey<uint8_t>>(1, row, table, bytes);
  };
  const auto item = [] { return std::static_pointer_cast<IBaseStorageItem>(std::make_shared<BoundGRSI>()); };
  StorageInstanceCache cache;
  std::vector<std::pair<StorageKeyPtr, StorageItemPtr>> entries;
  for (uint8_t row = 1; row <= 6; ++row)
    for (const uint8_t table : {20, 21, 20, 22}) entries.emplace_back(key(table, row), item());
  // Repeats (20 twice a row): the later item of a key is the one kept.
  std::map<int64_t, StorageItemPtr> expected;
  for (const auto& [k, i] : entries) expected[k->Key()] = i;

  uint64_t generation = ItemCacheGeneration::Current();
  cache.AddAll(entries);
  EXPECT_NE(ItemCacheGeneration::Current(), generation);  // the repeats replaced an item

  struct Case {
    const char* what;
    std::vector<StorageKeyPtr> keys;
  };
  const std::vector<Case> cases = {
      {"none", {}},
      {"all missing", {key(20, 9), key(23, 1)}},
      {"interleaved", {key(22, 3), key(20, 3), key(23, 3), key(21, 3), key(20, 9), key(22, 6)}},
      {"one table", {key(21, 1), key(21, 2), key(21, 3)}},
  };
  for (const Case& c : cases) {
    std::vector<StorageItemPtr> items(c.keys.size());
    size_t found = 0;
    for (size_t i = 0; i < c.keys.size(); ++i) found += expected.count(c.keys[i]->Key());
    EXPECT_EQ(cache.TryGetInstances(c.keys, items), found) << c.what;
    for (size_t i = 0; i < c.keys.size(); ++i) {
      auto it = expected.find(c.keys[i]->Key());
      EXPECT_EQ(items[i], it == expected.end() ? nullptr : it->second) << c.what << " " << i;
      StorageItemPtr one;
      EXPECT_EQ(cache.TryGetInstance(*c.keys[i], 0, one), it != expected.end()) << c.what << " " << i;
    }
  }

  // The same items again: nothing replaced, nothing for readers to look at again.
  std::vector<std::pair<StorageKeyPtr, StorageItemPtr>> same;
  for (const auto& [k, i] : expected) same.emplace_back(key(static_cast<uint8_t>(k & 0xFF), static_cast<uint8_t>(k >> 8)), i);
  generation = ItemCacheGeneration::Current();
  cache.AddAll(same);
  EXPECT_EQ(ItemCacheGeneration::Current(), generation);
  const std::pair<StorageKeyPtr, StorageItemPtr> other[] = {{key(21, 2), item()}};
  cache.AddAll(other);
  EXPECT_NE(ItemCacheGeneration::Current(), generation);
  StorageItemPtr now;
  ASSERT_TRUE(cache.TryGetInstance(*key(21, 2), 0, now));
  EXPECT_EQ(now, other[0].second);
}

TEST_F(EngineTest, DefaultSetAndRemove) {
  persistence_->rows[RowKey(1)->Key()] = MakeRowBytes(kChestRow);
  auto stored = engine_->Get<ChestConfigGRSI>(RowKey(1), 0);
  auto byDefault = engine_->GetDefault(RowKey(1), StorageTypeOf<ChestConfigGRSI>(), 3);
  EXPECT_EQ(engine_->Get<ChestConfigGRSI>(RowKey(1), 0), byDefault);
  EXPECT_EQ(stored->MinChestOpenPrice(), 300);  // handed out, unchanged

  engine_->Set({}, 8);
  EXPECT_EQ(persistence_->storeVersion, 8);
  EXPECT_EQ(persistence_->store, 1);
  EXPECT_EQ(engine_->Get<ChestConfigGRSI>(RowKey(1), 0), byDefault);

  engine_->Set({{RowKey(1)->Key(), MakeRowBytes(Bytes({9, 0, 0, 0, 0, 0, 0, 0, 0}))}}, 9);
  EXPECT_EQ(engine_->Get<ChestConfigGRSI>(RowKey(1), 0)->MinChestOpenPrice(), 9);

  const int64_t removed[] = {RowKey(1)->Key(), 123456};
  engine_->Remove(removed);
  EXPECT_EQ(persistence_->remove, 2);
  EXPECT_EQ(persistence_->store, 2);  // Remove alone never writes
  EXPECT_EQ(engine_->Get<ChestConfigGRSI>(RowKey(1), 0)->MinChestOpenPrice(), 0);
}

// A row its reader holds keeps its values, its text included, whatever the
// engine does with its key afterwards, whether it was read alone or with
// its table's rows.
TEST_F(EngineTest, HeldRowKeepsItsValuesAcrossSetRemoveAndClear) {
  const auto noteRow = [](const std::string& note, int32_t price) {
    std::vector<uint8_t> bytes = TextRow(note);
    const std::vector<uint8_t> tail = VersionBytes(price);  // four little-endian bytes
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return MakeRowBytes(std::move(bytes));
  };
  const std::string oldNote = "a note longer than any text kept inline";
  const struct {
    const char* name;
    std::function<void(StorageInstance&, StorageInstanceCache&)> change;
    std::string newNote;
  } cases[] = {
      {"Set", [&](StorageInstance& engine, StorageInstanceCache&) { engine.Set({{RowKey(1)->Key(), noteRow("new", 6)}}, 2); }, "new"},
      {"Remove", [](StorageInstance& engine, StorageInstanceCache&) {
         const int64_t keys[] = {RowKey(1)->Key()};
         engine.Remove(keys);
       }, ""},
      {"Clear", [](StorageInstance&, StorageInstanceCache& cache) { cache.Clear(); }, oldNote},
  };
  for (const bool withTable : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (withTable ? " of a row read with its table" : " of a row read alone"));
      persistence_->rows[RowKey(1)->Key()] = noteRow(oldNote, 5);
      cache_->Clear();
      std::shared_ptr<NoteRowGRSI> held;
      if (withTable) {
        auto rows = engine_->GetAllInner(KeySet{RowKey(1)}, StorageTypeOf<NoteRowGRSI>(), 0);
        ASSERT_EQ(rows.size(), 1u);
        held = std::dynamic_pointer_cast<NoteRowGRSI>(rows[0].second);
      } else {
        held = engine_->Get<NoteRowGRSI>(RowKey(1), 0);
      }
      ASSERT_TRUE(held);
      EXPECT_EQ(held->Note(), oldNote);
      c.change(*engine_, *cache_);
      EXPECT_EQ(engine_->Get<NoteRowGRSI>(RowKey(1), 0)->Note(), c.newNote);
      EXPECT_EQ(held->Note(), oldNote);
      EXPECT_EQ(held->Price(), 5);
    }
  }
}

// The rows in memory changed even though the file could not be written: the
// cache must not keep handing out the old item.
TEST_F(EngineTest, AFailedStoreStillLeavesCacheAndStoreInStep) {
  persistence_->rows[RowKey(1)->Key()] = MakeRowBytes(kChestRow);
  EXPECT_EQ(engine_->Get<ChestConfigGRSI>(RowKey(1), 0)->MinChestOpenPrice(), 300);
  persistence_->failStore = true;
  EXPECT_THROW(engine_->Set({{RowKey(1)->Key(), MakeRowBytes(Bytes({9, 0, 0, 0, 0, 0, 0, 0, 0}))}}, 9),
               platform::IOException);
  EXPECT_EQ(engine_->Get<ChestConfigGRSI>(RowKey(1), 0)->MinChestOpenPrice(), 9);
}

// A preloaded table's rows keep the version the store gave each of them:
// one version for all, versions that differ, and a row read before the
// preload (which the table takes from the item cache) among them.
TEST_F(EngineTest, PreloadedRowsKeepTheVersionsTheStoreGaveThem) {
  const struct {
    const char* name;
    std::vector<int32_t> versions;  // of rows 1, 2 and 3
    bool secondReadFirst;
  } cases[] = {
      {"one version", {7, 7, 7}, false},
      {"versions that differ", {1, 4, 2}, false},
      {"the last differs", {5, 5, 9}, false},
      {"a row read before, then one that differs", {5, 3, 9}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ByteGSI keys;
    persistence_->rows[keys.GridKey()] = MakeRowBytes(Bytes({3}));
    for (uint8_t k = 1; k <= 3; ++k) {
      const int64_t key = keys.GetInnerStorageKey(k)->Key();
      persistence_->rows[key] = MakeRowBytes(Bytes({k, 0, 0, 0}));
      persistence_->versions[key] = c.versions[k - 1];
    }
    cache_->Clear();
    if (c.secondReadFirst) {
      EXPECT_EQ(engine_->Get<ByteRowGRSI>(keys.GetInnerStorageKey(2), 0)->Version(), c.versions[1]);
    }
    const auto table = std::dynamic_pointer_cast<ByteGSI>(engine_->GetGrid(StorageTypeOf<ByteGSI>(), 0));
    ASSERT_TRUE(table);
    table->PreLoad();
    for (uint8_t k = 1; k <= 3; ++k) {
      SCOPED_TRACE(static_cast<int>(k));
      EXPECT_EQ(table->Get(k)->Price(), k);
      EXPECT_EQ(table->Get(k)->Version(), c.versions[k - 1]);
    }
  }
  EXPECT_TRUE(StorageErrors().empty());
}

TEST_F(EngineTest, ClassChecksAndGridKeys) {
  try {
    engine_->Get(RowKey(1), StorageTypeOf<NotAnItem>(), 0);
    FAIL();
  } catch (const platform::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "t");
    EXPECT_NE(std::string(e.what()).find("Type - NotAnItem must inherit from 'IBaseStorageItem'."), std::string::npos);
  }
  try {
    engine_->GetAllInner(KeySet{RowKey(1)}, StorageTypeOf<GridRowStorageItem>(), 0);
    FAIL();
  } catch (const platform::ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find("Type - GridRowStorageItem can't be abstract."), std::string::npos);
  }
  auto grid = engine_->GetGrid<TestGridGSI>(0);
  EXPECT_EQ(grid->SK()->Key(), 10);
  EXPECT_EQ(engine_->GetGrid(StorageTypeOf<TestGridGSI>(), 0), grid);
  EXPECT_THROW(engine_->GetGrid(StorageTypeOf<ChestConfigGRSI>(), 0), platform::InvalidCastException);
}

}  // namespace
}  // namespace StorageTests
