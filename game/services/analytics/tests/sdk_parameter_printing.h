#pragma once
// Readable failures for SDK parameters.
#include <ostream>

#include "platform/sdk/analytics_sdk.h"

namespace platform::sdk {
inline void PrintTo(const AnalyticsParameter& parameter, std::ostream* os) { *os << ToString(parameter); }
}  // namespace platform::sdk
