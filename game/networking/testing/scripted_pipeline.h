#pragma once
// The request pipeline as the composition root wires it, over a scripted
// exchange: the game's send-error handler, the network error popups with a
// view that the test presses, and the result-handler provider a feature's
// network handler is made from. Every send, popup and press goes to `log`.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/networking/custom_network_error_handler.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/networking/testing/scripted_network.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/url_opener.h"

namespace game::networking::testing {

struct ScriptedPipeline {
  using Strings = std::vector<std::string>;

  ScriptedPipeline() {
    scripted.Network()->RequestErrorHandler = transport;
    logWriter = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  }
  ~ScriptedPipeline() {
    // The view closes whatever is still up, so no wait outlives the test.
    viewData->WriteState().SetValue({});
    engine.Step();
    Orvendal::Logger::Log::SetLogger(nullptr);
  }
  ScriptedPipeline(const ScriptedPipeline&) = delete;
  ScriptedPipeline& operator=(const ScriptedPipeline&) = delete;

  // Frames until `task` ends, pressing the popup's button whenever one is up.
  template <class T>
  void Drive(const platform::async::Task<T>& task) {
    for (int frame = 0; frame < 40 && !task.IsCompleted(); ++frame) {
      engine.Step(1, 0.1f);
      if (!task.IsCompleted()) view.Press();
    }
    ASSERT_TRUE(task.IsCompleted());
  }
  // The log without the presses.
  Strings Shown() const {
    Strings shown;
    for (const auto& line : *log)
      if (!line.starts_with("press ")) shown.push_back(line);
    return shown;
  }
  Strings Errors() const { return logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture console;
  platform::sdk::ScopedUrlOpener opener;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter;
  std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
  ScriptedNetwork scripted{log};
  std::shared_ptr<BadConnectionViewEntryData> viewData = std::make_shared<BadConnectionViewEntryData>();
  PopupView view{viewData, log};
  std::shared_ptr<NetworkingErrorHandlingService> popups = std::make_shared<NetworkingErrorHandlingService>(
      std::make_shared<FixedLocalisation>(), std::make_shared<BadConnectionViewEntrySystem>(viewData), viewData);
  std::shared_ptr<CustomNetworkErrorHandler> transport = std::make_shared<CustomNetworkErrorHandler>(popups, popups);
  std::shared_ptr<CustomRequestResultHandlerProvider> provider =
      std::make_shared<CustomRequestResultHandlerProvider>(scripted.Network(), popups, std::make_shared<LoggingGameSession>(log));
};

}  // namespace game::networking::testing
