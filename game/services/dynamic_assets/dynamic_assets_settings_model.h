#pragma once
// The asset-server settings: written by the asset catalogue's start-up step
// before the catalogue starts, and by a developer switching the address,
// which the next start of the asset system reads.
#include <optional>
#include <string>

namespace game::services::dynamic_assets {

struct DynamicAssetsSettingsModel {
  // Unset until written.
  static inline std::optional<std::string> Url;
  static inline std::string Environment = "dev";
  static inline std::string BuildVersion = "0";
  static std::string ToString();
};

}  // namespace game::services::dynamic_assets
