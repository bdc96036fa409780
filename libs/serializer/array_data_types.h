#pragma once
// One-dimensional arrays (Types::Array<T>): an unsigned 16-bit count, then the
// elements in index order. A missing array writes 00 00; a read always gives
// a new array of exactly count elements. An array of more than 65535
// elements cannot be written and is refused before any byte.
//
// View text: the elements' texts joined by ","; parse text: pieces split at
// commas, blanks, CR and LF, empty pieces dropped, each through the element
// codec's CustomParse.
//
//   ByteArrayDataType          the bytes as one block; a short input gives
//                              a shorter array
//   SByteArrayDataType ...     fixed-width numbers and identifiers as one
//   GuidArrayDataType          block of little-endian images, zero-filled
//   BooleanArrayDataType ...   element by element (bool, text, colour, image,
//   GenericArrayDataType<T>    date, and any other element type)
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "libs/serializer/collection_data_type.h"
#include "libs/serializer/collection_types.h"
#include "libs/serializer/data_types_size.h"
#include "libs/serializer/record_json.h"
#include "libs/serializer/simple_data_types.h"

namespace Orvendal::ByteParser::DataTypes::Array {

inline constexpr std::string_view kArrayNamespace = "Orvendal.ByteParser.DataTypes.Array";
inline constexpr int32_t kMaxArrayLength = 65535;

template <class T, class TA>
class BaseArrayDataType : public BaseDataType<TA> {
 public:
  uint8_t Size() const override { return 2; }
  TA DefaultObject() const override { return Create(0); }
  void WriteData(BinaryWriter& writer, const TA& data) const override {
    if (data.size() > static_cast<size_t>(kMaxArrayLength))
      throw platform::ArgumentOutOfRangeException("data", "An array of " + std::to_string(data.size()) +
                                                              " elements does not fit its 16-bit count: at most 65535 can be written.");
    WriteSize(writer, static_cast<int32_t>(data.size()));
    WriteArray(writer, data);
  }
  void WriteNull(BinaryWriter& writer) const override { WriteSize(writer, 0); }
  TA CustomParse(std::string_view text) const override {
    const auto pieces = ::Orvendal::Extensions::StringExt::SplitAtAny(text, CustomParseSplitChars());
    if (pieces.size() > static_cast<size_t>(kMaxArrayLength)) throw platform::OverflowException();
    TA out = Create(static_cast<uint16_t>(pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i) out[i] = ValueDataType->CustomParse(pieces[i]);
    return out;
  }
  std::string ToViewString(const TA& data) const override { return ToCustomString(data, ToViewStringSeparator()); }
  using BaseDataType<TA>::ToViewString;
  std::string_view Namespace() const override { return kArrayNamespace; }

 protected:
  BaseArrayDataType() : ValueDataType(BaseLibrary::GetValue<T>()), SizeDataType(BaseLibrary::UShort()) {}

  TA Read(BinaryReader& reader) const override { return ReadArray(reader, SizeDataType->ReadData(reader)); }
  void WriteSize(BinaryWriter& writer, int32_t length) const { SizeDataType->WriteData(writer, static_cast<uint16_t>(length)); }
  std::string ToCustomString(const TA& data, std::string_view separator) const {
    return detail::JoinTexts(data.size(), separator, [&](size_t i) { return ValueDataType->ToViewString(data[i]); });
  }

  virtual std::string_view ToViewStringSeparator() const { return ","; }
  virtual std::string_view CustomParseSplitChars() const { return ", \r\n"; }
  // A new array of exactly `count` zero elements.
  virtual TA Create(uint16_t count) const = 0;
  virtual TA ReadArray(BinaryReader& reader, uint16_t count) const = 0;
  // Called with a present value, after the count.
  virtual void WriteArray(BinaryWriter& writer, const TA& data) const = 0;

  const std::shared_ptr<const BaseDataType<T>> ValueDataType;
  const std::shared_ptr<const Simple::UShortDataType> SizeDataType;
};

// Fixed-width elements as one block of their little-endian images.
template <class T>
class BaseSimpleArrayDataType : public BaseArrayDataType<T, Types::Array<T>> {
  static_assert(std::is_trivially_copyable_v<T>);
  static_assert(std::endian::native == std::endian::little, "the raw block is the elements' little-endian images");

 public:
  BaseSimpleArrayDataType() : width_(this->ValueDataType->Size()) {
    if (width_ != sizeof(T)) throw platform::InvalidOperationException("The element codec of a raw array must be " + std::to_string(sizeof(T)) + " bytes wide.");
  }

 protected:
  Types::Array<T> Create(uint16_t count) const override { return Types::Array<T>(count); }
  Types::Array<T> ReadArray(BinaryReader& reader, uint16_t count) const override {
    DataTypesSize::CheckReadBudget(reader, count, width_);
    Types::Array<T> out = Create(count);
    const auto bytes = reader.ReadSpan(out.size() * width_);
    if (!bytes.empty()) std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
  }
  void WriteArray(BinaryWriter& writer, const Types::Array<T>& data) const override {
    writer.WriteBytes(data.data(), data.size() * width_);
  }

