#pragma once
// The logging facade and its channels.
//
// Nothing is written until a logger is installed: `Log::SetLogger` for the
// game's own lines, `InternalLog::Channel("<library namespace>").Init(...)`
// for a library's channel. A message of level L passes a logger of level M
// only when every bit of L is set in M; format and arguments reach the writer
// unformatted, so dropped lines cost no formatting.
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/format.h"
#include "platform/system/service_slot.h"

namespace Orvendal::Logger {

enum class LogLevel : int32_t {
  None = 0,
  Debug = 1,
  Info = 2,
  Warn = 4,
  Error = 8,
  Fatal = 16,
  ErrorFatal = 24,
  WarnError = 28,
  InfoWarnError = 30,
  All = 31,
};

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
  return static_cast<LogLevel>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr LogLevel operator&(LogLevel a, LogLevel b) {
  return static_cast<LogLevel>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

struct LogLevelExt {
  // True when every bit of `level` is set in `inner`.
  static constexpr bool Contains(LogLevel inner, LogLevel level) { return (inner & level) == level; }
};

using LogArgs = std::span<const platform::FormatArg>;

// The sink. Arguments are views valid only during the call.
class ILogWriter {
 public:
  virtual ~ILogWriter() = default;
  virtual void LogDebug(std::string_view format, LogArgs args) = 0;
  virtual void LogInfo(std::string_view format, LogArgs args) = 0;
  virtual void LogWarning(std::string_view format, LogArgs args) = 0;
  virtual void LogError(std::string_view format, LogArgs args) = 0;
  virtual void LogFatal(std::string_view format, LogArgs args) = 0;
};

// A logger: the levels that pass and the sink they go to.
class ILog {
 public:
  virtual ~ILog() = default;
  virtual LogLevel Level() const = 0;
  virtual ILogWriter* Writer() const = 0;
};

struct ILogWriterExt {
  // Debug, Info, Warn and Fatal go to their own operation; every other value
  // (Error, None, combinations) goes to LogError.
  static void Log(ILogWriter& writer, LogLevel level, std::string_view format, LogArgs args);
};

// One log channel.
class InternalLog {
 public:
  InternalLog() = default;
  explicit InternalLog(std::string namespaceString) : namespace_(std::move(namespaceString)) {}
  InternalLog(const InternalLog&) = delete;
  InternalLog& operator=(const InternalLog&) = delete;

  // The channel registered under a library's namespace text, created on first
  // use; the reference stays valid for the process.
  static InternalLog& Channel(std::string_view namespaceString);

  // Stores the logger, replacing any earlier one; null uninstalls it.
  void Init(std::shared_ptr<ILog> logger);
  bool ShouldLog(LogLevel level) const;
  void ByLevel(LogLevel level, std::string_view format, LogArgs args) const;
  // The object form: the object's text, or "null" for an absent one.
  void ByLevelObject(LogLevel level, const platform::FormatArg& object) const;

  template <class... A>
  void Debug(std::string_view format, const A&... args) const { Emit(LogLevel::Debug, format, args...); }
  template <class... A>
  void Info(std::string_view format, const A&... args) const { Emit(LogLevel::Info, format, args...); }
  template <class... A>
  void Warn(std::string_view format, const A&... args) const { Emit(LogLevel::Warn, format, args...); }
  template <class... A>
  void Error(std::string_view format, const A&... args) const { Emit(LogLevel::Error, format, args...); }

  const std::string& NamespaceString() const { return namespace_; }

 private:
  template <class... A>
  void Emit(LogLevel level, std::string_view format, const A&... args) const {
    if (!ShouldLog(level)) return;
    const platform::FormatArg list[] = {platform::FormatArg(args)..., platform::FormatArg()};
    Write(level, format, LogArgs(list, sizeof...(A)));
  }
  void Write(LogLevel level, std::string_view format, LogArgs args) const;
  ILog* Logger() const { return logger_.Get(); }

  std::string namespace_;
  platform::ServiceSlot<ILog> logger_;
};

// The game's global facade, channel "Orvendal.Logger".
class Log {
 public:
  static InternalLog& Channel();
  // Installs the global logger (null drops every later message again).
  static void SetLogger(std::shared_ptr<ILog> logger) { Channel().Init(std::move(logger)); }
  static bool ShouldLog(LogLevel level) { return Channel().ShouldLog(level); }

  template <class... A>
  static void Debug(std::string_view format, const A&... args) { Channel().Debug(format, args...); }
  template <class... A>
  static void Info(std::string_view format, const A&... args) { Channel().Info(format, args...); }
  template <class... A>
  static void Warn(std::string_view format, const A&... args) { Channel().Warn(format, args...); }
  template <class... A>
  static void Error(std::string_view format, const A&... args) { Channel().Error(format, args...); }

  // Object forms of Warn and Error: the object's text is the whole line.
  template <class T>
    requires(!std::convertible_to<const T&, std::string_view>)
  static void Warn(const T& object) { Channel().ByLevelObject(LogLevel::Warn, platform::FormatArg(object)); }
  template <class T>
    requires(!std::convertible_to<const T&, std::string_view>)
  static void Error(const T& object) { Channel().ByLevelObject(LogLevel::Error, platform::FormatArg(object)); }
};

// A plain logger of a fixed level over a writer it shares.
class BasicLog final : public ILog {
 public:
  BasicLog(LogLevel level, std::shared_ptr<ILogWriter> writer) : level_(level), writer_(std::move(writer)) {}
  LogLevel Level() const override { return level_; }
  ILogWriter* Writer() const override { return writer_.get(); }

 private:
  LogLevel level_;
  std::shared_ptr<ILogWriter> writer_;
};

}  // namespace Orvendal::Logger
