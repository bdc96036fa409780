/*
 * Supplies two sets of trait specialisations: TypeName builds a container's printed name
 * recursively from its element names, and the step traits tie a container to its codec class.
 * CodecFactory::Create tests each step's Applies in chain order and calls Create on the first that
 * holds, which hands the type's descriptor and the codec class to MakeNamedCodec. Forward
 * declarations of the codecs are enough here because a templated Create is instantiated only when
 * a type's chain reaches it. A specialisation must be visible before its trait is first used for
 * that type, so new steps belong here, not in a codec's own header.
 */
#pragma once
// The composite codecs' part of the creation chain (creation_chain.h): the
// C# names of the container types and the step each container type takes.
// Included by the chain itself, so a container type meets its step wherever
// its descriptor is made; the codec classes are defined in their own headers
// (composite_data_types.h includes them all).
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "libs/serializer/collection_types.h"
#include "libs/serializer/record_decl.h"

namespace Orvendal::ByteParser {

namespace DataTypes::Array {
template <class T>
class GenericArrayDataType;
}  // namespace DataTypes::Array
namespace DataTypes::Array2D {
template <class T>
class BaseSimpleArray2DDataType;
}  // namespace DataTypes::Array2D
namespace DataTypes::Generic::List {
template <class T>
class ListStrongDataType;
// T is the whole list type, since the container class varies as well as the element;
// ListStrongDataType needs only the element type.
template <class T>
class ListDataType;
}  // namespace DataTypes::Generic::List
namespace DataTypes::Generic {
template <class K, class V>
class DictionaryStrongDataType;
// R is the whole Range<X>, as V below is the whole Vector2<X>; the item type is not passed
// separately.
template <class R>
class RangeDataType;
template <class V>
class Vector2DataType;
template <class... Ts>
class TupleDataType;
template <class... Ts>
class ValueTupleDataType;
}  // namespace DataTypes::Generic
namespace DataTypes::Simple {
template <class T>
class ObjectDataType;
}  // namespace DataTypes::Simple
namespace DataTypes::Generic::DTO {
// T is the abstract record itself, although the descriptor handed to the codec is that of
// std::shared_ptr<T>.
template <class T>
class IInheritedDTODataType;
}  // namespace DataTypes::Generic::DTO

// Builds a generic codec through the registry's instance creation, named
// by Codec::GenericName(); base_library.h.
template <class Codec>
TypeDescriptor::Codec MakeNamedCodec(const TypeDescriptor& type, std::string_view templateName);

// "A,B,C" of the short names, as generic codec class names print them.
template <class... Ts>
std::string ShortNames() {
  // The comma goes in only once out holds text, so one type gives no comma and an empty pack gives
  // an empty string.
  std::string out;
  ((out += (out.empty() ? "" : ",") + TypeName<Ts>::Short()), ...);
  return out;
}
template <class... Ts>
std::string FullNames() {
  std::string out;
  ((out += (out.empty() ? "" : ",") + TypeName<Ts>::Full()), ...);
  return out;
}

// Array derives from std::vector, but a partial specialisation matches the exact type only, so the
// vector entry does not catch it. Suffixes add up from the inside: an array of arrays of E prints
// as "E[][]".
template <class T>
struct TypeName<Types::Array<T>> {
  static std::string Short() { return TypeName<T>::Short() + "[]"; }
  static std::string Full() { return TypeName<T>::Full() + "[]"; }
};
template <class T>
struct TypeName<Types::Array2D<T>> {
  static std::string Short() { return TypeName<T>::Short() + "[,]"; }
  static std::string Full() { return TypeName<T>::Full() + "[,]"; }
};
template <class T>
struct TypeName<std::vector<T>> {
  // The short name leaves the element out, so lists of different elements share it and only Full
  // tells them apart. An array's short name does carry its element.
  static std::string Short() { return "List`1"; }
  static std::string Full() { return "System.Collections.Generic.List`1[" + TypeName<T>::Full() + "]"; }
};
template <class T>
struct TypeName<std::deque<T>> {
  static std::string Short() { return "Collection`1"; }
  static std::string Full() { return "System.Collections.ObjectModel.Collection`1[" + TypeName<T>::Full() + "]"; }
};
template <class K, class V>
struct TypeName<Types::Dictionary<K, V>> {
  static std::string Short() { return "Dictionary`2"; }
  static std::string Full() { return "System.Collections.Generic.Dictionary`2[" + FullNames<K, V>() + "]"; }
};
template <class T>
struct TypeName<Types::Structs::Range<T>> {
  static std::string Short() { return "Range`1"; }
  static std::string Full() { return "Orvendal.Types.Structs.Range`1[" + TypeName<T>::Full() + "]"; }
};
template <class T>
struct TypeName<Types::Structs::Vector2<T>> {
  static std::string Short() { return "Vector2`1"; }
  static std::string Full() { return "Orvendal.Types.Structs.Vector2`1[" + TypeName<T>::Full() + "]"; }
};
template <class... Ts>
struct TypeName<std::tuple<Ts...>> {
  static std::string Short() { return "ValueTuple`" + std::to_string(sizeof...(Ts)); }
  // Two items with the full names A and B give "System.ValueTuple`2[A,B]"; the number is the item
  // count.
  static std::string Full() { return "System." + Short() + "[" + FullNames<Ts...>() + "]"; }
};
template <class... Ts>
struct TypeName<Types::Tuple<Ts...>> {
  static std::string Short() { return "Tuple`" + std::to_string(sizeof...(Ts)); }
  static std::string Full() { return "System." + Short() + "[" + FullNames<Ts...>() + "]"; }
};
template <>
struct TypeName<Types::AnyObject> {
  static std::string Short() { return "Object"; }
  static std::string Full() { return "System.Object"; }
};
// A shared pointer to a record is the record, as a C# reference is.
template <class X>
struct TypeName<std::shared_ptr<X>, std::enable_if_t<DeclaredRecord<X>>> {
  // Pointer and record print the same name, so a name alone does not tell which of the two C++
  // types was meant. The DeclaredRecord condition keeps other shared pointers, such as
  // Types::Tuple, on their own entries.
  static std::string Short() { return TypeName<X>::Short(); }
  static std::string Full() { return TypeName<X>::Full(); }
};

namespace detail {
template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
// Text also has a size, indexed reads and push_back, so its members alone would not tell it from a
// list.
template <class T>
struct IsBasicString : std::false_type {};
template <class C, class Tr, class A>
struct IsBasicString<std::basic_string<C, Tr, A>> : std::true_type {};
}  // namespace detail

// "Another generic list": a sequence with a count, indexed reads, append and
// a constructor without arguments, other than the list, the array and text.
template <class T>
concept GenericList = IsReferenceType<T>::value && !detail::IsStdVector<T>::value && !detail::IsBasicString<T>::value &&
                      std::is_default_constructible_v<T> && requires(T list, const T& c, std::size_t i) {
                        // Members are not enough: IsReferenceType must also be true for the type,
                        // as it is for std::deque, or it is no generic list.
                        typename T::value_type;
                        { c.size() } -> std::convertible_to<std::size_t>;
                        c[i];
                        // A type that passes these checks is still refused if it has a key_type,
                        // which marks a keyed container.
                        list.push_back(std::declval<typename T::value_type>());
                      } && !requires { typename T::key_type; };

template <class X>
  requires AbstractRecord<X>
struct InheritedRecordStep<std::shared_ptr<X>> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    return MakeNamedCodec<DataTypes::Generic::DTO::IInheritedDTODataType<X>>(TypeOf<std::shared_ptr<X>>(), "IInheritedDTODataType");
  }
};
template <class X>
struct RangeStep<Types::Structs::Range<X>> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    using R = Types::Structs::Range<X>;
    return MakeNamedCodec<DataTypes::Generic::RangeDataType<R>>(TypeOf<R>(), "RangeDataType");
  }
};
template <class X>
struct Vector2Step<Types::Structs::Vector2<X>> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    using V = Types::Structs::Vector2<X>;
    return MakeNamedCodec<DataTypes::Generic::Vector2DataType<V>>(TypeOf<V>(), "Vector2DataType");
  }
};
// GenericList refuses std::vector, so the constrained specialisation below never competes with
// this one.
template <class X>
struct ListStep<std::vector<X>> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    return MakeNamedCodec<DataTypes::Generic::List::ListStrongDataType<X>>(TypeOf<std::vector<X>>(), "ListStrongDataType");
  }
};
// Types::Array meets GenericList, because IsStdVector looks at the exact type and not at base
// classes. The list step is tried before the array step, so without this exclusion arrays would
// get the list codec and lose their own wire form.
template <class T>
  requires(GenericList<T> && !std::is_same_v<T, Types::Array<typename T::value_type>>)
