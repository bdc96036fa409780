/*
 * Turns escaped control characters in texts into real ones, shortens type names and maps numbers
 * to letters. Both letter forms reduce their sum to a 16-bit code and share one UTF-8 encoder.
 */
#include "libs/game_utils/string_extensions.h"

#include "libs/foundation/numbers_extensions.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils {
namespace {

// Inserted text is not searched again. `from` must not be empty, or the search would never
// advance.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(text, pos, hit - pos);
    out.append(to);
  }
  // A hit moves `pos` past a non-empty `from`, so 0 here means no match and the text stays
  // untouched.
  if (pos == 0) return;
  out.append(text, pos);
  text = std::move(out);
}

std::string Utf8OfUnit(uint16_t unit) {
  if (unit >= 0xD800 && unit <= 0xDFFF) return "\xEF\xBF\xBD";
  std::string out;
  if (unit < 0x80) {
    out += static_cast<char>(unit);
  } else if (unit < 0x800) {
    out += static_cast<char>(0xC0 | (unit >> 6));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  } else {
    // Three bytes reach up to 0xFFFF: value 8299 gives code 8364 (0x20AC), encoded as E2 82 AC.
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  }
  return out;
}

}  // namespace

std::string StringExtensions::FixSpecialCharacters(std::optional<std::string_view> text) {
  if (!text) return "null";
  std::string out(*text);
  ReplaceAll(out, "\\n", "\n");
  ReplaceAll(out, "\\t", "\t");
  ReplaceAll(out, "\\r", "\r");
  return out;
}

std::string StringExtensions::ToShortTypeName(const platform::FormatArg& object) {
  if (object.kind() == platform::FormatArg::Kind::Null) throw platform::NullReferenceException();
  const std::string text = object.Format();
  const size_t dot = text.rfind('.');
  return dot == std::string::npos ? text : text.substr(dot + 1);
}

std::string StringExtensions::ToLetter(int32_t value) {
  // Adding as unsigned makes overflow wrap instead of being undefined; -1 gives 64, "@".
  return Utf8OfUnit(static_cast<uint16_t>(65u + static_cast<uint32_t>(value)));
}

std::string StringExtensions::ToLetter(float value) {
  // Truncation comes after the addition, so -0.5 gives 64.5, then 64, "@".
  const int32_t whole = NumbersExtensions::TruncateToInt(65.0f + value);
  return Utf8OfUnit(static_cast<uint16_t>(static_cast<uint32_t>(whole)));
}

}  // namespace Quellbay::Utils
