#pragma once
// The chest record every screen, flow and the service read, and the faces of
// the chests service and the chest opening model that the round, the
// tutorial, the claim flows and the analytics hold. The chests feature
// implements them; lower modules read only these. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/system/date_time.h"
#include "platform/system/event.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/structs/item_keys.h"

namespace game::state_machine {
// The round's states; the opening model takes one from its callers and never
// reads it, so the lower modules need only its name.
enum class FishingGameStates : int32_t;
}  // namespace game::state_machine

namespace game::player_state {

enum class ChestState : int32_t {
  Empty = 0,
  Available = 1,
  Waiting = 2,
  ReadyToOpen = 3,
  Opened = 4,
  AccumulativeAvailable = 5,
  AccumulativeReadyToOpen = 6,
};
// The value's name; a value outside the list prints as its number.
std::string ToString(ChestState state);

// Where an opened chest came from; the numbers are stored in the opening counters.
enum class ChestSource : int32_t {
  None = 0,
  ShopChest = 1,
  AcumalativeChest = 2,
  DuelChest = 3,
  FreeChest = 4,
  QuestEventsRewardChest = 5,
  DailyChallengeChest = 6,
  CollectionsChests = 7,
};
std::string ToString(ChestSource source);

// Which flow handed a chest to the opening screen.
enum class ChestOpenSource : int32_t { General = 0, RewardClaimSystem = 1 };

class ChestData {
 public:
  // What the record knows about speeding its timer up by rewarded ads.
  struct AdAcceleration {
    std::optional<platform::DateTime> LastAccelerated;
    platform::TimeSpan AccelerationAmount;

    bool operator==(const AdAcceleration&) const = default;
    // "AdAcceleration { LastAccelerated = ..., AccelerationAmount = ... }"
    std::string ToString() const;
  };

  ChestData() = default;
  ChestData(int32_t id, int16_t storageId) : Id(id), StorageId(storageId) {}

  // 1 to 4 a slot; 0 entry 0 and every chest outside the slots.
  int32_t Id = 0;
  // The chest table row (Chests, StorageId); 0 no chest.
  int16_t StorageId = 0;
  std::optional<std::string> Name;
  std::optional<std::string> SpriteId;
  ChestState State = ChestState::Empty;
  // Game second at which the unlock ends; unset until it is started.
  std::optional<int32_t> AvailableAt;
  std::optional<std::string> Description;
  int32_t AcceleratePrice = 0;
  bool CanBeAccelerated = false;
  // The row's full unlock duration, and this chest's own.
  int32_t ChestTotalUnlockTime = 0;
  int32_t CurrentTotalUnlockTime = 0;
  // Another slot holds the one running timer, or the chest is outside the slots.
  bool CanAcceleratedOnly = false;
  bool isAccumulative = false;
  bool isNonlisted = false;
  bool IgnoreAcceleratePrice = false;
  std::optional<AdAcceleration> AdsAccelerationSettings;
  bool HasDoubleFeature = false;

  // Empty stays Empty; no end time is Available; else ReadyToOpen once the
  // game clock reaches the end, Waiting before.
  void UpdateState();

  std::optional<platform::DateTime> AvailableAtDateTime() const;
  platform::TimeSpan CurrentUnlockTimeSpan() const;
  // Until the end time, never below 0; the whole duration while unstarted.
  int32_t SecondsLeft() const;
  // "Chest {Id}. {State}. {SpriteId}. seconds:{SecondsLeft}"
  std::string ToString() const;
};

using ChestDataPtr = std::shared_ptr<ChestData>;
using ChestRewards = std::vector<::Common::Base::Types::Structs::ItemValue>;

// The five entries: 0 the duel accumulative chest, 1 to 4 the timed slots.
class IChestsService {
 public:
  virtual ~IChestsService() = default;
  // Raised when entry 0 is rebuilt, a slot is emptied, and for each slot
  // after the slots' accelerate-only status is re-evaluated.
  platform::Event<const ChestData&> OnChestUpdated;

  virtual void Setup(const std::optional<std::vector<::Common::Protocol::Data::ChestSlotDTO>>& slots) = 0;
  // Five entries, all null before Setup, all present after.
  virtual const std::vector<ChestDataPtr>& Chests() const = 0;
  // Duel wins not yet rewarded with an accumulative chest.
  virtual int32_t GetRealAccumulativeValue() const = 0;
  // The entry itself (no copy); null for an id outside the entries or before Setup.
  ChestDataPtr GetChest(int32_t id) const {
    const auto& chests = Chests();
    return id >= 0 && static_cast<size_t>(id) < chests.size() ? chests[static_cast<size_t>(id)] : nullptr;
  }
};

class IChestRewardModel {
 public:
  virtual ~IChestRewardModel() = default;
  // The area reward claimed and queued as a chest; a failure is only logged.
  virtual void ReceiveLocationReward(int16_t areaId, const std::string& spriteId) = 0;
  virtual platform::async::Task<> ReceiveLocationRewardAsync(int16_t areaId, std::string spriteId,
                                                             bool throwException = true) = 0;
  // The opening of the current chest is finished.
  virtual void RewardClaimed() = 0;
  // A chest known only by its table id was opened.
  virtual void ChestReceived(int16_t chestId, ChestRewards rewards, ChestSource chestSource,
                             std::optional<state_machine::FishingGameStates> fishingGameStates = std::nullopt,
                             int32_t price = 0, ChestOpenSource chestOpenSource = ChestOpenSource::General) = 0;
  // A chest of the chests service was opened; price 0 reports its AcceleratePrice.
  virtual void ChestReceived(const ChestData& chest, ChestRewards rewards, ChestSource chestSource,
                             std::optional<state_machine::FishingGameStates> fishingGameStates = std::nullopt,
                             int32_t price = 0, ChestOpenSource chestOpenSource = ChestOpenSource::General) = 0;
  // Doubles the current chest's rewards after a completed ad and stores them on the server.
  virtual platform::async::Task<> DoubleAndStoreReward() = 0;
};

class IChestRewardModelEvents {
 public:
  virtual ~IChestRewardModelEvents() = default;
  // Raised at the end of RewardClaimed; a one-shot handler may remove itself.
  platform::Event<> OnRewardClaimed;
  // After each received chest: its table id, its name (absent for a chest
  // without one), where it came from, its price.
  platform::Event<int16_t, const std::optional<std::string>&, ChestSource, int32_t> OnChestOpened;
};

// Chest openings counted per source and chest name.
class IChestRewardAnalyticsData {
 public:
  virtual ~IChestRewardAnalyticsData() = default;
  virtual int32_t GetSourceAndNameCounter(ChestSource source, const std::optional<std::string>& name) const = 0;
  virtual int32_t GetSourceCounter(ChestSource source) const = 0;
  virtual int32_t GetGeneralCounter() const = 0;
};

}  // namespace game::player_state
