#if defined(ORV_DEVELOPER_TOOLS)
#include <gtest/gtest.h>

#include <algorithm>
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

class SimulationTest : public RunnerFixture {
 protected:
  void BuildSimulated(std::unordered_map<std::type_index, std::chrono::milliseconds> delays = {}) {
    auto transport = std::make_shared<RR::Transport::ExeptionSimulatedTransportLayer>(
        std::make_shared<Http::Client::Transport::EngineTransportLayer>(), simulation, std::move(delays));
    runner = std::make_shared<RR::Runner::TaskRequestRunner>(transport, 10000);
    module = std::make_unique<RR::NetworkingModule>(
        runner, std::make_shared<ExceptionSimulatedReachability>(reachability, simulation), diagnostics, RR::AuthenticationHandler(), 3);
  }
  std::shared_ptr<platform::storage::MemoryPreferences> preferences = std::make_shared<platform::storage::MemoryPreferences>();
  platform::storage::ScopedPreferences installed{preferences};
  RunnerExceptionSimulation simulation;
};

TEST_F(SimulationTest, TheSwitchesLiveInThePreferenceStore) {
  simulation.SendRequest(true);
  simulation.SendRequest(true);
  EXPECT_EQ(preferences->GetInt("SendRequest"), 1);
  EXPECT_EQ(preferences->SaveCount(), 1);
  simulation.SimulateReachabilityError(true);
  EXPECT_TRUE(RunnerExceptionSimulation().SimulateReachabilityError());
  simulation.SimulateReachabilityError(false);
  EXPECT_EQ(preferences->GetInt("SimulateReachabilityError", 7), 0);
}

TEST_F(SimulationTest, ASimulatedSendFailureNeverReachesTheNetwork) {
  BuildSimulated();
  simulation.SendRequest(true);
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
  EXPECT_EQ(Await(module->SendRequest(Ping(1))), SendResult::Success);
  EXPECT_FALSE(buy.IsCompleted());
  // The buy starts its delay on a worker, right after it is handed to the
  // transport; the clock moves only once it has been, or the delay would run
  // from a later time than the test counts from.
  ASSERT_TRUE(Pump([&] {
    const auto hooks = diagnostics->Hooks();
    return std::count_if(hooks.begin(), hooks.end(), [](const auto& hook) { return hook.Name == "request"; }) == 2;
  }));
  engine.Step(1, 1.0f);
  engine.Step(3);
  EXPECT_EQ(server.Count(), 1);
  // The worker reads the clock for the delay just after the hook, so on a
  // busy machine the delay can start after the step above: the clock goes on
  // in half seconds until the buy reaches the server, 2 s at the least.
  float held = 1.0f;
  while (server.Count() < 2 && held < 5.0f) {
    engine.Step(1, 0.5f);
    held += 0.5f;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    Pump([&] { return server.Count() >= 2 || std::chrono::steady_clock::now() > until; });
  }
  EXPECT_GE(held, 2.0f);
  EXPECT_EQ(Await(buy), SendResult::Success);
  EXPECT_EQ(server.Count(), 2);
}

}  // namespace
}  // namespace TestProtocol
#endif
