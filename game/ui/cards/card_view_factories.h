#pragma once
// One asynchronously loaded template per card kind, the pools that keep lure
// and rod card views alive across scenes, and the start-up step's wait for
// every template before the pools are filled. The views themselves belong to
// the cards menu: a view here is any component with `RectTransform()` (its
// layout rectangle, the default layout captured on first use) and
// `ResetToDefault()`.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/addressables.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::ui {

class IAsyncInitializeFactory {
 public:
  virtual ~IAsyncInitializeFactory() = default;
  // Done when the template load has finished, whatever its outcome.
  virtual platform::async::Task<> InitTask() const = 0;
};

template <class T>
class BaseCardFactory : public platform::di::IFactory<T>, public IAsyncInitializeFactory {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::string>, platform::di::DiContainer>;
  using Interfaces = platform::di::Contracts<platform::di::IFactory<T>, IAsyncInitializeFactory>;

  // Starts the load at once.
  BaseCardFactory(std::string cardAddress, platform::di::DiContainer& container) {
    _init = Init(std::move(cardAddress), container.weak_from_this());
  }

  platform::async::Task<> InitTask() const override { return _initTask; }

  platform::async::Task<> Init(std::string cardAddress, std::weak_ptr<platform::di::DiContainer> container) {
    platform::engine::EngineLog::Log("Card factory start:" + cardAddress);
    _cardAddress = std::move(cardAddress);
    _container = container;
    _handle = platform::assets::Addressables::LoadAssetAsync<platform::engine::GameObject>(_cardAddress);
    _initTask = _handle.Task();
    co_await _initTask;
    _template = _handle.Result();
    if (_handle.Status() == platform::assets::AsyncOperationStatus::Succeeded && _template)
      platform::engine::EngineLog::Log(platform::FormatText("Loading successful {0}, exception: {1}", _template->name(),
                                                            _handle.OperationException()));
    else
      platform::engine::EngineLog::LogError(platform::FormatText("Error while loading card:{0} exception:{1}", _cardAddress,
                                                                 _handle.OperationException()));
  }

  // A new copy of the template, injected through the container.
  std::shared_ptr<T> Create() override {
    if (!_template) throw platform::InvalidOperationException("Attempt to create card controller to early");
    const auto container = _container.lock();
    if (!container) throw platform::ObjectDisposedException("BaseCardFactory");
    return platform::engine::InstantiatePrefabForComponent<T>(*container, *_template, nullptr);
  }

 private:
  std::string _cardAddress;
  std::weak_ptr<platform::di::DiContainer> _container;
  std::shared_ptr<platform::engine::GameObject> _template;
  platform::assets::AsyncOperationHandle<platform::engine::GameObject> _handle;
  platform::async::Task<> _initTask = platform::async::Task<>::CompletedTask();
  platform::async::Task<> _init;
};

// Idle views wait, inactive, under one root that survives scene loads.
template <class T>
class BaseCardPool : public platform::di::MemoryPool<T> {
 protected:
  void OnCreated(T& view) override {
    platform::engine::SceneManager::DontDestroyOnLoad(view.gameObject());
    Park(view);
  }
  void OnDespawned(T& view) override {
    Park(view);
    OnReturned(view);
  }
  void OnSpawned(T& view) override { view.gameObject().SetActive(true); }
  void OnDestroyed(T& view) override { platform::engine::Object::Destroy(&view.gameObject()); }
  // The pool's own step for a returned view.
  virtual void OnReturned(T& view) { view.ResetToDefault(); }

 private:
  void Park(T& view) {
    view.transform().SetParent(&PoolRoot().transform(), false);
    view.gameObject().SetActive(false);
  }
  platform::engine::GameObject& PoolRoot() {
    if (!_poolRoot) {
      _poolRoot = platform::engine::GameObject::Create("CardPool");
      platform::engine::SceneManager::DontDestroyOnLoad(*_poolRoot);
    }
    return *_poolRoot;
  }
  std::shared_ptr<platform::engine::GameObject> _poolRoot;
};

// Lure and rod card views come back with their default layout, pivot at the
// bottom centre.
template <class T>
class BottomPivotCardPool : public BaseCardPool<T> {
 protected:
  void OnReturned(T& view) override {
    view.ResetToDefault();
    view.RectTransform()->SetPivot({0.5f, 0.0f});
  }
};

// Waits for every card template, then creates 30 lure and 30 rod card views.
class CardsSystemInitializer {
 public:
  static constexpr std::size_t PrefilledViews = 30;
  // `lurePool` and `rodPool` are the two pools to fill; the container gives
  // the factories.
  CardsSystemInitializer(std::weak_ptr<platform::di::DiContainer> container,
                         std::shared_ptr<platform::di::IMemoryPool> lurePool, std::shared_ptr<platform::di::IMemoryPool> rodPool)
      : _container(std::move(container)), _lurePool(std::move(lurePool)), _rodPool(std::move(rodPool)) {}
  virtual ~CardsSystemInitializer() = default;

  virtual platform::async::Task<> InitializeCardsSystem();

 private:
  std::weak_ptr<platform::di::DiContainer> _container;
  std::shared_ptr<platform::di::IMemoryPool> _lurePool;
  std::shared_ptr<platform::di::IMemoryPool> _rodPool;
};

}  // namespace game::ui
