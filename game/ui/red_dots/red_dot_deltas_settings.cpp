/*
 * Turns the designer's parsed JSON into a settings object, one named offset at a time, and refuses
 * input of the wrong shape.
 */
#include "game/ui/red_dots/red_dot_deltas_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::ui {

std::shared_ptr<RedDotDeltasSettings> RedDotDeltasSettings::FromJson(const nlohmann::json& values, const std::string& source) {
  // Takes a raw pointer into `source`, which stays valid because the caller's string outlives this
  // call.
  const services::balancing::AssetReader reader(source.c_str());
  // Checked before any lookup, so the reads below can count on an object; an empty object passes
  // and leaves every offset at zero.
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto settings = std::make_shared<RedDotDeltasSettings>();
  // The member's current value goes in as the fallback, so a missing key writes back the (0, 0)
  // from its initializer.
  auto read = [&](const char* name, platform::engine::Vector2& offset) { offset = reader.Vector2(values, name, "the asset", offset); };
  read("LureCardRedDotReadToFishingStateStrategy", settings->LureCardRedDotReadToFishingStateStrategy);
  read("FreeOfferRedDotReadyToFishingStateStrategy", settings->FreeOfferRedDotReadyToFishingStateStrategy);
  read("CollectionsButtonRedDotReadyToFishingStateStrategy", settings->CollectionsButtonRedDotReadyToFishingStateStrategy);
  read("DuelButtonRedDotReadyToFishingStateStrategy", settings->DuelButtonRedDotReadyToFishingStateStrategy);
  read("ChestPanelRedDotReadyToFishingStateStrategy", settings->ChestPanelRedDotReadyToFishingStateStrategy);
  read("LureCardsRedDotLureMenuStateStrategy", settings->LureCardsRedDotLureMenuStateStrategy);
  read("FreeChestRedDotReadyToFishingStateStrategy", settings->FreeChestRedDotReadyToFishingStateStrategy);
  read("AvailableNewLocationRedDotStrategy", settings->AvailableNewLocationRedDotStrategy);
  read("QuestEventsButtonRedDotReadyToFishingStateStrategy", settings->QuestEventsButtonRedDotReadyToFishingStateStrategy);
  read("QuestChaptersRedDotStateStrategy", settings->QuestChaptersRedDotStateStrategy);
  return settings;
}

}  // namespace game::ui
