/*
 * Fills the debug unlock values from a JSON object: three scalar fields first, then an optional
 * list of counter values whose names are looked up among the enum's members. The lines after a
 * check use the value as if the check held, so they depend on Refuse not returning.
 */
#include "game/features/duels/unlock/duels_unlock_test_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::features::duels {

std::shared_ptr<DuelsUnlockTestSettings> DuelsUnlockTestSettings::FromJson(const nlohmann::json& values,
                                                                           const std::string& source) {
  using ::Common::Base::Types::Enums::CounterItemType;
  const services::balancing::AssetReader reader(source.c_str());
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto settings = std::make_shared<DuelsUnlockTestSettings>();
  reader.Bool(values, "UseTestValues", "the asset", settings->UseTestValues);
  reader.Integer(values, "FakeRequiredLures", "the asset", settings->FakeRequiredLures);
  reader.Integer(values, "FakeUpgradedLuresProgress", "the asset", settings->FakeUpgradedLuresProgress);
  const auto list = values.find("FakeCounterValues");
  if (list == values.end()) return settings;
  if (!list->is_array()) reader.Refuse("the asset.FakeCounterValues", "an array");
  for (size_t i = 0; i < list->size(); ++i) {
    // Names the entry by its index, so a wrong name in the second one is reported at the
    // asset.FakeCounterValues[1].CounterType.
    const std::string at = "the asset.FakeCounterValues[" + std::to_string(i) + "]";
    const nlohmann::json& entry = (*list)[i];
    if (!entry.is_object()) reader.Refuse(at, "an object");
    std::string name;
    reader.String(entry, "CounterType", at, name);
    FakeCounterValue value;
    bool known = false;
    for (const auto& member : Orvendal::EnumInfo<CounterItemType>().Members)
      if (member.Name == name) {
        value.CounterType = member.Value;
        known = true;
      }
    if (!known) reader.Refuse(at + ".CounterType", "a counter's name");
    reader.Integer(entry, "Value", at, value.Value);
    // Repeated counters are kept in the order of the file, which matters because the fake provider
    // answers with the first.
    settings->FakeCounterValues.push_back(value);
  }
  return settings;
}

}  // namespace game::features::duels
