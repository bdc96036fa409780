#pragma once
// Byte arrays as text, for logs, tests and fixtures.
#include <cstdint>
#include <span>
#include <string>

namespace Orvendal::Extensions {

class ArrayExt {
 public:
  // Two upper-case hexadecimal digits per byte, in order, no separators.
  static std::string Hex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out(bytes.size() * 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
      out[2 * i] = kDigits[bytes[i] >> 4];
      out[2 * i + 1] = kDigits[bytes[i] & 0x0F];
    }
    return out;
  }
};

}  // namespace Orvendal::Extensions
