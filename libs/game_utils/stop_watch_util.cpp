/*
 * Measures named samples with a steady clock, which setting the system time does not disturb.
 * Stopping writes a line to the engine log and appends it to one static list shared by the
 * samples, which can later be logged again as a single entry.
 */
#include "libs/game_utils/stop_watch_util.h"

#include <string_view>

#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace Quellbay::Utils::Tracking {

StopWatchUtil::StopWatchUtil(std::string sampleName, bool startAutomatically) : sampleName_(std::move(sampleName)) {
  if (startAutomatically) Start();
}

void StopWatchUtil::Start() {
  started_ = Clock::now();
  elapsed_.reset();
}

void StopWatchUtil::StopAndLog() {
  if (!started_) throw platform::InvalidOperationException("The sample '" + sampleName_ + "' was not started.");
  // Only the first stop measures. A later one, such as Dispose after StopAndLog, logs the same
  // duration again until Start clears it.
  if (!elapsed_) elapsed_ = Clock::now() - *started_;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(*elapsed_).count();
  std::string line = platform::FormatText("{0} {1}, {2} ms", LogPrefix, sampleName_, static_cast<int64_t>(ms));
  platform::engine::EngineLog::Log(line);
  AllLogs().push_back(std::move(line));
}

std::vector<std::string>& StopWatchUtil::AllLogs() {
  static std::vector<std::string> logs;
  return logs;
}

void StopWatchUtil::LogAllMessages() {
  const std::string_view prefix = LogPrefix;
  std::string entry = std::string(prefix) + "\n";
  for (const std::string& line : AllLogs()) {
    std::string rest;
    size_t pos = 0;
    // Copies the text between hits and skips the prefix wherever it occurs, so a sample name
    // containing it loses it too.
    for (size_t hit; (hit = line.find(prefix, pos)) != std::string::npos; pos = hit + prefix.size())
      rest.append(line, pos, hit - pos);
    rest.append(line, pos);
    entry += rest + "\n";
  }
  platform::engine::EngineLog::Log(entry);
}

}  // namespace Quellbay::Utils::Tracking
