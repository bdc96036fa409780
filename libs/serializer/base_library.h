#pragma once
// The codec registry: one codec per type for the whole process. The
// built-in codecs are registered on first use; the game's codec library adds
// its own; every other type gets a codec from the creation chain on its first
// demand, which is then registered and reused.
//
// A codec registered for a type already present replaces the entry; code
// that holds the earlier codec keeps it alive and keeps using it.
#include <functional>
#include <span>
#include <memory>
#include <string>
#include <string_view>

#include "libs/serializer/base_data_type.h"
#include "libs/serializer/internal_log.h"
#include "libs/serializer/type_descriptor.h"

namespace Orvendal::ByteParser::DataTypes::Simple {
class BooleanDataType;
class ByteDataType;
class SByteDataType;
class ShortDataType;
class UShortDataType;
class IntDataType;
class UIntDataType;
class LongDataType;
class ULongDataType;
class FloatDataType;
class DoubleDataType;
class StringDataType;
class GuidDataType;
class ColorDataType;
class ImageDataType;
class DateDataType;
}  // namespace Orvendal::ByteParser::DataTypes::Simple

namespace Orvendal::ByteParser::DataTypes::Nullable {
class NullableBooleanDataType;
class NullableByteDataType;
class NullableSByteDataType;
class NullableShortDataType;
class NullableUShortDataType;
class NullableIntDataType;
class NullableUIntDataType;
class NullableLongDataType;
class NullableULongDataType;
class NullableFloatDataType;
class NullableDoubleDataType;
class NullableGuidDataType;
class NullableColorDataType;
class NullableImageDataType;
class NullableDateDataType;
}  // namespace Orvendal::ByteParser::DataTypes::Nullable

namespace Orvendal::ByteParser::DataTypes::Array {
class BooleanArrayDataType;
class ByteArrayDataType;
class SByteArrayDataType;
class ShortArrayDataType;
class UShortArrayDataType;
class IntArrayDataType;
class UIntArrayDataType;
class LongArrayDataType;
class ULongArrayDataType;
class FloatArrayDataType;
class DoubleArrayDataType;
class StringArrayDataType;
class GuidArrayDataType;
class ColorArrayDataType;
class ImageArrayDataType;
class DateArrayDataType;
}  // namespace Orvendal::ByteParser::DataTypes::Array

namespace Orvendal::ByteParser::DataTypes::Array2D {
class BooleanArray2DDataType;
class ByteArray2DDataType;
class SByteArray2DDataType;
class ShortArray2DDataType;
class UShortArray2DDataType;
class IntArray2DDataType;
class UIntArray2DDataType;
class LongArray2DDataType;
class ULongArray2DDataType;
class FloatArray2DDataType;
class DoubleArray2DDataType;
class StringArray2DDataType;
class GuidArray2DDataType;
}  // namespace Orvendal::ByteParser::DataTypes::Array2D

namespace Orvendal::ByteParser::DataTypes::Generic::List {
class ByteListDataType;
class SByteListDataType;
class ShortListDataType;
class UShortListDataType;
class IntListDataType;
class UIntListDataType;
class LongListDataType;
class ULongListDataType;
class FloatListDataType;
class DoubleListDataType;
class GuidListDataType;
}  // namespace Orvendal::ByteParser::DataTypes::Generic::List

namespace Orvendal::ByteParser {

class BaseLibrary {
 public:
  using Codec = TypeDescriptor::Codec;
  template <class T>
  using TypedCodec = std::shared_ptr<const DataTypes::BaseDataType<T>>;
  // A creator for types the compiled steps do not serve: a codec, or null
  // when the type is not its own.
  using Creator = std::function<Codec(const TypeDescriptor&)>;

  // The codec of a type, found or built. Throws "Type=<name> is not defined.
  // You should add it in BaseLibrary or derived class." when none can be made.
  static Codec GetValue(const TypeDescriptor& type);
  template <class T>
  static TypedCodec<T> GetValue() {
    const TypeDescriptor& type = TypeOf<T>();
    Init();
    Codec codec = type.RegisteredCodec();
    if (!codec) codec = TryCreateType(type, true);
    // Every codec filed under TypeOf<T>() is a BaseDataType<T> (see BaseDataType<>).
    return std::static_pointer_cast<const DataTypes::BaseDataType<T>>(std::move(codec));
  }

