// Arbitrary text through the decoders of text encodings: Base64, hex and URL
// unescaping, and the localised-text clean-up. What decodes must encode back
// to the same text (each has one canonical form, up to the case of hex
// digits), and any bytes must survive encoding and decoding unchanged.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "libs/game_utils/string_extensions.h"
#include "platform/crypto/encoding.h"
#include "platform/system/exceptions.h"

namespace {

using namespace platform::crypto;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

void Base64(std::string_view text, ByteSpan bytes) {
  if (const auto decoded = TryBase64Decode(text)) {
    Check(Base64Encode(*decoded) == text);
  } else {
    try {
      Base64Decode(text);
      Check(false);
    } catch (const platform::FormatException&) {
    }
  }
  Check(TryBase64Decode(Base64Encode(bytes)) == Bytes(bytes.begin(), bytes.end()));
}

void Hex(std::string_view text, ByteSpan bytes) {
  if (const auto decoded = TryFromHex(text)) {
    Check(ToHexLower(*decoded) == Lower(text));
    Check(Lower(ToHexUpper(*decoded)) == Lower(text));
  }
  Check(TryFromHex(ToHexUpper(bytes)) == Bytes(bytes.begin(), bytes.end()));
}

void Url(std::string_view text) {
  if (const auto decoded = TryUrlUnescape(text)) Check(TryUrlUnescape(UrlEscape(*decoded)) == decoded);
  Check(TryUrlUnescape(UrlEscape(text)) == std::string(text));
}

void Localised(std::string_view text) {
  using Quellbay::Utils::StringExtensions;
  Check(StringExtensions::FixSpecialCharacters(text).size() <= text.size());
  if (text.size() >= 4) {
    int32_t whole;
    float real;
    std::memcpy(&whole, text.data(), 4);
    std::memcpy(&real, text.data(), 4);
    for (const std::string& letter : {StringExtensions::ToLetter(whole), StringExtensions::ToLetter(real)})
      Check(!letter.empty() && letter.size() <= 3);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ByteSpan bytes(data, size);
  Base64(text, bytes);
  Hex(text, bytes);
  Url(text);
  Localised(text);
  return 0;
}
