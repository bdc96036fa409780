#include "game/fishing/scene/fish_prefab_manager.h"

#include <string>

#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace game::fishing {

using platform::async::Task;

namespace {

void Show(FishController& fish) {
  if (!fish.gameObject().activeSelf()) fish.gameObject().SetActive(true);
}

}  // namespace

FishPrefabManager::FishPrefabManager(std::shared_ptr<FishGameObjectFactory> factory,
                                     std::shared_ptr<platform::async::CancellationTokenSource> applicationCancellation)
    : _factory(std::move(factory)), _applicationCancellation(std::move(applicationCancellation)) {}

FishPrefabManager::~FishPrefabManager() { UnloadCurrentFish(); }

bool FishPrefabManager::Exists(const std::shared_ptr<FishController>& fish) {
  return fish && fish->HasOwner() && !platform::engine::Object::IsNull(&fish->gameObject());
}

void FishPrefabManager::Log(const char* method, std::string_view text) const {
  platform::engine::EngineLog::Log("FishPrefabManager " + std::string(method) + " " +
                                   (_lastId ? std::to_string(*_lastId) : std::string()) + std::string(text));
}

void FishPrefabManager::ThrowIfCancellationRequested() const {
  if (_applicationCancellation) _applicationCancellation->Token().ThrowIfCancellationRequested();
}

bool FishPrefabManager::PreloadNeeded(int16_t id) const { return !_lastId || *_lastId != id || !Exists(_cachedFish); }

bool FishPrefabManager::LoadingCompleted() const { return _preloadTask && _preloadTask->IsCompleted(); }

void FishPrefabManager::UnloadCurrentFish() {
  if (Exists(_cachedFish)) platform::engine::Object::Destroy(&_cachedFish->gameObject());
  // Destruction waits for the frame's end; from now on the fish is gone.
  _cachedFish.reset();
}

Task<> FishPrefabManager::Preload(int16_t id) {
  platform::engine::EngineLog::Log("FishPrefabManager Preload " + std::to_string(id));
  ThrowIfCancellationRequested();
  if (PreloadNeeded(id)) {
    // A load of this fish under way already serves this call too.
    const bool joins = _preloadTask && !_preloadTask->IsCompleted() && _preloadTaskId == id;
    if (!joins) {
      _preloadTask.reset();
      UnloadCurrentFish();
      _preloadTask = _factory->Create(FishLoadData(id, false));
      _preloadTaskId = id;
    }
    const auto task = *_preloadTask;
    const std::weak_ptr<char> alive = _lifetime;
    auto fish = co_await task;
    if (alive.expired()) {
      // The manager went with its scene while the fish loaded.
      if (Exists(fish)) platform::engine::Object::Destroy(&fish->gameObject());
      throw platform::OperationCanceledException();
    }
    if (!_preloadTask || *_preloadTask != task) {
      // A preload of another fish (or an unload) came while this one loaded:
      // its object is not kept, so at most one fish object exists.
      if (Exists(fish) && fish != _cachedFish) platform::engine::Object::Destroy(&fish->gameObject());
      ThrowIfCancellationRequested();
      co_return;
    }
    _cachedFish = fish;
    ThrowIfCancellationRequested();
    if (Exists(_cachedFish)) _cachedFish->gameObject().SetActive(false);
  }
  _lastId = id;
}

Task<std::shared_ptr<FishController>> FishPrefabManager::GetPreloadedFishInstance() {
  constexpr const char* method = "GetPreloadedFishInstance";
  Log(method);
  ThrowIfCancellationRequested();
  if (Exists(_cachedFish)) {
    Show(*_cachedFish);
    Log(method, " Returning from cache");
    co_return _cachedFish;
  }
  const std::weak_ptr<char> alive = _lifetime;
  while (_preloadTask) {
    const auto task = *_preloadTask;
    auto fish = co_await task;
    if (alive.expired()) throw platform::OperationCanceledException();
    ThrowIfCancellationRequested();
    // A preload of another fish replaced this one while it loaded: its fish
    // is not kept, the new one is awaited instead.
    if (_preloadTask && *_preloadTask != task) continue;
    // A finished load's fish counts only while it is the kept one: after an
    // unload the task still holds the destroyed fish.
    if (Exists(fish) && fish == _cachedFish) {
      Show(*fish);
      Log(method, " Returning from existing preload task");
      co_return fish;
    }
    break;
  }
  if (_lastId) {
    Log(method, " Preload invalid, attempt to preload manually");
    co_await Preload(*_lastId);
    ThrowIfCancellationRequested();
    if (Exists(_cachedFish)) {
      Log(method, " Manual preload saved us");
      Show(*_cachedFish);
      co_return _cachedFish;
    }
    Log(method, " Manual preload failed");
  }
  throw platform::InvalidOperationException("Can not get preloaded fish instance, no preload call was made");
}

}  // namespace game::fishing
