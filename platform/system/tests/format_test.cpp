#include "platform/system/format.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/system/exceptions.h"

namespace platform {
namespace {

struct FormatCase {
  const char* format;
  std::function<std::string(const char*)> run;
  const char* expected;
};

template <class... A>
std::function<std::string(const char*)> With(A... args) {
  return [=](const char* f) { return FormatText(f, args...); };
}

TEST(FormatComposite, CaseTable) {
  const DateTime date(2024, 3, 9, 7, 5, 3, 25, DateTimeKind::Utc);
  const FormatCase cases[] = {
      {"{0}", With(42), "42"},
      {"{0}", With(-7), "-7"},
      {"{0} and {0}", With("x"), "x and x"},
      {"{1}{0}", With(1, 2), "21"},
      {"{0}", With(true), "True"},
      {"{0}", With(1.5), "1.5"},
      {"{0}", With(0.1f), "0.1"},
      {"{0}", With(0.1 + 0.2), "0.30000000000000004"},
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
      {"{0}", With(1234567890123456.0), "1234567890123456"},
      {"{0}", With(1e7f), "1E+07"},
      {"{0}", With(16777216.0f), "16777216"},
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

TEST(FormatComposite, MalformedTextsThrow) {
  for (const char* bad : {"{", "}", "{0", "{x}", "{0,}", "{0:0.#", "a { b", "{1}", "{-1}"})
    EXPECT_THROW(FormatText(bad, 1), FormatException) << bad;
}

}  // namespace
}  // namespace platform
