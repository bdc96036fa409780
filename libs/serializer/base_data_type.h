#pragma once
// The codec contract. Every type the serializer writes has one codec, a
// BaseDataType<T>; BaseDataType<> is its untyped face.
//
// The typed half (DefaultObject, ReadData, WriteData, CustomParse,
// ToViewString of a T) is what codecs use on each other: no boxing. The
// untyped half (GetDefaultObject, ToObject, ToByteArray, Parse, Validate,
// ToViewString of an Object) serves callers that know a type only at run
// time; BaseDataType<T> implements it once on top of the typed half.
//
// Reading is tolerant: ReadData gives DefaultObject when the input has fewer
// than Size bytes left, and when Read fails it logs
// "{0}.ReadData exception: {1}", counts the failure on the reader and gives
// DefaultObject. Writing is strict: a value of the wrong type or a missing
// plain value throws.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "libs/serializer/binary_reader.h"
#include "libs/serializer/binary_writer.h"
#include "libs/serializer/bytes_value.h"
#include "libs/serializer/object.h"
#include "libs/serializer/type_descriptor.h"
#include "libs/serializer/value_text.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace Orvendal::ByteParser::DataTypes::Generic::DTO {
template <class T>
class IBaseDTODataType;
}  // namespace Orvendal::ByteParser::DataTypes::Generic::DTO

namespace Orvendal::ByteParser::DataTypes {

struct PlaceSlot;

// A value of a codec's type kept in storage its caller owns (a decoded row's
// one block of column values), with the operations that make, read, drop and
// box it there, so nothing but the value itself is allocated.
struct ValueSlot {
  const std::type_info* Type = nullptr;
  size_t Size = 0;
  size_t Align = 1;
  // Constructs the value from the reader, equal to what the codec's ToObject
  // holds; the slot is left unconstructed when it throws.
  void (*Read)(const BaseDataType<>& codec, BinaryReader& reader, void* slot) = nullptr;
  void (*Default)(const BaseDataType<>& codec, void* slot) = nullptr;
  void (*Destroy)(void* slot) = nullptr;
  Object (*Box)(const void* slot) = nullptr;
  // Destroy does nothing: a caller may leave it out.
  bool TriviallyDestructible = false;
  // Whether this codec reads the value as its own fixed image of Size bytes
  // (little-endian; a boolean's one byte reads as true when nonzero), a zero
  // value where fewer bytes remain: a caller may then copy it in place of Read.
  bool (*IsImage)(const BaseDataType<>& codec) = nullptr;
  // Not null where the codec's values may also be kept as their place in the
  // input (bytes_value.h).
  const PlaceSlot* Place = nullptr;
};

// A value that is its input's bytes unchanged (a text, a raw list), kept by
// a caller that keeps the input as where those bytes lie.
struct PlaceSlot {
  // Reads past one value and gives the bytes it is made of (none for the
  // default, the empty value, which the tolerant read gives where too few
  // bytes remain). False where the value is not its bytes unchanged or the
  // read fails: the reader is then where it was, and the caller reads the
  // value through the slot's Read, which gives its warnings and defaults.
  bool (*Read)(const BaseDataType<>& codec, BinaryReader& reader, std::span<const uint8_t>& bytes) = nullptr;
  // The value those bytes make, boxed.
  Object (*Box)(std::span<const uint8_t> bytes) = nullptr;
};

template <>
class BaseDataType<void> {
 public:
  virtual ~BaseDataType() = default;
  BaseDataType(const BaseDataType&) = delete;
  BaseDataType& operator=(const BaseDataType&) = delete;

  // The type this codec serves; the registry files the codec under it.
  const TypeDescriptor& GetSourceType() const { return source_; }

  virtual Object GetDefaultObject() const = 0;
  // Bytes that must remain before a value is read: the exact width of a
  // fixed-size value, a minimum for varying ones, 0 where nothing is required.
  virtual uint8_t Size() const = 0;
  virtual Object ToObject(BinaryReader& reader) const = 0;
  virtual void ToByteArray(BinaryWriter& writer, const Object& data) const = 0;
  virtual Object Parse(std::string_view text) const = 0;
  virtual bool Validate(const Object& data) const = 0;
  virtual std::string ToViewString(const Object& data) const = 0;
  // The codec's values kept in caller storage; null where the untyped read
  // is not the typed one boxed (a codec that overrides ToObject says so).
  virtual const ValueSlot* Slot() const { return nullptr; }

  // The codec class's name without namespace, as log lines print it; a
  // generic codec names its type arguments: "EnumDataType<ItemType>".
  virtual std::string ClassName() const = 0;
  virtual std::string_view Namespace() const = 0;
  // The class name qualified by its namespace.
  std::string ToString() const { return std::string(Namespace()) + "." + ClassName(); }

 private:
  template <class T>
  friend class BaseDataType;
  friend class Generic::DTO::IBaseDTODataType<void>;
  // Only BaseDataType<T> derives from here (through the record codec class
  // for a record), so every codec filed under a type's descriptor is a
  // BaseDataType of that very type.
  explicit BaseDataType(const TypeDescriptor& source) : source_(source) {}

