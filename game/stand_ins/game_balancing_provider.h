#pragma once
// The balance lookups the player state reads, until the balancing services
// exist: only the columns read here, in the order of their tables.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "libs/serializer/collection_types.h"
#include "shared_model/structs/item_keys.h"

namespace game::stand_ins {

using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

struct FishBalancing {
  int16_t LocationId = 0;
};

struct RodBalancing {
  std::vector<int16_t> LocationsId;
  std::string SpriteId;
};

struct AreaBalancing {
  std::string SpriteId;
};

// The area's reward chest row (a chest of type Location).
struct AreaRewardChest {
  std::string SpriteId;
};

class IGameBalancingProvider {
 public:
  virtual ~IGameBalancingProvider() = default;
  // Keyed by the fish's identity, in fish-table order.
  virtual const Orvendal::Types::Dictionary<ItemTypeItemId, FishBalancing>& GetAllFishes() const = 0;
  // Keyed by the rod's identity, in rod-table order.
  virtual const Orvendal::Types::Dictionary<ItemTypeItemId, RodBalancing>& GetAllRods() const = 0;
  // Keyed by area id.
  virtual const Orvendal::Types::Dictionary<int16_t, AreaBalancing>& GetAllAreas() const = 0;
  // Null when the table has no such row.
  virtual const FishBalancing* GetFishBalancing(int16_t fishId) const = 0;
  virtual const RodBalancing* GetRodBalancing(int16_t rodId) const = 0;
  virtual const AreaRewardChest* GetAreaRewardChest(int16_t areaId) const = 0;
  virtual int32_t GetStarsNeededToUnlockArea(int16_t areaId) const = 0;
};

// Balance rows held in memory, filled by hand, from a JSON fixture or from
// the balance store. The JSON form:
//   {"fishes": [{"id": 1, "location": 2}], "rods": [{"id": 1, "locations": [3], "sprite": "r1"}],
//    "areas": [{"id": 1, "sprite": "a1", "stars": 0, "chest": "c1"}]}
// An area without "chest" has no reward chest row.
class FakeGameBalancingProvider final : public IGameBalancingProvider {
 public:
  static std::shared_ptr<FakeGameBalancingProvider> FromJsonFile(const std::string& path);
  // Replaces every row with those of the store's fish, rod, area and chest
  // tables, in table order; the store as it is now, so once it has synced.
  void ReloadFromStore();

  const Orvendal::Types::Dictionary<ItemTypeItemId, FishBalancing>& GetAllFishes() const override { return fishes; }
  const Orvendal::Types::Dictionary<ItemTypeItemId, RodBalancing>& GetAllRods() const override { return rods; }
  const Orvendal::Types::Dictionary<int16_t, AreaBalancing>& GetAllAreas() const override { return areas; }
  const FishBalancing* GetFishBalancing(int16_t fishId) const override;
  const RodBalancing* GetRodBalancing(int16_t rodId) const override;
  const AreaRewardChest* GetAreaRewardChest(int16_t areaId) const override { return chests.Find(areaId); }
  int32_t GetStarsNeededToUnlockArea(int16_t areaId) const override;

  Orvendal::Types::Dictionary<ItemTypeItemId, FishBalancing> fishes;
  Orvendal::Types::Dictionary<ItemTypeItemId, RodBalancing> rods;
  Orvendal::Types::Dictionary<int16_t, AreaBalancing> areas;
  Orvendal::Types::Dictionary<int16_t, AreaRewardChest> chests;
  Orvendal::Types::Dictionary<int16_t, int32_t> starsToUnlock;
};

}  // namespace game::stand_ins
