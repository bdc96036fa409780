/*
 * Turns spaced hex literals into bytes, and values into spaced hex through DataTypeExt, so that
 * tests can compare wire forms as readable text.
 */
#pragma once
// Bytes as spaced hex ("0F 40") and the typed entry points the protocol tests share.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/serializer/data_type_ext.h"
#include "platform/crypto/encoding.h"

namespace ProtocolTesting {

// Text that TryFromHex rejects becomes an empty vector, not an error, so a mistyped literal reads
// as no bytes.
inline std::vector<uint8_t> Hex(std::string_view text) {
  std::string digits;
  for (const char c : text)
    if (c != ' ') digits.push_back(c);
  return platform::crypto::TryFromHex(digits).value_or(platform::crypto::Bytes{});
}

inline std::string ToHex(std::span<const uint8_t> bytes) {
  const std::string digits = platform::crypto::ToHexUpper(bytes);
  std::string text;
  // Two digits make one byte: "0F40" gives "0F", then " 40".
  for (size_t i = 0; i < digits.size(); i += 2) {
    if (i) text.push_back(' ');
    text.append(digits, i, 2);
  }
  return text;
}

template <class T>
std::string Encode(const T& value) {
  return ToHex(Orvendal::ByteParser::DataTypes::DataTypeExt::ToBytes(value));
}

template <class T>
T Decode(std::string_view hex, Orvendal::ByteParser::ReadStatus* status = nullptr) {
  // The status pointer goes on unchanged; its default is null.
  const std::vector<uint8_t> bytes = Hex(hex);
  return Orvendal::ByteParser::DataTypes::DataTypeExt::ToDataType<T>(bytes, status);
}

}  // namespace ProtocolTesting
