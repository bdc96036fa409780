#pragma once
// The record codecs, built from the record declaration (record_decl.h).
//
// Class record: a presence mask of its n members, the body length as a
// count, then the present members in order-number order. A member is present
// when it is required, when it is an optional value holding a value or a
// reference that is not null, or when it is a plain value other than its
// type's default. A record without members is the single byte 00. A reader
// skips body bytes it did not use (members a newer peer appended).
//
// Struct record: the members back to back, no header; every member required.
//
// Member codecs are taken from the registry once, when the codec is built,
// and held; writing and reading do no lookups and no boxing.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "libs/foundation/json_facade.h"
#include "libs/foundation/string_ext.h"
#include "libs/serializer/base_data_type.h"
#include "libs/serializer/base_library.h"
#include "libs/serializer/data_types_size.h"
#include "libs/serializer/internal_log.h"
#include "libs/serializer/polymorphic_types.h"
#include "libs/serializer/record_accessors.h"
#include "libs/serializer/record_json.h"
#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser::DataTypes::Generic::DTO {

inline constexpr std::string_view kDtoNamespace = "Orvendal.ByteParser.DataTypes.Generic.DTO";

template <class T = void>
class IBaseDTODataType;

// What other parts ask of any record codec.
template <>
class IBaseDTODataType<void> {
 public:
  virtual ~IBaseDTODataType() = default;
  virtual uint8_t PropertiesCount() const = 0;
};

namespace detail {

// A plain member's blank value: all zero bytes, whatever the type's own
// initialisers say (an engine colour or quaternion starts with 1 in it).
template <class M>
M BlankValue() {
  if constexpr (std::is_trivially_copyable_v<M> && !std::is_floating_point_v<M> && !std::is_integral_v<M> && !std::is_enum_v<M>)
    return std::bit_cast<M>(std::array<std::byte, sizeof(M)>{});
  else return M{};
}

// Whether a plain member value equals its type's default, the blank value,
// by the type's own equality: +0 and -0 are both the default; a struct
// record compares member by member.
template <class M>
bool IsDefaultValue(const M& value) {
  if constexpr (std::is_floating_point_v<M>) return value == M(0);
  else if constexpr (StructRecord<M>)
    return std::apply([&](const auto&... m) { return (IsDefaultValue(value.*m.Ptr) && ... && true); }, RecordDeclOf<M>.Members_);
  else return value == BlankValue<M>();
}


[[noreturn]] void ThrowJsonParse(const std::exception& e);
// Moves the reader to the end of a record's body as its length states. A
// body read past that end, one the input ends inside of, or a length the
// input ends before (`cutShort`) is a failure, counted once: a member's
// failed read already reported the short input.
void EndBody(BinaryReader& reader, int64_t bodyEnd, bool cutShort, uint32_t failuresBefore, std::string_view fullName);

}  // namespace detail

// The members of a record and their codecs, and what both record codecs do
// with them apart from the binary paths: compiled once, for every record,
// over the member table (record_accessors.h) and the member codecs taken
// from the registry when the codec is built. The binary paths stay
// specialised per record (IBaseDTORefDataType, IBaseDTOValueDataType), for
// their speed.
class RecordLayout {
 public:
  explicit RecordLayout(const TypeDescriptor& type);
  ~RecordLayout();

  const TypeDescriptor& Type;
  const std::vector<CachedProperty>& Members;
  // The member codecs, by order number.
  const std::vector<TypeDescriptor::Codec> Codecs;

  void FillClassDefault(void* record) const;
  void CheckStruct() const;
  void FillStructDefault(void* record) const;
  std::string StructText(const void* record, std::string_view separator) const;
  void ParseStruct(void* record, std::string_view text, std::string_view separator) const;

  // The errors of the binary paths, kept out of the specialised code.
  [[noreturn]] void ThrowMissing(size_t member, std::string_view what) const;
  [[noreturn]] void ThrowStructMissing(size_t member) const;
};

// The member model both record codecs share.
template <class T>
class IBaseDTODataType : public BaseDataType<T>, public IBaseDTODataType<> {
 protected:
  static constexpr size_t N = std::remove_cvref_t<decltype(RecordDeclOf<T>)>::Count;
  template <size_t I>
  using MType = typename std::remove_cvref_t<decltype(MemberOf<T, I>())>::Type;
  template <size_t I>
  using Traits = MemberTraits<MType<I>>;
  template <size_t I>
  using CType = typename Traits<I>::CodecType;

  template <class F>
  static void ForEach(F&& f) {
    [&]<size_t... I>(std::index_sequence<I...>) { (f(std::integral_constant<size_t, I>{}), ...); }(std::make_index_sequence<N>{});
  }

  // A record with a codec may travel as a polymorphic value.
  IBaseDTODataType() : Layout(TypeOf<T>()) {
    for (size_t i = 0; i < N; ++i) codecs_[i] = Layout.Codecs[i].get();
    PolymorphicTypes::Register<T>(ModuleOf<T>());
  }

