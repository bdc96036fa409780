/*
 * Cuts text into views that borrow the caller's characters, so those characters must outlive the
 * returned vector.
 */
#include "shared_model/text_parts.h"

namespace Common::Base::Text {

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    // Without a further separator the piece runs to the end, and the next start lands past the
    // size, which ends the loop. For "a,,b" the starts are 0, 2, 3 and then 5.
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace Common::Base::Text
