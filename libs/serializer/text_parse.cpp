/*
 * Turns text into integers, floating point numbers and booleans without consulting the process
 * locale. The parsers first trim white space. ParseFloating copies the number into a clean form
 * for std::from_chars, while ScanInteger only gathers sign and magnitude and leaves the range
 * check to the templates in the header. Wrong syntax and values out of range end in ThrowFormat
 * and ThrowOverflow.
 */
#include "libs/serializer/text_parse.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser::TextParse {
namespace {

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Adding 32 turns an ASCII capital into its small letter; other characters must match exactly.
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] + 32) : a[i];
    const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] + 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

template <class T>
T ParseFloating(std::string_view text, std::string_view typeName) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    // The sign is kept apart because from_chars accepts a leading '-' but no '+'.
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (EqualsIgnoreCase(s, "NaN")) return std::numeric_limits<T>::quiet_NaN();
  if (EqualsIgnoreCase(s, "Infinity"))
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();

  // Rebuild the number without group separators for from_chars, which reads
  // the C locale's syntax whatever the process locale is.
  std::string clean;
  clean.reserve(s.size() + 1);
  if (negative) clean += '-';
  size_t i = 0;
  // Needed only if from_chars reports a range error, to tell which side was missed. Leading zeros
  // do not count as significant: "007" has three digits, one of them significant.
  int intDigits = 0, significantIntDigits = 0, leadingFracZeros = 0;
  bool anyDigit = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      clean += s[i];
      ++intDigits;
      if (s[i] != '0' || significantIntDigits) ++significantIntDigits;
      anyDigit = true;
    } else if (s[i] == ',' && intDigits > 0) {
      // Commas are dropped wherever they follow a digit, whatever the group size: "1,234" and
      // "12,34" both pass, ",5" does not.
      continue;
    } else {
      break;
    }
  }
  if (i < s.size() && s[i] == '.') {
    clean += '.';
    ++i;
    bool nonZero = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      clean += s[i];
      anyDigit = true;
      if (s[i] != '0') nonZero = true;
      else if (!nonZero) ++leadingFracZeros;
    }
  }
  // Rejects texts such as "." or a lone sign, while "5." and ".5" have the digit they need.
  if (!anyDigit) ThrowFormat();
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    clean += 'e';
    const size_t expStart = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    const size_t digitsStart = i;
    for (; i < s.size() && IsDigit(s[i]); ++i) clean += s[i];
    if (i == digitsStart) ThrowFormat();
    std::from_chars(s.data() + digitsStart, s.data() + i, exponent);
    if (s[expStart] == '-') exponent = -exponent;
  }
  // Anything left over, such as a second point, is a syntax error.
  if (i != s.size()) ThrowFormat();

  T value{};
  const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small for the type reads as zero; too large is an overflow.
    const long long magnitude = significantIntDigits ? significantIntDigits + exponent : exponent - leadingFracZeros;
    // For double, "1e400" gives 1 + 400 = 401 and overflows, while "0.001e-400" gives -400 - 2 =
    // -402 and reads as zero, keeping its sign.
    if (magnitude <= 0) return negative ? -T(0) : T(0);
    ThrowOverflow(typeName);
  }
  if (res.ec != std::errc() || res.ptr != clean.data() + clean.size()) ThrowFormat();
  return value;
}

}  // namespace

// The result points into the caller's characters and is empty if there is only white space.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<IntegerText> ScanInteger(std::string_view text) {
  std::string_view s = Trim(text);
  IntegerText out;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    out.Negative = s[0] == '-';
    s.remove_prefix(1);
  }
  // A sign without digits is no integer.
  if (s.empty()) return std::nullopt;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, so the arithmetic cannot wrap: after 1844674407370955161 a 5
    // still fits and a 6 does not. The scan goes on after an overflow, so a later bad character
    // still counts as wrong syntax; Magnitude is then no longer the number of the text.
    if (out.Magnitude > (UINT64_MAX - digit) / 10) out.Overflow = true;
    else out.Magnitude = out.Magnitude * 10 + digit;
  }
  return out;
}

void ThrowOverflow(std::string_view typeName) {
  // The name brings its own article, as in "a Single".
  throw platform::OverflowException("Value was either too large or too small for " + std::string(typeName) + ".");
}

void ThrowFormat() { throw platform::FormatException(); }

float ParseFloat(std::string_view text) { return ParseFloating<float>(text, "a Single"); }
double ParseDouble(std::string_view text) { return ParseFloating<double>(text, "a Double"); }

bool ParseBoolean(std::string_view text) {
  // Numbers come first, and only 1 is true: "0" and "2" give false. "256" does not fit the byte,
  // matches neither word and ends in the format error.
  if (auto number = TryParseInteger<uint8_t>(text)) return *number == 1;
  const std::string_view s = Trim(text);
  if (EqualsIgnoreCase(s, "True")) return true;
  if (EqualsIgnoreCase(s, "False")) return false;
  throw platform::FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

}  // namespace Orvendal::ByteParser::TextParse
