/*
 * Turns two JSON assets into settings objects for the red dots: one with the timings, strengths
 * and easing of the dot animation, one with the order of dot categories and a minimum wait. Both
 * readers work the same way: they check that the asset is an object, start from a default-made
 * settings object and write the values over it through an AssetReader, which is given the source
 * name. The caller gets a new shared object on each call, as nothing is cached here.
 */
#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "libs/game_utils/easing.h"
#include "platform/system/exceptions.h"

namespace game::ui {

std::shared_ptr<RedDotControllerSettings> RedDotControllerSettings::FromJson(const nlohmann::json& values,
                                                                             const std::string& source) {
  const services::balancing::AssetReader reader(source.c_str());
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto settings = std::make_shared<RedDotControllerSettings>();
  reader.Float(values, "AppearDuration", "", settings->AppearDuration);
  reader.Float(values, "DisappearDuration", "", settings->DisappearDuration);
  reader.Float(values, "ShakeDuration", "", settings->ShakeDuration);
  reader.Float(values, "ShakePause", "", settings->ShakePause);
  reader.Float(values, "PositionShakeStrength", "", settings->PositionShakeStrength);
  reader.Float(values, "RotateShakeStrength", "", settings->RotateShakeStrength);
  reader.Integer(values, "RotateVibrato", "", settings->RotateVibrato);
  // A negative number means that no easing was chosen: RotateEase then keeps the value the new
  // settings object came with.
  int32_t ease = -1;
  reader.Integer(values, "RotateEase", "", ease);
  if (ease >= 0) {
    try {
      // The cast accepts any number, so the lookup does the range check: a number without an
      // easing method throws, and the handler refuses the key.
      settings->RotateEase = Quellbay::Utils::EasingFunctionsUtils::GetEasingMethod(
          static_cast<Quellbay::Utils::EasingFunctions>(ease));
    } catch (const platform::KeyNotFoundException&) {
      reader.Refuse("RotateEase", "an easing number");
    }
  }
  reader.Bool(values, "ShakeLoop", "", settings->ShakeLoop);
  return settings;
}

std::shared_ptr<RedDotPrioritySettings> RedDotPrioritySettings::FromJson(const nlohmann::json& values,
                                                                         const std::string& source) {
  const services::balancing::AssetReader reader(source.c_str());
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto settings = std::make_shared<RedDotPrioritySettings>();
  if (const auto list = values.find("CategoryPriorityList"); list != values.end()) {
    if (!list->is_array()) reader.Refuse("CategoryPriorityList", "an array of categories");
    for (const auto& entry : *list) {
      // The range is checked in 64 bits before the entry is narrowed: 4294967296 cast to 32 bits
      // first would become 0 and pass as a category. A fraction such as 2.0 is no integer to the
      // JSON library and is refused too. Order and duplicates are kept.
      if (!entry.is_number_integer() || entry.get<int64_t>() < 0 || entry.get<int64_t>() > 8)
        reader.Refuse("CategoryPriorityList", "an array of categories");
      settings->CategoryPriorityList.push_back(static_cast<RedDotCategory>(entry.get<int32_t>()));
    }
  }
  reader.Float(values, "MinimumWaitTimeWithoutAnyDots", "", settings->MinimumWaitTimeWithoutAnyDots);
  return settings;
}

}  // namespace game::ui
