/*
 * Turns a level name into the game's channel mask and the least console kind, by exact,
 * case-sensitive match.
 */
#include "apps/client/log_level.h"

namespace client {

LogChoice ChooseLogLevel(std::string_view level) {
  using Orvendal::Logger::LogLevel;
  using platform::engine::LogType;
  if (level == "None") return {LogLevel::None, std::nullopt};
  if (level == "Fatal") return {LogLevel::Fatal, LogType::Error};
  if (level == "Warn") return {LogLevel::WarnError | LogLevel::Fatal, LogType::Warning};
  if (level == "Info") return {LogLevel::InfoWarnError | LogLevel::Fatal, LogType::Log};
  if (level == "Debug" || level == "All") return {LogLevel::All, LogType::Log};
  // Error itself lands here with unknown names, keeping LogChoice's defaults.
  return {};
}

}  // namespace client
