/*
 * Checks how the store file is encoded, picked at start, changed in memory and written back,
 * mostly through BinaryStoragePersistence. A test puts a shipped copy and a downloaded copy on
 * disk, with a digest in the preferences, then loads and looks at row 1, whose first byte tells
 * which copy won. Tests of writing call SaveKeys and Store, then build a fresh persistence object
 * over the same files to play the next start. The installed preferences are shared state: tests
 * swap them to make a save fail or to let a restart read from disk. Later tests also cover lookups
 * by place and rows lent out by pointer.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <thread>

#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/tests/storage_test_support.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/json_file_preferences.h"
#include "platform/storage/tests/kill_at_each_write_step.h"
#include "platform/system/exceptions.h"

namespace StorageTests {
namespace {

using namespace Orvendal::BalanceStorage;

// Pins the encoded form in both directions: the test below expects exactly these bytes for version
// 5 with one row under key 778, and decodes them back to the same store. An encoder change that
// alters them also changes how stores already on disk are read.
const std::vector<uint8_t> kGolden = Bytes({0x06, 0x01, 0x12, 0x05, 0x00, 0x00, 0x00, 0x01, 0x01, 0x0A, 0x03, 0x00, 0x00,
                                            0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x2C, 0x01});

// Reads the first byte of row 1, which the tests set to 1 for a downloaded store and 2 for a
// shipped one. A missing or empty row gives -1, which is how the default store shows itself.
int64_t Marker(const BinaryStoragePersistence& persistence) {
  RowBytes row = persistence.LoadKey(StorageKey<>(1), 1);
  return row && !row->empty() ? (*row)[0] : -1;
}

// Adds a downloaded store to the fixture's shipped one. The two carry different markers, so a test
// can tell which was loaded even where versions would not settle it.
class PersistenceTest : public StorageFixture {
 protected:
  // A store whose row 1 names where it came from.
  static std::vector<uint8_t> Marked(int32_t version, int marker) { return StoreBytes(version, {{1, Bytes({marker})}}); }
  // Writes the file and a digest that matches it, whatever the bytes are, so damaged bytes passed
  // in still get past the digest check. The preferences are set but not saved, so SaveCount stays
  // at 0 for the tests that count saves.
  void Download(const std::vector<uint8_t>& bytes) {
    WriteFile(StoreFile("prod_1"), bytes);
    preferences_->SetString(BinaryStoragePersistence::kVersionHashKey, BinaryStoragePersistence::Md5Sum(bytes));
  }
};

TEST_F(PersistenceTest, GoldenStoreBothWays) {
  BinaryStorageDTO store = BinaryStorageDTO::Default();
  store.Version = 5;
  store.KeyValues->emplace(778, MakeRowBytes(Bytes({0x2C, 0x01})));
  EXPECT_EQ(BinaryStorageCodec::Encode(store), kGolden);

  // Decoding starts from the fixed bytes, not from the encoder's output, so a mistake made alike
  // in both directions cannot cancel itself out.
  const BinaryStorageDTO decoded = BinaryStorageCodec::ByteBinaryStorageDto(kGolden);
  EXPECT_EQ(decoded.Version, 5);
  ASSERT_EQ(decoded.KeyValues->size(), 1u);
  EXPECT_EQ(*decoded.KeyValues->at(778), Bytes({0x2C, 0x01}));
  // Bytes a newer writer appends inside the body are skipped.
  std::vector<uint8_t> longer = kGolden;
  // The byte at index 2 counts what follows it: 18 bytes in the golden store, 19 once 0x7F is
  // appended. Without raising it, the extra byte would lie outside the body and the test would
  // check something else.
  longer[2] = 0x13;
  longer.push_back(0x7F);
  EXPECT_EQ(BinaryStorageCodec::ByteBinaryStorageDto(longer).KeyValues->size(), 1u);
  EXPECT_EQ(BinaryStoragePersistence::StorageName("prod", 1), "prod_1");
  EXPECT_EQ(BinaryStoragePersistence::StorageName(std::nullopt, std::nullopt), "");
}

TEST_F(PersistenceTest, UndecodableStoreIsTheDefaultWithTheSerializersLine) {
  // Only Version is marked present: the required rows are missing.
  const BinaryStorageDTO store = BinaryStorageCodec::ByteBinaryStorageDto(Bytes({0x02, 0x01, 0x04, 9, 0, 0, 0}));
  // The version 9 in the bytes must not leak through: a store that fails to decode is replaced as
  // a whole, giving version 0 and a row map that is empty but not null.
  EXPECT_EQ(store.Version, 0);
  EXPECT_TRUE(store.KeyValues->empty());
  EXPECT_EQ(serializerLog_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error).size(), 1u);
}

// What lies at the store file's path before the load. Unreadable is made by putting a folder
// there, so the path exists but cannot be read as a file.
enum class FileKind { None, Empty, Valid, Unreadable };
// How the digest in the preferences relates to the file. OneByteChanged is the odd one: the digest
// stays right for the original bytes and the file is altered instead.
enum class PrefKind { Right, Missing, Empty, UpperCase, OneByteChanged };

// One starting state and the copy it must lead to. fileVersion matters only where a valid file is
// written, and shippedVersion is the raw content of the version asset, with nullopt meaning no
// asset at all.
struct LoadCase {
  const char* name;
  FileKind file;
  int32_t fileVersion;
  PrefKind pref;
  bool shippedStore;
  std::optional<std::vector<uint8_t>> shippedVersion;
  int expectMarker;  // 1 downloaded, 2 shipped, -1 default
  bool expectAppError;
};

// The downloaded copy wins only if it can be read, its digest matches exactly and its version is
// not below the shipped version asset: 10 against 12 loses, 12 against 12 wins. A missing or too
// short asset does not hold it back. A download refused for its age is not used even when there is
// no shipped store to replace it; the default is.
TEST_F(PersistenceTest, LoadSelection) {
  const LoadCase cases[] = {
      {"no file", FileKind::None, 10, PrefKind::Right, true, VersionBytes(10), 2, false},
      {"empty file", FileKind::Empty, 10, PrefKind::Right, true, VersionBytes(10), 2, false},
      {"no preference", FileKind::Valid, 10, PrefKind::Missing, true, VersionBytes(10), 2, false},
      {"empty preference", FileKind::Valid, 10, PrefKind::Empty, true, VersionBytes(10), 2, false},
      {"upper-case digest", FileKind::Valid, 10, PrefKind::UpperCase, true, VersionBytes(10), 2, false},
      {"one byte changed", FileKind::Valid, 10, PrefKind::OneByteChanged, true, VersionBytes(10), 2, false},
      {"unreadable file", FileKind::Unreadable, 10, PrefKind::Right, true, VersionBytes(10), 2, true},
      {"older than shipped", FileKind::Valid, 10, PrefKind::Right, true, VersionBytes(12), 2, false},
      {"equal versions", FileKind::Valid, 12, PrefKind::Right, true, VersionBytes(12), 1, false},
      {"no version asset", FileKind::Valid, 3, PrefKind::Right, true, std::nullopt, 1, false},
      {"short version asset", FileKind::Valid, 3, PrefKind::Right, true, Bytes({12, 0}), 1, true},
      {"older, shipped store missing", FileKind::Valid, 10, PrefKind::Right, false, VersionBytes(12), -1, false},
      {"neither copy", FileKind::None, 10, PrefKind::Missing, false, std::nullopt, -1, false},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from empty folders, preferences and log, since a file or digest left by the
    // case before could decide this one.
    for (const auto& folder : {Data(), Resources()}) std::filesystem::remove_all(folder);
    preferences_->DeleteAll();
    appLog_->Clear();

    const std::vector<uint8_t> file = Marked(c.fileVersion, 1);
    // Taken before any damage is done below, so for OneByteChanged it describes the original bytes
    // and no longer fits the file.
    std::string digest = BinaryStoragePersistence::Md5Sum(file);
    switch (c.file) {
      case FileKind::None: break;
      case FileKind::Empty: WriteFile(StoreFile("prod_1"), {}); break;
      case FileKind::Valid: WriteFile(StoreFile("prod_1"), file); break;
      case FileKind::Unreadable: std::filesystem::create_directories(StoreFile("prod_1")); break;
    }
    if (c.pref == PrefKind::OneByteChanged && c.file == FileKind::Valid) {
      std::vector<uint8_t> damaged = file;
      // Flips one bit and keeps the length, so a check of the size alone would miss it.
      damaged.back() ^= 0x01;
      WriteFile(StoreFile("prod_1"), damaged);
    }
    // The digest comparison is case-sensitive: the same digits in upper case count as a mismatch
    // and lead to the shipped copy.
    if (c.pref == PrefKind::UpperCase) std::transform(digest.begin(), digest.end(), digest.begin(), ::toupper);
    if (c.pref == PrefKind::Empty) digest.clear();
    if (c.pref != PrefKind::Missing) preferences_->SetString(BinaryStoragePersistence::kVersionHashKey, digest);
    // The shipped store says version 11 while its version asset says 10 or 12, which shows which
    // of the two is used where. The case without an asset depends on it: the download at version 3
    // still wins, so its age is not judged by the shipped store's own version.
    if (c.shippedStore) WriteFile(Resources() / "Storage" / "prod_1", Marked(11, 2));
    if (c.shippedVersion) WriteFile(Resources() / "Storage" / "prod_1_version", *c.shippedVersion);

    BinaryStoragePersistence persistence;
    persistence.SetEnvironmentAndBranch("prod", 1);
    EXPECT_EQ(Marker(persistence), c.expectMarker);
    // The version must come from the copy that was loaded: the file's own, 11 for the shipped
    // store even when the asset says 12, or 0 for the default.
    EXPECT_EQ(persistence.GetVersion(), c.expectMarker == 1 ? c.fileVersion : c.expectMarker == 2 ? 11 : 0);
    EXPECT_EQ(AppErrors().size(), c.expectAppError ? 1u : 0u);
  }
}

TEST_F(PersistenceTest, StoredFileIsUsedByTheNextStart) {
  // A shipped copy with marker 2 is there so that a stored file refused at the next start shows up
  // as 2, not as a missing row.
  Ship("prod_1", Marked(4, 2), 4);
  {
    BinaryStoragePersistence persistence;
    persistence.SetEnvironmentAndBranch("prod", 1);
    // Replaces row 1, whose marker was 2, and adds row 99, so the next start has to show both a
    // changed and a new row.
    persistence.SaveKeys({{1, MakeRowBytes(Bytes({1}))}, {99, MakeRowBytes(Bytes({7, 7}))}}, 9);
    persistence.Store();
    EXPECT_EQ(preferences_->SaveCount(), 2);  // the pending digest, then the commit
  }
  // After Store the recorded digest must be that of the bytes on disk, or the next load would
  // refuse the file.
  EXPECT_EQ(Digest(), BinaryStoragePersistence::Md5Sum(ReadFile(StoreFile("prod_1"))));
  BinaryStoragePersistence next;
  next.SetEnvironmentAndBranch("prod", 1);
  EXPECT_EQ(Marker(next), 1);
  EXPECT_EQ(next.GetVersion(), 9);
  EXPECT_EQ(*next.LoadKey(StorageKey<>(99), 1), Bytes({7, 7}));
}

TEST_F(PersistenceTest, CrashBeforeTheRenameLeavesTheOldFileTrusted) {
  Download(Marked(10, 1));
  // A temp file of an interrupted write lies beside the store file.
  WriteFile(StoreFile("prod_1").string() + ".tmp", Bytes({0xDE, 0xAD}));
  BinaryStoragePersistence persistence;
  persistence.SetEnvironmentAndBranch("prod", 1);
  EXPECT_EQ(Marker(persistence), 1);
  // The leftover temp file must not stop a later write either: the store goes from version 10 to
  // 11 and is trusted at the next load.
  persistence.SaveKeys({}, 11);
  persistence.Store();
  BinaryStoragePersistence next;
  next.SetEnvironmentAndBranch("prod", 1);
  EXPECT_EQ(next.GetVersion(), 11);
}

TEST_F(PersistenceTest, CrashAfterTheRenameFallsBackToTheShippedCopy) {
  Ship("prod_1", Marked(4, 2), 4);
  // Records the digest of version 10. Overwriting the file with version 12 afterwards leaves a
  // digest that fits neither a trusted nor a pending write.
  Download(Marked(10, 1));
  // The new file is in place but its digest was never recorded.
  WriteFile(StoreFile("prod_1"), Marked(12, 1));
  BinaryStoragePersistence persistence;
  persistence.SetEnvironmentAndBranch("prod", 1);
  EXPECT_EQ(Marker(persistence), 2);
  // A digest mismatch is an expected outcome and falls back without an error line, unlike a file
  // that cannot be read.
  EXPECT_TRUE(AppErrors().empty());
}

TEST_F(PersistenceTest, OverlongRowIsRefusedBeforeAnythingIsWritten) {
  Download(Marked(10, 1));
  const std::vector<uint8_t> before = ReadFile(StoreFile("prod_1"));
  const std::string digest = Digest();
  BinaryStoragePersistence persistence;
  persistence.SetEnvironmentAndBranch("prod", 1);
  // One byte more than the row's length field can hold, whose largest value is 65535.
  persistence.SaveKeys({{4242, MakeRowBytes(std::vector<uint8_t>(65536, 1))}}, 11);
  try {
    persistence.Store();
    FAIL() << "an overlong row was stored";
  } catch (const std::exception& e) {
    // The message has to name the key, since that is what leads to the bad row among many.
    EXPECT_NE(std::string(e.what()).find("4242"), std::string::npos) << e.what();
  }
  // The refusal must come before the first write step: file, digest and folder are as they were,
  // with no temp file left behind.
  EXPECT_EQ(ReadFile(StoreFile("prod_1")), before);
  EXPECT_EQ(Digest(), digest);
  EXPECT_FALSE(std::filesystem::exists(StoreFile("prod_1").string() + ".tmp"));
  // The longest row the length field holds is stored whole.
  persistence.SaveKeys({{4242, MakeRowBytes(std::vector<uint8_t>(65535, 1))}}, 11);
  // The same object stores successfully after the refusal, once the row under that key has been
  // replaced by one that fits.
  persistence.Store();
  BinaryStoragePersistence next;
  next.SetEnvironmentAndBranch("prod", 1);
  EXPECT_EQ(next.LoadKey(StorageKey<>(4242), 1)->size(), 65535u);
}

TEST_F(PersistenceTest, OffTheMainThreadNothingIsTrustedOrRecorded) {
  Ship("prod_1", Marked(4, 2), 4);
  Download(Marked(10, 1));
  const std::string digest = Digest();
  BinaryStoragePersistence persistence;
  // The worker uses the object the test goes on to read, so the join below has to come first.
  std::thread worker([&] {
    persistence.SetEnvironmentAndBranch("prod", 1);
    EXPECT_EQ(Marker(persistence), 2);  // the digest reads as 32 zeros here
    EXPECT_FALSE(persistence.PersistentPath().has_value());
    persistence.SaveKeys({}, 20);
    persistence.Store();  // no path: nothing written; off the main thread: nothing recorded
  });
  worker.join();
  EXPECT_EQ(Digest(), digest);
  // Neither the pending digest nor the commit was saved: off the main thread Store leaves the
  // preferences alone.
  EXPECT_EQ(preferences_->SaveCount(), 0);

  // A load off the main thread keeps the path of the last main-thread load.
  persistence.SetEnvironmentAndBranch("prod", 2);
  std::thread again([&] { persistence.SetEnvironmentAndBranch("prod", 3); });
  again.join();
  // Branch 3 was loaded on the worker, yet the path still names branch 2, so a caller cannot take
  // the path as proof of which branch is loaded.
  EXPECT_EQ(persistence.PersistentPath(), StoreFile("prod_2"));
}

TEST_F(PersistenceTest, ChangesInMemoryAndBranchSwitch) {
  Ship("prod_1", StoreBytes(4, {{1, Bytes({1})}, {2, Bytes({2})}}), 4);
  Ship("prod_3", StoreBytes(30, {{3, Bytes({3})}}), 30);
  BinaryStoragePersistence persistence;
  persistence.SetEnvironmentAndBranch("prod", 1);
  // Removal changes memory only. Nothing here calls Store, which is why the row is back after the
  // branch switch at the end.
  persistence.Remove(1);
  persistence.Remove(777);  // not stored: nothing happens
  persistence.SaveKeys({}, 7);
  EXPECT_EQ(persistence.GetVersion(), 7);
  EXPECT_EQ(persistence.LoadKey(StorageKey<>(2), 1)->at(0), 2);

  const KeySet keys{std::make_shared<StorageKey<>>(1), std::make_shared<StorageKey<>>(2), std::make_shared<StorageKey<>>(3)};
  const KeyVersions versions = persistence.GetVersions(keys, 0);
  ASSERT_EQ(versions.size(), 3u);
  // The version answered is 1 for each key, including the removed key 1 and key 3, which this
  // branch lacks. Absence shows only in the rows, as null.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(versions[i], std::make_pair(keys[i], 1));
  const KeyRows rows = persistence.LoadKeys(versions);
  EXPECT_EQ(rows[0].second, nullptr);  // removed
  EXPECT_EQ(rows[1].second->at(0), 2);
  EXPECT_EQ(rows[2].second, nullptr);  // not in this branch

  persistence.SetEnvironmentAndBranch("prod", 1);  // same pair: the changes survive
  EXPECT_EQ(persistence.GetVersion(), 7);
  persistence.SetEnvironmentAndBranch("prod", 3);
  EXPECT_EQ(persistence.GetVersion(), 30);
  // Going from 3 back to 1 loads the shipped store again: version 4 instead of 7, and the removed
  // row 1 present.
  persistence.SetEnvironmentAndBranch("prod", 1);  // unsaved changes are gone
  EXPECT_EQ(persistence.GetVersion(), 4);
  EXPECT_NE(persistence.LoadKey(StorageKey<>(1), 1), nullptr);
}

// Preferences in memory whose saves fail on demand; `disk` is what the last
// successful save left behind, as a restart would read it.
class FlakyPreferences final : public platform::storage::MemoryPreferences {
 public:
  int failSave = 0;  // the 1-based save that fails; 0: none
  platform::storage::PreferenceMap disk;
  // The base Save runs first, so SaveCount already includes this save when it is compared with
  // failSave. Throwing before the assignment leaves `disk` at the previous successful save, while
  // the values in memory keep the newer digest. Saves after the failing one succeed again.
  void Save() override {
    MemoryPreferences::Save();
    if (SaveCount() == failSave) throw platform::IOException("Could not create '" + std::string("prefs") + "': Is a directory");
    disk = Values();
  }
};

// The by-place answers are the map answers, key for key, for the store the
// engine reads and for a store that has only the map forms and answers in
// its own order, leaves keys out or meets a key twice.
class MapOnlyPersistence final : public IStoragePersistence {
 public:
  std::map<int64_t, RowBytes> rows;
  bool reverse = false;
  // The default of -1 leaves nothing out, since the tests ask for positive keys.
  int64_t leftOut = -1;  // a key the map forms do not answer
  void SaveKeys(const UpdatedRows&, int32_t) override {}
  void Store() override {}
  void Remove(int64_t) override {}
  // Derives the version from the key, so key 4 gives 40 and an answer put in the wrong place shows
  // at once.
  int32_t GetVersion(const IStorageKey<>& key, int32_t) const override { return static_cast<int32_t>(key.Key() * 10); }
  KeyVersions GetVersions(const KeySet& keys, int32_t) const override {
    KeyVersions out;
    for (const auto& key : keys)
      if (key->Key() != leftOut) out.emplace_back(key, GetVersion(*key, 0));
    // Returns the answers in the opposite order, so a caller that pairs them with its keys by
    // index gets wrong results and has to match by key.
    if (reverse) std::reverse(out.begin(), out.end());
    return out;
  }
  RowBytes LoadKey(const IStorageKey<>& key, int32_t) const override {
    auto it = rows.find(key.Key());
    return it == rows.end() ? nullptr : it->second;
  }
  KeyRows LoadKeys(const KeyVersions& keys) const override {
    KeyRows out;
    for (const auto& [key, version] : keys)
      if (key->Key() != leftOut) out.emplace_back(key, LoadKey(*key, version));
    if (reverse) std::reverse(out.begin(), out.end());
    return out;
  }
};

// Compares two ways of answering by place: the binary store's, and the one MapOnlyPersistence has
// from its base on top of its map forms. Results must line up with the asked keys even where the
// map forms reorder or omit some.
TEST_F(PersistenceTest, ByPlaceAnswersAreTheMapAnswersKeyForKey) {
  Ship("prod_1", StoreBytes(4, {{1, Bytes({1})}, {2, Bytes({2})}, {4, Bytes({4})}}), 4);
  BinaryStoragePersistence binary;
  binary.SetEnvironmentAndBranch("prod", 1);
  const struct {
    const char* name;
    bool reverse;
    int64_t leftOut;
  } cases[] = {{"in order", false, -1}, {"reversed", true, -1}, {"one key left out", false, 2}, {"reversed, one left out", true, 4}};
  // Keys 2 and 4 repeat and key 3 is in no store, so each place needs its own answer: three places
  // for key 2, and null for key 3.
  const std::vector<int64_t> asked = {2, 3, 4, 2, 1, 4, 2};
  std::vector<StorageKey<>> keys;
  for (int64_t key : asked) keys.emplace_back(key);
  // Holds plain pointers into `keys`, so it is filled only once `keys` has stopped growing; a
  // reallocation would leave them dangling.
  std::vector<const IStorageKey<>*> lent;
  for (const auto& key : keys) lent.push_back(&key);

  const std::vector<int32_t> binaryVersions = binary.GetVersionsAt(lent, 0);
  EXPECT_EQ(binaryVersions, std::vector<int32_t>(asked.size(), 1));
  const std::vector<RowBytes> binaryRows = binary.LoadKeysAt(lent, binaryVersions);
  ASSERT_EQ(binaryRows.size(), asked.size());
  for (size_t i = 0; i < asked.size(); ++i) {
    SCOPED_TRACE(i);
    if (asked[i] == 3) EXPECT_EQ(binaryRows[i], nullptr);
    else EXPECT_EQ(binaryRows[i]->at(0), asked[i]);
  }

  // Turns a missing row into text too, so rows that may be null on both sides can be compared
  // without dereferencing them.
  const auto text = [](const RowBytes& row) { return row ? ::testing::PrintToString(row->ToVector()) : "no row"; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MapOnlyPersistence map;
    map.rows = {{1, MakeRowBytes(Bytes({1}))}, {2, MakeRowBytes(Bytes({2}))}, {4, MakeRowBytes(Bytes({4}))}};
    map.reverse = c.reverse;
    map.leftOut = c.leftOut;
    const std::vector<int32_t> versions = map.GetVersionsAt(lent, 0);
    const std::vector<RowBytes> rows = map.LoadKeysAt(lent, versions);
    ASSERT_EQ(versions.size(), asked.size());
    ASSERT_EQ(rows.size(), asked.size());
    for (size_t i = 0; i < asked.size(); ++i) {
      SCOPED_TRACE(i);
      // A key the map forms skip still keeps its places. With key 2 left out, places 0, 3 and 6
      // get kNoVersion and a null row, while place 2 still gets 40 for key 4.
      if (asked[i] == c.leftOut) {
        EXPECT_EQ(versions[i], IStoragePersistence::kNoVersion);
        EXPECT_EQ(rows[i], nullptr);
        continue;
      }
      EXPECT_EQ(versions[i], asked[i] * 10);
      EXPECT_EQ(text(rows[i]), text(binaryRows[i]));
    }
  }
}

// Lent rows are the rows the store loads, held by what the lend hands out:
// the rows of the store's buffer by that buffer once, a saved row by itself,
// and a store of the map forms alone by each row. They stay readable once the
// store is gone.
TEST_F(PersistenceTest, LentRowsAreTheLoadedOnesAndOutliveTheirStore) {
  Ship("prod_1", StoreBytes(4, {{1, Bytes({1})}, {2, Bytes({2})}, {4, Bytes({4, 4})}}), 4);
  const std::vector<int64_t> asked = {2, 3, 4, 1, 5, 4};
  std::vector<StorageKey<>> keys;
  for (int64_t key : asked) keys.emplace_back(key);
  std::vector<const IStorageKey<>*> lent;
  for (const auto& key : keys) lent.push_back(&key);
  const std::vector<int32_t> versions(asked.size(), 1);
  const auto text = [](const RowView* row) { return row ? ::testing::PrintToString(row->ToVector()) : "no row"; };

  const struct {
    const char* name;
    bool saved;       // rows 2 and 5 saved over the store's
    // The store's own rows share one holder for their buffer. Saving rows 2 and 5 adds one holder
    // for each, which makes 3.
    size_t holders;
  } cases[] = {{"the store's rows", false, 1}, {"with saved rows", true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const RowView*> views(asked.size());
    std::vector<std::shared_ptr<const void>> holders;
    std::vector<std::string> loaded;
    {
      // Lives only inside this block, so the views are read after the store is destroyed and
      // depend on the holders alone. The expected texts are taken while the store still exists.
      auto binary = std::make_unique<BinaryStoragePersistence>();
      binary->SetEnvironmentAndBranch("prod", 1);
      if (c.saved) binary->SaveKeys({{2, MakeRowBytes(Bytes({2, 2}))}, {5, MakeRowBytes(Bytes({5}))}}, 9);
      // Key 3 has no row and still counts in the result, so six asked keys give 6.
      ASSERT_EQ(binary->LendKeysInto(lent, versions, views, holders), asked.size());
      for (size_t i = 0; i < asked.size(); ++i) loaded.push_back(text(binary->LoadKey(keys[i], 1).get()));
    }
    EXPECT_EQ(holders.size(), c.holders);
    for (size_t i = 0; i < asked.size(); ++i) {
      SCOPED_TRACE(asked[i]);
      EXPECT_EQ(text(views[i]), loaded[i]);
    }
    EXPECT_EQ(views[1], nullptr);
    // Key 5 is not in the shipped store, so its place is filled only in the round that saves it.
    EXPECT_EQ(views[4] != nullptr, c.saved);
  }

  MapOnlyPersistence map;
  map.rows = {{1, MakeRowBytes(Bytes({1}))}, {4, MakeRowBytes(Bytes({4}))}};
  std::vector<const RowView*> views(asked.size());
  std::vector<std::shared_ptr<const void>> holders;
  ASSERT_EQ(map.LendKeysInto(lent, versions, views, holders), asked.size());
  // Places 2, 3 and 5 find a row, for keys 4, 1 and 4. Each place adds a holder, so the row of key
  // 4 is held twice.
  EXPECT_EQ(holders.size(), 3u);
  // Drops the map's own references, leaving the holders as what keeps the lent rows readable.
  map.rows.clear();
  EXPECT_EQ(text(views[2]), text(views[5]));
  EXPECT_EQ(text(views[3]), ::testing::PrintToString(Bytes({1})));
  EXPECT_EQ(views[0], nullptr);
}

TEST_F(PersistenceTest, ADigestSaveThatFailsNeverCostsTheLastGoodStore) {
  Ship("prod_1", Marked(4, 2), 4);
  // Fails before the file is replaced (the pending digest), or after it (the commit).
  for (const int failing : {1, 2}) {
    SCOPED_TRACE(failing);
    auto preferences = std::make_shared<FlakyPreferences>();
    platform::storage::PreferencesHolder::Install(preferences);
    const std::vector<uint8_t> old = Marked(10, 1);
    WriteFile(StoreFile("prod_1"), old);
    preferences->SetString(BinaryStoragePersistence::kVersionHashKey, BinaryStoragePersistence::Md5Sum(old));
    preferences->Save();
    // The save just above was number 1, so Store's two saves are numbers 2 and 3: round 1 fails
    // the pending digest, round 2 the commit.
    preferences->failSave = failing + 1;

    BinaryStoragePersistence persistence;
    persistence.SetEnvironmentAndBranch("prod", 1);
    persistence.SaveKeys({}, 11);
    EXPECT_THROW(persistence.Store(), platform::IOException);
    // In round 1 the file is still the old one. In round 2 it is already the new one, while the
    // saved preferences hold the old digest along with the pending one.
    EXPECT_EQ(ReadFile(StoreFile("prod_1")) == old, failing == 1) << "the file is replaced only after the pending digest is saved";

    // Rebuilt from `disk` and not from the live values, because a restart sees only what the last
    // successful save wrote.
    auto restarted = std::make_shared<FlakyPreferences>();
    for (const auto& [key, value] : preferences->disk) restarted->SetString(key, std::get<std::string>(value));
    platform::storage::PreferencesHolder::Install(restarted);
    BinaryStoragePersistence next;
    next.SetEnvironmentAndBranch("prod", 1);
    EXPECT_EQ(Marker(next), 1);
    // Both rounds trust the file found on disk: version 10 where the write never began, 11 where
    // the pending digest vouches for the new file.
    EXPECT_EQ(next.GetVersion(), failing == 1 ? 10 : 11);
    // A pending digest that was accepted is committed.
    EXPECT_EQ(restarted->GetString(BinaryStoragePersistence::kVersionHashKey),
              BinaryStoragePersistence::Md5Sum(ReadFile(StoreFile("prod_1"))));
    // Only this round got as far as saving a pending digest, so only here is there one to clear.
    if (failing == 2) {
      EXPECT_FALSE(restarted->disk.contains(BinaryStoragePersistence::kPendingVersionHashKey));
    }
  }
}

// A child process stores a new download and is killed after each write step
// in turn (preferences and store file alike); every restart trusts a good
// store, the old one or the new one, never falling back to the shipped copy.
TEST_F(PersistenceTest, AKillAtAnyWriteStepLeavesTheLastGoodStoreTrusted) {
  Ship("prod_1", Marked(4, 2), 4);
  int newStoreTrusted = 0;
  // Puts back the same start before a run: version 10 with its digest saved to disk, and nothing
  // left over from an earlier kill.
  const auto prepare = [&] {
    std::filesystem::remove_all(Data());
    platform::storage::JsonFilePreferences preferences(Data());
    const std::vector<uint8_t> old = Marked(10, 1);
    WriteFile(StoreFile("prod_1"), old);
    preferences.SetString(BinaryStoragePersistence::kVersionHashKey, BinaryStoragePersistence::Md5Sum(old));
    preferences.Save();
  };
  const auto write = [&] {
    // Has to come before the load and Store. Off the main thread the digest reads as zeros and
    // none is recorded, so the run would have no digest writes to interrupt.
    BinaryStoragePersistence::InitializeMainThreadId();
    platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::JsonFilePreferences>(Data()));
    BinaryStoragePersistence persistence;
    persistence.SetEnvironmentAndBranch("prod", 1);
    persistence.SaveKeys({{1, MakeRowBytes(Bytes({1}))}, {5, MakeRowBytes(Bytes({5, 5}))}}, 11);
    persistence.Store();
  };
  const auto check = [&](bool completed) {
    // Reads the preferences afresh from disk, as a restarted program would, instead of using
    // values still in memory.
    auto preferences = std::make_shared<platform::storage::JsonFilePreferences>(Data());
    platform::storage::PreferencesHolder::Install(preferences);
    BinaryStoragePersistence restarted;
    restarted.SetEnvironmentAndBranch("prod", 1);
    // Marker 2 would mean the shipped copy was used, so a good store had been lost.
    EXPECT_EQ(Marker(restarted), 1);
    const int32_t version = restarted.GetVersion();
    EXPECT_TRUE(version == 10 || version == 11) << version;
    newStoreTrusted += version == 11;
    if (completed) {
      EXPECT_EQ(version, 11);
    }
    // The installed preferences are global, so the fixture's own are put back before the next run
    // or test uses them.
    platform::storage::PreferencesHolder::Install(preferences_);
  };
  platform::storage::testing::KillAtEachWriteStep(prepare, write, check);
  EXPECT_GT(newStoreTrusted, 1);  // also where the commit was cut short
  EXPECT_TRUE(AppErrors().empty());
}

TEST_F(PersistenceTest, AMatchingDigestWithUndecodableRowsIsNotTrusted) {
  Ship("prod_1", Marked(4, 2), 4);
  std::vector<uint8_t> truncated = Marked(10, 1);
  // Cuts the last byte off, so the final row is shorter than its length says.
  truncated.pop_back();
  std::vector<uint8_t> longRow = StoreBytes(10, {{1, Bytes({1, 2, 3})}});
  // The last five bytes are a two-byte length and the three row bytes. Changing the length from 3
  // to 9 asks for six bytes more than there are.
  longRow[longRow.size() - 5] = 0x09;  // the row's length runs past the end
  const std::vector<uint8_t> cases[] = {
      Bytes({0x02, 0x01, 0x04, 12, 0, 0, 0}),  // the rows are missing
      truncated,
      longRow,
  };
  for (const auto& bytes : cases) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    appLog_->Clear();
    // The digest is computed from the damaged bytes and therefore matches, which leaves decoding
    // as the check that has to refuse the file.
    Download(bytes);
    BinaryStoragePersistence persistence;
    persistence.SetEnvironmentAndBranch("prod", 1);
    EXPECT_EQ(Marker(persistence), 2);
    // The version in the damaged bytes, 12 or 10, is above the shipped 4 and must not survive the
    // refusal.
    EXPECT_EQ(persistence.GetVersion(), 4);
    const auto errors = AppErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("does not decode completely"), std::string::npos) << errors[0];
  }
}

TEST_F(PersistenceTest, AnUnreadableFileIsKeptAsideAndNeverOverwritten) {
  Ship("prod_1", Marked(4, 2), 4);
  std::filesystem::create_directories(StoreFile("prod_1").parent_path());
  // Opening a pipe for reading normally blocks until a writer appears. A load that opened this
  // path in the ordinary way would hang the test, not fail it.
  ASSERT_EQ(::mkfifo(StoreFile("prod_1").c_str(), 0600), 0);
  {
    BinaryStoragePersistence persistence;
    persistence.SetEnvironmentAndBranch("prod", 1);  // does not wait for a writer
    EXPECT_EQ(Marker(persistence), 2);
    persistence.SaveKeys({}, 12);
    // With the pipe moved aside the path is free again, so the store can be written there as
    // usual.
    persistence.Store();
  }
  const std::filesystem::path aside = StoreFile("prod_1").string() + ".unreadable";
  EXPECT_EQ(std::filesystem::status(aside).type(), std::filesystem::file_type::fifo);
  ASSERT_EQ(AppErrors().size(), 1u);
  EXPECT_NE(AppErrors()[0].find("it was kept as '" + aside.string() + "'"), std::string::npos) << AppErrors()[0];
  BinaryStoragePersistence next;
  next.SetEnvironmentAndBranch("prod", 1);
  EXPECT_EQ(next.GetVersion(), 12);

  // Permission denied where it cannot be moved either: Store fails clearly
  // and the file stays. Run as an unprivileged user, since the superuser
  // reads everything.
  std::filesystem::remove_all(Data());
  WriteFile(StoreFile("prod_1"), Marked(10, 1));
  ::chmod(StoreFile("prod_1").c_str(), 0);
  // Others may pass through these folders but not write in them. Renaming a file needs write
  // permission on its folder, so the child, once it has given up root, can neither read the file
  // nor move it aside.
  for (const auto& folder : {root_, Data(), StoreFile("prod_1").parent_path()}) ::chmod(folder.c_str(), 0755);
  // Giving up root cannot be undone within a process, so a child does it and the test itself keeps
  // its rights.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because after setuid the process may no longer change it. The exit
    // codes tell the outcomes apart: 10 if the rights could not be dropped, 11 if Store did not
    // throw, 12 for a wrong message and 0 for success.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    BinaryStoragePersistence persistence;
    persistence.SetEnvironmentAndBranch("prod", 1);
    try {
      persistence.Store();
      ::_exit(11);
    } catch (const platform::IOException& e) {
      ::_exit(std::string(e.Message()).find("it is not overwritten") == std::string::npos ? 12 : 0);
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal, for example after an uncaught exception, has no exit code to read,
  // so this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ::chmod(StoreFile("prod_1").c_str(), 0644);
  EXPECT_EQ(ReadFile(StoreFile("prod_1")), Marked(10, 1));
}

TEST_F(PersistenceTest, AFolderInTheWayIsAnIOException) {
  Ship("prod_1", Marked(4, 2), 4);
  BinaryStoragePersistence persistence;
  // Loads while nothing is in the way, so both failures below come from Store itself.
  persistence.SetEnvironmentAndBranch("prod", 1);
  WriteFile(Data() / "Storage", Bytes({1}));  // a file where the folder goes
  EXPECT_THROW(persistence.Store(), platform::IOException);
  // The file has to go before the next step, which needs a real folder of that name to hold the
  // second obstacle.
  std::filesystem::remove(Data() / "Storage");
  std::filesystem::create_directories(StoreFile("prod_1"));  // a folder where the file goes
  EXPECT_THROW(persistence.Store(), platform::IOException);
}

}  // namespace
}  // namespace StorageTests
