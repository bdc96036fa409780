#pragma once
// The record codecs' per-record part, built from the record declaration
// (record_decl.h) in the record's family source: the binary write and read
// and the table of plain functions the one record codec class
// (record_data_type.h) serves every record through.
//
// Member codecs are taken from the registry once, when the codec is built,
// and held; writing and reading do no lookups and no boxing.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "libs/foundation/json_facade.h"
#include "libs/serializer/base_data_type.h"
#include "libs/serializer/base_library.h"
#include "libs/serializer/data_types_size.h"
#include "libs/serializer/internal_log.h"
#include "libs/serializer/nullable_data_types.h"
#include "libs/serializer/polymorphic_types.h"
#include "libs/serializer/record_accessors.h"
#include "libs/serializer/record_json.h"
#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser::DataTypes::Generic::DTO {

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
    return ApplyMembers([&](const auto&... m) { return (IsDefaultValue(value.*m.Ptr) && ... && true); }, RecordDeclOf<M>.Members_);
  else return value == BlankValue<M>();
}

// The bytes member type M takes in a flat record (RecordOps::CheckFlat):
// its fixed image, that of the value an optional holds (in a class record:
// a struct record's members are all required), or a struct record's members
// back to back; 0 for a type that is never flat.
template <class M, bool InClass>
constexpr size_t FlatWidth();
// The members of record S back to back; 0 unless every one is flat.
template <class S, size_t... I>
constexpr size_t FlatMembersWidth(std::index_sequence<I...>) {
  if constexpr (sizeof...(I) == 0) return 0;
  else {
    const size_t widths[] = {FlatWidth<typename std::remove_cvref_t<decltype(MemberOf<S, I>())>::Type, ClassRecord<S>>()...};
    size_t sum = 0;
    for (size_t w : widths) {
      if (w == 0) return 0;
      sum += w;
    }
    return sum;
  }
}
template <class M, bool InClass>
constexpr size_t FlatWidth() {
  if constexpr (std::is_same_v<M, bool>) return 1;
  else if constexpr (std::is_enum_v<M>) return sizeof(std::underlying_type_t<M>);
  else if constexpr (std::is_arithmetic_v<M>) return sizeof(M);
  else if constexpr (IsStdOptional<M>::value) {
    using X = typename M::value_type;
    if constexpr (InClass && (std::is_arithmetic_v<X> || std::is_enum_v<X>)) return FlatWidth<X, InClass>();
    else return 0;
  } else if constexpr (StructRecord<M> && RecordCodecType<M>) {
    return FlatMembersWidth<M>(std::make_index_sequence<std::remove_cvref_t<decltype(RecordDeclOf<M>)>::Count>{});
  } else return 0;
}

// A fixed image stored at `at`, as the image codecs write it; returns its end.
template <class M>
  requires std::is_arithmetic_v<M> || std::is_enum_v<M>
[[gnu::always_inline]] inline uint8_t* PutImage(uint8_t* at, M value) {
  if constexpr (std::is_same_v<M, bool>) {
    *at = value ? 1 : 0;
    return at + 1;
  } else if constexpr (std::is_enum_v<M>) {
    const auto number = static_cast<std::underlying_type_t<M>>(value);
    std::memcpy(at, &number, sizeof(number));
    return at + sizeof(number);
  } else {
    std::memcpy(at, &value, sizeof(M));
    return at + sizeof(M);
  }
}

// The fixed image at `at`, as the image codecs read it.
template <class M>
  requires std::is_arithmetic_v<M> || std::is_enum_v<M>
[[gnu::always_inline]] inline M GetImage(const uint8_t* at) {
  if constexpr (std::is_same_v<M, bool>) {
    return *at != 0;
  } else if constexpr (std::is_enum_v<M>) {
    std::underlying_type_t<M> number;
    std::memcpy(&number, at, sizeof(number));
    return static_cast<M>(number);
  } else {
    M value;
    std::memcpy(&value, at, sizeof(M));
    return value;
  }
}

// Moves the reader to the end of a record's body as its length states. A
// body read past that end, one the input ends inside of, or a length the
// input ends before (`cutShort`) is a failure, counted once: a member's
// failed read already reported the short input.
void EndBody(BinaryReader& reader, int64_t bodyEnd, bool cutShort, uint32_t failuresBefore, std::string_view fullName);

