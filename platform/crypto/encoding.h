#pragma once
// Text encodings of bytes: Base64 (standard alphabet, padded), hex, and
// RFC 3986 escaping for URL components.
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"

namespace platform::crypto {

std::string Base64Encode(ByteSpan data);
inline std::string Base64Encode(std::string_view data) { return Base64Encode(AsBytes(data)); }
// Accepts only the padded standard alphabet with no whitespace; anything
// else gives nullopt (Try...) or a FormatException.
std::optional<Bytes> TryBase64Decode(std::string_view text);
Bytes Base64Decode(std::string_view text);

std::string ToHexUpper(ByteSpan data);
std::string ToHexLower(ByteSpan data);
// Either case; an odd length or a non-hex digit gives nullopt.
std::optional<Bytes> TryFromHex(std::string_view text);

// Keeps the unreserved characters (A-Z a-z 0-9 - . _ ~) and writes every
// other byte as %XX with upper-case hex digits.
std::string UrlEscape(std::string_view text);
// The inverse; a '%' not followed by two hex digits gives nullopt.
std::optional<std::string> TryUrlUnescape(std::string_view text);

}  // namespace platform::crypto
