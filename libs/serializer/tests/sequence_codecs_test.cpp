/*
 * Pins the bytes, texts and registry names of the array and list codecs. An array is written as a
 * two-byte little-endian count and its elements; a list starts with a byte giving the width of its
 * count, then the count and the elements. The tests compare values with fixed hex through shared
 * helpers, then feed in cut or hostile input and check the result together with the bytes
 * consumed. Errors(), from the log fixture, tells a silent default from a logged failure. Big
 * lists have a second path to bytes, which must agree with the writer's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "libs/serializer/codec_family.h"
#include "libs/serializer/tests/composite_support.h"
#include "libs/serializer/tests/test_records.h"

namespace Orvendal::Testing {
// Found by argument lookup from the containers' comparisons.
inline bool operator==(const ItemValue& a, const ItemValue& b) { return a.Type == b.Type && a.Id == b.Id && a.Value == b.Value; }
template <class T>
bool operator==(const MinMaxTuple<T>& a, const MinMaxTuple<T>& b) { return a.MinValue == b.MinValue && a.MaxValue == b.MaxValue; }
// A type no codec serves.
struct NoCodec {
  bool operator==(const NoCodec&) const = default;
};

namespace {
using namespace ByteParser;
using namespace ByteParser::DataTypes;
using Types::Array;
using Types::Guid;
using Types::Structs::ColorType;
using Types::Structs::Date;

// Level is Optional, so a Level of 0 leaves no bytes in the record. The defaulted comparison tells
// a missing Name from an empty one.
struct Named {
  std::optional<std::string> Name;
  int32_t Level = 0;
  bool operator==(const Named&) const = default;
  ORV_RECORD(Named, "Orvendal.Testing")
  ORV_M(Name, 0, Required)
  ORV_M(Level, 1, Optional)
};
ORV_CODEC_FAMILY(NamedRecords);
ORV_DEFINE_CODECS(NamedRecords, Named)
// Never registered up front: these tests want the record unknown until its first use.
[[maybe_unused]] constexpr auto kNamedRecordsRegister = &NamedRecords::Register;

const Guid kGuid = Guid::Parse("aabbccdd-eeff-1a2b-3c4d-5e6f7a8b9c0d");
// The first three groups of kGuid are written little-endian, so aabbccdd becomes DD CC BB AA and
// 1a2b becomes 2B 1A; the last eight bytes keep the order of the text.
constexpr const char* kGuidHex = "DD CC BB AA FF EE 2B 1A 3C 4D 5E 6F 7A 8B 9C 0D";

class Arrays : public SerializerLogTest {};

TEST_F(Arrays, WireForms) {
  ExpectWire(Array<int32_t>{1, -2}, "02 00 01 00 00 00 FE FF FF FF");
  ExpectWire(Array<uint8_t>{0xAB}, "01 00 AB");
  ExpectWire(Array<bool>{true, false, true}, "03 00 01 00 01");
  ExpectWire(Array<std::string>{"a", "bc"}, "02 00 01 61 02 62 63");
  // The closing empty text is the single byte 00, fewer than the string codec's Size of 2, so the
  // codec's read returns the empty text without taking that byte.
  ExpectWire(Array<std::string>{"ab", ""}, "02 00 02 61 62 00", true);
  ExpectWire(Array<Date>{Date(5, 3, 2024)}, "01 00 05 03 E8 07");
  ExpectWire(Array<ColorType>{ColorType(7)}, "01 00 07 00 00 00");
  ExpectWire(Array<Guid>{kGuid, Guid()}, std::string("02 00 ") + kGuidHex + " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  ExpectWire(Array<int16_t>{1, -2, 300}, "03 00 01 00 FE FF 2C 01");
  ExpectWire(Array<ItemType>{ItemType::Rod, ItemType::Fish}, "02 00 02 04");
  // Inner arrays carry their own counts: 02 00 for the outer one, 01 00 01 for {1}, then 00 00 for
  // the empty one.
  ExpectWire(Array<Array<uint8_t>>{{1}, {}}, "02 00 01 00 01 00 00");
  // A record element is written exactly as a single record.
  ExpectWire(Array<Named>{{"x", 2}, {"", 0}}, "02 00 06 01 06 01 78 02 00 00 00 02 01 01 00");
  // A null array gives the same two bytes as an empty one, so the difference is lost on the wire.
  for (const auto& hex : {NullHex<Array<bool>>(), NullHex<Array<int32_t>>(), NullHex<Array<uint8_t>>(), NullHex<Array<Named>>()})
    EXPECT_EQ(hex, "00 00");
}

// The count decides the size, and elements past the input stay at their default, without a logged
// error. Byte arrays differ: they shrink to the bytes present, so a count of 5 with two bytes left
// gives two elements.
TEST_F(Arrays, ShortInputKeepsTheCount) {
  EXPECT_EQ(ReadHex<Array<bool>>("03 00 01", 3), (Array<bool>{true, false, false}));
  EXPECT_EQ(ReadHex<Array<int32_t>>("03 00 01 00 00 00", 6), (Array<int32_t>{1, 0, 0}));
  // The last element takes the bytes that are there as its low bytes: 02 01 becomes 0x102.
  EXPECT_EQ(ReadHex<Array<int32_t>>("02 00 01 00 00 00 02 01", 8), (Array<int32_t>{1, 0x102}));
  EXPECT_EQ(ReadHex<Array<uint8_t>>("05 00 AA BB", 4), (Array<uint8_t>{0xAA, 0xBB}));
  // One byte cannot hold the count, so it is left unread and the array is empty.
  EXPECT_EQ(ReadHex<Array<int32_t>>("07", 0), Array<int32_t>{});
  EXPECT_EQ(ReadHex<Array<uint8_t>>("FF FF", 2).size(), 0u);
  EXPECT_EQ(ReadHex<Array<int16_t>>("FF FF", 2), Array<int16_t>(65535));
  // The record past the input comes back with Name set to an empty text, not missing; the
  // comparison would notice the difference.
  EXPECT_EQ(ReadHex<Array<Named>>("02 00 06 01 06 01 78 02 00 00 00", 11), (Array<Named>{{"x", 2}, {"", 0}}));
  EXPECT_TRUE(Errors().empty());
}

// The count's low byte comes first: 255 gives FF 00, 256 gives 00 01 and 65535, the largest count,
// gives FF FF.
TEST_F(Arrays, CountBoundaries) {
  for (size_t n : {255u, 256u, 65535u}) {
    Array<bool> values(n, true);
    const auto bytes = DataTypeExt::ToBytes(values);
    EXPECT_EQ(bytes.size(), 2 + n);
    EXPECT_EQ(bytes[0], static_cast<uint8_t>(n));
    EXPECT_EQ(bytes[1], static_cast<uint8_t>(n >> 8));
    EXPECT_EQ(DataTypeExt::ToDataType<Array<bool>>(bytes), values);
  }
  // More than the count can hold is refused before any byte is written.
  BinaryWriter writer;
  // 65536 is 0x10000, so two count bytes would hold 0 and the elements would be lost on reading. A
  // fixed-width and a text element type are both tried.
  EXPECT_THROW(BaseLibrary::GetValue<Array<int32_t>>()->WriteData(writer, Array<int32_t>(65536)), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(BaseLibrary::GetValue<Array<std::string>>()->WriteData(writer, Array<std::string>(65536)), platform::ArgumentOutOfRangeException);
  EXPECT_EQ(writer.Length(), 0u);
}

TEST_F(Arrays, TextForms) {
  EXPECT_EQ(View(Array<int32_t>{1, 2, 3}), "1,2,3");
  EXPECT_EQ(View(Array<std::string>{"a", "b"}), "a,b");
  EXPECT_EQ(View(Array<int32_t>{}), "");
  EXPECT_EQ(BaseLibrary::GetValue<Array<int32_t>>()->ToViewString(Object()), "");
  // Commas, spaces and line breaks all separate elements, and empty pieces are dropped.
  EXPECT_EQ(ParseText<Array<int32_t>>("1, 2\r\n3"), (Array<int32_t>{1, 2, 3}));
  EXPECT_EQ(ParseText<Array<std::string>>("a, b"), (Array<std::string>{"a", "b"}));
  // The view text does not round-trip for texts: {"a b", ""} is shown as "a b,", which parses as
  // the two elements "a" and "b".
  EXPECT_EQ(ParseText<Array<std::string>>(View(Array<std::string>{"a b", ""})), (Array<std::string>{"a", "b"}));
  EXPECT_EQ(ParseText<Array<int32_t>>(""), Array<int32_t>{});
  EXPECT_EQ(ParseText<Array<int32_t>>("-"), Array<int32_t>{});
  // The placeholder "-" is handled before CustomParse, which takes it for a malformed number.
  EXPECT_THROW(BaseLibrary::GetValue<Array<int32_t>>()->CustomParse("-"), platform::FormatException);
}

TEST_F(Arrays, RegistryCodecs) {
  // The cast brings both pointers to the same base type, so equality means one shared codec
  // object, not merely two of the same class.
  EXPECT_EQ(BaseLibrary::GetValue<Array<int32_t>>().get(), static_cast<const BaseDataType<Array<int32_t>>*>(BaseLibrary::IntArray().get()));
  EXPECT_EQ(BaseLibrary::GetValue<Array<bool>>()->ClassName(), "BooleanArrayDataType");
  EXPECT_EQ(BaseLibrary::GetValue<Array<Named>>()->ClassName(), "GenericArrayDataType<Named>");
  EXPECT_EQ(BaseLibrary::GetValue<Array<Array<uint8_t>>>()->ClassName(), "GenericArrayDataType<Byte[]>");
  // An array codec needs its element codec at lookup, so GetValue itself throws. A list codec puts
  // this off until its first element.
  const std::string notDefined = ThrownMessage([] { BaseLibrary::GetValue<Array<NoCodec>>(); });
  EXPECT_NE(notDefined.find("Type=Orvendal::Testing::NoCodec is not defined."), std::string::npos) << notDefined;
}

class Lists : public SerializerLogTest {};

TEST_F(Lists, WireForms) {
  ExpectWire(std::vector<int16_t>{1, -2, 300}, "01 03 01 00 FE FF 2C 01");
  ExpectWire(std::vector<float>{1.0f}, "01 01 00 00 80 3F");
  ExpectWire(std::vector<Guid>{kGuid}, std::string("01 01 ") + kGuidHex);
  // An ItemValue takes seven bytes: one of type, two of id and four of value. Id 260 is 0x104,
  // hence 04 01.
  ExpectWire(std::vector<ItemValue>{{ItemType::Currency, 5, 100}, {ItemType::Lure, 260, 7}},
             "01 02 01 05 00 64 00 00 00 03 04 01 07 00 00 00");
  ExpectWire(std::vector<std::string>{"ab", ""}, "01 02 02 61 62 00", true);
  ExpectWire(std::vector<std::vector<uint8_t>>{{1, 2}, {}}, "01 02 01 02 01 02 01 00");
  ExpectWire(std::vector<BoosterTypeEnum>{BoosterTypeEnum::Luck}, "01 01 10 00");
  ExpectWire(std::vector<MinMaxTuple<uint8_t>>{{1, 9}}, "01 01 01 09");
  ExpectWire(std::deque<int32_t>{7, 8}, "01 02 07 00 00 00 08 00 00 00");
  // A null list is written as an empty one: width 1, count 0.
  for (const auto& hex : {NullHex<std::vector<int32_t>>(), NullHex<std::vector<ItemValue>>(), NullHex<std::deque<int32_t>>()})
    EXPECT_EQ(hex, "01 00");
}

TEST_F(Lists, CountWidthBoundaries) {
  // The width is the smallest of 1, 2 and 4 bytes that holds the count, so 255 still fits one byte
  // and 65535 two.
  const struct {
    size_t n;
    const char* head;
  } cases[] = {{255, "01 FF"}, {256, "02 00 01"}, {65535, "02 FF FF"}, {65536, "04 00 00 01 00"}};
  for (const auto& c : cases) {
    const std::vector<uint8_t> bytesList(c.n, 7);
    const std::vector<std::string> texts(c.n, "x");
    for (const auto& bytes : {DataTypeExt::ToBytes(bytesList), DataTypeExt::ToBytes(texts)}) {
      const std::string head = c.head;
      // Hex text has two digits a byte and a space between, so (length + 1) / 3 is the byte count:
      // "02 00 01" has 8 characters, giving 3.
      EXPECT_EQ(ToHex(std::span(bytes).first((head.size() + 1) / 3)), head);
    }
    EXPECT_EQ(DataTypeExt::ToDataType<std::vector<uint8_t>>(DataTypeExt::ToBytes(bytesList)), bytesList);
    EXPECT_EQ(DataTypeExt::ToDataType<std::vector<std::string>>(DataTypeExt::ToBytes(texts)), texts);
  }
}

// A codec of the raw lists' type that is no raw list: a count and each
// element in 7-bit form.
class VarIntListDataType final : public BaseDataType<std::vector<int32_t>> {
 public:
  uint8_t Size() const override { return 1; }
  std::vector<int32_t> DefaultObject() const override { return {}; }
  void WriteData(BinaryWriter& w, const std::vector<int32_t>& v) const override {
    w.Write7BitEncoded(static_cast<uint32_t>(v.size()));
    // The cast to unsigned makes a negative element a large value of five bytes. An element of 300
    // takes two, AC 02, where a raw list would use four.
    for (int32_t e : v) w.Write7BitEncoded(static_cast<uint32_t>(e));
  }
  std::vector<int32_t> CustomParse(std::string_view) const override { return {}; }
  std::string ClassName() const override { return "VarIntListDataType"; }
  std::string_view Namespace() const override { return "Orvendal.Testing"; }

 protected:
  std::vector<int32_t> Read(BinaryReader& r) const override {
    std::vector<int32_t> out(static_cast<size_t>(r.Read7BitEncoded()));
    for (int32_t& e : out) e = r.Read7BitEncoded();
    return out;
  }
};

// Writes one list by both paths, through a BinaryWriter and through ToBytes, and requires equal
// bytes, then reads them back. The count is streamed to name the failing size.
template <class E>
void ExpectWriterBytes(size_t count) {
  std::vector<E> values(count);
  // Neighbouring elements differ, so a shifted or repeated block shows. Narrow types wrap: for
  // uint8_t, element 7 is 260 and is stored as 4.
  for (size_t i = 0; i < count; ++i) values[i] = static_cast<E>(i * 37 + 1);
  BinaryWriter writer;
  BaseLibrary::GetValue<std::vector<E>>()->WriteData(writer, values);
  EXPECT_EQ(DataTypeExt::ToBytes(values), writer.ToArray()) << count;
  EXPECT_EQ(DataTypeExt::ToDataType<std::vector<E>>(writer.ToArray()), values) << count;
}

// A big raw list is copied straight into new bytes: the same bytes as through
// a writer on both sides of the size where that starts and at every count
// width; any other codec of the same type still writes its own form.
TEST_F(Lists, BulkRawListsKeepTheirBytes) {
  // 1023 and 1024 elements of four bytes lie on both sides of 4096 bytes, as do 511 and 512
  // doubles below; 300000 needs the four-byte count.
  for (size_t count : {0u, 3u, 1023u, 1024u, 300000u}) ExpectWriterBytes<int32_t>(count);
  for (size_t count : {511u, 512u, 70000u}) ExpectWriterBytes<double>(count);
  for (size_t count : {2048u, 65535u, 65536u}) ExpectWriterBytes<uint16_t>(count);
  ExpectWriterBytes<uint8_t>(5000);

  const VarIntListDataType varInt;
  // 2000 elements are 8000 bytes, a size at which the raw codec's list would be copied. The codec
  // passed in must decide the form, not the list's type.
  const std::vector<int32_t> many(2000, 300);
  BinaryWriter writer;
  varInt.WriteData(writer, many);
  EXPECT_EQ(DataTypeExt::ToBytes(many, varInt), writer.ToArray());
}

TEST_F(Lists, TruncatedInputs) {
  // Rows give the input, the list read, the bytes consumed and the failures counted. Missing
  // elements are silent; a count that is cut off, negative or too big is a failure and gives an
  // empty list.
  const struct {
    const char* hex;
    std::vector<int32_t> expected;
    int64_t consumed;
    uint32_t failures;
  } raw[] = {
      {"01 03 01 00 00 00 02 00", {1, 2, 0}, 8, 0},
      {"01 02 01 00 00 00 02 01", {1, 0x102}, 8, 0},
      {"03 01 00 00 00", {}, 1, 0},      // unknown width: empty, only the width byte read
      {"01", {}, 0, 0},                  // one byte left: nothing read, no line
      {"02 01", {}, 2, 1},               // the count itself is cut off: its byte is taken
      {"04 FE FF FF FF", {}, 5, 1},      // negative
      {"04 01 00 00 01", {}, 5, 1},      // past the read budget
  };
  // In the last row the count is 0x01000001, or 16777217 elements of four bytes: 67108868 bytes,
  // four more than 64 MiB.
  for (const auto& c : raw) EXPECT_EQ(ReadHex<std::vector<int32_t>>(c.hex, c.consumed, c.failures), c.expected) << c.hex;
  EXPECT_EQ(ReadHex<std::vector<ItemValue>>("01 03 01 05 00 64 00 00 00", 9),
            (std::vector<ItemValue>{{ItemType::Currency, 5, 100}, {}, {}}));
  EXPECT_EQ(ReadHex<std::vector<std::string>>("01 02 01 61", 4), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(ReadHex<std::deque<int32_t>>("01 02 07 00 00 00", 6), (std::deque<int32_t>{7, 0}));
  // One line for each of the three rows with a failure; the short element lists after them add
  // none.
  EXPECT_EQ(Errors().size(), 3u);
  EXPECT_EQ(Errors()[0], "IntListDataType.ReadData exception: EndOfStreamException: Unable to read beyond the end of the stream.");
}

TEST_F(Lists, CountsPastTheInputKeepTheirDefaults) {
  // Every element past the input, or wider than the bytes left, is the default.
  const auto many = ReadHex<std::deque<int16_t>>("04 FF FF FF 01", 5);
  // The count bytes FF FF FF 01 are 0x01FFFFFF, or 33554431. At two bytes an element that is
  // 67108862 bytes, just within 64 MiB, so the whole list is built from five bytes of input.
  ASSERT_EQ(many.size(), 33554431u);
  EXPECT_EQ(std::count(many.begin(), many.end(), int16_t{0}), 33554431);
  // Unlike a raw vector, the deque leaves the cut element's bytes 08 00 unread, so 6 bytes are
  // consumed, not 8.
  EXPECT_EQ(ReadHex<std::deque<int32_t>>("01 03 07 00 00 00 08 00", 6), (std::deque<int32_t>{7, 0, 0}));
  EXPECT_EQ(ReadHex<std::deque<std::string>>("01 03 01 61", 4), (std::deque<std::string>{"a", "", ""}));
  // The second element is read field by field: its type comes from the final 01, while its id and
  // value stay 0.
  EXPECT_EQ(ReadHex<std::vector<ItemValue>>("01 04 01 05 00 64 00 00 00 01", 10),
            (std::vector<ItemValue>{{ItemType::Currency, 5, 100}, {ItemType::Currency, 0, 0}, {}, {}}));
  EXPECT_EQ(ReadHex<std::vector<bool>>("01 03 01", 3), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(ReadHex<Types::Array2D<int32_t>>("01 02 01 02 05 00 00 00 06", 8), (Types::Array2D<int32_t>{{5, 0}, {0, 0}}));
}

TEST_F(Lists, NestedCountsShareOneBudget) {
  // Each inner count stays under the budget, but together they would not.
  // 4 Mi ranges of 16 bytes, 64 MiB each; an element wider than the bytes left reads nothing.
  using Ranges = std::vector<Types::Structs::Range<int64_t>>;
  std::vector<uint8_t> bytes = {1, 3};
  // The count bytes are 0x00400000, or 4194304. After the first inner count ten bytes remain, too
  // few for a range of 16, so the reader stays put and finds the next inner count in its place.
  for (int i = 0; i < 3; ++i) bytes.insert(bytes.end(), {4, 0, 0, 0x40, 0});
  ReadStatus status;
  const auto lists = DataTypeExt::ToDataType<std::vector<Ranges>>(bytes, &status);
  // The first inner list uses up the budget, so the other two fail one by one, while the outer
  // list keeps its three elements.
  EXPECT_EQ(status.Failures, 2u);
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0].size(), size_t{4} << 20);
  EXPECT_TRUE(lists[1].empty());
  EXPECT_TRUE(lists[2].empty());
}

TEST_F(Lists, TextForms) {
  EXPECT_EQ(View(std::vector<int32_t>{1, 2, 3}), "1,2,3");
  EXPECT_EQ(View(std::vector<int32_t>{}), "");
  EXPECT_EQ(View(std::vector<std::string>{"x"}), "x");
  EXPECT_EQ(View(std::vector<std::vector<uint8_t>>{{1, 2}, {3}}), "1,2,3");
  // Lists are parsed by line, not by comma, and empty lines are dropped. The view joins with
  // commas, so a viewed list of several numbers does not parse back.
  EXPECT_EQ(ParseText<std::vector<int32_t>>("1\n\n2\r\n3"), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(ParseText<std::vector<int32_t>>("\r\n\n"), std::vector<int32_t>{});
  EXPECT_EQ(ParseText<std::vector<int32_t>>("-"), std::vector<int32_t>{});
  // Raw lists take a line "-" as the element default; the strong list hands it to the element codec.
  EXPECT_EQ(ParseText<std::vector<int32_t>>("1\n-"), (std::vector<int32_t>{1, 0}));
  // A text line is kept as it stands, leading space included.
  EXPECT_EQ(ParseText<std::vector<std::string>>("A\n-\n B"), (std::vector<std::string>{"A", "-", " B"}));
  EXPECT_EQ(ParseText<std::vector<std::string>>("A,B"), (std::vector<std::string>{"A,B"}));
  EXPECT_EQ(ParseText<std::vector<std::vector<uint8_t>>>("1\n2"), (std::vector<std::vector<uint8_t>>{{1}, {2}}));
  EXPECT_THROW(ParseText<std::vector<int32_t>>("1,2"), platform::FormatException);
  // Commas are left to the element codec, which splits a line into type, id and value.
  EXPECT_EQ(ParseText<std::vector<ItemValue>>("1,5,100\n3,260,7"),
            (std::vector<ItemValue>{{ItemType::Currency, 5, 100}, {ItemType::Lure, 260, 7}}));
}

// The list codec can be fetched and used for empty lists in bytes and text; the missing element
// codec matters once an element is written.
TEST_F(Lists, ElementWithoutCodecFailsOnlyAtTheFirstElement) {
  const auto codec = BaseLibrary::GetValue<std::vector<NoCodec>>();
  EXPECT_EQ(codec->ClassName(), "ListStrongDataType<Orvendal::Testing::NoCodec>");
  EXPECT_EQ(ToHex(DataTypeExt::ToBytes(std::vector<NoCodec>{})), "01 00");
  EXPECT_EQ(ReadHex<std::vector<NoCodec>>("01 00", 2), std::vector<NoCodec>{});
  EXPECT_EQ(codec->ToViewString(std::vector<NoCodec>{}), "");
  EXPECT_EQ(codec->CustomParse(""), std::vector<NoCodec>{});
  // The second attempt checks that a failed element lookup fails the same way when repeated on the
  // same codec object.
  for (int attempt = 0; attempt < 2; ++attempt) {
    BinaryWriter writer;
    EXPECT_NE(ThrownMessage([&] { codec->WriteData(writer, {NoCodec{}}); }).find("is not defined."), std::string::npos);
  }
}

TEST_F(Lists, RegistryCodecs) {
  EXPECT_EQ(BaseLibrary::GetValue<std::vector<int64_t>>().get(),
            static_cast<const BaseDataType<std::vector<int64_t>>*>(BaseLibrary::LongList().get()));
  // Booleans have no raw list here and go through the element codec, while a deque gets a third
  // codec class.
  EXPECT_EQ(BaseLibrary::GetValue<std::vector<bool>>()->ClassName(), "ListStrongDataType<Boolean>");
  EXPECT_EQ(BaseLibrary::GetValue<std::vector<ItemValue>>()->ClassName(), "ListStrongDataType<ItemValue>");
  EXPECT_EQ(BaseLibrary::GetValue<std::deque<int32_t>>()->ClassName(), "ListDataType<Collection`1>");
  EXPECT_EQ(BaseLibrary::GetValue<std::vector<int32_t>>()->ToString(), "Orvendal.ByteParser.DataTypes.Generic.List.IntListDataType");
}

}  // namespace
}  // namespace Orvendal::Testing