// Builds the record codec of `type` through the registry's instance creation.
TypeDescriptor::Codec CreateRecordCodec(const TypeDescriptor& type, TypeDescriptor::Codec (*construct)());

// The generic parts of a record's polymorphic entry.
void WritePolymorphicRecord(const PolymorphicType& entry, BinaryWriter& writer, const void* record);
Json::Json PolymorphicRecordToJson(const PolymorphicType& entry, const void* record, bool redact);

// Under the sanitizers a build favours its compile time over its speed: the
// member code below is then called, not copied into every record's paths.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORV_MEMBER_INLINE_ [[gnu::noinline]]
#else
#define ORV_MEMBER_INLINE_ [[gnu::always_inline]]
#endif

// What a record's binary paths do with one member, by the member's declared
// type alone: compiled once per member type, not once per member of every
// record, and inlined into each record's read and write. `codec` is the
// member's codec, as the registry filed it under the member's codec type.
template <class M>
struct MemberCode {
  using Traits = MemberTraits<M>;
  using C = typename Traits::CodecType;
  static const BaseDataType<C>& Codec(const BaseDataType<>* codec) { return static_cast<const BaseDataType<C>&>(*codec); }

  // Reads the member of a record just made as R{}; a nullable reference is
  // built where it lies.
  ORV_MEMBER_INLINE_ static void Read(const BaseDataType<>* codec, BinaryReader& reader, M& m) {
    if constexpr (Traits::Shape == MemberShape::NullReference) Codec(codec).ReadDataInto(reader, Traits::Emplace(m));
    else Traits::Set(m, Codec(codec).ReadData(reader));
  }
  // Writes a present member.
  ORV_MEMBER_INLINE_ static void Write(const BaseDataType<>* codec, BinaryWriter& writer, const M& m) {
    Codec(codec).WriteValue(writer, *Traits::Get(m));
  }
  // Writes a struct record's member, which must have a value.
  ORV_MEMBER_INLINE_ static void WriteRequired(const RecordDataType& record, size_t index, const BaseDataType<>* codec,
                                               BinaryWriter& writer, const M& m) {
    if (!Traits::Get(m)) record.ThrowStructMissing(index);
    Codec(codec).WriteValue(writer, *Traits::Get(m));
  }
  // What an absent member holds: zero bytes for a plain value, else empty.
  ORV_MEMBER_INLINE_ static void SetBlank(M& m) {
    if constexpr (Traits::Shape == MemberShape::PlainValue) m = BlankValue<M>();
    else m = M{};
  }
  // Whether a class record writes the member (see RecordCode).
  ORV_MEMBER_INLINE_ static bool IsPresent(const RecordDataType& record, size_t index, bool required, const M& m) {
    if constexpr (Traits::Shape == MemberShape::PlainValue) {
      return required || !IsDefaultValue(m);
    } else if constexpr (Traits::Shape == MemberShape::OptionalValue) {
      return m.has_value();
    } else {
      if (Traits::Get(m)) return true;
      if (required) record.ThrowMissing(index, "is required and must have a value.");
      return false;
    }
  }
};

// What record T compiles: its binary write and read, specialised member by
// member for their speed, and the few functions that need its type.
//
// Class record: a presence mask of its n members, the body length as a
// count, then the present members in order-number order. A member is
// present when it is required, when it is an optional value holding a value
// or a reference that is not null, or when it is a plain value other than
// its type's default. A record without members is the single byte 00. A
// reader skips body bytes it did not use (members a newer peer appended).
//
// Struct record: the members back to back, no header; every member required.
template <class T, class Indices = std::make_index_sequence<std::remove_cvref_t<decltype(RecordDeclOf<T>)>::Count>>
struct RecordCode;
// The members are walked by fold expressions over their order numbers I,
// which the compiler instantiates far more cheaply than a lambda per member.
template <class T, size_t... I>
struct RecordCode<T, std::index_sequence<I...>> {
  static constexpr size_t N = sizeof...(I);
  template <size_t J>
  using MType = typename std::remove_cvref_t<decltype(MemberOf<T, J>())>::Type;
  template <size_t J>
  using Code = MemberCode<MType<J>>;
  template <size_t J>
  static constexpr bool kRequired = MemberOf<T, J>().IsRequired;

