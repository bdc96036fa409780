/*
 * Pins down how storage keys turn bytes into a 64-bit number and back, and how row, number and
 * localised keys relate. Bytes are read lowest first, and different byte strings can give the same
 * number when they differ only in zeros at the top. Keys longer than eight bytes may be built and
 * extended, but reading their number throws, as does whatever is computed from it.
 */
#include "libs/storage/storage_key.h"

#include <gtest/gtest.h>

#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {
namespace {

// The number 3 as two bytes, low byte first; it has to agree with the inner key 3 passed beside
// it.
const uint8_t kRowKey3[] = {0x03, 0x00};

TEST(StorageKeyTest, BytesAndNumbersConvertBothWays) {
  const uint8_t bytes[] = {0x0A, 0x03, 0x00};
  EXPECT_EQ(StorageKey<>::BytesToKey(bytes), 778);
  // 778 is 10 + 3 * 256. The zero on top is dropped, so the way back gives two bytes for the three
  // that went in, while a zero below a non-zero byte is kept, as 0x0100 shows.
  EXPECT_EQ(StorageKey<>::KeyToBytes(778), (std::vector<uint8_t>{0x0A, 0x03}));
  EXPECT_TRUE(StorageKey<>::KeyToBytes(0).empty());
  EXPECT_EQ(StorageKey<>::KeyToBytes(0x0100), (std::vector<uint8_t>{0x00, 0x01}));
  const std::vector<uint8_t> ff(8, 0xFF);
  EXPECT_EQ(StorageKey<>::BytesToKey(ff), -1);
  EXPECT_EQ(StorageKey<>::KeyToBytes(-1), ff);
  for (int64_t k : {int64_t{1}, int64_t{255}, int64_t{256}, int64_t{-2}, INT64_MIN, INT64_MAX})
    EXPECT_EQ(StorageKey<>::BytesToKey(StorageKey<>::KeyToBytes(k)), k);
}

TEST(StorageKeyTest, RowKeyAndNumberKeyShareKeyButNotClass) {
  GridRowStorageKey<int16_t> row(2, 3, 10, kRowKey3);
  StorageKey<> number(778);
  EXPECT_EQ(row.Key(), 778);
  EXPECT_EQ(row.InnerKey(), 3);
  EXPECT_TRUE(row.Equals(number));
  EXPECT_EQ(row.GetHashCode(), number.GetHashCode());
  // Equals on a reference compares the numbers only; on a pointer the class has to match too.
  EXPECT_FALSE(row.Equals(&number));
  EXPECT_TRUE(row.Equals(&row));
  EXPECT_FALSE(row.Equals(nullptr));
  EXPECT_EQ(row.ToStringFull(), "Key = 778, bytes=[10, 3, 0]");
  EXPECT_EQ(number.ToStringFull(), "Key = 778, bytes=[10, 3]");
  EXPECT_EQ(number.ToString(), "778");
  EXPECT_EQ(StorageKey<>(0).ToStringFull(), "Key = 0, bytes=[]");
  EXPECT_EQ(GridStorageKey(10, 2).ToStringFull(), "Key = 10, bytes=[10]");
}

TEST(StorageKeyTest, NineBytesFailOnFirstReadOfKey) {
  const uint8_t eight[] = {1, 2, 3, 4, 5, 6, 7, 8};
  StorageKey<> key(9, eight);  // constructing is fine
  try {
    key.Key();
    FAIL();
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Length more 8 it is 9");
  }
  // The hash and the full text both go through the number, so they must throw as well, even after
  // an earlier read has failed.
  EXPECT_THROW(key.GetHashCode(), platform::Exception);
  EXPECT_THROW(key.ToStringFull(), platform::Exception);
}

// Keys keep up to 16 bytes in themselves and more behind a pointer; the
// 64-bit Key is read from the first eight.
TEST(StorageKeyTest, EveryByteCountKeepsItsBytesAndOnlyEightOrFewerHaveAKey) {
  // The counts sit on both sides of the two limits, 8 to 9 and 16 to 17.
  for (const size_t count : {size_t{1}, size_t{2}, size_t{8}, size_t{9}, size_t{15}, size_t{16}, size_t{17}, size_t{40}}) {
    SCOPED_TRACE(count);
    std::vector<uint8_t> tail;
    // The cast wraps at i = 16, so the 17-byte key ends in a zero that must not be dropped.
    for (size_t i = 1; i < count; ++i) tail.push_back(static_cast<uint8_t>(0xF0 + i));
    const StorageKey<> key(0x81, tail);
    std::vector<uint8_t> bytes{0x81};
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    EXPECT_EQ(key.Bytes(), bytes);
    if (count <= 8) {
      EXPECT_EQ(key.Key(), StorageKey<>::BytesToKey(bytes));
      // A key made from its number has the same bytes less the zeros on top.
      EXPECT_EQ(StorageKey<>(key.Key()).Key(), key.Key());
    } else {
      try {
        key.Key();
        FAIL();
      } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), "Length more 8 it is " + std::to_string(count));
      }
    }
    // A key made from this one carries all its bytes on.
    const StorageKey<> longer(key, std::vector<uint8_t>{7});
    // Only bytes are compared, because from count 8 on the longer key has no number. At count 16
    // the added byte takes the key past what it keeps in itself.
    bytes.push_back(7);
    EXPECT_EQ(longer.Bytes(), bytes);
  }
}

TEST(StorageKeyTest, LocalizedKeyAppendsCodeAndColumn) {
  GridRowStorageKey<int16_t> row(2, 3, 10, kRowKey3);
  auto text = LocalizedSK::Create(row, "EN", 2);
  EXPECT_EQ(text->Bytes(), (std::vector<uint8_t>{0x0A, 0x03, 0x00, 0x45, 0x4E, 0x02}));
  EXPECT_EQ(text->Key(), 0x024E4500030A);
  // The high 32 bits are 4E 02: the hash mixes both halves.
  EXPECT_EQ(text->GetHashCode(), static_cast<int32_t>(0x4500030Au ^ 0x0000024Eu));

  auto column0 = LocalizedSK::Create(row, "EN", 0);
  EXPECT_EQ(column0->ToStringFull(), "Key = 336165077770, bytes=[10, 3, 0, 69, 78, 0]");
  const uint8_t five[] = {0x0A, 0x03, 0x00, 0x45, 0x4E};
  // A column of 0 adds a zero on top, so the number equals that of the five bytes without it,
  // although the key still lists six.
  EXPECT_EQ(column0->Key(), StorageKey<>::BytesToKey(five));

  EXPECT_THROW(LocalizedSK::Create(row, "", 0), platform::ArgumentNullException);
  // A five-byte row key leaves no room for a two-letter code.
  const uint8_t five_row[] = {1, 2, 3, 4, 5};
  // Table and row make six bytes; the code adds two and the column one, which gives nine, one more
  // than a number can hold.
  StorageKey<> wide(10, five_row);
  EXPECT_THROW(LocalizedSK::Create(wide, "EN", 0)->Key(), platform::Exception);
}

// Implements the key interface without being a StorageKey. Its number is valid, so a refusal can
// only come from its class.
class ForeignKey : public IStorageKey<> {
 public:
  int64_t Key() const override { return 1; }
  std::string ToStringFull() const override { return {}; }
};

TEST(StorageKeyTest, ForeignParentKeyIsACastError) {
  EXPECT_THROW(StorageKey<>(ForeignKey(), {}), platform::InvalidCastException);
}

}  // namespace
}  // namespace Orvendal::BalanceStorage
