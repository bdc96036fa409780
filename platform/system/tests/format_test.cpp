/*
 * Checks the text that composite formats and single arguments give for numbers, dates and spans,
 * down to rounding, exponents and signs. Most tests walk a table of format, arguments and expected
 * text, with the format string printed on failure to identify the row. Others change a copy of the
 * invariant culture to see its symbols reach the output, or pass broken formats and expect an
 * exception. Widths, literals and escapes are tested together with the values, since one format
 * string can mix them all.
 */
#include "platform/system/format.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <tuple>
#include <utility>

#include "platform/system/exceptions.h"

namespace platform {
namespace {

// The function hides the argument types, so rows with different arguments fit in one array; it
// takes the format as a parameter so that the row states it once.
struct FormatCase {
  const char* format;
  std::function<std::string(const char*)> run;
  const char* expected;
};

template <class... A>
std::function<std::string(const char*)> With(A... args) {
  // Captures by value, because the arguments are gone by the time the row runs. A string literal
  // is captured as a pointer, which stays valid.
  return [=](const char* f) { return FormatText(f, args...); };
}

TEST(FormatComposite, CaseTable) {
  const DateTime date(2024, 3, 9, 7, 5, 3, 25, DateTimeKind::Utc);
  // Patterns round the decimal digits, not the exact binary value: 1.005 is stored slightly below
  // the tie and still gives 1.01 under "0.##". A negative number that rounds to zero loses its
  // sign there, so -0.001 gives "0". Without a pattern 0.1 + 0.2 shows as 0.3, as 15 digits hide
  // the error that "R" reveals. Doubled braces print one brace, and an argument that no item uses
  // is no error.
  const FormatCase cases[] = {
      {"{0}", With(42), "42"},
      {"{0}", With(-7), "-7"},
      {"{0} and {0}", With("x"), "x and x"},
      {"{1}{0}", With(1, 2), "21"},
      {"{0}", With(true), "True"},
      {"{0}", With(1.5), "1.5"},
      {"{0}", With(0.1f), "0.1"},
      {"{0}", With(0.1 + 0.2), "0.3"},
      {"{0:R}", With(0.1 + 0.2), "0.30000000000000004"},
      {"{0}", With(0.33333334f), "0.3333333"},
      {"{0,10}", With(2.5f), "       2.5"},
      {"{0,-10}", With(2.5f), "2.5       "},
      {"{0}", With(1e20), "1E+20"},
      {"{0}", With(-0.00001), "-1E-05"},
      {"{0}", With(123456.7f), "123456.7"},
      {"{1:O}", With(0, date), "2024-03-09T07:05:03.0250000Z"},
      {"{0:0.##}", With(2.0), "2"},
      {"{0:0.##}", With(2.456), "2.46"},
      {"{0:0.##}", With(-2.456), "-2.46"},
      {"{0:0.##}", With(0.125), "0.13"},
      {"{0:0.##}", With(1.005), "1.01"},
      {"{0:0.##}", With(1.005f), "1.01"},
      {"{0:0.##}", With(-0.001), "0"},
      {"{0:0.00}", With(3.0), "3.00"},
      {"{0:0.00}", With(-1.5f), "-1.50"},
      {"{0:0.00}", With(999.999), "1000.00"},
      {"{0:N0}", With(1234567), "1,234,567"},
      {"{0:N0}", With(-1234567), "-1,234,567"},
      {"{0:N0}", With(1234.5), "1,235"},
      {"{0}", With(0.0001), "0.0001"},
      {"{0}", With(1e15), "1E+15"},
      {"{0}", With(1234567890123456.0), "1.23456789012346E+15"},
      {"{0:R}", With(1234567890123456.0), "1234567890123456"},
      {"{0}", With(1e7f), "1E+07"},
      {"{0}", With(16777216.0f), "1.677722E+07"},
      {"{0:R}", With(16777216.0f), "16777216"},
      {"{0:N0}", With(0.4), "0"},
      {"{0:N2}", With(1234.5), "1,234.50"},
      {"[{0,5}]", With(42), "[   42]"},
      {"[{0,-5}]", With(42), "[42   ]"},
      {"[{0,6:0.0}]", With(1.25), "[   1.3]"},
      {"{{{0}}}", With(7), "{7}"},
      {"}}{{", With(), "}{"},
      {"", With(1), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.run(c.format), c.expected) << c.format;
}

// The general form that every float takes without a format string or with
// "G": 7 significant digits for a float, 15 for a double, rounded half away
// from zero, exponent form below 1E-04 and from the digit count up.
TEST(FloatText, GeneralForm) {
  const volatile float a = 7.3f, b = 5.1f;  // subtracted at run time, in float
  // The choice of form follows the rounding. 99999999999999.99 rounds up to 1 with 14 zeros, which
  // has 15 digits and stays plain, while 999999999999999.9 rounds up to 1E+15 and takes the
  // exponent. The exponent has at least two digits, as in 1E-05, and grows to three for 1E-300.
  const std::pair<FormatArg, const char*> cases[] = {
      {0.33333334f, "0.3333333"},
      {a - b, "2.2"},
      {16.666666f, "16.66667"},
      {1.5f, "1.5"},
      {0.1f, "0.1"},
      {100.0f, "100"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {0.3333333333333333, "0.333333333333333"},
      {0.1, "0.1"},
      {1e15, "1E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      // Rounding that carries into the next power of ten.
      {9.9999995e-33f, "1E-32"},
      {9999999.0f, "9999999"},
      {999999999999999.9, "1E+15"},
      {99999999999999.99, "100000000000000"},
      {-2.5f, "-2.5"},
      {-1.5e-7f, "-1.5E-07"},
      {1e-300, "1E-300"},
      {3.4028235e38f, "3.402823E+38"},
      {1.4e-45f, "1.401298E-45"},
      // Exact ties round away from zero (to even they would end in 2, 6, 4).
      {1234.5625f, "1234.563"},
      {12345665.0f, "1.234567E+07"},
      {1234567890123445.0, "1.23456789012345E+15"},
      {-1234.5625f, "-1234.563"},
      // Signed zero and the non-numbers, as the codec writes them.
      {-0.0f, "-0"},
      {0.0, "0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  // The same value goes through three routes, with no format, with "G" and inside a composite
  // text, which have to agree.
  for (const auto& [arg, text] : cases) {
    EXPECT_EQ(arg.Format(), text);
    EXPECT_EQ(arg.Format("G"), text);
    EXPECT_EQ(FormatComposite("{0}", std::span(&arg, 1)), text);
  }
  // The direct functions give the same 7 and 15 digits as the arguments do.
  EXPECT_EQ(FloatToString(a - b), "2.2");
  EXPECT_EQ(DoubleToString(1.0 / 3), "0.333333333333333");
}

// "R" keeps the shortest text that reads back; "G" with digits rounds to
// them, an exact tie away from zero and anything else to the nearest.
TEST(FloatText, RoundTripAndExplicitDigits) {
  const volatile float a = 7.3f, b = 5.1f;
  // With digits given, the exponent form starts at that count: 123456 under "G3" has exponent 5
  // and becomes 1.23E+05. "G0" acts like plain "G" and keeps the 7 digits of a float. The exact
  // value decides here, so 2.675 goes down to 2.67, and 0.1f under "G9" shows the float's own
  // error.
  const std::tuple<FormatArg, const char*, const char*> cases[] = {
      {0.33333334f, "R", "0.33333334"},
      {a - b, "R", "2.2000003"},
      {0.1f, "R", "0.1"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
      {-0.0, "R", "-0"},
      {0.1f, "G9", "0.100000001"},
      {0.1, "G17", "0.10000000000000001"},
      {2.675, "G3", "2.67"},  // just below the tie in binary
      {0.125, "G2", "0.13"},
      {-0.125, "G2", "-0.13"},
      {123456.0, "G3", "1.23E+05"},
      {0.33333334f, "G0", "0.3333333"},
  };
  for (const auto& [arg, spec, text] : cases) EXPECT_EQ(arg.Format(spec), text) << spec;
}

// The same text in any culture but for its symbols.
TEST(FloatText, CultureSymbols) {
  // A copy, so the shared invariant table stays unchanged for other tests.
  Culture comma = Culture::Invariant();
  comma.DecimalSeparator = ",";
  comma.NegativeSign = "~";
  const FormatArg args[] = {-16.666666f, 1.5e-7};
  // The negative sign is also used in the exponent, so 1.5e-7 becomes 1,5E~07.
  EXPECT_EQ(FormatComposite("{0}|{1}|{0:R}", args, comma), "~16,66667|1,5E~07|~16,666666");
}

// The cast drops any fraction of a tick instead of rounding to the millisecond as FromFloatSeconds
// does; 1.5 gives 15,000,000 ticks.
TimeSpan Seconds(double s) { return TimeSpan::FromTicks(static_cast<int64_t>(s * TimeSpan::TicksPerSecond)); }

// Texts the game's screens and logs show, with the values that produce them.
TEST(FormatComposite, GameTexts) {
  const DateTime may(2024, 5, 9, 18, 30, 0, 0, DateTimeKind::Utc);
  const DateTime march(2024, 3, 9, 7, 5, 3, 25, DateTimeKind::Utc);
  // Span letters give components, not totals: 3725 seconds is 1 h 2 min 5 s, so "mm\:ss" shows
  // 02:05 and the hour is lost. A single letter alone would be read as a standard format, so "%d"
  // marks it as a custom one. An index may have leading zeros: "{00:mm}" means argument 0.
  const FormatCase cases[] = {
      {"{0:mm\\:ss}", With(Seconds(3725)), "02:05"},
      {"{00:mm}:{00:ss}", With(Seconds(3725)), "02:05"},
      {"{0:m\\:ss}", With(Seconds(245)), "4:05"},
      {"{0:%d}d {0:%h}h ", With(Seconds(90061)), "1d 1h "},
      {"{0:%d}d {0:%h}h ", With(Seconds(86400)), "1d 0h "},
      {"{0:%h}h {0:%m}m ", With(Seconds(3725)), "1h 2m "},
      {"{0:%h}h {0:%m}m ", With(Seconds(3600)), "1h 0m "},
      {"{0:%m}m {0:%s}s", With(Seconds(125)), "2m 5s"},
      {"{0:%m}m {0:%s}s", With(Seconds(60)), "1m 0s"},
      {"{0:%s}s", With(Seconds(59)), "59s"},
      {"{0:%d}d {00:hh}h", With(Seconds(90000)), "1d 01h"},
      {"{0:%d}d {00:hh}h", With(Seconds(86400)), "1d 00h"},
      {"{0:%h}h {00:mm}m", With(Seconds(3660)), "1h 01m"},
      {"{0:%m}m {00:ss}s", With(Seconds(125)), "2m 05s"},
      {"{0:%m}m", With(Seconds(120)), "2m"},
      {"Scheduled new finish check in {0:g} and periodic update each {1:g}",
       With(TimeSpan::FromHours(3), TimeSpan::FromMinutes(15)),
       "Scheduled new finish check in 3:00:00 and periodic update each 0:15:00"},
      {"Simulating initial score at {0:g} for {1}h, initial score: {2}", With(may, 18, 120),
       "Simulating initial score at 05/09/2024 18:30 for 18h, initial score: 120"},
      {"{0:# 000}", With(1234.0f), "1 234"},
      {"{0:# 000}", With(1000), "1 000"},
      {"{0:# 000}", With(9999.0), "9 999"},
      {"{0:0.##}M", With(1.23), "1.23M"},
      {"{0:0.##}M", With(1.0), "1M"},
      {"{0:0.#}K", With(999.9), "999.9K"},
      {"{0:0.#}-{1:0.#} K", With(1.5, 2.5), "1.5-2.5 K"},
      {"{0:0}-{1:0} K", With(150.0, 200.0), "150-200 K"},
      {"{0:MM/dd/yyyy}", With(may), "05/09/2024"},
      {"{0:dd/MM/yyyy}", With(may), "09/05/2024"},
      {"{0:MMMM/dd/yyyy}", With(may), "May/09/2024"},
      {"{0:dd/MMMM/yyyy}", With(march), "09/March/2024"},
      {"{0}\n{1:F2}%", With("Loading", 50.0), "Loading\n50.00%"},
      {"{0}\n{1:F2}%", With("Loading", 100.0 / 3), "Loading\n33.33%"},
      {"{0:D}", With(7), "7"},
      {"+{0}%", With(static_cast<int16_t>(15)), "+15%"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.run(c.format), c.expected) << c.format;
}

TEST(FormatComposite, SpanDateAndPatternForms) {
  const DateTime date(2024, 3, 9, 7, 5, 3, 25, DateTimeKind::Utc);
  // 1e80 has 81 digits: "100" and 26 groups of three zeros. The table below keeps a pointer into
  // this string, so it must be complete before the table is built and stay unchanged while the
  // rows run.
  std::string grouped1e80 = "100";
  for (int i = 0; i < 26; ++i) grouped1e80 += ",000";
  // Optional fraction digits treat the dot differently: a span of 5 seconds under "ss\.FFF" keeps
  // it as "05.", while a date drops it and ends in 07:05:03. A comma between digit places groups,
  // but one after the last place divides by a thousand: 1500 under "0," is 1.5 and rounds to 2,
  // and two commas turn 1234567890 into 1,235. A quote left open is accepted in a numeric pattern,
  // though span and date patterns refuse it.
  const FormatCase cases[] = {
      // Spans: "c" and "g" carry the sign, custom patterns never do.
      {"{0}", With(Seconds(-3725)), "-01:02:05"},
      {"{0:c}", With(Seconds(90061.5)), "1.01:01:01.5000000"},
      {"{0:g}", With(Seconds(-3725)), "-1:02:05"},
      {"{0:g}", With(Seconds(90061.25)), "1:1:01:01.25"},
      {"{0:G}", With(Seconds(-3725)), "-0:01:02:05.0000000"},
      {"{0:%h}", With(Seconds(-3725)), "1"},
      {"{0:\\-mm\\:ss}", With(Seconds(-3725)), "-02:05"},
      {"{0:dddddddd}", With(Seconds(90061)), "00000001"},
      {"{0:h' h 'mm\" min\"}", With(Seconds(3725)), "1 h 02 min"},
      {"{0:ss\\.fff}", With(Seconds(5.1234567)), "05.123"},
      {"{0:ss\\.fffffff}", With(TimeSpan::FromTicks(50'000'001)), "05.0000001"},
      {"{0:ss\\.FFF}", With(Seconds(5.1)), "05.1"},
      {"{0:ss\\.FFF}", With(Seconds(5)), "05."},
      {"{0:%F}", With(Seconds(0.05)), ""},
      {"{0:'x\\'y'}", With(Seconds(1)), "x'y"},
      // Dates, invariant culture.
      {"{0:g}", With(date), "03/09/2024 07:05"},
      {"{0:G}", With(date), "03/09/2024 07:05:03"},
      {"{0}", With(date), "03/09/2024 07:05:03"},
      {"{0:d}", With(date), "03/09/2024"},
      {"{0:D}", With(date), "Saturday, 09 March 2024"},
      {"{0:t}", With(date), "07:05"},
      {"{0:T}", With(date), "07:05:03"},
      {"{0:O}", With(date), "2024-03-09T07:05:03.0250000Z"},
      {"{0:s}", With(date), "2024-03-09T07:05:03"},
      {"{0:u}", With(date), "2024-03-09 07:05:03Z"},
      {"{0:ddd, MMM d}", With(date), "Sat, Mar 9"},
      {"{0:%d}", With(date), "9"},
      {"{0:h:mm tt}", With(date.AddHours(12)), "7:05 PM"},
      {"{0:HH:mm:ss.FFF}", With(date), "07:05:03.025"},
      {"{0:HH:mm:ss.FFF}", With(date.AddMilliseconds(-25)), "07:05:03"},
      {"{0:yyyy'-'MM 'at' HH\\h}", With(date), "2024-03 at 07h"},
      {"{0:zzz}", With(date), "+00:00"},
      // Custom numeric patterns: literals stay between the digit places,
      // digits beyond them go at the first place, commas group or scale.
      {"{0:# 000}", With(12345), "12 345"},
      {"{0:# 000}", With(1234567.0), "1234 567"},
      {"{0:# 000}", With(-1234), "-1 234"},
      {"{0:# 000}", With(999), " 999"},
      {"{0:#,0}", With(1234567), "1,234,567"},
      {"{0:#,##0.00}", With(-1234.5), "-1,234.50"},
      {"{0:#,#}", With(0), ""},
      {"{0:#,##0}", With(999.6), "1,000"},
      {"{0:#,0}", With(1e80), grouped1e80.c_str()},
      {"{0:0,}", With(1500), "2"},
      {"{0:#,##0,,}M", With(1234567890), "1,235M"},
      {"{0:0.0%}", With(0.1234), "12.3%"},
      {"{0:00-00}", With(1234), "12-34"},
      {"{0:0 'pts'}", With(5u), "5 pts"},
      {"{0:0 'pts}", With(5u), "5 pts"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.run(c.format), c.expected) << c.format;
}

// A culture is a table: its separators and names reach every form.
TEST(FormatComposite, CultureTableReachesEveryForm) {
  // Comma and dot swap roles in the output only: "#,0.0" is still written with the invariant
  // symbols and gives 1.234,5.
  Culture comma = Culture::Invariant();
  comma.DecimalSeparator = ",";
  comma.GroupSeparator = ".";
  comma.DateSeparator = ".";
  // The n marks where the number goes, so this pattern has no space before the sign.
  comma.PercentPositivePattern = "n%";
  // Month names count from zero, so index 2 is March.
  comma.MonthNames[2] = "Maerz";
  const DateTime date(2024, 3, 9, 7, 5, 3, 0);
  const FormatArg args[] = {1234.5, 1234567, Seconds(1.5), date, 0.125};
  EXPECT_EQ(FormatComposite("{0:N2}|{0:#,0.0}|{1:N0}|{2:g}|{3:dd/MMMM}|{3:d}|{4:P1}|{0}", args, comma),
            "1.234,50|1.234,5|1.234.567|0:00:01,5|09.Maerz|03.09.2024|12,5%|1234,5");
}

TEST(FormatComposite, BadSpecificationsThrowNamingTheFormat) {
  const TimeSpan span = Seconds(3725);
  const DateTime date(2024, 3, 9);
  // In a span pattern a colon needs a backslash, so "hh:mm" fails. Other rows repeat a letter too
  // often, leave a quote open, end in a lone backslash, or have a percent sign with no letter
  // after it. The limits differ by type: seven f's are the most a date takes, and "Q" is no
  // standard date format.
  const std::pair<const char*, FormatArg> cases[] = {
      {"hh:mm", span},  {"x", span},  {"hhh", span},     {"fffffffff", span}, {"mm'min", span},
      {"mm\\", span},   {"%", span},  {"%%", span},      {"ddddddddd", span}, {"Q", date},
      {"HH'h", date},   {"ffffffff", date}, {"HH\\", date}, {"%%d", date},
  };
  for (const auto& [format, arg] : cases) {
    // Caught by hand because the message is examined too. An exception of another type is not
    // caught here and fails the test.
    try {
      arg.Format(format);
      ADD_FAILURE() << format << " did not throw";
    } catch (const FormatException& e) {
      // The message has to quote the format exactly as it was passed.
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + format + "\""), std::string::npos) << e.what();
    }
  }
}

TEST(FormatComposite, MalformedTextsThrow) {
  // One argument is passed, so "{1}" is well written but points past the end. The others have an
  // unpaired brace, an index that is not a plain number, or a width left empty after its comma.
  for (const char* bad : {"{", "}", "{0", "{x}", "{0,}", "{0:0.#", "a { b", "{1}", "{-1}"})
    EXPECT_THROW(FormatText(bad, 1), FormatException) << bad;
}

}  // namespace
}  // namespace platform
