// The network state observers on hand-driven frames and a fake device
// clock: the ping loop over a scripted ping service, the request grading
// over hand-made exchanges, and the ping port against loopback sockets.
#include "game/networking/network_state_observers.h"
#include "game/networking/network_state_observer_data_logger.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "game/networking/testing/fake_global_config.h"
#include "libs/protocol_client/request_data.h"
#include "libs/protocol_client/request_info.h"
#include "libs/protocol_client/response_data.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/net/reachability.h"
#include "platform/system/device_clock.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::networking {
namespace {

namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;
using platform::TimeSpan;

class ScriptedPing final : public platform::net::IPing {
 public:
  explicit ScriptedPing(std::shared_ptr<int> answer) : answer_(std::move(answer)) {}
  bool IsDone() override { return *answer_ != kPending; }
  int Time() const override { return *answer_; }
  static constexpr int kPending = -100;

 private:
  std::shared_ptr<int> answer_;
};

// Resolves from a script (empty: the name does not resolve); each ping
// answers with the current value of `answer`.
class ScriptedPingService final : public platform::net::IPingService {
 public:
  std::unique_ptr<platform::net::IPing> StartPing(const std::string& address) override {
    pinged.push_back(address);
    return std::make_unique<ScriptedPing>(answer);
  }
  std::vector<std::string> Resolve(const std::string& host) override {
    std::unique_lock lock(mutex);
    opened.wait(lock, [&] { return open; });
    resolved.push_back(host);
    if (resolutions.empty()) return {};
    auto next = resolutions.front();
    resolutions.pop_front();
    return next;
  }
  // While held, resolutions wait on their worker, so what the observer
  // shows before its first answer can be read without racing that answer.
  void Hold() {
    std::lock_guard lock(mutex);
    open = false;
  }
  void Release() {
    {
      std::lock_guard lock(mutex);
      open = true;
    }
    opened.notify_all();
  }
  size_t Resolutions() {
    std::lock_guard lock(mutex);
    return resolved.size();
  }

  std::mutex mutex;
  std::condition_variable opened;
  bool open = true;
  std::deque<std::vector<std::string>> resolutions;
  std::vector<std::string> resolved;
  std::vector<std::string> pinged;
  std::shared_ptr<int> answer = std::make_shared<int>(ScriptedPing::kPending);
};

// The observers' tuning once the storage is synced; the thresholds at the
// defaults they start with.
testing::FakeGlobalConfig Config(float badConnection = 8) {
  return testing::FakeGlobalConfig(
      {.PingUpdateDelaySeconds = 20, .ServerResponseLoaderTime = 2, .BadConnectionResponseTime = badConnection});
}

class Exchange final : public RR::Models::RequestInfo<> {
 public:
  explicit Exchange(const Orvendal::Protocol::Http::Operations::IBaseHttpOperation<>& operation) : RequestInfo(operation, {}, {}) {}
  platform::async::Task<Orvendal::Protocol::Http::Operations::RequestData> GetRequestDataAsync() override {
    throw platform::NotImplementedException();
  }
  Orvendal::Protocol::Client::DeferredAction OperationResponseAction(std::span<const uint8_t>,
                                                                     const Orvendal::Protocol::Http::Operations::HeaderMap&) override {
    return {};
  }
};

class ObserversTest : public ::testing::Test {
 protected:
  ~ObserversTest() override { platform::net::NetworkState::SetFake(std::nullopt); }
  // Frames of `seconds` each, the device clock moving with them.
  void Run(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
      clock->Advance(TimeSpan::FromMilliseconds(static_cast<int64_t>(seconds * 1000)));
      engine.Step(1, seconds);
    }
  }
  bool Until(const std::function<bool()>& done) { return TestNet::PumpFrames(engine, done); }
  void Start(RequestsDurationObserverModel& model, int64_t id) {
    model.OnRequest(exchange, Orvendal::Protocol::Http::Operations::RequestData({}, "", {}), id);
  }
  void Finish(RequestsDurationObserverModel& model, int64_t id) {
    model.OnResponse(exchange, RR::Models::ResponseData({}, {}, 200), id);
  }

  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock scopedClock{clock};
  platform::engine::FrameDriver engine;
  platform::async::CancellationTokenSource application;
  std::shared_ptr<ScriptedPingService> pings = std::make_shared<ScriptedPingService>();
  std::shared_ptr<networking::BadConnectionViewEntryData> view = std::make_shared<networking::BadConnectionViewEntryData>();
  ::Common::Protocol::CustomOperations::Operations operations;
  Exchange exchange{*operations.RodThrowOp};
};

