/*
 * Pins the exact bytes of two prefixes: the count, which is a width byte followed by that many
 * little-endian bytes, and the flag mask, whose first byte tells how long it is. Counts can be
 * written ahead of a body or reserved and patched in after it, and both ways must agree. Reading
 * is checked for what it gives and for where the reader stops, since the next value starts there.
 */
#include <gtest/gtest.h>

#include "libs/serializer/data_types_size.h"
#include "libs/serializer/tests/test_support.h"

namespace Orvendal::Testing {
namespace {
using ByteParser::BinaryReader;
using ByteParser::BinaryWriter;
using ByteParser::DataTypes::DataTypeMask;
using ByteParser::DataTypes::DataTypesSize;

// The smallest width of 1, 2 or 4 that fits is used: 255 takes one byte, 256 two, 65536 four. -1
// gives the same bytes as 255, so a negative count does not read back.
TEST(Counts, WriteTheNarrowestWidth) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "01 00"},          {255, "01 FF"},          {256, "02 00 01"},          {65535, "02 FF FF"},
      {65536, "04 00 00 01 00"}, {2147483647, "04 FF FF FF 7F"}, {-1, "01 FF"},
  };
  for (const auto& [count, hex] : cases) {
    BinaryWriter w;
    DataTypesSize::WriteSize(w, count);
    EXPECT_EQ(ToHex(w.Written()), hex) << count;
  }
}

// A width of 0 or 3 uses up its own byte and counts as 0, so "03 2A" stops at 1. A known width
// with too few bytes after it throws instead.
TEST(Counts, ReadBackAndOddWidths) {
  struct Case {
    const char* hex;
    int32_t count;
    int64_t position;
  };
  const Case cases[] = {
      {"01 FF", 255, 2}, {"02 00 01", 256, 3}, {"04 FF FF FF 7F", 2147483647, 5}, {"04 FF FF FF FF", -1, 5},
      {"03 2A", 0, 1},   {"00", 0, 1},         {"", 0, 0},
  };
  for (const Case& c : cases) {
    const auto bytes = Hex(c.hex);
    BinaryReader r(bytes);
    EXPECT_EQ(DataTypesSize::ReadSize(r), c.count) << c.hex;
    EXPECT_EQ(r.Position(), c.position) << c.hex;
  }
  const auto shortCount = Hex("04 10 00");
  BinaryReader r(shortCount);
  EXPECT_THROW(DataTypesSize::ReadSize(r), platform::EndOfStreamException);
}

// The prefix size depends on the final length, 2 bytes for 255, 3 for 256 and 5 for 65536, and the
// body must follow it unharmed each time.
TEST(Counts, PatchedLengthEqualsLengthWrittenFirst) {
  for (size_t length : {size_t{0}, size_t{255}, size_t{256}, size_t{65535}, size_t{65536}}) {
    std::vector<uint8_t> body(length);
    for (size_t i = 0; i < length; ++i) body[i] = static_cast<uint8_t>(i * 7);
    BinaryWriter patched;
    patched.WriteByte(0xAB);
    const size_t at = DataTypesSize::ReserveSize(patched);
    patched.WriteBytes(body);
    DataTypesSize::PatchSize(patched, at);
    BinaryWriter direct;
    direct.WriteByte(0xAB);
    DataTypesSize::WriteSize(direct, static_cast<int32_t>(length));
    direct.WriteBytes(body);
    EXPECT_TRUE(std::ranges::equal(patched.Written(), direct.Written())) << length;
  }
}

// 16 << 20 items of 4 bytes are exactly 67108864 bytes, the largest request allowed.
TEST(Counts, ReadBudgetRefusesHugeAndNegativeCounts) {
  EXPECT_NO_THROW(DataTypesSize::CheckReadBudget(16 << 20, 4));
  EXPECT_THROW(DataTypesSize::CheckReadBudget((16 << 20) + 1, 4), platform::InvalidOperationException);
  EXPECT_THROW(DataTypesSize::CheckReadBudget(2147483647, 1), platform::InvalidOperationException);
  EXPECT_THROW(DataTypesSize::CheckReadBudget(-1, 4), platform::InvalidOperationException);
}

// A vector<bool> cannot be passed as a bool array, so the flags are copied; at most 64 fit.
std::string Mask(std::vector<bool> flags) {
  bool raw[64] = {};
  for (size_t i = 0; i < flags.size(); ++i) raw[i] = flags[i];
  BinaryWriter w;
  DataTypeMask::WriteMask(w, raw, flags.size());
  return ToHex(w.Written());
}

// n flags take n / 7 extra bytes, marked by as many ones at the low end of the first byte. In the
// shorter forms a zero and then the flags follow: true, false, true is 101 moved up one bit, 0A.
// Seven flags need a second byte: six fill FD above its 01 marker, and the seventh is the 01 after
// it.
TEST(Masks, WriteTheDocumentedBytes) {
  auto all = [](size_t n, bool v) { return std::vector<bool>(n, v); };
  std::vector<bool> lastOf14(14, false);
  lastOf14[13] = true;
  EXPECT_EQ(Mask({true, false, true}), "0A");
  EXPECT_EQ(Mask(all(7, true)), "FD 01");
  EXPECT_EQ(Mask({}), "00");
  EXPECT_EQ(Mask({true}), "02");
  EXPECT_EQ(Mask({false}), "00");
  EXPECT_EQ(Mask(all(6, true)), "7E");
  EXPECT_EQ(Mask(all(8, true)), "FD 03");
  EXPECT_EQ(Mask(lastOf14), "03 00 01");
  EXPECT_EQ(Mask(all(33, false)), "0F 00 00 00 00");
  EXPECT_EQ(Mask(all(56, false)), "FF 00 00 00 00 00 00 00 00");
}

// The mask's marker, not the number of flags asked for, decides how many bytes are read; flags it
// lacks become false.
TEST(Masks, ReadSelfDelimitedWhateverTheReaderExpects) {
  {
    const auto bytes = Hex("FD 01 77");
    BinaryReader r(bytes);
    bool flags[5] = {};
    DataTypeMask::ReadMask(r, flags, 5);
    EXPECT_EQ(r.Position(), 2);
    for (bool f : flags) EXPECT_TRUE(f);
  }
  {
    const auto bytes = Hex("0A");
    BinaryReader r(bytes);
    bool flags[5] = {};
    DataTypeMask::ReadMask(r, flags, 5);
    EXPECT_EQ(std::vector<bool>(flags, flags + 5), (std::vector<bool>{true, false, true, false, false}));
  }
  {
    // Written for 14 members, read by one that knows 2: the extra flags are ignored.
    const auto bytes = Hex("03 00 01");
    BinaryReader r(bytes);
    bool flags[2] = {};
    DataTypeMask::ReadMask(r, flags, 2);
    EXPECT_EQ(r.Position(), 3);
    EXPECT_FALSE(flags[0] || flags[1]);
  }
}

// Three flags would fit in one byte, but FF announces nine bytes and 0F five.
TEST(Masks, InputEndingInsideTheMaskFails) {
  for (const char* hex : {"", "FF FF", "0F 00 00"}) {
    const auto bytes = Hex(hex);
    BinaryReader r(bytes);
    bool flags[3] = {};
    EXPECT_THROW(DataTypeMask::ReadMask(r, flags, 3), platform::EndOfStreamException) << hex;
  }
}

}  // namespace
}  // namespace Orvendal::Testing
