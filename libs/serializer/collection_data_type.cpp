/*
 * Cuts text at each separator character into views of the caller's buffer, so that buffer must
 * outlive the pieces.
 */
#include "libs/serializer/collection_data_type.h"

namespace Orvendal::ByteParser::DataTypes::detail {

std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators, bool keepEmpty) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find_first_of(separators, start);
    const size_t end = at == std::string_view::npos ? text.size() : at;
    // Splitting "a,,b" at "," gives "a", "", "b" with keepEmpty, else "a", "b".
    if (keepEmpty || end > start) pieces.push_back(text.substr(start, end - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

}  // namespace Orvendal::ByteParser::DataTypes::detail
