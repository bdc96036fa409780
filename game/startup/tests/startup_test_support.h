#pragma once
// What the start-up tests share: a frame driver stepped by hand, the engine
// log and the game's log facade captured, failures that reach the
// unhandled-error sink collected, and small fakes of later subsystems.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/custom_request_handler_provider.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/async/error_sink.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace game::startup::testing {

using Orvendal::Logger::CapturingLogWriter;

class StartupTest : public ::testing::Test {
 protected:
  StartupTest() : logWriter(CapturingLogWriter::InstallGlobal()) {
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  }
  ~StartupTest() override {
    platform::async::SetErrorSink({});
    Orvendal::Logger::Log::SetLogger(nullptr);
  }

  std::vector<std::string> Lines(CapturingLogWriter::Op op) const { return logWriter->Texts(op); }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<CapturingLogWriter> logWriter;
  std::vector<std::exception_ptr> unhandled;
};

class CountingRequestHandlerProvider final : public networking::ICustomRequestHandlerProvider {
 public:
  void ResetToWhiteState() override { ++resets; }
  networking::RequestPipelineParts PipelineParts() const override { return {}; }
  int resets = 0;
};

// The message of a failure, or "" when there is none.
inline std::string MessageOf(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace game::startup::testing
