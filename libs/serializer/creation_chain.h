#pragma once
// The registry's creation chain: which codec class serves a type that has no
// registered codec, tried in this order (the first step that applies decides):
//
//    1 enumeration                    EnumDataType<E>
//    2 record: class or struct        the record codec (MakeRecordCodec), named
//                                     IBaseDTORefDataType<R> or IBaseDTOValueDataType<R>
//              abstract or interface  IInheritedDTODataType<R>, for std::shared_ptr<R>
//    3 range                          RangeStep (composites)
//    4 two-component vector           Vector2Step (composites)
//    5 list                           ListStep (composites)
//    6 dictionary                     DictionaryStep (composites)
//    7 tuple                          TupleStep (composites)
//    8 optional value                 SimpleNullableDataType<X>
//    9 array                          ArrayStep (composites)
//   10 two-dimensional array          Array2DStep (composites)
//      the creators registered with BaseLibrary::AddCreator, in order
//   11 the universal object type      ObjectStep (composites)
//
// C++ cannot construct codec templates at run time, so each type's chain is
// compiled with its descriptor (TypeOf<T>()). The composite codecs fill the
// marked steps by specialising their step trait with `Applies = true` and a
// `Create()` that calls MakeCodec<Codec>(TypeOf<T>(), "TemplateName").
//
// Only declarations are needed here; each step's codec is instantiated where
// a type actually reaches it.
#include <string_view>
#include <type_traits>

#include "libs/serializer/record_decl.h"
#include "libs/serializer/type_descriptor.h"

namespace Orvendal::ByteParser {

namespace DataTypes {
template <class E>
class EnumDataType;
}  // namespace DataTypes
namespace DataTypes::Nullable {
template <class X>
class SimpleNullableDataType;
}  // namespace DataTypes::Nullable
namespace DataTypes::Generic::DTO {
template <class R>
TypeDescriptor::Codec MakeRecordCodec();
}  // namespace DataTypes::Generic::DTO

// Builds one codec of class Codec for `type` through the registry's
// instance creation (logging and wrapping failures); base_library.h.
template <class Codec>
TypeDescriptor::Codec MakeCodec(const TypeDescriptor& type, std::string_view templateName);

// The steps that the composite codecs fill.
struct StepNotTaken {
  static constexpr bool Applies = false;
  static TypeDescriptor::Codec Create() { return nullptr; }
};
template <class T>
struct InheritedRecordStep : StepNotTaken {};
template <class T>
struct RangeStep : StepNotTaken {};
template <class T>
struct Vector2Step : StepNotTaken {};
template <class T>
struct ListStep : StepNotTaken {};
template <class T>
struct DictionaryStep : StepNotTaken {};
template <class T>
struct TupleStep : StepNotTaken {};
template <class T>
struct ArrayStep : StepNotTaken {};
template <class T>
struct Array2DStep : StepNotTaken {};
template <class T>
struct ObjectStep : StepNotTaken {};

template <class T>
struct CodecFactory {
  static TypeDescriptor::Codec Create() {
    if constexpr (std::is_enum_v<T>) {
      return MakeCodec<DataTypes::EnumDataType<T>>(TypeOf<T>(), "EnumDataType");
    } else if constexpr (RecordCodecType<T>) {
      return DataTypes::Generic::DTO::MakeRecordCodec<T>();
    } else if constexpr (ClassRecord<T> || StructRecord<T>) {
      return nullptr;  // a record with a built-in codec of its own
    } else if constexpr (InheritedRecordStep<T>::Applies) {
      return InheritedRecordStep<T>::Create();
    } else if constexpr (RangeStep<T>::Applies) {
      return RangeStep<T>::Create();
    } else if constexpr (Vector2Step<T>::Applies) {
      return Vector2Step<T>::Create();
    } else if constexpr (ListStep<T>::Applies) {
      return ListStep<T>::Create();
    } else if constexpr (DictionaryStep<T>::Applies) {
      return DictionaryStep<T>::Create();
    } else if constexpr (TupleStep<T>::Applies) {
      return TupleStep<T>::Create();
    } else if constexpr (IsOptionalValue<T>) {
      return MakeCodec<DataTypes::Nullable::SimpleNullableDataType<typename T::value_type>>(TypeOf<T>(),
                                                                                             "SimpleNullableDataType");
    } else if constexpr (ArrayStep<T>::Applies) {
      return ArrayStep<T>::Create();
    } else if constexpr (Array2DStep<T>::Applies) {
      return Array2DStep<T>::Create();
    } else {
      return nullptr;
    }
  }
  static TypeDescriptor::Codec CreateLast() { return ObjectStep<T>::Create(); }
};

}  // namespace Orvendal::ByteParser

#include "libs/serializer/composite_steps.h"
