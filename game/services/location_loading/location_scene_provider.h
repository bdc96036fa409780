#pragma once
// Which scene belongs to a location: a stack of override layers asked from
// the top down. The bottom layer answers every id from the area table; a
// saved override (the preference "locationOverride", a JSON object of
// decimal ids to scene names) is restored once the start-up data is in;
// developer cheats push and remove more.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/player_state/item_consts.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/dependencies.h"

namespace game::services::location_loading {

class ILocationData {
 public:
  virtual ~ILocationData() = default;
  virtual bool TryGetSceneName(int32_t locationId, std::string& sceneName) const = 0;
};

// Answers every id with the area's name (nothing for an unknown area).
class ItemConstsLocationData final : public ILocationData {
 public:
  explicit ItemConstsLocationData(std::shared_ptr<player_state::ItemConsts> itemConsts) : _itemConsts(std::move(itemConsts)) {}
  bool TryGetSceneName(int32_t locationId, std::string& sceneName) const override;

 private:
  std::shared_ptr<player_state::ItemConsts> _itemConsts;
};

class LocationData final : public ILocationData {
 public:
  using Scenes = std::optional<std::map<int32_t, std::string>>;
  explicit LocationData(Scenes locationScenes) : _locationScenes(std::move(locationScenes)) {}
  bool TryGetSceneName(int32_t locationId, std::string& sceneName) const override;
  const Scenes& AsDictionary() const { return _locationScenes; }
  // The saved form; null scenes are "null".
  std::string ToJson() const;
  // FormatException for anything but an object of decimal ids to strings (or "null").
  static LocationData FromJson(std::string_view json);

 private:
  Scenes _locationScenes;
};

class ILocationSceneProvider {
 public:
  virtual ~ILocationSceneProvider() = default;
  virtual std::string GetLocationSceneName(int32_t locationId) const = 0;
};

class LocationSceneProvider final : public ILocationSceneProvider {
 public:
  static constexpr std::string_view SaveKey = "locationOverride";
  static constexpr std::string_view LogTag = "LocationSceneProvider";
  using Dependencies = platform::di::Deps<player_state::ItemConsts, startup::AppEventsData>;
  using Interfaces = platform::di::Contracts<ILocationSceneProvider>;

  LocationSceneProvider(std::shared_ptr<player_state::ItemConsts> itemConsts, std::shared_ptr<startup::AppEventsData> appEventsData);

  std::string GetLocationSceneName(int32_t locationId) const override;
  // Stored (and saved at once) before it is pushed; pushed also when storing fails.
  void AddAndSaveOverride(LocationData overrideData);
  // Deletes the stored override and keeps the bottom two layers.
  void RemoveExtraOverrides();
  size_t LayerCount() const { return _overrides.size(); }

 private:
  void AddOverride(std::shared_ptr<ILocationData> overrideData);
  void OnBaseDataSynced();

  std::vector<std::shared_ptr<ILocationData>> _overrides;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace game::services::location_loading
