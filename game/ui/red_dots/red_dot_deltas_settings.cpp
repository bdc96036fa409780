#include "game/ui/red_dots/red_dot_deltas_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::ui {

std::shared_ptr<RedDotDeltasSettings> RedDotDeltasSettings::FromJson(const nlohmann::json& values, const std::string& source) {
  const services::balancing::AssetReader reader(source.c_str());
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto settings = std::make_shared<RedDotDeltasSettings>();
  auto read = [&](const char* name, platform::engine::Vector2& offset) {
    const auto found = values.find(name);
    if (found == values.end()) return;
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number())
      reader.Refuse(name, "an array of two numbers");
    offset = {(*found)[0].get<float>(), (*found)[1].get<float>()};
  };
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
