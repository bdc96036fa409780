#pragma once
// A log writer that keeps every line it receives, for tests. Lines are
// formatted the way the game's writer does: placeholders filled when there are
// arguments, the format text unchanged when there are none.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "libs/foundation/log.h"

namespace Orvendal::Logger {

class CapturingLogWriter final : public ILogWriter {
 public:
  enum class Op { Debug, Info, Warning, Error, Fatal };
  struct Entry {
    Op op;
    std::string text;
    bool operator==(const Entry&) const = default;
  };

  void LogDebug(std::string_view f, LogArgs a) override { Add(Op::Debug, f, a); }
  void LogInfo(std::string_view f, LogArgs a) override { Add(Op::Info, f, a); }
  void LogWarning(std::string_view f, LogArgs a) override { Add(Op::Warning, f, a); }
  void LogError(std::string_view f, LogArgs a) override { Add(Op::Error, f, a); }
  void LogFatal(std::string_view f, LogArgs a) override { Add(Op::Fatal, f, a); }

  std::vector<Entry> Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  std::vector<std::string> Texts(Op op) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
      if (e.op == op) out.push_back(e.text);
    return out;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }

  // Installs a capturing writer behind a logger of `level` as the global
  // logger and returns it.
  static std::shared_ptr<CapturingLogWriter> InstallGlobal(LogLevel level = LogLevel::All) {
    auto writer = std::make_shared<CapturingLogWriter>();
    Log::SetLogger(std::make_shared<BasicLog>(level, writer));
    return writer;
  }
  // Installs a capturing writer on a named channel and returns it.
  static std::shared_ptr<CapturingLogWriter> InstallChannel(std::string_view channel, LogLevel level = LogLevel::All) {
    auto writer = std::make_shared<CapturingLogWriter>();
    InternalLog::Channel(channel).Init(std::make_shared<BasicLog>(level, writer));
    return writer;
  }

 private:
  void Add(Op op, std::string_view format, LogArgs args) {
    std::string text = args.empty() ? std::string(format) : platform::FormatComposite(format, args);
    std::lock_guard lock(mutex_);
    entries_.push_back({op, std::move(text)});
  }

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace Orvendal::Logger
