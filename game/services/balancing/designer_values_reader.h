#pragma once
// Reads the designer values of a settings asset from its JSON: a value of the
// wrong kind refuses the whole asset with a FormatException naming the asset
// and the value; an absent value keeps its default.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/animation_curve.h"
#include "platform/engine/value_types.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing {

class AssetReader {
 public:
  explicit AssetReader(const char* asset) : asset_(asset) {}

  const nlohmann::json& Object(const nlohmann::json& parent, const char* name, const std::string& at) const {
    static const nlohmann::json empty = nlohmann::json::object();
    if (!parent.is_object()) Refuse(at, "an object");
    const auto found = parent.find(name);
    if (found == parent.end()) return empty;
    if (!found->is_object()) Refuse(at + "." + name, "an object");
    return *found;
  }
  void Float(const nlohmann::json& parent, const char* name, const std::string& at, float& value) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return;
    if (!found->is_number()) Refuse(at + "." + name, "a number");
    value = found->get<float>();
  }
  void Bool(const nlohmann::json& parent, const char* name, const std::string& at, bool& value) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return;
    if (!found->is_boolean()) Refuse(at + "." + name, "true or false");
    value = found->get<bool>();
  }
  template <class Int>
  void Integer(const nlohmann::json& parent, const char* name, const std::string& at, Int& value) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return;
    if (!found->is_number_integer() || found->get<int64_t>() < std::numeric_limits<Int>::min() ||
        found->get<int64_t>() > std::numeric_limits<Int>::max())
      Refuse(at + "." + name, "a whole number in range");
    value = static_cast<Int>(found->get<int64_t>());
  }
  // Three numbers [x, y, z].
  platform::engine::Vector3 Vector3(const nlohmann::json& parent, const char* name, const std::string& at,
                                    platform::engine::Vector3 fallback = {}) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return fallback;
    if (!found->is_array() || found->size() != 3 || !(*found)[0].is_number() || !(*found)[1].is_number() ||
        !(*found)[2].is_number())
      Refuse(at + "." + name, "three numbers");
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
  }
  // An array of keys {time, value, inTangent, outTangent}.
  platform::engine::AnimationCurve Curve(const nlohmann::json& parent, const char* name, const std::string& at,
                                         platform::engine::AnimationCurve fallback = {}) const {
    const auto found = parent.find(name);
    if (found == parent.end()) return fallback;
    const std::string curveAt = at + "." + name;
    if (!found->is_array()) Refuse(curveAt, "an array of keys");
    std::vector<platform::engine::Keyframe> keys;
    for (size_t i = 0; i < found->size(); ++i) {
      const std::string keyAt = curveAt + "[" + std::to_string(i) + "]";
      const nlohmann::json& key = (*found)[i];
      if (!key.is_object()) Refuse(keyAt, "an object");
      platform::engine::Keyframe frame;
      Float(key, "time", keyAt, frame.time);
      Float(key, "value", keyAt, frame.value);
      Float(key, "inTangent", keyAt, frame.inTangent);
      Float(key, "outTangent", keyAt, frame.outTangent);
      keys.push_back(frame);
    }
    return platform::engine::AnimationCurve(std::move(keys));
  }
  [[noreturn]] void Refuse(const std::string& at, const char* expected) const {
    throw platform::FormatException(std::string(asset_) + ": " + at + " is not " + expected);
  }

 private:
  const char* asset_;
};

}  // namespace game::services::balancing
