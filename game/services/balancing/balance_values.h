#pragma once
// The conversions every balancing accessor shares: balance floats used as
// counts, prices and thresholds, and texts taken from balance rows.
#include <cstdint>
#include <string>
#include <string_view>

namespace game::services::balancing {

struct BalanceValues {
  // Truncation toward zero (3.9 gives 3, -3.9 gives -3). Either infinity
  // gives -2147483648, as the game has always read it (a tutorial offer id
  // of 0 relies on it); NaN gives 0 and finite values past the 32-bit range
  // saturate. Never a plain float-to-int cast, whose result is undefined there.
  static int32_t ToInt32(float value);
  // The 32-bit result narrowed by modulo: 40000.9 gives -25536.
  static int16_t ToInt16(float value);
  // An area id taken as a 16-bit row key, narrowed by modulo.
  static int16_t ToAreaKey(int32_t areaId) { return static_cast<int16_t>(areaId); }
};

// The text without Unicode white space at either end (U+00A0 and the other
// space separators included); the text is UTF-8.
std::string TrimWhiteSpace(std::string_view text);

}  // namespace game::services::balancing
