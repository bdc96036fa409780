#pragma once
// Text helpers of the core: UTF-8 bytes and splitting, for the codecs' text
// forms and the game's parsers.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvendal::Extensions {

class StringExt {
 public:
  // Texts are kept as UTF-8 already: the encoding is their bytes, no BOM.
  static std::vector<uint8_t> GetUTF8Bytes(std::string_view text) { return {text.begin(), text.end()}; }

  // The pieces of `text` between occurrences of `separator`, empty pieces
  // dropped, nothing trimmed: "a,,b," gives "a", "b". The pieces view `text`.
  static std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separator);
  // The pieces of `text` between any one of the characters of `separators`;
  // empty pieces are dropped unless `keepEmpty`. Nothing is trimmed.
  static std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators,
                                                  bool keepEmpty = false);
};

}  // namespace Orvendal::Extensions
