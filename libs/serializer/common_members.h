#pragma once
// The member types most records share (numbers, flags, text, their optional
// values and lists of them) have their member operations, descriptors and
// codecs compiled once, in the serializer's own sources
// (common_values.cpp, common_lists.cpp), instead of again in every family source and every
// unit that has a member of one: here they are declared as instantiated
// elsewhere. A type of the lists below costs a family only its calls.
//
// Record, enum and key-struct member types, and lists of them, belong to
// their family and are compiled there as before.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Orvendal::ByteParser {

class Object;
class TypeDescriptor;
namespace DataTypes {
template <class T>
class BaseDataType;
}  // namespace DataTypes

template <class T>
void RegisterType();

}  // namespace Orvendal::ByteParser

// The plain values with a codec of their own: X(type).
#define ORV_COMMON_VALUES_(X) \
  X(bool) X(uint8_t) X(int8_t) X(int16_t) X(uint16_t) X(int32_t) X(uint32_t) X(int64_t) X(uint64_t) X(float) X(double)
// The elements of the common lists.
#define ORV_COMMON_ELEMENTS_(X) X(uint8_t) X(int16_t) X(int32_t) X(int64_t) X(float) X(std::string)

// What one member type compiles: its member operations (record_accessors.h).
#define ORV_COMMON_MEMBER_(Ext, M)                                                                               \
  namespace Orvendal::ByteParser::detail {                                                                       \
  Ext template Object GetMember<M>(const void*);                                                                 \
  Ext template void SetMember<M>(void*, const Object&);                                                          \
  Ext template nlohmann::ordered_json MemberToJson<M>(const void*, bool);                                        \
  Ext template void MemberFromJson<M>(void*, const nlohmann::ordered_json*);                                     \
  Ext template void BlankMember<M>(void*);                                                                       \
  Ext template void DefaultMember<M>(const DataTypes::BaseDataType<void>&, void*);                               \
  Ext template std::string MemberText<M>(const DataTypes::BaseDataType<void>&, const void*);                     \
  Ext template void ParseMember<M>(const DataTypes::BaseDataType<void>&, void*, std::string_view);               \
  }
// What one codec type compiles: its descriptor with its creation chain, its
// registration walk and the typed codec's shared part (base_data_type.h).
#define ORV_COMMON_CODEC_(Ext, C)                                      \
  namespace Orvendal::ByteParser {                                     \
  Ext template void RegisterType<C>();                                 \
  namespace detail {                                                   \
  Ext template const TypeDescriptor& MakeTypeOf<C>();                  \
  }                                                                    \
  Ext template class DataTypes::BaseDataType<C>;                       \
  }

#define ORV_COMMON_VALUE_(Ext, V)               \
  ORV_COMMON_MEMBER_(Ext, V)                    \
  ORV_COMMON_MEMBER_(Ext, std::optional<V>)     \
  ORV_COMMON_CODEC_(Ext, V)                     \
  ORV_COMMON_CODEC_(Ext, std::optional<V>)
#define ORV_COMMON_ELEMENT_(Ext, E)                          \
  ORV_COMMON_MEMBER_(Ext, std::vector<E>)                    \
  ORV_COMMON_MEMBER_(Ext, std::optional<std::vector<E>>)     \
  ORV_COMMON_CODEC_(Ext, std::vector<E>)
#define ORV_COMMON_TEXT_(Ext)                          \
  ORV_COMMON_MEMBER_(Ext, std::string)                 \
  ORV_COMMON_MEMBER_(Ext, std::optional<std::string>)  \
  ORV_COMMON_CODEC_(Ext, std::string)

#define ORV_EXTERN_COMMON_VALUE_(V) ORV_COMMON_VALUE_(extern, V)
#define ORV_EXTERN_COMMON_ELEMENT_(E) ORV_COMMON_ELEMENT_(extern, E)
ORV_COMMON_VALUES_(ORV_EXTERN_COMMON_VALUE_)
ORV_COMMON_ELEMENTS_(ORV_EXTERN_COMMON_ELEMENT_)
ORV_COMMON_TEXT_(extern)
