#pragma once
// The event id a push data message carries: one to three decimal digits up
// to 255, nothing else (no sign, no blanks).
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quellbay::Utils {

std::optional<uint8_t> ParsePushEventId(std::string_view text);

}  // namespace Quellbay::Utils
