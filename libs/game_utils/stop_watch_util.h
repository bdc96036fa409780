#pragma once
// Named timing samples written to the engine log. Main thread only.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/disposable.h"

namespace Quellbay::Utils::Tracking {

class StopWatchUtil : public platform::IDisposable {
 public:
  static constexpr const char* LogPrefix = "[StopWatchUtil]";

  StopWatchUtil() = default;
  StopWatchUtil(std::string sampleName, bool startAutomatically);

  static StopWatchUtil Sample(std::string name) { return StopWatchUtil(std::move(name), true); }

  void Start();
  // Logs "[StopWatchUtil] <name>, <ms> ms" and keeps the line. Throws
  // InvalidOperationException when the sample was never started.
  void StopAndLog();
  void Dispose() override { StopAndLog(); }

  // One engine log entry: the prefix, then every kept line without it.
  static void LogAllMessages();
  // Every line logged by any sample since start.
  static std::vector<std::string>& AllLogs();

  const std::string& SampleName() const { return sampleName_; }

 private:
  using Clock = std::chrono::steady_clock;

  std::optional<Clock::time_point> started_;
  std::optional<Clock::duration> elapsed_;
  std::string sampleName_;
};

}  // namespace Quellbay::Utils::Tracking
