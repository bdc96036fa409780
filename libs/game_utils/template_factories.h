/*
 * Turns templates into live instances in two ways. A settings table maps a key to a template
 * component, held directly or loaded through an asset reference, and the factory has the container
 * copy that component's game object. The pool clones one template itself and keeps the clones for
 * reuse. The asset-reference table goes through the blocking lookup, so a request for a key can
 * stall its caller until the load ends. Apart from these, the handle wrapper ties a running load
 * to its key and reads the result as a scene object or as a component.
 */
#pragma once
// Objects made from templates: factories over template tables, a local pool
// of template instances, synchronous catalogue lookups and a handle wrapper.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/assets/asset_reference.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/system/type_name.h"

namespace Quellbay::Utils {

namespace assets = platform::assets;

// The C# simple name of a type: a declared record's own name, a component's
// kTypeName when it has one, else the class name without its namespaces.
template <class T>
std::string TypeSimpleName() {
  // The order decides for a type that has both members: the record name wins over kTypeName.
  if constexpr (requires { T::OrvRecordName_; }) {
    return std::string(T::OrvRecordName_);
  } else if constexpr (requires { T::kTypeName; }) {
    return std::string(T::kTypeName);
  } else {
    std::string name = platform::DemangledName(typeid(T));
    const auto angle = name.find('<');
    // Searching back from the first "<" keeps namespaces inside template arguments out of it:
    // "a::Box<b::Item>" gives "Box<b::Item>". Without a "<" the search covers the whole name.
    const auto colon = name.rfind("::", angle);
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }
}

template <class TKey, class TValue>
struct KeyValuePair {
  TKey Key{};
  TValue Value{};
};

// A null result means that there is no template for the key; TemplateFromConfigFactory turns it
// into an AssertException.
template <class TKey, class TTemplate>
class IFactoryTemplateSettings {
 public:
  virtual ~IFactoryTemplateSettings() = default;
  virtual std::shared_ptr<TTemplate> GetTemplate(const TKey& key) = 0;
};

class AssetCatalogUtils {
 public:
  // The held asset when the reference holds a load (null while it runs);
  // otherwise loads through the reference and blocks until done. A held
  // asset of another type is an InvalidCastException.
  template <class TObject>
  static std::shared_ptr<TObject> GetOrLoadSync(assets::AssetReferenceT<TObject>& reference) {
    return Cast<TObject>(GetOrLoad<TObject>(reference));
  }
  // Unlike the generic form, this one gives null for an asset of another type instead of throwing.
  static std::shared_ptr<platform::engine::Sprite> GetOrLoadSync(assets::AssetReferenceSprite& reference) {
    return std::dynamic_pointer_cast<platform::engine::Sprite>(GetOrLoad<platform::engine::Sprite>(reference));
  }
  template <class TComponent>
  static std::shared_ptr<TComponent> GetOrLoadComponentSync(assets::AssetReferenceGameObject& reference) {
    auto object = GetOrLoadSync(reference);
    // A missing object throws here, also when the reference's load is still running, so a null
    // from this method means that the object was found without a TComponent.
    if (!object) throw platform::NullReferenceException("The referenced template '" + reference.RuntimeKey() + "' is not loaded.");
    return object->GetComponent<TComponent>();
  }
  // True at the first locator that locates `key` for T.
  template <class T>
  static bool CatalogResourceExists(const std::string& key) {
    // Only filled because Locate needs an output; the locations themselves are not used.
    std::vector<assets::ResourceLocation> locations;
    for (const auto& locator : assets::Addressables::ResourceLocators())
      if (locator->Locate(key, typeid(T), locations)) return true;
    return false;
  }

 private:
  template <class T>
  static std::shared_ptr<platform::engine::Object> GetOrLoad(assets::AssetReference& reference) {
    if (reference.IsValid()) return reference.Asset();
    // Never waits for the main thread: the read finishes here if needed.
    return reference.LoadAssetAsync<T>().WaitForCompletion();
  }
  template <class T>
  static std::shared_ptr<T> Cast(const std::shared_ptr<platform::engine::Object>& asset) {
    // Null passes through as "nothing loaded", which keeps the exception below for an asset that
    // exists but has the wrong type.
    if (!asset) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) throw platform::InvalidCastException("Specified cast is not valid.");
    return typed;
  }
};

