/*
 * Answers balancing lookups from in-memory tables, filled either from a JSON file or by direct Add
 * calls. Fish and rods are keyed by item type and id together, areas by id alone. An id that was
 * not added yields null, an empty optional or zero stars, with no exception.
 */
#include "game/player_state/testing/fake_game_balancing_provider.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/system/exceptions.h"

namespace game::player_state::testing {

using ::Common::Base::Types::Enums::ItemType;

// An unopenable file throws IOException, malformed JSON throws from the parser, and an entry
// without "id" throws from at(). A missing section is read as an empty array and adds nothing.
std::shared_ptr<FakeGameBalancingProvider> FakeGameBalancingProvider::FromJsonFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw platform::IOException("cannot open " + path);
  const auto json = nlohmann::json::parse(in);
  auto provider = std::make_shared<FakeGameBalancingProvider>();
  for (const auto& fish : json.value("fishes", nlohmann::json::array()))
    provider->AddFish(fish.at("id").get<int16_t>(), fish.value("location", int16_t{0}));
  for (const auto& rod : json.value("rods", nlohmann::json::array()))
    provider->AddRod(rod.at("id").get<int16_t>(), rod.value("locations", std::vector<int16_t>{}), rod.value("sprite", ""));
  for (const auto& area : json.value("areas", nlohmann::json::array())) {
    const auto id = area.at("id").get<int16_t>();
    provider->areas.try_emplace(id, area.value("sprite", ""));
    provider->starsToUnlock.try_emplace(id, area.value("stars", 0));
    // Stored only when given, so that an area without a chest gets an empty optional later. An
    // area with just id 3 and stars 12 has an empty sprite and no chest.
    if (area.contains("chest")) provider->chests.try_emplace(id, AreaRewardChest{area.at("chest").get<std::string>()});
  }
  return provider;
}

void FakeGameBalancingProvider::AddFish(int16_t id, int16_t locationId, std::string sprite) {
  fishes.try_emplace(ItemTypeItemId(ItemType::Fish, id), std::make_shared<FakeFishConfig>(locationId, std::move(sprite)));
}

void FakeGameBalancingProvider::AddRod(int16_t id, std::vector<int16_t> locations, std::string sprite) {
  rods.try_emplace(ItemTypeItemId(ItemType::Rod, id), std::make_shared<FakeRodConfig>(std::move(locations), std::move(sprite)));
}

FishConfigPtr FakeGameBalancingProvider::GetFishBalancing(int16_t fishId) const {
  // Find gives a pointer that is null on a miss, so it is tested before the shared pointer is
  // copied out.
  const FishConfigPtr* fish = fishes.Find(ItemTypeItemId(ItemType::Fish, fishId));
  return fish ? *fish : nullptr;
}

RodConfigPtr FakeGameBalancingProvider::GetRodBalancing(int32_t rodId) const {
  // Keys hold 16-bit ids, so the given id must fit that range to find its own rod.
  const RodConfigPtr* rod = rods.Find(ItemTypeItemId(ItemType::Rod, static_cast<int16_t>(rodId)));
  return rod ? *rod : nullptr;
}

std::optional<AreaRewardChest> FakeGameBalancingProvider::GetAreaRewardChestDescription(int32_t areaId) const {
  const AreaRewardChest* chest = chests.Find(areaId);
  return chest ? std::optional<AreaRewardChest>(*chest) : std::nullopt;
}

int32_t FakeGameBalancingProvider::GetStarsNeededToUnlockArea(int32_t areaId) const {
  const int32_t* stars = starsToUnlock.Find(areaId);
  return stars ? *stars : 0;
}

}  // namespace game::player_state::testing
