/*
 * Keeps reusable objects: idle ones sit in a vector used as a stack, while those handed out are
 * only counted. Binding a pool returns a binder that writes the item source and settings into a
 * shared setup slot. When the container instantiates the pool, that setup calls Configure, which
 * must come before any Spawn because it supplies the source and builds the initial items. From
 * then on Spawn takes from the stack, growing it when empty, and Despawn puts items back.
 */
#pragma once
// Memory pools: Spawn hands out a pooled item (creating one when the pool
// is empty and may grow), Despawn takes it back. Subclasses reset items in
// the hooks.
//
//   class CardPool : public MemoryPool<CardView> {};
//   container.BindMemoryPool<CardPool>().WithInitialSize(4).ExpandByOneAtATime();
#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/di/factory.h"

namespace platform::di {

enum class PoolExpandMethods { OneAtATime, Double, Disabled };

struct MemoryPoolSettings {
  std::size_t InitialSize = 0;
  std::size_t MaxSize = std::numeric_limits<std::size_t>::max();
  PoolExpandMethods ExpandMethod = PoolExpandMethods::OneAtATime;
};

class IMemoryPool {
 public:
  virtual ~IMemoryPool() = default;
  virtual std::size_t NumTotal() const = 0;
  virtual std::size_t NumActive() const = 0;
  virtual std::size_t NumInactive() const = 0;
  virtual void ExpandBy(std::size_t count) = 0;
  // Drops the inactive items.
  virtual void Clear() = 0;
};

namespace detail {
template <class Product, class ArgsTuple>
class PoolBase;
template <class T, class... Args>
class PoolBase<T, std::tuple<Args...>> : public IMemoryPool {
 public:
  using ProductType = T;
  using Creator = std::function<std::shared_ptr<T>()>;

  std::shared_ptr<T> Spawn(Args... args) {
    // Grow either adds at least one item or throws, so back() below has something to return.
    if (inactive_.empty()) Grow();
    auto item = std::move(inactive_.back());
    inactive_.pop_back();
    ++active_;
    // Runs before OnSpawned, so that hook sees the item with its new arguments already applied.
    Reinitialize(args..., *item);
    OnSpawned(*item);
    return item;
  }
  void Despawn(const std::shared_ptr<T>& item) {
    Assert(item != nullptr, "Tried to return a null item to a pool.");
    // Searches the idle items one by one, so returning an item costs time in proportion to how
    // many are idle.
    Assert(std::find(inactive_.begin(), inactive_.end(), item) == inactive_.end(),
           "Tried to return an item to a pool twice.");
    // Keeps the unsigned count from wrapping round below zero.
    Assert(active_ > 0, "Tried to return an item to a pool that has none out.");
    --active_;
    // The item joins the idle list only after this hook, so a Spawn made inside the hook cannot
    // hand out the same item.
    OnDespawned(*item);
    inactive_.push_back(item);
  }

  std::size_t NumTotal() const override { return active_ + inactive_.size(); }
  std::size_t NumActive() const override { return active_; }
  std::size_t NumInactive() const override { return inactive_.size(); }
  // Ignores ExpandMethod, so even a pool of fixed size can grow this way. Items added before a
  // failure stay: with MaxSize 5 and 4 items, ExpandBy(3) adds one and then throws.
  void ExpandBy(std::size_t count) override {
    for (std::size_t i = 0; i < count; ++i) Add();
  }
  void Clear() override {
    // The list is emptied before the hooks run, so they see a pool without idle items. Items
    // handed out are untouched and still counted, and can be returned later.
    auto items = std::exchange(inactive_, {});
    for (auto& item : items) OnDestroyed(*item);
  }

  // Set by the container binding.
  void Configure(MemoryPoolSettings settings, Creator creator) {
    settings_ = settings;
    creator_ = std::move(creator);
    // Must come last, because Add reads both the settings and the creator.
    ExpandBy(settings_.InitialSize);
  }
  const MemoryPoolSettings& Settings() const { return settings_; }

 protected:
  virtual void OnCreated(T&) {}
  virtual void OnDestroyed(T&) {}
  virtual void OnSpawned(T&) {}
  virtual void OnDespawned(T&) {}
  virtual void Reinitialize(Args..., T&) {}