TEST_F(ObserversTest, ThePingStartsAt2AndPublishesEachAnswerATimeOutOrAnUnresolvableHost) {
  pings->resolutions = {{}, {}, {"10.0.0.1", "10.0.0.2"}};
  pings->Hold();
  auto data = std::make_shared<NetworkStateObserverData>();
  NetworkPingObserverModel observer(data, application.Token(), pings, "ping.test");
  const auto& ping = data->LatestPingDurationMs();
  EXPECT_EQ(ping.Value(), 2);
  pings->Release();
  // Unresolvable: -1, and another try after each interval of 6 s.
  ASSERT_TRUE(Until([&] { return ping.Value() == -1; }));
  Run(1, 5.9f);
  EXPECT_EQ(pings->Resolutions(), 1u);
  // A mark the next failed resolution overwrites, once its wait has begun.
  data->SetLastPingDuration(-7);
  Run(1, 0.2f);
  ASSERT_TRUE(Until([&] { return ping.Value() == -1; }));
  EXPECT_EQ(pings->Resolutions(), 2u);
  Run(1, 6.1f);
  ASSERT_TRUE(Until([&] { return !pings->pinged.empty(); }));
  EXPECT_EQ(pings->pinged, std::vector<std::string>{"10.0.0.1"});
  *pings->answer = 0;
  Run(1, 0.1f);
  EXPECT_EQ(ping.Value(), 0);
  // A ping that does not answer in 5 s gives -1; the next one starts after the interval.
  observer.Setup(Config());
  *pings->answer = ScriptedPing::kPending;
  Run(1, 6.5f);
  EXPECT_EQ(pings->pinged.size(), 2u);
  Run(11, 0.5f);
  EXPECT_EQ(ping.Value(), -1);
  Run(1, 19.0f);
  EXPECT_EQ(pings->pinged.size(), 2u);
  *pings->answer = 37;
  Run(1, 1.5f);
  Run(1, 0.1f);
  EXPECT_EQ(pings->pinged.size(), 3u);
  EXPECT_EQ(ping.Value(), 37);
  // The loop ends with its token.
  application.Cancel();
  Run(1, 30.0f);
  EXPECT_EQ(pings->pinged.size(), 3u);
}

TEST_F(ObserversTest, RequestsInFlightAreGradedShortThenHugeAndNoneOnceTheyEnd) {
  const struct {
    const char* name;
    float bad;
    NetworkLatencyState at2500, at8000;
  } cases[] = {{"default", 8, NetworkLatencyState::Short, NetworkLatencyState::Huge},
               {"huge disabled", 0, NetworkLatencyState::Short, NetworkLatencyState::Short}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = std::make_shared<NetworkStateObserverData>();
    platform::async::CancellationTokenSource source;
    RequestsDurationObserverModel model(data, source.Token(), view);
    model.UpdateConfig(Config(c.bad));
    Start(model, 1);
    Run(5, 0.5f);
    EXPECT_EQ(data->LatencyDetection().Value(), c.at2500);
    Run(11, 0.5f);
    EXPECT_EQ(data->LatencyDetection().Value(), c.at8000);
    Finish(model, 1);
    EXPECT_EQ(data->LastOperationDurationData().Value(),
              (RequestDurationData{::Common::Protocol::CustomOperationCode::RodThrow, 8000.0f}));
    Run(1, 0.5f);
    EXPECT_EQ(data->LatencyDetection().Value(), NetworkLatencyState::None);
    source.Cancel();
  }
}

TEST_F(ObserversTest, HidingTheConnectionPopupForgetsTheRequestsInFlight) {
  auto data = std::make_shared<NetworkStateObserverData>();
  RequestsDurationObserverModel model(data, application.Token(), view);
  networking::BadConnectionViewEntrySystem popups(view);
  Start(model, 4);
  popups.ShowBadConnectionPopup(std::make_shared<networking::GenericPopupModel>("h", "t", false,
                                                                               std::vector<std::shared_ptr<networking::GenericButtonModel>>{}));
  Run(20, 0.5f);
  EXPECT_EQ(data->LatencyDetection().Value(), NetworkLatencyState::Huge);
  popups.HideBadConnectionPopup();
  Run(1, 0.5f);
  EXPECT_EQ(data->LatencyDetection().Value(), NetworkLatencyState::None);
  Finish(model, 4);
  EXPECT_EQ(data->LastOperationDurationData().Value(), RequestDurationData{});
  application.Cancel();
}

