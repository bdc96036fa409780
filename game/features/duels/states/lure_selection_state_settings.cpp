/*
 * Fills the lure selection settings from a parsed JSON value, field by field through the shared
 * asset reader.
 */
#include "game/features/duels/states/lure_selection_state_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::features::duels {

std::shared_ptr<LureSelectionStateSettings> LureSelectionStateSettings::FromJson(const nlohmann::json& values, const std::string& source) {
  const services::balancing::AssetReader reader(source.c_str());
  // Comes before the reads, since they look their keys up in an object.
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  // Starts from the struct's own defaults; each read below is given the field to write into.
  auto settings = std::make_shared<LureSelectionStateSettings>();
  // The keys are spelled like the fields but are separate strings, so renaming a field does not
  // rename its key in the asset.
  reader.Bool(values, "ShowTimerImmediately", "the asset", settings->ShowTimerImmediately);
  reader.Float(values, "CountdownTimerIntroductionTime", "the asset", settings->CountdownTimerIntroductionTime);
  reader.Float(values, "CountdownReductionFraction", "the asset", settings->CountdownReductionFraction);
  reader.Float(values, "CountdownReductionRandomMinimum", "the asset", settings->CountdownReductionRandomMinimum);
  reader.Float(values, "SelectedLureOverviewTime", "the asset", settings->SelectedLureOverviewTime);
  reader.Float(values, "OpponentLureFlipTime", "the asset", settings->OpponentLureFlipTime);
  reader.Float(values, "FinalLureOverviewTime", "the asset", settings->FinalLureOverviewTime);
  return settings;
}

}  // namespace game::features::duels
