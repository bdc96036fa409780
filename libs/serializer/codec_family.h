#pragma once
// Record families: where each record's codec is compiled, once.
//
// A header declares its records and names their family:
//
//   ORV_CODEC_FAMILY(FishingRecords);
//
// and the family's source, in the records' namespace, instantiates them:
//
//   #include "libs/serializer/codec_family.h"
//   ORV_DEFINE_CODECS(FishingRecords, RodThrowRequest, RodThrowResponse, FishState)
//
// Every record of the list gets its run-time descriptor there (OrvTypeOf);
// any other unit that uses the record, through TypeOf, CodecOf or an entry
// point, links to it and compiles no codec. An enum's descriptor is compiled
// in every family source that lists it or has a record member of it, and
// other units link to one of those. Enums, lists and other composite types
// may be listed: their descriptors are made there, so that they resolve by
// run-time type. `FishingRecords::Register()` makes the listed
// types, and every type they are made of, known by run-time type
// (FindType); start-up calls RegisterFamilies<...>() once with its families.
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>

#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/preprocessor.h"
#include "libs/serializer/type_descriptor.h"

namespace Orvendal::ByteParser {

template <class T>
void RegisterType();

namespace detail {
void CallEach(void (*const* functions)(), size_t count);

template <class T>
struct Parts {
  static void Register() {
    if constexpr (requires { typename T::key_type; typename T::mapped_type; }) {
      RegisterType<typename T::key_type>();
      RegisterType<typename T::mapped_type>();
    } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
      RegisterType<typename T::value_type>();  // sequences, arrays, optional values
    }
  }
};
template <class X>
struct Parts<std::shared_ptr<X>> {
  static void Register() { RegisterType<std::remove_cv_t<X>>(); }
};
template <class... Ts>
struct Parts<std::tuple<Ts...>> {
  static void Register() { (RegisterType<Ts>(), ...); }
};
template <class X>
struct Parts<Types::Structs::Range<X>> {
  static void Register() { RegisterType<X>(); }
};
template <class X>
struct Parts<Types::Structs::Vector2<X>> {
  static void Register() { RegisterType<X>(); }
};
}  // namespace detail

// Makes T's descriptor and, through record members, sequence elements,
// dictionary keys and values, tuple items and optional values, those of
// every type T is made of.
template <class T>
void RegisterType() {
  // A record may reach itself through a shared pointer: each type is walked once.
  static std::atomic<bool> walked{false};
  if (walked.exchange(true)) return;
  TypeOf<T>();
  detail::Parts<T>::Register();
  if constexpr (DeclaredRecord<T>) {
    static constexpr auto parts = ApplyMembers(
        [](const auto&... member) {
          return std::array<void (*)(), sizeof...(member)>{
              &RegisterType<typename MemberTraits<typename std::remove_cvref_t<decltype(member)>::Type>::CodecType>...};
        },
        RecordDeclOf<T>.Members_);
    detail::CallEach(parts.data(), parts.size());
  }
}

// Through a table of plain functions, so that a family of many types is a
// short loop instead of every type's walk copied into one function.
template <class... T>
void RegisterTypes() {
  static constexpr void (*const each[])() = {&RegisterType<T>...};
  detail::CallEach(each, sizeof...(T));
}

// Emitted by every family source that uses the enumeration, also where each
// use is inlined, so that the other units link to one of them.
template <class E>
[[gnu::used]] const TypeDescriptor& EnumCodecFamily<E>::TypeOf() {
  return detail::MakeTypeOf<E>();
}

namespace detail {
namespace {
template <class T>
struct NotARecord {};
}  // namespace
// A record's own OrvTypeOf parameter; an internal one for any other type.
template <class T>
using FamilyKey = std::conditional_t<DeclaredRecord<T>, T, NotARecord<T>>*;
}  // namespace detail

}  // namespace Orvendal::ByteParser

#define ORV_DEFINE_CODECS(Family, ...)                                      \
  ORV_PP_FOR_EACH(ORV_DEFINE_CODEC_, _, __VA_ARGS__)                        \
  void Family::Register() { ::Orvendal::ByteParser::RegisterTypes<__VA_ARGS__>(); }

// For a record this defines the function its declaration names; for any
// other type it is an unused overload.
#define ORV_DEFINE_CODEC_(ctx, Type)                                        \
  [[maybe_unused]] const ::Orvendal::ByteParser::TypeDescriptor& OrvTypeOf(::Orvendal::ByteParser::detail::FamilyKey<Type>) { \
    return ::Orvendal::ByteParser::detail::MakeTypeOf<Type>();              \
  }
