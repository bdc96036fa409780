#pragma once
// What `--log-level` lets through: the game's log channels at a level set,
// and the engine console, whose own lines (detached objects, the message
// receiver) a player sees only when the level asks for plain lines.
#include <optional>
#include <string_view>

#include "libs/foundation/log.h"
#include "platform/engine/log_console.h"

namespace client {

struct LogChoice {
  // The game's channels.
  Orvendal::Logger::LogLevel Game = Orvendal::Logger::LogLevel::Error;
  // The least console entry kind printed; none: nothing is.
  std::optional<platform::engine::LogType> Console = platform::engine::LogType::Error;
};

// A level named as the option names it (None, Debug, Info, Warn, Error,
// Fatal, All): that level and the ones above it. Error is the game's own
// choice, the Error channel alone.
LogChoice ChooseLogLevel(std::string_view level);

// The console on standard error, less the kinds below the least one.
class FilteredLogSink final : public platform::engine::ILogSink {
 public:
  explicit FilteredLogSink(std::optional<platform::engine::LogType> least) : least_(least) {}
  void Write(platform::engine::LogType type, std::string_view text) override {
    if (least_ && type >= *least_) out_.Write(type, text);
  }

 private:
  const std::optional<platform::engine::LogType> least_;
  platform::engine::StderrLogSink out_;
};

}  // namespace client
