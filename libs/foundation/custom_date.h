#pragma once
// The game clock: whole seconds since 2000-01-01 00:00:00 UTC on the device's
// UTC clock, corrected by a millisecond shift toward the server's clock that
// each authentication reply sets.
#include <atomic>
#include <cstdint>

#include "platform/system/date_time.h"

namespace Orvendal::Common {

class CustomDate {
 public:
  // Milliseconds added to the device UTC clock. Read from any thread (log
  // writer, scheduler jobs), written once per authentication.
  static inline std::atomic<int64_t> timeShift{0};
  static constexpr platform::DateTime StartDateTime{630'822'816'000'000'000, platform::DateTimeKind::Utc};

  static int32_t Now();
  static double RealNow();
  static platform::DateTime FixedNow();
  static int32_t BeginOfNextDay();
  static int32_t EndOfDay() { return BeginOfNextDay() - 1; }

  // The tick count is used as it is, whatever the date's kind.
  static int32_t SecondsSinceReferenceDate(const platform::DateTime& date) { return SecondsSinceReferenceTicks(date.Ticks()); }
  static int32_t SecondsSinceReferenceTicks(int64_t ticks);
  static int32_t SecondsSinceReferenceTicksNoShift(int64_t ticks);
  static platform::TimeSpan TimeSpanSinceRefenceDate(int64_t ticks);
  static platform::TimeSpan TimeSpanSinceRefenceDateNoShift(int64_t ticks);

  // StartDateTime plus the shift plus `seconds`. Game seconds already hold
  // the shift, so this applies it a second time; callers rely on that, since
  // server timestamps and Now convert the same way and their differences
  // stay exact.
  static platform::DateTime DateTimeFromSeconds(int32_t seconds);

  // A span's total seconds (as a double) truncated toward zero, saturated
  // at the int32 bounds.
  static int32_t ToWholeSeconds(platform::TimeSpan span);
};

}  // namespace Orvendal::Common
