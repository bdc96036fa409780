#pragma once
// The base of the factories that hand out catalogue assets by address: one
// load handle per address, shared by every caller and released only in
// bulk, sparing the protected addresses. Its asynchronous load never gives
// up: a failure shows the bad-connection popup and loads again after
// "Retry". The handle map's monitor is re-entrant and never held across a
// wait; a subclass that takes it takes the extra set's monitor only inside it.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/networking/localisation_data_provider.h"
#include "game/services/dynamic_assets/generic_popup_navigator.h"
#include "game/services/dynamic_assets/sprite_load_data.h"
#include "libs/game_utils/progress_state.h"
#include "platform/assets/addressables.h"
#include "platform/async/task.h"

namespace game::services::dynamic_assets {

using platform::async::Task;
using AssetHandle = platform::assets::AsyncOperationHandle<platform::engine::Object>;

struct AssetCatalogUtils {
  // Whether any locator of the catalogue locates `key` for assets of `type`.
  static bool CatalogResourceExists(const std::string& key, std::type_index type);
};

class HandlesTrackingFactoryCore : public std::enable_shared_from_this<HandlesTrackingFactoryCore> {
 public:
  static constexpr std::string_view RetryText = "Retry";
  static constexpr std::string_view BadConnection = "Bad Connection, please fix your network and try again";
  static constexpr std::string_view LogTag = "HandlesTrackingAddressablesFactory";

  virtual ~HandlesTrackingFactoryCore() = default;

  // Never released by a dispose while listed.
  std::set<std::string> DisposeProtectItems;

  // Starts or joins the load of the address; the state follows its handle
  // and is Completed once it has succeeded. No existence check.
  // Virtual only as a seam for the start-up's recording tests.
  virtual startup::ProgressStatePtr StartPreload(const std::string& atlasName);
  // Release every cached address that is neither protected nor listed.
  void DisposeItems() { DisposeItems(std::vector<std::string>{}); }
  void DisposeItems(const std::vector<std::string>& preventFromDispose);
  void DisposeItems(const std::vector<std::shared_ptr<IAddressablesSpriteLoadData>>& preventFromDispose);
  // Releases the addresses loaded on demand that are not protected and
  // forgets them all.
  void DisposeExtraAtlases();

  // The cached handle of the address, if any.
  std::optional<AssetHandle> TryGetHandle(const std::string& address) const;
  std::vector<std::string> CachedAddresses() const;
  std::set<std::string> ExtraAddresses() const;

 protected:
  using StartLoad = AssetHandle (*)(const std::string& address);

  HandlesTrackingFactoryCore(std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                             std::shared_ptr<IGenericPopupNavigator> popupService, std::type_index resultType,
                             StartLoad startLoad);

  // For an address not cached yet: loads it and blocks until it is loaded.
  // Null without caching when the catalogue lacks it, null with the failed
  // handle cached when the load fails.
  std::shared_ptr<platform::engine::Object> PreloadSyncObject(const std::string& atlasName);
  // Loads or joins the load until it succeeds; null when the catalogue lacks it.
  Task<std::shared_ptr<platform::engine::Object>> PreloadAsyncObject(std::string atlasName);
  void DisposeHandles(const std::vector<std::string>& names, const std::set<std::string>& kept);
  void AddExtra(const std::string& address);

  std::recursive_mutex& HandlesMonitor() const { return _handlesMonitor; }
  std::recursive_mutex& ExtraMonitor() const { return _extraMonitor; }
  std::map<std::string, AssetHandle>& Handles() { return _handles; }

 private:
  Task<> ShowError(AssetHandle handle);
  bool Exists(const std::string& address) const;

  std::map<std::string, AssetHandle> _handles;
  std::set<std::string> _extraHandles;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<IGenericPopupNavigator> _popupService;
  std::type_index _resultType;
  StartLoad _startLoad;
  mutable std::recursive_mutex _handlesMonitor;
  mutable std::recursive_mutex _extraMonitor;
};

// The typed face of the base: `TResult` is the asset type loaded by address,
// `TLoadData` the key of the subclass's create operation.
template <class TLoadData, class TResult>
class HandlesTrackingAddressablesFactory : public HandlesTrackingFactoryCore {
 protected:
  HandlesTrackingAddressablesFactory(std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                     std::shared_ptr<IGenericPopupNavigator> popupService)
      : HandlesTrackingFactoryCore(std::move(localisation), std::move(popupService), typeid(TResult), &Load) {}

  std::shared_ptr<TResult> PreloadSync(const std::string& atlasName) {
    return std::dynamic_pointer_cast<TResult>(PreloadSyncObject(atlasName));
  }
  Task<std::shared_ptr<TResult>> PreloadAsync(std::string atlasName) {
    auto asset = co_await PreloadAsyncObject(std::move(atlasName));
    co_return std::dynamic_pointer_cast<TResult>(asset);
  }
  // The cached handle's asset: null while loading or after a failure.
  static std::shared_ptr<TResult> ResultOf(const AssetHandle& handle) { return std::dynamic_pointer_cast<TResult>(handle.Result()); }

 private:
  static AssetHandle Load(const std::string& address) {
    return AssetHandle(platform::assets::Addressables::LoadAssetAsync<TResult>(address).Operation());
  }
};

}  // namespace game::services::dynamic_assets
