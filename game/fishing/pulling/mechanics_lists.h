#pragma once
// The ordered lists the composite walks, built from the container's bindings
// (binding order is the order), the walks over them, and the balancing
// injectors that re-read a mechanic's tuning at init or at each fight start.
#include <algorithm>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/fishing/pulling/mechanics_interfaces.h"
#include "platform/di/di_container.h"

namespace game::fishing::pulling {

template <class T>
using MechanicsList = std::vector<std::shared_ptr<T>>;

template <class T>
class IMechanicsListProvider {
 public:
  virtual ~IMechanicsListProvider() = default;
  virtual const MechanicsList<T>& Items() = 0;
};

template <class T>
class BaseMechanicsListProvider : public IMechanicsListProvider<T> {
 public:
  using Dependencies = platform::di::Deps<platform::di::All<T>>;
  explicit BaseMechanicsListProvider(MechanicsList<T> items) : _items(std::move(items)) {}
  const MechanicsList<T>& Items() override { return _items; }

 protected:
  MechanicsList<T> _items;
};

template <class T>
class ReversedMechanicsListProvider final : public BaseMechanicsListProvider<T> {
 public:
  using Dependencies = platform::di::Deps<platform::di::All<T>>;
  explicit ReversedMechanicsListProvider(MechanicsList<T> items) : BaseMechanicsListProvider<T>(std::move(items)) {
    std::reverse(this->_items.begin(), this->_items.end());
  }
};

// False first, binding order kept among equals; without a key, binding order.
template <class T>
class OrderMechanicsListProvider final : public BaseMechanicsListProvider<T> {
 public:
  OrderMechanicsListProvider(MechanicsList<T> items, std::function<bool(const T&)> key = {})
      : BaseMechanicsListProvider<T>(std::move(items)) {
    if (key)
      std::stable_sort(this->_items.begin(), this->_items.end(),
                       [&key](const auto& a, const auto& b) { return !key(*a) && key(*b); });
  }
};

// Only the mechanics whose own type is one of the given, in binding order.
template <class T>
class SupportedTypesMechanicsListProvider final : public BaseMechanicsListProvider<T> {
 public:
  SupportedTypesMechanicsListProvider(MechanicsList<T> items, const std::vector<std::type_index>& types)
      : BaseMechanicsListProvider<T>({}) {
    for (auto& item : items) {
      const auto& mechanic = *item;
      const std::type_index type(typeid(mechanic));
      if (std::find(types.begin(), types.end(), type) != types.end()) this->_items.push_back(std::move(item));
    }
  }
};

// Asks the factory for the real list on the first read and keeps it.
template <class T>
class LazyListDecorator final : public IMechanicsListProvider<T> {
 public:
  using Factory = std::function<std::shared_ptr<IMechanicsListProvider<T>>()>;
  explicit LazyListDecorator(Factory factory) : _factory(std::move(factory)) {}
  const MechanicsList<T>& Items() override {
    if (!_provider) _provider = _factory();
    return _provider->Items();
  }

 private:
  Factory _factory;
  std::shared_ptr<IMechanicsListProvider<T>> _provider;
};

// The walks; an error of a mechanic stops the walk and reaches the caller.
struct IMechanicsListProviderExtensions {
  static void Init(IMechanicsListProvider<IMechanicsInit>& list) {
    for (const auto& item : list.Items()) item->InitMechanics();
  }
  static void Reset(IMechanicsListProvider<IMechanicsReset>& list) {
    for (const auto& item : list.Items()) item->ResetMechanics();
  }
  static void PreUpdateActivated(IMechanicsListProvider<IMechanicsPreUpdate>& list) {
    for (const auto& item : list.Items())
      if (item->PreUpdateEnabled().Get()) item->PreUpdate();
  }
  static void UpdateActivated(IMechanicsListProvider<IMechanicsUpdate>& list) {
    for (const auto& item : list.Items())
      if (item->UpdateEnabled().Get()) item->Update();
  }
  static void PostUpdateActivateed(IMechanicsListProvider<IMechanicsPostUpdate>& list) {
    for (const auto& item : list.Items())
      if (item->PostUpdateEnabled().Get()) item->PostUpdate();
  }
  static void SetActivationState(IMechanicsListProvider<IMechanicsActivationState>& list, bool state) {
    for (const auto& item : list.Items()) item->Activated().SetValue(state);
  }
};

class BaseEventualBalancingInjectorDecorator {
 public:
  std::shared_ptr<IMechanicsBalancingInjector> Injector;
};

class InitEventualBalancingInjectorDecorator final : public BaseEventualBalancingInjectorDecorator, public IMechanicsInit {
 public:
  void InitMechanics() override { Injector->InjectConfig(); }
};

class ResetEventualBalancingInjectorDecorator final : public BaseEventualBalancingInjectorDecorator,
                                                      public IMechanicsReset {
 public:
  void ResetMechanics() override { Injector->InjectConfig(); }
};

// The injector is built by the container with its last flag false (no
// injection at construction); the decorator runs it later.
template <class TDecorator, class TInjector>
struct EventualBalancingInjectorFactory {
  static std::shared_ptr<TDecorator> Create(platform::di::DiContainer& container) {
    auto decorator = std::make_shared<TDecorator>();
    decorator->Injector = container.Instantiate<TInjector>(false);
    return decorator;
  }
};

struct BalancingInjectorsExtensions {
  // Injects once, when the container builds it.
  template <class TInjector>
  static void BindConstructTimeBalancingInjector(platform::di::DiContainer& container) {
    container.Bind<TInjector>().AsSingle().WithArguments(true).NonLazy();
  }
  template <class TInjector>
  static void BindInitTimeBalancingInjector(platform::di::DiContainer& container) {
    container.Bind<IMechanicsInit>()
        .To<InitEventualBalancingInjectorDecorator>()
        .FromMethod([](platform::di::InjectContext& context) {
          return EventualBalancingInjectorFactory<InitEventualBalancingInjectorDecorator, TInjector>::Create(
              *context.Container);
        })
        // Cached: one decorator per binding (a single would be shared by every
        // binding of the decorator's type).
        .AsCached()
        .NonLazy();
  }
  // Runs at every fight start, just before the mechanic bound after it.
  template <class TInjector>
  static void BindResetTimeBalancingInjector(platform::di::DiContainer& container) {
    container.Bind<IMechanicsReset>()
        .To<ResetEventualBalancingInjectorDecorator>()
        .FromMethod([](platform::di::InjectContext& context) {
          return EventualBalancingInjectorFactory<ResetEventualBalancingInjectorDecorator, TInjector>::Create(
              *context.Container);
        })
        // Cached: one decorator per binding (a single would be shared by every
        // binding of the decorator's type).
        .AsCached()
        .NonLazy();
  }
};

}  // namespace game::fishing::pulling
