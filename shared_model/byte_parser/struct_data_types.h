#pragma once
// The engine's value types on the wire: each component a float through the
// registry's float codec, in the order below, nothing else. These are not the
// serializer's generic two-component pair codec of the same name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libs/foundation/string_ext.h"
#include "libs/serializer/base_data_type.h"
#include "libs/serializer/base_library.h"
#include "libs/serializer/record_decl.h"
#include "libs/serializer/simple_data_types.h"
#include "platform/engine/value_types.h"

namespace Common::Logic::ByteParser::Structs {

inline constexpr std::string_view kNamespace = "Common.Logic.ByteParser.Structs";

template <class V, float V::*... Components>
class EngineValueDataType : public Orvendal::ByteParser::DataTypes::BaseDataType<V> {
  static constexpr size_t N = sizeof...(Components);

 public:
  static constexpr std::string_view kNamespace = Structs::kNamespace;

  EngineValueDataType()
      : float_(Orvendal::ByteParser::BaseLibrary::Float()), size_(static_cast<uint8_t>(N * float_->Size())) {}

  uint8_t Size() const final { return size_; }
  // All zeros, as the wire's default; the engine's own defaults (an opaque
  // colour, the identity rotation) are not.
  V DefaultObject() const final {
    V value;
    ((value.*Components = 0.0f), ...);
    return value;
  }
  void WriteData(Orvendal::ByteParser::BinaryWriter& writer, const V& value) const final {
    (float_->WriteData(writer, value.*Components), ...);
  }
  // "x,y,...": empty pieces dropped, pieces past the components ignored,
  // too few pieces an index error; each piece with the invariant culture.
  V CustomParse(std::string_view text) const final {
    const std::vector<std::string_view> pieces = Orvendal::Extensions::StringExt::SplitDroppingEmpty(text, ",");
    if (pieces.size() < N) throw platform::IndexOutOfRangeException();
    V value = DefaultObject();
    size_t i = 0;
    ((value.*Components = float_->CustomParse(pieces[i++])), ...);
    return value;
  }
  std::string_view Namespace() const final { return kNamespace; }

 protected:
  V Read(Orvendal::ByteParser::BinaryReader& reader) const final {
    V value = DefaultObject();
    ((value.*Components = float_->ReadData(reader)), ...);
    return value;
  }

 private:
  std::shared_ptr<const Orvendal::ByteParser::DataTypes::Simple::FloatDataType> float_;
  uint8_t size_;
};

namespace engine = platform::engine;
#define ORV_ENGINE_VALUE_CODEC_(Name, V, ...)                            \
  class Name final : public EngineValueDataType<engine::V, __VA_ARGS__> { \
   public:                                                                \
    static constexpr std::string_view kName = #Name;                      \
    std::string ClassName() const override { return #Name; }              \
  };
ORV_ENGINE_VALUE_CODEC_(ColorDataType, Color, &engine::Color::r, &engine::Color::g, &engine::Color::b,
                        &engine::Color::a)
ORV_ENGINE_VALUE_CODEC_(QuaternionDataType, Quaternion, &engine::Quaternion::x, &engine::Quaternion::y,
                        &engine::Quaternion::z, &engine::Quaternion::w)
ORV_ENGINE_VALUE_CODEC_(Vector2DataType, Vector2, &engine::Vector2::x, &engine::Vector2::y)
ORV_ENGINE_VALUE_CODEC_(Vector3DataType, Vector3, &engine::Vector3::x, &engine::Vector3::y, &engine::Vector3::z)
ORV_ENGINE_VALUE_CODEC_(Vector4DataType, Vector4, &engine::Vector4::x, &engine::Vector4::y, &engine::Vector4::z,
                        &engine::Vector4::w)
#undef ORV_ENGINE_VALUE_CODEC_

}  // namespace Common::Logic::ByteParser::Structs

// CustomLibrary::Init adds these codecs, so records may hold the engine's values.
template <>
struct Orvendal::ByteParser::CodecAtRunTime<platform::engine::Color> : std::true_type {};
template <>
struct Orvendal::ByteParser::CodecAtRunTime<platform::engine::Quaternion> : std::true_type {};
template <>
struct Orvendal::ByteParser::CodecAtRunTime<platform::engine::Vector2> : std::true_type {};
template <>
struct Orvendal::ByteParser::CodecAtRunTime<platform::engine::Vector3> : std::true_type {};
template <>
struct Orvendal::ByteParser::CodecAtRunTime<platform::engine::Vector4> : std::true_type {};
