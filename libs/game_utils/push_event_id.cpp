#include "libs/game_utils/push_event_id.h"

namespace Quellbay::Utils {

std::optional<uint8_t> ParsePushEventId(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 255) return std::nullopt;
  return static_cast<uint8_t>(value);
}

}  // namespace Quellbay::Utils
