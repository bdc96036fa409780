/*
 * Turns designer JSON into plain values and into a configured animator. Array and Text look up one
 * key and tell three cases apart: an absent key gives an empty result, a value of the right kind
 * is returned, and anything else is refused. BuildAnimator uses them to add states first, then
 * transitions, then clips. The "at" text grows with the depth, so that a refusal names the full
 * path of the value.
 */
#include "game/startup/template_values.h"

#include <vector>

namespace game::startup::template_values {

using nlohmann::json;
using platform::engine::Vector3;

Vector3 ReadVector(const AssetReader& reader, const json& parent, const char* name, const std::string& at, Vector3 fallback) {
  return reader.Vector3(parent, name, at, fallback);
}

const json& Array(const AssetReader& reader, const json& parent, const char* name, const std::string& at) {
  // The function returns a reference, so the empty array has to outlive the call. In the other
  // case the reference points into the parent and is valid only while that JSON stays alive and
  // unchanged.
  static const json empty = json::array();
  const auto found = parent.find(name);
  if (found == parent.end()) return empty;
  // A key that is present with null is refused too, not read as absent. With
  // "_animator.clips.Open" as the path and "events" as the name, the refusal names
  // "_animator.clips.Open.events".
  if (!found->is_array()) reader.Refuse(at + "." + name, "an array");
  return *found;
}

std::string Text(const AssetReader& reader, const json& parent, const char* name, const std::string& at) {
  const auto found = parent.find(name);
  if (found == parent.end()) return {};
  if (!found->is_string()) reader.Refuse(at + "." + name, "a text");
  return found->get<std::string>();
}

std::shared_ptr<platform::ui::Animator> BuildAnimator(const AssetReader& reader, platform::engine::GameObject& root,
                                                      const json& values) {
  const std::string at = "_animator";
  auto animator = root.AddComponent<platform::ui::Animator>();
  std::vector<std::string> states;
  // The names are also kept in a local list, because a "*" transition is expanded from it below.
  // States must therefore be read before transitions.
  for (const auto& state : Array(reader, values, "states", at)) {
    if (!state.is_string()) reader.Refuse(at + ".states", "texts");
    states.push_back(state.get<std::string>());
    animator->AddState(states.back());
  }
  for (const auto& transition : Array(reader, values, "transitions", at)) {
    const std::string from = Text(reader, transition, "from", at + ".transitions");
    const std::string to = Text(reader, transition, "to", at + ".transitions");
    const std::string trigger = Text(reader, transition, "trigger", at + ".transitions");
    // With the states Idle and Open, a "*" transition to Open on "show" becomes two: Idle to Open
    // and Open to Open. With no states it adds none.
    if (from == "*") {
      // From any state, itself included, so the trigger is always taken.
      for (const auto& state : states) animator->AddTransition(state, to, trigger);
    } else {
      animator->AddTransition(from, to, trigger);
    }
  }
  const auto clips = values.find("clips");
  if (clips != values.end()) {
    if (!clips->is_object()) reader.Refuse(at + ".clips", "an object");
    // The key of each clip is the name of its state, and it also goes into the path used for
    // refusals.
    for (const auto& [state, clipValues] : clips->items()) {
      const std::string clipAt = at + ".clips." + state;
      platform::ui::Animator::Clip clip;
      reader.Float(clipValues, "length", clipAt, clip.length);
      clip.speedParameter = Text(reader, clipValues, "speedParameter", clipAt);
      clip.next = Text(reader, clipValues, "next", clipAt);
      // Events are kept in the order of the JSON array; they are not sorted by time here.
      for (const auto& event : Array(reader, clipValues, "events", clipAt)) {
        platform::ui::Animator::ClipEvent clipEvent;
        reader.Float(event, "time", clipAt + ".events", clipEvent.time);
        clipEvent.functionName = Text(reader, event, "function", clipAt + ".events");
        clip.events.push_back(std::move(clipEvent));
      }
      animator->SetClip(state, std::move(clip));
    }
  }
  return animator;
}

}  // namespace game::startup::template_values
