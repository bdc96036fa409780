/*
 * Checks date arithmetic and text at tick precision, and the rounding and limits of time spans.
 * Dates are built from civil fields, moved by additions and read back field by field or as
 * round-trip text. The local form of that text also depends on the installed device clock, which
 * one test replaces for its scope.
 */
#include "platform/system/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace platform {
namespace {

TEST(DateTime, CivilFieldsAcrossLeapDaysAndEras) {
  struct Case {
    int y, m, d;
  } cases[] = {{1, 1, 1}, {1999, 12, 31}, {2000, 2, 29}, {2024, 2, 29}, {2100, 3, 1}, {9999, 12, 31}};
  // The dates include a leap day in a century year that has one (2000) and the day after February
  // in one that does not (2100).
  for (const auto& c : cases) {
    const DateTime date(c.y, c.m, c.d, 13, 14, 15, 16);
    EXPECT_EQ(date.Year(), c.y);
    EXPECT_EQ(date.Month(), c.m);
    EXPECT_EQ(date.Day(), c.d);
    EXPECT_EQ(date.Hour(), 13);
    EXPECT_EQ(date.Minute(), 14);
    EXPECT_EQ(date.Second(), 15);
    EXPECT_EQ(date.Millisecond(), 16);
  }
  // 730,119 days after 0001-01-01, at 864,000,000,000 ticks a day.
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
  EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
}

TEST(DateTime, RoundTripTextHasSevenDigitsAndKind) {
  const DateTime utc(DateTime(2021, 6, 5, 4, 3, 2).Ticks() + 1234567, DateTimeKind::Utc);
  EXPECT_EQ(utc.ToRoundTripString(), "2021-06-05T04:03:02.1234567Z");
  EXPECT_EQ(utc.WithKind(DateTimeKind::Unspecified).ToString("O"), "2021-06-05T04:03:02.1234567");
  // The offset of a local time comes from the device clock, so a fake one at -150 minutes must be
  // in place to give -02:30.
  ScopedDeviceClock clock(std::make_shared<FakeDeviceClock>(DateTime(2021, 1, 1), TimeSpan::FromMinutes(-150)));
  EXPECT_EQ(utc.WithKind(DateTimeKind::Local).ToString("O"), "2021-06-05T04:03:02.1234567-02:30");
}

TEST(DateTime, AdditionsAndDatePart) {
  const DateTime start(2000, 12, 31, 23, 59, 59, 0, DateTimeKind::Utc);
  EXPECT_EQ(start.AddSeconds(1), DateTime(2001, 1, 1));
  EXPECT_EQ(start.Date(), DateTime(2000, 12, 31));
  EXPECT_EQ(start.AddDays(1).Date().Kind(), DateTimeKind::Utc);
  // 59 seconds less 1.5 is 57.5, of which the field shows the whole seconds.
  EXPECT_EQ(start.AddMilliseconds(-1500).Second(), 57);
}

TEST(TimeSpan, ComponentsTruncateTowardZero) {
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Rounding down instead of toward zero would
  // make the days -2.
  const TimeSpan span = TimeSpan::FromSeconds(-90061);
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -1);
  EXPECT_EQ(span.Minutes(), -1);
  EXPECT_EQ(span.Seconds(), -1);
  EXPECT_EQ(span.Duration().ToString(), "1.01:01:01");
  EXPECT_EQ(span.ToString(), "-1.01:01:01");
}

// Fractional seconds keep their millisecond, a half rounding away from zero;
// what no span can hold is refused, never wrapped.
TEST(TimeSpan, FromFloatSecondsRoundsToTheMillisecond) {
  // 1.005f is slightly below 1.005 once widened to double, yet its 1004.999995 milliseconds round
  // to 1005.
  const std::pair<double, int64_t> cases[] = {
      {1.5, 1'500},          {0.0004, 0},   {0.0005, 1},          {-0.0005, -1},         {59.9996, 60'000},
      {90061.25, 90'061'250}, {-3725.0, -3'725'000}, {static_cast<double>(1.005f), 1'005},
  };
  for (const auto& [seconds, milliseconds] : cases)
    EXPECT_EQ(TimeSpan::FromFloatSeconds(seconds).Ticks, milliseconds * TimeSpan::TicksPerMillisecond) << seconds;
  EXPECT_THROW(TimeSpan::FromFloatSeconds(std::nan("")), ArgumentException);
  // 1e15 seconds would be 1e22 ticks, while a 64-bit count ends near 9.22e18.
  for (const double tooLong : {1e15, -1e15, HUGE_VAL, -HUGE_VAL})
    EXPECT_THROW(TimeSpan::FromFloatSeconds(tooLong), OverflowException) << tooLong;
  // The largest whole number of seconds that fits: one more would pass the 64-bit tick limit.
  EXPECT_EQ(TimeSpan::FromFloatSeconds(922'337'203'685.0).Ticks, 922'337'203'685'000 * TimeSpan::TicksPerMillisecond);
}

}  // namespace
}  // namespace platform
