#pragma once
// The JSON facade's typed helpers, for the units that turn their own objects
// into JSON text and back.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "libs/foundation/json_facade.h"

namespace Orvendal::Json {

template <class T>
std::string ISerializer::SerializeObject(const T& value) const {
  return SerializeJson(nlohmann::ordered_json(value));
}

template <class T>
T ISerializer::DeserializeObject(std::string_view text) const {
  return DeserializeJson(text).template get<T>();
}

template <class T>
std::string Serializer::Serialize(const T& value) {
  return Instance().SerializeObject(value);
}

template <class T>
T Serializer::Deserialize(std::string_view text) {
  return Instance().template DeserializeObject<T>(text);
}

}  // namespace Orvendal::Json
