/*
 * Checks how dictionaries are written, read and shown as text, both through the codecs in the
 * registry and through a hand-derived untyped codec. On the wire a dictionary is a count followed
 * by each key and its value, in the order the map holds them. Damaged input is expected to give a
 * usable map, with a logged error just where the read really failed.
 */
#include <gtest/gtest.h>

#include <map>

#include "libs/serializer/tests/composite_support.h"
#include "libs/serializer/tests/test_records.h"

namespace Orvendal::Testing {
namespace {
using namespace ByteParser;
using namespace ByteParser::DataTypes;
using Types::Array;
using Types::Dictionary;

using ShortIntMap = Dictionary<int16_t, int32_t>;

// The untyped base as a hand-registered codec derives from it.
class ShortIntMapDataType final : public Generic::DictionaryDataType<std::map<int16_t, int32_t>> {
 public:
  std::string ClassName() const override { return "ShortIntMapDataType"; }
};

class Dictionaries : public SerializerLogTest {};

// Keys and values use their own codecs, so lengths differ by type: a vector starts with a width
// byte and count (01 02), an Array with a plain two-byte count (03 00). Key 1 stays ahead of key 0
// because insertion order is kept.
TEST_F(Dictionaries, WireForms) {
  ExpectWire(ShortIntMap{}, "01 00");
  EXPECT_EQ(NullHex<ShortIntMap>(), "01 00");
  ExpectWire(Dictionary<uint8_t, std::vector<uint8_t>>{{1, {0xAA, 0xBB}}, {0, {}}}, "01 02 01 01 02 AA BB 00 01 00");
  ExpectWire(Dictionary<int64_t, Array<uint8_t>>{{261, {1, 2, 3}}}, "01 01 05 01 00 00 00 00 00 00 03 00 01 02 03");
  ExpectWire(ShortIntMap{{7, -1}}, "01 01 07 00 FF FF FF FF");
  ExpectWire(Dictionary<BoosterTypeEnum, float>{{BoosterTypeEnum::Sonar, 1.0f}}, "01 01 08 00 00 00 80 3F");
  ExpectWire(Dictionary<DailyChallengeBotType, int16_t>{{DailyChallengeBotType::Rival, 300}}, "01 01 03 2C 01");
  ExpectWire(Dictionary<std::string, ItemType>{{"a", ItemType::Rod}}, "01 01 01 61 02");
}

TEST_F(Dictionaries, ReadsTolerantly) {
  // The first occurrence of a key wins, and the reader ends after the last byte.
  EXPECT_EQ(ReadHex<ShortIntMap>("01 02 07 00 01 00 00 00 07 00 02 00 00 00", 14), (ShortIntMap{{7, 1}}));
  // Input that ends early adds at most one entry under the default key.
  EXPECT_EQ(ReadHex<ShortIntMap>("01 03 07 00 01 00 00 00", 8), (ShortIntMap{{7, 1}, {0, 0}}));
  // A lone last byte is left unread and gives an empty map; with a byte after it, the unknown
  // width 3 is used up and the read stops at 1.
  EXPECT_EQ(ReadHex<ShortIntMap>("01", 0), ShortIntMap{});
  EXPECT_EQ(ReadHex<ShortIntMap>("03 07", 1), ShortIntMap{});
  // A negative count gives no entry and no line.
  EXPECT_EQ(ReadHex<ShortIntMap>("04 FF FF FF FF", 5), ShortIntMap{});
  // Must stay ahead of the failing read below, as it shows that none of the reads above logged
  // anything.
  EXPECT_TRUE(Errors().empty());
  // A width byte that promises more bytes than remain fails the read.
  EXPECT_EQ(ReadHex<ShortIntMap>("02 01", -1, 1), ShortIntMap{});
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], "DictionaryStrongDataType<Int16,Int32>.ReadData exception: EndOfStreamException: Unable to read beyond the end of the stream.");
}

// Keys go in from 20 down to 1, so insertion order differs from sorted order. Removing the first
// key must leave lookups and the order of the other 19 correct.
TEST_F(Dictionaries, LargeDictionariesKeepOrderAndTheFirstKey) {
  ShortIntMap map;
  for (int16_t k = 20; k > 0; --k) EXPECT_TRUE(map.try_emplace(k, k * 10).second);
  EXPECT_FALSE(map.try_emplace(3, 0).second);
  EXPECT_EQ(map.at(3), 30);
  EXPECT_TRUE(map.Remove(20));
  EXPECT_EQ(map.begin()->first, 19);
  EXPECT_EQ(map.at(1), 10);
  EXPECT_FALSE(map.contains(20));
  // Builds the expected bytes with 19 (hex 13) as the count; the first entry is 13 00 BE 00 00 00,
  // for 19 and 190.
  ExpectWire(map, [&] {
    std::string hex = "01 13";
    for (int16_t k = 19; k > 0; --k) hex += " " + ToHex(DataTypeExt::ToBytes(k)) + " " + ToHex(DataTypeExt::ToBytes(int32_t{k * 10}));
    return hex;
  }());
}

// The count is 2147483647, which must be refused as a whole rather than read until the input runs
// out.
TEST_F(Dictionaries, CountsPastTheReadBudgetFail) {
  EXPECT_EQ(ReadHex<ShortIntMap>("04 FF FF FF 7F 07 00", -1, 1), ShortIntMap{});
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("exceeds the read budget of 67108864 bytes"), std::string::npos) << Errors()[0];
}

// Empty parts are dropped before the first two are taken as key and value, so ":7:5" still gives 7
// and 5, while "7:" has too few and is skipped. Parts past the second are ignored, and the first
// of two equal keys wins.
TEST_F(Dictionaries, TextForms) {
  EXPECT_EQ(View(ShortIntMap{{7, -1}, {8, 2}}), "7:-1\r\n8:2\r\n");
  EXPECT_EQ(View(ShortIntMap{}), "");
  const struct {
    const char* text;
    ShortIntMap expected;
  } cases[] = {
      {"7:5:9", {{7, 5}}},
      {"7:\r\n:5", {}},
      {":7:5", {{7, 5}}},
      {"7:5\n7:6", {{7, 5}}},
      {"7:5\r\n\r\n8:6\n", {{7, 5}, {8, 6}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseText<ShortIntMap>(c.text), c.expected) << c.text;
  EXPECT_EQ(ParseText<ShortIntMap>("-"), ShortIntMap{});
  // The strong codec hands "-" to the value codec; the untyped one takes it as the default.
  EXPECT_THROW(ParseText<ShortIntMap>("7:-"), platform::FormatException);
  const ShortIntMapDataType untyped;
  EXPECT_EQ(untyped.ParseValue("7:-"), (std::map<int16_t, int32_t>{{7, 0}}));
}

// The codec object is used directly here. std::map sorts by key, so 7 comes before 8 whatever
// order they were given in.
TEST_F(Dictionaries, UntypedBaseSharesTheWireForm) {
  const ShortIntMapDataType untyped;
  BinaryWriter writer;
  untyped.WriteData(writer, {{7, -1}, {8, 2}});
  EXPECT_EQ(ToHex(writer.Written()), "01 02 07 00 FF FF FF FF 08 00 02 00 00 00");
  BinaryReader reader(writer.Written());
  EXPECT_EQ(untyped.ReadData(reader), (std::map<int16_t, int32_t>{{7, -1}, {8, 2}}));
  EXPECT_EQ(untyped.ToViewString(std::map<int16_t, int32_t>{{7, -1}}), "7:-1\r\n");
  EXPECT_EQ(untyped.Size(), 2);
}

}  // namespace
}  // namespace Orvendal::Testing
