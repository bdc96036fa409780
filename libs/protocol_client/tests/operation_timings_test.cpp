// The attempt timings over the loopback server, through the real runner and
// networking module, on a clock that moves 1 ms each time it is read.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

#include "libs/protocol_client/operation_timings.h"
#include "libs/protocol_client/tests/runner_fixture.h"
#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"

namespace TestProtocol {
namespace {

using RR::SendResult;
using Timings = RR::Diagnostics::OperationTimings;
using Operation = Timings::Operation;

class RequestTimingsTest : public RunnerFixture {
 protected:
  void BuildWith(int32_t retries = 1, int64_t timeout = 10000) {
    runner = std::make_shared<RR::Runner::TaskRequestRunner>(std::make_shared<Http::Client::Transport::EngineTransportLayer>(),
                                                            timeout, platform::engine::ApplicationQuit::Token());
    module = std::make_unique<RR::NetworkingModule>(runner, reachability, timings, RR::AuthenticationHandler{}, retries);
  }

  std::atomic<int64_t> reads{0};
  std::shared_ptr<Timings> timings = std::make_shared<Timings>(
      [this] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(++reads)); });
};

TEST_F(RequestTimingsTest, EachAttemptIsKeyedByItsOperationAndFailsUnlessAnsweredWith200) {
  BuildWith(3);
  EXPECT_EQ(Await(module->SendRequest(Ping(1))), SendResult::Success);
  // A 500, then a 200 whose frame carries a failure code: two attempts of
  // one send, then one more send.
  server.Push({500});
  server.Push({200, Text(Frame(4, 9, std::nullopt, std::nullopt, "nope"))});
  EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::Success);
  EXPECT_EQ(Await(module->SendRequest(Buy(2))), SendResult::Success);
  const auto operations = timings->ByOperation();
  ASSERT_EQ(operations.size(), 2u) << timings->ToJson();
  // Two reads of the clock an attempt, one at each end.
  EXPECT_EQ(operations.at("Ping"), (Operation{1, 0, {1000}}));
  // The failure code came with a 200: the exchange itself succeeded.
  EXPECT_EQ(operations.at("Buy"), (Operation{3, 1, {1000, 1000, 1000}}));
  EXPECT_EQ(timings->Open(), 0u);
}

TEST_F(RequestTimingsTest, ARefusedAttemptIsNotCountedAndATimeOutIsCountedFailed) {
  BuildWith(1, 1000);
  platform::engine::ApplicationQuit::Cancel();
  EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::Canceled);
  EXPECT_TRUE(timings->ByOperation().empty());
  EXPECT_EQ(reads.load(), 0);

  platform::engine::ApplicationQuit::Reset();
  BuildWith(1, 1000);
  server.SetDefault({200, "", true});
  auto send = module->SendRequest(Buy(1));
  ASSERT_TRUE(WaitForServer(1));
  engine.Step(1, 1.5f);
  EXPECT_EQ(Await(send), SendResult::Timeout);
  server.Release();
  const auto operations = timings->ByOperation();
  ASSERT_EQ(operations.count("Buy"), 1u) << timings->ToJson();
  EXPECT_EQ(operations.at("Buy").Attempts, 1);
  EXPECT_EQ(operations.at("Buy").Failed, 1);
  EXPECT_EQ(timings->Open(), 0u);
}

TEST_F(RequestTimingsTest, TheFileHoldsEveryOperationAndAnUnwritablePathThrows) {
  BuildWith(2);
  server.Push({503});
  EXPECT_EQ(Await(module->SendRequest(Buy(1))), SendResult::Success);
  const platform::test_data::TempFolder folder("request_timings");
  const auto path = folder.Path() / "timings.json";
  timings->WriteFile(path);
  std::ifstream in(path);
  const nlohmann::json written = nlohmann::json::parse(in);
  EXPECT_EQ(written, nlohmann::json::parse(R"({"operations":{"Buy":{"attempts":2,"failed":1,"micros":[1000,1000]}}})"));
  EXPECT_EQ(Timings().ToJson(), "{\"operations\":{}}\n");
  EXPECT_THROW(timings->WriteFile(folder.Path() / "missing" / "timings.json"), platform::IOException);
}

}  // namespace
}  // namespace TestProtocol
