/*
 * Formats the shared settings as one line; before they are written it reads "URL:,
 * Environment:dev, BuildVersion:0".
 */
#include "game/services/dynamic_assets/dynamic_assets_settings_model.h"

namespace game::services::dynamic_assets {

std::string DynamicAssetsSettingsModel::ToString() {
  return "URL:" + Url.value_or(std::string()) + ", Environment:" + Environment + ", BuildVersion:" + BuildVersion;
}

}  // namespace game::services::dynamic_assets
