// What the catalogue does beyond loading: dependency downloads and size
// queries, instances of templates, the unused-asset sweep, and the scripted
// outcomes tests give addresses.
#include <map>
#include <unordered_map>

#include "platform/assets/addressables.h"
#include "platform/assets/asset_kinds.h"
#include "platform/assets/asset_script.h"
#include "platform/engine/log_console.h"

namespace platform::assets {

namespace {

// Shared by all the functions below. ScriptedAssets::Clear empties scripts, counts and `pending`
// but leaves `instances` and the unload counter, so an instance made before a Clear can still be
// released after it.
struct ScriptState {
  std::unordered_map<std::string, AssetScript> scripts;
  std::unordered_map<std::string, int> loads;
  std::unordered_map<std::string, int> downloads;
  int unloadUnusedAssetsCalls = 0;
  // Loads a script keeps pending: their completion handlers hold them.
  std::vector<std::weak_ptr<detail::Operation>> pending;
  // Instances and the template load each one holds.
  std::map<std::weak_ptr<detail::Operation>, AsyncOperationHandle<engine::GameObject>, std::owner_less<>> instances;
};

// Allocated once and never deleted, so destructors that run at process exit can still use it.
ScriptState& Scripts() {
  static ScriptState* state = new ScriptState();
  return *state;
}

// Nothing completes this operation by itself: it stays pending until someone calls End on it. The
// list takes a weak reference, so it does not prolong the operation's life.
std::shared_ptr<detail::Operation> Pending() {
  auto op = std::make_shared<detail::Operation>();
  op->held = true;
  Scripts().pending.push_back(op);
  return op;
}

std::shared_ptr<detail::Operation> ScriptedFailure(const std::string& what, const std::string& key) {
  return detail::FailedOperation(std::make_exception_ptr(IOException("Scripted " + what + " failure of '" + key + "'.")));
}

// Completes a pending operation. Results or error and the status have to be set before the call,
// because the completion handlers run inside it.
void End(detail::Operation& op) {
  // A handler may drop the last handle to the operation; this reference keeps it alive through the
  // remaining lines.
  auto keep = op.shared_from_this();
  op.held = false;
  op.done.TrySetResult();
  op.completed();
  op.completed.Clear();
}

}  // namespace

void ScriptedAssets::Set(const std::string& address, AssetScript script) { Scripts().scripts[address] = std::move(script); }

void ScriptedAssets::Clear() {
  auto& state = Scripts();
  state.scripts.clear();
  state.loads.clear();
  state.downloads.clear();
  // An unfinished operation has not reached the clearing step in End, so what its handlers
  // captured is let go here. The operation itself stays pending. Instances still waiting for their
  // template are in this list as well and lose their handlers too.
  for (const auto& weak : state.pending)
    if (auto op = weak.lock(); op && !op->IsDone()) op->completed.Clear();
  state.pending.clear();
}

int ScriptedAssets::Loads(const std::string& address) {
  auto it = Scripts().loads.find(address);
  return it == Scripts().loads.end() ? 0 : it->second;
}

int ScriptedAssets::Downloads(const std::string& address) {
  auto it = Scripts().downloads.find(address);
  return it == Scripts().downloads.end() ? 0 : it->second;
}

// Counts the load before looking for a script, so unscripted addresses are counted as well.
// neverComplete wins over failLoads, and each failure uses one up: failLoads = 2 gives two failed
// operations, then null, which means an ordinary load.
std::shared_ptr<detail::Operation> detail::ScriptedLoad(const std::string& key) {
  auto& state = Scripts();
  ++state.loads[key];
  auto it = state.scripts.find(key);
  if (it == state.scripts.end()) return nullptr;
  if (it->second.neverComplete) return Pending();
  if (it->second.failLoads > 0) {
    --it->second.failLoads;
    return ScriptedFailure("load", key);
  }
  return nullptr;
}

// The returned task is already completed. An unknown key fails before its script is looked at, and
// failSizeQuery wins over downloadSize.
async::Task<int64_t> Addressables::GetDownloadSizeAsync(const std::string& key) {
  auto size = detail::CataloguedDownloadSize(key);
  if (!size) return async::Task<int64_t>::FromException(std::make_exception_ptr(InvalidKeyException("No Location found for Key=" + key)));
  auto& scripts = Scripts().scripts;
  if (auto it = scripts.find(key); it != scripts.end()) {
    if (it->second.failSizeQuery)
      return async::Task<int64_t>::FromException(
          std::make_exception_ptr(IOException("Scripted size query failure of '" + key + "'.")));
    // Tests whether a size was set, not its value, so a scripted 0 replaces the catalogue's sum
    // too.
    if (it->second.downloadSize) size = it->second.downloadSize;
  }
  return async::Task<int64_t>::FromResult(*size);
}

// The locators append to one list and their return values are ignored, so a key that none of them
// matches gives a successful task, not the InvalidKeyException of the size query.
async::Task<std::vector<ResourceLocation>> Addressables::LoadResourceLocationsAsync(const std::string& key,
                                                                                 std::type_index type) {
  auto& scripts = Scripts().scripts;
  if (auto it = scripts.find(key); it != scripts.end() && it->second.failLocations)
    return async::Task<std::vector<ResourceLocation>>::FromException(
        std::make_exception_ptr(IOException("Scripted location listing failure of '" + key + "'.")));
  std::vector<ResourceLocation> locations;
  for (const auto& locator : ResourceLocators()) locator->Locate(key, type, locations);
  return async::Task<std::vector<ResourceLocation>>::FromResult(std::move(locations));
}

AsyncOperationHandle<engine::Object> Addressables::DownloadDependenciesAsync(const std::string& key) {
  using Handle = AsyncOperationHandle<engine::Object>;
  if (!detail::CataloguedDownloadSize(key))
    return Handle(detail::FailedOperation(std::make_exception_ptr(InvalidKeyException("No Location found for Key=" + key))));
  auto& state = Scripts();
  // Counted once the key is known to the catalogue, and before the script is applied, so failed
  // and pending downloads count too while unknown keys do not.
  ++state.downloads[key];
  if (auto it = state.scripts.find(key); it != state.scripts.end()) {
    if (it->second.neverComplete) return Handle(Pending());
    if (it->second.failDownloads > 0) {
      --it->second.failDownloads;
      return Handle(ScriptedFailure("download", key));
    }
  }
  // Everything is local: the download is done as soon as it starts.
  return CompletedOperation();
}

// Returns a second operation chained to the template's load. It ends when that load does, with a
// fresh copy on success or the load's own exception on failure.
AsyncOperationHandle<engine::GameObject> Addressables::InstantiateAsync(const std::string& address, engine::Transform* parent) {
  auto source = LoadAssetAsync<engine::GameObject>(address);
  auto op = Pending();
  // This handle holds the instance's reference to its template until ReleaseInstance: two
  // instances of one address make a reference count of 2.
  Scripts().instances[op] = source;
  // The instance is captured weakly: if its handles are gone by the time the template arrives, no
  // copy is made. `parent` is a plain pointer and must still exist at that moment.
  source.OnCompleted([weak = std::weak_ptr<detail::Operation>(op), parent](const AsyncOperationHandle<engine::GameObject>& loaded) {
    auto instance = weak.lock();
    if (!instance || instance->IsDone()) return;
    if (auto original = loaded.Result()) {
      instance->results = {engine::Instantiate(*original, parent)};
      instance->status = AsyncOperationStatus::Succeeded;
    } else {
      instance->error = loaded.OperationException();
      instance->status = AsyncOperationStatus::Failed;
    }
    End(*instance);
  });
  return AsyncOperationHandle<engine::GameObject>(std::move(op));
}

bool Addressables::ReleaseInstance(const AsyncOperationHandle<engine::GameObject>& handle) {
  auto& instances = Scripts().instances;
  // An empty handle has no operation to look up and is treated like one that InstantiateAsync did
  // not make.
  auto it = handle.Operation() ? instances.find(handle.Operation()) : instances.end();
  if (it == instances.end() || handle.Operation()->released) {
    engine::EngineLog::LogError("Attempting to release an invalid operation handle.");
    return false;
  }
  // Copied out first, since erasing the entry destroys the map's handle and the template reference
  // is given back last.
  auto source = it->second;
  instances.erase(it);
  handle.Operation()->released = true;
  // There is no copy when the instance failed or is still pending, and the game may have destroyed
  // it already. The template is released in each of these cases.
  if (auto copy = handle.Result(); copy && !copy->IsDestroyed()) engine::Object::Destroy(copy.get());
  Release(source);
  return true;
}

void Addressables::UnloadUnusedAssets() { ++Scripts().unloadUnusedAssetsCalls; }

int Addressables::UnloadUnusedAssetsCalls() { return Scripts().unloadUnusedAssetsCalls; }

}  // namespace platform::assets
