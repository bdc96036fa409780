#pragma once
// The one JSON form of the analytics parameters that hold lists and records:
// compact, members in the order written, texts escaped, floats in their
// general text with ".0" on whole numbers (2 -> 2.0, 0.1f -> 0.1).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game::services::analytics {

class AnalyticsJson {
 public:
  static std::string Float(float value);
  static std::string Text(std::string_view value);
  static std::string Bool(bool value) { return value ? "true" : "false"; }
  // Integer keys as decimal texts: {"2":1}.
  static std::string IntMap(const std::map<int32_t, int32_t>& values);
};

// Writes one object, member by member.
class JsonObjectWriter {
 public:
  JsonObjectWriter& Int(std::string_view key, int64_t value);
  JsonObjectWriter& Float(std::string_view key, float value);
  JsonObjectWriter& Text(std::string_view key, std::string_view value);
  JsonObjectWriter& Bool(std::string_view key, bool value);
  // An already written JSON value.
  JsonObjectWriter& Raw(std::string_view key, std::string_view json);
  std::string Str() const { return text_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string text_ = "{";
};

// Writes one array, element by element.
class JsonArrayWriter {
 public:
  JsonArrayWriter& Int(int64_t value) { return Raw(std::to_string(value)); }
  JsonArrayWriter& Float(float value) { return Raw(AnalyticsJson::Float(value)); }
  JsonArrayWriter& Text(std::string_view value) { return Raw(AnalyticsJson::Text(value)); }
  JsonArrayWriter& Raw(std::string_view json);
  std::string Str() const { return text_ + "]"; }

 private:
  std::string text_ = "[";
};

}  // namespace game::services::analytics
