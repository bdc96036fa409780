/*
 * Turns game seconds into dates and second counts into short texts. The day check and the
 * remaining-time calculation both go through CustomDateTimeUtils::Now, so they follow the game
 * clock.
 */
#include "libs/game_utils/time_formatter.h"

#include <fmt/format.h>

#include "libs/foundation/custom_date.h"

namespace Quellbay::Utils {

using Orvendal::Common::CustomDate;
using platform::DateTime;
using platform::TimeSpan;

DateTime CustomDateTimeUtils::Now() { return CustomDate::DateTimeFromSeconds(CustomDate::Now()); }

bool CustomDateTimeUtils::CheckDateIsToday(const DateTime& date) {
  // Both dates are compared in UTC, so the day changes at UTC midnight whatever the device's time
  // zone.
  const DateTime utc = date.ToUniversalTime();
  const DateTime now = Now();
  return utc.Year() == now.Year() && utc.Month() == now.Month() && utc.Day() == now.Day();
}

std::string TimeFormatter::FormatSeconds(int32_t seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  const TimeSpan abs = span.Duration();
  // The branches test the signed span while the digits come from the absolute one. A negative span
  // therefore fails this test and passes the next, ending in the minute form.
  if (span.Days() >= 1) return fmt::format("{}d {:02}:{:02}", abs.Days(), abs.Hours(), abs.Minutes());
  if (span.Hours() < 1) return fmt::format("{:02}:{:02}", abs.Minutes(), abs.Seconds());
  return fmt::format("{:02}:{:02}:{:02}", abs.Hours(), abs.Minutes(), abs.Seconds());
}

TimeSpan TimeFormatter::GetPositiveTimeSpan(const DateTime& to) {
  const TimeSpan span = to - CustomDateTimeUtils::Now();
  return span.TotalSeconds() > 0 ? span : TimeSpan::Zero();
}

}  // namespace Quellbay::Utils
