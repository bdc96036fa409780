#pragma once
// Optional values: a present value is written as the inner value alone, an
// absent one as nothing. Whether a value is there travels in the owning
// class record's presence mask, so an optional value belongs only in a
// non-required class record member.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "libs/serializer/base_data_type.h"
#include "libs/serializer/base_library.h"
#include "libs/serializer/collection_data_type.h"
#include "libs/serializer/value_types.h"

namespace Orvendal::ByteParser::DataTypes::Nullable {

inline constexpr std::string_view kNullableNamespace = "Orvendal.ByteParser.DataTypes.Nullable";

// T is the optional type, TR its value type.
template <class T, class TR>
class BaseNullableDataType : public BaseDataType<T> {
 public:
  uint8_t Size() const override { return 0; }
  T DefaultObject() const override { return T(); }
  // Final, so that WritesInnerImage can vouch for what a present value writes.
  void WriteData(BinaryWriter& writer, const T& data) const final {
    if (!data) return;
    DataType().WriteValue(writer, Convert(data));
  }
  // Whether a present value is written as the value it holds in its value
  // codec's fixed image, and read back from it, so that a record may write
  // and read that image itself.
  bool WritesInnerImage() const {
    if constexpr (std::is_arithmetic_v<TR> || std::is_enum_v<TR>) return passThrough_ && DataType().IsFixedImage();
    else return false;
  }
  T CustomParse(std::string_view text) const override {
    if (text.empty()) return T();
    return Convert(DataType().CustomParse(text));
  }
  std::string_view Namespace() const override { return kNullableNamespace; }

 protected:
  BaseNullableDataType() = default;
  // For a codec whose Convert of a present value gives the value it holds,
  // and whose Convert of a value read gives an optional holding it.
  void DeclarePassThrough() { passThrough_ = true; }
  // A read through this codec always gives a present value: absence comes
  // only from the owner's mask or from the end of the input.
  // Final, as WriteData is.
  T Read(BinaryReader& reader) const final { return Convert(DataType().ReadData(reader)); }
  virtual T Convert(TR value) const = 0;
  virtual TR Convert(const T& value) const = 0;

 private:
  // The value codec, taken from the registry on first use and kept.
  const BaseDataType<TR>& DataType() const { return _dataType.Get(); }

  LazyDataType<TR> _dataType;
  bool passThrough_ = false;
};

template <class X>
class SimpleNullableDataType : public BaseNullableDataType<std::optional<X>, X> {
 public:
  SimpleNullableDataType() { this->DeclarePassThrough(); }
  std::string ClassName() const override { return GenericCodecName<X>("SimpleNullableDataType"); }

 protected:
  // Final: DeclarePassThrough holds for every subclass.
  std::optional<X> Convert(X value) const final { return value; }
  // Called for present values only.
  X Convert(const std::optional<X>& value) const final { return value ? *value : X{}; }
};

// The base of hand-written optional-enumeration codecs.
template <class T, class TR>
class NullableEnumBaseDataType : public BaseNullableDataType<T, TR> {
 protected:
  NullableEnumBaseDataType() = default;
};

#define ORV_NULLABLE_CODEC_(Name, X)                                    \
  class Name final : public SimpleNullableDataType<X> {                 \
   public:                                                              \
    std::string ClassName() const override { return #Name; }            \
  };
ORV_NULLABLE_CODEC_(NullableBooleanDataType, bool)
ORV_NULLABLE_CODEC_(NullableByteDataType, uint8_t)
ORV_NULLABLE_CODEC_(NullableSByteDataType, int8_t)
ORV_NULLABLE_CODEC_(NullableShortDataType, int16_t)
ORV_NULLABLE_CODEC_(NullableUShortDataType, uint16_t)
ORV_NULLABLE_CODEC_(NullableIntDataType, int32_t)
ORV_NULLABLE_CODEC_(NullableUIntDataType, uint32_t)
ORV_NULLABLE_CODEC_(NullableLongDataType, int64_t)
ORV_NULLABLE_CODEC_(NullableULongDataType, uint64_t)
ORV_NULLABLE_CODEC_(NullableFloatDataType, float)
ORV_NULLABLE_CODEC_(NullableDoubleDataType, double)
ORV_NULLABLE_CODEC_(NullableGuidDataType, Types::Guid)
ORV_NULLABLE_CODEC_(NullableColorDataType, Types::Structs::ColorType)
ORV_NULLABLE_CODEC_(NullableImageDataType, Types::Structs::ImageType)
ORV_NULLABLE_CODEC_(NullableDateDataType, Types::Structs::Date)
#undef ORV_NULLABLE_CODEC_

}  // namespace Orvendal::ByteParser::DataTypes::Nullable