  // The flat form. Its members' widths are fixed, so the body's length is
  // known before the body and everything goes straight to its place, with
  // one capacity check for the whole record.
  static constexpr size_t kBody = FlatMembersWidth<T>(std::index_sequence<I...>{});
  static constexpr bool kMayFlat = kBody != 0 && kBody <= 65535;
  static constexpr size_t kMaxFlat = !kMayFlat ? 0 : StructRecord<T> ? kBody : DataTypeMask::Bytes(N) + (kBody <= 255 ? 2 : 3) + kBody;

  // Whether member J's codec writes it as PutMember does.
  template <size_t J>
  static bool MemberIsFlat(const BaseDataType<>* codec) {
    using M = MType<J>;
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
      return static_cast<const BaseDataType<M>*>(codec)->IsFixedImage();
    } else if constexpr (IsStdOptional<M>::value) {
      using X = typename M::value_type;
      const auto* nullable = dynamic_cast<const Nullable::BaseNullableDataType<M, X>*>(codec);
      return nullable && nullable->WritesInnerImage();
    } else {
      // A struct record: its codec is the record codec with the table of M's own code.
      const auto& inner = static_cast<const RecordDataType&>(*codec);
      return &inner.Ops() == &RecordCode<M>::Ops && inner.IsFlat();
    }
  }
  static bool CheckFlat(const RecordDataType& codec) {
    if constexpr (!kMayFlat) return false;
    else return (MemberIsFlat<I>(codec.MemberCodecs()[I]) && ...);
  }

  template <size_t J>
  [[gnu::always_inline]] static uint8_t* PutMember(uint8_t* at, const T& value) {
    using M = MType<J>;
    const M& m = value.*MemberOf<T, J>().Ptr;
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) return PutImage(at, m);
    else if constexpr (IsStdOptional<M>::value) return PutImage(at, *m);
    else return RecordCode<M>::PutStruct(at, m);
  }
  [[gnu::always_inline]] static uint8_t* PutStruct(uint8_t* at, const T& value) {
    ((at = PutMember<I>(at, value)), ...);
    return at;
  }
  [[gnu::always_inline]] static uint8_t* PutClass(const RecordDataType& codec, uint8_t* at, const T& value) {
    const bool flags[N] = {Code<I>::IsPresent(codec, I, kRequired<I>, value.*MemberOf<T, I>().Ptr)...};
    at = DataTypeMask::PutMask(at, flags, N);
    constexpr size_t widths[N] = {FlatWidth<MType<I>, true>()...};
    const size_t body = ((flags[I] ? widths[I] : 0) + ...);
    if (kBody <= 255 || body <= 255) {
      at[0] = 1;
      at[1] = static_cast<uint8_t>(body);
      at += 2;
    } else {
      at[0] = 2;
      const auto length = static_cast<uint16_t>(body);
      std::memcpy(at + 1, &length, 2);
      at += 3;
    }
    ((at = flags[I] ? PutMember<I>(at, value) : at), ...);
    return at;
  }
  static size_t PutFlat(const RecordDataType& codec, uint8_t* at, const void* record) {
    const T& value = *static_cast<const T*>(record);
    if constexpr (StructRecord<T>) return static_cast<size_t>(PutStruct(at, value) - at);
    else return static_cast<size_t>(PutClass(codec, at, value) - at);
  }
  static void WriteFlat(const RecordDataType& codec, BinaryWriter& writer, const void* record) {
    writer.Commit(PutFlat(codec, writer.Room(kMaxFlat), record));
  }

  static void WriteClass(const RecordDataType& codec, BinaryWriter& writer, const void* record) {
    if constexpr (kMayFlat) {
      if (codec.IsFlat()) return WriteFlat(codec, writer, record);
    }
    if constexpr (N == 0) {
      writer.WriteByte(0);
    } else {
      const T& value = *static_cast<const T*>(record);
      const BaseDataType<>* const* codecs = codec.MemberCodecs();
      // Every presence is decided before a byte is written, so a required
      // member without a value leaves nothing of this record behind.
      const bool flags[N] = {Code<I>::IsPresent(codec, I, kRequired<I>, value.*MemberOf<T, I>().Ptr)...};
      DataTypeMask::WriteMask(writer, flags, N);
      const size_t lengthAt = DataTypesSize::ReserveSize(writer);
      try {
        ((flags[I] ? Code<I>::Write(codecs[I], writer, value.*MemberOf<T, I>().Ptr) : void()), ...);
      } catch (...) {
        writer.Truncate(lengthAt);  // the mask stays, as if the body had been built apart
        throw;
      }
      DataTypesSize::PatchSize(writer, lengthAt);
    }
  }

  template <size_t J>
  [[gnu::always_inline]] static const uint8_t* GetMember(const uint8_t* at, T& value) {
    using M = MType<J>;
    M& m = value.*MemberOf<T, J>().Ptr;
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
      m = GetImage<M>(at);
    } else if constexpr (IsStdOptional<M>::value) {
      m = GetImage<typename M::value_type>(at);
    } else {
      return RecordCode<M>::GetStruct(at, m);
    }
    return at + FlatWidth<M, true>();
  }
  [[gnu::always_inline]] static const uint8_t* GetStruct(const uint8_t* at, T& value) {
    ((at = GetMember<I>(at, value)), ...);
    return at;
  }
  // The read of a flat class record in its plainest form, a one-byte mask
  // and a one-byte length that matches the present members, every required
  // one present, the body whole: the same values the member reads give.
  // Anything else, false, and nothing read: the member reads then decide.
  static bool TryReadFlat(BinaryReader& reader, T& value) {
    if constexpr (N > 6 || !kMayFlat || kBody > 255) {
      return false;
    } else {
      if (reader.Remaining() < 3) return false;
      const uint8_t* at = reader.Here();
      const unsigned mask = at[0];
      if ((mask & 1) != 0 || at[1] != 1) return false;
      const bool flags[N] = {((mask >> (I + 1)) & 1) != 0 ...};
      if (((kRequired<I> && !flags[I]) || ...)) return false;
      constexpr size_t widths[N] = {FlatWidth<MType<I>, true>()...};
      const size_t body = ((flags[I] ? widths[I] : 0) + ...);
      if (at[2] != body || static_cast<size_t>(reader.Remaining()) - 3 < body) return false;
      const uint8_t* p = at + 3;
      ((flags[I] ? void(p = GetMember<I>(p, value)) : Code<I>::SetBlank(value.*MemberOf<T, I>().Ptr)), ...);
      reader.SetPosition(reader.Position() + 3 + static_cast<int64_t>(body));
      return true;
    }
  }

  static void ReadClass(const RecordDataType& codec, BinaryReader& reader, void* record) {
    if constexpr (kMayFlat) {
      if (codec.IsFlat() && TryReadFlat(reader, *static_cast<T*>(record))) return;
    }
    if constexpr (N == 0) {
      DataTypeMask::ReadMask(reader, nullptr, 0);
    } else {
      T& value = *static_cast<T*>(record);
      const BaseDataType<>* const* codecs = codec.MemberCodecs();
      bool flags[N];
      DataTypeMask::ReadMask(reader, flags, N);
      // Every writer puts the body's length after the mask: input that ends
      // there was cut short, though the length then reads as 0.
      const bool lengthMissing = reader.Remaining() == 0;
      const int64_t length = DataTypesSize::ReadSize(reader);
      const int64_t bodyStart = reader.Position();
      const uint32_t failuresBefore = reader.Failures();
      ((flags[I]       ? Code<I>::Read(codecs[I], reader, value.*MemberOf<T, I>().Ptr)
        : kRequired<I> ? codec.ThrowMissing(I, "must have a value.")
                       : Code<I>::SetBlank(value.*MemberOf<T, I>().Ptr)),
       ...);
      const int64_t bodyEnd = bodyStart + length;
      if (reader.Position() != bodyEnd || lengthMissing || bodyEnd > reader.Length())
        EndBody(reader, bodyEnd, lengthMissing, failuresBefore, RecordDeclOf<T>.FullName);
    }
  }

  // A struct without members compiles too; building its codec fails.
  static void WriteStruct(const RecordDataType& codec, [[maybe_unused]] BinaryWriter& writer, const void* record) {
    if constexpr (kMayFlat) {
      if (codec.IsFlat()) return WriteFlat(codec, writer, record);
    }
    [[maybe_unused]] const T& value = *static_cast<const T*>(record);
    [[maybe_unused]] const BaseDataType<>* const* codecs = codec.MemberCodecs();
    (Code<I>::WriteRequired(codec, I, codecs[I], writer, value.*MemberOf<T, I>().Ptr), ...);
  }

  static void ReadStruct(const RecordDataType& codec, [[maybe_unused]] BinaryReader& reader, [[maybe_unused]] void* record) {
    [[maybe_unused]] const BaseDataType<>* const* codecs = codec.MemberCodecs();
    (Code<I>::Read(codecs[I], reader, static_cast<T*>(record)->*MemberOf<T, I>().Ptr), ...);
  }

  static void Reset(void* record) { *static_cast<T*>(record) = T{}; }
  // Filled where the Object holds it: no move of a whole record, no second one to destroy.
  static Object Make(const RecordDataType& codec, RecordOps::Fill fill, void* context) {
    Object value;
    fill(codec, &value.Emplace<T>(), context);
    return value;
  }

  // Plain pointers, so that every record shares one control block type.
  static std::shared_ptr<void> Share(Object&& value) {
    T* held = value.TryGetMutable<T>();
    if (!held) throw platform::InvalidCastException();
    return std::shared_ptr<void>(static_cast<void*>(new T(std::move(*held))), &Delete);
  }
  static void Delete(void* record) { delete static_cast<T*>(record); }
  static void ThrowPointer(void* value) { throw static_cast<T*>(value); }

  // Only the functions the record's kind takes are compiled.
  static constexpr RecordOps MakeOps() {
    RecordOps ops{ModuleOf<T>(), nullptr, nullptr, nullptr, &Make, &ByteParser::detail::HeldRecord<T>, nullptr, nullptr, nullptr, nullptr, 0};
    if constexpr (kMayFlat) {
      ops.CheckFlat = &CheckFlat;
      ops.PutFlat = &PutFlat;
      ops.MaxFlat = kMaxFlat;
    }
    if constexpr (StructRecord<T>) {
      ops.Write = &WriteStruct;
      ops.ReadInto = &ReadStruct;
      ops.Reset = &Reset;
    } else {
      ops.Write = &WriteClass;
      ops.ReadInto = &ReadClass;
    }
    if constexpr (std::is_polymorphic_v<T>) {
      ops.Share = &Share;
      ops.ThrowPointer = &ThrowPointer;
    }
    return ops;
  }
  static constexpr RecordOps Ops = MakeOps();

  static TypeDescriptor::Codec Construct() {
    return TypeDescriptor::Codec(static_cast<const BaseDataType<>*>(new BaseDataType<T>(Ops)));
  }
};

}  // namespace detail

