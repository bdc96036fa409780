/*
 * Wires a complete client around an in-process server, so that a test can send real requests and
 * then look at the result, the server's record, the observer's hooks and the handled responses. A
 * test calls Build first, since the runner and module are null until then, and sends through the
 * module, which goes through the runner and transport to the server. Answers come back through the
 * binding to handlers that fill `handled`. Waiting is done by pumping frames without advancing the
 * clocks, so time limits pass only when a test steps the engine itself.
 */
#pragma once
// The request stack of the runner tests against the loopback server: the
// test protocol's operation client, an engine transport (or another), the
// task runner with the quit token and a networking module, and an observer
// that records every hook with its thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "libs/protocol_client/diagnostics.h"
#include "libs/protocol_client/engine_transport_layer.h"
#include "libs/protocol_client/networking_module.h"
#include "libs/protocol_client/operation_client.h"
#include "libs/protocol_client/operation_handler_binding.h"
#include "libs/protocol_client/task_request_runner.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "libs/protocol_client/testing/loopback_server.h"
#include "libs/protocol_client/testing/test_protocol.h"
#include "platform/async/main_thread.h"
#include "platform/engine/application_quit.h"
#include "platform/engine/frame_driver.h"

namespace TestProtocol {

namespace RR = Http::Client::RequestRunner;
using OperationClient = Http::Client::BaseHttpOperationClient<Delta, TestSession, CustomHttpOperationResponse>;
using Info = RR::Models::RequestInfo<TestSession>;

// Hooks arrive on the main thread and on workers, so the list is guarded by a mutex and each entry
// notes whether its thread was the main one.
class RecordingDiagnostics final : public RR::IDiagnostics {
 public:
  void OnRequest(RR::Models::RequestInfo<>&, const Http::Operations::RequestData&, int64_t id) override {
    Add("request", id, platform::async::IsMainThread());
  }
  void OnResponse(RR::Models::RequestInfo<>&, const RR::Models::ResponseData& data, int64_t id) override {
    Add("response:" + std::to_string(data.StatusCode), id, platform::async::IsMainThread());
  }
  // An error that is neither an HTTP error nor a timeout is recorded as "canceled", so a new error
  // type would show up under that name.
  void OnError(RR::Models::RequestInfo<>&, const RR::Models::Errors::ErrorBase& error, int64_t id) override {
    const char* kind = dynamic_cast<const RR::Models::Errors::HttpError*>(&error)      ? "http"
                       : dynamic_cast<const RR::Models::Errors::TimeoutError*>(&error) ? "timeout"
                                                                                         : "canceled";
    Add(std::string("error:") + kind, id, platform::async::IsMainThread());
  }
  void OnExchangeEnd(RR::Models::RequestInfo<>&, int64_t id) override { Add("end", id, platform::async::IsMainThread()); }

  struct Hook {
    std::string Name;
    int64_t Id;
    bool OnMain;
  };
  // Returns a copy made under the lock, so a caller can iterate while further hooks arrive.
  std::vector<Hook> Hooks() const {
    std::lock_guard lock(mutex_);
    return hooks_;
  }
  // The hook names with exchange numbers relative to `first`.
  std::vector<std::string> Trace(int64_t first) const {
    // An id of 0, used when no exchange number was given out, shows as -1. Otherwise `first` is
    // subtracted: with first = 41, a request hook with id 42 reads "request@1".
    std::vector<std::string> trace;
    for (const Hook& hook : Hooks()) trace.push_back(hook.Name + "@" + std::to_string(hook.Id == 0 ? -1 : hook.Id - first));
    return trace;
  }

