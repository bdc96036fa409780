/*
 * Routes log messages from per-namespace channels to the writer of whichever logger each channel
 * was given. ByLevel and ByLevelObject ask ShouldLog first and only then call Write, which picks
 * the writer method for the level. Channels are created on first request and shared by everyone
 * who names the same namespace.
 */
#include "libs/foundation/log.h"

#include <deque>
#include <map>
#include <mutex>

#include "platform/system/exceptions.h"

namespace Orvendal::Logger {
namespace {

std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}

// The transparent comparison lets a string_view be looked up without building a string. Callers
// hold RegistryMutex.
std::map<std::string, InternalLog*, std::less<>>& Channels() {
  static std::map<std::string, InternalLog*, std::less<>> channels;
  return channels;
}

}  // namespace

void ILogWriterExt::Log(ILogWriter& writer, LogLevel level, std::string_view format, LogArgs args) {
  switch (level) {
    case LogLevel::Debug: writer.LogDebug(format, args); break;
    case LogLevel::Info: writer.LogInfo(format, args); break;
    case LogLevel::Warn: writer.LogWarning(format, args); break;
    case LogLevel::Fatal: writer.LogFatal(format, args); break;
    // Takes Error as well as any value that is not exactly one of the levels above.
    default: writer.LogError(format, args); break;
  }
}

InternalLog& Log::Channel() { return InternalLog::Channel("Orvendal.Logger"); }

// The lookup and the creation share one lock, so two threads asking for a new namespace get the
// same channel.
InternalLog& InternalLog::Channel(std::string_view namespaceString) {
  std::lock_guard lock(RegistryMutex());
  auto& channels = Channels();
  if (auto it = channels.find(namespaceString); it != channels.end()) return *it->second;
  static std::deque<InternalLog> storage;  // stable addresses
  InternalLog& channel = storage.emplace_back(std::string(namespaceString));
  channels.emplace(std::string(namespaceString), &channel);
  return channel;
}

void InternalLog::Init(std::shared_ptr<ILog> logger) { logger_.Install(std::move(logger)); }

// Not a pure query: without a logger, a call may itself write a warning, so asking twice can warn
// twice.
bool InternalLog::ShouldLog(LogLevel level) const {
  if (ILog* logger = Logger()) return LogLevelExt::Contains(logger->Level(), level);
  // An uninitialised library channel says so on the global log, past its
  // level filter, once per dropped message. The facade's own channel has no
  // one to tell.
  InternalLog& global = Log::Channel();
  // Without this test the facade's own channel would go on to look itself up as the place to
  // report to.
  if (this != &global) {
    if (ILog* globalLogger = global.Logger()) {
      ILogWriter* writer = globalLogger->Writer();
      if (!writer) throw platform::NullReferenceException();
      const platform::FormatArg arg(namespace_);
      ILogWriterExt::Log(*writer, LogLevel::Warn, "InternalLog not initialized in namespace: '{0}'", LogArgs(&arg, 1));
    }
  }
  return false;
}

// Does not check the level; that is left to the callers. The logger is fetched anew here, and a
// channel without one drops the message silently.
void InternalLog::Write(LogLevel level, std::string_view format, LogArgs args) const {
  ILog* logger = Logger();
  if (!logger) return;
  ILogWriter* writer = logger->Writer();
  if (!writer) throw platform::NullReferenceException();
  ILogWriterExt::Log(*writer, level, format, args);
}

void InternalLog::ByLevel(LogLevel level, std::string_view format, LogArgs args) const {
  if (ShouldLog(level)) Write(level, format, args);
}

void InternalLog::ByLevelObject(LogLevel level, const platform::FormatArg& object) const {
  // Tested before the object is formatted, so a filtered message costs no text conversion.
  if (!ShouldLog(level)) return;
  std::string text = object.kind() == platform::FormatArg::Kind::Null ? "null" : object.Format();
  Write(level, text, {});
}

}  // namespace Orvendal::Logger