  // Registers a codec under its source type, replacing any earlier one.
  static void Add(Codec baseDataType);
  // Registers one new instance of each codec class, in order.
  template <class... DataTypeClasses>
  static void Add() {
    (Add(std::make_shared<const DataTypeClasses>()), ...);
  }
  // The creators tried after the compiled steps, before the universal object step.
  static void AddCreator(Creator creator);

  // Former type names ("Full.Name, Module") that now stand for a type, so
  // data naming a type by an old name or module still reads.
  static void RegisterTypeName(std::string oldTypeFullNameWithAssemblyName, const TypeDescriptor& newType);
  static const TypeDescriptor* TryGetRegisteredType(std::string_view oldTypeFullNameWithAssemblyName);
  // The closed set of types that names read from the wire may resolve to,
  // filed as "Full.Name, Module". Nothing else is ever looked up by name.
  static void RegisterDeclaredType(const TypeDescriptor& type, std::string_view moduleName);
  static const TypeDescriptor* TryGetDeclaredType(std::string_view typeFullNameWithAssemblyName);

  // Registers the built-in codecs once; every operation above calls it first.
  static void Init();

  // The built-in codecs, as registered at start. A later registration for
  // the same type replaces the registry entry only.
  static const std::shared_ptr<const DataTypes::Simple::BooleanDataType>& Boolean();
  static const std::shared_ptr<const DataTypes::Simple::ByteDataType>& Byte();
  static const std::shared_ptr<const DataTypes::Simple::SByteDataType>& SByte();
  static const std::shared_ptr<const DataTypes::Simple::ShortDataType>& Short();
  static const std::shared_ptr<const DataTypes::Simple::UShortDataType>& UShort();
  static const std::shared_ptr<const DataTypes::Simple::IntDataType>& Int();
  static const std::shared_ptr<const DataTypes::Simple::UIntDataType>& UInt();
  static const std::shared_ptr<const DataTypes::Simple::LongDataType>& Long();
  static const std::shared_ptr<const DataTypes::Simple::ULongDataType>& ULong();
  static const std::shared_ptr<const DataTypes::Simple::FloatDataType>& Float();
  static const std::shared_ptr<const DataTypes::Simple::DoubleDataType>& Double();
  static const std::shared_ptr<const DataTypes::Simple::StringDataType>& String();
  static const std::shared_ptr<const DataTypes::Simple::GuidDataType>& Guid();
  static const std::shared_ptr<const DataTypes::Simple::ColorDataType>& Color();
  static const std::shared_ptr<const DataTypes::Simple::ImageDataType>& Image();
  static const std::shared_ptr<const DataTypes::Simple::DateDataType>& Date();
  static const std::shared_ptr<const DataTypes::Nullable::NullableBooleanDataType>& NBoolean();
  static const std::shared_ptr<const DataTypes::Nullable::NullableByteDataType>& NByte();
  static const std::shared_ptr<const DataTypes::Nullable::NullableSByteDataType>& NSByte();
  static const std::shared_ptr<const DataTypes::Nullable::NullableShortDataType>& NShort();
  static const std::shared_ptr<const DataTypes::Nullable::NullableUShortDataType>& NUShort();
  static const std::shared_ptr<const DataTypes::Nullable::NullableIntDataType>& NInt();
  static const std::shared_ptr<const DataTypes::Nullable::NullableUIntDataType>& NUInt();
  static const std::shared_ptr<const DataTypes::Nullable::NullableLongDataType>& NLong();
  static const std::shared_ptr<const DataTypes::Nullable::NullableULongDataType>& NULong();
  static const std::shared_ptr<const DataTypes::Nullable::NullableFloatDataType>& NFloat();
  static const std::shared_ptr<const DataTypes::Nullable::NullableDoubleDataType>& NDouble();
  static const std::shared_ptr<const DataTypes::Nullable::NullableGuidDataType>& NGuid();
  static const std::shared_ptr<const DataTypes::Nullable::NullableColorDataType>& NColor();
  static const std::shared_ptr<const DataTypes::Nullable::NullableImageDataType>& NImage();
  static const std::shared_ptr<const DataTypes::Nullable::NullableDateDataType>& NDate();
#define ORV_BUILTIN_ACCESSOR_(Ns, Name) static const std::shared_ptr<const Ns::Name##DataType>& Name();
#define ORV_ARRAY_BUILTINS_(X)                                                                     \
  X(DataTypes::Array, BooleanArray) X(DataTypes::Array, ByteArray) X(DataTypes::Array, SByteArray)     \
  X(DataTypes::Array, ShortArray) X(DataTypes::Array, UShortArray) X(DataTypes::Array, IntArray)       \
  X(DataTypes::Array, UIntArray) X(DataTypes::Array, LongArray) X(DataTypes::Array, ULongArray)        \
  X(DataTypes::Array, FloatArray) X(DataTypes::Array, DoubleArray) X(DataTypes::Array, StringArray)    \
  X(DataTypes::Array, GuidArray) X(DataTypes::Array, ColorArray) X(DataTypes::Array, ImageArray)       \
  X(DataTypes::Array, DateArray)
#define ORV_ARRAY2D_BUILTINS_(X)                                                                            \
  X(DataTypes::Array2D, BooleanArray2D) X(DataTypes::Array2D, ByteArray2D) X(DataTypes::Array2D, SByteArray2D)  \
  X(DataTypes::Array2D, ShortArray2D) X(DataTypes::Array2D, UShortArray2D) X(DataTypes::Array2D, IntArray2D)    \
  X(DataTypes::Array2D, UIntArray2D) X(DataTypes::Array2D, LongArray2D) X(DataTypes::Array2D, ULongArray2D)     \
  X(DataTypes::Array2D, FloatArray2D) X(DataTypes::Array2D, DoubleArray2D) X(DataTypes::Array2D, StringArray2D) \
  X(DataTypes::Array2D, GuidArray2D)
#define ORV_LIST_BUILTINS_(X)                                                                              \
  X(DataTypes::Generic::List, ByteList) X(DataTypes::Generic::List, SByteList)                               \
  X(DataTypes::Generic::List, ShortList) X(DataTypes::Generic::List, UShortList)                             \
  X(DataTypes::Generic::List, IntList) X(DataTypes::Generic::List, UIntList)                                 \
  X(DataTypes::Generic::List, LongList) X(DataTypes::Generic::List, ULongList)                               \
  X(DataTypes::Generic::List, FloatList) X(DataTypes::Generic::List, DoubleList)                             \
  X(DataTypes::Generic::List, GuidList)
  ORV_ARRAY_BUILTINS_(ORV_BUILTIN_ACCESSOR_)
  ORV_ARRAY2D_BUILTINS_(ORV_BUILTIN_ACCESSOR_)
  ORV_LIST_BUILTINS_(ORV_BUILTIN_ACCESSOR_)
#undef ORV_BUILTIN_ACCESSOR_

