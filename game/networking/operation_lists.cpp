/*
 * Supplies a fixed set of operation codes, passes analytics records on to event subscribers, and
 * serves push configurations read from JSON files. Configurations are loaded on the first request
 * for their folder into a process-wide cache and handed out as shared pointers, so a change made
 * to one shows up for its other holders. A lookup walks that cache, fills the version into the
 * URLs of the first match and returns that same object.
 */
#include "game/networking/operation_lists.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/networking/custom_network.h"
#include "platform/engine/application_paths.h"
#include "platform/system/exceptions.h"

namespace game::networking {

using ::Common::Protocol::CustomOperationCode;

OperationCodeSet AnalyticsOperationsProvider::Items() {
  return {CustomOperationCode::Authenticate,          CustomOperationCode::SyncStorage,
          CustomOperationCode::UserResourcesItems,    CustomOperationCode::FishCollectionItemsListGet,
          CustomOperationCode::UserChestSlotsListGet, CustomOperationCode::LastDuelInfoGet,
          CustomOperationCode::UserBoostersListGet,   CustomOperationCode::UserOffersListGet,
          CustomOperationCode::UserShopLureOffersListGet, CustomOperationCode::UserFreeChestInfoGet};
}

void FishingNetworkOperationAnalyticsService::ReportOperationAnalyticsData(const FishingNetworkOperationAnalyticsData& data) {
  if (OnOperationAnalyticsGot.HasSubscribers()) OnOperationAnalyticsGot(data);
}

namespace {

std::shared_ptr<SignalRConfig> LoadSignalRConfig(const std::filesystem::path& file) {
  auto config = std::make_shared<SignalRConfig>();
  try {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as empty input, which the parser rejects, so it ends in
    // the exception below like malformed JSON does.
    const nlohmann::json json = nlohmann::json::parse(in);
    if (json.is_object()) config->_environment = json.value("_environment", std::string());
  } catch (const nlohmann::json::exception& e) {
    throw platform::InvalidOperationException("push configuration " + file.string() + ": " + e.what());
  }
  // This reads the file again by its path and sits outside the try, so its own exceptions pass
  // through without the file name added above.
  config->_connections = Orvendal::SignalR::Configuration::ScriptableConfiguration::LoadConnections(file);
  return config;
}

// The assets of a resources folder, loaded once, so the version put in lasts.
const std::vector<std::shared_ptr<SignalRConfig>>& LoadedSignalRConfigs() {
  static std::mutex mutex;
  static std::map<std::filesystem::path, std::vector<std::shared_ptr<SignalRConfig>>> loaded;
  std::lock_guard lock(mutex);
  const auto folder = platform::engine::ApplicationPaths::resourcesPath() / SignalRConfig::ResourcesFolder;
  auto [it, added] = loaded.try_emplace(folder);
  if (added) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code overload a missing folder gives an empty range instead of an exception,
    // and the lookup then reports that nothing matches.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the choice between two files with
    // the same environment repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) it->second.push_back(LoadSignalRConfig(file));
  }
  return it->second;
}

}  // namespace

std::shared_ptr<Orvendal::SignalR::Configuration::IConfiguration> SignalRConfigurationHelper::GetSignalRConfigurationWithEnvironment(
    std::string_view environment) {
  for (const auto& config : LoadedSignalRConfigs()) {
    if (config->Environment() != environment) continue;
    if (config->_connections)
      for (auto& details : *config->_connections) {
        // Working on a copy leaves this entry as it was if PutVersion throws.
        Orvendal::SignalR::Configuration::SignalRConfigurionDetails replaced = details;
        Orvendal::Exapmle::Networking::PutVersion(replaced.Url);
        details = std::move(replaced);
      }
    return config;
  }
  throw platform::InvalidOperationException("Sequence contains no matching element");
}

}  // namespace game::networking