  // The codec of member I: the registry filed it under the member's codec type.
  template <size_t I>
  const BaseDataType<CType<I>>& CodecAt() const {
    return static_cast<const BaseDataType<CType<I>>&>(*codecs_[I]);
  }

  // Reads member I of `value`, a record just made as T{}; a nullable
  // reference member is built where it lies.
  template <size_t I>
  void ReadMember(BinaryReader& reader, T& value) const {
    auto& m = value.*MemberOf<T, I>().Ptr;
    if constexpr (Traits<I>::Shape == MemberShape::NullReference) CodecAt<I>().ReadDataInto(reader, Traits<I>::Emplace(m));
    else Traits<I>::Set(m, CodecAt<I>().ReadData(reader));
  }

  const RecordLayout Layout;

 private:
  // The layout's codecs, held in the codec itself: one load from a member's read or write.
  std::array<const BaseDataType<>*, N> codecs_{};

 public:
  uint8_t Size() const final { return 0; }
  uint8_t PropertiesCount() const final { return static_cast<uint8_t>(N); }
  std::string_view Namespace() const override { return kDtoNamespace; }
};

template <class T>
class IBaseDTORefDataType : public IBaseDTODataType<T> {
  using Base = IBaseDTODataType<T>;
  using Base::ForEach;
  using Base::N;
  template <size_t I>
  using Traits = typename Base::template Traits<I>;
  template <size_t I>
  using MType = typename Base::template MType<I>;

 public:
  IBaseDTORefDataType() = default;

  T DefaultObject() const override { return CreateDefaultObject(); }

  // A blank record whose required text, list and nested-record members hold
  // their codecs' defaults; everything else stays empty or zero.
  T CreateDefaultObject() const {
    T value{};
    this->Layout.FillClassDefault(&value);
    return value;
  }

  void WriteData(BinaryWriter& writer, const T& value) const override {
    if constexpr (N == 0) {
      writer.WriteByte(0);
    } else {
      bool flags[N];
      // Every presence is decided before a byte is written, so a required
      // member without a value leaves nothing of this record behind.
      ForEach([&](auto i) { flags[i] = IsPresent<decltype(i)::value>(value); });
      DataTypeMask::WriteMask(writer, flags, N);
      const size_t lengthAt = DataTypesSize::ReserveSize(writer);
      try {
        ForEach([&](auto i) {
          constexpr size_t I = decltype(i)::value;
          if (flags[I]) this->template CodecAt<I>().WriteValue(writer, *Traits<I>::Get(value.*MemberOf<T, I>().Ptr));
        });
      } catch (...) {
        writer.Truncate(lengthAt);  // the mask stays, as if the body had been built apart
        throw;
      }
      DataTypesSize::PatchSize(writer, lengthAt);
    }
  }

  // The JSON text form, through the installed JSON facade.
  T CustomParse(std::string_view text) const override {
    try {
      return Json::FromJson<T>(Orvendal::Json::Serializer::Instance().DeserializeJson(text));
    } catch (const nlohmann::json::exception& e) {
      detail::ThrowJsonParse(e);
    }
  }
  std::string ToViewString(const T& value) const override {
    return Orvendal::Json::Serializer::Instance().SerializeJson(Json::ToJson(value, false));
  }
  using BaseDataType<T>::ToViewString;

  std::string ClassName() const override { return GenericCodecName<T>("IBaseDTORefDataType"); }

 protected:
  // Final, both: a read through either must give the same record.
  T Read(BinaryReader& reader) const final {
    T value{};
    ReadInto(reader, value);
    return value;
  }
  void ReadInto(BinaryReader& reader, T& value) const final {
    if constexpr (N == 0) {
      DataTypeMask::ReadMask(reader, nullptr, 0);
    } else {
      bool flags[N];
      DataTypeMask::ReadMask(reader, flags, N);
      // Every writer puts the body's length after the mask: input that ends
      // there was cut short, though the length then reads as 0.
      const bool lengthMissing = reader.Remaining() == 0;
      const int64_t length = DataTypesSize::ReadSize(reader);
      const int64_t bodyStart = reader.Position();
      const uint32_t failuresBefore = reader.Failures();
      ForEach([&](auto i) {
        constexpr size_t I = decltype(i)::value;
        if (flags[I]) this->template ReadMember<I>(reader, value);
        else if (MemberOf<T, I>().IsRequired) this->Layout.ThrowMissing(I, "must have a value.");
        else value.*MemberOf<T, I>().Ptr = Blank<I>();
      });
      const int64_t bodyEnd = bodyStart + length;
      if (reader.Position() != bodyEnd || lengthMissing || bodyEnd > reader.Length())
        detail::EndBody(reader, bodyEnd, lengthMissing, failuresBefore, RecordDeclOf<T>.FullName);
    }
  }

 private:
  // What an absent member holds: zero bytes for a plain value, else empty.
  template <size_t I>
  static MType<I> Blank() {
    if constexpr (Traits<I>::Shape == MemberShape::PlainValue) return detail::BlankValue<MType<I>>();
    else return MType<I>{};
  }

