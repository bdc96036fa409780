/*
 * Checks the small text, number, enum and version helpers, mostly through tables of inputs and
 * expected results. The two enums declared first serve the parsing and listing tests; one is
 * unsigned with 8 bits, the other signed with a negative member. The JSON serializer and the
 * runtime platform are shared by the process, so the tests that change them put them back at their
 * end. The version rule is checked at compile time, so a wrong answer there stops the build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "libs/foundation/array_ext.h"
#include "libs/foundation/build_version.h"
#include "libs/foundation/enum_ext.h"
#include "libs/foundation/json_facade_code.h"
#include "libs/foundation/numbers_extensions.h"
#include "libs/foundation/runtime_helpers.h"
#include "libs/foundation/string_ext.h"
#include "libs/serializer/enum_family.h"

namespace Orvendal::Testing {
ORV_ENUM(LureKind, uint8_t, "Orvendal.Testing", None = 0, Lure = 1, Bait = 2, Rare = 3, Max = 200)
ORV_ENUM(Signed, int16_t, "Orvendal.Testing", Low = -5, Zero = 0, High = 7)
ORV_DEFINE_ENUMS(LureKind, Signed)
}  // namespace Orvendal::Testing

namespace Orvendal::Extensions {
namespace {

using Testing::LureKind;
using Testing::Signed;

TEST(EnumExt, ParseToEnum) {
  // Whitespace around a number is skipped and a leading plus is accepted.
  EXPECT_EQ(EnumExt::ParseToEnum<LureKind>(" 3"), LureKind::Rare);
  EXPECT_EQ(EnumExt::ParseToEnum<LureKind>("+2\t"), LureKind::Bait);
  EXPECT_EQ(EnumExt::ParseToEnum<LureKind>("77"), static_cast<LureKind>(77));  // no member needed
  EXPECT_EQ(EnumExt::ParseToEnum<LureKind>("Lure"), LureKind::Lure);
  EXPECT_EQ(EnumExt::ParseToEnum<Signed>("-5"), Signed::Low);
  EXPECT_THROW(EnumExt::ParseToEnum<LureKind>(""), platform::ArgumentNullException);
  // 300 and -1 are well-formed numbers outside the 0 to 255 of uint8_t, which counts as overflow
  // and not as an undefined value.
  EXPECT_THROW(EnumExt::ParseToEnum<LureKind>("300"), platform::OverflowException);
  EXPECT_THROW(EnumExt::ParseToEnum<LureKind>("-1"), platform::OverflowException);
  // Names must match exactly, including case and spaces. 99999999999 doesn't fit 32 bits, yet it
  // is reported as undefined, not as overflow.
  for (const char* text : {"lure", " Lure", "1.0", "- 1", "99999999999", "+"}) {
    try {
      EnumExt::ParseToEnum<LureKind>(text);
      ADD_FAILURE() << text;
    } catch (const platform::OverflowException&) {
      // Overflow has its own handler so that it can't pass for the general failure expected below.
      ADD_FAILURE() << text;
    } catch (const platform::Exception& e) {
      EXPECT_EQ(e.name(), "Exception");
      EXPECT_EQ(e.Message(), std::string("Value: '") + text + "' not defined in enum: 'LureKind'");
    }
  }
}

TEST(EnumExt, ElementsAreSortedCachedAndCopied) {
  auto first = EnumExt::Elements<Signed>();
  // The order follows the bits read as unsigned: -5 in 16 bits is 65531, so Low comes after High.
  EXPECT_EQ(first, (std::vector<Signed>{Signed::Zero, Signed::High, Signed::Low}));
  // Changes the caller's copy; the next call must still begin with Zero.
  first[0] = Signed::High;
  EXPECT_EQ(EnumExt::Elements<Signed>()[0], Signed::Zero);
  EnumExt::Values cached;
  ASSERT_TRUE(EnumExt::TryGet(typeid(Signed), cached));
  // Compares the handles and not the lists, so both calls must give the same cached object.
  EXPECT_EQ(EnumExt::Elements(typeid(Signed)), cached);
  EXPECT_EQ(*cached, (std::vector<int64_t>{0, 7, -5}));
  EXPECT_THROW(EnumExt::Elements(typeid(int)), platform::ArgumentException);
}

TEST(TextHelpers, HexAndUtf8Bytes) {
  const uint8_t bytes[] = {0x0A, 0xFF, 0x00, 0x9c};
  // Each byte gives two upper-case digits, and 0x0A keeps its leading zero.
  EXPECT_EQ(ArrayExt::Hex(bytes), "0AFF009C");
  EXPECT_EQ(ArrayExt::Hex({}), "");
  EXPECT_EQ(StringExt::GetUTF8Bytes("h\xC3\xA9"), (std::vector<uint8_t>{'h', 0xC3, 0xA9}));
}

TEST(TextHelpers, SplitDropsEmptyPiecesAndTrimsNothing) {
  using Pieces = std::vector<std::string_view>;
  const struct {
    std::string_view text, separator;
    Pieces pieces;
  } cases[] = {
      {"a,,b,", ",", {"a", "b"}},
      {" a , b", ",", {" a ", " b"}},
      {"", ",", {}},
      {",,", ",", {}},
      {"1::2:3", "::", {"1", "2:3"}},
      {"ab", "", {"ab"}},  // no separator: one piece, and no endless loop
  };
  for (const auto& c : cases) EXPECT_EQ(StringExt::SplitDroppingEmpty(c.text, c.separator), c.pieces) << c.text;

  // Either character separates on its own. The empty piece inside "\r\n" is dropped, so all three
  // line-ending styles split alike.
  EXPECT_EQ(StringExt::SplitAtAny("a\r\n\nb\rc", "\r\n"), (Pieces{"a", "b", "c"}));
  // Two separators give three pieces when empty ones are kept, including those at both ends.
  EXPECT_EQ(StringExt::SplitAtAny(",a,", ",", true), (Pieces{"", "a", ""}));
}

TEST(NumbersExtensions, RoundToInt) {
  using Quellbay::Utils::NumbersExtensions;
  constexpr double inf = std::numeric_limits<double>::infinity();
  // For -2.5 the floor is -3 with a fraction of 0.5; -3 is odd, so the result is -2. 2147483647.5
  // rounds up to 2147483648, past the bound, and saturates. An infinity has a NaN fraction, which
  // fails both comparisons, and the last step still returns the infinity.
  const std::pair<double, int32_t> cases[] = {
      {0.5, 0},         {1.5, 2},          {2.5, 2},         {3.5, 4},       {-0.5, 0},
      {-2.5, -2},       {-3.5, -4},        {2.4999, 2},      {2.5000001, 3}, {-1.2, -1},
      {2147483646.5, 2147483646}, {2147483647.5, INT32_MAX}, {1e300, INT32_MAX}, {-1e300, INT32_MIN},
      {-2147483648.5, INT32_MIN}, {inf, INT32_MAX}, {-inf, INT32_MIN}, {std::nan(""), 0},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(NumbersExtensions::RoundToInt(value), expected) << value;
  EXPECT_EQ(NumbersExtensions::RoundToInt(2.5f), 2);
  EXPECT_EQ(NumbersExtensions::RoundToInt(3e9f), INT32_MAX);
}

// Uses the ordered JSON type, which keeps members in insertion order, and lets the library's parse
// errors through to the caller.
struct TestJson final : Json::ISerializer {
  std::string SerializeJson(const nlohmann::ordered_json& value) const override { return value.dump(); }
  nlohmann::ordered_json DeserializeJson(std::string_view text) const override { return nlohmann::ordered_json::parse(text); }
};

TEST(Serializer, FailsUntilInstalledThenKeepsMemberOrder) {
  try {
    Json::Serializer::Deserialize<int>("1");
    FAIL();
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Serializer not set");
  }
  Json::Serializer::SetInstance(std::make_shared<TestJson>());
  nlohmann::ordered_json object;
  object["z"] = 1;
  object["a"] = "x";
  // A type that sorts its keys would put "a" first.
  EXPECT_EQ(Json::Serializer::Serialize(object), R"({"z":1,"a":"x"})");
  EXPECT_EQ(Json::Serializer::Deserialize<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
  EXPECT_THROW(Json::Serializer::Deserialize<int>("{"), nlohmann::json::parse_error);
  // The first block needs an empty slot, so this also lets the test run repeatedly in one process.
  Json::Serializer::SetInstance(nullptr);
}

TEST(RuntimeHelpers, DefaultsToNotEngineAndIsSettable) {
  // Server and NotEngine share the value 2, so the default equals both names.
  EXPECT_EQ(RuntimeHelpers::Platform(), RuntimePlatform::Server);
  EXPECT_TRUE(RuntimeHelpers::IsServer());
  EXPECT_FALSE(RuntimeHelpers::IsEngine());
  RuntimeHelpers::SetPlatform(RuntimePlatform::EngineOther);
  EXPECT_TRUE(RuntimeHelpers::IsEngine());
  EXPECT_FALSE(RuntimeHelpers::IsServer());
  EXPECT_FALSE(RuntimeHelpers::IsWebGL());
  RuntimeHelpers::SetPlatform(RuntimePlatform::NotEngine);
}

}  // namespace
}  // namespace Orvendal::Extensions

// Checked where the build's version is compiled in; these pin the rule itself.
static_assert(Orvendal::Common::IsThreePartVersion("2.5.1"));
// A part may be zero or have several digits.
static_assert(Orvendal::Common::IsThreePartVersion("0.10.0"));
// Too few parts, too many, an empty part, a letter and an empty text are each refused.
static_assert(!Orvendal::Common::IsThreePartVersion("2.5"));
static_assert(!Orvendal::Common::IsThreePartVersion("2.5.1.0"));
static_assert(!Orvendal::Common::IsThreePartVersion("2..1"));
static_assert(!Orvendal::Common::IsThreePartVersion("2.5.x"));
static_assert(!Orvendal::Common::IsThreePartVersion(""));