struct ListStep<T> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    return MakeNamedCodec<DataTypes::Generic::List::ListDataType<T>>(TypeOf<T>(), "ListDataType");
  }
};
// Matches dictionaries with the default hash only; one with another Hash keeps StepNotTaken and
// the chain moves on.
template <class K, class V>
struct DictionaryStep<Types::Dictionary<K, V>> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    return MakeNamedCodec<DataTypes::Generic::DictionaryStrongDataType<K, V>>(TypeOf<Types::Dictionary<K, V>>(),
                                                                               "DictionaryStrongDataType");
  }
};
// An empty tuple or one of nine items keeps StepNotTaken, so this step passes it by. Its name can
// still be formed, as TypeName has no such limit.
template <class... Ts>
  requires(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 8)
struct TupleStep<std::tuple<Ts...>> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    return MakeNamedCodec<DataTypes::Generic::ValueTupleDataType<Ts...>>(TypeOf<std::tuple<Ts...>>(), "ValueTupleDataType");
  }
};
// Types::Tuple is an alias of std::shared_ptr<const std::tuple<...>>, so this matches the pointer,
// while a plain std::tuple takes the step above.
template <class... Ts>
  requires(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 8)
struct TupleStep<Types::Tuple<Ts...>> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    return MakeNamedCodec<DataTypes::Generic::TupleDataType<Ts...>>(TypeOf<Types::Tuple<Ts...>>(), "TupleDataType");
  }
};
template <class X>
struct ArrayStep<Types::Array<X>> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    return MakeNamedCodec<DataTypes::Array::GenericArrayDataType<X>>(TypeOf<Types::Array<X>>(), "GenericArrayDataType");
  }
};
// Array2D has neither size() nor push_back, so the earlier list step passes it by without an
// explicit exclusion.
template <class X>
struct Array2DStep<Types::Array2D<X>> {
  static constexpr bool Applies = true;
  static TypeDescriptor::Codec Create() {
    return MakeNamedCodec<DataTypes::Array2D::BaseSimpleArray2DDataType<X>>(TypeOf<Types::Array2D<X>>(),
                                                                            "BaseSimpleArray2DDataType");
  }
};
template <>
struct ObjectStep<Types::AnyObject> {
  static constexpr bool Applies = true;
  // A full specialisation is ordinary code, not a template: a body here would be compiled in every
  // unit that includes the header, whether or not a chain reaches it. CodecFactory calls it from
  // CreateLast, not from Create.
  static TypeDescriptor::Codec Create();  // object_data_type.cpp
};

}  // namespace Orvendal::ByteParser
