/*
 * Pins the codecs of single values: numbers, booleans, texts, GUIDs, dates, optionals and
 * enumerations. ExpectWire takes a value to bytes and back through the registry's codec. Further
 * tests cover short and broken input, where a read gives a default either silently or with one
 * logged failure, and the in-place read, which must agree with the ordinary one or decline. The
 * rest fixes the text forms, which must not follow the process locale, the parse rules, and the
 * calls that take an untyped Object.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <cmath>
#include <limits>
#include <utility>

#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/tests/test_records.h"
#include "libs/serializer/tests/test_support.h"
#include "platform/system/format.h"

namespace Orvendal::Testing {
namespace {
using namespace ByteParser;
using namespace ByteParser::DataTypes;
using Types::Guid;
using Types::Structs::ColorType;
using Types::Structs::Date;
using Types::Structs::ImageType;

// Writes the value, compares the hex, then reads the same bytes back with the same codec. Failures
// name the codec, since one test runs many types through here.
template <class T>
void ExpectWire(const T& value, const char* hex) {
  const auto codec = BaseLibrary::GetValue<T>();
  BinaryWriter w;
  codec->WriteData(w, value);
  EXPECT_EQ(ToHex(w.Written()), hex) << codec->ClassName();
  BinaryReader r(w.Written());
  EXPECT_EQ(codec->ReadData(r), value) << codec->ClassName();
  // Input shorter than Size is not consumed, so the end position is checked just for longer
  // output. The empty text is such a case: it writes one byte, its codec has Size 2, and the read
  // returns the default at position 0.
  if (w.Length() >= codec->Size()) {
    EXPECT_EQ(r.Position(), r.Length()) << codec->ClassName();
  }
}

TEST(SimpleCodecs, WireForms) {
  ExpectWire(true, "01");
  ExpectWire(false, "00");
  ExpectWire<uint8_t>(0xAB, "AB");
  ExpectWire<int8_t>(-2, "FE");
  ExpectWire<int16_t>(-2, "FE FF");
  ExpectWire<uint16_t>(0x1234, "34 12");
  ExpectWire<int32_t>(-2, "FE FF FF FF");
  ExpectWire<uint32_t>(0x01020304, "04 03 02 01");
  ExpectWire<int64_t>(-2, "FE FF FF FF FF FF FF FF");
  ExpectWire<uint64_t>(0x0102030405060708, "08 07 06 05 04 03 02 01");
  ExpectWire(1.5f, "00 00 C0 3F");
  ExpectWire(1.5, "00 00 00 00 00 00 F8 3F");
  ExpectWire(std::string(), "00");
  // The length counts bytes, not characters: this one character is two bytes long.
  ExpectWire(std::string("\xC3\xA9"), "02 C3 A9");
  // The first three groups are byte-swapped, the last eight bytes are not.
  ExpectWire(Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"), "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF");
  ExpectWire(ColorType(-1), "FF FF FF FF");
  // 258 is 0x102, so the low byte 02 comes first in a four-byte integer.
  ExpectWire(ImageType(258), "02 01 00 00");
  ExpectWire(Date(5, 3, 2024), "05 03 E8 07");
}

// This is wider than the text rule, where the number 2 parses as false.
TEST(SimpleCodecs, BooleanReadsAnyNonzeroByteAsTrue) {
  for (const char* hex : {"02", "FF"}) {
    const auto bytes = Hex(hex);
    EXPECT_TRUE(DataTypeExt::ToDataType<bool>(bytes));
  }
}

// Seven bits go in each byte, lowest first, with the high bit set while more follow. 128 is the
// first length of two bytes, 80 01, and 16384, two to the fourteenth, the first of three.
TEST(SimpleCodecs, StringLengthIsSevenBitEncoded) {
  BinaryWriter w;
  BaseLibrary::String()->WriteData(w, std::string(128, 'a'));
  EXPECT_EQ(ToHex(w.Written().first(2)), "80 01");
  BinaryWriter w2;
  BaseLibrary::String()->WriteData(w2, std::string(16384, 'a'));
  EXPECT_EQ(ToHex(w2.Written().first(3)), "80 80 01");
  BinaryReader r(w2.Written());
  EXPECT_EQ(BaseLibrary::String()->ReadData(r).size(), 16384u);
}

TEST(SimpleCodecs, InvalidUtf8ReadsAsReplacementCharacters) {
  const auto bytes = Hex("05 61 FF E2 82 62");
  // FF gives one replacement character, and the cut sequence E2 82 gives one for both its bytes.
  // The literal is split before "b" because b is a hex digit and would be read into the escape
  // before it.
  EXPECT_EQ(DataTypeExt::ToDataType<std::string>(bytes), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

// One byte that is not ASCII at every place of texts of every length up to
// twenty, beside runs of ASCII long and short: an invalid byte reads as the
// replacement character, a valid two-byte character as itself.
TEST(SimpleCodecs, TextsReadAlikeWhereverTheirFirstNonAsciiByteLies) {
  for (size_t length = 1; length <= 20; ++length)
    for (size_t at = 0; at < length; ++at) {
      std::string ascii(length, 'q');
      // The expected text grows by two bytes, as one bad byte becomes the three bytes of the
      // replacement character.
      std::string invalid = ascii, expectedInvalid = ascii.substr(0, at) + "\xEF\xBF\xBD" + ascii.substr(at + 1);
      invalid[at] = '\xFF';
      std::string valid = ascii.substr(0, at) + "\xC3\xA9" + ascii.substr(at + 1);
      for (const auto& [text, expected] : {std::pair{ascii, ascii}, std::pair{invalid, expectedInvalid}, std::pair{valid, valid}}) {
        SCOPED_TRACE(::testing::Message() << length << " at " << at);
        BinaryWriter w;
        // The length and raw bytes are written by hand, so the result does not depend on how the
        // string codec writes an invalid byte. Even a one-character text gives two bytes, which
        // meets the codec's Size and avoids the silent default.
        w.Write7BitEncoded(static_cast<uint32_t>(text.size()));
        w.WriteBytes(text.data(), text.size());
        EXPECT_EQ(DataTypeExt::ToDataType<std::string>(w.ToArray()), expected);
      }
    }
}

class TolerantReads : public SerializerLogTest {};

TEST_F(TolerantReads, FewerBytesThanSizeGiveTheDefaultSilently) {
  // Three bytes are too few for an int, so the read returns 0 and leaves them where they are.
  const auto bytes = Hex("01 02 03");
  BinaryReader r(bytes);
  EXPECT_EQ(BaseLibrary::Int()->ReadData(r), 0);
  EXPECT_EQ(r.Position(), 0);
  // The empty text as the very last byte: one byte is fewer than Size 2.
  const auto last = Hex("00");
  BinaryReader r2(last);
  EXPECT_EQ(BaseLibrary::String()->ReadData(r2), "");
  EXPECT_EQ(r2.Position(), 0);
  // With nothing left an optional has no value. With some bytes left, but too few, it holds a 0
  // instead, as the test of optionals shows.
  BinaryReader atEnd(std::span<const uint8_t>{});
  EXPECT_FALSE(BaseLibrary::NInt()->ReadData(atEnd).has_value());
  EXPECT_TRUE(log->Entries().empty());
  EXPECT_EQ(r.Failures() + r2.Failures() + atEnd.Failures(), 0u);
}

TEST_F(TolerantReads, FailedReadsLogCountAndKeepTheirPosition) {
  struct Case {
    const char* hex;
    int64_t position;
    const char* error;
  };
  // The position shows how far a failed read got. A length of 5 with two bytes behind it consumes
  // all three; five FF-style bytes ending in 0F make the length -1 and stop there; a fifth length
  // byte that still announces another stops before the sixth.
  const Case cases[] = {
      // stated length runs past the end: nothing is allocated for it
      {"05 61 62", 3, "StringDataType.ReadData exception: EndOfStreamException: Unable to read beyond the end of the stream."},
      {"FF FF FF FF 07 61", 6, "StringDataType.ReadData exception: EndOfStreamException: Unable to read beyond the end of the stream."},
      {"FF FF FF FF 0F", 5, "StringDataType.ReadData exception: IOException: BinaryReader encountered an invalid string length of -1 characters."},
      {"80 80 80 80 80 01", 5, "StringDataType.ReadData exception: FormatException: Too many bytes in what should have been a 7-bit encoded integer."},
  };
  for (const Case& c : cases) {
    // Clearing the log keeps Errors() to the one line of this case.
    log->Clear();
    const auto bytes = Hex(c.hex);
    BinaryReader r(bytes);
    EXPECT_EQ(BaseLibrary::String()->ReadData(r), "") << c.hex;
    EXPECT_EQ(r.Position(), c.position) << c.hex;
    EXPECT_EQ(r.Failures(), 1u) << c.hex;
    EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.hex;
  }
}

// A value read as where its bytes lie gives what the tolerant read gives and
// leaves the reader where it does, or declines, untouched and silent, where
// the value is not its bytes unchanged or the read fails (the tolerant read
// then logs). Each input is read by a text's and a raw list's codec, with a
// byte after the value so a read that overruns shows.
TEST_F(TolerantReads, ValuesReadInPlaceAsTheTolerantReadReadsThem) {
  // Both codecs are held by their untyped base, so one table can drive two value types.
  const BaseDataType<>& text = *BaseLibrary::GetValue<std::string>();
  const BaseDataType<>& list = *BaseLibrary::GetValue<std::vector<int32_t>>();
  struct Case {
    const char* name;
    const BaseDataType<>* codec;
    const char* hex;
    bool inPlace;
  };
  // A count wider than needed is still read in place, as in 02 01 00 for one element. A block cut
  // short is declined because the tolerant read pads the missing elements, and padded values do
  // not lie in the input.
  const Case cases[] = {
      {"ASCII", &text, "04 70 69 6B 65 EE", true},
      {"empty text", &text, "00 EE", true},
      {"the empty text as the last byte", &text, "00", true},
      {"two-, three- and four-byte characters", &text, "09 C3 A4 E2 82 AC F0 9F 90 9F EE", true},
      {"a stray continuation byte", &text, "03 61 80 62 EE", false},
      {"a character cut short", &text, "02 61 E2 EE", false},
      {"an encoded surrogate", &text, "03 ED A0 80 EE", false},
      {"an overlong form", &text, "02 C0 AF EE", false},
      {"a length past the end", &text, "05 61 62 EE", false},
      {"a negative length", &text, "FF FF FF FF 0F EE", false},
      {"a list", &list, "01 03 03 00 00 00 FC FF FF FF F4 01 00 00 EE", true},
      {"a list of two-byte count", &list, "02 01 00 07 00 00 00 EE", true},
      {"the empty list", &list, "01 00 EE", true},
      {"a count of unknown width", &list, "03 05 EE", true},
      {"a list as the last byte", &list, "01", true},
      {"a block cut short", &list, "01 03 03 00 00 00 FC FF", false},
      {"a count cut short", &list, "02 01", false},
      {"a negative count", &list, "04 FF FF FF FF EE", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = Hex(c.hex);
    // A codec may have no slot, so it is checked before its Place is taken; the assertion then
    // stops the test before a null pointer is used.
    const PlaceSlot* place = c.codec->Slot() ? c.codec->Slot()->Place : nullptr;
    ASSERT_NE(place, nullptr);
    BinaryReader tolerant(bytes);
    const Object expected = c.codec->ToObject(tolerant);
    // The tolerant read runs first and may log a failure. Clearing the log here makes the check
    // below speak for the in-place read alone.
    log->Clear();
    BinaryReader reader(bytes);
    std::span<const uint8_t> found;
    ASSERT_EQ(place->Read(*c.codec, reader, found), c.inPlace);
    EXPECT_TRUE(log->Entries().empty());
    EXPECT_EQ(reader.Failures(), 0u);
    if (!c.inPlace) {
      // An untouched reader lets the caller fall back to the tolerant read from the same place.
      EXPECT_EQ(reader.Position(), 0);
      continue;
    }
    EXPECT_EQ(reader.Position(), tolerant.Position());
    // The span found must lie inside the input, so nothing was copied. An empty span may point
    // anywhere, or nowhere.
    EXPECT_TRUE(found.empty() || (found.data() >= bytes.data() && found.data() + found.size() <= bytes.data() + bytes.size()));
    // Box turns the span into an Object, and the two values are compared by their view texts.
    EXPECT_EQ(c.codec->ToViewString(place->Box(found)), c.codec->ToViewString(expected));
  }
}

TEST(SimpleCodecs, TextForms) {
  EXPECT_EQ(BaseLibrary::Boolean()->ToViewString(true), "True");
  EXPECT_EQ(BaseLibrary::Int()->ToViewString(-5), "-5");
  EXPECT_EQ(BaseLibrary::Guid()->ToViewString(Guid()), "00000000-0000-0000-0000-000000000000");
  // The year is signed, so its minus sign stands right after the dot.
  EXPECT_EQ(BaseLibrary::Date()->ToViewString(Date(5, 3, -24)), "5.3.-24");
  EXPECT_EQ(BaseLibrary::Color()->ToViewString(ColorType(-1)), "-1");
  // Floats show at most seven significant digits. 1234567 fits and stays plain, while 12345678 is
  // rounded and takes an exponent. Small values change over between 0.0001 and 0.00001.
  const std::pair<float, const char*> floats[] = {
      {0.1f, "0.1"}, {1.5f, "1.5"}, {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {0.0001f, "0.0001"},
      {0.00001f, "1E-05"}};
  for (const auto& [v, text] : floats) EXPECT_EQ(BaseLibrary::Float()->ToViewString(v), text);
  // The sum is slightly above 0.3, but fifteen digits hide the difference.
  EXPECT_EQ(BaseLibrary::Double()->ToViewString(0.1 + 0.2), "0.3");
  EXPECT_EQ(BaseLibrary::Double()->ToViewString(1e15), "1E+15");
}

// The codec's text form is the one every composite "{0}" writes.
TEST(FloatText, CodecWritesTheGeneralForm) {
  // Reads of volatile values cannot be folded away, so the subtraction happens at run time in
  // float. The result is a little above 2.2 and must still be shown as 2.2.
  const volatile float a = 7.3f, b = 5.1f;
  // 1234.5625 is exact in binary and lies halfway between two seven-digit texts. It goes up to
  // 1234.563; rounding to even would give 1234.562.
  const std::pair<float, const char*> floats[] = {
      {0.33333334f, "0.3333333"}, {a - b, "2.2"}, {1234.5625f, "1234.563"}, {-0.0f, "-0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"}, {-std::numeric_limits<float>::infinity(), "-Infinity"}};
  for (const auto& [v, text] : floats) {
    EXPECT_EQ(BaseLibrary::Float()->ToViewString(v), text);
    EXPECT_EQ(platform::FormatText("{0}", v), text);
  }
  // Doubles are cut to fifteen digits: in 1.23456789012345678 the digits after the fifteenth round
  // the last 5 up to 6. Negative zero keeps its sign.
  const std::pair<double, const char*> doubles[] = {
      {0.3333333333333333, "0.333333333333333"}, {123456789012345678.0, "1.23456789012346E+17"}, {-0.0, "-0"},
      {std::numeric_limits<double>::infinity(), "Infinity"}};
  for (const auto& [v, text] : doubles) {
    EXPECT_EQ(BaseLibrary::Double()->ToViewString(v), text);
    EXPECT_EQ(platform::FormatText("{0}", v), text);
  }
}

// Swaps the roles of comma and dot and groups digits by three, so a stream that follows the global
// locale would write 1000.5 as 1.000,5.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(SimpleCodecs, FloatingTextIsInvariantWhateverTheLocale) {
  // The new locale owns the facet and deletes it, so there is no matching delete.
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const char* cSaved = std::setlocale(LC_ALL, nullptr);
  // The name is copied because a later setlocale call may overwrite the string that the pointer
  // refers to.
  const std::string cLocale = cSaved ? cSaved : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // where installed, the C library's too
  EXPECT_EQ(BaseLibrary::Double()->ToViewString(1000.5), "1000.5");
  EXPECT_EQ(BaseLibrary::Float()->ToViewString(0.25f), "0.25");
  EXPECT_EQ(BaseLibrary::Int()->ToViewString(-12345), "-12345");
  // The comma is a thousands separator in parsing too, even though the locale set above makes it
  // the decimal point.
  EXPECT_EQ(BaseLibrary::Float()->CustomParse("1,000.5"), 1000.5f);
  EXPECT_EQ(BaseLibrary::Double()->CustomParse("1.5e3"), 1500.0);
  // EXPECT macros go on after a failure, so both locales are restored for the tests that follow.
  // An ASSERT above would return first and leave them changed.
  std::setlocale(LC_ALL, cLocale.c_str());
  std::locale::global(saved);
}

TEST(SimpleCodecs, ParseRules) {
  // A number is taken as a byte, and 1 alone means true. Numbers outside 0 to 255 are format
  // errors here, not overflows. The words ignore case and surrounding spaces.
  const auto& b = *BaseLibrary::Boolean();
  EXPECT_TRUE(b.CustomParse("1"));
  EXPECT_FALSE(b.CustomParse("0"));
  EXPECT_FALSE(b.CustomParse("2"));
  EXPECT_FALSE(b.CustomParse("255"));
  EXPECT_TRUE(b.CustomParse("  TRUE "));
  for (const char* bad : {"256", "-1", "yes", ""}) EXPECT_THROW(b.CustomParse(bad), platform::FormatException) << bad;

  EXPECT_EQ(BaseLibrary::Int()->CustomParse(" -42 "), -42);
  // Integers allow a sign and surrounding spaces. A well-formed number outside the type's range is
  // an overflow, while a decimal point is a format error even in 1.0.
  EXPECT_EQ(BaseLibrary::Byte()->CustomParse("+255"), 255);
  EXPECT_THROW(BaseLibrary::Byte()->CustomParse("256"), platform::OverflowException);
  EXPECT_THROW(BaseLibrary::Int()->CustomParse("1.0"), platform::FormatException);
  EXPECT_THROW(BaseLibrary::ULong()->CustomParse("99999999999999999999"), platform::OverflowException);
  EXPECT_EQ(BaseLibrary::Long()->CustomParse("-9223372036854775808"), INT64_MIN);

  EXPECT_EQ(BaseLibrary::Double()->CustomParse("-.5"), -0.5);
  EXPECT_TRUE(std::isnan(BaseLibrary::Double()->CustomParse("NaN")));
  // A value too small for a double becomes 0, whereas one too large for a float, such as 1e39
  // below, throws.
  EXPECT_EQ(BaseLibrary::Double()->CustomParse("1e-400"), 0.0);
  for (const char* bad : {"", ".", "1e", "1.5x", "e5", ",5"})
    EXPECT_THROW(BaseLibrary::Double()->CustomParse(bad), platform::FormatException) << bad;
  EXPECT_THROW(BaseLibrary::Float()->CustomParse("1e39"), platform::OverflowException);

  const Date d(5, 3, 2024);
  EXPECT_EQ(BaseLibrary::Date()->CustomParse("05.03.2024"), d);
  // Empty pieces between dots are dropped, leaving 5, 3 and 2024.
  EXPECT_EQ(BaseLibrary::Date()->CustomParse(".5..3.2024."), d);
  // The day is not checked against the month, so 31 February is kept as given. A day must fit a
  // byte, though, and 256 overflows.
  EXPECT_EQ(BaseLibrary::Date()->CustomParse("31.2.2023"), Date(31, 2, 2023));
  EXPECT_THROW(BaseLibrary::Date()->CustomParse("1.2"), platform::FormatException);
  EXPECT_THROW(BaseLibrary::Date()->CustomParse("256.1.2020"), platform::OverflowException);
}

TEST(SimpleCodecs, GuidTextForms) {
  const Guid g = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
  // Input may be bare digits, wrapped in braces or parentheses, or in the nested 0x form, in
  // either case. The output is lower case with hyphens whichever form was parsed.
  for (const char* text : {"00112233445566778899AABBCCDDEEFF", " {00112233-4455-6677-8899-AABBCCDDEEFF} ",
                           "(00112233-4455-6677-8899-aabbccddeeff)",
                           "{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}"})
    EXPECT_EQ(Guid::Parse(text), g) << text;
  EXPECT_EQ(g.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
  // These fail for being empty, for having 19 digits in place of 32, for an opening brace closed
  // by a parenthesis, and for a digit that is not hex.
  for (const char* bad : {"", "0011223344556677889", "{00112233-4455-6677-8899-aabbccddeeff)", "g0112233445566778899aabbccddeeff"})
    EXPECT_THROW(Guid::Parse(bad), platform::FormatException) << bad;
}

TEST(SimpleCodecs, ParsePlaceholderAndUntypedHalf) {
  const auto& i = *BaseLibrary::Int();
  // Parse turns the exact text "-" into the default object. With a space before it the text goes
  // on to the number parser and fails.
  EXPECT_EQ(*i.Parse("-").TryGet<int32_t>(), 0);
  EXPECT_THROW(i.Parse(" -"), platform::FormatException);
  EXPECT_EQ(*BaseLibrary::String()->Parse("-").TryGet<std::string>(), "");
  EXPECT_FALSE(BaseLibrary::NInt()->Parse("-").HasValue());
  // The Object of an optional holds the plain int16_t, not a std::optional, so it is fetched by
  // the underlying type.
  EXPECT_EQ(*BaseLibrary::NShort()->Parse("12").TryGet<int16_t>(), 12);

  // A null Object has no text for a plain value type and throws; texts and optionals show it as
  // empty.
  EXPECT_THROW(i.ToViewString(Object()), platform::NullReferenceException);
  EXPECT_EQ(BaseLibrary::String()->ToViewString(Object()), "");
  EXPECT_EQ(BaseLibrary::NInt()->ToViewString(Object()), "");
  EXPECT_EQ(BaseLibrary::NInt()->ToViewString(Object(7)), "7");

  BinaryWriter w;
  EXPECT_THROW(i.ToByteArray(w, Object(std::string("5"))), platform::InvalidCastException);
  EXPECT_THROW(i.ToByteArray(w, Object()), platform::NullReferenceException);
  BaseLibrary::String()->ToByteArray(w, Object());  // the missing text writes nothing
  BaseLibrary::NInt()->ToByteArray(w, Object());
  // One writer serves the four calls above, so this also shows that the two that threw wrote
  // nothing.
  EXPECT_EQ(w.Length(), 0u);
  // An enumeration counts as its underlying integer.
  i.ToByteArray(w, Object(WideKind::B));
  EXPECT_EQ(ToHex(w.Written()), "02 00 00 00");

  EXPECT_FALSE(i.Validate(Object()));
  // Validate wants the exact type, so an int16_t is refused even though its value would fit. Null
  // is refused by the optional codec too.
  EXPECT_FALSE(i.Validate(Object(int16_t{1})));
  EXPECT_TRUE(i.Validate(Object(1)));
  EXPECT_TRUE(BaseLibrary::NInt()->Validate(Object(1)));
  EXPECT_FALSE(BaseLibrary::NInt()->Validate(Object()));
  EXPECT_EQ(*BaseLibrary::Int()->GetDefaultObject().TryGet<int32_t>(), 0);
  EXPECT_FALSE(BaseLibrary::NDate()->GetDefaultObject().HasValue());
}

TEST(OptionalValues, WireAndReads) {
  ExpectWire(std::optional<int32_t>(5), "05 00 00 00");
  ExpectWire(std::optional<double>(0.5), "00 00 00 00 00 00 E0 3F");
  ExpectWire(std::optional<bool>(false), "00");
  // A missing value leaves no mark in the output, and a present one looks just like the plain
  // type.
  BinaryWriter w;
  BaseLibrary::NInt()->WriteData(w, std::nullopt);
  EXPECT_EQ(w.Length(), 0u);
  // Two bytes left: a present 0, nothing consumed.
  const auto two = Hex("05 00");
  BinaryReader r(two);
  EXPECT_EQ(BaseLibrary::NInt()->ReadData(r), std::optional<int32_t>(0));
  EXPECT_EQ(r.Position(), 0);
  // With Size 0, no input is shorter than Size, so that check cannot turn a short read into a
  // missing value.
  for (const auto& codec : std::initializer_list<TypeDescriptor::Codec>{BaseLibrary::NGuid(), BaseLibrary::NDate(), BaseLibrary::NBoolean()})
    EXPECT_EQ(codec->Size(), 0);
  EXPECT_FALSE(BaseLibrary::NInt()->CustomParse("").has_value());
  // An optional enumeration the game library did not register goes through the chain.
  ExpectWire(std::optional<BoosterTypeEnum>(static_cast<BoosterTypeEnum>(5)), "05 00");
  EXPECT_EQ(BaseLibrary::GetValue<std::optional<BoosterTypeEnum>>()->ClassName(), "SimpleNullableDataType<BoosterTypeEnum>");
}

class Enumerations : public SerializerLogTest {};

TEST_F(Enumerations, UnderlyingWidthAndBits) {
  // An enumeration is written in the width of its underlying type, low byte first. The value need
  // not be a named one: 255 goes out as FF.
  ExpectWire(ItemType::Lure, "03");
  ExpectWire(static_cast<BoosterTypeEnum>(5), "05 00");
  ExpectWire(CustomErrorCode::InternalServerError, "FF FF");
  ExpectWire(WideKind::B, "02 00 00 00");
  ExpectWire(TutorialPassing::Full, "FF FF");
  ExpectWire(SignedSmall::Minus, "FF");
  ExpectWire(static_cast<ItemType>(255), "FF");
  EXPECT_EQ(BaseLibrary::GetValue<ItemType>()->Size(), 1);
  EXPECT_EQ(BaseLibrary::GetValue<CustomErrorCode>()->Size(), 2);
  EXPECT_EQ(BaseLibrary::GetValue<WideKind>()->Size(), 4);
  const auto one = Hex("05");
  BinaryReader r(one);
  // One byte is too few for a two-byte enumeration, so the default comes back and the byte stays
  // unread, with no line logged.
  EXPECT_EQ(BaseLibrary::GetValue<CustomErrorCode>()->ReadData(r), CustomErrorCode::Ok);
  EXPECT_EQ(r.Position(), 0);
  EXPECT_TRUE(Errors().empty());
}

TEST(EnumerationText, ParseAndView) {
  const auto codec = BaseLibrary::GetValue<ItemType>();
  EXPECT_EQ(codec->ParseValue("-"), ItemType::None);
  EXPECT_EQ(codec->ParseValue("3"), ItemType::Lure);
  // Numbers may have a space in front, while names must match in case.
  EXPECT_EQ(codec->ParseValue(" 3"), ItemType::Lure);
  EXPECT_EQ(codec->ParseValue("Lure"), ItemType::Lure);
  EXPECT_EQ(codec->ToViewString(ItemType::Rod), "Rod");
  // A value without a name is shown as its number, which ParseValue accepts in turn.
  EXPECT_EQ(codec->ToViewString(static_cast<ItemType>(9)), "9");
  try {
    codec->ParseValue("lure");
    // FAIL ends the test when nothing is thrown; the handler then has the exact message to check,
    // with the rejected text and the type's short name.
    FAIL();
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Value: 'lure' not defined in enum: 'ItemType'");
  }
  EXPECT_THROW(codec->ParseValue(""), platform::ArgumentNullException);
  // 300 does not fit the one-byte underlying type. The signed type below takes -1, the value
  // written as FF FF.
  EXPECT_THROW(codec->ParseValue("300"), platform::OverflowException);
  EXPECT_EQ(BaseLibrary::GetValue<CustomErrorCode>()->ParseValue("-1"), CustomErrorCode::InternalServerError);
  // A flag combination is given by its number, not by names.
  EXPECT_THROW(BaseLibrary::GetValue<BoosterTypeEnum>()->ParseValue("Weight, Chance"), platform::Exception);
  EXPECT_EQ(BaseLibrary::GetValue<BoosterTypeEnum>()->ParseValue("3"), static_cast<BoosterTypeEnum>(3));
}

}  // namespace
}  // namespace Orvendal::Testing
