/*
 * Resolves a location id to a scene name through a stack of sources, the newest asked first. The
 * item constants form the bottom of the stack, and an override saved in the preferences as JSON is
 * added once the base data has arrived. A source that doesn't know an id passes the question down
 * to the one below it. Overrides added at run time are saved under the same key, so the next start
 * can read them back.
 */
#include "game/services/location_loading/location_scene_provider.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/engine/log_console.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::services::location_loading {

using platform::engine::EngineLog;
using platform::storage::PreferencesHolder;

// Reports success even for an unknown id, with an empty name, so the search ends at this source.
// Ids must fit 16 bits, as the lookup narrows them.
bool ItemConstsLocationData::TryGetSceneName(int32_t locationId, std::string& sceneName) const {
  sceneName = _itemConsts->GetLocationName(static_cast<int16_t>(locationId)).value_or(std::string());
  return true;
}

// False, for an absent map or an id not listed, lets the search go on to older sources; an
// override therefore needs to list only the locations it changes.
bool LocationData::TryGetSceneName(int32_t locationId, std::string& sceneName) const {
  sceneName.clear();
  if (!_locationScenes) return false;
  auto it = _locationScenes->find(locationId);
  if (it == _locationScenes->end()) return false;
  sceneName = it->second;
  return true;
}

std::string LocationData::ToJson() const {
  // An absent map is written as null, which FromJson turns back into an absent map, while an empty
  // map becomes an empty object.
  if (!_locationScenes) return "null";
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [id, scene] : *_locationScenes) json[std::to_string(id)] = scene;
  return json.dump();
}

// Accepts the text whole or not at all: one bad key or value throws FormatException, and no
// partial map is returned.
LocationData LocationData::FromJson(std::string_view text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw platform::FormatException(std::string("The override is not JSON: ") + e.what());
  }
  if (json.is_null()) return LocationData(std::nullopt);
  if (!json.is_object()) throw platform::FormatException("The override is not a JSON object.");
  std::map<int32_t, std::string> scenes;
  for (const auto& [key, value] : json.items()) {
    int32_t id = 0;
    // The number must use up the entire key: "12" gives 12, "12a" stops early and is rejected, and
    // a value beyond 32 bits reports an error.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc() || end != key.data() + key.size() || key.empty())
      throw platform::FormatException("The override key '" + key + "' is not a location id.");
    if (!value.is_string()) throw platform::FormatException("The override of location " + key + " is not a scene name.");
    scenes[id] = value.get<std::string>();
  }
  return LocationData(std::move(scenes));
}

LocationSceneProvider::LocationSceneProvider(std::shared_ptr<player_state::ItemConsts> itemConsts,
                                             std::shared_ptr<startup::AppEventsData> appEventsData)
    : _appEventsData(std::move(appEventsData)) {
  // Added before the subscription, whose handler may run at once, so that a saved override lands
  // above the constants.
  AddOverride(std::make_shared<ItemConstsLocationData>(std::move(itemConsts)));
  // The handler captures a raw this; the weak pointer expires with the provider and turns a late
  // event into a no-op.
  std::weak_ptr<int> alive = _alive;
  _appEventsData->OnBaseDataGot.SubscribeOrCall(
      [this, alive] {
        if (alive.lock()) OnBaseDataSynced();
      },
      true);
}

void LocationSceneProvider::AddOverride(std::shared_ptr<ILocationData> overrideData) {
  if (overrideData) _overrides.push_back(std::move(overrideData));
}

void LocationSceneProvider::OnBaseDataSynced() {
  auto& preferences = PreferencesHolder::Current();
  if (!preferences.HasKey(SaveKey)) return;
  // An unreadable override is logged and dropped, leaving names to come from the sources already
  // present.
  try {
    AddOverride(std::make_shared<LocationData>(LocationData::FromJson(preferences.GetString(SaveKey))));
  } catch (const std::exception& e) {
    EngineLog::LogError("[" + std::string(LogTag) + "] Could not load the location override. Reason: " +
                        platform::ExceptionToString(e));
  }
}

std::string LocationSceneProvider::GetLocationSceneName(int32_t locationId) const {
  std::string sceneName;
  // Runs from the back, so when two overrides name the same location the one added last wins.
  for (auto it = _overrides.rbegin(); it != _overrides.rend(); ++it)
    if ((*it)->TryGetSceneName(locationId, sceneName)) return sceneName;
  EngineLog::LogError("[" + std::string(LogTag) + "]Could not find a scene for location id " + std::to_string(locationId) +
                      " in any of the overrides");
  return {};
}

// A failed save is only logged; the override still applies for the current session.
void LocationSceneProvider::AddAndSaveOverride(LocationData overrideData) {
  try {
    auto& preferences = PreferencesHolder::Current();
    preferences.SetString(SaveKey, overrideData.ToJson());
    preferences.Save();
  } catch (const std::exception& e) {
    EngineLog::LogError("[" + std::string(LogTag) + "] Could not save the location override. Reason: " +
                        platform::ExceptionToString(e));
  }
  // Moved only here, after ToJson has read the data.
  AddOverride(std::make_shared<LocationData>(std::move(overrideData)));
}

void LocationSceneProvider::RemoveExtraOverrides() {
  PreferencesHolder::Current().DeleteKey(SaveKey);
  while (_overrides.size() > 2) _overrides.pop_back();
}

}  // namespace game::services::location_loading
