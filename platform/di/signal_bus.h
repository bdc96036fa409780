#pragma once
// Typed signals between objects that do not know each other. A signal type
// is declared once per bus (declaring again is the same signal); firing or
// subscribing to an undeclared one is an AssertException. A child bus sees
// its parent's declarations. Subscribers run synchronously, in subscription
// order; they may subscribe or unsubscribe while a signal is delivered.
#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace platform::di {

class SignalBus {
 public:
  explicit SignalBus(std::shared_ptr<SignalBus> parent = nullptr) : parent_(std::move(parent)) {}

  // Binds one bus in `container`, a child of the parent containers' bus.
  static void Install(DiContainer& container);

  template <class S>
  void DeclareSignal() {
    std::lock_guard lock(mutex_);
    auto& slot = declarations_[TypeId::Of<S>()];
    if (!slot) slot = std::make_shared<Declaration>();
  }
  template <class S>
  bool IsSignalDeclared() const {
    return Find(TypeId::Of<S>()) != nullptr;
  }

  // `callback` takes the signal or nothing. Disposing the handle (or passing
  // it to Unsubscribe) ends the subscription.
  template <class S, class Callback>
  DisposablePtr Subscribe(Callback callback) {
    std::function<void(const void*)> call;
    if constexpr (std::invocable<Callback&, const S&>) {
      call = [callback = std::move(callback)](const void* signal) mutable { callback(*static_cast<const S*>(signal)); };
    } else {
      call = [callback = std::move(callback)](const void*) mutable { callback(); };
    }
    return Require<S>("subscribe to")->Add(std::move(call));
  }
  void Unsubscribe(const DisposablePtr& subscription) {
    if (subscription) subscription->Dispose();
  }

  template <class S>
  void Fire(const S& signal) {
    Require<S>("fire")->Deliver(&signal);
  }
  // False, and nothing delivered, when the signal is not declared.
  template <class S>
  bool TryFire(const S& signal) {
    auto declaration = Find(TypeId::Of<S>());
    if (!declaration) return false;
    declaration->Deliver(&signal);
    return true;
  }

 private:
  class Declaration : public std::enable_shared_from_this<Declaration> {
   public:
    DisposablePtr Add(std::function<void(const void*)> call);
    void Deliver(const void* signal);

   private:
    struct Entry {
      std::function<void(const void*)> call;
      std::atomic<bool> active{true};
    };
    std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
  };

  std::shared_ptr<Declaration> Find(const TypeId& type) const;
  template <class S>
  std::shared_ptr<Declaration> Require(const char* action) {
    auto declaration = Find(TypeId::Of<S>());
    if (!declaration) {
      throw AssertException(std::string("Tried to ") + action + " undeclared signal '" + TypeId::Of<S>().Name() + "'.");
    }
    return declaration;
  }

  std::shared_ptr<SignalBus> parent_;
  mutable std::mutex mutex_;
  std::unordered_map<TypeId, std::shared_ptr<Declaration>, TypeIdHash> declarations_;
};

}  // namespace platform::di
