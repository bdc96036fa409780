#pragma once
// Clean-up of localised texts and small text forms.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/format.h"

namespace Quellbay::Utils {

class StringExtensions {
 public:
  // Escaped "\n", "\t" and "\r" become the characters; an absent text gives "null".
  static std::string FixSpecialCharacters(std::optional<std::string_view> text);
  // The object's text after its last full stop.
  static std::string ToShortTypeName(const platform::FormatArg& object);
  // The character with code 65 + value (A for 0), UTF-8 encoded. The code is
  // a 16-bit unit: it wraps modulo 65536, and a lone surrogate gives U+FFFD.
  static std::string ToLetter(int32_t value);
  // 65 + value truncated toward zero, saturated to int32 first (NaN counts
  // as 0, giving the character with code 0), then as above.
  static std::string ToLetter(float value);
};

}  // namespace Quellbay::Utils
