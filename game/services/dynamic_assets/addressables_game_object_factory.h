#pragma once
// Object templates instantiated by address, one new object per call: the
// object is injected by the factory's container when its load data asks for
// it, and its instance is given back to the catalogue when it is destroyed.
#include <memory>
#include <string>
#include <type_traits>

#include "game/services/dynamic_assets/addressables_load_data.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"

namespace game::services::dynamic_assets {

template <class TLoadData, class TResult>
class AddressablesGameObjectFactory {
 public:
  AddressablesGameObjectFactory(std::shared_ptr<platform::di::DiContainer> diContainer,
                                std::shared_ptr<IAssetPathGetter<TLoadData>> pathGetter)
      : _diContainer(diContainer), _ownedContainer(std::move(diContainer)), _pathGetter(std::move(pathGetter)) {}
  // Refers to the container without keeping it alive: for a factory bound in
  // that very container, which would otherwise never be destroyed.
  AddressablesGameObjectFactory(std::weak_ptr<platform::di::DiContainer> diContainer,
                                std::shared_ptr<IAssetPathGetter<TLoadData>> pathGetter)
      : _diContainer(std::move(diContainer)), _pathGetter(std::move(pathGetter)) {}
  virtual ~AddressablesGameObjectFactory() = default;

  // Fails when the template cannot be instantiated, or when the object is to
  // be injected and the container is gone; null when the new object lacks a
  // TResult component (the object stays).
  virtual platform::async::Task<std::shared_ptr<TResult>> Create(TLoadData data) {
    using platform::assets::Addressables;
    // The factory may be gone when the load is done: the frame keeps its own copies.
    auto owned = _ownedContainer;
    auto container = _diContainer;
    auto handle = Addressables::InstantiateAsync(_pathGetter->GetPrefabPath(data));
    co_await handle.Task();
    auto object = handle.Result();
    if (!object) {
      if (auto error = handle.OperationException()) std::rethrow_exception(error);
      throw platform::InvalidOperationException("The template instance made no object.");
    }
    co_return InitAndBind(owned ? owned : container.lock(), object, handle, data.InjectGlobally());
  }

 private:
  static std::shared_ptr<TResult> InitAndBind(const std::shared_ptr<platform::di::DiContainer>& container,
                                              const std::shared_ptr<platform::engine::GameObject>& object,
                                              platform::assets::AsyncOperationHandle<platform::engine::GameObject> handle,
                                              bool inject) {
    object->AddComponent<Quellbay::Utils::DestroyCallbackTrigger>()->DestroyCallback = [handle] {
      platform::assets::Addressables::ReleaseInstance(handle);
    };
    if (inject) {
      if (!container) throw platform::InvalidOperationException("The container that injects the new object is gone.");
      platform::di::detail::Arguments none;
      platform::engine::InjectGameObject(*container, *object, none, [](const platform::engine::Component&) { return false; });
    }
    if constexpr (std::is_same_v<TResult, platform::engine::GameObject>)
      return object;
    else
      return object->GetComponent<TResult>();
  }

  std::weak_ptr<platform::di::DiContainer> _diContainer;
  std::shared_ptr<platform::di::DiContainer> _ownedContainer;
  std::shared_ptr<IAssetPathGetter<TLoadData>> _pathGetter;
};

// The factory a container serves to the objects it builds: it holds that
// container weakly (the container owns it) and makes an
// AddressablesGameObjectFactory over it for each object.
template <class TLoadData, class TResult>
class ContainerServedGameObjectFactory {
 public:
  ContainerServedGameObjectFactory(platform::di::DiContainer& container, std::shared_ptr<IAssetPathGetter<TLoadData>> pathGetter)
      : _container(container.weak_from_this()), _pathGetter(std::move(pathGetter)) {}

  // ObjectDisposedException once the container is gone; else as
  // AddressablesGameObjectFactory::Create.
  platform::async::Task<std::shared_ptr<TResult>> Create(TLoadData data) {
    auto container = _container.lock();
    if (!container) throw platform::ObjectDisposedException("The factory's container is gone.");
    AddressablesGameObjectFactory<TLoadData, TResult> factory(container, _pathGetter);
    container.reset();
    co_return co_await factory.Create(data);
  }

 private:
  std::weak_ptr<platform::di::DiContainer> _container;
  std::shared_ptr<IAssetPathGetter<TLoadData>> _pathGetter;
};

}  // namespace game::services::dynamic_assets
