#pragma once
// Remaining-time texts and game seconds as calendar dates.
#include <cstdint>
#include <string>

#include "platform/system/date_time.h"

namespace Quellbay::Utils {

class CustomDateTimeUtils {
 public:
  // DateTimeFromSeconds of the game clock: whole seconds, kind UTC, carrying
  // the shift twice like every date made from game seconds.
  static platform::DateTime Now();
  // A local or unspecified date is taken as device local time.
  static bool CheckDateIsToday(const platform::DateTime& date);
};

class TimeFormatter {
 public:
  // "1d 01:01" from one day on, "01:05:07" from one hour, else "05:07".
  // Components print as absolute values: a negative count is always in the
  // minute form (-65 gives "01:05", -3600 gives "00:00").
  static std::string FormatSeconds(int32_t seconds);
  // From CustomDateTimeUtils::Now to `to`, or zero when that is not ahead.
  static platform::TimeSpan GetPositiveTimeSpan(const platform::DateTime& to);
};

}  // namespace Quellbay::Utils
