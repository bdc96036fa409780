#pragma once
// Request and response markers, the frame parameters and the two frames the
// server sends: the operation response and the push event.
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libs/serializer/base_data_type.h"
#include "libs/serializer/creation_chain.h"
#include "libs/serializer/record_decl.h"
#include "libs/serializer/record_json.h"

namespace Orvendal::Protocol::RequestAndResponse {
// Markers: every request and response record derives from one of them.
struct IBaseRequest {};
struct IBaseResponse {};
}  // namespace Orvendal::Protocol::RequestAndResponse

namespace Orvendal::Protocol::Http::RequestAndResponse {

struct BaseHttpRequest : Protocol::RequestAndResponse::IBaseRequest {};
struct BaseHttpResponse : Protocol::RequestAndResponse::IBaseResponse {};

// The frames' parameter dictionary (byte key to byte list), entries in the
// order read or added. On the wire: a count, then each key byte followed by
// its byte list (a count and the bytes).
class FrameParameters {
 public:
  using value_type = std::pair<uint8_t, std::vector<uint8_t>>;
  using const_iterator = std::vector<value_type>::const_iterator;

  // The first entry under a key wins, as on reading; true when added.
  bool try_emplace(uint8_t key, std::vector<uint8_t> value) {
    if (Find(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  const std::vector<uint8_t>* Find(uint8_t key) const {
    for (const value_type& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  size_t size() const { return entries_.size(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool operator==(const FrameParameters&) const = default;

 private:
  std::vector<value_type> entries_;
};

class FrameParametersDataType final : public ByteParser::DataTypes::BaseDataType<FrameParameters> {
 public:
  FrameParameters DefaultObject() const override { return {}; }
  uint8_t Size() const override { return 2; }
  void WriteData(ByteParser::BinaryWriter& writer, const FrameParameters& data) const override;
  void WriteNull(ByteParser::BinaryWriter& writer) const override { WriteData(writer, {}); }
  // Lines of "key:b0,b1,...", each ended by a carriage return and line feed.
  std::string ToViewString(const FrameParameters& data) const override;
  using BaseDataType::ToViewString;
  FrameParameters CustomParse(std::string_view text) const override;
  std::string ClassName() const override { return "DictionaryStrongDataType<Byte,List`1>"; }
  std::string_view Namespace() const override { return "Orvendal.ByteParser.DataTypes.Generic.Collections"; }

 protected:
  FrameParameters Read(ByteParser::BinaryReader& reader) const override;
};

}  // namespace Orvendal::Protocol::Http::RequestAndResponse

namespace Orvendal::ByteParser {
template <>
struct IsReferenceType<Protocol::Http::RequestAndResponse::FrameParameters> : std::true_type {};
template <>
struct TypeName<Protocol::Http::RequestAndResponse::FrameParameters> {
  static std::string Short() { return "Dictionary`2"; }
  static std::string Full() {
    return "System.Collections.Generic.Dictionary`2[System.Byte,System.Collections.Generic.List`1[System.Byte]]";
  }
};
template <>
struct DictionaryStep<Protocol::Http::RequestAndResponse::FrameParameters> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    return MakeCodec<Protocol::Http::RequestAndResponse::FrameParametersDataType>(
        TypeOf<Protocol::Http::RequestAndResponse::FrameParameters>(), "DictionaryStrongDataType");
  }
};
namespace Json {
// {"1": [bytes], "0": [bytes]}
template <>
struct JsonAdapter<Protocol::Http::RequestAndResponse::FrameParameters> {
  static Json ToJson(const Protocol::Http::RequestAndResponse::FrameParameters& value, bool redact);
  static Protocol::Http::RequestAndResponse::FrameParameters FromJson(const Json& json);
};
}  // namespace Json
}  // namespace Orvendal::ByteParser

namespace Orvendal::Protocol::RequestAndResponse {

// What the clients read of a frame.
template <class T>
concept IOperationParameters = requires(const T& t) {
  { t.GetResponse() } -> std::same_as<std::optional<std::vector<uint8_t>>>;
  { t.GetChanged() } -> std::same_as<std::optional<std::vector<uint8_t>>>;
};
template <class T>
concept IOperationResponse = IOperationParameters<T> && requires(const T& t) {
  { t.OperationCode } -> std::convertible_to<uint8_t>;
  { t.ReturnCode } -> std::convertible_to<int16_t>;
  { t.DebugMessage } -> std::convertible_to<std::optional<std::string>>;
};
template <class T>
concept IEventData = IOperationParameters<T> && requires(const T& t) {
  { t.Code() } -> std::convertible_to<uint8_t>;
};

}  // namespace Orvendal::Protocol::RequestAndResponse

namespace Orvendal::Protocol::Http::RequestAndResponse {

// The frame base: key 1 holds the encoded response (or event payload),
// key 0 the encoded state delta.
struct CustomHttpOperation {
  uint8_t OperationCode = 0;
  std::optional<FrameParameters> Parameters;

  // A copy of the bytes under the key, or nothing.
  std::optional<std::vector<uint8_t>> GetFromParameters(uint8_t key) const {
    if (!Parameters) return std::nullopt;
    const std::vector<uint8_t>* bytes = Parameters->Find(key);
    if (!bytes) return std::nullopt;
    return *bytes;
  }
  std::optional<std::vector<uint8_t>> GetResponse() const { return GetFromParameters(1); }
  std::optional<std::vector<uint8_t>> GetChanged() const { return GetFromParameters(0); }
};

struct CustomHttpOperationResponse : CustomHttpOperation {
  int16_t ReturnCode = 0;
  std::optional<std::string> DebugMessage;

  ORV_RECORD(CustomHttpOperationResponse, "Orvendal.Protocol.Http.RequestAndResponse", (OperationCode, 0, Required),
             (ReturnCode, 1, Required), (Parameters, 2, Optional), (DebugMessage, 3, Optional))
};

struct CustomHttpEventData : CustomHttpOperation {
  uint8_t Code() const { return OperationCode; }

  ORV_RECORD(CustomHttpEventData, "Orvendal.Protocol.Http.RequestAndResponse", (OperationCode, 0, Required),
             (Parameters, 1, Optional))
};

static_assert(Protocol::RequestAndResponse::IOperationResponse<CustomHttpOperationResponse>);
static_assert(Protocol::RequestAndResponse::IEventData<CustomHttpEventData>);

}  // namespace Orvendal::Protocol::Http::RequestAndResponse
