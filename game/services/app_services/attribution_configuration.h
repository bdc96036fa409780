#pragma once
// The attribution SDK's settings of one server environment, from the
// read-only "ActiveConfig" assets of type "AttributionConfiguration": the
// token the attribution service gave the app.
#include <string>

namespace game::services::app_services {

struct AttributionConfiguration {
  static constexpr const char* ResourcesFolder = "ActiveConfig";
  static constexpr const char* AssetType = "AttributionConfiguration";
  std::string Environment;
  std::string AppToken;
};

// The first asset of the environment, in file-name order.
// InvalidOperationException naming the file that cannot be read, or the
// environment that has none.
AttributionConfiguration FindAttributionConfiguration(const std::string& environment);

}  // namespace game::services::app_services
