#include "libs/serializer/value_types.h"

#include <vector>

#include "libs/serializer/text_parse.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Types {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void BadGuid() {
  throw platform::FormatException("Unrecognized Guid format.");
}

// Reads exactly `digits` hex digits of `s` from `at` into a number.
uint64_t Hex(std::string_view s, size_t& at, size_t digits) {
  if (at + digits > s.size()) BadGuid();
  uint64_t v = 0;
  for (size_t i = 0; i < digits; ++i) {
    const int h = HexValue(s[at + i]);
    if (h < 0) BadGuid();
    v = v << 4 | static_cast<uint64_t>(h);
  }
  at += digits;
  return v;
}

void Expect(std::string_view s, size_t& at, char c) {
  if (at >= s.size() || s[at] != c) BadGuid();
  ++at;
}

// "0x" and one up to `maxDigits` hex digits.
uint64_t HexField(std::string_view s, size_t& at, size_t maxDigits) {
  if (at + 2 > s.size() || s[at] != '0' || (s[at + 1] != 'x' && s[at + 1] != 'X')) BadGuid();
  at += 2;
  size_t n = 0;
  while (at + n < s.size() && HexValue(s[at + n]) >= 0) ++n;
  if (n == 0 || n > maxDigits) BadGuid();
  return Hex(s, at, n);
}

Guid FromFields(uint32_t a, uint16_t b, uint16_t c, const uint8_t* rest) {
  Guid g;
  for (int i = 0; i < 4; ++i) g.Bytes[i] = static_cast<uint8_t>(a >> (8 * i));
  g.Bytes[4] = static_cast<uint8_t>(b);
  g.Bytes[5] = static_cast<uint8_t>(b >> 8);
  g.Bytes[6] = static_cast<uint8_t>(c);
  g.Bytes[7] = static_cast<uint8_t>(c >> 8);
  for (int i = 0; i < 8; ++i) g.Bytes[8 + i] = rest[i];
  return g;
}

Guid ParseDigits(std::string_view s, bool dashes) {
  size_t at = 0;
  const auto a = static_cast<uint32_t>(Hex(s, at, 8));
  if (dashes) Expect(s, at, '-');
  const auto b = static_cast<uint16_t>(Hex(s, at, 4));
  if (dashes) Expect(s, at, '-');
  const auto c = static_cast<uint16_t>(Hex(s, at, 4));
  if (dashes) Expect(s, at, '-');
  uint8_t rest[8];
  for (int i = 0; i < 8; ++i) {
    if (i == 2 && dashes) Expect(s, at, '-');
    rest[i] = static_cast<uint8_t>(Hex(s, at, 2));
  }
  if (at != s.size()) BadGuid();
  return FromFields(a, b, c, rest);
}

Guid ParseHexFields(std::string_view text) {
  std::string s;
  for (char ch : text)
    if (ch != ' ' && (ch < '\t' || ch > '\r')) s += ch;
  size_t at = 0;
  Expect(s, at, '{');
  const auto a = static_cast<uint32_t>(HexField(s, at, 8));
  Expect(s, at, ',');
  const auto b = static_cast<uint16_t>(HexField(s, at, 4));
  Expect(s, at, ',');
  const auto c = static_cast<uint16_t>(HexField(s, at, 4));
  Expect(s, at, ',');
  Expect(s, at, '{');
  uint8_t rest[8];
  for (int i = 0; i < 8; ++i) {
    if (i) Expect(s, at, ',');
    rest[i] = static_cast<uint8_t>(HexField(s, at, 2));
  }
  Expect(s, at, '}');
  Expect(s, at, '}');
  if (at != s.size()) BadGuid();
  return FromFields(a, b, c, rest);
}

}  // namespace

Guid Guid::Parse(std::string_view text) {
  const std::string_view s = ByteParser::TextParse::Trim(text);
  if (s.size() == 32) return ParseDigits(s, false);
  if (s.size() == 36) return ParseDigits(s, true);
  if (s.size() == 38 && ((s.front() == '{' && s.back() == '}') || (s.front() == '(' && s.back() == ')')))
    return ParseDigits(s.substr(1, 36), true);
  if (!s.empty() && s.front() == '{' && s.find(',') != std::string_view::npos) return ParseHexFields(s);
  BadGuid();
}

std::string Guid::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  // Text order of the wire bytes: the three leading groups are little-endian.
  static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    const uint8_t b = Bytes[kOrder[i]];
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

}  // namespace Orvendal::Types

namespace Orvendal::Types::Structs {
using ByteParser::TextParse::ParseInteger;

ColorType::ColorType(std::string_view text) : Color(ParseInteger<int32_t>(text)) {}
ImageType::ImageType(std::string_view text) : ImageId(ParseInteger<int32_t>(text)) {}

Date::Date(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size() && pieces.size() < 3) {
    const size_t dot = text.find('.', start);
    const size_t end = dot == std::string_view::npos ? text.size() : dot;
    if (end > start) pieces.push_back(text.substr(start, end - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (pieces.size() < 3) throw platform::FormatException("Date should have the form day.month.year.");
  Day = ParseInteger<uint8_t>(pieces[0]);
  Month = ParseInteger<uint8_t>(pieces[1]);
  Year = ParseInteger<int16_t>(pieces[2]);
}

std::string Date::ToString() const {
  return std::to_string(Day) + "." + std::to_string(Month) + "." + std::to_string(Year);
}

}  // namespace Orvendal::Types::Structs
