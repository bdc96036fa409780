/*
 * Builds JSON text by appending to a string, without a document tree. The typed writer methods
 * turn their value into JSON and pass it to Raw, the one place where a member or element is added
 * and the separating comma is decided. Str closes a copy of the text, so a writer can go on after
 * it has been read.
 */
#include "game/services/analytics/analytics_json.h"

#include <cstdio>

#include "platform/system/format.h"

namespace game::services::analytics {

std::string AnalyticsJson::Float(float value) {
  // A text of only digits and minus signs is a whole number: -3 becomes "-3.0", while 0.5 already
  // has its point and stays as it is.
  std::string text = platform::FloatToString(value);
  // Exponent forms, infinities and NaN have no decimal point to add.
  if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
  return text;
}

std::string AnalyticsJson::Text(std::string_view value) {
  std::string out = "\"";
  for (char c : value) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
        // there, pass as a control character and be escaped instead of copied.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string AnalyticsJson::IntMap(const std::map<int32_t, int32_t>& values) {
  JsonObjectWriter writer;
  // The map is ordered by number, not by text, so key 2 is written before key 10.
  for (const auto& [key, value] : values) writer.Int(std::to_string(key), value);
  return writer.Str();
}

void JsonObjectWriter::Key(std::string_view key) {
  // The text starts as the opening brace alone, so a length above 1 means that a member is already
  // there and needs a comma.
  if (text_.size() > 1) text_ += ',';
  text_ += AnalyticsJson::Text(key);
  text_ += ':';
}
JsonObjectWriter& JsonObjectWriter::Int(std::string_view key, int64_t value) { return Raw(key, std::to_string(value)); }
JsonObjectWriter& JsonObjectWriter::Float(std::string_view key, float value) {
  return Raw(key, AnalyticsJson::Float(value));
}
JsonObjectWriter& JsonObjectWriter::Text(std::string_view key, std::string_view value) {
  return Raw(key, AnalyticsJson::Text(value));
}
JsonObjectWriter& JsonObjectWriter::Bool(std::string_view key, bool value) { return Raw(key, AnalyticsJson::Bool(value)); }
// The value goes in unescaped and unchecked, so it must already be valid JSON. Duplicate keys are
// not detected either; both members are written.
JsonObjectWriter& JsonObjectWriter::Raw(std::string_view key, std::string_view json) {
  Key(key);
  text_ += json;
  return *this;
}

JsonArrayWriter& JsonArrayWriter::Raw(std::string_view json) {
  if (text_.size() > 1) text_ += ',';
  text_ += json;
  return *this;
}

}  // namespace game::services::analytics
