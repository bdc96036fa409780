/*
 * Decodes binary stores into row maps, edits or damages them, and compares the result with a plain
 * std::map that serves as the model. The bytes come from StoreBytes, or from RawStore where the
 * announced count has to disagree with the entries or a key has to repeat. Each test runs its
 * decode twice, once through AsFile's shared buffer and once from a loose vector, since rows are
 * held differently in the two. Contents turns a row map back into a model so that both sides can
 * be compared whole.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/data_types_size.h"
#include "libs/storage/tests/storage_test_support.h"

namespace StorageTests {
namespace {

using namespace Orvendal::BalanceStorage;

using Rows = std::map<int64_t, std::vector<uint8_t>>;

Rows Contents(const StorageRows& rows) {
  Rows out;
  // A null row comes out as an empty one, so this comparison cannot tell the two apart. A key met
  // twice would keep its first row here, which is why the decode test checks size() as well.
  for (const auto& [key, row] : rows) out.emplace(key, row ? row->ToVector() : std::vector<uint8_t>{});
  return out;
}

// Callers pass the result as a temporary, so once the decode returns nothing in the test keeps
// this buffer alive, and lent rows depend on what the decoded store holds.
std::shared_ptr<const std::string> AsFile(const std::vector<uint8_t>& bytes) {
  return std::make_shared<const std::string>(bytes.begin(), bytes.end());
}

class RowMapTest : public StorageFixture {};

// A decoded map lends its rows from the file's buffer or owns copies of
// them; erases, inserts, copies, moves and swaps must each keep the rows and
// free only what the map owns (the sanitizers see any other free).
TEST_F(RowMapTest, ADecodedMapSurvivesEveryEdit) {
  // Each test makes this call itself before it encodes or decodes, so it can run alone or in any
  // order.
  BinaryStorageCodec::EnsureRegistered();
  const Rows stored = {{1, {0x10}}, {2, {0x20, 0x21}}, {3, {}}};
  const std::vector<uint8_t> bytes = StoreBytes(4, {stored.begin(), stored.end()});

  for (const bool fromFile : {true, false}) {
    SCOPED_TRACE(fromFile ? "rows inside the file's buffer" : "rows copied");
    BinaryStorageDTO store = fromFile ? BinaryStorageCodec::ByteBinaryStorageDto(AsFile(bytes))
                                      : BinaryStorageCodec::ByteBinaryStorageDto(bytes);
    ASSERT_EQ(Contents(*store.KeyValues), stored);
    Rows expected = stored;

    StorageRows& rows = *store.KeyValues;
    rows.erase(2);
    expected.erase(2);
    for (const int64_t key : {4, 5, 6}) {  // the first takes the freed slot, the others the heap
      rows.emplace(key, MakeRowBytes({static_cast<uint8_t>(key)}));
      expected.emplace(key, std::vector<uint8_t>{static_cast<uint8_t>(key)});
    }
    // Row 1 came from the decode and is replaced by an owned row, while the empty row 3 stays as
    // decoded through all the steps.
    rows.insert_or_assign(1, MakeRowBytes({0x11}));
    expected[1] = {0x11};
    ASSERT_EQ(Contents(rows), expected);

    // The copy has to come before the move, which leaves rows empty. Both new maps now hold keys
    // 1, 3, 4, 5 and 6.
    StorageRows copy = rows;
    StorageRows moved = std::move(rows);
    rows.emplace(9, MakeRowBytes({9}));  // the moved-from map is empty and usable, on the heap
    EXPECT_EQ(Contents(rows), (Rows{{9, {9}}}));
    // Replaces the store that rows refers into, so rows must not be used after this line. The
    // moved and copied maps have to stand without it.
    store = BinaryStorageDTO::Default();
    moved.erase(4);
    copy.erase(5);
    // Before the swap moved holds 1, 3, 5, 6 and copy holds 1, 3, 4, 6; afterwards each must have
    // the other's keys, so moved is the one without 5.
    moved.swap(copy);
    Rows withoutFour = expected, withoutFive = expected;
    withoutFour.erase(4);
    withoutFive.erase(5);
    EXPECT_EQ(Contents(moved), withoutFive);
    EXPECT_EQ(Contents(copy), withoutFour);

    StorageRows assigned;
    // Assigned from copy just before copy is overwritten, so the check on assigned fails if the
    // two maps still share their entries.
    assigned = copy;
    copy = std::move(moved);
    EXPECT_EQ(Contents(assigned), withoutFour);
    EXPECT_EQ(Contents(copy), withoutFive);
  }
}

// A store cut anywhere gives no rows and says it failed, with the entries
// read so far freed.
TEST_F(RowMapTest, ATruncatedStoreGivesNoRows) {
  BinaryStorageCodec::EnsureRegistered();
  const std::vector<uint8_t> bytes = StoreBytes(4, {{1, {0x10}}, {2, {0x20, 0x21}}, {3, {0x30}}});
  // Runs up to one byte short of the whole store, because the full length decodes without error.
  for (size_t length = 1; length < bytes.size(); ++length) {
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    for (const bool fromFile : {true, false}) {
      Orvendal::ByteParser::ReadStatus status;
      const BinaryStorageDTO store = fromFile ? BinaryStorageCodec::ByteBinaryStorageDto(AsFile(cut), &status)
                                              : BinaryStorageCodec::ByteBinaryStorageDto(cut, &status);
      EXPECT_FALSE(status.Ok()) << length;
      // The map is dereferenced unchecked: a failed decode must still give an empty map and not a
      // null pointer.
      EXPECT_TRUE(store.KeyValues->empty()) << length;
    }
  }
}

// The record as the encoder frames it, from entries written as given: the
// announced count need not match them and keys may repeat.
std::vector<uint8_t> RawStore(int32_t version, int32_t announced,
                              const std::vector<std::pair<int64_t, std::vector<uint8_t>>>& entries) {
  using Orvendal::ByteParser::BinaryWriter;
  using Orvendal::ByteParser::DataTypes::DataTypesSize;
  // The body is built first because the record writes the body's length ahead of it.
  BinaryWriter body;
  body.Write<int32_t>(version);
  DataTypesSize::WriteSize(body, announced);
  for (const auto& [key, row] : entries) {
    body.Write<int64_t>(key);
    // The length field has 16 bits, so a row must stay below 65536 bytes. An entry takes 8 bytes
    // of key, 2 of length and then the row: 11 bytes for a one-byte row, 10 for an empty one.
    body.Write<uint16_t>(static_cast<uint16_t>(row.size()));
    if (!row.empty()) body.WriteBytes(row);
  }
  const std::vector<uint8_t> bodyBytes = body.ToArray();
  BinaryWriter record;
  record.WriteByte(0x06);
  DataTypesSize::WriteSize(record, static_cast<int32_t>(bodyBytes.size()));
  record.WriteBytes(bodyBytes);
  return record.ToArray();
}

// What a decode gives, from the file's buffer and from loose bytes alike.
TEST_F(RowMapTest, TheDecodeKeepsTheLastRowOfARepeatedKeyAndRefusesAShortStore) {
  BinaryStorageCodec::EnsureRegistered();
  // Asserted before the cases run, since with any other framing they would fail or pass for
  // reasons unrelated to counts and keys.
  ASSERT_EQ(RawStore(4, 2, {{1, {0x10}}, {2, {0x20, 0x21}}}), StoreBytes(4, {{1, {0x10}}, {2, {0x20, 0x21}}}))
      << "the test's framing is the encoder's";
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool ok;
    Rows rows;
  };
  // Cases with ok false expect no rows at all, not the ones read before the failure. In the case
  // of 200 announced rows, keys and lengths alone would need 2000 bytes, while the two entries
  // written take 22.
  const Case cases[] = {
      {"a repeated key: the later row replaces the earlier",
       RawStore(4, 3, {{1, {0x10}}, {2, {0x20}}, {1, {0x11, 0x12}}}), true, {{1, {0x11, 0x12}}, {2, {0x20}}}},
      {"a key repeated with an empty row", RawStore(4, 2, {{7, {0x70}}, {7, {}}}), true, {{7, {}}}},
      {"fewer rows announced than written: the rest is not read",
       RawStore(4, 1, {{1, {0x10}}, {2, {0x20}}}), true, {{1, {0x10}}}},
      {"more rows announced than written", RawStore(4, 3, {{1, {0x10}}, {2, {0x20}}}), false, {}},
      {"more rows announced than the bytes could hold", RawStore(4, 200, {{1, {0x10}}, {2, {0x20}}}), false, {}},
      {"no rows announced", RawStore(4, 0, {}), true, {}},
  };
  for (const Case& c : cases) {
    for (const bool fromFile : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (fromFile ? ", from the file's buffer" : ", from loose bytes"));
      Orvendal::ByteParser::ReadStatus status;
      const BinaryStorageDTO store = fromFile ? BinaryStorageCodec::ByteBinaryStorageDto(AsFile(c.bytes), &status)
                                              : BinaryStorageCodec::ByteBinaryStorageDto(c.bytes, &status);
      EXPECT_EQ(status.Ok(), c.ok);
      ASSERT_TRUE(store.KeyValues);
      // Three entries with one repeated key must count as two, which Contents alone would not
      // show.
      EXPECT_EQ(store.KeyValues->size(), c.rows.size());
      EXPECT_EQ(Contents(*store.KeyValues), c.rows);
      // Contents only walks the map; this also finds the rows through lookup by key.
      for (const auto& [key, row] : c.rows) {
        ASSERT_TRUE(store.KeyValues->contains(key)) << key;
        EXPECT_EQ(*store.KeyValues->at(key), row) << key;
      }
    }
  }
}

// Edits of a map holding hundreds of rows, so that erases move later index
// slots back and the last entry into the freed place, and inserts grow the
// map: after each script the map answers every key as a plain ordered map
// does, and the rows it hands out outlive it.
TEST_F(RowMapTest, EditsOfALargeMapAnswerAsAnOrderedMap) {
  BinaryStorageCodec::EnsureRegistered();
  constexpr int kRows = 600;
  // keyOf(0) is 20, keyOf(1) is 276 and keyOf(-1) is -236. The low byte is 20 throughout, so the
  // key 0 never occurs.
  const auto keyOf = [](int i) { return (int64_t{i} << 8) | 20; };  // as a table's keys: grid key low
  // The first two bytes identify the row and the last says which script wrote it: rowOf(300, 1) is
  // 2C 01 01. A stale row left after a rewrite therefore differs from the model.
  const auto rowOf = [](int i, uint8_t round) {
    return std::vector<uint8_t>{static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), round};
  };
  std::vector<std::pair<int64_t, std::vector<uint8_t>>> stored;
  for (int i = 0; i < kRows; ++i) stored.emplace_back(keyOf(i), rowOf(i, 0));
  const std::vector<uint8_t> bytes = StoreBytes(4, stored);

  using Edit = std::function<void(StorageRows&, Rows&)>;
  // The edits happen inside the check, which evaluates each argument once; both sides must report
  // the same number of erased keys, 0 or 1.
  const auto erase = [](StorageRows& rows, Rows& model, int64_t key) {
    EXPECT_EQ(rows.erase(key), model.erase(key)) << key;
  };
  const auto put = [](StorageRows& rows, Rows& model, int64_t key, std::vector<uint8_t> row) {
    // Has to be read before the model is changed below, or the key would always count as held.
    const bool fresh = !model.count(key);
    EXPECT_EQ(rows.insert_or_assign(key, MakeRowBytes(row)).second, fresh) << key;
    model[key] = std::move(row);
  };
  const struct {
    const char* name;
    Edit edit;
  } scripts[] = {
      {"every third row erased, then put back with new bytes",
       [&](StorageRows& rows, Rows& model) {
         for (int i = 0; i < kRows; i += 3) erase(rows, model, keyOf(i));
         for (int i = 0; i < kRows; i += 3) put(rows, model, keyOf(i), rowOf(i, 1));
       }},
      {"all rows erased from the last, then new keys inserted",
       [&](StorageRows& rows, Rows& model) {
         // Empties the map and then inserts 1200 keys, twice as many as were decoded.
         for (int i = kRows - 1; i >= 0; --i) erase(rows, model, keyOf(i));
         EXPECT_TRUE(rows.empty());
         for (int i = kRows; i < 3 * kRows; ++i) put(rows, model, keyOf(i), rowOf(i, 2));
       }},
      {"each erase followed by an insert of another key, and erases of keys not held",
       [&](StorageRows& rows, Rows& model) {
         // As 7 and 600 share no factor, (i * 7) % kRows visits each stored row once. The size
         // falls to 599 and returns to 600 in each round, and at the end only the new keys remain.
         for (int i = 0; i < kRows; ++i) {
           erase(rows, model, keyOf((i * 7) % kRows));
           put(rows, model, keyOf(kRows + i), rowOf(i, 3));
           erase(rows, model, keyOf(10 * kRows + i));
         }
       }},
      {"emplace of a held key keeps its row",
       [&](StorageRows& rows, Rows& model) {
         // The refused row must leave the stored one as it was, so the model changes only for the
         // negated key. That adds 120 keys, from -20 downwards.
         for (int i = 0; i < kRows; i += 5) {
           EXPECT_FALSE(rows.emplace(keyOf(i), MakeRowBytes({0xEE})).second);
           EXPECT_TRUE(rows.emplace(-keyOf(i), MakeRowBytes({0xEE})).second);
           model[-keyOf(i)] = {0xEE};
         }
       }},
  };
  for (const auto& script : scripts) {
    for (const bool fromFile : {true, false}) {
      SCOPED_TRACE(std::string(script.name) + (fromFile ? ", rows from the file's buffer" : ", rows copied"));
      // Declared outside the inner block so that the shared rows are still held after the store,
      // its map and the copy are destroyed.
      std::vector<std::pair<int64_t, RowBytes>> handedOut;
      Rows model(stored.begin(), stored.end());
      {
        BinaryStorageDTO store = fromFile ? BinaryStorageCodec::ByteBinaryStorageDto(AsFile(bytes))
                                          : BinaryStorageCodec::ByteBinaryStorageDto(bytes);
        StorageRows& rows = *store.KeyValues;
        script.edit(rows, model);
        ASSERT_EQ(rows.size(), model.size());
        EXPECT_EQ(Contents(rows), model);
        for (const auto& [key, row] : model) {
          const auto it = rows.find(key);
          ASSERT_NE(it, rows.end()) << key;
          EXPECT_EQ(it->first, key);
          EXPECT_EQ(*it->second, row) << key;
          handedOut.emplace_back(key, it->second.Share());
        }
        // None of these keys is inserted by any script, so the lookups must end without a match
        // even after the erases.
        for (const int64_t key : {keyOf(-1), keyOf(100 * kRows), int64_t{0}}) EXPECT_EQ(rows.find(key), rows.end());
        const StorageRows copy = rows;
        rows.clear();
        EXPECT_TRUE(rows.empty());
        EXPECT_EQ(rows.find(keyOf(1)), rows.end());
        EXPECT_EQ(Contents(copy), model) << "a copy keeps the rows of a cleared map";
      }
      for (const auto& [key, row] : handedOut) EXPECT_EQ(*row, model.at(key)) << "after the store went, " << key;
    }
  }
}

}  // namespace
}  // namespace StorageTests
