#include "libs/protocol_client/request_and_response.h"

#include <charconv>

#include "libs/serializer/data_types_size.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::Http::RequestAndResponse {

using ByteParser::DataTypes::DataTypesSize;

void FrameParametersDataType::WriteData(ByteParser::BinaryWriter& writer, const FrameParameters& data) const {
  DataTypesSize::WriteSize(writer, static_cast<int32_t>(data.size()));
  for (const auto& [key, bytes] : data) {
    writer.WriteByte(key);
    DataTypesSize::WriteSize(writer, static_cast<int32_t>(bytes.size()));
    writer.WriteBytes(bytes);
  }
}

FrameParameters FrameParametersDataType::Read(ByteParser::BinaryReader& reader) const {
  FrameParameters out;
  const int32_t count = DataTypesSize::ReadSize(reader);
  for (int32_t i = 0; i < count; ++i) {
    // Past the end every further entry would read as the default key with an
    // empty list, and only the first of those could be new.
    const bool exhausted = reader.Remaining() == 0;
    const uint8_t key = reader.Remaining() > 0 ? reader.ReadByte() : 0;
    std::vector<uint8_t> bytes;
    if (reader.Remaining() >= 2) {
      const int32_t length = DataTypesSize::ReadSize(reader);
      // A list longer than what is left is damage, not a list to zero-fill.
      if (length < 0 || length > reader.Remaining()) throw platform::EndOfStreamException();
      const auto span = reader.ReadSpan(static_cast<size_t>(length));
      bytes.assign(span.begin(), span.end());
    }
    out.try_emplace(key, std::move(bytes));
    if (exhausted) break;
  }
  return out;
}

std::string FrameParametersDataType::ToViewString(const FrameParameters& data) const {
  std::string out;
  for (const auto& [key, bytes] : data) {
    out += std::to_string(key);
    out += ':';
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (i) out += ',';
      out += std::to_string(bytes[i]);
    }
    out += "\r\n";
  }
  return out;
}

namespace detail {
uint8_t ParseByte(std::string_view text) {
  unsigned value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value > 255) throw platform::FormatException();
  return static_cast<uint8_t>(value);
}
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find_first_of(separators, start);
    const std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!piece.empty()) out.push_back(piece);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}
}  // namespace detail

using detail::ParseByte;
using detail::Split;

FrameParameters FrameParametersDataType::CustomParse(std::string_view text) const {
  FrameParameters out;
  for (std::string_view line : Split(text, "\r\n")) {
    const auto parts = Split(line, ":");
    if (parts.size() < 2) continue;
    const uint8_t key = ParseByte(parts[0]);
    if (out.Find(key)) continue;
    std::vector<uint8_t> bytes;
    for (std::string_view b : Split(parts[1], ",")) bytes.push_back(ParseByte(b));
    out.try_emplace(key, std::move(bytes));
  }
  return out;
}

}  // namespace Orvendal::Protocol::Http::RequestAndResponse

namespace Orvendal::ByteParser::Json {

using Protocol::Http::RequestAndResponse::FrameParameters;

Json JsonAdapter<FrameParameters>::ToJson(const FrameParameters& value, bool) {
  Json out = Json::object();
  for (const auto& [key, bytes] : value) out[std::to_string(key)] = bytes;
  return out;
}

FrameParameters JsonAdapter<FrameParameters>::FromJson(const Json& json) {
  if (!json.is_object()) throw platform::FormatException("Expected an object, found " + std::string(json.type_name()) + ".");
  FrameParameters out;
  for (const auto& [key, bytes] : json.items()) {
    std::vector<uint8_t> list;
    for (const auto& b : bytes) list.push_back(ByteParser::Json::FromJson<uint8_t>(b));
    out.try_emplace(Protocol::Http::RequestAndResponse::detail::ParseByte(key), std::move(list));
  }
  return out;
}

}  // namespace Orvendal::ByteParser::Json
