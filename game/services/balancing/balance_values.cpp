#include "game/services/balancing/balance_values.h"

#include <cmath>

#include "libs/foundation/numbers_extensions.h"

namespace game::services::balancing {

int32_t BalanceValues::ToInt32(float value) {
  if (std::isinf(value)) return INT32_MIN;
  return Quellbay::Utils::NumbersExtensions::TruncateToInt(static_cast<double>(value));
}

int16_t BalanceValues::ToInt16(float value) { return static_cast<int16_t>(ToInt32(value)); }

namespace {

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point that starts at `at` and its length in bytes; a byte that
// starts no well-formed sequence stands for itself (and is no white space).
std::pair<char32_t, size_t> DecodeAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return {0xFFFD, 1};
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
    c = (c << 6) | (next & 0x3F);
  }
  return {c, length};
}

}  // namespace

std::string TrimWhiteSpace(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    const auto [c, length] = DecodeAt(text, begin);
    if (!IsWhiteSpace(c)) break;
    begin += length;
  }
  // Walk forward from the first kept character, remembering where the last
  // non-space code point ends: UTF-8 is not read backwards safely.
  size_t end = begin;
  for (size_t at = begin; at < text.size();) {
    const auto [c, length] = DecodeAt(text, at);
    at += length;
    if (!IsWhiteSpace(c)) end = at;
  }
  return std::string(text.substr(begin, end - begin));
}

}  // namespace game::services::balancing
