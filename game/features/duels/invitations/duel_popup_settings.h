#pragma once
// The invitation popup's designer values.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game::features::duels {

class DuelPopupSettings final {
 public:
  static constexpr const char* AssetName = "DuelPopupSettings";

  // Seconds a shown invitation stays before it closes by itself; positive.
  float TimeToHidePopup = 10;

  // Fields left out keep their defaults; a field of the wrong kind or a time
  // that is not positive is refused.
  static std::shared_ptr<DuelPopupSettings> FromJson(const nlohmann::json& values, const std::string& source = AssetName);
};

}  // namespace game::features::duels
