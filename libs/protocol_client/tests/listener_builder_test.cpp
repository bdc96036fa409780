// The listener builder: the build order, decorator chaining, the observers
// the module reports to, and the configuration asset's choices.
#include <gtest/gtest.h>

#include "libs/protocol_client/network_listener_builder.h"
#include "libs/protocol_client/request_diagnostics.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace {

using namespace Orvendal::Protocol::Http::Client::RequestRunner;
using namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder;
using namespace Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder::Contexts;
using Config::NetworkingConfig;

class NamedTransport final : public Transport::IHttpTransportLayer {
 public:
  explicit NamedTransport(TransportPtr inner = nullptr) : Inner(std::move(inner)) {}
  platform::async::Task<Models::ResponseData> Send(const Orvendal::Protocol::Http::Operations::IBaseHttpOperation<>&,
                                                   const Orvendal::Protocol::Http::Operations::RequestData&,
                                                   platform::async::CancellationToken) override {
    return platform::async::Task<Models::ResponseData>::FromException(nullptr);
  }
  const TransportPtr Inner;
};

// A runner that records what the builder hands it.
class RecordingRunner final : public Runner::IRequestRunnerLayer {
 public:
  explicit RecordingRunner(TransportPtr transport) : Transport(std::move(transport)) {}
  platform::async::Task<Models::RequestRunResult> RunRequest(std::shared_ptr<Models::RequestInfo<>>) override { return {}; }
  void AddDiagnostic(std::shared_ptr<IDiagnostics> diagnostics) override { Diagnostics.push_back(std::move(diagnostics)); }
  const TransportPtr Transport;
  std::vector<std::shared_ptr<IDiagnostics>> Diagnostics;
};

class ListenerBuilderTest : public ::testing::Test {
 protected:
  ListenerBuilderTest() {
    asset.ServerUrl = "http://127.0.0.1:9/";
    asset.DefaultRetryCount = 2;
    asset.DefaultTimeout = 5000;
  }
  // The asset's choices with the transport and runner replaced by recording ones.
  NetworkListenerBuilder Recording() {
    NetworkListenerBuilder builder = EngineNetworkListenerBuilder::FromConfig(asset);
    builder.WithTransport([this](const TransportLayerCreationContext&) { return base; });
    builder.WithRunner([this](const RunnerLayerCreationContext& context) {
      runner = std::make_shared<RecordingRunner>(context.TransportLayer);
      return runner;
    });
    return builder;
  }

  NetworkingConfig asset;
  std::shared_ptr<NamedTransport> base = std::make_shared<NamedTransport>();
  std::shared_ptr<RecordingRunner> runner;
};

TEST_F(ListenerBuilderTest, TransportDecoratorsWrapInTheOrderTheyWereAdded) {
  asset.Transport = Config::TransportType::Custom;  // the caller's function wins over the asset's choice
  NetworkListenerBuilder builder = Recording();
  builder.AddTransportDecorator([](const TransportLayerDecoratorCreationContext& c) { return std::make_shared<NamedTransport>(c.BaseTransportLayer); });
  builder.AddTransportDecorator([](const TransportLayerDecoratorCreationContext& c) { return std::make_shared<NamedTransport>(c.BaseTransportLayer); });
  const auto listener = builder.BuildListener();
  const auto* outer = dynamic_cast<const NamedTransport*>(runner->Transport.get());
  ASSERT_NE(outer, nullptr);
  const auto* inner = dynamic_cast<const NamedTransport*>(outer->Inner.get());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->Inner, base);
  EXPECT_EQ(listener->Config->DefaultRetryCount, 2);
  EXPECT_EQ(listener->Config->MaxConnections, 64);
}

TEST_F(ListenerBuilderTest, TheModuleReportsToEmptyOneOrCombinedObservers) {
  auto first = std::make_shared<Diagnostics::OrvendalLogDiagnostics>();
  auto second = std::make_shared<Diagnostics::OrvendalLogDiagnostics>();
  const auto built = [&](int count) {
    NetworkListenerBuilder builder(Configuration::NetworkingConfiguration::FromConfig(asset));
    builder.WithTransport([this](const TransportLayerCreationContext&) { return base; });
    builder.WithRunner([this](const RunnerLayerCreationContext& c) { return runner = std::make_shared<RecordingRunner>(c.TransportLayer); });
    if (count > 0) builder.AddDiagnostic([&](const DiagnosticsCreationContext&) { return first; });
    if (count > 1) builder.AddDiagnostic([&](const DiagnosticsCreationContext&) { return second; });
    builder.BuildListener();
    EXPECT_EQ(runner->Diagnostics.size(), 1u);
    return runner->Diagnostics.at(0);
  };
  EXPECT_EQ(built(0), EmptyDiagnostics::Instance());
  EXPECT_EQ(built(1), first);  // not wrapped
  EXPECT_NE(dynamic_cast<CombinedDiagnostics*>(built(2).get()), nullptr);
}

