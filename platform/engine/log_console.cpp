/*
 * Routes each log entry to the installed sink or, without one, to standard error. The sinks here
 * either print a tagged line in one write or store the entry under a mutex, so several threads can
 * log at once.
 */
#include "platform/engine/log_console.h"

#include <cstdio>

#include "platform/system/exceptions.h"
#include "platform/system/service_slot.h"

namespace platform::engine {
namespace {

// Built on first use, so logging does not depend on the order in which statics of other source
// files are initialised.
ServiceSlot<ILogSink>& Slot() {
  static ServiceSlot<ILogSink> slot;
  return slot;
}

ILogSink& DefaultSink() {
  static StderrLogSink sink;
  return sink;
}

std::string_view Tag(LogType type) {
  switch (type) {
    case LogType::Log: return "";
    case LogType::Warning: return "Warning: ";
    case LogType::Error: return "Error: ";
    case LogType::Exception: return "Exception: ";
  }
  return "";
}

}  // namespace

void StderrLogSink::Write(LogType type, std::string_view text) {
  std::string line(Tag(type));
  line.append(text);
  line += '\n';
  // One write per line keeps lines from several threads apart.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void CapturingLogSink::Write(LogType type, std::string_view text) {
  std::lock_guard lock(mutex_);
  entries_.push_back({type, std::string(text)});
}

// Returns a copy, since another thread may add entries as soon as the lock is released.
std::vector<CapturingLogSink::Entry> CapturingLogSink::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> CapturingLogSink::Texts(LogType type) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.type == type) out.push_back(e.text);
  return out;
}

void CapturingLogSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

void EngineLog::Write(LogType type, std::string_view text) {
  // Looked up on every write, so a newly installed sink takes the next entry.
  ILogSink* sink = Slot().Get();
  (sink ? *sink : DefaultSink()).Write(type, text);
}

void EngineLog::LogException(const std::exception& e) { Write(LogType::Exception, ExceptionToString(e)); }
void EngineLog::LogException(const std::exception_ptr& e) { Write(LogType::Exception, ExceptionToString(e)); }

void EngineLog::InstallSink(std::shared_ptr<ILogSink> sink) { Slot().Install(std::move(sink)); }

}  // namespace platform::engine
