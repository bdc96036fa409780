/*
 * Cuts a text into views in one pass from left to right: find the next separator, emit the piece
 * before it, step past it, and stop once the last piece is out.
 */
#include "libs/foundation/string_ext.h"

namespace Orvendal::Extensions {

std::vector<std::string_view> StringExt::SplitDroppingEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  if (separator.empty()) {  // nothing to split at: the one piece, unless empty
    if (!text.empty()) pieces.push_back(text);
    return pieces;
  }
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    const size_t end = at == std::string_view::npos ? text.size() : at;
    if (end > start) pieces.push_back(text.substr(start, end - start));
    if (at == std::string_view::npos) return pieces;
    // Steps over the whole separator, so matches never overlap: "a:::b" split at "::" gives "a"
    // and ":b".
    start = at + separator.size();
  }
}

std::vector<std::string_view> StringExt::SplitAtAny(std::string_view text, std::string_view separators, bool keepEmpty) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find_first_of(separators, start);
    const size_t end = at == std::string_view::npos ? text.size() : at;
    // After a trailing separator `start` equals the text's size, which substr accepts.
    if (keepEmpty || end > start) pieces.push_back(text.substr(start, end - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

}  // namespace Orvendal::Extensions
