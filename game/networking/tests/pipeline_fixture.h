#pragma once
// The request pipeline over a scripted exchange, with the game's send-error
// handler installed and every step written to one ordered log: sends,
// popups, presses, actions, white-state requests and each call's outcome.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/custom_network_error_handler.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/networking/testing/scripted_network.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/url_opener.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::networking {

using RodThrowRequest = ::Common::Protocol::RequestAndResponse::RodThrowRequest;
using RodThrowResponse = ::Common::Protocol::RequestAndResponse::RodThrowResponse;
using Strings = std::vector<std::string>;
using Answer = testing::ScriptedNetwork::Answer;
using testing::ScriptedNetwork;
using Code = CustomErrorCode;

inline const OperationSelector<RodThrowRequest, RodThrowResponse> RodThrow = [](const Operations& o) { return o.RodThrowOp; };

inline RodThrowResponse Caught(int16_t itemId) {
  RodThrowResponse response;
  response.ItemId = itemId;
  return response;
}

inline std::string ItemOf(const RodThrowResponse& response) { return "item " + std::to_string(response.ItemId); }

inline std::string Text(const std::exception_ptr& error) { return platform::ExceptionToString(error); }

class PipelineTest : public ::testing::Test {
 public:
  PipelineTest() {
    scripted.Network()->RequestErrorHandler = transport;
    logWriter = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  }
  ~PipelineTest() override {
    // The view closes whatever is still up, so no wait outlives the test.
    viewData->WriteState().SetValue({});
    engine.Step();
    Orvendal::Logger::Log::SetLogger(nullptr);
  }

  std::shared_ptr<NetworkingErrorHandlingService> Service(std::map<std::string, std::string> texts = {}) {
    return std::make_shared<NetworkingErrorHandlingService>(std::make_shared<testing::FixedLocalisation>(std::move(texts)),
                                                            std::make_shared<networking::BadConnectionViewEntrySystem>(viewData), viewData);
  }

  // Steps frames until `task` completes, pressing the generic popup's first
  // button whenever one is up; its outcome goes to the log as "<result>" or
  // "error <text>". Stops after `maxFrames`.
  template <class T>
  void Drive(const platform::async::Task<T>& task, const std::function<std::string(const T&)>& show, int maxFrames = 40) {
    frames = 0;
    while (!task.IsCompleted() && frames < maxFrames) {
      engine.Step(1, 0.1f);
      ++frames;
      if (!task.IsCompleted() && autoPress) view.Press();
    }
    if (!task.IsCompleted()) {
      log->push_back("pending");
      return;
    }
    if (task.IsCompletedSuccessfully())
      log->push_back(show(task.Result()));
    else
      log->push_back("error " + Text(task.Exception()));
  }

  std::string OutcomeText(const ResponseContainer<RodThrowResponse>& container) {
    if (container.Success()) return ItemOf(*container.Response());
    return "failed " + Orvendal::Protocol::Http::Client::CustomNetwork::ErrorCodeText(container.Error()->ErrorCode);
  }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture console;
  platform::sdk::ScopedUrlOpener opener;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter;
  std::shared_ptr<testing::EventLog> log = std::make_shared<testing::EventLog>();
  ScriptedNetwork scripted{log};
  std::shared_ptr<networking::BadConnectionViewEntryData> viewData = std::make_shared<networking::BadConnectionViewEntryData>();
  testing::PopupView view{viewData, log};
  std::shared_ptr<NetworkingErrorHandlingService> popups = Service();
  std::shared_ptr<CustomNetworkErrorHandler> transport = std::make_shared<CustomNetworkErrorHandler>(popups, popups);
  std::shared_ptr<CustomRequestResultHandlerProvider> provider =
      std::make_shared<CustomRequestResultHandlerProvider>(scripted.Network(), popups, std::make_shared<testing::LoggingGameSession>(log));
  bool autoPress = false;
  int frames = 0;
};

// A call a row makes, its outcome as text.
using Call = std::function<platform::async::Task<std::string>(PipelineTest&)>;

// A row of a chain table: the call, the exchange's answers in order, the log it leaves.
struct ChainRow {
  const char* name;
  Call call;
  std::vector<Answer> answers;
  Strings expected;
};

// The handler's result for a plain request, shown as text.
template <class TData>
platform::async::Task<std::string> Await(ResultHandlerPtr<RodThrowRequest, RodThrowResponse, TData> handler,
                                         std::function<std::string(const TData&)> show) {
  co_return show(co_await handler->HandleResultAsync(RodThrowRequest{}));
}

inline const std::string kCancelled = "error TaskCanceledException: Request was cancelled automatically";
inline const std::string kNoBaitPopup = "popup Error Operation | Error Occured\r\nRodThrowFailed: no bait | Retry";
inline const std::string kNoBaitWhite = "white state OperationException: no bait";

}  // namespace game::networking
