/*
 * Gives typed access to named members of a parsed JSON tree. Callers descend with Object, passing
 * along the path walked so far, and read leaves with the typed methods; scalars are written into a
 * variable that already holds its default, while vectors, colours and curves are returned, with a
 * fallback argument. Failed checks end in Refuse, which throws, so the code after a check can rely
 * on the kind it tested.
 */
#pragma once
// Reads the designer values of a settings asset from its JSON: a value of the
// wrong kind refuses the whole asset with a FormatException naming the asset
// and the value; an absent value keeps its default.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/animation_curve.h"
#include "platform/engine/value_types.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing {

// Presence and kind are tested separately: a member that is there but null counts as present and
// is refused, not defaulted.
class AssetReader {
 public:
  // Stores the pointer, not a copy, so the text must outlive the reader; a string literal does.
  explicit AssetReader(const char* asset) : asset_(asset) {}

  // Returns a reference into the parent's tree, or to a shared empty object when the member is
  // absent. Reads below an absent section then find nothing and keep their defaults, with no
  // special case in the caller. The tree must outlive the reference.
  const nlohmann::json& Object(const nlohmann::json& parent, const char* name, const std::string& at) const {
    // Static, because the reference handed out must stay valid after the return.
    static const nlohmann::json empty = nlohmann::json::object();
    // On a non-object, find would report the member as absent, and a wrong kind of parent would
    // pass for an empty section.
    if (!parent.is_object()) Refuse(at, "an object");
    const auto found = parent.find(name);
    if (found == parent.end()) return empty;
    if (!found->is_object()) Refuse(at + "." + name, "an object");
    return *found;
  }
  void Float(const nlohmann::json& parent, const char* name, const std::string& at, float& value) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return;
    // Whole numbers are accepted too: 2 is read as 2.0.
    if (!found->is_number()) Refuse(at + "." + name, "a number");
    value = found->get<float>();
  }
  void Bool(const nlohmann::json& parent, const char* name, const std::string& at, bool& value) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return;
    if (!found->is_boolean()) Refuse(at + "." + name, "true or false");
    value = found->get<bool>();
  }
  // The range is checked in 64 bits before the cast, so 300 for a uint8_t is refused rather than
  // stored as 44. A number written as 1.0 is parsed as floating point and refused as well.
  template <class Int>
  void Integer(const nlohmann::json& parent, const char* name, const std::string& at, Int& value) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return;
    if (!found->is_number_integer() || found->get<int64_t>() < std::numeric_limits<Int>::min() ||
        found->get<int64_t>() > std::numeric_limits<Int>::max())
      Refuse(at + "." + name, "a whole number in range");
    value = static_cast<Int>(found->get<int64_t>());
  }
  void String(const nlohmann::json& parent, const char* name, const std::string& at, std::string& value) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return;
    if (!found->is_string()) Refuse(at + "." + name, "a string");
    value = found->get<std::string>();
  }
  // Two numbers [x, y].
  platform::engine::Vector2 Vector2(const nlohmann::json& parent, const char* name, const std::string& at,
                                    platform::engine::Vector2 fallback = {}) const {
    // Numbers yields nothing only when the member is absent, so the fallback never hides a
    // malformed value. The same holds for the three methods below.
    const auto n = Numbers<2>(parent, name, at, "two numbers");
    return n ? platform::engine::Vector2{(*n)[0], (*n)[1]} : fallback;
  }
  // Three numbers [x, y, z].
  platform::engine::Vector3 Vector3(const nlohmann::json& parent, const char* name, const std::string& at,
                                    platform::engine::Vector3 fallback = {}) const {
    const auto n = Numbers<3>(parent, name, at, "three numbers");
    return n ? platform::engine::Vector3{(*n)[0], (*n)[1], (*n)[2]} : fallback;
  }
  // Four numbers [x, y, z, w].
  platform::engine::Vector4 Vector4(const nlohmann::json& parent, const char* name, const std::string& at,
                                    platform::engine::Vector4 fallback = {}) const {
    const auto n = Numbers<4>(parent, name, at, "four numbers");
    return n ? platform::engine::Vector4{(*n)[0], (*n)[1], (*n)[2], (*n)[3]} : fallback;
  }
  // Four numbers [red, green, blue, alpha].
  platform::engine::Color Color(const nlohmann::json& parent, const char* name, const std::string& at,
                                platform::engine::Color fallback = {}) const {
    const auto n = Numbers<4>(parent, name, at, "four numbers (red, green, blue, alpha)");
    return n ? platform::engine::Color{(*n)[0], (*n)[1], (*n)[2], (*n)[3]} : fallback;
  }
  // An array of keys {time, value, inTangent, outTangent}.
  platform::engine::AnimationCurve Curve(const nlohmann::json& parent, const char* name, const std::string& at,
                                         platform::engine::AnimationCurve fallback = {}) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return fallback;
    const std::string curveAt = at + "." + name;
    if (!found->is_array()) Refuse(curveAt, "an array of keys");
    // An empty array passes and gives a curve without keys, not the fallback. Keys are handed over
    // in the order written.
    std::vector<platform::engine::Keyframe> keys;
    for (size_t i = 0; i < found->size(); ++i) {
      // Puts the index in the path, so a bad time in the third key of a curve "pull" under "root"
      // is reported at root.pull[2].time.
      const std::string keyAt = curveAt + "[" + std::to_string(i) + "]";
      const nlohmann::json& key = (*found)[i];
      if (!key.is_object()) Refuse(keyAt, "an object");
      platform::engine::Keyframe frame;
      // A field left out of a key keeps the value Keyframe starts with.
      Float(key, "time", keyAt, frame.time);
      Float(key, "value", keyAt, frame.value);
      Float(key, "inTangent", keyAt, frame.inTangent);
      Float(key, "outTangent", keyAt, frame.outTangent);
      keys.push_back(frame);
    }
    return platform::engine::AnimationCurve(std::move(keys));
  }
  // With asset "Rod", path "root.speed" and expected "a number", the message reads "Rod:
  // root.speed is not a number". It must never return: the callers use the value right after their
  // check.
  [[noreturn]] void Refuse(const std::string& at, const char* expected) const {
    throw platform::FormatException(std::string(asset_) + ": " + at + " is not " + expected);
  }

 private:
  // The length must be exactly N. One bad element refuses the whole value, and the message names
  // the array, not the index.
  template <size_t N>
  std::optional<std::array<float, N>> Numbers(const nlohmann::json& parent, const char* name, const std::string& at,
                                              const char* expected) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return std::nullopt;
    if (!found->is_array() || found->size() != N) Refuse(at + "." + name, expected);
    std::array<float, N> numbers{};
    for (size_t i = 0; i < N; ++i) {
      if (!(*found)[i].is_number()) Refuse(at + "." + name, expected);
      numbers[i] = (*found)[i].template get<float>();
    }
    return numbers;
  }

  const char* asset_;
};

}  // namespace game::services::balancing