template <class TKey, class TTemplate>
class ScriptableFactoryTemplateSettings : public IFactoryTemplateSettings<TKey, TTemplate> {
 public:
  std::vector<KeyValuePair<TKey, std::shared_ptr<TTemplate>>> _values;
  std::shared_ptr<TTemplate> GetTemplate(const TKey& key) override {
    // A linear scan in table order: with duplicate keys the first entry wins, even when its
    // template is null.
    for (const auto& entry : _values)
      if (entry.Key == key) return entry.Value;
    return nullptr;
  }
};

// A key without an entry has no template: null, which the factory reports.
template <class TKey, class TTemplate>
class SerializableFactoryTemplateSettings : public IFactoryTemplateSettings<TKey, TTemplate> {
 public:
  std::vector<KeyValuePair<TKey, assets::AssetReferenceGameObject>> _values;
  std::shared_ptr<TTemplate> GetTemplate(const TKey& key) override {
    // The entry is taken by mutable reference because the lookup may start a load through it. That
    // load is kept by the table's own reference, where the next request for the key finds it.
    for (auto& entry : _values)
      if (entry.Key == key) return AssetCatalogUtils::GetOrLoadComponentSync<TTemplate>(entry.Value);
    return nullptr;
  }
};

// Creates the TTemplate component of a copy of the template the table gives
// for `key`, injected by the container with `data` as an extra argument.
template <class TData, class TKey, class TTemplate, class TConfig>
class TemplateFromConfigFactory : public platform::di::IFactory<TData, TKey, TTemplate> {
 public:
  using Dependencies = platform::di::Deps<platform::di::DiContainer, TConfig>;
  TemplateFromConfigFactory(platform::di::DiContainer& container, std::shared_ptr<TConfig> config)
      : _container(&container), _config(std::move(config)) {}

  std::shared_ptr<TTemplate> Create(TData data, TKey key) override {
    auto found = EngineNullable(_config->GetTemplate(key));
    // A destroyed engine object can still have a non-null pointer, so it is turned into null here
    // and reported like a missing one.
    if (found && found->IsDestroyed()) found = nullptr;
    // The order matters: gameObject() is reached only after the component is known to exist and to
    // have an owner.
    if (!found || !found->HasOwner() || found->gameObject().IsDestroyed()) {
      const std::string typeName = TypeSimpleName<TTemplate>();
      const platform::FormatArg args[] = {typeName};
      throw platform::di::AssertException(platform::FormatComposite(
          "Null prefab given to factory create method when instantiating object with type '{0}'.", args));
    }
    // The whole game object is copied, not just the component, with no parent given. `data` is
    // moved because this is its last use.
    return platform::engine::InstantiatePrefabForComponent<TTemplate>(*_container, found->gameObject(), nullptr,
                                                                      std::move(data));
  }

 private:
  // Not owned: the container must outlive the factory.
  platform::di::DiContainer* _container;
  std::shared_ptr<TConfig> _config;
};

// Optional for pooled components: DespawnAll calls CleanCache on those that implement it, so that
// state from one use does not leak into the next.
class ICouldBeCached {
 public:
  virtual ~ICouldBeCached() = default;
  virtual void CleanCache() = 0;
};

// Reuses instances of one template; idle ones wait inactive under the pool
// parent, the most recently returned handed out first.
template <class T>
class LocalObjectsMemoryPool {
 public:
  explicit LocalObjectsMemoryPool(std::shared_ptr<platform::engine::GameObject> templateObject)
      : _poolParent(platform::engine::GameObject::Create("pool_parent_" + templateObject->name())),
        _template(std::move(templateObject)) {}

  std::shared_ptr<T> GetObject(platform::engine::Transform* parent) {
    // An empty pool first gets a fresh clone, so new and reused instances take the same path
    // below. The template must carry a T, since the component is used without a null check.
    if (_pool.empty()) _pool.push_back(platform::engine::Instantiate(*_template)->template GetComponent<T>());
    auto item = _pool.back();
    item->gameObject().SetActive(true);
    item->transform().SetParent(parent, false);
    // The scale is set to 1 at each hand-out, whatever the template or an earlier user left there.
    item->transform().SetLocalScale({1, 1, 1});
    _pool.pop_back();
    _spawned.push_back(item);
    return item;
  }

