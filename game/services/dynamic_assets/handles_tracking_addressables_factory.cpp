/*
 * Keeps one load handle per address in a map, so that StartPreload and the asynchronous load can
 * join a load already under way. The blocking and asynchronous loads first check that the
 * catalogue knows the address. The asynchronous one then alternates between waiting on the handle
 * and asking the player to retry, until an attempt succeeds. The dispose calls all end in
 * DisposeHandles, which drops a released address from both the map and the extra set.
 */
#include "game/services/dynamic_assets/handles_tracking_addressables_factory.h"

#include "libs/game_utils/progress_reporters.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace game::services::dynamic_assets {

using platform::assets::Addressables;
using platform::assets::AsyncOperationStatus;
using platform::engine::EngineLog;

bool AssetCatalogUtils::CatalogResourceExists(const std::string& key, std::type_index type) {
  // Locate must have somewhere to put its matches; they are dropped here, as just the yes or no
  // counts.
  std::vector<platform::assets::ResourceLocation> locations;
  for (const auto& locator : Addressables::ResourceLocators())
    if (locator->Locate(key, type, locations)) return true;
  return false;
}

HandlesTrackingFactoryCore::HandlesTrackingFactoryCore(std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                                       std::shared_ptr<IGenericPopupNavigator> popupService,
                                                       std::type_index resultType, StartLoad startLoad)
    : _localisation(std::move(localisation)),
      _popupService(std::move(popupService)),
      _resultType(resultType),
      _startLoad(startLoad) {}

startup::ProgressStatePtr HandlesTrackingFactoryCore::StartPreload(const std::string& atlasName) {
  auto it = _handles.find(atlasName);
  if (it == _handles.end()) it = _handles.emplace(atlasName, _startLoad(atlasName)).first;
  return std::make_shared<startup::EngineAsyncOperationProgressState>(atlasName, it->second);
}

bool HandlesTrackingFactoryCore::Exists(const std::string& address) const {
  if (AssetCatalogUtils::CatalogResourceExists(address, _resultType)) return true;
  EngineLog::LogError("[" + std::string(LogTag) + "] " + address + "; cant find such addressable ");
  return false;
}

std::shared_ptr<platform::engine::Object> HandlesTrackingFactoryCore::PreloadSyncObject(const std::string& atlasName) {
  // Checked before the map is touched, so an address the catalogue lacks leaves no entry behind.
  if (!Exists(atlasName)) return nullptr;
  std::lock_guard lock(_handlesMonitor);
  auto [it, added] = _handles.emplace(atlasName, _startLoad(atlasName));
  if (!added) throw platform::InvalidOperationException("An item with the same key has already been added. Key: " + atlasName);
  return it->second.WaitForCompletion();
}

Task<std::shared_ptr<platform::engine::Object>> HandlesTrackingFactoryCore::PreloadAsyncObject(std::string atlasName) {
  // Keeps the factory alive while the coroutine is suspended, even if the caller lets go of it.
  // The factory must therefore be owned by a shared_ptr, or shared_from_this throws.
  auto keep = shared_from_this();
  if (!Exists(atlasName)) co_return nullptr;
  while (true) {
    AssetHandle handle;
    {
      // The handle is copied out under the monitor and awaited after the block. A coroutine may
      // resume on another thread, which could not unlock a mutex locked by the first.
      std::lock_guard lock(_handlesMonitor);
      auto it = _handles.find(atlasName);
      if (it == _handles.end()) it = _handles.emplace(atlasName, _startLoad(atlasName)).first;
      handle = it->second;
    }
    co_await handle.Task();
    if (handle.Status() == AsyncOperationStatus::Succeeded) co_return handle.Result();
    co_await ShowError(handle);
    std::lock_guard lock(_handlesMonitor);
    // The failed handle is given back before the next attempt, so a retry
    // does not leak one load per failure.
    auto it = _handles.find(atlasName);
    // Several callers can fail on one handle, and the first to retry replaces it. Say A and B both
    // wait on load 1: A retries, releases it and starts load 2. B then finds an operation that is
    // not its own, leaves it alone and joins load 2 on the next pass.
    if (it != _handles.end() && it->second.Operation() == handle.Operation()) {
      Addressables::Release(it->second);
      _handles.erase(it);
    }
  }
}

Task<> HandlesTrackingFactoryCore::ShowError(AssetHandle handle) {
  auto keep = shared_from_this();
  platform::async::TaskCompletionSource<> retry;
  GenericPopupRequest request;
  request.Text = _localisation->GetLocalisedKey(std::string(BadConnection));
  request.Buttons.push_back({_localisation->GetLocalisedKey(std::string(RetryText)), [retry] { retry.TrySetResult(); }});
  request.Layer = 0;
  auto popup = _popupService->SetupAndShowGenericPopup(std::move(request));
  EngineLog::LogError("[" + std::string(LogTag) + "] Load atlas failed: " + platform::ExceptionToString(handle.OperationException()));
  // Suspends until the button's callback completes the source; there is no timeout.
  co_await retry.Task();
  if (popup) popup->Hide();
}

void HandlesTrackingFactoryCore::DisposeItems(const std::vector<std::string>& preventFromDispose) {
  std::set<std::string> kept(preventFromDispose.begin(), preventFromDispose.end());
  kept.insert(DisposeProtectItems.begin(), DisposeProtectItems.end());
  // CachedAddresses returns a copy of the names, so DisposeHandles can erase from the map while it
  // walks the list.
  DisposeHandles(CachedAddresses(), kept);
}

void HandlesTrackingFactoryCore::DisposeItems(const std::vector<std::shared_ptr<IAddressablesSpriteLoadData>>& preventFromDispose) {
  std::vector<std::string> atlases;
  for (const auto& data : preventFromDispose) atlases.push_back(data->Atlas());
  DisposeItems(atlases);
}

void HandlesTrackingFactoryCore::DisposeExtraAtlases() {
  // Copied to a vector because DisposeHandles erases from the extra set as it goes.
  DisposeHandles(std::vector<std::string>(_extraHandles.begin(), _extraHandles.end()), DisposeProtectItems);
  // Protected addresses leave the set too, but their handles stay in the map, where DisposeItems
  // can release them once they are no longer protected.
  _extraHandles.clear();
}

void HandlesTrackingFactoryCore::DisposeHandles(const std::vector<std::string>& names, const std::set<std::string>& kept) {
  for (const auto& name : names) {
    if (kept.contains(name)) continue;
    auto it = _handles.find(name);
    // A name without a handle is skipped, so one listed twice is released once.
    if (it == _handles.end()) continue;
    Addressables::Release(it->second);
    _handles.erase(it);
    _extraHandles.erase(name);
  }
}

void HandlesTrackingFactoryCore::AddExtra(const std::string& address) {
  std::lock_guard lock(_extraMonitor);
  _extraHandles.insert(address);
}

std::optional<AssetHandle> HandlesTrackingFactoryCore::TryGetHandle(const std::string& address) const {
  std::lock_guard lock(_handlesMonitor);
  auto it = _handles.find(address);
  if (it == _handles.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> HandlesTrackingFactoryCore::CachedAddresses() const {
  std::vector<std::string> out;
  for (const auto& [address, handle] : _handles) out.push_back(address);
  return out;
}

std::set<std::string> HandlesTrackingFactoryCore::ExtraAddresses() const { return _extraHandles; }

}  // namespace game::services::dynamic_assets