  const TypeDescriptor& source_;
};

namespace detail {
void LogReadFailure(const BaseDataType<>& codec, BinaryReader& reader, const std::exception_ptr& error);
}  // namespace detail

template <class T>
class BaseDataType : public BaseDataType<> {
  static_assert(!std::is_same_v<T, Object>, "the universal object type is served through its own wrapper type");

 public:
  using ValueType = T;
  static constexpr TypeCategory Category = CategoryOf<T>;

  // Typed half.
  virtual T DefaultObject() const = 0;
  virtual void WriteData(BinaryWriter& writer, const T& data) const = 0;
  // What a missing reference writes (reference types only): nothing, unless
  // the codec's format has a form for it (an empty sequence's count).
  virtual void WriteNull(BinaryWriter&) const {}
  virtual T CustomParse(std::string_view text) const = 0;
  virtual std::string ToViewString(const T& data) const { return ValueText(data); }

  // The tolerant read.
  T ReadData(BinaryReader& reader) const {
    if constexpr (kMayBeImage) {
      // A fixed image cannot fail to read once its bytes are there: it is read here, without virtual calls.
      if (image_) return reader.Remaining() >= static_cast<int64_t>(sizeof(T)) ? ReadImage(reader) : T{};
    }
    return ReadChecked(reader);
  }
  // WriteData, without the virtual call where the value is its own image.
  void WriteValue(BinaryWriter& writer, const T& data) const {
    if constexpr (kMayBeImage) {
      if (image_) {
        if constexpr (std::is_same_v<T, bool>) return writer.WriteByte(data ? 1 : 0);
        else if constexpr (std::is_enum_v<T>) return writer.Write(static_cast<std::underlying_type_t<T>>(data));
        else return writer.Write(data);
      }
    }
    WriteData(writer, data);
  }
  // The same read into `into`, a value just made as T{}: it ends equal to
  // what ReadData gives, but is filled where it lies instead of being moved
  // there, so containers and records can build their parts in place.
  void ReadDataInto(BinaryReader& reader, T& into) const {
    if constexpr (kMayBeImage) {
      if (image_) return void(into = ReadData(reader));
    }
    ReadCheckedInto(reader, into);
  }

  // Whether the codec writes a value as its own fixed image (see
  // DeclareFixedImage), so a caller may write that image itself.
  bool IsFixedImage() const { return image_; }

  // Parse without boxing: "-" is the default, any other text CustomParse.
  T ParseValue(std::string_view text) const { return text == "-" ? DefaultObject() : CustomParse(text); }

