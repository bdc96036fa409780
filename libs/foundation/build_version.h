#pragma once
// The build's version is three decimal parts ("2.5.1"): the server's route
// tag and the sign-in's version take its first three parts, so a shorter
// version is refused when the program is compiled, not when it first talks
// to the server.
#include <string_view>

namespace Orvendal::Common {

constexpr bool IsThreePartVersion(std::string_view version) {
  int parts = 1;
  bool digit = false;
  for (const char c : version) {
    if (c == '.') {
      if (!digit) return false;
      ++parts;
      digit = false;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      return false;
    }
  }
  return digit && parts == 3;
}

}  // namespace Orvendal::Common
