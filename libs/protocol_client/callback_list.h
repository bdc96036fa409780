#pragma once
// A callback list: zero or more subscribers called in the order they were
// added. Lists are immutable values (a change makes a new list), so calling
// one walks a snapshot: subscribers added or removed meanwhile take effect
// at the next call. An empty list is no value at all.
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/delegate.h"

namespace Orvendal::Protocol::Client {

template <class... A>
class CallbackList {
 public:
  using Function = platform::Delegate<void(A...)>;
  struct Subscriber {
    Function Call;
    // The object the subscriber is bound to, if any, and a tag of its kind.
    std::shared_ptr<const void> Target;
    const void* TargetKind = nullptr;
  };

  CallbackList() = default;
  CallbackList(std::nullptr_t) {}
  CallbackList(Function function) {  // NOLINT: one function is a one-subscriber list
    if (function)
      items_ = std::make_shared<const std::vector<Subscriber>>(std::vector<Subscriber>{{std::move(function), {}, nullptr}});
  }
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, CallbackList> && !std::is_same_v<std::decay_t<F>, Function> &&
           std::is_constructible_v<Function, F>) CallbackList(F&& function)
      : CallbackList(Function(std::forward<F>(function))) {}  // NOLINT

  // A subscriber bound to an object's method: equal to every other built from the same pair.
  template <class T, class M>
  CallbackList(T* target, M method) : CallbackList(Function(target, method)) {}

  static CallbackList Of(Subscriber subscriber) {
    CallbackList list;
    if (subscriber.Call)
      list.items_ = std::make_shared<const std::vector<Subscriber>>(std::vector<Subscriber>{std::move(subscriber)});
    return list;
  }

  explicit operator bool() const { return items_ != nullptr; }
  std::span<const Subscriber> Subscribers() const {
    return items_ ? std::span<const Subscriber>(*items_) : std::span<const Subscriber>();
  }

  // This list's subscribers, then `other`'s.
  friend CallbackList Combine(const CallbackList& list, const CallbackList& other) {
    if (!list) return other;
    if (!other) return list;
    std::vector<Subscriber> items(*list.items_);
    items.insert(items.end(), other.items_->begin(), other.items_->end());
    return FromVector(std::move(items));
  }
  // Without the last run of subscribers equal to `value`'s, one by one;
  // unchanged when there is none.
  CallbackList Remove(const CallbackList& value) const {
    const auto all = Subscribers();
    const auto part = value.Subscribers();
    if (part.empty() || part.size() > all.size()) return *this;
    for (size_t i = all.size() - part.size() + 1; i-- > 0;) {
      bool same = true;
      for (size_t j = 0; j < part.size() && same; ++j) same = all[i + j].Call == part[j].Call;
      if (!same) continue;
      std::vector<Subscriber> items(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(i));
      items.insert(items.end(), all.begin() + static_cast<std::ptrdiff_t>(i + part.size()), all.end());
      return FromVector(std::move(items));
    }
    return *this;
  }
  CallbackList WithoutAt(size_t index) const {
    std::vector<Subscriber> items(*items_);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return FromVector(std::move(items));
  }

  // Equal when the subscribers are equal one by one.
  friend bool operator==(const CallbackList& a, const CallbackList& b) {
    const auto x = a.Subscribers();
    const auto y = b.Subscribers();
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
      if (!(x[i].Call == y[i].Call)) return false;
    return true;
  }

  // A subscriber that throws stops the rest; the error reaches the caller.
  void operator()(A... args) const {
    const auto snapshot = items_;
    if (!snapshot) return;
    for (const Subscriber& s : *snapshot) s.Call(args...);
  }

 private:
  static CallbackList FromVector(std::vector<Subscriber> items) {
    CallbackList list;
    if (!items.empty()) list.items_ = std::make_shared<const std::vector<Subscriber>>(std::move(items));
    return list;
  }

  std::shared_ptr<const std::vector<Subscriber>> items_;
};

}  // namespace Orvendal::Protocol::Client
