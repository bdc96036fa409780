/*
 * Supplies the small building steps shared by the layouts: making a child with a rectangle,
 * getting an object's rectangle, and turning designer JSON into animator states. ReadClips walks
 * the clips one by one, carrying a path that grows with the depth so a refusal can name the exact
 * field.
 */
#include "game/fishing/hud/layout_parts.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"
#include "platform/ui/animator.h"

namespace game::fishing::layouts {

namespace engine = platform::engine;
using nlohmann::json;

std::shared_ptr<engine::GameObject> Child(engine::GameObject& parent, const std::string& name) {
  auto child = engine::GameObject::Create(name, &parent.transform());
  child->AddComponent<engine::RectTransform>();
  return child;
}

// The cast is unchecked: the object must already have a RectTransform as its transform, as objects
// from Child do.
std::shared_ptr<engine::RectTransform> RectOf(engine::GameObject& object) {
  return std::static_pointer_cast<engine::RectTransform>(engine::SharedOf(object.transform()));
}

void ReadClips(const services::balancing::AssetReader& reader, const json& values, const std::string& at,
               platform::ui::Animator& animator) {
  const json& clips = reader.Object(values, "_clips", at);
  animator.AddState("Idle");
  for (const auto& [state, clipValues] : clips.items()) {
    // For a state "Show" under "the layout" this gives "the layout._clips.Show".
    const std::string clipAt = at + "._clips." + state;
    if (!clipValues.is_object()) reader.Refuse(clipAt, "an object");
    platform::ui::Animator::Clip clip;
    reader.Float(clipValues, "length", clipAt, clip.length);
    if (const auto next = clipValues.find("next"); next != clipValues.end()) {
      // Refuse must not return: the value is read as a string straight afterwards. An absent
      // "next" leaves the clip's default.
      if (!next->is_string()) reader.Refuse(clipAt + ".next", "a state name");
      clip.next = next->get<std::string>();
    }
    if (const auto events = clipValues.find("events"); events != clipValues.end()) {
      if (!events->is_array()) reader.Refuse(clipAt + ".events", "an array");
      for (const auto& event : *events) {
        platform::ui::Animator::ClipEvent clipEvent;
        reader.Float(event, "time", clipAt + ".events", clipEvent.time);
        const auto name = event.find("functionName");
        if (name == event.end() || !name->is_string()) reader.Refuse(clipAt + ".events.functionName", "a name");
        clipEvent.functionName = name->get<std::string>();
        clip.events.push_back(std::move(clipEvent));
      }
    }
    // Reached only when the whole clip has been read, so a refused clip is not set on the
    // animator.
    animator.SetClip(state, std::move(clip));
    animator.AddTransition("Idle", state, state);
  }
}

}  // namespace game::fishing::layouts
