#pragma once
// The collection rewards that wait to be claimed, mirrored from the server's
// markers: star-track steps (held as the client's step index, one below the
// server's number) and first catches of a fish. Only a response's delta
// removes an entry; a claim itself never does. The three star values follow
// the inventory.
#include <cstdint>
#include <memory>

#include "libs/game_utils/reactive_unique_collection.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::player_state {
class UserInventory;
}

namespace game::services::collection_rewards {

struct PendingStarReward {
  int16_t StepId = 0;
  bool operator==(const PendingStarReward&) const = default;
};

struct PendingFishReward {
  int16_t FishId = 0;
  bool operator==(const PendingFishReward&) const = default;
};

class ICollectionRewardsData {
 public:
  virtual ~ICollectionRewardsData() = default;
  virtual const platform::reactive::ReactiveCollection<PendingStarReward>& PendingRewardStarSteps() const = 0;
  virtual const platform::reactive::ReactiveCollection<PendingFishReward>& PendingRewardNewFishes() const = 0;
  // The player's total stars.
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& StarsCount() const = 0;
  // The player's current step index on the track.
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& StarProgressStep() const = 0;
  // The stars the player last saw on the progress bar.
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& LastViewedStarProgress() const = 0;
  virtual bool HasAnyPendingReward() const = 0;
  virtual bool HasPendingNewFishReward() const = 0;
  virtual bool HasPendingStarStepReward() const = 0;
  virtual bool HasPendingStarStepReward(int16_t stepId) const = 0;
  virtual bool HasPendingNewFishReward(int16_t fishId) const = 0;
  // The smallest pending step index; -1 when none waits.
  virtual int32_t GetFirstUnclaimedStep() const = 0;
};

class CollectionRewardsData final : public ICollectionRewardsData {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory>;
  using Interfaces = platform::di::Contracts<ICollectionRewardsData>;

  explicit CollectionRewardsData(std::shared_ptr<player_state::UserInventory> userInventory);
  ~CollectionRewardsData() override;
  CollectionRewardsData(const CollectionRewardsData&) = delete;
  CollectionRewardsData& operator=(const CollectionRewardsData&) = delete;

  // The writable lists; the collection rewards model alone writes them.
  Quellbay::Utils::ReactiveUniqueCollection<PendingStarReward>& PendingRewardStarStepsAccess() { return _pendingStarSteps; }
  Quellbay::Utils::ReactiveUniqueCollection<PendingFishReward>& PendingRewardNewFishesAccess() { return _pendingNewFishes; }

  const platform::reactive::ReactiveCollection<PendingStarReward>& PendingRewardStarSteps() const override { return _pendingStarSteps; }
  const platform::reactive::ReactiveCollection<PendingFishReward>& PendingRewardNewFishes() const override { return _pendingNewFishes; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& StarsCount() const override;
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& StarProgressStep() const override;
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& LastViewedStarProgress() const override;
  bool HasAnyPendingReward() const override;
  bool HasPendingNewFishReward() const override;
  bool HasPendingStarStepReward() const override;
  bool HasPendingStarStepReward(int16_t stepId) const override;
  bool HasPendingNewFishReward(int16_t fishId) const override;
  int32_t GetFirstUnclaimedStep() const override;

 private:
  struct Values;

  Quellbay::Utils::ReactiveUniqueCollection<PendingStarReward> _pendingStarSteps;
  Quellbay::Utils::ReactiveUniqueCollection<PendingFishReward> _pendingNewFishes;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::unique_ptr<Values> _values;
};

}  // namespace game::services::collection_rewards
