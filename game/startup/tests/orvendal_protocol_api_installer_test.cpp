// The protocol stack as the project container wires it, in a container of
// this test's own with fakes for what the rest of the project binds.
#include "game/networking/testing/fixed_networking_log.h"
#include "game/startup/orvendal_protocol_api_installer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "game/networking/testing/game_network.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/startup/cancellation_service.h"
#include "game/startup/network_state_observer_installer.h"
#include "game/startup/tests/startup_test_support.h"
#if ORV_DEVELOPER_TOOLS
#include "game/dev_tools/mocks/request_mock_builder.h"
#endif
#include "libs/game_utils/app_events_data.h"
#include "libs/storage/storage_initializer.h"
#include "platform/engine/application.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/exceptions.h"

namespace game::startup {
namespace {

using namespace protocol_wiring;
using networking::testing::NetworkingAsset;
using Assets = std::vector<std::pair<std::string, std::string>>;

// Both popups finish without showing anything, so an error raised during a test does not wait for
// a player.
class SilentPopups final : public networking::INetworkErrorHandler, public networking::IFatalNetworkErrorHandler {
 public:
  using Interfaces = platform::di::Contracts<networking::INetworkErrorHandler, networking::IFatalNetworkErrorHandler>;
  platform::async::Task<void> ShowErrorAsync(networking::ErrorPopupContent, platform::async::CancellationToken) override { co_return; }
  platform::async::Task<void> ShowFatalErrorAsync(std::string, platform::async::CancellationToken) override { co_return; }
};


// Resolves nothing. While held, a resolution waits on its worker, so the
// values the observers start with can be read without racing their first
// answer.
class UnresolvablePing final : public platform::net::IPingService {
 public:
  // No ping object is ever handed out; with no address resolved there is nothing to ping.
  std::unique_ptr<platform::net::IPing> StartPing(const std::string&) override { return nullptr; }
  std::vector<std::string> Resolve(const std::string&) override {
    std::unique_lock lock(mutex_);
    // The condition is checked under the lock, so a release that came before this wait is not
    // missed and a spurious wakeup goes back to waiting.
    opened_.wait(lock, [&] { return open_; });
    // Counted after the wait, so a held resolution does not show in Resolutions() until it is
    // released.
    ++resolutions_;
    return {};
  }
  // Takes the lock because the count is changed on a worker while the test reads it.
  int Resolutions() {
    std::lock_guard lock(mutex_);
    return resolutions_;
  }
  void Hold() {
    std::lock_guard lock(mutex_);
    open_ = false;
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    // Notified after the inner scope has given up the lock, so a woken worker can take it at once.
    // All waiters are woken, since one flag holds them all.
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  // Open from the start, so a test that never calls Hold does not block its workers.
  bool open_ = true;
  int resolutions_ = 0;
};

// Lets a held resolution go on when it goes out of scope.
struct ReleasedAtEnd {
  // Held by reference, so the ping service has to outlive this guard; the fixture owns it.
  UnresolvablePing& ping;
  ~ReleasedAtEnd() { ping.Release(); }
};

// Keeps each transport it is asked to wrap and returns it unchanged, so the test sees the call
// while the rest of the wiring works as without a mock.
class RecordingMockTransport final : public MockScriptTransport {
 public:
  TransportPtr Decorate(TransportPtr baseTransport) override {
    decorated.push_back(baseTransport);
    return baseTransport;
  }
  std::vector<TransportPtr> decorated;
};

// Builds a project container with the installer under test. The application version is global, so
// the constructor sets a three-part one and the destructor clears it again.
class ProtocolWiringTest : public testing::StartupTest {
 protected:
  ProtocolWiringTest() { platform::engine::Application::SetVersion("2.5.1"); }
  ~ProtocolWiringTest() override { platform::engine::Application::SetVersion(""); }

