#pragma once
// The JSON facade: every component turns objects into JSON text and back
// through the installed ISerializer, without knowing the JSON library behind
// it. Objects cross as nlohmann::ordered_json (member order kept): a type is
// serialisable when nlohmann's to_json/from_json know it. The JSON type is
// only declared here; the typed helpers are defined in json_facade_code.h,
// which a unit that turns its own objects into text or back includes.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Orvendal::Json {

class ISerializer {
 public:
  virtual ~ISerializer() = default;

  virtual std::string SerializeJson(const nlohmann::ordered_json& value) const = 0;
  virtual nlohmann::ordered_json DeserializeJson(std::string_view text) const = 0;

  template <class T>
  std::string SerializeObject(const T& value) const;
  template <class T>
  T DeserializeObject(std::string_view text) const;
};

class Serializer {
 public:
  // Throws "Serializer not set" until an implementation is installed.
  static const ISerializer& Instance();
  static void SetInstance(std::shared_ptr<ISerializer> serializer);

  template <class T>
  static std::string Serialize(const T& value);
  template <class T>
  static T Deserialize(std::string_view text);
};

}  // namespace Orvendal::Json