  // Untyped half.
  Object GetDefaultObject() const override { return Box(DefaultObject()); }
  Object ToObject(BinaryReader& reader) const override { return Box(ReadData(reader)); }
  void ToByteArray(BinaryWriter& writer, const Object& data) const override {
    if constexpr (Category == TypeCategory::Reference) {
      if (!data.HasValue()) return WriteNull(writer);
      WriteData(writer, TakeReference(data));
    } else {
      WriteData(writer, TakeOut(data));
    }
  }
  Object Parse(std::string_view text) const override { return Box(ParseValue(text)); }
  const ValueSlot* Slot() const override {
    if constexpr (std::is_nothrow_destructible_v<T> && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return &kSlot;
    else return nullptr;
  }
  bool Validate(const Object& data) const override {
    if constexpr (Category == TypeCategory::OptionalValue) return data.TryGet<typename T::value_type>() != nullptr;
    else return data.TryGet<T>() != nullptr;
  }
  std::string ToViewString(const Object& data) const override {
    if constexpr (Category == TypeCategory::Reference) {
      if (!data.HasValue()) return std::string();
      return ToViewString(TakeReference(data));
    } else {
      return ToViewString(TakeOut(data));
    }
  }

 protected:
  BaseDataType() : BaseDataType<>(TypeOf<T>()) {}
  // Reads exactly one value; may throw on bad or short data.
  virtual T Read(BinaryReader& reader) const = 0;
  // Read into a value just made as T{}; may leave it half filled when it
  // throws. A codec that can fill a value in place overrides it.
  virtual void ReadInto(BinaryReader& reader, T& into) const { into = Read(reader); }

  // For a codec whose value is its own sizeof(T)-byte little-endian image (a
  // boolean: one byte, 1 for true, and any nonzero byte reads as true), whose
  // default is zero and which makes Size, DefaultObject, Read and WriteData
  // final so no subclass can change that.
  void DeclareFixedImage()
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  {
    image_ = true;
  }

  // The slot of a codec D whose values are their bytes (kIsBytesValue<T>):
  // D::ReadBytes(reader, bytes) reads one value as ReadInto does but gives
  // its bytes, false (or a throw) where the value is not those bytes.
  template <class D>
  static const ValueSlot* PlacedSlot() {
    static constexpr PlaceSlot place{&PlaceRead<D>, &PlaceBox<>};
    static constexpr ValueSlot slot = [] {
      ValueSlot made = kSlot;
      made.Place = &place;
      return made;
    }();
    return &slot;
  }

  // One boxing of a T for the untyped half, not one inlined into each of its calls.
  [[gnu::noinline]] static Object Box(T&& value) { return Object(std::move(value)); }

  // A T out of an untyped value, with the contract's errors.
  static const T& TakeReference(const Object& data) {
    if (const T* v = data.TryGet<T>()) return *v;
    throw platform::InvalidCastException();
  }
  static T TakeOut(const Object& data) {
    if constexpr (Category == TypeCategory::OptionalValue) {
      if (!data.HasValue()) return T();
      if (const auto* v = data.TryGet<typename T::value_type>()) return T(*v);
      throw platform::InvalidCastException();
    } else {
      if (!data.HasValue()) throw platform::NullReferenceException();
      if (auto v = data.As<T>()) return *v;
      throw platform::InvalidCastException();
    }
  }

 private:
  // Whether the input still holds the Size bytes a value needs.
  bool HasRoom(const BinaryReader& reader) const {
    const int64_t position = reader.Position();
    const int64_t length = reader.Length();
    return position < length && position + Size() <= length;
  }
  // Out of line, so that ReadData and ReadDataInto stay small enough to inline into every caller.
  [[gnu::noinline]] T ReadChecked(BinaryReader& reader) const {
    if (!HasRoom(reader)) return DefaultObject();
    try {
      return Read(reader);
    } catch (...) {
      detail::LogReadFailure(*this, reader, std::current_exception());
      return DefaultObject();
    }
  }

  [[gnu::noinline]] void ReadCheckedInto(BinaryReader& reader, T& into) const {
    if (!HasRoom(reader)) return void(into = DefaultObject());
    try {
      ReadInto(reader, into);
    } catch (...) {
      detail::LogReadFailure(*this, reader, std::current_exception());
      into = DefaultObject();
    }
  }

  static constexpr bool kMayBeImage = std::is_arithmetic_v<T> || std::is_enum_v<T>;
  static const BaseDataType& Self(const BaseDataType<>& codec) { return static_cast<const BaseDataType&>(codec); }
  static void SlotRead(const BaseDataType<>& codec, BinaryReader& reader, void* slot) {
    T* value = ::new (slot) T();
    try {
      Self(codec).ReadDataInto(reader, *value);
    } catch (...) {
      value->~T();
      throw;
    }
  }
  static void SlotDefault(const BaseDataType<>& codec, void* slot) { ::new (slot) T(Self(codec).DefaultObject()); }
  static void SlotDestroy(void* slot) { static_cast<T*>(slot)->~T(); }
  static Object SlotBox(const void* slot) { return Object(*static_cast<const T*>(slot)); }
  static bool SlotIsImage(const BaseDataType<>& codec) {
    if constexpr (kMayBeImage) return Self(codec).IsFixedImage();
    else return false;
  }
  template <class D>
  static bool PlaceRead(const BaseDataType<>& codec, BinaryReader& reader, std::span<const uint8_t>& bytes) {
    if (!Self(codec).HasRoom(reader)) {
      bytes = {};
      return true;
    }
    const int64_t at = reader.Position();
    try {
      if (static_cast<const D&>(codec).ReadBytes(reader, bytes)) return true;
    } catch (...) {
      // The slot's Read reads it again, with the tolerant read's log line.
    }
    reader.SetPosition(at);
    return false;
  }
  // Templates, so that an explicit instantiation of the class leaves them out
  // for a type that is not its bytes.
  template <class V = T>
  static Object PlaceBox(std::span<const uint8_t> bytes) {
    return Object(ValueOfBytes<V>(bytes));
  }
  static constexpr ValueSlot kSlot{&typeid(T),   sizeof(T),   alignof(T),
                                   &SlotRead,    &SlotDefault, &SlotDestroy,
                                   &SlotBox,     std::is_trivially_destructible_v<T>,
                                   &SlotIsImage};
  // A template, so that an explicit instantiation of the class leaves it out
  // for a type that is not a fixed image.
  template <class V = T>
  static V ReadImage(BinaryReader& reader) {
    if constexpr (std::is_same_v<V, bool>) return reader.ReadByte() != 0;
    else if constexpr (std::is_enum_v<V>) return static_cast<V>(reader.Read<std::underlying_type_t<V>>());
    else return reader.Read<V>();
  }

  bool image_ = false;
};

}  // namespace Orvendal::ByteParser::DataTypes

namespace Orvendal::ByteParser::DataTypes::Simple {

// The base of fixed-size value codecs: the default is the all-zero value.
template <class T>
class ValueDataType : public BaseDataType<T> {
 public:
  T DefaultObject() const final { return T{}; }
};

}  // namespace Orvendal::ByteParser::DataTypes::Simple

// A record's BaseDataType.
#include "libs/serializer/record_data_type.h"
