/*
 * Turns the fish and rod balance tables into lookups between items and areas in both directions
 * once storage has synced. Getters answer from those lookups or directly from the balancing
 * provider, and lookups that log a miss share one line format. The validator searches the same
 * per-area fish lists.
 */
#include "game/player_state/item_consts.h"

#include <algorithm>

#include "platform/engine/log_console.h"
#include "platform/system/format.h"

namespace game::player_state {

ItemConsts::ItemConsts(std::shared_ptr<startup::AppEventsData> appEventsData,
                       std::shared_ptr<IGameBalancingProvider> gameBalancingProvider)
    : _appEventsData(std::move(appEventsData)), _gameBalancingProvider(std::move(gameBalancingProvider)) {
  CategoryNames.try_emplace(ShopItemType::Offers, "Offers");
  CategoryNames.try_emplace(ShopItemType::Lures, "Lures");
  CategoryNames.try_emplace(ShopItemType::Boosters, "Boosters");
  CategoryNames.try_emplace(ShopItemType::Packs, "Packs");
  CategoryNames.try_emplace(ShopItemType::Currencies, "Currencies");
  // The handler may run inside this call, so the provider it reads must already be set. A later
  // run finds _alive expired once this object is gone and returns before using this.
  _appEventsData->OnStorageSynced.SubscribeOrCall(
      [this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) OnStorageSynced();
      },
      true);
}

void ItemConsts::OnStorageSynced() {
  for (const auto& [fish, config] : _gameBalancingProvider->GetAllFishes()) {
    const int16_t location = config->LocationId();
    // A fish with area 0 gets no entry here, so GetFishLocation logs and returns 0 for it, yet it
    // is still listed under area 0 below and stays valid for CustomFishValidator.
    if (location != 0) LocationByFishId.try_emplace(fish.ItemId, location);
    FishIdByLocation[location].push_back(fish.ItemId);
  }
  LocationsByRodId.clear();
  RodIdByLocation.clear();
  for (const auto& [rod, config] : _gameBalancingProvider->GetAllRods()) {
    LocationsByRodId[rod.ItemId] = config->LocationsId();
    // Rod 5 with areas 1 and 2 is appended to the lists of both, so a rod can appear under several
    // areas.
    for (const int16_t area : config->LocationsId()) RodIdByLocation[area].push_back(rod.ItemId);
  }
}

int16_t ItemConsts::GetFishLocation(int16_t fishId) const {
  return GetItemFromDictionary(fishId, LocationByFishId, "No fish with id");
}

std::optional<std::string> ItemConsts::GetLocationName(int16_t locationId) const {
  if (const auto* sprite = _gameBalancingProvider->GetAllAreas().Find(locationId)) return *sprite;
  LogNotFound(std::to_string(locationId), "Unknown");
  return std::nullopt;
}

std::string ItemConsts::GetRodSpritePath(int16_t rodId) const {
  const auto rod = _gameBalancingProvider->GetRodBalancing(rodId);
  return rod ? rod->SpriteId() : std::string();
}

void ItemConsts::LogNotFound(const std::string& key, std::string_view noFoundMessage) {
  platform::engine::EngineLog::LogError(
      platform::FormatText("[{0}] [{1}] {2}", std::string_view("ItemConsts"), key, noFoundMessage));
}

bool CustomFishValidator::IsFishIdValid(int32_t fishId) const {
  // Ids are compared at full width without narrowing: 65537 does not match fish 1, though it would
  // become 1 as int16_t.
  for (const auto& [area, fishes] : _itemConsts->FishIdByLocation)
    if (std::find(fishes.begin(), fishes.end(), fishId) != fishes.end()) return true;
  return false;
}

}  // namespace game::player_state
