#pragma once
// The designer's screen offset of each red-dot strategy's badges, in the
// badge service's units. The rods tab's card dots share the lures tab's.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/value_types.h"

namespace game::ui {

struct RedDotDeltasSettings {
  static constexpr const char* AssetName = "RedDotDeltasSettings";

  platform::engine::Vector2 LureCardRedDotReadToFishingStateStrategy{};
  platform::engine::Vector2 FreeOfferRedDotReadyToFishingStateStrategy{};
  platform::engine::Vector2 CollectionsButtonRedDotReadyToFishingStateStrategy{};
  platform::engine::Vector2 DuelButtonRedDotReadyToFishingStateStrategy{};
  platform::engine::Vector2 ChestPanelRedDotReadyToFishingStateStrategy{};
  platform::engine::Vector2 LureCardsRedDotLureMenuStateStrategy{};
  platform::engine::Vector2 FreeChestRedDotReadyToFishingStateStrategy{};
  platform::engine::Vector2 AvailableNewLocationRedDotStrategy{};
  platform::engine::Vector2 QuestEventsButtonRedDotReadyToFishingStateStrategy{};
  platform::engine::Vector2 QuestChaptersRedDotStateStrategy{};

  // Each offset an array of two numbers; an absent one stays (0, 0), a value
  // of the wrong kind is refused with a FormatException naming `source` and
  // the field.
  static std::shared_ptr<RedDotDeltasSettings> FromJson(const nlohmann::json& values, const std::string& source = AssetName);
};

}  // namespace game::ui
