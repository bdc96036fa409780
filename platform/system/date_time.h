#pragma once
// Date-times and time spans as the game keeps them: 100-nanosecond ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian) with a kind, and signed tick spans.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  int64_t Ticks = 0;

  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan{ticks}; }
  static constexpr TimeSpan FromMilliseconds(int64_t ms) { return TimeSpan{ms * TicksPerMillisecond}; }
  static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan{s * TicksPerSecond}; }
  static constexpr TimeSpan FromMinutes(int64_t m) { return TimeSpan{m * TicksPerMinute}; }
  static constexpr TimeSpan FromHours(int64_t h) { return TimeSpan{h * TicksPerHour}; }
  static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan{d * TicksPerDay}; }
  static constexpr TimeSpan Zero() { return TimeSpan{0}; }
  // Seconds with a fraction, to the nearest whole millisecond (a half away
  // from zero), as the game's timers have always read them. NaN throws
  // ArgumentException; a value past the span's range, infinities included,
  // OverflowException.
  static TimeSpan FromFloatSeconds(double seconds);

  // Components truncate toward zero, so a negative span has negative components.
  constexpr int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((Ticks / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((Ticks / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((Ticks / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((Ticks / TicksPerMillisecond) % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }
  // The absolute value; the most negative span saturates instead of overflowing.
  constexpr TimeSpan Duration() const { return TimeSpan{Ticks < 0 ? (Ticks == INT64_MIN ? INT64_MAX : -Ticks) : Ticks}; }

  constexpr TimeSpan operator-() const { return TimeSpan{-Ticks}; }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan{Ticks + o.Ticks}; }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan{Ticks - o.Ticks}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;
  // Standard ("c", "g", "G") or custom ("mm\:ss", "%h") form; see FormatTimeSpan.
  std::string ToString(std::string_view format) const;
};

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }  // 0 = Sunday
  TimeSpan TimeOfDay() const { return TimeSpan{ticks_ % TimeSpan::TicksPerDay}; }
  // Midnight of the same day, same kind.
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

  DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
  DateTime AddMilliseconds(double ms) const;
  DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }
  DateTime AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60'000.0); }
  DateTime AddHours(double hours) const { return AddMilliseconds(hours * 3'600'000.0); }
  DateTime AddDays(double days) const { return AddMilliseconds(days * 86'400'000.0); }
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks); }

  // A local or unspecified time is taken as device local time.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  TimeSpan operator-(const DateTime& o) const { return TimeSpan{ticks_ - o.ticks_}; }
  DateTime operator+(TimeSpan s) const { return AddTicks(s.Ticks); }
  DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks); }
  // Date-times compare by ticks alone, whatever their kinds.
  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // Round-trip form "yyyy-MM-ddTHH:mm:ss.fffffffK" (K: "Z" for UTC, the
  // local offset "+hh:mm" for local, nothing for unspecified).
  std::string ToRoundTripString() const;
  // Invariant general form "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // Standard or custom form in the invariant culture; see FormatDate.
  std::string ToString(std::string_view format) const;

  static int64_t DateToTicks(int year, int month, int day);
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

 private:
  void Civil(int& year, int& month, int& day) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
