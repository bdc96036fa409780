// The library log writer and its set-up, the switchable operation log, the
// JSON facade, the operation lists and the push configuration assets.
#include "game/networking/testing/fixed_networking_log.h"
#include "game/networking/log_client.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/networking/operation_lists.h"
#include "game/networking/testing/game_network.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/json_facade_code.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/log_console.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/operations/equipment_operations.h"

namespace game::networking {
namespace {

using platform::engine::LogType;
using Orvendal::Logger::LogLevel;
using Strings = std::vector<std::string>;
namespace RAR = ::Common::Protocol::RequestAndResponse;

// Compares log lines, JSON and push addresses with exact text, so a change of format fails here.
// The log writer tests work on process-wide state, namely the device clock, the console capture,
// the clock shift and the installed loggers, which their fixture sets up and clears. The operation
// log test sends exchanges through a loopback network and counts the entries they leave. The push
// test writes its assets into a scoped resource folder before it loads them. Expected line times
// all use this one instant, where the fake clock stands because no test here advances it.
constexpr const char* kNow = "2024-01-01T00:00:00.0000000Z";

class LogWriterTest : public ::testing::Test {
 protected:
  // The clock shift and the loggers are global and outlive the test, so without this reset a later
  // test in the same process would inherit them.
  ~LogWriterTest() override {
    Orvendal::Common::CustomDate::timeShift.store(0);
    Orvendal::Logger::Log::SetLogger(nullptr);
    for (const char* channel : {"Orvendal.Protocol", "Orvendal.Protocol.Http", "Orvendal.ByteParser"})
      Orvendal::Logger::InternalLog::Channel(channel).Init(nullptr);
  }
  // Must stay declared before scopedClock, whose initializer reads it. Members are torn down in
  // reverse order after the destructor body, so the loggers are detached while the fake clock and
  // the console capture are still in place.
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock scopedClock{clock};
  platform::engine::ScopedLogCapture console;
};

TEST_F(LogWriterTest, LinesCarryTheTimeAndClockShiftAndKeepPlaceholdersWithoutArguments) {
  CustomLogWriter writer;
  const platform::FormatArg one[] = {platform::FormatArg(7)};
  const struct {
    int64_t shift;
    std::string_view format;
    // With no arguments the format is written as it stands, so {0} survives; with the argument 7
    // it is replaced.
    Orvendal::Logger::LogArgs args;
    std::string expected;
  } cases[] = {{0, "value {0}", {}, std::string(kNow) + " 0 value {0}"},
               {0, "value {0}", one, std::string(kNow) + " 0 value 7"},
               {-1500, "plain", {}, std::string(kNow) + " -1500 plain"}};
  for (const auto& c : cases) {
    // The shift is printed as a number of its own after the time and does not move that time: at
    // -1500 the line still begins with kNow.
    Orvendal::Common::CustomDate::timeShift.store(c.shift);
    EXPECT_EQ(CustomLogWriter::Line(c.format, c.args), c.expected);
  }
  // The table leaves the shift at -1500, while the prefix expected below has 0.
  Orvendal::Common::CustomDate::timeShift.store(0);
  writer.LogDebug("d", {});
  writer.LogInfo("i", {});
  writer.LogWarning("w", {});
  writer.LogError("e", {});
  writer.LogFatal("f", {});
  const std::string at = std::string(kNow) + " 0 ";
  // Five levels fold into three console types: debug and info become Log, warning stays on its
  // own, error and fatal become Error.
  EXPECT_EQ(console->Texts(LogType::Log), (Strings{at + "d", at + "i"}));
  EXPECT_EQ(console->Texts(LogType::Warning), Strings{at + "w"});
  EXPECT_EQ(console->Texts(LogType::Error), (Strings{at + "e", at + "f"}));
}

TEST_F(LogWriterTest, InitializeLetsOnlyErrorsThroughTheGlobalLogAndTheThreeLibraryChannels) {
  LogClient::Initialize();
  for (const char* channel : {"Orvendal.Logger", "Orvendal.Protocol", "Orvendal.Protocol.Http", "Orvendal.ByteParser"}) {
    auto& log = Orvendal::Logger::InternalLog::Channel(channel);
    // The lower levels are really sent, so the empty Log and Warning lists below mean that they
    // were filtered out.
    log.Debug("debug");
    log.Warn("warn");
    log.Error("error {0}", channel);
  }
  const std::string at = std::string(kNow) + " 0 error ";
  // One line per channel in loop order, each carrying its channel name as the argument, so a
  // silent or doubled channel would show.
  EXPECT_EQ(console->Texts(LogType::Error),
            (Strings{at + "Orvendal.Logger", at + "Orvendal.Protocol", at + "Orvendal.Protocol.Http", at + "Orvendal.ByteParser"}));
  EXPECT_TRUE(console->Texts(LogType::Log).empty());
  EXPECT_TRUE(console->Texts(LogType::Warning).empty());
}


TEST(NetworkOperationsLoggerTest, OperationLinesFollowTheBalanceSwitchAtEveryExchange) {
  auto writer = std::make_shared<Orvendal::Logger::CapturingLogWriter>();
  auto inner = Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics::ParsedOperationsLogger::For<::Common::Protocol::CustomErrorCode>(
      std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>(), writer);
  // Switched off first, so that the check after construction proves the wrapper itself turns the
  // inner logger on.
  inner->Enabled = false;
  auto balance = std::make_shared<testing::FixedNetworkingLog>();
  auto logger = std::make_shared<NetworkOperationsLogger>(balance, inner);
  EXPECT_TRUE(inner->Enabled);
  testing::LoopbackGameNetwork net(logger);
  const auto send = [&] {
    // The answer is set up before its request goes out, and again for each send. A failed
    // ASSERT_TRUE below leaves only this lambda, so the test would still go on to its counts.
    net.Answer(::Common::Protocol::CustomOperationCode::LureMenuVisit, 0, std::optional(RAR::LureMenuVisitResponse{}));
    auto task = net.network->SendRequestAsync([](const auto& o) { return o.LureMenuVisitOp; }, RAR::LureMenuVisitRequest{});
    ASSERT_TRUE(net.Pump(task));
  };
  send();
  EXPECT_TRUE(writer->Entries().empty());
  // The config is changed on the live object, with no new logger built, so the switch has to be
  // read again at each exchange.
  balance->config->SetLogOperations(true);
  send();
  EXPECT_EQ(writer->Entries().size(), 2u);  // request and response
  balance->config->SetLogOperations(false);
  send();
  EXPECT_EQ(writer->Entries().size(), 2u);
  // No request may stay tracked after its response, including those sent while the switch was off.
  EXPECT_EQ(inner->Tracked(), 0u);
}

TEST(JsonTest, RecordsAreWrittenIndentedAndReadBackEqual) {
  SerializerClient::Initialize();
  // The ordered form keeps insertion order, so Name is written before Avatar; the plain nlohmann
  // type would sort the keys and break the exact text below.
  const nlohmann::ordered_json value = {{"Name", "angler"}, {"Avatar", 3}};
  const std::string text = Orvendal::Json::Serializer::Serialize(value);
  EXPECT_EQ(text, "{\n  \"Name\": \"angler\",\n  \"Avatar\": 3\n}");
  EXPECT_EQ(Orvendal::Json::Serializer::Deserialize<nlohmann::ordered_json>(text), value);
}

TEST(OperationListsTest, EveryReadGivesANewSetAndReportsWithoutSubscribersDoNothing) {
  using ::Common::Protocol::CustomOperationCode;
  auto items = AnalyticsOperationsProvider::Items();
  EXPECT_EQ(items.size(), 10u);
  EXPECT_TRUE(items.count(CustomOperationCode::UserFreeChestInfoGet));
  // Emptying this copy must not reach the provider, whose next read has all 10 operations again.
  items.clear();
  EXPECT_EQ(AnalyticsOperationsProvider::Items().size(), 10u);
  EXPECT_TRUE(ShowServerRequestOperationsProvider::OperationsToReactToOnStart().empty());
  EXPECT_TRUE(ShowServerRequestOperationsProvider::OperationsToReactToOnTimeout().empty());

  FishingNetworkOperationAnalyticsService service;
  service.ReportOperationAnalyticsData({});
  std::vector<FishingNetworkOperationAnalyticsData> got;
  auto subscription = service.AddOnOperationAnalyticsGot([&](const auto& data) { got.push_back(data); });
  const FishingNetworkOperationAnalyticsData data{CustomOperationCode::RodThrow, 120, 300, 1, true};
  service.ReportOperationAnalyticsData(data);
  // Two reports are made with a subscriber added, but the second comes after Dispose, so exactly
  // one record is expected.
  subscription->Dispose();
  service.ReportOperationAnalyticsData(data);
  EXPECT_EQ(got, std::vector<FishingNetworkOperationAnalyticsData>{data});
}

TEST(SignalRConfigTest, TheEnvironmentsAssetGetsTheVersionTagOnceAndAMissingOneFails) {
  testing::ScopedResources resources({});
  const auto folder = platform::engine::ApplicationPaths::resourcesPath() / "SignalRConfigs";
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before the configuration is loaded.
  std::ofstream(folder / "a.json") << R"({"_environment": "prod", "_connections": [
      {"Name": "Main", "Url": "https://push.test/{version}/hub", "HubName": "H", "EventName": "E"},
      {"Url": "https://plain.test/"}]})";
  // This asset claims the same environment but has no connections; the two connections expected
  // below show that a.json is the one used.
  std::ofstream(folder / "b.json") << R"({"_environment": "prod", "_connections": []})";
  // Must be set before the first load, which puts it into the address with dashes for dots: 2.5.1
  // becomes 2-5-1.
  platform::engine::Application::SetVersion("2.5.1");
  auto config = SignalRConfigurationHelper::GetSignalRConfigurationWithEnvironment("prod");
  ASSERT_TRUE(config->IsSupported());
  const auto connections = *config->Connections();
  ASSERT_EQ(connections.size(), 2u);
  EXPECT_EQ(connections[0], Orvendal::SignalR::Configuration::SignalRConfigurionDetails("Main", "https://push.test/2-5-1/hub", "H", "E"));
  // An address without the placeholder is left unchanged, and a name missing from the asset stays
  // unset.
  EXPECT_EQ(connections[1].Url, "https://plain.test/");
  EXPECT_FALSE(connections[1].Name);
  platform::engine::Application::SetVersion("9.9.9");
  // The first load already replaced the placeholder, so a later version does not change the
  // address: it keeps 2-5-1 rather than 9-9-9.
  EXPECT_EQ((*SignalRConfigurationHelper::GetSignalRConfigurationWithEnvironment("prod")->Connections())[0].Url,
            "https://push.test/2-5-1/hub");
  EXPECT_THROW(SignalRConfigurationHelper::GetSignalRConfigurationWithEnvironment("dev"), platform::InvalidOperationException);
  // The version is process-wide, so it is cleared for the tests that follow.
  platform::engine::Application::SetVersion("");
}

}  // namespace
}  // namespace game::networking