 private:
  const size_t width_;
};

// The bytes the input still holds, up to the count.
class ByteArrayDataType final : public BaseArrayDataType<uint8_t, Types::Array<uint8_t>> {
 public:
  std::string ClassName() const override { return "ByteArrayDataType"; }

 protected:
  Types::Array<uint8_t> Create(uint16_t count) const override { return Types::Array<uint8_t>(count); }
  Types::Array<uint8_t> ReadArray(BinaryReader& reader, uint16_t count) const override {
    const auto bytes = reader.ReadSpan(count);
    return Types::Array<uint8_t>(bytes.begin(), bytes.end());
  }
  void WriteArray(BinaryWriter& writer, const Types::Array<uint8_t>& data) const override { writer.WriteBytes(data.data(), data.size()); }
};

// Element by element through the element codec.
template <class T, class TA>
class ArrayDataType : public BaseArrayDataType<T, TA> {
 protected:
  TA ReadArray(BinaryReader& reader, uint16_t count) const final {
    DataTypesSize::CheckReadBudget(reader, count, sizeof(T));
    TA out = this->Create(count);
    const auto& codec = *this->ValueDataType;
    size_t i = 0;
    detail::ReadElements(
        reader, count, [&] { return codec.ReadData(reader); }, [&](T value) { out[i++] = std::move(value); },
        [&](int64_t, const T& value) { std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.end(), value); });
    return out;
  }
  void WriteArray(BinaryWriter& writer, const TA& data) const final {
    const auto& codec = *this->ValueDataType;
    for (size_t i = 0; i < data.size(); ++i) codec.WriteValue(writer, data[i]);
  }
  TA Create(uint16_t count) const override { return TA(count); }
};

#define ORV_ARRAY_CODEC_(Name, ...)                                    \
  class Name final : public __VA_ARGS__ {                              \
   public:                                                             \
    std::string ClassName() const override { return #Name; }           \
  };
ORV_ARRAY_CODEC_(SByteArrayDataType, BaseSimpleArrayDataType<int8_t>)
ORV_ARRAY_CODEC_(ShortArrayDataType, BaseSimpleArrayDataType<int16_t>)
ORV_ARRAY_CODEC_(UShortArrayDataType, BaseSimpleArrayDataType<uint16_t>)
ORV_ARRAY_CODEC_(IntArrayDataType, BaseSimpleArrayDataType<int32_t>)
ORV_ARRAY_CODEC_(UIntArrayDataType, BaseSimpleArrayDataType<uint32_t>)
ORV_ARRAY_CODEC_(LongArrayDataType, BaseSimpleArrayDataType<int64_t>)
ORV_ARRAY_CODEC_(ULongArrayDataType, BaseSimpleArrayDataType<uint64_t>)
ORV_ARRAY_CODEC_(FloatArrayDataType, BaseSimpleArrayDataType<float>)
ORV_ARRAY_CODEC_(DoubleArrayDataType, BaseSimpleArrayDataType<double>)
ORV_ARRAY_CODEC_(GuidArrayDataType, BaseSimpleArrayDataType<Types::Guid>)
ORV_ARRAY_CODEC_(BooleanArrayDataType, ArrayDataType<bool, Types::Array<bool>>)
ORV_ARRAY_CODEC_(StringArrayDataType, ArrayDataType<std::string, Types::Array<std::string>>)
ORV_ARRAY_CODEC_(ColorArrayDataType, ArrayDataType<Types::Structs::ColorType, Types::Array<Types::Structs::ColorType>>)
ORV_ARRAY_CODEC_(ImageArrayDataType, ArrayDataType<Types::Structs::ImageType, Types::Array<Types::Structs::ImageType>>)
ORV_ARRAY_CODEC_(DateArrayDataType, ArrayDataType<Types::Structs::Date, Types::Array<Types::Structs::Date>>)
#undef ORV_ARRAY_CODEC_

// The registry's array codec of any element type without a registered one.
template <class T>
class GenericArrayDataType : public ArrayDataType<T, Types::Array<T>> {
 public:
  static std::string GenericName() { return "GenericArrayDataType<" + TypeName<T>::Short() + ">"; }
  std::string ClassName() const override { return GenericName(); }
};

}  // namespace Orvendal::ByteParser::DataTypes::Array

namespace Orvendal::ByteParser::Json {

template <class T>
struct JsonAdapter<Types::Array<T>> {
  static Json ToJson(const Types::Array<T>& value, bool redact) {
    Json out = Json::array();
    for (size_t i = 0; i < value.size(); ++i) out.push_back(::Orvendal::ByteParser::Json::ToJson<T>(value[i], redact));
    return out;
  }
  static Types::Array<T> FromJson(const Json& json) {
    if (!json.is_array()) throw platform::FormatException("Expected an array, found " + std::string(json.type_name()) + ".");
    Types::Array<T> out;
    for (const auto& e : json) out.push_back(::Orvendal::ByteParser::Json::FromJson<T>(e));
    return out;
  }
};

}  // namespace Orvendal::ByteParser::Json
