#include "game/features/quest_events/model/new_quest_event_persistence_model.h"

#include <utility>

#include "game/networking/local_preferences.h"

namespace game::features::quest_events {

NewQuestEventPersistenceModel::NewQuestEventPersistenceModel(std::shared_ptr<networking::LocalPreferences> preferences)
    : _preferences(std::move(preferences)) {}

bool NewQuestEventPersistenceModel::HasCachedNewEvent() const { return _preferences->Plain().HasKey(CachedNewEventSaveKey); }

uint8_t NewQuestEventPersistenceModel::DequeueCachedNewEvent() {
  auto& store = _preferences->Plain();
  const int value = store.GetInt(CachedNewEventSaveKey, 0);
  store.DeleteKey(CachedNewEventSaveKey);
  store.Save();
  return static_cast<uint8_t>(value & 0xFF);
}

bool NewQuestEventPersistenceModel::TryDequeueCachedNewEvent(uint8_t& eventId) {
  if (!HasCachedNewEvent()) {
    eventId = 0;
    return false;
  }
  eventId = DequeueCachedNewEvent();
  return true;
}

// Each change is saved at once: an id left on disk after its start would be
// started again at the next run, where the server refuses it as a second
// event and the game resets.
void NewQuestEventPersistenceModel::CacheNewEvent(uint8_t eventId) {
  _preferences->Plain().SetInt(CachedNewEventSaveKey, eventId);
  _preferences->Plain().Save();
}

void NewQuestEventPersistenceModel::ClearCachedEvent() {
  _preferences->Plain().DeleteKey(CachedNewEventSaveKey);
  _preferences->Plain().Save();
}

}  // namespace game::features::quest_events
