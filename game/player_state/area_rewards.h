#pragma once
// Area reward chests. The server announces each as a LocationReward item
// (id = area id) whose count is 1 until the player has been shown the
// new-area popup and the game-clock time of that showing afterwards.
// AreaRewardsData mirrors the items as AreaReward objects; AreaRewardsSystem
// queues the rewards not shown yet, drives the entry's has-rewards mark and
// reports a shown popup to the server. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/networking/game_network_fwd.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/reward_view_entry_systems.h"
#include "game/player_state/game_balancing_provider.h"
#include "libs/game_utils/reactive_unique_collection.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"

namespace game::player_state {

struct ChestDescription {
  int16_t ChestId = 0;
  std::string SpriteId;
  bool operator==(const ChestDescription&) const = default;
};

struct AreaReward {
  int16_t AreaId = 0;
  // Absent while the popup has never been shown.
  std::optional<platform::DateTime> LastShownAt;
  player_state::ChestDescription ChestDescription;

  // Equal when both are present and of the same area.
  struct AreaIdComparer {
    bool operator()(const std::shared_ptr<const AreaReward>& a, const std::shared_ptr<const AreaReward>& b) const {
      return a == b || (a && b && a->AreaId == b->AreaId);
    }
    size_t operator()(const std::shared_ptr<const AreaReward>& reward) const {
      return reward ? std::hash<int16_t>{}(reward->AreaId) : 0;
    }
  };
};

using AreaRewardPtr = std::shared_ptr<const AreaReward>;
// Object references: a reward removed from Rewards leaves the queue by identity.
using AreaRewardCollection = Quellbay::Utils::ReactiveUniqueCollection<AreaRewardPtr>;

class IAreaRewardsData {
 public:
  virtual ~IAreaRewardsData() = default;
  virtual const AreaRewardCollection& RewardsReadonly() const = 0;
  virtual const AreaRewardCollection& RewardsQueueReadonly() const = 0;
};

class AreaRewardsData final : public IAreaRewardsData, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<UserInventory, IGameBalancingProvider>;
  using Interfaces = platform::di::Contracts<IAreaRewardsData, platform::IDisposable>;

  AreaRewardsData(std::shared_ptr<UserInventory> userInventory,
                  std::shared_ptr<IGameBalancingProvider> gameBalancingProvider)
      : _userInventory(std::move(userInventory)), _gameBalancingProvider(std::move(gameBalancingProvider)) {}
  ~AreaRewardsData() override { Dispose(); }

  AreaRewardCollection Rewards;
  AreaRewardCollection RewardsQueue;
  const AreaRewardCollection& RewardsReadonly() const override { return Rewards; }
  const AreaRewardCollection& RewardsQueueReadonly() const override { return RewardsQueue; }

  // Once, after the inventory has been filled at start-up.
  void InitialiseRewards();
  void Dispose() override { _subscriptions.Dispose(); }
  // The first reward of the area, or null.
  AreaRewardPtr Find(int16_t areaId) const;

 private:
  void LoadData();
  void RemoveReward(int16_t areaId);

  std::shared_ptr<UserInventory> _userInventory;
  std::shared_ptr<IGameBalancingProvider> _gameBalancingProvider;
  platform::CompositeDisposable _subscriptions;
};

class IAreaRewardsSystem {
 public:
  virtual ~IAreaRewardsSystem() = default;
  // Shown or not; null once the item is gone.
  virtual AreaRewardPtr GetRewardForArea(int16_t areaId) const = 0;
  // The front of the queue, or null.
  virtual AreaRewardPtr DequeueReward() = 0;
  // Tells the server the area's popup was shown; an error reply fails the
  // task with its OperationException. Nothing changes here: the reply's
  // delta replaces the reward by a shown one.
  virtual platform::async::Task<void> ReportRewardPopupShownAsync(int16_t areaId) = 0;
};

class AreaRewardsSystem final : public IAreaRewardsSystem {
 public:
  using CustomNetwork = Orvendal::Exapmle::Networking::CustomNetwork;
  using Dependencies = platform::di::Deps<AreaRewardsData, IAreaRewardViewEntrySystem, CustomNetwork>;
  using Interfaces = platform::di::Contracts<IAreaRewardsSystem>;

  AreaRewardsSystem(std::shared_ptr<AreaRewardsData> areaRewardsData,
                    std::shared_ptr<IAreaRewardViewEntrySystem> areaRewardViewEntrySystem,
                    std::shared_ptr<CustomNetwork> customNetwork);
  ~AreaRewardsSystem() override { _subscriptions.Dispose(); }

  AreaRewardPtr GetRewardForArea(int16_t areaId) const override { return _areaRewardsData->Find(areaId); }
  AreaRewardPtr DequeueReward() override;
  platform::async::Task<void> ReportRewardPopupShownAsync(int16_t areaId) override;

 private:
  void Enqueue(const AreaRewardPtr& reward);
  void RemoveFromQueue(const AreaRewardPtr& reward);
  void LogQueueSize() const;

  std::shared_ptr<AreaRewardsData> _areaRewardsData;
  std::shared_ptr<IAreaRewardViewEntrySystem> _areaRewardViewEntrySystem;
  std::shared_ptr<CustomNetwork> _customNetwork;
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::player_state
