#pragma once
// The one codec class of every class and struct record. A record compiles only
// what needs its type: its binary write and read, and a few plain functions
// that reset, box and find a value of it, gathered in a constant table
// (RecordOps, made in the record's family source by dto_data_types.h).
// Everything else a record codec does, the untyped half, the tolerant read,
// defaults, the text forms and the names, is RecordDataType's, compiled once.
//
// BaseDataType<R> of such a record R is RecordDataType with R-typed entries
// that forward to it; it declares no virtual function of its own, so every
// record's codec shares RecordDataType's.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libs/serializer/base_data_type.h"

namespace Orvendal::ByteParser {
class CachedProperty;
}  // namespace Orvendal::ByteParser

namespace Orvendal::ByteParser::DataTypes::Generic::DTO {

inline constexpr std::string_view kDtoNamespace = "Orvendal.ByteParser.DataTypes.Generic.DTO";

template <class T = void>
class IBaseDTODataType;

// What other parts ask of any record codec. One line of bases, so a
// record's codec needs no adjusting thunks.
template <>
class IBaseDTODataType<void> : public BaseDataType<> {
 public:
  virtual uint8_t PropertiesCount() const = 0;

 private:
  friend class RecordDataType;
  explicit IBaseDTODataType(const TypeDescriptor& source) : BaseDataType<>(source) {}
};

class RecordDataType;

// What a record's codec compiles for that record alone; `record` points at a
// value of the record.
struct RecordOps {
  // The code module polymorphic values write in front of the full name.
  std::string_view Module;
  void (*Write)(const RecordDataType& codec, BinaryWriter& writer, const void* record);
  // Reads into a value just made as R{}; may throw and leave it half filled.
  void (*ReadInto)(const RecordDataType& codec, BinaryReader& reader, void* record);
  // Makes a struct record R{} again (null for a class record, whose
  // default touches every member).
  void (*Reset)(void* record);
  // An Object holding a new R{} that `fill` completed.
  using Fill = void (*)(const RecordDataType& codec, void* record, void* context);
  Object (*Make)(const RecordDataType& codec, Fill fill, void* context);
  // The R an Object holds, or null.
  const void* (*Held)(const Object& value);
  // For a polymorphic record only, which may travel as a value of a base
  // record (null for others): a shared copy of the R an untyped read gave,
  // and the value thrown as a pointer to R.
  std::shared_ptr<void> (*Share)(Object&& value);
  void (*ThrowPointer)(void* value);
  // The flat form (null and 0 for a record that can never have it): a
  // record whose members are all fixed images, optional ones or struct
  // records of them, with the codecs that write them so. Whether the codecs
  // do is known only once they are built (CheckFlat); PutFlat then stores
  // the record's bytes, at most MaxFlat of them, at `at` and returns their
  // count, the same bytes Write appends.
  bool (*CheckFlat)(const RecordDataType& codec);
  size_t (*PutFlat)(const RecordDataType& codec, uint8_t* at, const void* record);
  size_t MaxFlat;
};

class RecordDataType : public IBaseDTODataType<> {
 public:
  ~RecordDataType() override;

  Object GetDefaultObject() const final;
  uint8_t Size() const final { return 0; }
  Object ToObject(BinaryReader& reader) const final;
  void ToByteArray(BinaryWriter& writer, const Object& data) const final;
  Object Parse(std::string_view text) const final;
  bool Validate(const Object& data) const final;
  std::string ToViewString(const Object& data) const final;
  std::string ClassName() const final;
  std::string_view Namespace() const final { return kDtoNamespace; }
  uint8_t PropertiesCount() const final { return static_cast<uint8_t>(members_.size()); }

