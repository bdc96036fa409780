#pragma once
// One event id whose start had to wait, kept in the preferences so that it
// survives a restart; a newer id replaces it.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/di/dependencies.h"

namespace game::networking {
class LocalPreferences;
}

namespace game::features::quest_events {

class INewQuestEventPersistenceModel {
 public:
  virtual ~INewQuestEventPersistenceModel() = default;
  // Takes the waiting id out of the store; false and 0 when none waits.
  virtual bool TryDequeueCachedNewEvent(uint8_t& eventId) = 0;
  virtual void CacheNewEvent(uint8_t eventId) = 0;
  virtual void ClearCachedEvent() = 0;
};

class NewQuestEventPersistenceModel final : public INewQuestEventPersistenceModel {
 public:
  using Dependencies = platform::di::Deps<networking::LocalPreferences>;
  using Interfaces = platform::di::Contracts<INewQuestEventPersistenceModel>;

  static constexpr std::string_view CachedNewEventSaveKey = "CachedNewEvent";

  explicit NewQuestEventPersistenceModel(std::shared_ptr<networking::LocalPreferences> preferences);

  bool HasCachedNewEvent() const;
  // The stored value's low byte (0 when absent); the key is gone afterwards.
  uint8_t DequeueCachedNewEvent();
  bool TryDequeueCachedNewEvent(uint8_t& eventId) override;
  void CacheNewEvent(uint8_t eventId) override;
  void ClearCachedEvent() override;

 private:
  const std::shared_ptr<networking::LocalPreferences> _preferences;
};

}  // namespace game::features::quest_events