 private:
  void Add(std::string name, int64_t id, bool onMain) {
    std::lock_guard lock(mutex_);
    hooks_.push_back({std::move(name), id, onMain});
  }
  // Mutable because the const method Hooks() has to lock it.
  mutable std::mutex mutex_;
  std::vector<Hook> hooks_;
};

// One switch answers for both kinds of network, and Checks counts the calls to both. A send that
// finds no network therefore adds two, and one whose first check succeeds adds one.
class SwitchableReachability final : public RR::Reachability::IReachability {
 public:
  bool Reachable = true;
  int Checks = 0;
  bool CheckWiFi() override { return ++Checks, Reachable; }
  bool CheckMobile() override { return ++Checks, Reachable; }
};

// Copies by range, so zero bytes inside a frame survive.
inline std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class RunnerFixture : public ::testing::Test {
 protected:
  RunnerFixture() {
    // The quit state is process-wide. It is reset here and again in the destructor, so a test that
    // quits doesn't cancel the sends of the next one.
    platform::engine::ApplicationQuit::Reset();
    configuration->Url = server.Url();
    // A valid frame for whichever operation asked.
    server.SetResponder([](const TestNet::Received& r) {
      TestNet::Answer answer;
      // The target path tells the operations apart. The values 7 and 11 come back through the
      // handlers as "ping:7" and "buy:11".
      if (r.Target.find("/Get/") != std::string::npos) {
        PingResponse ping;
        ping.Value = 7;
        answer.Body = Text(Frame(2, 0, Bytes(ping), std::nullopt));
      } else {
        BuyResponse buy;
        buy.Price = 11;
        answer.Body = Text(Frame(4, 0, Bytes(buy), std::nullopt));
      }
      return answer;
    });
    // The handlers capture `this`, so they write into this fixture's `handled` list and must not
    // run after it is gone.
    binding->OperationResponseHandlerSubscribe(
        *ops->Ping, Orvendal::Protocol::Client::OperationResponseHandler<PingResponse>([this](const PingResponse& r) { Handled("ping", r.Value); }));
    binding->OperationResponseHandlerSubscribe(
        *ops->Buy, Orvendal::Protocol::Client::OperationResponseHandler<BuyResponse>([this](const BuyResponse& r) { Handled("buy", r.Price); }));
  }
  ~RunnerFixture() override { platform::engine::ApplicationQuit::Reset(); }

  // The list has no lock. The check for the main thread is what keeps that valid.
  void Handled(const char* what, int32_t value) {
    EXPECT_TRUE(platform::async::IsMainThread());
    handled.push_back(std::string(what) + ":" + std::to_string(value));
  }

  // Can be called again within a test to change the limits. That replaces the runner and module,
  // while the server's count, the observer's hooks and the handled list carry on. The timeout is
  // in milliseconds, and a null transport means the engine one.
  void Build(int64_t timeout = 10000, int32_t retries = 3, RR::AuthenticationHandler auth = {},
             std::shared_ptr<RR::Transport::IHttpTransportLayer> transport = nullptr) {
    if (!transport) transport = std::make_shared<Http::Client::Transport::EngineTransportLayer>();
    runner = std::make_shared<RR::Runner::TaskRequestRunner>(transport, timeout, platform::engine::ApplicationQuit::Token());
    module = std::make_unique<RR::NetworkingModule>(runner, reachability, diagnostics, std::move(auth), retries);
  }

  // The request info carries its own client and session, and starts with empty callbacks. Nothing
  // is sent until a test hands it to the module or runner.
  std::shared_ptr<Info> Buy(int32_t item) {
    BuyRequest request;
    request.ItemId = item;
    return std::make_shared<Info>(*ops->Buy, Orvendal::ByteParser::Object(request), Http::Client::BaseHttpCallbacks(), client, session);
  }
  std::shared_ptr<Info> Ping(int32_t value) {
    PingRequest request;
    request.Value = value;
    return std::make_shared<Info>(*ops->Ping, Orvendal::ByteParser::Object(request), Http::Client::BaseHttpCallbacks(), client, session);
  }
  // Serializes the request again to get the body the server should have received, so a test can
  // match requests by content.
  std::string BodyOf(const std::shared_ptr<Info>& info) { return Text(Binary().Serialize(info->Request, info->Operation().RequestType())); }

  // Frames without moving the clocks until `done`, bounded by wall time.
  bool Pump(const std::function<bool()>& done) { return TestNet::PumpFrames(engine, done); }
  template <class T>
  bool PumpUntilDone(const platform::async::Task<T>& task) {
    // A faulted task counts as completed too. Tests that expect an exception use this and then
    // read Exception(), while Await is for sends that should give a result.
    return Pump([&] { return task.IsCompleted(); });
  }
  template <class T>
  T Await(const platform::async::Task<T>& task) {
    EXPECT_TRUE(PumpUntilDone(task));
    return task.Result();
  }
  // Waits for the server to have seen `count` requests while frames run.
  bool WaitForServer(int count) {
    // Uses >= so that a request arriving early can't make the wait miss its count.
    return Pump([&] { return server.Count() >= count; });
  }

  // Declared first, so the server is up when the constructor reads its URL, and it is destroyed
  // after the members below.
  TestNet::LoopbackServer server;
  platform::engine::FrameDriver engine;
  std::vector<std::string> handled;
  std::shared_ptr<TestOperations> ops = std::make_shared<TestOperations>(std::vector<std::string>{"Accept-Language"});
  std::shared_ptr<Http::Client::BaseHttpOperationHandlerBinding<Delta>> binding =
      std::make_shared<Http::Client::BaseHttpOperationHandlerBinding<Delta>>();
  std::shared_ptr<TestConfiguration> configuration = std::make_shared<TestConfiguration>();
  std::shared_ptr<TestSession> session = std::make_shared<TestSession>();
  // Members are initialized in declaration order, so binding, ops and configuration must stay
  // above the client that takes them.
  std::shared_ptr<OperationClient> client =
      std::make_shared<OperationClient>(std::make_shared<BinaryProtocolSerializer>(), binding, ops, configuration);
  std::shared_ptr<RecordingDiagnostics> diagnostics = std::make_shared<RecordingDiagnostics>();
  std::shared_ptr<SwitchableReachability> reachability = std::make_shared<SwitchableReachability>();
  std::shared_ptr<RR::Runner::TaskRequestRunner> runner;
  std::unique_ptr<RR::NetworkingModule> module;
};

}  // namespace TestProtocol