  // Every built-in codec in registration order: the simple values, the
  // optional values, the arrays, the two-dimensional arrays, the raw lists.
  static std::span<const Codec> BuiltIns();

  // Instance creation for the creation chain (MakeCodec). `className` is the
  // constructed codec class's short name, `templateName` its template's.
  static Codec CreateInstance(const TypeDescriptor& type, std::string_view templateName, const std::string& className,
                              Codec (*construct)(), bool typed);

 private:
  static Codec TryCreateType(const TypeDescriptor& type, bool typed);
  static Codec CreateInstanceWith(const TypeDescriptor& type, std::string_view templateName, const std::string& className,
                                  const std::function<Codec()>& construct, bool typed);
};

// The typed codec of T: what BaseLibrary::GetValue<T>() gives. For a record
// it compiles nothing here; the record's family source holds its codec.
template <class T>
BaseLibrary::TypedCodec<T> CodecOf() {
  return BaseLibrary::GetValue<T>();
}

// Start-up registers each family once, before the first record of it is
// read or written by run-time type.
template <class... Family>
void RegisterFamilies() {
  (Family::Register(), ...);
}

template <class Codec>
TypeDescriptor::Codec MakeCodec(const TypeDescriptor& type, std::string_view templateName) {
  return BaseLibrary::CreateInstance(type, templateName, std::string(templateName) + "<" + type.ShortName + ">",
                                     []() -> TypeDescriptor::Codec { return std::make_shared<const Codec>(); }, true);
}

template <class Codec>
TypeDescriptor::Codec MakeNamedCodec(const TypeDescriptor& type, std::string_view templateName) {
  return BaseLibrary::CreateInstance(type, templateName, Codec::GenericName(),
                                     []() -> TypeDescriptor::Codec { return std::make_shared<const Codec>(); }, true);
}

// The short class name of a generic codec over T: "EnumDataType<ItemType>".
template <class T>
std::string GenericCodecName(std::string_view templateName) {
  return std::string(templateName) + "<" + TypeOf<T>().ShortName + ">";
}

}  // namespace Orvendal::ByteParser
