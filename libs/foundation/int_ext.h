#pragma once
// Whole hours, days and years in seconds, in 32-bit arithmetic that wraps on
// overflow (computed unsigned, so the wrap is defined).
#include <cstdint>

#include "libs/foundation/custom_date.h"

namespace Orvendal::Extensions {

class IntExt {
 public:
  static int32_t Ago(int32_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(Common::CustomDate::Now()) - static_cast<uint32_t>(value));
  }
  static constexpr int32_t HoursInSeconds(int32_t value) { return Times(value, 3600); }
  static constexpr int32_t DaysInSeconds(int32_t value) { return Times(value, 86400); }
  static constexpr int32_t YearsInSeconds(int32_t value) { return Times(DaysInSeconds(value), 365); }
  static constexpr int32_t SecondsToHour(int32_t value) { return value / 3600; }

  static constexpr int32_t SecondsInDay = 86400;

 private:
  static constexpr int32_t Times(int32_t value, uint32_t factor) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) * factor);
  }
};

static_assert(IntExt::SecondsInDay == IntExt::DaysInSeconds(1));

}  // namespace Orvendal::Extensions
