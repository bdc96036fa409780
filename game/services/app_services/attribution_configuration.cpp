/*
 * Searches the JSON assets of one folder for the attribution settings of an environment and
 * returns its token, or throws.
 */
#include "game/services/app_services/attribution_configuration.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/application_paths.h"
#include "platform/system/exceptions.h"

namespace game::services::app_services {

AttributionConfiguration FindAttributionConfiguration(const std::string& environment) {
  const auto folder = platform::engine::ApplicationPaths::resourcesPath() / AttributionConfiguration::ResourcesFolder;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code passed in, a folder that is missing or can't be opened yields no entries
  // instead of throwing, and the search ends at the last throw.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the choice between two matching files the same
  // on every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    const auto json = nlohmann::json::parse(in, nullptr, false);
    const auto unreadable = [&] {
      return platform::InvalidOperationException("The configuration " + file.filename().string() + " cannot be read.");
    };
    // An unreadable file stops the search even if a later one would match. One sorted after the
    // match is never opened.
    if (json.is_discarded() || !json.is_object()) throw unreadable();
    if (json.value("$type", std::string()) != AttributionConfiguration::AssetType) continue;
    if (json.value("environment", std::string()) != environment) continue;
    const auto token = json.find("appToken");
    if (token == json.end() || !token->is_string()) throw unreadable();
    return {environment, token->get<std::string>()};
  }
  throw platform::InvalidOperationException("No attribution configuration for the environment \"" + environment + "\".");
}

}  // namespace game::services::app_services
