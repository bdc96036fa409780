#include "libs/protocol_client/hub_connection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "libs/protocol_client/push_configuration.h"
#include "libs/protocol_client/tests/fake_hub_connection.h"
#include "platform/engine/log_console.h"
#include "platform/testing/temp_folder.h"

namespace TestPush {
namespace {

using namespace Orvendal::SignalR;
using Configuration::SignalRConfigurionDetails;

TEST(HubConnectionTest, HubStatesConvertByTheTableAndAnUnknownOneIsRefused) {
  const std::pair<Client::HubConnectionState, ConnectionState> table[] = {
      {Client::HubConnectionState::Disconnected, ConnectionState::Disconnected},
      {Client::HubConnectionState::Connected, ConnectionState::Connected},
      {Client::HubConnectionState::Connecting, ConnectionState::Connecting},
      {Client::HubConnectionState::Reconnecting, ConnectionState::Reconnecting},
  };
  for (const auto& [hub, expected] : table) EXPECT_EQ(Client::ToConnectionState(hub), expected);
  try {
    Client::ToConnectionState(static_cast<Client::HubConnectionState>(7));
    FAIL() << "an unknown state converted";
  } catch (const platform::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "state");
    EXPECT_NE(std::string(e.what()).find("Invalid HubConnectionState 7"), std::string::npos) << e.what();
  }
}

TEST(HubConnectionTest, FactoryConnectionsKeepTheirUrlAndCannotStartWithoutAHubClient) {
  Client::ConnectionFactory factory([] { return Task<std::string>::FromResult(std::string("token")); });
  const auto first = factory.CreateConnection("https://hub.test/push", "UserHub");
  const auto second = factory.CreateConnection("https://hub.test/push", "OtherHub");
  ASSERT_NE(first, second);
  for (const auto& connection : {first, second}) {
    EXPECT_EQ(static_cast<const Client::Connection&>(*connection).Url(), "https://hub.test/push");
    EXPECT_EQ(connection->State(), ConnectionState::Disconnected);
    const Task<void> start = connection->StartAsync();
    ASSERT_TRUE(start.IsFaulted());
    try {
      start.Result();
    } catch (const platform::NotSupportedException& e) {
      EXPECT_NE(std::string(e.what()).find("no hub client"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(connection->StopAsync().IsCompletedSuccessfully());
  }
}

TEST(HubConnectionTest, TypedSubscriptionGivesTheFirstArgumentOrNothing) {
  FakeHubConnection connection("u", "h", nullptr, false);
  std::vector<std::optional<std::vector<uint8_t>>> received;
  Extension::OnExtension::On<std::vector<uint8_t>>(connection, "SendData",
                                                   [&](const std::optional<std::vector<uint8_t>>& bytes) { received.push_back(bytes); });
  EXPECT_EQ(connection.ParameterTypes("SendData"), std::vector<std::type_index>{typeid(std::vector<uint8_t>)});
  connection.Deliver("SendData", {std::any(std::vector<uint8_t>{1, 2, 3})});
  connection.Deliver("SendData", {});
  connection.Deliver("Other", {std::any(std::vector<uint8_t>{9})});
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0], (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(received[1].has_value());
  EXPECT_THROW(connection.Deliver("SendData", {std::any(std::string("text"))}), platform::InvalidCastException);
}

TEST(PushConfigurationTest, SettingsStartFromTheDefaultsAndOnlyNoNameOrDefaultIsDefault) {
  const SignalRConfigurionDetails blank;
  EXPECT_FALSE(blank.Name.has_value());
  EXPECT_EQ(blank.Url, "");
  EXPECT_EQ(blank.HubName, "UserHub");
  EXPECT_EQ(blank.EventName, "SendData");
  const SignalRConfigurionDetails threeArguments("https://a", "Hub", "Event");
  EXPECT_FALSE(threeArguments.Name.has_value());
  EXPECT_EQ(threeArguments.HubName, "Hub");
  EXPECT_EQ(SignalRConfigurionDetails("n", "https://a").HubName, "UserHub");

  const std::pair<std::optional<std::string>, bool> names[] = {
      {std::nullopt, true}, {"", true}, {"Default", true}, {"DEFAULT", true}, {"default", true},
      {"Main", false},      {"Defaults", false}, {"Defaul", false},
  };
  for (const auto& [name, isDefault] : names) {
    SignalRConfigurionDetails details;
    details.Name = name;
    EXPECT_EQ(details.IsDefault(), isDefault) << name.value_or("<absent>");
  }
}

TEST(PushConfigurationTest, WebConfigurationIsUnsupportedAndRefusesItsReads) {
  const Configuration::WebGLConfiguration web("UserHub", "SendData");
  EXPECT_FALSE(web.IsSupported());
  EXPECT_EQ(web.HubName, "UserHub");
  try {
    (void)web.Url();
    FAIL() << "the URL was read";
  } catch (const platform::NotSupportedException& e) {
    EXPECT_STREQ(e.what(), "WebGLConfiguration coul;d be used only in WebGl build");
  }
  EXPECT_THROW((void)web.Connections(), platform::NotImplementedException);
}

TEST(PushConfigurationTest, AssetReportsAnEmptyOrAbsentListOnEveryReadAndGivesItUnchanged) {
  auto sink = std::make_shared<platform::engine::CapturingLogSink>();
  platform::engine::EngineLog::InstallSink(sink);
  const std::string line = "[ScriptableConfiguration] configuration is invalid: Connections is empty. Please add configurations";

  Configuration::ScriptableConfiguration asset;
  EXPECT_FALSE(asset.Connections().has_value());
  asset.SetConnections(std::vector<SignalRConfigurionDetails>{});
  EXPECT_TRUE(asset.Connections()->empty());
  EXPECT_EQ(sink->Texts(platform::engine::LogType::Error), (std::vector<std::string>{line, line}));

  asset.SetConnections(std::vector<SignalRConfigurionDetails>{SignalRConfigurionDetails("Main", "https://a")});
  EXPECT_EQ(asset.Connections()->size(), 1u);
  EXPECT_EQ(sink->Texts(platform::engine::LogType::Error).size(), 2u);
  platform::engine::EngineLog::InstallSink(nullptr);
}

TEST(PushConfigurationTest, AssetFileGivesItsSettingsWithTheDefaultsForWhatItLeavesOut) {
  const platform::test_data::TempFolder folder("push_configuration_test");
  const auto file = folder.Path() / "push.json";
  std::ofstream(file) << R"({"_connections":[{"Name":"Main","Url":"https://a/hub"},{"Url":"https://b","HubName":"H","EventName":"E"}]})";
  const auto asset = Configuration::ScriptableConfiguration::Load(file);
  std::ofstream(file) << R"({"_connections":{"Url":"x"}})";
  EXPECT_THROW(Configuration::ScriptableConfiguration::Load(file), platform::InvalidOperationException);

  ASSERT_TRUE(asset->Connections().has_value());
  EXPECT_EQ(*asset->Connections(), (std::vector<SignalRConfigurionDetails>{
                                       SignalRConfigurionDetails("Main", "https://a/hub"),
                                       SignalRConfigurionDetails("https://b", "H", "E"),
                                   }));
}

TEST(PushConfigurationTest, ManualConfigurationHoldsOneSettingOrTheGivenList) {
  const Configuration::ManualConfiguration one(SignalRConfigurionDetails("Main", "https://a"));
  EXPECT_TRUE(one.IsSupported());
  EXPECT_EQ(one.Connections()->size(), 1u);
  const Configuration::ManualConfiguration none(Configuration::ConnectionList{});
  EXPECT_FALSE(none.Connections().has_value());
}

}  // namespace
}  // namespace TestPush
