/*
 * Runs each load, save or clear to its end on the calling thread and wraps the outcome, a result
 * or an exception, in a finished task. A load first looks for the in-memory copy under a shared
 * lock and reads the preference under the exclusive one only when there is none. Saves and clears
 * hold the exclusive lock across both the copy and the preference, so no load sees one changed
 * without the other.
 */
#include "game/features/quest_events/cache/quest_event_local_data_saver.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/networking/local_preferences.h"
#include "libs/foundation/log.h"

namespace game::features::quest_events {

using Orvendal::Logger::Log;
using platform::async::Task;

namespace {

constexpr std::string_view CacheTypeName = "QuestEventCache";

bool IsBlank(std::string_view text) {
  // Empty text counts as blank too. The cast is needed because isspace is undefined for negative
  // char values.
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

std::unique_lock<std::shared_timed_mutex> WriteLock(std::shared_timed_mutex& lock, std::chrono::milliseconds wait) {
  std::unique_lock guard(lock, std::defer_lock);
  if (!guard.try_lock_for(wait)) throw TimeoutException("Could not acquire write lock in time");
  // The lock stays held by the returned guard, so the caller must keep it in a named variable
  // until its work is done.
  return guard;
}

}  // namespace

QuestEventLocalDataSaver::QuestEventLocalDataSaver(std::shared_ptr<networking::LocalPreferences> preferences,
                                                   std::chrono::milliseconds lockWait)
    : _preferences(std::move(preferences)), _lockWait(lockWait) {}

Task<std::optional<QuestEventCache>> QuestEventLocalDataSaver::LoadFromCacheAsync() {
  try {
    return Task<std::optional<QuestEventCache>>::FromResult(Load());
  } catch (...) {
    return Task<std::optional<QuestEventCache>>::FromException(std::current_exception());
  }
}

Task<void> QuestEventLocalDataSaver::SaveToCacheAsync(QuestEventCache cache) {
  try {
    Save(std::move(cache));
    return Task<void>::CompletedTask();
  } catch (...) {
    return Task<void>::FromException(std::current_exception());
  }
}

Task<void> QuestEventLocalDataSaver::ClearCacheAsync() {
  try {
    Clear();
    return Task<void>::CompletedTask();
  } catch (...) {
    return Task<void>::FromException(std::current_exception());
  }
}

std::optional<QuestEventCache> QuestEventLocalDataSaver::Load() {
  {
    // This guard's block must end before the exclusive lock is requested: the mutex cannot upgrade
    // a shared hold, and the thread would wait on itself until the time-out. A load can therefore
    // wait up to twice `_lockWait`.
    std::shared_lock guard(_readerWriterLock, std::defer_lock);
    if (!guard.try_lock_for(_lockWait)) throw TimeoutException("Could not acquire read lock in time");
    if (_lastSavedData) return _lastSavedData;
  }
  const auto guard = WriteLock(_readerWriterLock, _lockWait);
  // Another load may have read it between the two locks.
  if (_lastSavedData) return _lastSavedData;
  // An empty result is remembered as well, so unreadable text is logged once and not at every
  // load.
  _lastSavedData = ReadStored();
  return _lastSavedData;
}

void QuestEventLocalDataSaver::Save(QuestEventCache cache) {
  const auto guard = WriteLock(_readerWriterLock, _lockWait);
  _lastSavedData = std::move(cache);
  // Serialized from the member because `cache` has been moved from.
  _preferences->Plain().SetString(Key, _lastSavedData->ToJson());
}

void QuestEventLocalDataSaver::Clear() {
  const auto guard = WriteLock(_readerWriterLock, _lockWait);
  _lastSavedData.reset();
  _preferences->Plain().DeleteKey(Key);
}

QuestEventCache QuestEventLocalDataSaver::ReadStored() const {
  const auto& preferences = _preferences->Plain();
  // A missing key is the normal state before the first save, so it is not logged.
  if (!preferences.HasKey(Key)) return QuestEventCache::Empty();
  const std::string text = preferences.GetString(Key);
  if (IsBlank(text)) {
    Log::Error("{0}", fmt::format("Could not load json, empty string stored at key {}", Key));
    return QuestEventCache::Empty();
  }
  // Left stored as it is: the next save replaces it.
  if (auto stored = QuestEventCache::FromJson(text)) return std::move(*stored);
  Log::Error("{0}", fmt::format("Could not deserialize object of type {} from json:\r\n\r\n{}", CacheTypeName, text));
  return QuestEventCache::Empty();
}

}  // namespace game::features::quest_events
