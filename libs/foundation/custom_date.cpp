/*
 * Turns tick counts and the device's UTC clock into seconds counted from StartDateTime. A span is
 * first built in ticks, with or without the shift, and ToWholeSeconds then cuts it to an int32.
 * The shift has to enter this path once, so the NoShift pair serves ticks that already carry it.
 */
#include "libs/foundation/custom_date.h"

#include "libs/foundation/numbers_extensions.h"
#include "platform/system/device_clock.h"

namespace Orvendal::Common {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DeviceClock;
using platform::TimeSpan;

int32_t CustomDate::ToWholeSeconds(TimeSpan span) {
  return Quellbay::Utils::NumbersExtensions::TruncateToInt(span.TotalSeconds());
}

TimeSpan CustomDate::TimeSpanSinceRefenceDate(int64_t ticks) {
  return TimeSpan{ticks - StartDateTime.Ticks() + timeShift.load(std::memory_order_relaxed) * TimeSpan::TicksPerMillisecond};
}

TimeSpan CustomDate::TimeSpanSinceRefenceDateNoShift(int64_t ticks) { return TimeSpan{ticks - StartDateTime.Ticks()}; }

// With a shift of -2500 ms, ticks 10 s after StartDateTime give a span of 7.5 s and so 7.
int32_t CustomDate::SecondsSinceReferenceTicks(int64_t ticks) { return ToWholeSeconds(TimeSpanSinceRefenceDate(ticks)); }

int32_t CustomDate::SecondsSinceReferenceTicksNoShift(int64_t ticks) {
  return ToWholeSeconds(TimeSpanSinceRefenceDateNoShift(ticks));
}

int32_t CustomDate::Now() { return SecondsSinceReferenceDate(DeviceClock::UtcNow()); }

double CustomDate::RealNow() { return TimeSpanSinceRefenceDate(DeviceClock::UtcNow().Ticks()).TotalSeconds(); }

DateTime CustomDate::FixedNow() {
  return DeviceClock::UtcNow().AddMilliseconds(static_cast<double>(timeShift.load(std::memory_order_relaxed)));
}

// Date() drops the time of day, so the result is the next UTC midnight on the shifted clock; at
// exactly midnight it lies a full day ahead.
int32_t CustomDate::BeginOfNextDay() {
  // FixedNow already carries the shift.
  return SecondsSinceReferenceTicksNoShift(FixedNow().Date().AddDays(1).Ticks());
}

DateTime CustomDate::DateTimeFromSeconds(int32_t seconds) {
  return StartDateTime.AddMilliseconds(static_cast<double>(timeShift.load(std::memory_order_relaxed)))
      .AddSeconds(seconds)
      .WithKind(DateTimeKind::Utc);
}

}  // namespace Orvendal::Common
