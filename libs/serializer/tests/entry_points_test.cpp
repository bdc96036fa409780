/*
 * Exercises the calls through which values enter and leave the serializer: typed and untyped
 * conversion, the inline form for short records, and rows whose columns each have a codec. Reads
 * are tolerant: missing input gives defaults, and damaged input gives a default plus a failure
 * that a ReadStatus reports. Writes are strict and throw when a value does not match its type or
 * is missing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/inline_bytes.h"
#include "libs/serializer/tests/test_records.h"
#include "libs/serializer/tests/test_support.h"

namespace Orvendal::Testing {
namespace {
using namespace ByteParser;
using namespace ByteParser::DataTypes;

// Has no codec, which shows that the type is looked up even when the input is empty.
struct NeverServed {};

class EntryPoints : public SerializerLogTest {};

TEST_F(EntryPoints, EmptyInputGivesTheDefaultWithoutReading) {
  EXPECT_EQ(*DataTypeExt::ToDataType({}, TypeOf<int32_t>()).TryGet<int32_t>(), 0);
  EXPECT_EQ(*DataTypeExt::ToDataType({}, TypeOf<std::string>()).TryGet<std::string>(), "");
  // A record's text member defaults to present and empty, while a bare optional has no value.
  EXPECT_EQ(DataTypeExt::ToDataType<AuthenticateRequest>({}).DeviceToken, std::optional<std::string>(""));
  EXPECT_FALSE(DataTypeExt::ToDataType({}, TypeOf<std::optional<int32_t>>()).HasValue());
  EXPECT_THROW(DataTypeExt::ToDataType({}, TypeOf<NeverServed>()), platform::Exception);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(EntryPoints, UntypedRoundTripMatchesTheTypedOne) {
  const RodThrowRequest request{5, true, 0.5f};
  const auto bytes = DataTypeExt::ToBytes(Object(request), TypeOf<RodThrowRequest>());
  EXPECT_EQ(bytes, DataTypeExt::ToBytes(request));
  auto extended = bytes;
  // A byte after the record is ignored, so longer input still reads.
  extended.push_back(0xEE);
  const Object back = DataTypeExt::ToDataType(extended, TypeOf<RodThrowRequest>());
  ASSERT_NE(back.TryGet<RodThrowRequest>(), nullptr);
  EXPECT_EQ(back.TryGet<RodThrowRequest>()->LureProbability, 0.5f);
  EXPECT_EQ(DataTypeExt::ToViewString(Object(5), TypeOf<int32_t>()), "5");
  // The held int is not converted to the requested record type; a mismatch throws.
  EXPECT_THROW(DataTypeExt::ToBytes(Object(7), TypeOf<RodThrowRequest>()), platform::InvalidCastException);
  // This overload writes into the caller's own writer: length 2, then the two letters.
  BinaryWriter mine;
  DataTypeExt::ToBytes(Object(std::string("ab")), TypeOf<std::string>(), mine);
  EXPECT_EQ(ToHex(mine.Written()), "02 61 62");
}

// The short-record entry gives ToBytes' bytes, inline or not, and they
// survive every copy and move of the value, whichever form each side has.
TEST_F(EntryPoints, InlineBytesAreTheBytesOfTheVectorForm) {
  UserInfoUpdateRequest named;
  named.Name = std::string(40, 'n');  // a text: not a fixed-width record
  const struct {
    const char* name;
    InlineBytes bytes;
    std::vector<uint8_t> expected;
    bool inside;  // kept in the value itself
  } cases[] = {
      {"fixed-width record", DataTypeExt::ToInlineBytes(RodThrowRequest{5, true, 0.5f}), DataTypeExt::ToBytes(RodThrowRequest{5, true, 0.5f}),
       true},
      {"record with a text", DataTypeExt::ToInlineBytes(named), DataTypeExt::ToBytes(named), false},
      {"empty record", DataTypeExt::ToInlineBytes(LureMenuVisitRequest{}), DataTypeExt::ToBytes(LureMenuVisitRequest{}), false},
      {"not a record", DataTypeExt::ToInlineBytes(std::vector<int32_t>(20, 7)), DataTypeExt::ToBytes(std::vector<int32_t>(20, 7)), false},
  };
  // Assignment targets of 2 and 50 bytes, so that both a short and a long old content get
  // replaced.
  const InlineBytes shortOne = DataTypeExt::ToInlineBytes(int16_t{1});
  const InlineBytes longOne(std::vector<uint8_t>(50, 0xAB));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The bytes are inside when data() points into the object's own memory, from its address up to
    // its size.
    const auto* self = reinterpret_cast<const uint8_t*>(&c.bytes);
    EXPECT_EQ(c.bytes.data() >= self && c.bytes.data() < self + sizeof(InlineBytes), c.inside);
    EXPECT_EQ(ToHex(c.bytes.Span()), ToHex(c.expected));
    EXPECT_EQ(c.bytes.ToVector(), c.expected);
    InlineBytes copied(c.bytes);
    EXPECT_EQ(copied.ToVector(), c.expected);
    InlineBytes moved(std::move(copied));
    EXPECT_EQ(moved.ToVector(), c.expected);
    // Each target already holds other bytes; a stale length or leftover content would show in the
    // comparison.
    for (const InlineBytes& other : {shortOne, longOne}) {
      InlineBytes assigned = other;
      assigned = c.bytes;
      EXPECT_EQ(assigned.ToVector(), c.expected);
      InlineBytes moveAssigned = other;
      // Moves from a temporary copy, because c.bytes is still needed for the comparison and the
      // next round.
      moveAssigned = InlineBytes(c.bytes);
      EXPECT_EQ(moveAssigned, c.bytes);
    }
  }
  EXPECT_EQ(longOne.size(), 50u);
  EXPECT_FALSE(shortOne == longOne);
  EXPECT_TRUE(InlineBytes().empty());
}

// In the valid input 0E is three set flags and 01 07 a length of 7, covering 05 00 (5), 01 (true)
// and 00 00 00 3F (0.5f). In the damaged one the text announces 5 bytes but only 61 follows.
TEST_F(EntryPoints, StatusTellsDamagedInputFromValid) {
  ReadStatus ok;
  DataTypeExt::ToDataType<RodThrowRequest>(Hex("0E 01 07 05 00 01 00 00 00 3F"), &ok);
  EXPECT_TRUE(ok.Ok());
  ReadStatus damaged;
  const Object value = DataTypeExt::ToDataType(Hex("02 01 03 05 61"), TypeOf<UserInfoUpdateRequest>(), &damaged);
  EXPECT_FALSE(damaged.Ok());
  // The text's failed read gives its default: present and empty.
  EXPECT_EQ(value.TryGet<UserInfoUpdateRequest>()->Name, std::optional<std::string>(""));
}

TEST_F(EntryPoints, RowsReadTheirColumnsTolerantly) {
  const std::vector<TypeDescriptor::Codec> three = {BaseLibrary::Int(), BaseLibrary::String(), BaseLibrary::Boolean()};
  // Empty input still gives one value per column, each its codec's default.
  auto row = Methods::ToObjects(three, {});
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(*row[0].TryGet<int32_t>(), 0);
  EXPECT_EQ(*row[1].TryGet<std::string>(), "");
  EXPECT_EQ(*row[2].TryGet<bool>(), false);
  EXPECT_TRUE(Methods::ToObjects({}, Hex("01 02")).empty());

  // Values past the last column are dropped, so 99 leaves no trace. The row has no count or mask,
  // just the columns' bytes in order, and so must be read with the same codecs in the same order.
  const auto bytes = Methods::ToByteArray(three, std::vector<Object>{7, std::string("ab"), true, 99});
  EXPECT_EQ(ToHex(bytes), "07 00 00 00 02 61 62 01");
  auto four = three;
  // A column added at the end finds no bytes left and reads as 0, so rows written with fewer
  // columns stay readable.
  four.push_back(BaseLibrary::Short());
  row = Methods::ToObjects(four, bytes);
  EXPECT_EQ(*row[0].TryGet<int32_t>(), 7);
  EXPECT_EQ(*row[1].TryGet<std::string>(), "ab");
  EXPECT_EQ(*row[3].TryGet<int16_t>(), 0);

  ReadStatus status;
  // The text announces 5 bytes and one remains: that column becomes empty, the int before it is
  // kept, and a single failure is counted.
  row = Methods::ToObjects(three, Hex("01 00 00 00 05 61"), &status);
  EXPECT_EQ(*row[0].TryGet<int32_t>(), 1);
  EXPECT_EQ(*row[1].TryGet<std::string>(), "");
  EXPECT_EQ(status.Failures, 1u);
  // Also proves that the missing fourth column above was not logged as an error.
  EXPECT_EQ(Errors().size(), 1u);
}

// The message lists the codec of every column, then the index, codec and value that failed, here
// the text "abc" given to the int column.
TEST_F(EntryPoints, RowWriteFailuresNameTheColumn) {
  const std::vector<TypeDescriptor::Codec> two = {BaseLibrary::Int(), BaseLibrary::String()};
  try {
    Methods::ToByteArray(two, std::vector<Object>{std::string("abc"), std::string("x")});
    FAIL();
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "DataTypes[Orvendal.ByteParser.DataTypes.Simple.IntDataType, Orvendal.ByteParser.DataTypes.Simple.StringDataType, ], "
                           "description[0]=Orvendal.ByteParser.DataTypes.Simple.IntDataType, data[0]=abc");
    EXPECT_NE(dynamic_cast<const platform::Exception*>(&e), nullptr);
  }
  // A missing value throws on writing, unlike a missing column on reading.
  EXPECT_THROW(Methods::ToByteArray(two, std::vector<Object>{1}), platform::IndexOutOfRangeException);
}

}  // namespace
}  // namespace Orvendal::Testing
