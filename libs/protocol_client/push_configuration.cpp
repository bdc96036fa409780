#include "libs/protocol_client/push_configuration.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/application_paths.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace Orvendal::SignalR::Configuration {

namespace Editor {

bool SignalRConfigurionDetails::IsDefault() const {
  constexpr std::string_view kDefault = "default";
  if (!Name || Name->empty()) return true;
  return std::equal(Name->begin(), Name->end(), kDefault.begin(), kDefault.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace Editor

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& why) {
  throw platform::InvalidOperationException("push configuration " + file.string() + ": " + why);
}

}  // namespace

ConnectionList ScriptableConfiguration::LoadConnections(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Refuse(file, "cannot be read");
  try {
    const nlohmann::json json = nlohmann::json::parse(in);
    if (!json.is_object()) Refuse(file, "is not a JSON object");
    const auto connections = json.find("_connections");
    if (connections == json.end() || connections->is_null()) return std::nullopt;
    if (!connections->is_array()) Refuse(file, "'_connections' is not an array");
    std::vector<SignalRConfigurionDetails> list;
    for (const auto& item : *connections) {
      if (!item.is_object()) Refuse(file, "a connection setting is not an object");
      SignalRConfigurionDetails details;
      if (item.contains("Name") && !item["Name"].is_null()) details.Name = item["Name"].get<std::string>();
      details.Url = item.value("Url", details.Url);
      details.HubName = item.value("HubName", details.HubName);
      details.EventName = item.value("EventName", details.EventName);
      list.push_back(std::move(details));
    }
    return list;
  } catch (const nlohmann::json::exception& e) {
    Refuse(file, e.what());
  }
}

std::shared_ptr<ScriptableConfiguration> ScriptableConfiguration::Load(const std::filesystem::path& file) {
  auto configuration = std::make_shared<ScriptableConfiguration>();
  configuration->connections_ = LoadConnections(file);
  return configuration;
}

ConnectionList ScriptableConfiguration::Connections() const {
  if (!connections_ || connections_->empty())
    platform::engine::EngineLog::LogError(
        "[ScriptableConfiguration] configuration is invalid: Connections is empty. Please add configurations");
  return connections_;
}

std::shared_ptr<ScriptableConfiguration>& Configuration::Held() {
  static std::shared_ptr<ScriptableConfiguration> held;
  return held;
}

std::shared_ptr<ScriptableConfiguration> Configuration::DefaultInstance() {
  auto& held = Held();
  if (!held) {
    const auto file = platform::engine::ApplicationPaths::resourcesPath() / (std::string(ScriptableConfiguration::DefaultAssetName) + ".json");
    if (std::filesystem::is_regular_file(file)) held = ScriptableConfiguration::Load(file);
  }
  return held;
}

const std::shared_ptr<AutoConfiguration>& AutoConfiguration::Instance() {
  static const std::shared_ptr<AutoConfiguration> instance = [] {
    auto made = std::shared_ptr<AutoConfiguration>(new AutoConfiguration());
    if (const auto source = Configuration::DefaultInstance()) made->connections_ = source->Connections();
    return made;
  }();
  return instance;
}

ConnectionList WebGLConfiguration::Connections() const { throw platform::NotImplementedException(); }

std::string WebGLConfiguration::Url() const {
  throw platform::NotSupportedException("WebGLConfiguration coul;d be used only in WebGl build");
}

}  // namespace Orvendal::SignalR::Configuration
