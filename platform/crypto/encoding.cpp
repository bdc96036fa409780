/*
 * Converts bytes to and from Base64, hex and percent-escaped text. The decoders are strict: they
 * stop at the first malformed character and return nullopt, without any partial output.
 * Base64Decode wraps TryBase64Decode and turns that nullopt into an exception. Both hex writers
 * share one routine and differ only in the digits they pass.
 */
#include "platform/crypto/encoding.h"

#include <array>

#include "platform/system/exceptions.h"

namespace platform::crypto {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time as the inverse of kBase64. Every other byte maps to -1, '=' included,
// which is how misplaced padding gets refused.
constexpr std::array<int8_t, 256> MakeBase64Table() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (size_t i = 0; i < kBase64.size(); ++i) table[static_cast<unsigned char>(kBase64[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr auto kBase64Table = MakeBase64Table();

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `digits` must hold 16 characters, indexed by nibble: 0x9F gives digits[9], then digits[15].
std::string ToHex(ByteSpan data, std::string_view digits) {
  std::string out;
  out.reserve(data.size() * 2);
  for (auto b : data) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0xF]);
  }
  return out;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string Base64Encode(ByteSpan data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    // Three bytes make 24 bits, read as four 6-bit indexes: "foo" is 0x666F6F, giving 25, 38, 61,
    // 47, or "Zm9v".
    uint32_t n = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    out.push_back(kBase64[(n >> 18) & 63]);
    out.push_back(kBase64[(n >> 12) & 63]);
    out.push_back(kBase64[(n >> 6) & 63]);
    out.push_back(kBase64[n & 63]);
  }
  size_t rest = data.size() - i;
  if (rest > 0) {
    // The missing bytes count as zero bits: "f" is 0x660000, giving 25 and 32, so "Zg" and two
    // '='.
    uint32_t n = uint32_t{data[i]} << 16;
    if (rest == 2) n |= uint32_t{data[i + 1]} << 8;
    out.push_back(kBase64[(n >> 18) & 63]);
    out.push_back(kBase64[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kBase64[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::optional<Bytes> TryBase64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  // A non-empty text has at least four characters here, so looking at the last but one stays in
  // range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    // Only the last group may be padded; in earlier groups '=' reaches the table and is refused.
    size_t valid = last ? 4 - padding : 4;
    uint32_t n = 0;
    for (size_t j = 0; j < 4; ++j) {
      int v = 0;
      if (j < valid) {
        v = kBase64Table[static_cast<unsigned char>(text[i + j])];
        if (v < 0) return std::nullopt;
      }
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    // Bits past the last whole byte must be zero, so each byte string has
    // exactly one encoding.
    if ((valid == 2 && (n & 0xFFFF) != 0) || (valid == 3 && (n & 0xFF) != 0)) return std::nullopt;
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (valid > 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (valid > 3) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

Bytes Base64Decode(std::string_view text) {
  auto bytes = TryBase64Decode(text);
  if (!bytes) {
    throw FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
        "characters, or an illegal character among the padding characters.");
  }
  return std::move(*bytes);
}

std::string ToHexUpper(ByteSpan data) { return ToHex(data, "0123456789ABCDEF"); }

std::string ToHexLower(ByteSpan data) { return ToHex(data, "0123456789abcdef"); }

std::optional<Bytes> TryFromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = HexValue(text[i]);
    int lo = HexValue(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one byte, high nibble first: "9f" gives 9 << 4 | 15, or 0x9F.
    out.push_back(static_cast<uint8_t>(hi << 4 | lo));
  }
  return out;
}

std::string UrlEscape(std::string_view text) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Shifting a negative char would give a negative index below, so the byte is made unsigned
    // first. 0xC3 then becomes "%C3".
    auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kDigits[c >> 4]);
      out.push_back(kDigits[c & 0xF]);
    }
  }
  return out;
}

std::optional<std::string> TryUrlUnescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Everything but '%' is copied as it is, so '+' stays '+' and does not become a space.
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // Both digits must lie inside the text: for "a%4", i is 1 and 1 + 2 reaches the size 3, so it
    // is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = HexValue(text[i + 1]);
    int lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi << 4 | lo));
    // Skips the two digits; the loop's own increment steps past the '%'.
    i += 2;
  }
  return out;
}

}  // namespace platform::crypto
