#pragma once
// One subscription owned by one object: ended when replaced, reset or
// destroyed with its owner, so no handler outlives what it calls.
#include <utility>

#include "platform/system/disposable.h"

namespace game::tutorial {

class Subscription {
 public:
  Subscription() = default;
  Subscription(platform::DisposablePtr subscription) : _subscription(std::move(subscription)) {}  // NOLINT: implicit on purpose
  Subscription(Subscription&& other) noexcept : _subscription(std::exchange(other._subscription, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _subscription = std::exchange(other._subscription, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto subscription = std::exchange(_subscription, nullptr)) subscription->Dispose();
  }
  explicit operator bool() const { return _subscription != nullptr; }

 private:
  platform::DisposablePtr _subscription;
};

}  // namespace game::tutorial