TEST_F(ObserversTest, ReachabilityFollowsThePlatformOnEveryFrameUntilTuned) {
  auto data = std::make_shared<NetworkStateObserverData>();
  EXPECT_TRUE(data->InternetReachable().Value());
  ReachabilityObserverModel observer(data, application.Token());
  platform::net::NetworkState::SetFake(false);
  Run(1, 0.0f);
  EXPECT_FALSE(data->InternetReachable().Value());
  platform::net::NetworkState::SetFake(true);
  Run(1, 0.0f);
  EXPECT_TRUE(data->InternetReachable().Value());
  application.Cancel();
}

// Frames back to back, with engine time running far ahead of the wall clock:
// the ping and reachability loops still wait their intervals on the wall
// clock, not in frames or engine time.
TEST(ObserversBackToBackTest, ThePingAndReachabilityLoopsKeepTheirWallTimeIntervals) {
  constexpr double kInterval = 0.1;
  // The real-time clock, which the engine tests hold to the wall clock, and engine time.
  struct Moment {
    double realtime;
    double engine;
  };
  // What one observer needs kept alive while it runs, and a poll at each frame's end.
  struct Started {
    std::vector<std::shared_ptr<void>> keep;
    std::function<void()> poll = [] {};
  };
  struct Case {
    const char* name;
    // Starts the observer, calling `mark` at each check it makes.
    std::function<Started(std::shared_ptr<NetworkStateObserverData>, platform::async::CancellationToken, std::function<void()> mark)>
        start;
    // Checks made before the tuned interval is in force.
    size_t warmUp;
  };
  const testing::FakeGlobalConfig tuned(
      {.PingUpdateDelaySeconds = static_cast<float>(kInterval), .ReachabilityUpdateDelaySeconds = static_cast<float>(kInterval)});
  const Case cases[] = {
      {"ping",
       [&](auto data, auto token, auto mark) {
         auto pings = std::make_shared<ScriptedPingService>();
         pings->resolutions = {{"10.0.0.1"}};
         *pings->answer = 3;
         auto observer = std::make_shared<NetworkPingObserverModel>(data, token, pings, "ping.test");
         observer->Setup(tuned);
         auto seen = std::make_shared<size_t>(0);
         return Started{{pings, observer}, [pings, seen, mark] {
                          for (; *seen < pings->pinged.size(); ++*seen) mark();
                        }};
       },
       1},
      // Each check that reads a new answer notifies, and the answer then
      // flips, so the next check notifies too. Before the interval: the value
      // on subscribing, the check on construction and the one on the first frame.
      {"reachability",
       [&](auto data, auto token, auto mark) {
         auto subscription = data->InternetReachable().Subscribe([mark](bool reachable) {
           mark();
           platform::net::NetworkState::SetFake(!reachable);
         });
         auto observer = std::make_shared<ReachabilityObserverModel>(data, token);
         observer->Setup(tuned);
         return Started{{subscription, observer}};
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto began = std::chrono::steady_clock::now();
    platform::engine::RealTimeDriver driver(platform::engine::FramePacing::BackToBack);
    platform::async::CancellationTokenSource application;
    std::vector<Moment> checks;
    const std::function<void()> mark = [&] {
      checks.push_back({platform::engine::Time::realtimeSinceStartup(), platform::engine::Time::time()});
    };
    {
      const Started started = c.start(std::make_shared<NetworkStateObserverData>(), application.Token(), mark);
      driver.OnEndOfFrame += [&] {
        started.poll();
        if (checks.size() < c.warmUp + 3) return;
        application.Cancel();
        driver.RequestStop();
      };
      driver.Run();
    }
    platform::net::NetworkState::SetFake(std::nullopt);
    ASSERT_EQ(checks.size(), c.warmUp + 3);
    EXPECT_LE(checks.back().realtime, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    for (size_t i = c.warmUp; i < checks.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_GE(checks[i].realtime - checks[i - 1].realtime, kInterval - 1e-6);
      // At 60 frames per second the interval is 6 frames; back to back, far more run.
      EXPECT_GT(checks[i].engine - checks[i - 1].engine, 2 * kInterval);
    }
  }
}

// A loopback socket that accepts, and a port that refuses: both answer.
TEST(NetworkStateObserverDataLoggerTest, LogsTheCurrentValuesAtOnceThenEachChangeWhileActive) {
  auto sink = std::make_shared<platform::engine::CapturingLogSink>();
  platform::engine::EngineLog::InstallSink(sink);
  auto data = std::make_shared<NetworkStateObserverData>();
  const std::vector<std::string> current = {
      "[INetworkStateObserverData] InternetReachable:True", "[INetworkStateObserverData] LatencyDetection:None",
      "[INetworkStateObserverData] LastOperationDurationData:0ms", "[INetworkStateObserverData] LatestPingDurationMs:-1"};
  {
    NetworkStateObserverDataLogger logger(data);
    EXPECT_EQ(sink->Texts(platform::engine::LogType::Log), current);
    sink->Clear();
    data->SetInternetReachableState(false);
    data->SetInternetReachableState(false);  // unchanged: no line
    data->SetLatencyDetection(NetworkLatencyState::Huge);
    data->SetLastOperationDuration({::Common::Protocol::CustomOperationCode::Startup, 12.5f});
    data->SetLastPingDuration(37);
    EXPECT_EQ(sink->Texts(platform::engine::LogType::Log),
              (std::vector<std::string>{"[INetworkStateObserverData] InternetReachable:False",
                                        "[INetworkStateObserverData] LatencyDetection:Huge",
                                        "[INetworkStateObserverData] LastOperationDurationData:12.5ms",
                                        "[INetworkStateObserverData] LatestPingDurationMs:37"}));
    sink->Clear();
    logger.Deactivate();
    data->SetLastPingDuration(-1);
    EXPECT_TRUE(sink->Entries().empty());
    logger.Activate();
    EXPECT_EQ(sink->Texts(platform::engine::LogType::Log),
              (std::vector<std::string>{"[INetworkStateObserverData] InternetReachable:False",
                                        "[INetworkStateObserverData] LatencyDetection:Huge",
                                        "[INetworkStateObserverData] LastOperationDurationData:12.5ms",
                                        "[INetworkStateObserverData] LatestPingDurationMs:-1"}));
    sink->Clear();
  }
  data->SetLastPingDuration(5);  // the logger is gone
  EXPECT_TRUE(sink->Entries().empty());
  platform::engine::EngineLog::InstallSink(nullptr);
}

TEST(TcpPingTest, AnAcceptedOrRefusedConnectIsAnAnswerAndAnUnknownNameResolvesToNothing) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const int open = ntohs(address.sin_port);
  ::close(listener);  // now refused
  const int refused = open;
  const int again = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in bound{};
  bound.sin_family = AF_INET;
  bound.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(again, reinterpret_cast<sockaddr*>(&bound), sizeof bound), 0);
  ASSERT_EQ(::listen(again, 1), 0);
  length = sizeof bound;
  ::getsockname(again, reinterpret_cast<sockaddr*>(&bound), &length);
  for (int port : {static_cast<int>(ntohs(bound.sin_port)), refused}) {
    SCOPED_TRACE(port);
    platform::net::TcpPingService service(port);
    EXPECT_EQ(service.Resolve("127.0.0.1"), std::vector<std::string>{"127.0.0.1"});
    auto ping = service.StartPing("127.0.0.1");
    for (int i = 0; i < 100000 && !ping->IsDone(); ++i) std::this_thread::yield();
    ASSERT_TRUE(ping->IsDone());
    EXPECT_GE(ping->Time(), 0);
    EXPECT_LT(ping->Time(), 1000);
  }
  ::close(again);
  platform::net::TcpPingService service(1);
  EXPECT_TRUE(service.Resolve("no-such-host.invalid").empty());
  auto bad = service.StartPing("not an address");
  EXPECT_TRUE(bad->IsDone());
  EXPECT_EQ(bad->Time(), -1);
}

}  // namespace
}  // namespace game::networking
