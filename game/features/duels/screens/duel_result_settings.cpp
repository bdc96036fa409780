/*
 * Reads the four delays of the result reveal from a JSON object into a new settings object, with
 * the source's name given to the reader.
 */
#include "game/features/duels/screens/duel_result_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::features::duels::screens {

std::shared_ptr<DuelResultSettings> DuelResultSettings::FromJson(const nlohmann::json& values, const std::string& source) {
  // Takes a bare character pointer, so source has to stay alive while the reader is used.
  const services::balancing::AssetReader reader(source.c_str());
  // Checked first, because the fields below are looked up by key.
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto settings = std::make_shared<DuelResultSettings>();
  reader.Float(values, "BeforePlayerCardsDelay", "the asset", settings->BeforePlayerCardsDelay);
  reader.Float(values, "BeforeOpponentCardsDelay", "the asset", settings->BeforeOpponentCardsDelay);
  reader.Float(values, "BeforeWonTextDelay", "the asset", settings->BeforeWonTextDelay);
  reader.Float(values, "BeforeFooterDelay", "the asset", settings->BeforeFooterDelay);
  return settings;
}

}  // namespace game::features::duels::screens
