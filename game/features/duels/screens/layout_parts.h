#pragma once
// What the duel screens' layouts build alike: plain interface objects, a
// component on one, designer values with a fallback, the points counter and
// the booster lists.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"

namespace game::ui {
class PointsVfxController;
}

namespace game::features::duels::screens {

class SimpleBoosterListController;

namespace parts {

// A named interface object under `parent`.
std::shared_ptr<platform::engine::GameObject> UiObject(const std::string& name, platform::engine::Transform* parent,
                                                       bool active = true);

template <class T>
std::shared_ptr<T> PartOn(const std::string& name, platform::engine::Transform* parent, bool active = true) {
  return UiObject(name, parent, active)->template AddComponent<T>();
}

// The designer's value under `key`, else `fallback`.
float Tuned(const nlohmann::json& values, const char* key, float fallback);
int32_t TunedCount(const nlohmann::json& values, const char* key, int32_t fallback);
// The object under `key`, else an empty one.
const nlohmann::json& Section(const nlohmann::json& values, const char* key);

// A points counter with its label "Value" and its particle.
std::shared_ptr<ui::PointsVfxController> PointsCounter(const std::string& name, platform::engine::Transform* parent);

// `T` a booster list (SimpleBoosterListController or a subclass): hidden, with
// `count` booster views "Booster1".. each with its icon.
template <class T>
std::shared_ptr<T> BoosterList(const std::string& name, platform::engine::Transform* parent, int count);

}  // namespace parts
}  // namespace game::features::duels::screens
