#pragma once
// The chest slots of the chests service, until the chests subsystem exists
// and replaces this with its own service: the chest records the player state
// reads and the chest-updated event. The fake holds the slots and raises the
// event when told.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/event.h"

namespace game::stand_ins {

enum class ChestState : uint8_t { None = 0, Available = 1, Locked = 2, Unlocking = 3 };

enum class ChestSource : uint8_t {
  None = 0,
  ShopChest = 1,
  AcumalativeChest = 2,
  DuelChest = 3,
  FreeChest = 4,
  QuestEventsRewardChest = 5,
  DailyChallengeChest = 6,
  CollectionsChests = 7
};

struct ChestData {
  int32_t Id = 0;
  ChestState State = ChestState::None;
  // The hard-currency price of speeding up the unlock.
  int32_t AcceleratePrice = 0;
  // The chest's table id and its picture's name.
  int16_t StorageId = 0;
  std::string SpriteId;
};

class IChestsService {
 public:
  virtual ~IChestsService() = default;
  platform::Event<const ChestData&> OnChestUpdated;
  // The slots; an empty slot is null.
  virtual const std::vector<std::shared_ptr<ChestData>>& Chests() const = 0;
};

class FakeChestsService final : public IChestsService {
 public:
  const std::vector<std::shared_ptr<ChestData>>& Chests() const override { return chests; }
  void Update(const ChestData& chest) { OnChestUpdated(chest); }

  std::vector<std::shared_ptr<ChestData>> chests = std::vector<std::shared_ptr<ChestData>>(5);
};

}  // namespace game::stand_ins
