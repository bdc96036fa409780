#include <gtest/gtest.h>

#include "libs/serializer/codec_family.h"
#include "libs/serializer/tests/composite_support.h"
#include "libs/serializer/tests/test_records.h"

namespace Orvendal::Testing {

// An abstract record and two records that implement it.
struct IReward {
  virtual ~IReward() = default;
  ORV_ABSTRACT_RECORD(IReward, "Common.Rewards")
};
struct CoinReward : IReward {
  int32_t Amount = 0;
  ORV_RECORD(CoinReward, "Common.Rewards")
  ORV_M(Amount, 0, Required)
};
struct ItemReward : IReward {
  std::optional<std::string> Name;
  ORV_RECORD_MODULE("Common.Shared")
  ORV_RECORD(ItemReward, "Common.Rewards")
  ORV_M(Name, 0, Optional)
};
struct BoxReward : IReward {
  std::shared_ptr<IReward> Inner;
  ORV_RECORD(BoxReward, "Common.Rewards")
  ORV_M(Inner, 0, Optional)
};
struct Unrelated {
  int32_t A = 0;
  ORV_RECORD(Unrelated, "Common.Rewards")
  ORV_M(A, 0, Required)
};
struct RewardHolder {
  std::shared_ptr<IReward> Reward;
  ORV_RECORD(RewardHolder, "Common.Rewards")
  ORV_M(Reward, 0, Optional)
};
ORV_CODEC_FAMILY(RewardRecords);
ORV_DEFINE_CODECS(RewardRecords, IReward, CoinReward, ItemReward, BoxReward, Unrelated, RewardHolder)

namespace {
using namespace ByteParser;
using namespace ByteParser::DataTypes;
using Types::Array2D;
using Types::Structs::Range;
using Types::Structs::Vector2;

class TwoDimensionalArrays : public SerializerLogTest {};

TEST_F(TwoDimensionalArrays, WireForms) {
  ExpectWire(Array2D<int32_t>{{1, 2, 3}, {4, 5, 6}},
             "01 02 01 03 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00");
  ExpectWire(Array2D<int32_t>(3, 0), "01 03 01 00");
  ExpectWire(Array2D<bool>{{true}, {false}}, "01 02 01 01 01 00");
  ExpectWire(Array2D<std::string>{{"a", "b"}}, "01 01 01 02 01 61 01 62");
  ExpectWire(Array2D<ItemType>{{ItemType::Rod}}, "01 01 01 01 02");
  EXPECT_EQ(NullHex<Array2D<int32_t>>(), "01 00 01 00");
  const auto fromNull = ReadHex<Array2D<int32_t>>("01 00 01 00", 4);
  EXPECT_EQ(fromNull.Rows(), 0);
  EXPECT_EQ(fromNull.Columns(), 0);
  const auto tall = ReadHex<Array2D<int32_t>>("01 03 01 00", 4);
  EXPECT_EQ(tall.Rows(), 3);
  EXPECT_EQ(tall.Columns(), 0);
}

TEST_F(TwoDimensionalArrays, TruncatedAndHostileSizes) {
  EXPECT_EQ(ReadHex<Array2D<int32_t>>("01 02 01", 0), Array2D<int32_t>{});
  EXPECT_EQ(ReadHex<Array2D<int32_t>>("01 02 01 02", 4), (Array2D<int32_t>{{0, 0}, {0, 0}}));
  EXPECT_EQ(ReadHex<Array2D<int32_t>>("01 02 01 02 07 00 00 00 08", 8), (Array2D<int32_t>{{7, 0}, {0, 0}}));
  EXPECT_TRUE(Errors().empty());
  // A negative row count, and rows times columns past the budget (the product is not wrapped).
  EXPECT_EQ(ReadHex<Array2D<int32_t>>("04 FF FF FF FF 01 01", -1, 1), Array2D<int32_t>{});
  EXPECT_EQ(ReadHex<Array2D<uint8_t>>("04 00 00 01 00 04 00 00 01 00", -1, 1), Array2D<uint8_t>{});
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_EQ(Errors()[0].rfind("IntArray2DDataType.ReadData exception: OverflowException", 0), 0u) << Errors()[0];
}

TEST_F(TwoDimensionalArrays, TextForms) {
  EXPECT_EQ(View(Array2D<int32_t>{{1, 2, 3}, {4, 5, 6}}), "1,2,3\n4,5,6");
  EXPECT_EQ(View(Array2D<int32_t>(3, 0)), "");
  EXPECT_EQ(ParseText<Array2D<int32_t>>("-"), Array2D<int32_t>{});
  EXPECT_EQ(ParseText<Array2D<int32_t>>(""), Array2D<int32_t>{});
  EXPECT_EQ(ParseText<Array2D<int32_t>>("\r\n\n"), Array2D<int32_t>{});
  EXPECT_EQ(ParseText<Array2D<int32_t>>("1,2\r\n\r\n3,4\n"), (Array2D<int32_t>{{1, 2}, {3, 4}}));
  EXPECT_EQ(ParseText<Array2D<int32_t>>("1,2\n3,,4"), (Array2D<int32_t>{{1, 2}, {3, 4}}));
  EXPECT_EQ(ParseText<Array2D<std::string>>(" a , b"), (Array2D<std::string>{{" a ", " b"}}));
  EXPECT_EQ(ThrownMessage([] { ParseText<Array2D<int32_t>>("1,,2\n3,4"); }),
            "Exception in method IntArray2DDataType.SplitString expected column count = 3, but in row = 1 column count = 2");
  EXPECT_THROW(ParseText<Array2D<int32_t>>("1,2,"), platform::FormatException);
  EXPECT_EQ(BaseLibrary::GetValue<Array2D<ItemType>>()->ClassName(), "BaseSimpleArray2DDataType<ItemType>");
}

class RangesAndVectors : public SerializerLogTest {};

TEST_F(RangesAndVectors, WireForms) {
  ExpectWire(Range<int32_t>{1, 10}, "01 00 00 00 0A 00 00 00");
  ExpectWire(Vector2<int16_t>{3, 4}, "03 00 04 00");
  EXPECT_EQ(NullHex<Range<int32_t>>(), "00 00 00 00 00 00 00 00");
  EXPECT_EQ(ReadHex<Range<int32_t>>("00 00 00 00 00 00 00 00", 8), (Range<int32_t>{0, 0}));
  EXPECT_EQ(ReadHex<Range<int32_t>>("01 00 00 00", 0), (Range<int32_t>{0, 0}));
  EXPECT_EQ(BaseLibrary::GetValue<Range<int32_t>>()->Size(), 8);
  EXPECT_EQ(BaseLibrary::GetValue<Range<int64_t>>()->Size(), 16);
  EXPECT_EQ(BaseLibrary::GetValue<Range<Types::Guid>>()->Size(), 32);
}

TEST_F(RangesAndVectors, TextForms) {
  EXPECT_EQ(View(Vector2<int32_t>{3, 4}), "3:4");
  EXPECT_EQ(ParseText<Vector2<int32_t>>("3:4"), (Vector2<int32_t>{3, 4}));
  const struct {
    const char* text;
    Range<int32_t> expected;
  } cases[] = {{"1:2:3", {1, 2}}, {"5", {5, 0}}, {"5:", {5, 0}}, {":7", {7, 0}}, {"-:4", {0, 4}}, {"", {0, 0}}, {"-", {0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(ParseText<Range<int32_t>>(c.text), c.expected) << c.text;
  EXPECT_THROW(ParseText<Range<int32_t>>("a:1"), platform::FormatException);
}

class Tuples : public SerializerLogTest {};

TEST_F(Tuples, WireForms) {
  ExpectWire(std::tuple<int32_t, std::string>{7, "ab"}, "07 00 00 00 02 61 62");
  ExpectWire(Types::MakeTuple(int32_t{7}, std::string("ab")), "07 00 00 00 02 61 62");
  using Rest = std::tuple<uint8_t, uint8_t, uint8_t>;
  using Ten = std::tuple<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, Rest>;
  ExpectWire(Ten{1, 2, 3, 4, 5, 6, 7, Rest{8, 9, 10}}, "01 02 03 04 05 06 07 08 09 0A");
  EXPECT_EQ(View(Ten{1, 2, 3, 4, 5, 6, 7, Rest{8, 9, 10}}), "(1, 2, 3, 4, 5, 6, 7, 8, 9, 10)");
  EXPECT_EQ((BaseLibrary::GetValue<std::tuple<int64_t, int64_t, int64_t>>()->Size()), 24);
  using G = Types::Guid;
  using Eight = std::tuple<G, G, G, G, G, G, G, G>;
  EXPECT_EQ((BaseLibrary::GetValue<std::tuple<Eight, Eight, uint8_t>>()->Size()), 1);  // 257 kept to 8 bits
}

TEST_F(Tuples, AbsentAndShort) {
  using Pair = std::tuple<int32_t, int32_t>;
  using RefPair = Types::Tuple<int32_t, int32_t>;
  EXPECT_EQ(ReadHex<Pair>("01 02", 0), (Pair{0, 0}));
  EXPECT_EQ(ReadHex<RefPair>("01 02", 0), nullptr);
  BinaryWriter writer;
  EXPECT_THROW(BaseLibrary::GetValue<RefPair>()->WriteData(writer, nullptr), platform::NullReferenceException);
  EXPECT_THROW(BaseLibrary::GetValue<RefPair>()->ToByteArray(writer, Object()), platform::NullReferenceException);
  EXPECT_EQ(writer.Length(), 0u);
  EXPECT_EQ(View(RefPair()), "");
}

TEST_F(Tuples, TextForms) {
  using Pair = std::tuple<int32_t, int32_t>;
  const auto codec = BaseLibrary::GetValue<std::tuple<std::string, std::string>>();
  EXPECT_EQ(codec->CustomParse("(1, 2)"), (std::tuple<std::string, std::string>{"1", " 2"}));
  EXPECT_EQ(View(Pair{1, 2}), "(1, 2)");
  for (const char* text : {"((1,2))", "1,,2", "1,2,3"}) EXPECT_EQ(ParseText<Pair>(text), (Pair{1, 2})) << text;
  EXPECT_EQ(ParseText<Pair>("-"), (Pair{0, 0}));
  EXPECT_EQ(ParseText<Types::Tuple<int32_t>>("-"), nullptr);
  for (const char* text : {"", "()", ",,"}) EXPECT_THROW(ParseText<Pair>(text), platform::IndexOutOfRangeException) << text;
  EXPECT_THROW(ParseText<Pair>("-,1"), platform::FormatException);
  using RefPair = Types::Tuple<int32_t, std::string>;
  EXPECT_EQ(*ParseText<RefPair>("(3, x)"), (std::tuple<int32_t, std::string>{3, " x"}));
}

class Polymorphic : public SerializerLogTest {};

TEST_F(Polymorphic, AbstractRecordsRoundTripUnderTheirRunTimeType) {
  BaseLibrary::GetValue<CoinReward>();
  BaseLibrary::GetValue<ItemReward>();
  const auto codec = BaseLibrary::GetValue<std::shared_ptr<IReward>>();
  EXPECT_EQ(codec->ClassName(), "IInheritedDTODataType<IReward>");
  EXPECT_EQ(codec->Size(), 4);
  const std::shared_ptr<IReward> coin = std::make_shared<CoinReward>([] { CoinReward c; c.Amount = 5; return c; }());
  const auto bytes = DataTypeExt::ToBytes(coin);
  // Module, full name, then the record as its own codec writes it.
  EXPECT_EQ(ToHex(bytes), "06 43 6F 6D 6D 6F 6E 19 43 6F 6D 6D 6F 6E 2E 52 65 77 61 72 64 73 2E 43 6F 69 6E 52 65 77 61 72 64 "
                          "02 01 04 05 00 00 00");
  EXPECT_EQ(bytes, DataTypeExt::ToBytes(coin));
  const auto back = DataTypeExt::ToDataType<std::shared_ptr<IReward>>(bytes);
  ASSERT_NE(dynamic_cast<CoinReward*>(back.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CoinReward&>(*back).Amount, 5);

  auto item = std::make_shared<ItemReward>();
  item->Name = "rod";
  const auto itemBytes = DataTypeExt::ToBytes(std::shared_ptr<IReward>(item));
  EXPECT_EQ(ToHex(std::span(itemBytes).first(14)), "0D 43 6F 6D 6D 6F 6E 2E 53 68 61 72 65 64");
  EXPECT_EQ(dynamic_cast<ItemReward&>(*DataTypeExt::ToDataType<std::shared_ptr<IReward>>(itemBytes)).Name, "rod");

  EXPECT_EQ(DataTypeExt::ToBytes(std::shared_ptr<IReward>()).size(), 0u);
  EXPECT_EQ(ToHex(DataTypeExt::ToBytes(RewardHolder{coin})).substr(0, 8), "02 01 28");
  EXPECT_EQ(View(coin), "{\"Amount\":5}");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Polymorphic, UnknownAndMismatchedNames) {
  // A name outside the closed set: one line naming both texts, the reader after the two names.
  const auto bytes = Hex("03 41 42 43 05 58 2E 59 2E 5A 07 00 00 00");
  BinaryReader reader(bytes);
  EXPECT_EQ(BaseLibrary::GetValue<Types::AnyObject>()->ReadData(reader).HasValue(), false);
  EXPECT_EQ(reader.Position(), 10);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Cannot get type by typeFullName='X.Y.Z', assemblyName='ABC'. Please register "
                                               "old -> new type in BaseLibrary with method RegisterTypeName"});
  // A known record that is not an IReward.
  log->Clear();
  BaseLibrary::GetValue<Unrelated>();
  const auto unrelated = DataTypeExt::ToBytes(Types::AnyObject(Object(Unrelated{3})));
  ReadStatus status;
  EXPECT_EQ(DataTypeExt::ToDataType<std::shared_ptr<IReward>>(unrelated, &status), nullptr);
  EXPECT_EQ(status.Failures, 1u);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].rfind("IInheritedDTODataType<IReward>.ReadData exception: InvalidCastException", 0), 0u) << Errors()[0];
  // Former names resolve through the registry's map.
  BaseLibrary::RegisterTypeName("Old.Coin, OldModule", TypeOf<CoinReward>());
  const auto renamed = Hex("09 4F 6C 64 4D 6F 64 75 6C 65 08 4F 6C 64 2E 43 6F 69 6E 02 01 04 09 00 00 00");
  EXPECT_EQ(dynamic_cast<CoinReward&>(*DataTypeExt::ToDataType<std::shared_ptr<IReward>>(renamed)).Amount, 9);
  EXPECT_EQ(DataTypeExt::ToDataType<Types::AnyObject>(Hex("01 02")).HasValue(), false);
}

TEST_F(Polymorphic, NestingIsBounded) {
  BaseLibrary::GetValue<CoinReward>();
  BaseLibrary::GetValue<BoxReward>();
  std::shared_ptr<IReward> nested = std::make_shared<CoinReward>();
  for (int i = 0; i < 70; ++i) {
    auto box = std::make_shared<BoxReward>();
    box->Inner = nested;
    nested = box;
  }
  ReadStatus status;
  auto back = DataTypeExt::ToDataType<std::shared_ptr<IReward>>(DataTypeExt::ToBytes(nested), &status);
  EXPECT_FALSE(status.Ok());
  int depth = 0;
  while (auto* box = dynamic_cast<BoxReward*>(back.get())) back = box->Inner, ++depth;
  EXPECT_LE(depth, 64);
  EXPECT_NE(Errors().back().find("Polymorphic values nest more than 64 deep."), std::string::npos) << Errors().back();
}

TEST_F(Polymorphic, ObjectValues) {
  const auto codec = BaseLibrary::GetValue<Types::AnyObject>();
  EXPECT_EQ(codec->ClassName(), "ObjectDataType<Object>");
  BaseLibrary::GetValue<ItemValue>();  // a record joins the wire names with its codec
  for (const Object& value : {Object(int32_t{-2}), Object(std::string("x")), Object(ItemValue{ItemType::Rod, 1, 2})}) {
    const auto bytes = DataTypeExt::ToBytes(Types::AnyObject(value));
    const auto back = DataTypeExt::ToDataType<Types::AnyObject>(bytes);
    EXPECT_EQ(back.Value.Type(), value.Type());
    EXPECT_EQ(back.Value.ToString(), value.ToString());
  }
  EXPECT_EQ(ToHex(DataTypeExt::ToBytes(Types::AnyObject(Object(int32_t{7})))),
            "08 6D 73 63 6F 72 6C 69 62 0C 53 79 73 74 65 6D 2E 49 6E 74 33 32 07 00 00 00");
  EXPECT_EQ(DataTypeExt::ToBytes(Types::AnyObject()).size(), 0u);
  struct NoWireName {};
  EXPECT_THROW(DataTypeExt::ToBytes(Types::AnyObject(Object(NoWireName{}))), platform::InvalidOperationException);
  EXPECT_EQ(codec->ToViewString(Types::AnyObject(Object(int32_t{7}))), "7");
  EXPECT_EQ(*codec->CustomParse("\"x\"").Value.TryGet<std::string>(), "x");
  EXPECT_FALSE(codec->ParseValue("-").HasValue());
}

TEST(CompositeRegistry, EveryBuiltInIsRegisteredInOrder) {
  const auto builtIns = BaseLibrary::BuiltIns();
  ASSERT_EQ(builtIns.size(), 71u);
  std::vector<std::string> names;
  for (const auto& codec : builtIns) {
    names.push_back(codec->ClassName());
    EXPECT_EQ(BaseLibrary::GetValue(codec->GetSourceType()), codec) << codec->ClassName();
  }
  EXPECT_EQ(names[31], "BooleanArrayDataType");
  EXPECT_EQ(names[46], "DateArrayDataType");
  EXPECT_EQ(names[47], "BooleanArray2DDataType");
  EXPECT_EQ(names[59], "GuidArray2DDataType");
  EXPECT_EQ(names[60], "ByteListDataType");
  EXPECT_EQ(names[70], "GuidListDataType");
}

}  // namespace
}  // namespace Orvendal::Testing
