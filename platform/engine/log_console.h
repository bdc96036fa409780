#pragma once
// The engine's log console: plain, warning, error and exception entries. Lines
// go to one sink: standard error unless another is installed (tests install a
// capturing one). Any thread may write; a sink keeps its lines whole.
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

enum class LogType { Log, Warning, Error, Exception };

class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(LogType type, std::string_view text) = 0;
};

// One line per entry on standard error; entries other than plain ones carry
// their kind in front ("Warning: ...").
class StderrLogSink final : public ILogSink {
 public:
  void Write(LogType type, std::string_view text) override;
};

// Keeps every entry, for tests.
class CapturingLogSink final : public ILogSink {
 public:
  struct Entry {
    LogType type;
    std::string text;
    bool operator==(const Entry&) const = default;
  };

  void Write(LogType type, std::string_view text) override;
  std::vector<Entry> Entries() const;
  std::vector<std::string> Texts(LogType type) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

class EngineLog {
 public:
  static void Log(std::string_view text) { Write(LogType::Log, text); }
  static void LogWarning(std::string_view text) { Write(LogType::Warning, text); }
  static void LogError(std::string_view text) { Write(LogType::Error, text); }
  // The exception's full text form ("<name>: <message> ...").
  static void LogException(const std::exception& e);
  static void LogException(const std::exception_ptr& e);
  static void Write(LogType type, std::string_view text);

  // Installs a sink; null restores standard error.
  static void InstallSink(std::shared_ptr<ILogSink> sink);
};

// Captures the engine log for the lifetime of a scope (tests).
class ScopedLogCapture {
 public:
  ScopedLogCapture() : sink_(std::make_shared<CapturingLogSink>()) { EngineLog::InstallSink(sink_); }
  ~ScopedLogCapture() { EngineLog::InstallSink(nullptr); }
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  CapturingLogSink& operator*() const { return *sink_; }
  CapturingLogSink* operator->() const { return sink_.get(); }

 private:
  std::shared_ptr<CapturingLogSink> sink_;
};

}  // namespace platform::engine
