#pragma once
// The front door of the binary format: a value in, bytes out, and back.
//
// Entry points that return bytes write into a pooled writer of their own and
// copy the bytes out; when the write fails nothing is returned and the
// writer goes back to its pool empty. Reads never fail on short, long or
// damaged input: they give what the tolerant read gives, and a ReadStatus
// passed in learns how many reads failed. Only a type without a codec makes
// a read throw.
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "libs/serializer/base_library.h"
#include "libs/serializer/binary_stream_helper.h"
#include "libs/serializer/composite_data_types.h"
#include "libs/serializer/dto_data_types.h"
#include "libs/serializer/enum_data_type.h"
#include "libs/serializer/inline_bytes.h"
#include "libs/serializer/nullable_data_types.h"
#include "libs/serializer/object.h"
#include "libs/serializer/simple_data_types.h"

namespace Orvendal::ByteParser {

// How a read went: the number of tolerant reads that failed (each gave its
// default value and logged an Error line) and record bodies overrun.
struct ReadStatus {
  uint32_t Failures = 0;
  bool Ok() const { return Failures == 0; }
};

}  // namespace Orvendal::ByteParser

namespace Orvendal::ByteParser::DataTypes {

struct DataTypeExt {
  template <class T>
  struct IsRawList : std::false_type {};
  template <class E>
  struct IsRawList<std::vector<E>> : std::bool_constant<std::is_arithmetic_v<E> && !std::is_same_v<E, bool>> {};
  // Below this a pooled writer costs less than the one-copy path's two allocations.
  static constexpr size_t kBulkBytes = 4096;

  static std::vector<uint8_t> ToBytes(const Object& data, const TypeDescriptor& type);
  static void ToBytes(const Object& data, const TypeDescriptor& type, BinaryWriter& writer);

  template <class T>
  static std::vector<uint8_t> ToBytes(const T& data) {
    return ToBytes(data, *BaseLibrary::GetValue<T>());
  }
  template <class T>
  static void ToBytes(const T& data, BinaryWriter& writer) {
    BaseLibrary::GetValue<T>()->WriteData(writer, data);
  }
  template <class T>
  static std::vector<uint8_t> ToBytes(const T& data, const BaseDataType<T>& dataType) {
    if constexpr (IsRawList<T>::value) {
      // A big list of numbers under its raw-block codec is copied once into
      // its bytes, not into a writer and then out of it.
      using RawCodec = Generic::List::BaseSimpleListDataType<typename T::value_type>;
      if (data.size() * sizeof(typename T::value_type) >= kBulkBytes)
        if (const auto* raw = dynamic_cast<const RawCodec*>(&dataType)) return raw->ToNewBytes(data);
    }
    if constexpr (RecordCodecType<T>) {
      if (dataType.IsFlat() && dataType.Ops().MaxFlat <= Generic::DTO::RecordDataType::kStackFlatBytes) return dataType.FlatBytes(&data);
    }
    Pools::PooledWriter writer;
    dataType.WriteData(*writer, data);
    return writer->ToArray();
  }

  // The same bytes as ToBytes, kept inside the result when they fit: a flat
  // record of at most InlineBytes::kInline bytes is stored straight into it,
  // with no allocation, no pooled writer and no copy. Anything else is
  // ToBytes' vector, held by the result.
  template <class T>
  static InlineBytes ToInlineBytes(const T& data) {
    return ToInlineBytes(data, *BaseLibrary::GetValue<T>());
  }
  template <class T>
  static InlineBytes ToInlineBytes(const T& data, const BaseDataType<T>& dataType) {
    InlineBytes out;
    if constexpr (RecordCodecType<T>) {
      if (dataType.IsFlat() && dataType.Ops().MaxFlat <= InlineBytes::kInline) {
        out.SetInlineCount(dataType.PutFlat(out.InlineRoom(), &data));
        return out;
      }
    }
    out = InlineBytes(ToBytes(data, dataType));
    return out;
  }

  // The codec is found first, so a type without one fails even for empty input.
  static Object ToDataType(std::span<const uint8_t> bytes, const TypeDescriptor& type, ReadStatus* status = nullptr);

  template <class T>
  static T ToDataType(std::span<const uint8_t> bytes, ReadStatus* status = nullptr) {
    return ToDataType<T>(bytes, *BaseLibrary::GetValue<T>(), status);
  }
  template <class T>
  static T ToDataType(std::span<const uint8_t> bytes, const BaseDataType<T>& dataType, ReadStatus* status = nullptr) {
    if (bytes.empty()) return dataType.DefaultObject();
    BinaryReader reader(bytes);
    T value = dataType.ReadData(reader);
    if (status) status->Failures += reader.Failures();
    return value;
  }

  static std::string ToViewString(const Object& data, const TypeDescriptor& type);
};

}  // namespace Orvendal::ByteParser::DataTypes

namespace Orvendal::ByteParser {

// Positional records: a row of values written back to back, each by its
// column's codec, with nothing else. The list of column codecs is the
// schema; a reader may know more columns at the end than the writer (it gets
// their defaults).
struct Methods {
  using Codec = TypeDescriptor::Codec;

  // Throws "DataTypes[...], description[i]=<codec>, data[i]=<value>" wrapping
  // the failure of column i; fewer values than columns is an error too.
  static std::vector<uint8_t> ToByteArray(std::span<const Codec> description, std::span<const Object> data);
  static std::vector<Object> ToObjects(std::span<const Codec> description, std::span<const uint8_t> bytes,
                                       ReadStatus* status = nullptr);
};

}  // namespace Orvendal::ByteParser
