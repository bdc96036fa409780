#pragma once
// The opened chests waiting for the opening screen, oldest first, with the
// parameters of the card-reveal order. The opening model writes them; the
// opening presenter reads them through IChestRewardDataAccess.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/cards/simple_card_data.h"
#include "game/player_state/chest_records.h"
#include "platform/di/dependencies.h"
#include "shared_model/structs/item_keys.h"

namespace game::features::chests {

// A won rod the player already owns, and the rod-part cards it turns into.
struct RodToPartsData {
  ::Common::Base::Types::Structs::ItemTypeItemId RodId;
  std::vector<player_state::SimpleCardData> RodPartsData;
  bool operator==(const RodToPartsData&) const = default;
};

struct ChestRewardDataItem {
  std::string ChestSpriteID;
  // In the server's order; the doubled list once a doubling was stored.
  player_state::ChestRewards Rewards;
  player_state::ChestOpenSource ChestOpenSource = player_state::ChestOpenSource::General;
  std::optional<chests::RodToPartsData> RodToPartsData;
  bool HasDoubleFeature = false;
};

struct ChestRewardSortData {
  int32_t CardPackSize = 0;
  int32_t ExceptionalOrBetterCardsPerPack = 0;
  // A fraction, 0 to 1.
  float ProbabilityOfExceptionalOrBetterDrop = 0;
  uint8_t NumberOfFirstNonRareDrops = 0;
  bool operator==(const ChestRewardSortData&) const = default;
};

class IChestRewardDataAccess {
 public:
  virtual ~IChestRewardDataAccess() = default;
  // Absent until the first chest of the run is received.
  virtual const std::optional<chests::ChestRewardSortData>& ChestRewardSortData() const = 0;
  // The oldest queued chest, or null when none waits. Shared, so that a
  // doubling still in flight when it is claimed writes into its own item.
  virtual std::shared_ptr<ChestRewardDataItem> CurrentChestRewardData() const = 0;
  virtual bool IsChestRewardAvailable() const = 0;
};

class ChestRewardData final : public IChestRewardDataAccess {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IChestRewardDataAccess>;

  const std::optional<chests::ChestRewardSortData>& ChestRewardSortData() const override { return _sortData; }
  std::shared_ptr<ChestRewardDataItem> CurrentChestRewardData() const override {
    return _queue.empty() ? nullptr : _queue.front();
  }
  bool IsChestRewardAvailable() const override { return !_queue.empty(); }

  void AddChest(std::string spriteId, player_state::ChestRewards rewards, player_state::ChestOpenSource openSource,
                std::optional<RodToPartsData> rodToParts, bool hasDoubleFeature);
  // The oldest chest, removed; none when the queue is empty.
  std::shared_ptr<ChestRewardDataItem> ConsumeChest();
  void UpdateSortData(const chests::ChestRewardSortData& sortData) { _sortData = sortData; }

 private:
  std::deque<std::shared_ptr<ChestRewardDataItem>> _queue;
  std::optional<chests::ChestRewardSortData> _sortData;
};

}  // namespace game::features::chests