  // Loads the given assets, binds what the installer expects from the rest of the project, then
  // runs the installer. A test may call it repeatedly; each call returns a container of its own.
  std::shared_ptr<platform::di::DiContainer> Install(const Assets& assets, std::shared_ptr<MockScriptTransport> mock = nullptr) {
    // Replaces the assets of an earlier call, so lookups made afterwards see the newest set.
    resources.emplace(assets);
    auto container = std::make_shared<platform::di::DiContainer>("project");
    container->Bind<networking::EnvironmentController>().FromInstance(std::make_shared<networking::EnvironmentController>());
    container->Bind<networking::LocalPreferences>().FromInstance(std::make_shared<networking::LocalPreferences>(
        std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
    container->Bind<platform::engine::IMainThreadRunner>().FromInstance(std::make_shared<Orvendal::Exapmle::Networking::MainThreadRunner>());
    container->Bind<networking::INetworkingLogBalancingProvider>().FromInstance(std::make_shared<networking::testing::FixedNetworkingLog>());
    container->BindInterfacesTo<SilentPopups>().AsSingle();
    container->Bind<CancellationService>().AsSingle();
    // Resolves the service while still binding, so the service's own binding has to come first.
    container->Bind<platform::async::CancellationTokenSource>().FromInstance(container->Resolve<CancellationService>()->AppLifetimeToken());
    container->Bind<networking::BadConnectionViewEntryData>().AsSingle();
    container->Bind<networking::IGlobalConfigBalancingProvider>().FromInstance(
        std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>());
    container->Bind<AppEventsData>().AsSingle();
    // The same ping object goes into each container, so its count carries on from one install to
    // the next.
    container->Bind<platform::net::IPingService>().FromInstance(ping);
    // Without a mock the type stays unbound, which is the case most tests here run with.
    if (mock) container->Bind<MockScriptTransport>().FromInstance(mock);
    container->Install<OrvendalProtocolApiInstaller>();
    return container;
  }

  std::optional<networking::testing::ScopedResources> resources;
  const std::shared_ptr<UnresolvablePing> ping = std::make_shared<UnresolvablePing>();
};

TEST_F(ProtocolWiringTest, TheServerUrlTakesTheVersionTagOnceAndKeepsIt) {
  const struct {
    const char* url;
    // The dots of the version become dashes: 2.5.1 is written into the address as 2-5-1. An
    // address without the placeholder stays as it is.
    const char* expected;
  } cases[] = {{"https://game.test/{version}/", "https://game.test/2-5-1/"}, {"https://game.test/plain/", "https://game.test/plain/"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto container = Install({{"NetCfg.json", NetworkingAsset("prod", c.url)}});
    const auto config = container->Resolve<NetworkingConfig>();
    EXPECT_EQ(config->ServerUrl, c.expected);
    // The protocol library's interface has to lead to the very same object, not to a second
    // configuration.
    EXPECT_EQ(container->Resolve<Orvendal::Protocol::Http::Interfaces::IConfigurationsPersistence>().get(), config.get());
    // The replacement was written into the loaded asset: a later lookup finds it done.
    platform::engine::Application::SetVersion("9.9.9");
    EXPECT_EQ(GameNetwork::GetNetworkingConfigFromEnvironment("prod"), config);
    // The listener is resolved while the version reads 9.9.9, so a second replacement would show
    // here.
    EXPECT_EQ(container->Resolve<NetworkListener>()->Config->ServerUrl, c.expected);
    // The next row's install needs the fixture's version again.
    platform::engine::Application::SetVersion("2.5.1");
  }
}

// Two assets match the environment and one does not. The earlier match wins for the configuration
// itself and for the listener that uses it.
TEST_F(ProtocolWiringTest, TheFirstConfigurationOfTheEnvironmentIsTaken) {
  auto container = Install({{"a_first.json", NetworkingAsset("prod", "https://first.test/")},
                            {"b_second.json", NetworkingAsset("prod", "https://second.test/")},
                            {"c_other.json", NetworkingAsset("dev", "https://other.test/")}});
  EXPECT_EQ(container->Resolve<NetworkingConfig>()->ServerUrl, "https://first.test/");
  EXPECT_EQ(container->Resolve<NetworkListener>()->Config->ServerUrl, "https://first.test/");
}

TEST_F(ProtocolWiringTest, AMissingConfigurationOrAShortVersionFailsWhatRequestsIt) {
  {
    SCOPED_TRACE("no configuration for the environment");
    auto container = Install({{"dev.json", NetworkingAsset("dev", "https://dev.test/")}});
    // Install succeeds; the error comes only when something that needs the configuration is
    // resolved. The facade passes the same exception on instead of wrapping it.
    EXPECT_THROW(container->Resolve<NetworkingConfig>(), platform::InvalidOperationException);
    EXPECT_THROW(container->Resolve<GameNetwork>(), platform::InvalidOperationException);
  }
  {
    SCOPED_TRACE("a version of two parts");
    // The tag needs three parts, and 2.5 has no third one to read.
    platform::engine::Application::SetVersion("2.5");
    auto container = Install({{"NetCfg.json", NetworkingAsset("prod", "https://game.test/{version}/")}});
    EXPECT_THROW(container->Resolve<NetworkListener>(), platform::IndexOutOfRangeException);
    EXPECT_THROW(container->Resolve<GameNetwork>(), platform::IndexOutOfRangeException);
  }
}

TEST_F(ProtocolWiringTest, TheFacadeHasTheSendErrorHandlerAndTheSinksComeInBindingOrder) {
  // Held before the container exists, so the starting values checked at the end cannot be
  // overwritten by the observers' first answer.
  ping->Hold();
  auto container = Install({{"NetCfg.json", NetworkingAsset("prod", "https://game.test/{version}/")}});
  const ReleasedAtEnd released{*ping};  // before the container goes, however the test ends
  const auto network = container->Resolve<GameNetwork>();
  EXPECT_EQ(network->RequestErrorHandler, container->Resolve<IRequestSendErrorHandler>());
  EXPECT_EQ(container->Resolve<networking::ProtocolSession>()->AcceptLanguage(), "en");

  // The order matters here: the operations logger is bound first, the network observers second.
  const auto sinks = container->ResolveAll<RR::IDiagnostics>();
  ASSERT_EQ(sinks.size(), 2u);
  EXPECT_EQ(sinks[0], std::static_pointer_cast<RR::IDiagnostics>(container->Resolve<networking::NetworkOperationsLogger>()));
  // The duration observer and the holder come from one set of observers.
  const auto observers = std::dynamic_pointer_cast<NetworkStateObserverContracts>(sinks[1]);
  ASSERT_NE(observers, nullptr);
  const auto data = container->Resolve<networking::INetworkStateObserverData>();
  EXPECT_EQ(dynamic_cast<NetworkStateObserverContracts*>(data.get()), observers.get());
  // Starting values, readable because the first resolution is still held.
  EXPECT_EQ(data->LatestPingDurationMs().Value(), 2);
  EXPECT_TRUE(data->InternetReachable().Value());
}

TEST_F(ProtocolWiringTest, TheTimingsSlotIsTheLastSinkOfEveryContainerInstalledWhileItIsSet) {
  ping->Hold();
  const ReleasedAtEnd released{*ping};
  const auto timings = std::make_shared<OperationTimingsSlot::Timings>();
  // The slot is static and belongs to no container, which is how one instance can reach containers
  // installed one after the other.
  OperationTimingsSlot::Set(timings);
  // Empties the slot even when an ASSERT leaves the test early; otherwise later tests would find a
  // third sink.
  struct Cleared {
    ~Cleared() { OperationTimingsSlot::Reset(); }
  } cleared;
  // A hard reload installs a new project container: the same instance again.
  for (int install = 0; install < 2; ++install) {
    SCOPED_TRACE(install);
    auto container = Install({{"NetCfg.json", NetworkingAsset("prod", "https://game.test/")}});
    const auto sinks = container->ResolveAll<RR::IDiagnostics>();
    ASSERT_EQ(sinks.size(), 3u);
    EXPECT_EQ(sinks[2], std::static_pointer_cast<RR::IDiagnostics>(timings));
  }
  // With the slot empty, a new container is back to the logger and the observers.
  OperationTimingsSlot::Reset();
  EXPECT_EQ(Install({{"NetCfg.json", NetworkingAsset("prod", "https://game.test/")}})->ResolveAll<RR::IDiagnostics>().size(), 2u);
}

TEST_F(ProtocolWiringTest, TheObserversAreTunedOnceTheStorageIsSyncedAndStopWithTheirContainer) {
  // An unresolvable host is tried again after each interval: 6 s until the
  // storage is synced, then the global configuration's 20 s.
  const struct {
    const char* name;
    bool synced;
    float interval;
  } rows[] = {{"not synced", false, 6}, {"synced", true, 20}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Held again in each row, since the row before left the service open.
    ping->Hold();
    auto container = Install({{"NetCfg.json", NetworkingAsset("prod", "https://game.test/")}});
    const ReleasedAtEnd released{*ping};
    const auto data = container->Resolve<networking::INetworkStateObserverData>();
    // Triggered while the first resolution is held, so the interval is settled before the first
    // wait begins.
    if (row.synced) container->Resolve<AppEventsData>()->OnStorageSynced.Trigger();
    // The count runs on across rows, so the checks use differences. The held resolution is not in
    // it yet and becomes number one after the release.
    const int first = ping->Resolutions();
    ping->Release();
    // -1 is published after the resolution, just before the wait begins.
    ASSERT_TRUE(TestNet::PumpFrames(engine, [&] { return data->LatestPingDurationMs().Value() == -1; }));
    // Advances the clock in frames of half a second: 5.5 seconds are 11 frames.
    const auto runFor = [&](float seconds) {
      for (float passed = 0; passed < seconds; passed += 0.5f) engine.Step(1, 0.5f);
    };
    // Stops one frame short of the interval: 5.5 of 6 seconds, or 19.5 of 20.
    runFor(row.interval - 0.5f);
    // Frames that take no time, each followed by a yield, give the workers a chance to finish. A
    // retry that started too early would then show in the count without the clock having moved.
    for (int frame = 0; frame < 20; ++frame) engine.Step(1, 0.0f), std::this_thread::yield();
    EXPECT_EQ(ping->Resolutions() - first, 1);
    // The last half second completes the interval. The second resolution runs on a worker, so the
    // next line pumps frames until it is counted.
    runFor(0.5f);
    EXPECT_TRUE(TestNet::PumpFrames(engine, [&] { return ping->Resolutions() - first == 2; }));
    // The loops end with their container.
    container.reset();
    // Two whole intervals, long enough for a loop that survived its container to resolve again.
    runFor(2 * row.interval);
    EXPECT_EQ(ping->Resolutions() - first, 2);
  }
}

TEST_F(ProtocolWiringTest, ABoundMockTransportWrapsTheBaseTransport) {
  const auto mock = std::make_shared<RecordingMockTransport>();
  // Resolving the listener is what builds the transport chain. The container is a temporary and
  // goes at the end of this statement; the mock keeps what it recorded.
  Install({{"NetCfg.json", NetworkingAsset("prod", "https://game.test/")}}, mock)->Resolve<NetworkListener>();
  ASSERT_EQ(mock->decorated.size(), 1u);
  EXPECT_NE(mock->decorated[0], nullptr);
}

#if ORV_DEVELOPER_TOOLS
// The developer tools build their mock in a container of their own. An adapter makes it fit the
// type the project container expects, and a decoratee that is set shows that the base transport
// got through to it.
TEST_F(ProtocolWiringTest, TheDeveloperToolsMockTransportWrapsTheBaseTransport) {
  auto mocks = std::make_shared<platform::di::DiContainer>("mocks");
  mocks->Bind<platform::async::CancellationTokenSource>().FromInstance(std::make_shared<platform::async::CancellationTokenSource>());
  mocks->Install<dev_tools::RequestMockBuilderInstaller>();
  const auto developerMock = mocks->Resolve<dev_tools::MockScriptTransport>();
  Install({{"NetCfg.json", NetworkingAsset("prod", "https://game.test/")}}, std::make_shared<DeveloperMockScriptTransport>(developerMock))
      ->Resolve<NetworkListener>();
  EXPECT_NE(developerMock->Decoratee(), nullptr);
}
#endif

TEST_F(ProtocolWiringTest, ThePushLoggerKeepsInfoErrorAndFatalOnly) {
  auto container = Install({{"NetCfg.json", NetworkingAsset("prod", "https://game.test/")}});
  auto& channel = Orvendal::Logger::InternalLog::Channel("Test.PushSide");
  // Sends the channel's lines to the log that the container provides.
  channel.Init(container->Resolve<Orvendal::Logger::ILog>());
  channel.Debug("debug line");
  channel.Info("info line");
  channel.Warn("warn line");
  channel.Error("error line");
  // Detaches the channel before the container and its log go.
  channel.Init(nullptr);
  const auto texts = engineLog->Entries();
  // Four lines went in and two are left: debug and warn were dropped.
  ASSERT_EQ(texts.size(), 2u);
  // Compared by its end, because the logger puts its own text before the message.
  EXPECT_TRUE(texts[0].text.ends_with(" info line")) << texts[0].text;
  EXPECT_TRUE(texts[1].text.ends_with(" error line")) << texts[1].text;
}

TEST_F(ProtocolWiringTest, EachInstallOpensTheStoreAnew) {
  auto first = Install({{"NetCfg.json", NetworkingAsset("prod", "https://game.test/")}});
  auto second = Install({{"NetCfg.json", NetworkingAsset("prod", "https://game.test/")}});
  // Both containers are alive during the comparison, so equal pointers could only mean a shared
  // storage context.
  EXPECT_NE(first->Resolve<Orvendal::BalanceStorage::IStorageContext>(), second->Resolve<Orvendal::BalanceStorage::IStorageContext>());
  // Cast to the concrete type, which has the environment and branch to check.
  auto initializer = std::dynamic_pointer_cast<Orvendal::BalanceStorage::StorageInitializer>(
      second->Resolve<Orvendal::BalanceStorage::IStorageInitializer>());
  ASSERT_NE(initializer, nullptr);
  EXPECT_EQ(initializer->Environment, "prod");
  EXPECT_EQ(initializer->BranchId, 1);
  // The storage item that other code resolves has to be the one this initializer works on.
  EXPECT_EQ(second->Resolve<Orvendal::BalanceStorage::IStorageItemInstance>(), initializer->StorageInstance());
}

}  // namespace
}  // namespace game::startup
