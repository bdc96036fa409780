#pragma once
// Stand-in for the crash-reporting SDK: the game records non-fatal exceptions
// and breadcrumb log lines, names the signed-in player and chooses whether
// uncaught exceptions count as fatal. The recording reporter keeps every call
// so tests (and the client's diagnostics) can see them.
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk {

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void RecordException(std::exception_ptr exception) = 0;
  virtual void Log(std::string_view message) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

class RecordingCrashReporter final : public ICrashReporter {
 public:
  struct Record {
    std::exception_ptr exception;
    std::string text;  // the exception's full text form
  };

  void RecordException(std::exception_ptr exception) override;
  void Log(std::string_view message) override;
  // Each writes one engine-log line: "[CrashReporter] SetUserId <id>",
  // "[CrashReporter] ReportUncaughtExceptionsAsFatal true|false".
  void SetUserId(const std::string& userId) override;
  void SetReportUncaughtExceptionsAsFatal(bool fatal) override;

  std::vector<Record> Exceptions() const;
  std::vector<std::string> Logs() const;
  std::vector<std::string> UserIds() const;
  std::vector<bool> FatalSwitches() const;
  // While set, SetUserId and the fatal switch are recorded and then throw
  // SdkFailure, without a line.
  void SetFailing(bool failing);
  void Clear();

 private:
  void FailIfTold() const;
  mutable std::mutex mutex_;
  std::vector<Record> exceptions_;
  std::vector<std::string> logs_;
  std::vector<std::string> userIds_;
  std::vector<bool> fatalSwitches_;
  bool failing_ = false;
};

class CrashReporter {
 public:
  // The installed reporter; a recording one until another is installed.
  static ICrashReporter& Current();
  // Null restores the default recording reporter.
  static void Install(std::shared_ptr<ICrashReporter> reporter);
};

// Installs a fresh recording reporter for the lifetime of a scope (tests).
class ScopedCrashReporter {
 public:
  ScopedCrashReporter() : reporter_(std::make_shared<RecordingCrashReporter>()) { CrashReporter::Install(reporter_); }
  ~ScopedCrashReporter() { CrashReporter::Install(nullptr); }
  ScopedCrashReporter(const ScopedCrashReporter&) = delete;
  ScopedCrashReporter& operator=(const ScopedCrashReporter&) = delete;
  RecordingCrashReporter* operator->() const { return reporter_.get(); }

 private:
  std::shared_ptr<RecordingCrashReporter> reporter_;
};

}  // namespace platform::sdk
