/*
 * Pins the game clock's arithmetic: whole seconds since the start of 2000 in a signed 32-bit
 * number, moved by a global shift in milliseconds. The fixture installs a fake device clock, so a
 * test chooses the UTC instant and then the shift. The shift outlives a test, which is why
 * TearDown clears it.
 */
#include "libs/foundation/custom_date.h"

#include <gtest/gtest.h>

#include "libs/foundation/int_ext.h"
#include "platform/system/device_clock.h"

namespace Orvendal::Common {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::FakeDeviceClock;
using platform::TimeSpan;

class CustomDateTest : public testing::Test {
 protected:
  void SetAt(const DateTime& utc) { clock_->Set(utc); }
  void TearDown() override { CustomDate::timeShift = 0; }

  std::shared_ptr<FakeDeviceClock> clock_ = std::make_shared<FakeDeviceClock>();
  platform::ScopedDeviceClock scope_{clock_};
};

TEST_F(CustomDateTest, NowAndRealNowCountFrom2000) {
  SetAt(DateTime(2000, 1, 1, 0, 0, 1, 999, DateTimeKind::Utc));
  EXPECT_EQ(CustomDate::Now(), 1);
  EXPECT_DOUBLE_EQ(CustomDate::RealNow(), 1.999);
  // Adds five seconds: 1.999 becomes 6.999, which Now truncates to 6.
  CustomDate::timeShift = 5000;
  EXPECT_EQ(CustomDate::Now(), 6);
  EXPECT_EQ(CustomDate::FixedNow(), DateTime(2000, 1, 1, 0, 0, 6, 999));
  EXPECT_EQ(CustomDate::FixedNow().Kind(), DateTimeKind::Utc);
}

TEST_F(CustomDateTest, SecondsTruncateTowardZeroAndSaturate) {
  const int64_t start = CustomDate::StartDateTime.Ticks();
  // A tick is 100 ns, so this lies 1.5 seconds before the start. Truncation gives -1 where
  // flooring would give -2.
  EXPECT_EQ(CustomDate::SecondsSinceReferenceTicks(start - 15'000'000), -1);
  // Exactly INT32_MAX seconds after the start, so the largest value reached without saturating.
  EXPECT_EQ(CustomDate::SecondsSinceReferenceTicks(DateTime(2068, 1, 19, 3, 14, 7).Ticks()), INT32_MAX);
  EXPECT_EQ(CustomDate::SecondsSinceReferenceTicks(DateTime(2100, 1, 1).Ticks()), INT32_MAX);
  EXPECT_EQ(CustomDate::SecondsSinceReferenceTicks(DateTime(1900, 1, 1).Ticks()), INT32_MIN);
  CustomDate::timeShift = 1500;
  EXPECT_EQ(CustomDate::SecondsSinceReferenceTicks(start), 1);
  EXPECT_EQ(CustomDate::SecondsSinceReferenceTicksNoShift(start), 0);
}

TEST_F(CustomDateTest, BeginOfNextDayUsesTheShiftedDay) {
  SetAt(DateTime(2024, 3, 9, 23, 59, 59, 900, DateTimeKind::Utc));
  const int32_t midnight = CustomDate::SecondsSinceReferenceTicksNoShift(DateTime(2024, 3, 10).Ticks());
  EXPECT_EQ(CustomDate::BeginOfNextDay(), midnight);
  EXPECT_EQ(CustomDate::EndOfDay(), midnight - 1);
  // At midnight itself the new day has begun, so the next boundary is a full day away.
  SetAt(DateTime(2024, 3, 10, 0, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(CustomDate::BeginOfNextDay(), midnight + 86400);
  SetAt(DateTime(2024, 3, 9, 23, 59, 59, 0, DateTimeKind::Utc));
  CustomDate::timeShift = 2000;  // the game clock is already in the next day
  EXPECT_EQ(CustomDate::BeginOfNextDay(), midnight + 86400);
}

TEST_F(CustomDateTest, DateTimeFromSecondsAppliesTheShiftAgain) {
  SetAt(DateTime(2024, 3, 9, 12, 0, 0, 0, DateTimeKind::Utc));
  CustomDate::timeShift = 5000;
  // Now already holds the five seconds and the conversion adds them once more, so noon comes back
  // as 12:00:10.
  const DateTime fromNow = CustomDate::DateTimeFromSeconds(CustomDate::Now());
  EXPECT_EQ(fromNow, DateTime(2024, 3, 9, 12, 0, 10));
  EXPECT_EQ(fromNow.Kind(), DateTimeKind::Utc);
  // The shift is in both operands and cancels out.
  EXPECT_EQ(CustomDate::DateTimeFromSeconds(100) - CustomDate::DateTimeFromSeconds(40), TimeSpan::FromSeconds(60));
  CustomDate::timeShift = -250;
  EXPECT_EQ(CustomDate::DateTimeFromSeconds(0), DateTime(1999, 12, 31, 23, 59, 59, 750));
}

TEST(IntExt, WrapsIn32Bits) {
  using Extensions::IntExt;
  EXPECT_EQ(IntExt::YearsInSeconds(1), 31536000);
  EXPECT_EQ(IntExt::SecondsInDay, 86400);
  EXPECT_EQ(IntExt::HoursInSeconds(-2), -7200);
  EXPECT_EQ(IntExt::SecondsToHour(-3599), 0);
  EXPECT_EQ(IntExt::SecondsToHour(7201), 2);
  // 24856 days are 2147558400 seconds, just above INT32_MAX, so the result wraps to a negative
  // number.
  EXPECT_EQ(IntExt::DaysInSeconds(24856), static_cast<int32_t>(24856LL * 86400 - (1LL << 32)));
  EXPECT_EQ(IntExt::YearsInSeconds(100), static_cast<int32_t>(3153600000LL - (1LL << 32)));
  EXPECT_EQ(IntExt::Ago(0), CustomDate::Now());
}

}  // namespace
}  // namespace Orvendal::Common
