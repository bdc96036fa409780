/*
 * Tests the developer switches that fake network trouble, and compiles to nothing without
 * ORV_DEVELOPER_TOOLS. The switches are kept in the preference store, which the fixture replaces
 * with one in memory for the length of a test. BuildSimulated puts the simulated transport and
 * reachability around the fixture's normal ones, so a test sets a switch, sends as usual and
 * checks both the result and whether the server saw a request. A counter in front of the transport
 * tells the delay test when it may move the clock.
 */
#if defined(ORV_DEVELOPER_TOOLS)
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "libs/protocol_client/exception_simulation.h"
#include "libs/protocol_client/tests/runner_fixture.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace TestProtocol {
namespace {

using Http::Client::ExceptionSimulatedReachability;
using Http::Client::RunnerExceptionSimulation;
using RR::SendResult;

// Counts the sends the simulated transport has taken in. Its send runs
// until its first wait before it returns, so once counted, a delayed send
// has read the clock its delay runs from.
class HandOverCount final : public RR::Transport::IHttpTransportLayer {
 public:
  explicit HandOverCount(std::shared_ptr<RR::Transport::IHttpTransportLayer> inner) : inner_(std::move(inner)) {}
  platform::async::Task<RR::Models::ResponseData> Send(const Http::Operations::IBaseHttpOperation<>& operation,
                                                       const Http::Operations::RequestData& request,
                                                       platform::async::CancellationToken token) override {
    // The inner send must be called before the count goes up. Counting first would let a waiting
    // test step the clock before the delay had read its start time.
    auto sent = inner_->Send(operation, request, std::move(token));
    ++count_;
    return sent;
  }
  int Count() const { return count_.load(); }

 private:
  const std::shared_ptr<RR::Transport::IHttpTransportLayer> inner_;
  // Atomic because sends arrive on workers while the test polls the count from its own thread.
  std::atomic<int> count_{0};
};

class SimulationTest : public RunnerFixture {
 protected:
  // A send passes from the runner through the counter and the simulated transport to the engine
  // transport. Delays are keyed by the operation's type, and an empty map delays nothing.
  void BuildSimulated(std::unordered_map<std::type_index, std::chrono::milliseconds> delays = {}) {
    auto transport = std::make_shared<RR::Transport::ExeptionSimulatedTransportLayer>(
        std::make_shared<Http::Client::Transport::EngineTransportLayer>(), simulation, std::move(delays));
    handOver = std::make_shared<HandOverCount>(transport);
    runner = std::make_shared<RR::Runner::TaskRequestRunner>(handOver, 10000);
    module = std::make_unique<RR::NetworkingModule>(
        runner, std::make_shared<ExceptionSimulatedReachability>(reachability, simulation), diagnostics, RR::AuthenticationHandler(), 3);
  }
  std::shared_ptr<platform::storage::MemoryPreferences> preferences = std::make_shared<platform::storage::MemoryPreferences>();
  // Takes over the process-wide store while the fixture lives. It is built from `preferences`, so
  // it must stay below it.
  platform::storage::ScopedPreferences installed{preferences};
  RunnerExceptionSimulation simulation;
  std::shared_ptr<HandOverCount> handOver;
};

TEST_F(SimulationTest, TheSwitchesLiveInThePreferenceStore) {
  simulation.SendRequest(true);
  simulation.SendRequest(true);
  EXPECT_EQ(preferences->GetInt("SendRequest"), 1);
  // Setting a switch to the value it already has doesn't save again.
  EXPECT_EQ(preferences->SaveCount(), 1);
  simulation.SimulateReachabilityError(true);
  // A fresh object sees the switch, so the state is in the store and not in the instance.
  EXPECT_TRUE(RunnerExceptionSimulation().SimulateReachabilityError());
  simulation.SimulateReachabilityError(false);
  // The default of 7 tells a stored 0 from a missing key: switching off writes 0 and doesn't
  // remove the entry.
  EXPECT_EQ(preferences->GetInt("SimulateReachabilityError", 7), 0);
}

TEST_F(SimulationTest, ASimulatedSendFailureNeverReachesTheNetwork) {
  BuildSimulated();
  simulation.SendRequest(true);
  // The simulated failure ends the send by exception, so the test pumps and reads the exception
  // instead of awaiting a result.
  auto send = module->SendRequest(Buy(1));
  ASSERT_TRUE(PumpUntilDone(send));
  try {
    std::rethrow_exception(send.Exception());
  } catch (const RR::Transport::TransportException& e) {
    EXPECT_STREQ(e.what(), "Request send failed!");
  }
  EXPECT_EQ(server.Count(), 0);
}

TEST_F(SimulationTest, ASimulatedReachabilityErrorLosesTheConnectionBeforeSending) {
  BuildSimulated();
  simulation.SimulateReachabilityError(true);
  EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::ConnectionLost);
  EXPECT_EQ(server.Count(), 0);
}

TEST_F(SimulationTest, ADelayHoldsOnlyItsOperationType) {
  BuildSimulated({{std::type_index(typeid(BuyOperation)), std::chrono::seconds(2)}});
  auto buy = module->SendRequest(Buy(1));
  // The ping finishes while the clock stands still, so it had no delay to wait for.
  EXPECT_EQ(Await(module->SendRequest(Ping(1))), SendResult::Success);
  EXPECT_FALSE(buy.IsCompleted());
  // The buy reaches the transport on a worker; the clock has stood still
  // since it was sent, so its delay runs from here.
  ASSERT_TRUE(Pump([&] { return handOver->Count() == 2; }));
  // 19 frames of 0.1 s make 1.9 s, just short of the 2 s delay. The single frame further down
  // brings it to 2.0 s and lets the buy go.
  engine.Step(19, 0.1f);
  EXPECT_FALSE(buy.IsCompleted());
  // The one request so far is the ping.
  EXPECT_EQ(server.Count(), 1);
  engine.Step(1, 0.1f);
  EXPECT_EQ(Await(buy), SendResult::Success);
  EXPECT_EQ(server.Count(), 2);
}

}  // namespace
}  // namespace TestProtocol
#endif