TEST_F(ListenerBuilderTest, EachBuildMakesItsOwnModule) {
  NetworkListenerBuilder builder = Recording();
  const auto a = builder.BuildListener();
  const auto b = builder.BuildListener();
  EXPECT_NE(a->NetworkingModule, b->NetworkingModule);
  EXPECT_EQ(a->Config, b->Config);
}

TEST_F(ListenerBuilderTest, ReachabilityNoneOrCustomFallsBackToAlwaysReachable) {
  for (auto choice : {Config::ReachabilityType::None, Config::ReachabilityType::Custom}) {
    asset.Reachability = choice;
    NetworkListenerBuilder builder = Recording();
    ReachabilityPtr seen;
    builder.AddReachibilityDecorator([&](const ReachibilityDecoratorCreationContext& c) { return seen = c.BaseReachability; });
    builder.BuildListener();
    EXPECT_NE(dynamic_cast<Reachability::AlwaysReachableReachability*>(seen.get()), nullptr);
  }
  EXPECT_NE(dynamic_cast<Orvendal::Protocol::Http::Client::NRReachability*>(
                EngineNetworkListenerBuilderExtension::CreateReachability(Config::ReachabilityType::NRR).get()),
            nullptr);
}

TEST_F(ListenerBuilderTest, BadAssetChoicesFailTheBuildNotTheConfiguration) {
  const struct {
    const char* name;
    void (*set)(NetworkingConfig&);
    const char* message;
    const char* paramName;
  } cases[] = {
      {"mock runner", [](NetworkingConfig& a) { a.Runner = Config::RunnerType::MockRunner; }, "Mock runner should be configured", ""},
      {"custom runner", [](NetworkingConfig& a) { a.Runner = Config::RunnerType::Custom; }, nullptr, "runnerType"},
      {"custom transport", [](NetworkingConfig& a) { a.Transport = Config::TransportType::Custom; }, nullptr, "transportType"},
      {"unknown reachability", [](NetworkingConfig& a) { a.Reachability = static_cast<Config::ReachabilityType>(9); }, nullptr,
       "reachabilityType"},
      {"unknown observer", [](NetworkingConfig& a) { a.Diagnostics = static_cast<Config::DiagnosticsType>(9); }, nullptr,
       "diagnasticType"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkingConfig bad = asset;
    c.set(bad);
    NetworkListenerBuilder builder = EngineNetworkListenerBuilder::FromConfig(bad);
    try {
      builder.BuildListener();
      ADD_FAILURE() << "built";
    } catch (const platform::ArgumentException& e) {
      if (c.message) {
        EXPECT_STREQ(e.what(), c.message);
      }
      EXPECT_EQ(e.ParamName(), c.paramName);
    }
  }
}

TEST_F(ListenerBuilderTest, TheAssetsObserverChoiceIsBuilt) {
  const struct {
    Config::DiagnosticsType choice;
    bool (*is)(IDiagnostics*);
  } cases[] = {
      {Config::DiagnosticsType::Log,
       [](IDiagnostics* d) { return dynamic_cast<Orvendal::Protocol::Http::Client::Diagnostics::EngineLogDiagnostics*>(d) != nullptr; }},
      {Config::DiagnosticsType::OrvendalLog, [](IDiagnostics* d) { return dynamic_cast<Diagnostics::OrvendalLogDiagnostics*>(d) != nullptr; }},
      {Config::DiagnosticsType::Custom, [](IDiagnostics* d) { return d == EmptyDiagnostics::Instance().get(); }},
  };
  for (const auto& c : cases) {
    asset.Diagnostics = c.choice;
    Recording().BuildListener();
    EXPECT_TRUE(c.is(runner->Diagnostics[0].get())) << Orvendal::EnumToString(c.choice);
  }
}

#if defined(ORV_DEVELOPER_TOOLS)
TEST_F(ListenerBuilderTest, TheSimulationWrapsTheTransportAndTheReachabilityCheck) {
  // The switches are read from the preference store on first use.
  platform::storage::ScopedPreferences preferences(std::make_shared<platform::storage::MemoryPreferences>());
  NetworkListenerBuilder builder = Recording();
  int actions = 0;
  ExeptionSimulationNetworkListenerBuilderExtension::WithNetworkSimulation(
      builder, [&](NetworkSimulatorSettingsBuilder& settings) { ++actions, settings.SetDelay<NamedTransport>(std::chrono::milliseconds(5)); });
  EXPECT_EQ(actions, 1);  // at once, not at the build
  ReachabilityPtr outer;
  builder.AddReachibilityDecorator([&](const ReachibilityDecoratorCreationContext& c) { return outer = c.BaseReachability; });
  builder.BuildListener();
  EXPECT_NE(dynamic_cast<Transport::ExeptionSimulatedTransportLayer*>(runner->Transport.get()), nullptr);
  EXPECT_NE(dynamic_cast<Orvendal::Protocol::Http::Client::ExceptionSimulatedReachability*>(outer.get()), nullptr);
}
#endif

}  // namespace
