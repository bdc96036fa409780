/*
 * Pins down the game clock helpers, the duration texts and the crash reporting of LogUtils. The
 * date tests replace the device clock with a fake one and set exact instants, so day borders and
 * time zones can be tested. The log tests install a capturing writer and a scoped reporter, then
 * compare what each of them received. Shared state, the time shift and the global logger, is put
 * back in TearDown.
 */
#include "libs/game_utils/time_formatter.h"

#include <gtest/gtest.h>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/log_utils.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils {
namespace {

using Orvendal::Common::CustomDate;
using Orvendal::Logger::CapturingLogWriter;
using Orvendal::Logger::Log;
using Orvendal::Logger::LogLevel;
using Op = CapturingLogWriter::Op;
using platform::DateTime;
using platform::DateTimeKind;
using platform::FakeDeviceClock;
using platform::TimeSpan;

class CustomDateTest : public testing::Test {
 protected:
  void SetAt(const DateTime& utc) { clock_->Set(utc); }
  // The shift is static and would otherwise leak into later tests.
  void TearDown() override { CustomDate::timeShift = 0; }

  std::shared_ptr<FakeDeviceClock> clock_ = std::make_shared<FakeDeviceClock>();
  // Must stay below `clock_`: members are initialized in declaration order, and this one takes the
  // finished pointer.
  platform::ScopedDeviceClock scope_{clock_};
};

TEST_F(CustomDateTest, GameNowIsTheShiftedNowInWholeSeconds) {
  SetAt(DateTime(2024, 3, 9, 12, 0, 0, 0, DateTimeKind::Utc));
  CustomDate::timeShift = 5000;
  EXPECT_EQ(CustomDateTimeUtils::Now(), CustomDate::DateTimeFromSeconds(CustomDate::Now()));
}

TEST_F(CustomDateTest, TimeSpansAndTodayAgainstTheGameNow) {
  SetAt(DateTime(2024, 3, 9, 0, 0, 1, 0, DateTimeKind::Utc));
  const DateTime now = CustomDateTimeUtils::Now();
  EXPECT_EQ(TimeFormatter::GetPositiveTimeSpan(now.AddSeconds(90)), TimeSpan::FromSeconds(90));
  // A date 90 seconds in the past gives zero, not a negative span.
  EXPECT_EQ(TimeFormatter::GetPositiveTimeSpan(now.AddSeconds(-90)), TimeSpan::Zero());
  EXPECT_TRUE(CustomDateTimeUtils::CheckDateIsToday(DateTime(2024, 3, 9, 23, 59, 59, 0, DateTimeKind::Utc)));
  EXPECT_FALSE(CustomDateTimeUtils::CheckDateIsToday(DateTime(2024, 3, 10, 0, 0, 0, 0, DateTimeKind::Utc)));
  clock_->SetLocalOffset(TimeSpan::FromHours(2));  // local 01:30 is 23:30 UTC the day before
  EXPECT_FALSE(CustomDateTimeUtils::CheckDateIsToday(DateTime(2024, 3, 9, 1, 30, 0, 0, DateTimeKind::Local)));
  // No kind is given, so the date counts as local: 03:00 minus the two hours of offset is 01:00
  // UTC on the same day.
  EXPECT_TRUE(CustomDateTimeUtils::CheckDateIsToday(DateTime(2024, 3, 9, 3, 0, 0)));
}

TEST(TimeFormatter, FormatSeconds) {
  // Worked values: 90061 is 86400 + 3600 + 60 + 1, and the day form drops the last second.
  // INT32_MAX is 24855 days plus 11647 seconds, thus 03:14. Negative counts use the minute form
  // and lose their days and hours, so -90061 leaves "01:01" and INT32_MIN leaves 14 minutes 8
  // seconds.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "00:00"},       {59, "00:59"},          {307, "05:07"},        {3599, "59:59"},
      {3600, "01:00:00"}, {3907, "01:05:07"},     {86399, "23:59:59"},   {86400, "1d 00:00"},
      {90061, "1d 01:01"}, {864000 + 59, "10d 00:00"}, {-65, "01:05"},  {-3600, "00:00"},
      {-90061, "01:01"},  {INT32_MAX, "24855d 03:14"}, {INT32_MIN, "14:08"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeFormatter::FormatSeconds(seconds), text) << seconds;
}

class LogUtilsTest : public testing::Test {
 protected:
  void TearDown() override { Log::SetLogger(nullptr); }
};

TEST_F(LogUtilsTest, LogUtilsReportsToTheCrashReporter) {
  auto writer = CapturingLogWriter::InstallGlobal(LogLevel::Error);
  platform::sdk::ScopedCrashReporter reporter;
  // The braces must arrive unchanged: the message is plain text, not a format string with a
  // missing argument.
  LogUtils::LogConsoleAndCrashReporter("rod {0} missing");
  const auto thrown = std::make_exception_ptr(platform::InvalidOperationException("no ads"));
  LogUtils::LogConsoleAndCrashReporter(thrown);
  LogUtils::LogConsoleErrorAndCrashReporterNonError("limit reached");

  EXPECT_EQ(writer->Texts(Op::Error), (std::vector<std::string>{"rod {0} missing", "InvalidOperationException: no ads",
                                                                "limit reached"}));
  const auto records = reporter->Exceptions();
  // Three calls but two exception records, because the last helper sends its text to the reporter
  // as a plain log line while still writing an error to the console.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].text, "Exception: rod {0} missing");
  // The very same exception pointer is handed on, whereas the plain message above was reported
  // under the type name "Exception".
  EXPECT_EQ(records[1].exception, thrown);
  EXPECT_EQ(reporter->Logs(), std::vector<std::string>{"limit reached"});
}

}  // namespace
}  // namespace Quellbay::Utils
