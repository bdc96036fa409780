#pragma once
// A callable with an identity. Subscribers are removed by equality, so two
// delegates built from the same object and method (or the same free function)
// compare equal; a delegate built from any other callable gets a fresh token
// that its copies share.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/system/exceptions.h"

namespace platform {

namespace detail {

struct DelegateIdentity {
  enum class Kind : uint8_t { None, Function, Method, Token };
  Kind kind = Kind::None;
  const void* target = nullptr;
  // Room for a member-function pointer (two words in the Itanium ABI).
  unsigned char function[2 * sizeof(void*)] = {};

  friend bool operator==(const DelegateIdentity& a, const DelegateIdentity& b) {
    return a.kind == b.kind && a.target == b.target &&
           std::memcmp(a.function, b.function, sizeof a.function) == 0;
  }

  template <class P>
  static DelegateIdentity Of(Kind kind, const void* target, P pointer) {
    static_assert(sizeof(P) <= sizeof(function));
    DelegateIdentity id;
    id.kind = kind;
    id.target = target;
    std::memcpy(id.function, &pointer, sizeof(P));
    return id;
  }

  static DelegateIdentity NewToken() {
    static std::atomic<uint64_t> next{1};
    return Of(Kind::Token, nullptr, next.fetch_add(1, std::memory_order_relaxed));
  }
};

}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}  // NOLINT: a null delegate, as in `handler = nullptr`

  Delegate(R (*function)(A...))  // NOLINT: implicit like a plain function reference
      : call_(function),
        id_(function ? detail::DelegateIdentity::Of(detail::DelegateIdentity::Kind::Function, nullptr, function)
                     : detail::DelegateIdentity{}) {}

  template <class T>
  Delegate(T* target, R (T::*method)(A...))
      : call_([target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); }),
        id_(detail::DelegateIdentity::Of(detail::DelegateIdentity::Kind::Method, target, method)) {}

  template <class T>
  Delegate(const T* target, R (T::*method)(A...) const)
      : call_([target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); }),
        id_(detail::DelegateIdentity::Of(detail::DelegateIdentity::Kind::Method, target, method)) {}

  // Any other callable: a new identity, kept by copies of this delegate.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_convertible_v<F, R (*)(A...)> &&
             std::is_invocable_r_v<R, F&, A...>)
  Delegate(F&& callable)  // NOLINT: lambdas convert implicitly, as handlers do
      : call_(std::forward<F>(callable)), id_(detail::DelegateIdentity::NewToken()) {}

  // A callable that stands for `key` of `owner`: equal to every delegate bound
  // to the same pair, whatever its callable.
  template <class F>
  static Delegate Bind(const void* owner, const void* key, F&& callable) {
    Delegate d;
    d.call_ = std::forward<F>(callable);
    d.id_ = detail::DelegateIdentity::Of(detail::DelegateIdentity::Kind::Method, owner, key);
    return d;
  }

  explicit operator bool() const { return static_cast<bool>(call_); }

  R operator()(A... args) const {
    if (!call_) throw NullReferenceException();
    return call_(std::forward<A>(args)...);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) { return a.id_ == b.id_; }
  // What equality compares.
  const detail::DelegateIdentity& Identity() const { return id_; }
  friend bool operator==(const Delegate& a, std::nullptr_t) { return !a.call_; }

 private:
  std::function<R(A...)> call_;
  detail::DelegateIdentity id_;
};

using Action = Delegate<void()>;

}  // namespace platform