  // Returns the handed-out instances together; there is no way to return a single one. They are
  // appended in hand-out order and taken from the back, so after A and B were handed out the next
  // two calls give B, then A.
  void DespawnAll() {
    for (const auto& item : _spawned) {
      item->transform().SetParent(&_poolParent->transform(), true);
      item->gameObject().SetActive(false);
      // The cast is made at run time because T need not implement the interface. It runs after the
      // instance has been deactivated.
      if (auto* cached = dynamic_cast<ICouldBeCached*>(item.get())) cached->CleanCache();
    }
    _pool.insert(_pool.end(), _spawned.begin(), _spawned.end());
    _spawned.clear();
  }

  const std::shared_ptr<platform::engine::GameObject>& PoolParent() const { return _poolParent; }

 private:
  // Must stay declared before _template: members are initialised in declaration order, and the
  // parent's name is read from templateObject before that pointer is moved into _template.
  std::shared_ptr<platform::engine::GameObject> _poolParent;
  std::shared_ptr<platform::engine::GameObject> _template;
  std::vector<std::shared_ptr<T>> _pool;
  // Handed-out instances stay referenced here, so dropping the caller's pointer neither frees one
  // nor returns it to the pool.
  std::vector<std::shared_ptr<T>> _spawned;
};

// One catalogue load with its key.
template <class T>
class CatalogAssetAsyncWrapper {
 public:
  // `onComplete` is only stored; it runs when CompleteHandle is called, not by itself when the
  // load ends.
  CatalogAssetAsyncWrapper(assets::AsyncOperationHandle<platform::engine::Object> handle, std::string key,
                           std::function<void(std::shared_ptr<platform::engine::Object>)> onComplete = nullptr)
      : Key(std::move(key)), _handle(std::move(handle)), _onComplete(std::move(onComplete)) {}
  // A copy would hold the same handle and release it a second time in its own destructor.
  CatalogAssetAsyncWrapper(const CatalogAssetAsyncWrapper&) = delete;
  CatalogAssetAsyncWrapper& operator=(const CatalogAssetAsyncWrapper&) = delete;
  ~CatalogAssetAsyncWrapper() {
    platform::engine::EngineLog::LogError("Destructor callen");
    Release();
  }

  bool IsReady() const { return _handle.IsDone(); }
  const assets::AsyncOperationHandle<platform::engine::Object>& LoadingHandle() const { return _handle; }
  // The result may be the game object itself or a component on it; a component leads to its owner.
  // A result of another type, or a component without an owner, gives null.
  std::shared_ptr<platform::engine::GameObject> SceneObject() const {
    auto result = _handle.Result();
    if (auto object = std::dynamic_pointer_cast<platform::engine::GameObject>(result)) return object;
    if (auto component = std::dynamic_pointer_cast<platform::engine::Component>(result))
      return component->HasOwner() ? platform::engine::SharedOf(component->gameObject()) : nullptr;
    return nullptr;
  }
  // For a game object the component is looked up on it; otherwise the result itself must be a T,
  // or this gives null.
  std::shared_ptr<T> Component() const {
    auto result = _handle.Result();
    if (auto object = std::dynamic_pointer_cast<platform::engine::GameObject>(result)) return object->GetComponent<T>();
    return std::dynamic_pointer_cast<T>(result);
  }
  void CompleteHandle(const assets::AsyncOperationHandle<platform::engine::Object>& handle) {
    // Passes on the result of the handle given here, not of the stored one, and may be called
    // without a callback set.
    if (_onComplete) _onComplete(handle.Result());
  }
  void Release() {
    if (_handle.IsValid()) assets::Addressables::Release(_handle);
  }

  const std::string Key;

 private:
  assets::AsyncOperationHandle<platform::engine::Object> _handle;
  std::function<void(std::shared_ptr<platform::engine::Object>)> _onComplete;
};

}  // namespace Quellbay::Utils
