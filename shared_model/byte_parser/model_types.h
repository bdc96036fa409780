#pragma once
// Run-time type ids for the model. The registry can only build a codec for a
// type whose descriptor was made from compiled code, so the model makes the
// descriptors of its types up front: RegisterTypes<T...>() makes T's and,
// through record members, sequence elements, dictionary keys and values,
// tuple items and optional values, those of every type T is made of.
// Afterwards FindType(typeid(X)) finds each of them and
// BaseLibrary::GetValue builds or gives its codec.
#include <atomic>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

// The codec classes the creation chain may build must be complete where a
// descriptor is made.
#include "libs/serializer/data_type_ext.h"

namespace Common::Logic::ByteParser {

template <class T>
void RegisterType();

namespace detail {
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
struct Parts<Orvendal::Types::Structs::Range<X>> {
  static void Register() { RegisterType<X>(); }
};
template <class X>
struct Parts<Orvendal::Types::Structs::Vector2<X>> {
  static void Register() { RegisterType<X>(); }
};
}  // namespace detail

template <class T>
void RegisterType() {
  // A record may reach itself through a shared pointer: each type is walked once.
  static std::atomic<bool> walked{false};
  if (walked.exchange(true)) return;
  Orvendal::ByteParser::TypeOf<T>();
  detail::Parts<T>::Register();
  if constexpr (Orvendal::ByteParser::DeclaredRecord<T>) {
    std::apply(
        [](const auto&... member) {
          (RegisterType<typename Orvendal::ByteParser::MemberTraits<
               typename std::remove_cvref_t<decltype(member)>::Type>::CodecType>(),
           ...);
        },
        Orvendal::ByteParser::RecordDeclOf<T>.Members_);
  }
}

template <class... T>
void RegisterTypes() {
  (RegisterType<T>(), ...);
}

template <class... T>
struct TypeList {};
template <class... T>
void RegisterTypes(TypeList<T...>) {
  RegisterTypes<T...>();
}

// The model's base types, so that each resolves by run-time type before any
// record or table names it; CustomLibrary::Init calls them. Each lives in a
// source of its own, as registering a type compiles its whole codec.
//
// Every shared enumeration and the result codes.
void RegisterSharedEnumTypes();
// The key structs and range tuples, and lists of them (rewards, the key
// lists of dynamic tables, the leaderboard columns).
void RegisterKeyStructTypes();
void RegisterKeyStructListTypes();

}  // namespace Common::Logic::ByteParser