 private:
  void Grow() {
    switch (settings_.ExpandMethod) {
      case PoolExpandMethods::Disabled:
        throw AssertException("Pool of '" + TypeId::Of<T>().Name() + "' is empty and may not grow.");
      case PoolExpandMethods::OneAtATime:
        Add();
        break;
      case PoolExpandMethods::Double:
        // Counts items handed out as well as idle ones: with 4 out and none idle it adds 4, making
        // 8. The minimum of 1 lets an empty pool start.
        ExpandBy(std::max<std::size_t>(1, NumTotal()));
        break;
    }
  }
  void Add() {
    // The limit covers idle and handed-out items together.
    Assert(NumTotal() < settings_.MaxSize, "Pool reached its maximum size.");
    Assert(static_cast<bool>(creator_), "Pool is not bound.");
    auto item = creator_();
    Assert(item != nullptr, "Pool item source returned null.");
    // If this hook throws, the item is dropped and the pool's counts stay as they were.
    OnCreated(*item);
    inactive_.push_back(std::move(item));
  }

  MemoryPoolSettings settings_;
  Creator creator_;
  std::vector<std::shared_ptr<T>> inactive_;
  std::size_t active_ = 0;
};
}  // namespace detail

// MemoryPool<Args..., T>: Spawn(Args...) gives a T.
template <class... Ts>
class MemoryPool : public detail::PoolBase<detail::LastOf<Ts...>, detail::AllButLast<Ts...>> {
 public:
  using Dependencies = Deps<>;
};

template <class TPool>
class PoolBinder {
 public:
  using Product = typename TPool::ProductType;

  PoolBinder(DiContainer& container, ConcreteBinder<TPool> binding, std::shared_ptr<std::function<void(TPool&)>> setup)
      : container_(container), binding_(std::move(binding)), setup_(std::move(setup)) {
    // Gives a bare binding a working source; a later From call replaces it.
    FromNew();
  }

  PoolBinder& WithInitialSize(std::size_t size) {
    settings_->InitialSize = size;
    return *this;
  }
  PoolBinder& WithMaxSize(std::size_t size) {
    settings_->MaxSize = size;
    return *this;
  }
  PoolBinder& WithFixedSize(std::size_t size) {
    settings_->InitialSize = size;
    settings_->ExpandMethod = PoolExpandMethods::Disabled;
    return *this;
  }
  PoolBinder& ExpandByOneAtATime() {
    settings_->ExpandMethod = PoolExpandMethods::OneAtATime;
    return *this;
  }
  PoolBinder& ExpandByDoubling() {
    settings_->ExpandMethod = PoolExpandMethods::Double;
    return *this;
  }
  // Items built with their Dependencies.
  PoolBinder& FromNew() {
    return Use([](DiContainer& container) { return container.Instantiate<Product>(); });
  }
  // Items from `method(DiContainer&)`.
  template <class Method>
  PoolBinder& FromMethod(Method method) {
    return Use(std::move(method));
  }
  // Items from an IFactory<T> object the container resolves once.
  template <class TFactory>
  PoolBinder& FromResolvedFactory() {
    // Held through a shared pointer so that copies of the lambda share one resolved factory. It is
    // resolved when the first item is made, not at binding time.
    auto cached = std::make_shared<std::shared_ptr<TFactory>>();
    return Use([cached](DiContainer& container) {
      if (!*cached) *cached = container.Resolve<TFactory>();
      return (*cached)->Create();
    });
  }
  PoolBinder& WithId(BindingId id) {
    binding_.WithId(std::move(id));
    return *this;
  }
  ConcreteBinder<TPool>& Binding() { return binding_; }

 private:
  // The setup shares the settings object and reads it when the pool is instantiated, so With calls
  // made after choosing a source still count. It also keeps a plain pointer to the container,
  // which must therefore outlive any growth of the pool.
  template <class Method>
  PoolBinder& Use(Method method) {
    *setup_ = [container = &container_, settings = settings_, method = std::move(method)](TPool& pool) {
      pool.Configure(*settings, [container, method] { return std::shared_ptr<Product>(method(*container)); });
    };
    return *this;
  }

  DiContainer& container_;
  ConcreteBinder<TPool> binding_;
  std::shared_ptr<std::function<void(TPool&)>> setup_;
  std::shared_ptr<MemoryPoolSettings> settings_ = std::make_shared<MemoryPoolSettings>();
};

template <class TPool>
PoolBinder<TPool> DiContainer::BindMemoryPool() {
  auto setup = std::make_shared<std::function<void(TPool&)>>();
  auto binding = Bind<TPool>();
  // Captures the slot, not its content, because the binder fills it afterwards and may replace it.
  binding.AsCached().OnInstantiated([setup](InjectContext&, const std::shared_ptr<TPool>& pool) { (*setup)(*pool); });
  return PoolBinder<TPool>(*this, binding, setup);
}

}  // namespace platform::di
