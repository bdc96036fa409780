#pragma once
// A reference to a catalogue asset by address, as editor-set data holds it.
// Loading through it keeps the handle in the reference until ReleaseAsset.
#include <memory>
#include <string>

#include "platform/assets/addressables.h"
#include "platform/engine/asset_types.h"

namespace platform::assets {

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string address) : address_(std::move(address)) {}
  virtual ~AssetReference() = default;

  const std::string& RuntimeKey() const { return address_; }
  // A load was started through this reference and not released.
  bool IsValid() const { return handle_.IsValid(); }
  const AsyncOperationHandle<engine::Object>& OperationHandle() const { return handle_; }
  // The loaded asset; null while loading or when nothing was loaded.
  std::shared_ptr<engine::Object> Asset() const { return handle_.Result(); }

  // InvalidOperationException when a load is held already.
  template <class T = engine::Object>
  AsyncOperationHandle<engine::Object> LoadAssetAsync() {
    if (IsValid()) throw InvalidOperationException("Attempting to load AssetReference that has already been loaded.");
    handle_ = AsyncOperationHandle<engine::Object>(detail::StartLoad(address_, typeid(T), false));
    return handle_;
  }
  void ReleaseAsset() {
    if (handle_.IsValid()) Addressables::Release(handle_);
    handle_ = {};
  }

 private:
  std::string address_;
  AsyncOperationHandle<engine::Object> handle_;
};

template <class T>
class AssetReferenceT : public AssetReference {
 public:
  using AssetType = T;
  using AssetReference::AssetReference;
};

using AssetReferenceGameObject = AssetReferenceT<engine::GameObject>;
using AssetReferenceSprite = AssetReferenceT<engine::Sprite>;

}  // namespace platform::assets
