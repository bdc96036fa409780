#pragma once
// The chests service for tests of the modules that read its entries: the
// entries are set by the test, and the chest-updated event is raised when told.
#include <memory>
#include <optional>
#include <vector>

#include "game/player_state/chest_records.h"

namespace game::player_state::testing {

class FakeChestsService final : public IChestsService {
 public:
  void Setup(const std::optional<std::vector<::Common::Protocol::Data::ChestSlotDTO>>&) override { ++setups; }
  const std::vector<ChestDataPtr>& Chests() const override { return chests; }
  int32_t GetRealAccumulativeValue() const override { return accumulativeValue; }
  void Update(const ChestData& chest) { OnChestUpdated(chest); }

  std::vector<ChestDataPtr> chests = std::vector<ChestDataPtr>(5);
  int setups = 0;
  int32_t accumulativeValue = 0;
};

}  // namespace game::player_state::testing