// The record codec of T, as the creation chain makes it: one RecordDataType
// with T's table; its class name is "IBaseDTORefDataType<T>" for a class
// record, "IBaseDTOValueDataType<T>" for a struct record.
template <class T>
TypeDescriptor::Codec MakeRecordCodec() {
  return detail::CreateRecordCodec(TypeOf<T>(), &detail::RecordCode<T>::Construct);
}

}  // namespace Orvendal::ByteParser::DataTypes::Generic::DTO

namespace Orvendal::ByteParser::Extensions {

struct IBaseDTOExt {
  // The members of a record type in order-number order; empty for a type
  // that is not a record.
  static const std::vector<CachedProperty>& GetCachedPropertiesByDataMemberAttribute(const TypeDescriptor& type);

  // The record's text for log lines: its JSON (through the JSON facade) with
  // every present sensitive member written as "***". Never fails: on a failure it logs
  // "Exception ToViewString('{0}').\r\n{1}" and gives "{}". Compiled once, for a record
  // known by its descriptor; the typed forms below call it for declared records.
  static std::string IBaseDTOToString(const void* record, const TypeDescriptor& type);

  template <class T>
  static std::string IBaseDTOToString(const T& record) {
    if constexpr (DeclaredRecord<T>) {
      return IBaseDTOToString(&record, TypeOf<T>());
    } else {
      try {
        return Orvendal::Json::Serializer::Instance().SerializeJson(Json::ToJson(record, true));
      } catch (...) {
        LogToStringFailure(RecordDeclOf<T>.Name, std::current_exception());
        return "{}";
      }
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
  DataTypes::Generic::DTO::detail::MemberCode<M>::SetBlank(*static_cast<M*>(member));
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
// ... of which the common ones are compiled once, in the serializer.
#include "libs/serializer/common_members.h"
