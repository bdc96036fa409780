#pragma once
// The sixteen codecs of the simple values. Numbers are little-endian, floating
// point IEEE 754, a boolean one byte (any nonzero byte reads as true), text
// its UTF-8 byte count in the 7-bit form and the bytes. The byte, unsigned
// 16-bit and int codecs also serve as the three widths of a count.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "libs/serializer/base_data_type.h"
#include "libs/serializer/text_parse.h"
#include "libs/serializer/value_types.h"

#define ORV_CODEC_NAMES_(Ns, Name)                                  \
  std::string ClassName() const override { return #Name; }          \
  std::string_view Namespace() const override { return Ns; }

namespace Orvendal::ByteParser::DataTypes {

// A width of the count encoding.
class ICollectionCount {
 public:
  virtual ~ICollectionCount() = default;
  virtual uint8_t CountSize() const = 0;  // the width in bytes (the codec's Size)
  virtual int32_t MaxValue() const = 0;
  // Keeps only the low bits that fit the width.
  virtual void Write(BinaryWriter& writer, int32_t value) const = 0;
  // Strict: fails at the end of the input instead of yielding 0.
  virtual int32_t ReadNumber(BinaryReader& reader) const = 0;
};

}  // namespace Orvendal::ByteParser::DataTypes

namespace Orvendal::ByteParser::DataTypes::Simple {

inline constexpr std::string_view kSimpleNamespace = "Orvendal.ByteParser.DataTypes.Simple";

// Fixed-width numbers: the body every number codec shares.
template <class T>
class NumberDataType : public ValueDataType<T> {
 public:
  NumberDataType() { this->DeclareFixedImage(); }
  uint8_t Size() const final { return sizeof(T); }
  void WriteData(BinaryWriter& writer, const T& data) const final { writer.Write<T>(data); }
  T CustomParse(std::string_view text) const override {
    if constexpr (std::is_same_v<T, float>) return TextParse::ParseFloat(text);
    else if constexpr (std::is_same_v<T, double>) return TextParse::ParseDouble(text);
    else return TextParse::ParseInteger<T>(text);
  }
  std::string_view Namespace() const final { return kSimpleNamespace; }

 protected:
  T Read(BinaryReader& reader) const final { return reader.Read<T>(); }
};

// A number codec that is also a count width.
template <class T>
class CountDataType : public NumberDataType<T>, public ICollectionCount {
 public:
  uint8_t CountSize() const final { return sizeof(T); }
  int32_t MaxValue() const final { return static_cast<int32_t>(std::numeric_limits<T>::max()); }
  void Write(BinaryWriter& writer, int32_t value) const final { this->WriteData(writer, static_cast<T>(value)); }
  int32_t ReadNumber(BinaryReader& reader) const final { return static_cast<int32_t>(this->Read(reader)); }
};

class BooleanDataType final : public ValueDataType<bool> {
 public:
  BooleanDataType() { DeclareFixedImage(); }
  static uint8_t ToByte(bool value) { return value ? 1 : 0; }
  uint8_t Size() const override { return 1; }
  void WriteData(BinaryWriter& writer, const bool& data) const override { writer.WriteByte(ToByte(data)); }
  bool CustomParse(std::string_view text) const override { return TextParse::ParseBoolean(text); }
  ORV_CODEC_NAMES_(kSimpleNamespace, BooleanDataType)

 protected:
  bool Read(BinaryReader& reader) const override { return reader.ReadByte() != 0; }
};

#define ORV_NUMBER_CODEC_(Name, Base, T)                                      \
  class Name final : public Base<T> {                                         \
   public:                                                                    \
    std::string ClassName() const override { return #Name; }                  \
  };
ORV_NUMBER_CODEC_(ByteDataType, CountDataType, uint8_t)
ORV_NUMBER_CODEC_(SByteDataType, NumberDataType, int8_t)
ORV_NUMBER_CODEC_(ShortDataType, NumberDataType, int16_t)
ORV_NUMBER_CODEC_(UShortDataType, CountDataType, uint16_t)
ORV_NUMBER_CODEC_(IntDataType, CountDataType, int32_t)
ORV_NUMBER_CODEC_(UIntDataType, NumberDataType, uint32_t)
ORV_NUMBER_CODEC_(LongDataType, NumberDataType, int64_t)
ORV_NUMBER_CODEC_(ULongDataType, NumberDataType, uint64_t)
ORV_NUMBER_CODEC_(FloatDataType, NumberDataType, float)
ORV_NUMBER_CODEC_(DoubleDataType, NumberDataType, double)
#undef ORV_NUMBER_CODEC_

// Text has no null form on the wire: a missing text writes nothing, and a
// read never yields one. Size is 2 so the empty text as the very last byte
// reads through the default path.
class StringDataType final : public BaseDataType<std::string> {
 public:
  uint8_t Size() const override { return 2; }
  std::string DefaultObject() const override { return std::string(); }
  void WriteData(BinaryWriter& writer, const std::string& data) const override {
    writer.Write7BitEncoded(static_cast<uint32_t>(data.size()));
    writer.WriteBytes(data.data(), data.size());
  }
  std::string CustomParse(std::string_view text) const override { return std::string(text); }
  std::string ToViewString(const std::string& data) const override { return data; }
  using BaseDataType<std::string>::ToViewString;
  // A text may be kept as its place in its input when its bytes are
  // well-formed UTF-8, which the read gives back unchanged.
  const ValueSlot* Slot() const override;
  // ReadInto's text as its bytes, whether they are what it gives.
  bool ReadBytes(BinaryReader& reader, std::span<const uint8_t>& bytes) const;
  ORV_CODEC_NAMES_(kSimpleNamespace, StringDataType)

 protected:
  std::string Read(BinaryReader& reader) const override;
  void ReadInto(BinaryReader& reader, std::string& into) const override;
};

class GuidDataType final : public ValueDataType<Types::Guid> {
 public:
  uint8_t Size() const override { return 16; }
  void WriteData(BinaryWriter& writer, const Types::Guid& data) const override { writer.WriteBytes(data.Bytes.data(), 16); }
  Types::Guid CustomParse(std::string_view text) const override { return Types::Guid::Parse(text); }
  ORV_CODEC_NAMES_(kSimpleNamespace, GuidDataType)

 protected:
  Types::Guid Read(BinaryReader& reader) const override;
};

// ColorType and ImageType are one int each, read through the int codec's
// tolerant read so a damaged field is logged under IntDataType.
template <class V, int32_t V::*Field>
class IntStructDataType : public BaseDataType<V> {
 public:
  explicit IntStructDataType(std::shared_ptr<const IntDataType> intDataType) : int_(std::move(intDataType)) {}
  uint8_t Size() const final { return int_->Size(); }
  V DefaultObject() const final { return V(); }
  void WriteData(BinaryWriter& writer, const V& data) const final { int_->WriteData(writer, data.*Field); }
  V CustomParse(std::string_view text) const final { return V(text); }
  std::string_view Namespace() const final { return kSimpleNamespace; }

 protected:
  V Read(BinaryReader& reader) const final { return V(int_->ReadData(reader)); }

 private:
  std::shared_ptr<const IntDataType> int_;
};

class ColorDataType final : public IntStructDataType<Types::Structs::ColorType, &Types::Structs::ColorType::Color> {
 public:
  using IntStructDataType::IntStructDataType;
  std::string ClassName() const override { return "ColorDataType"; }
};

class ImageDataType final : public IntStructDataType<Types::Structs::ImageType, &Types::Structs::ImageType::ImageId> {
 public:
  using IntStructDataType::IntStructDataType;
  std::string ClassName() const override { return "ImageDataType"; }
};

class DateDataType final : public BaseDataType<Types::Structs::Date> {
 public:
  DateDataType(std::shared_ptr<const ByteDataType> byteDataType, std::shared_ptr<const ShortDataType> shortDataType)
      : _dayDataType(byteDataType), _monthDataType(std::move(byteDataType)), _yearDataType(std::move(shortDataType)) {}
  uint8_t Size() const override { return static_cast<uint8_t>(_dayDataType->Size() + _monthDataType->Size() + _yearDataType->Size()); }
  Types::Structs::Date DefaultObject() const override { return {}; }
  void WriteData(BinaryWriter& writer, const Types::Structs::Date& data) const override {
    _dayDataType->WriteData(writer, data.Day);
    _monthDataType->WriteData(writer, data.Month);
    _yearDataType->WriteData(writer, data.Year);
  }
  Types::Structs::Date CustomParse(std::string_view text) const override { return Types::Structs::Date(text); }
  ORV_CODEC_NAMES_(kSimpleNamespace, DateDataType)

 protected:
  Types::Structs::Date Read(BinaryReader& reader) const override {
    const uint8_t day = _dayDataType->ReadData(reader);
    const uint8_t month = _monthDataType->ReadData(reader);
    return {day, month, _yearDataType->ReadData(reader)};
  }

 private:
  std::shared_ptr<const ByteDataType> _dayDataType;
  std::shared_ptr<const ByteDataType> _monthDataType;
  std::shared_ptr<const ShortDataType> _yearDataType;
};

// UTF-8 as a decoder sees it: each maximal invalid sequence becomes U+FFFD.
std::string DecodeUtf8(std::span<const uint8_t> bytes);
// The same, replacing the content of `out`.
void DecodeUtf8(std::span<const uint8_t> bytes, std::string& out);

}  // namespace Orvendal::ByteParser::DataTypes::Simple
