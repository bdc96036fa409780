/*
 * Converts between tick counts and calendar dates, with range checks on the values that go in. A
 * date becomes ticks through a day count relative to 1970, shifted to start at 0001-01-01, and
 * Civil undoes this for Year, Month and Day. Conversions between UTC and local time take their
 * offset from the current DeviceClock, and text output is left to the formatters.
 */
#include "platform/system/date_time.h"

#include <cmath>

#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace platform {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so that a leap day falls at the end of its year; January and
  // February count to the year before. 2000-03-01 gives era 5, yoe 0 and doe 0, hence 5 * 146097 -
  // 719468 = 11017 days.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

constexpr int64_t kDaysTo1970 = -DaysFromCivil(1, 1, 1);

}  // namespace

TimeSpan TimeSpan::FromFloatSeconds(double seconds) {
  // NaN has to be caught first: it would pass both limit comparisons below and reach the integer
  // cast.
  if (std::isnan(seconds)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
  // The cast below truncates, so the added half does the rounding: 0.0625 s is 62.5 ms, becomes
  // 63.0 and yields 63 ms, and -0.0625 s yields -63 ms.
  const double milliseconds = seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5);
  constexpr double limit = static_cast<double>(INT64_MAX / TicksPerMillisecond);
  // The limit is in whole milliseconds, so the multiplication by ticks that follows can't
  // overflow.
  if (milliseconds > limit || milliseconds < -limit) throw OverflowException("TimeSpan overflowed because the duration is too long.");
  return TimeSpan{static_cast<int64_t>(milliseconds) * TicksPerMillisecond};
}

std::string TimeSpan::ToString() const { return FormatTimeSpan(*this, "c"); }
std::string TimeSpan::ToString(std::string_view format) const { return FormatTimeSpan(*this, format); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month");
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int64_t DateTime::DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year");
  // DaysInMonth also throws for a month outside 1 to 12, before the casts to unsigned below.
  if (day < 1 || day > DaysInMonth(year, month)) throw ArgumentOutOfRangeException("day");
  return (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970) *
         TimeSpan::TicksPerDay;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw ArgumentOutOfRangeException({}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
  if (millisecond < 0 || millisecond > 999) throw ArgumentOutOfRangeException("millisecond");
  ticks_ = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

void DateTime::Civil(int& year, int& month, int& day) const {
  // z counts days from 0000-03-01, the inverse of DaysFromCivil. Zero ticks give z 306, doy 306
  // and mp 10, so day 1, month 1 and year 0 + 1.
  const int64_t z = ticks_ / TimeSpan::TicksPerDay - kDaysTo1970 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

int DateTime::Year() const { int y, m, d; Civil(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; Civil(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; Civil(y, m, d); return d; }

DateTime DateTime::AddMilliseconds(double ms) const {
  const double ticks = ms * static_cast<double>(TimeSpan::TicksPerMillisecond);
  // The negated <= makes NaN throw too. Bounding the double first keeps the cast, and the sum with
  // an in-range ticks_, within 64 bits.
  if (!(std::fabs(ticks) <= static_cast<double>(MaxTicks))) throw ArgumentOutOfRangeException("value");
  const int64_t result = ticks_ + static_cast<int64_t>(ticks);
  if (result < 0 || result > MaxTicks)
    throw ArgumentOutOfRangeException("value", "The added or subtracted value results in an un-representable DateTime.");
  return DateTime(result, kind_);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // Local to UTC: the offset in force at (approximately) that instant.
  const TimeSpan offset = DeviceClock::Current().LocalOffset(ticks_);
  return DateTime(ticks_ - offset.Ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  // An unspecified time is treated as UTC here, while ToUniversalTime treats it as local.
  if (kind_ == DateTimeKind::Local) return *this;
  const TimeSpan offset = DeviceClock::Current().LocalOffset(ticks_);
  return DateTime(ticks_ + offset.Ticks, DateTimeKind::Local);
}

std::string DateTime::ToRoundTripString() const { return ToString("O"); }

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const { return FormatDate(*this, format); }

}  // namespace platform
