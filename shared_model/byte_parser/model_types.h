#pragma once
// Run-time type ids for the model. The registry can only build a codec for a
// type whose descriptor was made from compiled code, so the model makes the
// descriptors of its types up front: RegisterTypes<T...>() makes T's and,
// through record members, list elements, dictionary keys and values and
// optional values, every type T is made of. Afterwards FindType(typeid(X))
// finds each of them and BaseLibrary::GetValue builds or gives its codec.
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

// The codec classes the creation chain may build must be complete where a
// descriptor is made.
#include "libs/serializer/data_type_ext.h"

namespace Common::Logic::ByteParser {

template <class T>
void RegisterType();

namespace detail {
template <class T>
struct Parts {
  static void Register() {}
};
template <class X>
struct Parts<std::optional<X>> {
  static void Register() { RegisterType<X>(); }
};
template <class X>
struct Parts<std::shared_ptr<X>> {
  static void Register() { RegisterType<X>(); }
};
template <class X, class A>
struct Parts<std::vector<X, A>> {
  static void Register() { RegisterType<X>(); }
};
template <class K, class V, class C, class A>
struct Parts<std::map<K, V, C, A>> {
  static void Register() {
    RegisterType<K>();
    RegisterType<V>();
  }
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

}  // namespace Common::Logic::ByteParser
