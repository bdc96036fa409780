#pragma once
// Designer pauses of the result screens' reveal; the screens pace their
// reveal by their animations' events and keep these for the designers.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game::features::duels::screens {

struct DuelResultSettings {
  static constexpr const char* AssetName = "DuelResultSettings";

  float BeforePlayerCardsDelay = 0;
  float BeforeOpponentCardsDelay = 0;
  float BeforeWonTextDelay = 0;
  float BeforeFooterDelay = 0;

  // Fields left out keep their defaults; a field of the wrong kind is refused.
  static std::shared_ptr<DuelResultSettings> FromJson(const nlohmann::json& values, const std::string& source = AssetName);
};

}  // namespace game::features::duels::screens
