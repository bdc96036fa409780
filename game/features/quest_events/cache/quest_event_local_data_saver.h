#pragma once
// Keeps the seen state in the plain preferences under one key, with an
// in-memory copy so the preference is read only while no copy is held. A
// reader-writer lock guards both; every wait for it gives up after a span
// (10 seconds in the game) with a time-out error and changes nothing.
#include <chrono>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string_view>

#include "game/features/quest_events/cache/quest_event_cache.h"
#include "platform/di/dependencies.h"
#include "platform/system/exceptions.h"

namespace game::networking {
class LocalPreferences;
}

namespace game::features::quest_events {

class TimeoutException final : public platform::SystemException {
 public:
  explicit TimeoutException(std::string message) : SystemException(std::move(message)) {}
  std::string_view name() const noexcept override { return "TimeoutException"; }
};

class QuestEventLocalDataSaver final : public IQuestEventLocalDataSaver {
 public:
  using Dependencies = platform::di::Deps<networking::LocalPreferences>;
  using Interfaces = platform::di::Contracts<IQuestEventLocalDataSaver>;

  static constexpr std::string_view Key = "QuestEventViewLocalData";
  static constexpr std::chrono::milliseconds DefaultLockWait{std::chrono::seconds(10)};

  explicit QuestEventLocalDataSaver(std::shared_ptr<networking::LocalPreferences> preferences,
                                    std::chrono::milliseconds lockWait = DefaultLockWait);

  platform::async::Task<std::optional<QuestEventCache>> LoadFromCacheAsync() override;
  platform::async::Task<void> SaveToCacheAsync(QuestEventCache cache) override;
  platform::async::Task<void> ClearCacheAsync() override;

 private:
  std::optional<QuestEventCache> Load();
  void Save(QuestEventCache cache);
  void Clear();
  // The stored cache, or the empty one with an error line when it cannot be read.
  QuestEventCache ReadStored() const;

  const std::shared_ptr<networking::LocalPreferences> _preferences;
  const std::chrono::milliseconds _lockWait;
  std::shared_timed_mutex _readerWriterLock;
  std::optional<QuestEventCache> _lastSavedData;
};

}  // namespace game::features::quest_events
