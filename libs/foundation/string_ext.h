#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvendal::Extensions {

class StringExt {
 public:
  // Texts are kept as UTF-8 already: the encoding is their bytes, no BOM.
  static std::vector<uint8_t> GetUTF8Bytes(std::string_view text) { return {text.begin(), text.end()}; }
};

}  // namespace Orvendal::Extensions
