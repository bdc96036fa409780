#pragma once
// The player's chests as the client sees them: entry 0 the duel
// accumulative chest, which follows the inventory's duel win counters, and
// entries 1 to 4 the timed slots, filled from the server's slot records. The
// server decides what lies where, when an unlock ends and what a chest
// gives; this derives states, prices and the accelerate-only status, keeps
// the one timer (a routine that steps once per frame while some chest counts
// down and ends by itself one frame after the last), opens chests through
// the server and books the currency journal. One open or quick open at a
// time: the reply is matched by the index kept in LastChestIdRequested.
// Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/features/chests/chests_network_handler.h"
#include "game/player_state/chest_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::networking {
class IGlobalConfigBalancingProvider;
}
namespace game::player_state {
class UserInventory;
class IChestsCurrencyAccountingModel;
}  // namespace game::player_state
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::chests {

using player_state::ChestData;
using player_state::ChestDataPtr;
using player_state::ChestRewards;
using player_state::ChestSource;

class ChestsService final : public player_state::IChestsService {
 public:
  using Dependencies =
      platform::di::Deps<player_state::UserInventory, Quellbay::Utils::CoroutineManager,
                         services::localisation::LocalisationDataProvider, IChestsNetworkHandler,
                         services::balancing::GameBalancingProvider, player_state::IChestsCurrencyAccountingModel,
                         networking::IGlobalConfigBalancingProvider>;
  using Interfaces = platform::di::Contracts<player_state::IChestsService>;

  static constexpr std::string_view LogPrefix = "[Rewards]";
  static constexpr int32_t ChestsLen = 5;
  static constexpr int32_t AccumulativeSlotId = 0;

  ChestsService(std::shared_ptr<player_state::UserInventory> userInventory,
                std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                std::shared_ptr<IChestsNetworkHandler> chestsNetworkHandler,
                std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
                std::shared_ptr<player_state::IChestsCurrencyAccountingModel> chestsCurrencyAccountingModel,
                std::shared_ptr<networking::IGlobalConfigBalancingProvider> globalConfigBalancingProvider);
  ~ChestsService() override;
  ChestsService(const ChestsService&) = delete;
  ChestsService& operator=(const ChestsService&) = delete;

  // Every time a record is applied to an entry, and every frame for each
  // Waiting entry while the timer runs.
  platform::Event<const ChestData&> OnChestTimerUpdated;
  // Just before an unlock is sent.
  platform::Event<const ChestData&> OnChestOpenStart;
  // After a successful opening; a slot's record as it was before the slot was emptied.
  platform::Event<const ChestDataPtr&, const ChestRewards&, ChestSource> OnChestOpened;
  // After a quick open's reply (before OnChestOpened) and after an ad speed-up's.
  platform::Event<const ChestData&> OnChestAccelerated;
  // Each rebuild of entry 0, with the duel wins not yet rewarded.
  platform::Event<int32_t> OnDuelsRewardedWinsChanged;

  void Setup(const std::optional<std::vector<ChestSlotDTO>>& slots) override;
  const std::vector<ChestDataPtr>& Chests() const override { return _chests; }

  int32_t DuelsRewardedWins() const;
  int32_t DuelsTotalWins() const;
  bool AnyTimerIsRunning() const;
  bool TimerInProgress() const { return _timerInProgress; }
  int32_t TotalAccumulativeAmount() const { return _totalAccumulativeAmount; }

  // Entries (all five) that are Empty.
  int32_t GetEmptySlotsCount() const;
  static bool ChestIsAccumulative(int32_t id) { return id == AccumulativeSlotId; }
  bool ChestCanBeUnlocked(int32_t id) const;
  bool ChestCanBeOpened(int32_t id) const;
  bool ChestNotEmpty(int32_t id) const;
  bool ChestCanBeOpenedAfterAcceleration(int32_t id) const;
  int32_t GetRealAccumulativeValue() const override;
  // Hard currency to open now; a price outside 32 bits throws
  // platform::OverflowException.
  int32_t GetChestAccelerationPrice(int32_t id) const;
  int32_t GetChestAccelerationPrice(const ChestData& chest) const;

  // One record from the server applied to its entry, then the slots re-evaluated.
  void ChestUpdated(const ChestSlotDTO& dto);
  // A record stored as entry Id (1 to 4); entry 0 is left alone.
  void ChestUpdated(const ChestDataPtr& chest);
  // A record of its own, kept in no entry; index 0 a chest that found no
  // free slot, priced over its whole duration. Null gives null.
  ChestDataPtr CreateChestFromDto(const ChestSlotPtr& dto);

  // The operations; each logs its failure and passes it on only when asked.
  platform::async::Task<> UnlockChestAsync(int32_t id, bool throwException = false);
  platform::async::Task<> OpenChestAsync(int32_t id, bool throwException = false);
  platform::async::Task<> FastOpenChestAsync(int32_t id, bool throwException = false);
  platform::async::Task<> OpenNonListedChestAsync(bool throwException = false);
  platform::async::Task<> OpenAccumulativeChestAsync(ChestDataPtr chest, bool throwException = false);
  // After the caller's rewarded ad; a slot brought to its end is opened at
  // once. Failures reach the caller.
  platform::async::Task<> AccelerateChestWithAds(uint8_t id);
  // The duel chest's rewards doubled by ad; the detached record of the reply.
  platform::async::Task<ChestDataPtr> BoostChest(ChestDataPtr chest);
  // A chest the shop has bought and opened already: announced only.
  void OpenShopChest(int16_t storageId, const ChestRewards& rewards, int32_t hardPrice);

  // The chest outside the slots whose details are open.
  ChestDataPtr NonListedChest;
  // The last applied record had index 0; the slots screen clears it after its notice.
  bool EmptyChestNotificationPending = false;
  int32_t LastChestIdRequested = 0;

 private:
  void AccumulativeValueChanged(int32_t rewardedWins, int32_t totalWins);
  void ChestsUpdated(const std::optional<std::vector<ChestSlotDTO>>& slots);
  // False (with an error line) for an index that is no entry.
  bool UpdateChestFromDto(const ChestSlotDTO& dto);
  void CommonChestUpdate(const ChestData& chest);
  void UpdateSlotsAccelerateOnlyStatus();
  void SetChestAccelerationStatus(ChestData& chest, int32_t hardCurrency);
  int32_t ApplyMinimumPrice(int32_t price, const ChestData& chest) const;
  void StartTimer();
  platform::engine::Routine ChestTimer();
  void ChestAccelerated(int32_t id);
  void ChestOpened(int32_t id, const ChestRewards& rewards);
  ChestDataPtr Entry(int32_t id) const { return GetChest(id); }

  const std::shared_ptr<player_state::UserInventory> _userInventory;
  const std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  const std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  const std::shared_ptr<IChestsNetworkHandler> _chestsNetworkHandler;
  const std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  const std::shared_ptr<player_state::IChestsCurrencyAccountingModel> _chestsCurrencyAccountingModel;
  const std::shared_ptr<networking::IGlobalConfigBalancingProvider> _globalConfigBalancingProvider;

  std::vector<ChestDataPtr> _chests = std::vector<ChestDataPtr>(ChestsLen);
  bool _timerInProgress = false;
  platform::engine::RoutineHandle _timer;
  int32_t _totalAccumulativeAmount = 0;
  float _pricePerSecond = 0;
  // An entry whose price overflows says so once, until it prices again.
  std::array<bool, ChestsLen> _overflowReported{};
  platform::CompositeDisposable _subscriptions;
  bool _subscribed = false;
};

}  // namespace game::features::chests
