#include "libs/serializer/record_json.h"

#include <string>

namespace Orvendal::ByteParser::Json::detail {

Json RecordToJson(const void* record, const std::vector<CachedProperty>& members, bool redact) {
  Json out = Json::object();
  for (const CachedProperty& member : members) {
    Json j = member.Ops.ToJson(member.In(record), redact);
    out[std::string(member.PropertyName)] = redact && member.IsSensitive && !j.is_null() ? Json(kMasked) : std::move(j);
  }
  return out;
}

void RecordFromJson(void* record, const std::vector<CachedProperty>& members, const Json& json) {
  if (!json.is_object()) throw platform::FormatException("Expected an object, found " + std::string(json.type_name()) + ".");
  for (const CachedProperty& member : members) {
    auto it = json.find(std::string(member.PropertyName));
    member.Ops.FromJson(member.In(record), it == json.end() ? nullptr : &*it);
  }
}

}  // namespace Orvendal::ByteParser::Json::detail
