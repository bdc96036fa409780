/*
 * Builds interface objects in code and reads designer numbers from JSON. Composite parts hang
 * their children under their own transform, so the parent passed in places the whole piece.
 */
#include "game/features/duels/screens/layout_parts.h"

#include <nlohmann/json.hpp>

#include "game/features/duels/screens/opponent_status_panel.h"
#include "game/ui/points_vfx_controller.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::features::duels::screens::parts {

namespace engine = platform::engine;
namespace widgets = platform::ui;

std::shared_ptr<engine::GameObject> UiObject(const std::string& name, engine::Transform* parent, bool active) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(active);
  return object;
}

// The fallback covers a missing key or values that are no object. A key that is present goes to
// DesignerValue whatever its kind.
float Tuned(const nlohmann::json& values, const char* key, float fallback) {
  return values.is_object() && values.contains(key) ? platform::assets::DesignerValue<float>(values, key) : fallback;
}

int32_t TunedCount(const nlohmann::json& values, const char* key, int32_t fallback) {
  return values.is_object() && values.contains(key) ? platform::assets::DesignerValue<int32_t>(values, key) : fallback;
}

const nlohmann::json& Section(const nlohmann::json& values, const char* key) {
  // Static because a reference is returned; a local object would be gone by then. A section that
  // is found belongs to values and lives only as long as it does.
  static const nlohmann::json none = nlohmann::json::object();
  if (!values.is_object()) return none;
  const auto found = values.find(key);
  return found != values.end() && found->is_object() ? *found : none;
}

std::shared_ptr<ui::PointsVfxController> PointsCounter(const std::string& name, engine::Transform* parent) {
  auto counter = PartOn<ui::PointsVfxController>(name, parent);
  counter->_points = PartOn<widgets::Text>("Value", &counter->transform());
  counter->_pointsParticle = PartOn<widgets::ParticleSystem>("Particle", &counter->transform());
  return counter;
}

// A count of 3 gives Booster1 to Booster3, and 0 gives an empty list. List and items both start
// inactive, so showing the list alone does not show its items.
template <class T>
std::shared_ptr<T> BoosterList(const std::string& name, engine::Transform* parent, int count) {
  auto list = PartOn<T>(name, parent, false);
  for (int i = 0; i < count; ++i) {
    auto item = PartOn<BoosterItemController>("Booster" + std::to_string(i + 1), &list->transform(), false);
    item->_icon = item->gameObject().template AddComponent<widgets::Image>();
    list->_items.push_back(item);
  }
  return list;
}

// The template's body is only in this file, so another list type needs its own instantiation here
// or it will not link.
template std::shared_ptr<SimpleBoosterListController> BoosterList<SimpleBoosterListController>(const std::string&,
                                                                                              engine::Transform*, int);
template std::shared_ptr<BoosterListController> BoosterList<BoosterListController>(const std::string&, engine::Transform*, int);

}  // namespace game::features::duels::screens::parts