  // The untyped forms of the typed entries of BaseDataType<R>.
  // A class record: blank, with its required text, list and nested-record
  // members holding their codecs' defaults. A struct record: as R{} makes
  // it, its text, list and record members holding their codecs' defaults.
  void FillDefault(void* record) const;
  void WriteRecord(BinaryWriter& writer, const void* record) const { ops_.Write(*this, writer, record); }
  // The tolerant read into a value just made as R{}.
  void ReadTolerant(BinaryReader& reader, void* record) const;
  // A class record's JSON through the JSON facade; a struct record's member
  // texts joined by ",", in order-number order.
  std::string Text(const void* record) const;
  void ParseInto(std::string_view text, void* record) const;

  const RecordOps& Ops() const { return ops_; }
  // Whether the record has the flat form (RecordOps::CheckFlat), decided on
  // first use, when the member codecs have all been built.
  bool IsFlat() const {
    const uint8_t state = flat_.load(std::memory_order_relaxed);
    return state ? state == kFlat : DecideFlat();
  }
  // RecordOps::PutFlat; only for a record that IsFlat.
  size_t PutFlat(uint8_t* at, const void* record) const { return ops_.PutFlat(*this, at, record); }
  // The bytes of a flat record of at most kStackFlatBytes, stored on the
  // stack and copied once into the result: no pooled writer to take and give
  // back. Out of line, so that its buffer stays out of its callers' frames.
  static constexpr size_t kStackFlatBytes = 256;
  std::vector<uint8_t> FlatBytes(const void* record) const;
  // The member codecs, by order number, taken from the registry when the codec was built.
  const BaseDataType<>* const* MemberCodecs() const { return codecs_.data(); }

  // The errors of the binary paths, kept out of the specialised code.
  [[noreturn]] void ThrowMissing(size_t member, std::string_view what) const;
  [[noreturn]] void ThrowStructMissing(size_t member) const;

 private:
  template <class T>
  friend class ::Orvendal::ByteParser::DataTypes::BaseDataType;
  RecordDataType(const TypeDescriptor& type, const RecordOps& ops);

  void ResetToDefault(void* record) const;
  bool DecideFlat() const;
  std::string StructText(const void* record) const;
  void ParseStruct(void* record, std::string_view text) const;

  const RecordOps& ops_;
  const bool struct_;
  const std::vector<CachedProperty>& members_;
  const std::vector<TypeDescriptor::Codec> owned_;
  const std::vector<const BaseDataType<>*> codecs_;
  static constexpr uint8_t kFlat = 1, kNotFlat = 2;
  mutable std::atomic<uint8_t> flat_{0};  // 0: not decided yet
};

}  // namespace Orvendal::ByteParser::DataTypes::Generic::DTO

namespace Orvendal::ByteParser::DataTypes {

template <class T>
  requires RecordCodecType<T>
class BaseDataType<T> final : public Generic::DTO::RecordDataType {
 public:
  using ValueType = T;
  static constexpr TypeCategory Category = CategoryOf<T>;

  explicit BaseDataType(const Generic::DTO::RecordOps& ops) : RecordDataType(TypeOf<T>(), ops) {}

  T DefaultObject() const {
    T value{};
    FillDefault(&value);
    return value;
  }
  void WriteData(BinaryWriter& writer, const T& value) const { WriteRecord(writer, &value); }
  void WriteValue(BinaryWriter& writer, const T& value) const { WriteRecord(writer, &value); }
  void WriteNull(BinaryWriter&) const {}
  T ReadData(BinaryReader& reader) const {
    T value{};
    ReadTolerant(reader, &value);
    return value;
  }
  void ReadDataInto(BinaryReader& reader, T& into) const { ReadTolerant(reader, &into); }
  T CustomParse(std::string_view text) const {
    T value{};
    ParseInto(text, &value);
    return value;
  }
  T ParseValue(std::string_view text) const { return text == "-" ? DefaultObject() : CustomParse(text); }
  std::string ToViewString(const T& value) const { return Text(&value); }
  using RecordDataType::ToViewString;
};

}  // namespace Orvendal::ByteParser::DataTypes
