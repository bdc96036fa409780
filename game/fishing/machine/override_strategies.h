#pragma once
// Special modes never change the fishing table: they attach extra entry and
// exit actions to its states and detach them again. An override
// configurator is one such set of actions; an activation strategy watches
// observable conditions and adds or removes one override; a priority
// strategy registers with an arbiter instead, which decides when its
// override is added and removed.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "libs/game_utils/override_init.h"
#include "platform/di/factory.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::fishing {

class IOverrideConfigurator {
 public:
  virtual ~IOverrideConfigurator() = default;
  virtual void AddOverride() = 0;
  virtual void RemoveOverride() = 0;
};

class IOverrideState {
 public:
  virtual ~IOverrideState() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& OverrideAdded() const = 0;
};

using Quellbay::Utils::IOverrideInit;

class IPriorityConfigurationInitStrategy {
 public:
  virtual ~IPriorityConfigurationInitStrategy() = default;
  virtual bool AllowDeactivateByHigherPriority() const = 0;
  virtual int32_t Priority() const = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

// The arbiter of priority strategies: it decides when to call their
// Activate and Deactivate.
class IActivationStrategiesPriorityManager {
 public:
  virtual ~IActivationStrategiesPriorityManager() = default;
  virtual void Register(const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) = 0;
  virtual void UnRegister(const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) = 0;
};

struct IOverrideConfiguratorUtils {
  static void ToggleOverride(IOverrideConfigurator& configurator, bool value) {
    if (value)
      configurator.AddOverride();
    else
      configurator.RemoveOverride();
  }
};

// Adds its override while AddCondition holds and removes it once
// RemoveCondition does; every AddOverride makes a fresh configurator, and
// the earlier ones stay in Disposables until the strategy is disposed.
template <class TConfigurator>
class AbstractConfiguratorInitStrategy : public IOverrideInit, public IOverrideState, public platform::IDisposable {
  static_assert(std::is_convertible_v<TConfigurator*, IOverrideConfigurator*> &&
                    std::is_convertible_v<TConfigurator*, platform::IDisposable*>,
                "the configurator is an override configurator that is also disposable");

 public:
  using ConfiguratorFactory = platform::di::IFactory<TConfigurator>;
  // What a binding to the strategy's interfaces serves.
  using Interfaces = platform::di::Contracts<IOverrideInit, IOverrideState, platform::IDisposable>;

  explicit AbstractConfiguratorInitStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory)
      : _configuratorFactoryFactory(std::move(configuratorFactory)) {}

  const platform::reactive::IReadOnlyReactiveProperty<bool>& OverrideAdded() const override { return _overrideAdded; }
  virtual bool AddCondition() = 0;
  virtual bool RemoveCondition() { return !AddCondition(); }
  // Called once by the container right after it built the strategy.
  void Init() override { Subscribe(); }
  // Where a derived strategy tracks its conditions.
  virtual void Subscribe() {}
  virtual void Check() {
    if (AddCondition())
      AddOverride();
    else if (RemoveCondition())
      RemoveOverride();
  }
  virtual void AddOverride() {
    if (_overrideAdded.Value()) return;
    _overrideAdded.SetValue(true);
    _configurator = _configuratorFactoryFactory->Create();
    _configurator->AddOverride();
    RegisterDisposable(_configurator);
  }
  virtual void RemoveOverride() {
    if (!_overrideAdded.Value()) return;
    _overrideAdded.SetValue(false);
    _configurator->RemoveOverride();
  }
  // Neither clears the list nor removes the override.
  void Dispose() override {
    for (const auto& disposable : Disposables)
      if (disposable) disposable->Dispose();
  }

 protected:
  // Every value runs Check(), the current one at once.
  template <class T>
  void TrackProperty(const platform::reactive::IObservable<T>& observable) {
    RegisterDisposable(observable.Subscribe([this](const T&) { Check(); }));
  }
  // For a stream whose element type is known only to the caller:
  // `subscribe(onValue)` subscribes and returns the subscription.
  void TrackPropertyUncasted(const std::function<platform::DisposablePtr(std::function<void()>)>& subscribe) {
    RegisterDisposable(subscribe([this] { Check(); }));
  }
  void RegisterDisposable(platform::DisposablePtr disposable) { Disposables.push_back(std::move(disposable)); }

  std::shared_ptr<ConfiguratorFactory> _configuratorFactoryFactory;
  std::shared_ptr<TConfigurator> _configurator;
  platform::reactive::ReactiveProperty<bool> _overrideAdded{false};
  std::vector<platform::DisposablePtr> Disposables;
};

// Registers with the arbiter while its condition holds; the arbiter adds the
// override (Activate) and removes it (Deactivate). Owned by a shared
// pointer, as the container builds it.
template <class TConfigurator>
class AbstractPriorityConfigurationInitStrategy
    : public AbstractConfiguratorInitStrategy<TConfigurator>,
      public IPriorityConfigurationInitStrategy,
      public std::enable_shared_from_this<IPriorityConfigurationInitStrategy> {
  using Base = AbstractConfiguratorInitStrategy<TConfigurator>;

 public:
  using Interfaces =
      platform::di::Contracts<IOverrideInit, IOverrideState, IPriorityConfigurationInitStrategy, platform::IDisposable>;
  AbstractPriorityConfigurationInitStrategy(std::shared_ptr<IActivationStrategiesPriorityManager> priorityManager,
                                            std::shared_ptr<typename Base::ConfiguratorFactory> configuratorFactory)
      : Base(std::move(configuratorFactory)), _priorityManager(std::move(priorityManager)) {}

  void AddOverride() override {
    if (_registered) return;
    _registered = true;
    _priorityManager->Register(this->shared_from_this());
  }
  void RemoveOverride() override {
    Base::RemoveOverride();
    if (!_registered) return;
    _registered = false;
    _priorityManager->UnRegister(this->shared_from_this());
  }
  void Activate() override { Base::AddOverride(); }
  void Deactivate() override { Base::RemoveOverride(); }

 protected:
  std::shared_ptr<IActivationStrategiesPriorityManager> _priorityManager;
  bool _registered = false;
};

}  // namespace game::fishing
