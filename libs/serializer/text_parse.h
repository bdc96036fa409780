#pragma once
// The text syntaxes of the simple values, independent of the process locale:
// integers (white space around, an optional sign, decimal digits), floating
// point numbers (group commas before the point, an optional fraction and
// exponent) and the boolean rule. Failures throw platform::FormatException,
// values outside the type's range platform::OverflowException.
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Orvendal::ByteParser::TextParse {

std::string_view Trim(std::string_view text);

// The magnitude and sign of an integer text, or nothing when the syntax is wrong.
struct IntegerText {
  bool Negative = false;
  bool Overflow = false;  // more than 64 bits of magnitude
  uint64_t Magnitude = 0;
};
std::optional<IntegerText> ScanInteger(std::string_view text);
[[noreturn]] void ThrowOverflow(std::string_view typeName);
[[noreturn]] void ThrowFormat();

// The .NET name of an integer type, for the overflow message.
template <class T>
constexpr std::string_view IntegerTypeName() {
  if constexpr (std::is_same_v<T, uint8_t>) return "an unsigned byte";
  else if constexpr (std::is_same_v<T, int8_t>) return "a signed byte";
  else if constexpr (std::is_same_v<T, int16_t>) return "an Int16";
  else if constexpr (std::is_same_v<T, uint16_t>) return "a UInt16";
  else if constexpr (std::is_same_v<T, int32_t>) return "an Int32";
  else if constexpr (std::is_same_v<T, uint32_t>) return "a UInt32";
  else if constexpr (std::is_same_v<T, int64_t>) return "an Int64";
  else return "a UInt64";
}

// The integer of a text if it has integer syntax and lies in T's range.
template <class T>
std::optional<T> TryParseInteger(std::string_view text, bool* overflow = nullptr) {
  const auto scanned = ScanInteger(text);
  if (!scanned) return std::nullopt;
  const bool fits = !scanned->Overflow && [&] {
    if (scanned->Negative) {
      if (scanned->Magnitude == 0) return true;
      if constexpr (std::is_unsigned_v<T>) return false;
      else return scanned->Magnitude <= static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1;
    }
    return scanned->Magnitude <= static_cast<uint64_t>(std::numeric_limits<T>::max());
  }();
  if (!fits) {
    if (overflow) *overflow = true;
    return std::nullopt;
  }
  if (scanned->Negative) return static_cast<T>(0 - scanned->Magnitude);
  return static_cast<T>(scanned->Magnitude);
}

template <class T>
T ParseInteger(std::string_view text) {
  bool overflow = false;
  if (auto value = TryParseInteger<T>(text, &overflow)) return *value;
  if (overflow) ThrowOverflow(IntegerTypeName<T>());
  ThrowFormat();
}

float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBoolean(std::string_view text);

}  // namespace Orvendal::ByteParser::TextParse
