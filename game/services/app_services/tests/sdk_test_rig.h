#pragma once
// What the SDK tests share: the frame loop whose queue is the main thread's,
// fresh recording SDKs, the captured log lines (the game's and the
// engine's), the recorded development log, and a player whose user id the
// test sets.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/networking/local_user_data.h"
#include "game/services/analytics/testing/recording_development_log.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/reactive/reactive_property.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/sdk/installations.h"
#include "platform/sdk/messaging.h"

namespace game::services::app_services::testing {

class TestUserData final : public networking::IUserData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int64_t>& UserId() const override { return userId; }
  platform::reactive::ReactiveProperty<int64_t> userId{0};
};

class SdkTestRig {
 public:
  SdkTestRig();
  ~SdkTestRig();
  SdkTestRig(const SdkTestRig&) = delete;
  SdkTestRig& operator=(const SdkTestRig&) = delete;

  // Waits for the work under way off the main thread (pool jobs, the SDKs'
  // callbacks) and runs a frame, `rounds` times, so what each round hands
  // to the main thread has run and started the next.
  void Settle(int rounds = 4);
  // The frame loop's queue, as the game's services hold it.
  std::shared_ptr<platform::engine::IMainThreadRunner> MainThread();
  // Every line of the game's log and of the engine's, in one list each.
  std::vector<std::string> GameLines() const;
  std::vector<std::string> GameLines(Orvendal::Logger::CapturingLogWriter::Op op) const;
  std::vector<std::string> EngineLines() const;
  // Whether any captured line holds `text`.
  bool Logged(const std::string& text) const;
  // The failures that reached the error sink.
  std::vector<std::string> Unobserved() const;

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture console;
  const std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log;
  analytics::testing::RecordingDevelopmentLog developmentLog;
  platform::sdk::ScopedAnalyticsSdks sdks;
  platform::sdk::ScopedCrashReporter crashReporter;
  platform::sdk::ScopedInstallationsSdk installations;
  platform::sdk::ScopedMessagingSdk messaging;
  platform::sdk::ScopedAttributionSdk attribution;
  const std::shared_ptr<TestUserData> userData = std::make_shared<TestUserData>();

 private:
  struct Failures {
    std::mutex mutex;
    std::vector<std::string> texts;
  };
  const std::shared_ptr<Failures> unobserved_ = std::make_shared<Failures>();
};

}  // namespace game::services::app_services::testing