  template <size_t I>
  bool IsPresent(const T& value) const {
    const auto& m = value.*MemberOf<T, I>().Ptr;
    constexpr MemberShape shape = Traits<I>::Shape;
    if constexpr (shape == MemberShape::PlainValue) {
      return MemberOf<T, I>().IsRequired || !detail::IsDefaultValue(m);
    } else if constexpr (shape == MemberShape::OptionalValue) {
      return m.has_value();
    } else {
      if (Traits<I>::Get(m)) return true;
      if (MemberOf<T, I>().IsRequired) this->Layout.ThrowMissing(I, "is required and must have a value.");
      return false;
    }
  }
};

template <class T>
class IBaseDTOValueDataType : public IBaseDTODataType<T> {
  using Base = IBaseDTODataType<T>;
  using Base::ForEach;
  template <size_t I>
  using Traits = typename Base::template Traits<I>;

 public:
  IBaseDTOValueDataType() { this->Layout.CheckStruct(); }

  virtual std::string_view ToViewStringSeparator() const { return ","; }

  T DefaultObject() const override { return CreateDefaultObject(); }
  T CreateDefaultObject() const {
    T value{};
    this->Layout.FillStructDefault(&value);
    return value;
  }

  void WriteData(BinaryWriter& writer, const T& value) const override {
    ForEach([&](auto i) {
      constexpr size_t I = decltype(i)::value;
      const auto* m = Traits<I>::Get(value.*MemberOf<T, I>().Ptr);
      if (!m) this->Layout.ThrowStructMissing(I);
      this->template CodecAt<I>().WriteValue(writer, *m);
    });
  }

  // The members' own texts joined by the separator, in order-number order.
  std::string ToViewString(const T& value) const override { return this->Layout.StructText(&value, ToViewStringSeparator()); }
  using BaseDataType<T>::ToViewString;

  T CustomParse(std::string_view text) const override {
    T value{};
    this->Layout.ParseStruct(&value, text, ToViewStringSeparator());
    return value;
  }

  std::string ClassName() const override { return GenericCodecName<T>("IBaseDTOValueDataType"); }

 protected:
  // Final, both: a read through either must give the same record.
  T Read(BinaryReader& reader) const final {
    T value{};
    ReadInto(reader, value);
    return value;
  }
  void ReadInto(BinaryReader& reader, T& value) const final {
    ForEach([&](auto i) { this->template ReadMember<decltype(i)::value>(reader, value); });
  }
};

}  // namespace Orvendal::ByteParser::DataTypes::Generic::DTO

namespace Orvendal::ByteParser::Extensions {

struct IBaseDTOExt {
  // The members of a record type in order-number order; empty for a type
  // that is not a record.
  static const std::vector<CachedProperty>& GetCachedPropertiesByDataMemberAttribute(const TypeDescriptor& type);

  // The record's text for log lines: its JSON (through the JSON facade) with
  // every present sensitive member written as "***". Never fails: on a failure it logs
  // "Exception ToViewString('{0}').\r\n{1}" and gives "{}".
  template <class T>
  static std::string IBaseDTOToString(const T& record) {
    try {
      return Orvendal::Json::Serializer::Instance().SerializeJson(Json::ToJson(record, true));
    } catch (...) {
      LogToStringFailure(RecordDeclOf<T>.Name, std::current_exception());
      return "{}";
    }
  }
  template <class T>
  static std::string IBaseDTOToString(const std::shared_ptr<T>& record) {
    return record ? IBaseDTOToString(*record) : "null";
  }

 private:
  static void LogToStringFailure(std::string_view typeName, const std::exception_ptr& error);
};

}  // namespace Orvendal::ByteParser::Extensions

namespace Orvendal::ByteParser::detail {

template <class M>
using MemberCodec = DataTypes::BaseDataType<typename MemberTraits<M>::CodecType>;

template <class M>
void BlankMember(void* member) {
  if constexpr (MemberTraits<M>::Shape == MemberShape::PlainValue)
    *static_cast<M*>(member) = DataTypes::Generic::DTO::detail::BlankValue<M>();
  else *static_cast<M*>(member) = M{};
}

template <class M>
void DefaultMember(const DataTypes::BaseDataType<>& codec, void* member) {
  MemberTraits<M>::Set(*static_cast<M*>(member), static_cast<const MemberCodec<M>&>(codec).DefaultObject());
}

template <class M>
std::string MemberText(const DataTypes::BaseDataType<>& codec, const void* member) {
  const auto* value = MemberTraits<M>::Get(*static_cast<const M*>(member));
  return value ? static_cast<const MemberCodec<M>&>(codec).ToViewString(*value) : std::string();
}

template <class M>
void ParseMember(const DataTypes::BaseDataType<>& codec, void* member, std::string_view text) {
  MemberTraits<M>::Set(*static_cast<M*>(member), static_cast<const MemberCodec<M>&>(codec).ParseValue(text));
}

}  // namespace Orvendal::ByteParser::detail

// Member types of any shape need their composite codecs at hand.
#include "libs/serializer/composite_data_types.h"
