#pragma once
#include <string_view>
#include <vector>

namespace Common::Base::Text {

// The pieces of a text cut at every separator, empty pieces dropped, nothing trimmed.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator);

}  // namespace Common::Base::Text
