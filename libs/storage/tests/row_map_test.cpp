#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "libs/serializer/data_type_ext.h"
#include "libs/storage/tests/storage_test_support.h"

namespace StorageTests {
namespace {

using namespace Orvendal::BalanceStorage;

using Rows = std::map<int64_t, std::vector<uint8_t>>;

Rows Contents(const StorageRows& rows) {
  Rows out;
  for (const auto& [key, row] : rows) out.emplace(key, row ? row->ToVector() : std::vector<uint8_t>{});
  return out;
}

std::shared_ptr<const std::string> AsFile(const std::vector<uint8_t>& bytes) {
  return std::make_shared<const std::string>(bytes.begin(), bytes.end());
}

class RowMapTest : public StorageFixture {};

TEST(RowNodePoolTest, ServesOneSizeUntilFullAndOnlyTakesBackItsOwn) {
  RowNodePool pool(2);
  void* first = pool.Take(32);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pool.Take(48), nullptr) << "another size";
  void* second = pool.Take(32);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(static_cast<std::byte*>(second) - static_cast<std::byte*>(first), 32);
  EXPECT_EQ(pool.Take(32), nullptr) << "full";

  int elsewhere = 0;
  EXPECT_FALSE(pool.Give(&elsewhere));
  EXPECT_FALSE(pool.Give(static_cast<std::byte*>(second) + 32)) << "one past the block";
  EXPECT_TRUE(pool.Give(first));
  EXPECT_EQ(pool.Take(32), first) << "a freed slot is reused";

  RowNodePool empty(0);
  EXPECT_EQ(empty.Take(32), nullptr);
  EXPECT_FALSE(empty.Give(&elsewhere));
  RowNodePool tiny(4);
  EXPECT_EQ(tiny.Take(1), nullptr) << "a slot too small to link when freed";
}

// Every entry of a decoded map sits in its pool; erases, inserts past the
// block, copies, moves and swaps must each free every node where it came
// from (the sanitizers see any other free) and keep the rows.
TEST_F(RowMapTest, ADecodedMapSurvivesEveryEdit) {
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
    rows.insert_or_assign(1, MakeRowBytes({0x11}));
    expected[1] = {0x11};
    ASSERT_EQ(Contents(rows), expected);

    StorageRows copy = rows;
    StorageRows moved = std::move(rows);
    rows.emplace(9, MakeRowBytes({9}));  // the moved-from map is empty and usable, on the heap
    EXPECT_EQ(Contents(rows), (Rows{{9, {9}}}));
    store = BinaryStorageDTO::Default();
    moved.erase(4);
    copy.erase(5);
    moved.swap(copy);
    Rows withoutFour = expected, withoutFive = expected;
    withoutFour.erase(4);
    withoutFive.erase(5);
    EXPECT_EQ(Contents(moved), withoutFive);
    EXPECT_EQ(Contents(copy), withoutFour);

    StorageRows assigned;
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
  for (size_t length = 1; length < bytes.size(); ++length) {
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    for (const bool fromFile : {true, false}) {
      Orvendal::ByteParser::ReadStatus status;
      const BinaryStorageDTO store = fromFile ? BinaryStorageCodec::ByteBinaryStorageDto(AsFile(cut), &status)
                                              : BinaryStorageCodec::ByteBinaryStorageDto(cut, &status);
      EXPECT_FALSE(status.Ok()) << length;
      EXPECT_TRUE(store.KeyValues->empty()) << length;
    }
  }
}

}  // namespace
}  // namespace StorageTests
