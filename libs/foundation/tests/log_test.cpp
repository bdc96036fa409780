/*
 * Drives the logging facade with a capturing writer and compares what arrives: which levels pass,
 * which writer operation each one reaches, and how the text is formatted. Channels live for the
 * whole process, so a logger installed in one test would stay for the next. The fixture therefore
 * removes the global logger after each test, and the channel tests use namespaces of their own.
 */
#include "libs/foundation/log.h"

#include <gtest/gtest.h>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Logger {
namespace {

using Op = CapturingLogWriter::Op;
using Entry = CapturingLogWriter::Entry;

class LogTest : public testing::Test {
 protected:
  void TearDown() override { Log::SetLogger(nullptr); }
};

struct FilterCase {
  LogLevel logger;
  LogLevel message;
  bool passes;
};

TEST_F(LogTest, LevelFilterMatrix) {
  // A message needs all its bits in the logger's level. ErrorFatal is 24 and Error is 8, so 24 & 8
  // gives 8, not 24, and the message is dropped. None has no bits to miss, so it passes even an
  // Error logger.
  const FilterCase cases[] = {
      {LogLevel::Error, LogLevel::Error, true},        {LogLevel::Error, LogLevel::Warn, false},
      {LogLevel::Error, LogLevel::Debug, false},       {LogLevel::Error, LogLevel::Fatal, false},
      {LogLevel::WarnError, LogLevel::Warn, true},     {LogLevel::WarnError, LogLevel::Error, true},
      {LogLevel::WarnError, LogLevel::Info, false},    {LogLevel::ErrorFatal, LogLevel::Error, true},
      {LogLevel::Error, LogLevel::ErrorFatal, false},  {LogLevel::All, LogLevel::Debug, true},
      {LogLevel::None, LogLevel::Error, false},        {LogLevel::Error, LogLevel::None, true},
      {LogLevel::InfoWarnError, LogLevel::Debug, false},
  };
  auto& channel = InternalLog::Channel("Orvendal.Testing.Filter");
  for (const auto& c : cases) {
    // Replaces the logger of the previous case and starts with an empty writer.
    auto writer = CapturingLogWriter::InstallChannel("Orvendal.Testing.Filter", c.logger);
    EXPECT_EQ(channel.ShouldLog(c.message), c.passes) << static_cast<int>(c.logger) << "/" << static_cast<int>(c.message);
    // ByLevel filters by itself, so its result must agree with ShouldLog.
    channel.ByLevel(c.message, "m", {});
    EXPECT_EQ(writer->Entries().size(), c.passes ? 1u : 0u);
  }
  EXPECT_TRUE(LogLevelExt::Contains(LogLevel::All, LogLevel::Fatal));
  EXPECT_FALSE(LogLevelExt::Contains(LogLevel::Error, LogLevel::ErrorFatal));
}

TEST_F(LogTest, LevelsMapToWriterOperations) {
  auto writer = CapturingLogWriter::InstallGlobal(LogLevel::All);
  // None and the combination WarnError have no operation of their own and end up in LogError.
  const std::pair<LogLevel, Op> cases[] = {{LogLevel::Debug, Op::Debug}, {LogLevel::Info, Op::Info},
                                           {LogLevel::Warn, Op::Warning}, {LogLevel::Error, Op::Error},
                                           {LogLevel::Fatal, Op::Fatal},  {LogLevel::None, Op::Error},
                                           {LogLevel::WarnError, Op::Error}};
  for (const auto& [level, op] : cases) {
    writer->Clear();
    Log::Channel().ByLevel(level, "x", {});
    ASSERT_EQ(writer->Entries().size(), 1u);
    EXPECT_EQ(writer->Entries()[0].op, op) << static_cast<int>(level);
  }
}

TEST_F(LogTest, NothingIsWrittenBeforeALoggerIsInstalled) {
  EXPECT_FALSE(Log::ShouldLog(LogLevel::Error));
  EXPECT_NO_THROW(Log::Error("dropped {0}", 1));
  // A channel without a logger reports to the global log, which has none here either, so this must
  // end quietly too.
  EXPECT_NO_THROW(InternalLog::Channel("Orvendal.Testing.Quiet").Error("dropped"));
}

TEST_F(LogTest, FacadeFormatsOnlyWhatPassesAndObjectFormsSayNull) {
  // WarnError is 28, that is Warn, Error and Fatal, so the Info line below is dropped.
  auto writer = CapturingLogWriter::InstallGlobal(LogLevel::WarnError);
  Log::Info("{0}", 1);
  Log::Warn("w {0} {1:0.00}", "a", 1.5);
  // Without arguments the text is written as it stands, so a brace that is no valid placeholder
  // does no harm.
  Log::Error("braces {stay} without arguments");
  // Neither this nor the shared_ptr below converts to a string view, so both select the object
  // form.
  Log::Error(std::exception_ptr());
  Log::Warn(std::shared_ptr<platform::Exception>());
  Log::Error(platform::KeyNotFoundException("k"));
  EXPECT_EQ(writer->Entries(), (std::vector<Entry>{{Op::Warning, "w a 1.50"},
                                                   {Op::Error, "braces {stay} without arguments"},
                                                   {Op::Error, "null"},
                                                   {Op::Warning, "null"},
                                                   {Op::Error, "KeyNotFoundException: k"}}));
}

TEST_F(LogTest, UninitialisedChannelWarnsOnTheGlobalLogOncePerDroppedCall) {
  // This logger's level is Error alone, yet the warnings below arrive: they reach its writer
  // without passing the level filter.
  auto writer = CapturingLogWriter::InstallGlobal(LogLevel::Error);
  auto& client = InternalLog::Channel("Orvendal.Protocol.Http.Client");
  client.Error("lost {0}", 1);
  client.Debug("lost too");
  // A bare ShouldLog also warns. With the Error and Debug calls, which each ask ShouldLog once,
  // that makes three entries.
  EXPECT_FALSE(client.ShouldLog(LogLevel::Error));
  const Entry warning{Op::Warning, "InternalLog not initialized in namespace: 'Orvendal.Protocol.Http.Client'"};
  EXPECT_EQ(writer->Entries(), (std::vector<Entry>(3, warning)));
}

TEST_F(LogTest, LogLinePrefixWithAFixedClock) {
  platform::ScopedDeviceClock clock(std::make_shared<platform::FakeDeviceClock>(
      platform::DateTime(2024, 5, 6, 7, 8, 9, 123, platform::DateTimeKind::Utc)));
  Common::CustomDate::timeShift = -2500;
  // The O format prints seven fraction digits, so 123 ms shows as .1230000. The shift is printed
  // beside the time and doesn't move it.
  const std::string line = platform::FormatText("{0:O} {1} {2}", platform::DeviceClock::UtcNow(),
                                                Common::CustomDate::timeShift.load(), "message");
  // This fixture doesn't reset the shift, so it is put back by hand.
  Common::CustomDate::timeShift = 0;
  EXPECT_EQ(line, "2024-05-06T07:08:09.1230000Z -2500 message");
}

}  // namespace
}  // namespace Orvendal::Logger
