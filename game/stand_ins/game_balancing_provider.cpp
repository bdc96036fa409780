/*
 * Fills the in-memory balance tables from a JSON fixture or from the storage tables, then answers
 * lookups from them. Both routes add rows with try_emplace, so the first row for a key wins over
 * later duplicates. Row lookups hand out pointers into the dictionaries, which must not be kept
 * across a reload.
 */
#include "game/stand_ins/game_balancing_provider.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/system/exceptions.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::stand_ins {

using ::Common::Base::Types::Enums::ItemType;

// A missing section counts as empty and a missing optional column takes its default, but a row
// without "id" throws, as does malformed JSON.
std::shared_ptr<FakeGameBalancingProvider> FakeGameBalancingProvider::FromJsonFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw platform::IOException("cannot open " + path);
  const auto json = nlohmann::json::parse(in);
  auto provider = std::make_shared<FakeGameBalancingProvider>();
  for (const auto& fish : json.value("fishes", nlohmann::json::array()))
    provider->fishes.try_emplace(ItemTypeItemId(ItemType::Fish, fish.at("id").get<int16_t>()),
                                 FishBalancing{fish.value("location", int16_t{0})});
  for (const auto& rod : json.value("rods", nlohmann::json::array()))
    provider->rods.try_emplace(ItemTypeItemId(ItemType::Rod, rod.at("id").get<int16_t>()),
                               RodBalancing{rod.value("locations", std::vector<int16_t>{}), rod.value("sprite", "")});
  // One entry feeds up to three dictionaries under the same id. For example, {"id": 4, "stars": 5}
  // gives an area with an empty sprite, a threshold of 5 and no chest row.
  for (const auto& area : json.value("areas", nlohmann::json::array())) {
    const auto id = area.at("id").get<int16_t>();
    provider->areas.try_emplace(id, AreaBalancing{area.value("sprite", "")});
    provider->starsToUnlock.try_emplace(id, area.value("stars", 0));
    if (area.contains("chest")) provider->chests.try_emplace(id, AreaRewardChest{area.at("chest").get<std::string>()});
  }
  return provider;
}

// Starts from a blank provider because try_emplace leaves existing keys alone: without that, old
// values would outlive the reload.
void FakeGameBalancingProvider::ReloadFromStore() {
  namespace Grids = ::Common::Storage::GridStorageItems;
  *this = FakeGameBalancingProvider();
  const auto fishTable = Grids::FishGSI::Instance();
  for (const auto& key : fishTable->Keys()) fishes.try_emplace(key, FishBalancing{fishTable->Get(key)->LocationId()});
  const auto rodTable = Grids::RodGSI::Instance();
  for (const auto& key : rodTable->Keys()) {
    const auto row = rodTable->Get(key);
    rods.try_emplace(key, RodBalancing{row->LocationIds(), row->SpriteId()});
  }
  const auto areaTable = Grids::Location::LocationGSI::Instance();
  for (const int16_t id : areaTable->Keys()) {
    const auto row = areaTable->Get(id);
    areas.try_emplace(id, AreaBalancing{row->SpriteId()});
    starsToUnlock.try_emplace(id, row->Stars());
  }
  // The first chest of type Location of each area is its reward chest.
  const auto chestTable = Grids::Chest::ChestGSI::Instance();
  for (const auto& key : chestTable->Keys()) {
    const auto row = chestTable->Get(key);
    // Chests of other types are skipped before the insert, since one of them could otherwise take
    // the area's single place first.
    if (row->Type() == ::Common::Base::Types::Enums::ChestTypeEnum::Location)
      chests.try_emplace(row->LocationId(), AreaRewardChest{row->SpriteId()});
  }
}

const FishBalancing* FakeGameBalancingProvider::GetFishBalancing(int16_t fishId) const {
  // Rows are keyed by item type and id together, so the bare id is wrapped first.
  return fishes.Find(ItemTypeItemId(ItemType::Fish, fishId));
}

const RodBalancing* FakeGameBalancingProvider::GetRodBalancing(int16_t rodId) const {
  return rods.Find(ItemTypeItemId(ItemType::Rod, rodId));
}

// An unknown area gives 0, which a caller cannot tell from an area that needs no stars.
int32_t FakeGameBalancingProvider::GetStarsNeededToUnlockArea(int16_t areaId) const {
  const int32_t* stars = starsToUnlock.Find(areaId);
  return stars ? *stars : 0;
}

}  // namespace game::stand_ins
