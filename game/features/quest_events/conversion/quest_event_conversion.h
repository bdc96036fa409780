#pragma once
// From the server's small event record and the four quest tables to the
// event the client tracks: typed table lookups, the claim-status rules of
// quests and point rewards (which read the server's pending-reward
// markers), and one converter per record, made by its factory.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "platform/di/dependencies.h"
#include "shared_model/protocol/data/championship_quest_records.h"
#include "shared_model/storage/event_tables_2.h"
#include "shared_model/storage/event_tables_3.h"

namespace game::player_state {
class UserInventory;
}

namespace game::features::quest_events {

namespace Grids = ::Common::Storage::GridStorageItems::QuestEvents;
using QuestEventDTO = ::Common::Protocol::Data::QuestEventDTO;
template <class K, class Row>
using KeyRow = std::pair<K, std::shared_ptr<Row>>;

class IQuestEventBalancingProvider {
 public:
  virtual ~IQuestEventBalancingProvider() = default;
  // Each throws InvalidOperationException when no row matches.
  virtual KeyRow<uint8_t, Grids::QuestEventGRSI> GetEventById(uint8_t eventId) const = 0;
  // The rows whose EventId is the id, in the table's key order.
  virtual std::vector<KeyRow<int16_t, Grids::QuestEventRewardGRSI>> GetEventRewards(uint8_t eventId) const = 0;
  virtual std::vector<KeyRow<EventIdChapterIndex, Grids::QuestEventChapterGRSI>> GetEventChapters(uint8_t eventId) const = 0;
  virtual std::vector<KeyRow<int16_t, Grids::QuestGRSI>> GetQuestsByIds(const std::vector<int32_t>& ids) const = 0;
  virtual KeyRow<int16_t, Grids::QuestGRSI> GetQuestById(int32_t id) const = 0;
};

class QuestEventBalancingProvider final : public IQuestEventBalancingProvider {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IQuestEventBalancingProvider>;

  static const std::shared_ptr<Grids::QuestGSI>& QuestGsi() { return Grids::QuestGSI::Instance(); }
  static const std::shared_ptr<Grids::QuestEventGSI>& EventGsi() { return Grids::QuestEventGSI::Instance(); }
  static const std::shared_ptr<Grids::QuestEventRewardGSI>& RewardGsi() { return Grids::QuestEventRewardGSI::Instance(); }
  static const std::shared_ptr<Grids::QuestEventChapterGSI>& ChapterGsi() { return Grids::QuestEventChapterGSI::Instance(); }

  KeyRow<uint8_t, Grids::QuestEventGRSI> GetEventById(uint8_t eventId) const override;
  std::vector<KeyRow<int16_t, Grids::QuestEventRewardGRSI>> GetEventRewards(uint8_t eventId) const override;
  std::vector<KeyRow<EventIdChapterIndex, Grids::QuestEventChapterGRSI>> GetEventChapters(uint8_t eventId) const override;
  std::vector<KeyRow<int16_t, Grids::QuestGRSI>> GetQuestsByIds(const std::vector<int32_t>& ids) const override;
  KeyRow<int16_t, Grids::QuestGRSI> GetQuestById(int32_t id) const override;
};

// Closed below the target; at or above it Opened while the server holds a
// marker for it (of whatever event), else Claimed.
class IRewardStatusService {
 public:
  virtual ~IRewardStatusService() = default;
  virtual RewardStatus CalculateRewardStatus(int16_t key, int32_t pointsRequired, int32_t currentPoints) const = 0;
  virtual RewardStatus CalculateRewardStatus(const IQuestEventRewardData& reward, int32_t currentPoints) const = 0;
  virtual RewardStatus CalculateQuestStatus(ChapterIndexQuestIndex index, int32_t maxProgress, int32_t currentProgress) const = 0;
  // Its XProgress cut toward zero against its XValue.
  virtual RewardStatus CalculateQuestStatus(const IQuestData& quest) const = 0;
  virtual void UpdateRewards(const std::vector<QuestEventRewardDataPtr>& rewards, int32_t currentPoints) const = 0;
};

class RewardStatusService final : public IRewardStatusService {
 public:
  using Dependencies = platform::di::Deps<services::collection_rewards::IAchievementsData>;
  using Interfaces = platform::di::Contracts<IRewardStatusService>;
  explicit RewardStatusService(std::shared_ptr<services::collection_rewards::IAchievementsData> achievementsData);

  RewardStatus CalculateRewardStatus(int16_t key, int32_t pointsRequired, int32_t currentPoints) const override;
  RewardStatus CalculateRewardStatus(const IQuestEventRewardData& reward, int32_t currentPoints) const override;
  RewardStatus CalculateQuestStatus(ChapterIndexQuestIndex index, int32_t maxProgress, int32_t currentProgress) const override;
  RewardStatus CalculateQuestStatus(const IQuestData& quest) const override;
  void UpdateRewards(const std::vector<QuestEventRewardDataPtr>& rewards, int32_t currentPoints) const override;

 private:
  std::shared_ptr<services::collection_rewards::IAchievementsData> _achievementsData;
};

class IDtoToDataCaster {
 public:
  virtual ~IDtoToDataCaster() = default;
  // A new event built from the record; a lookup or conversion failure throws
  // and builds nothing.
  virtual std::shared_ptr<QuestEventData> ToQuestEventData() const = 0;
};

class DtoToDataCaster final : public IDtoToDataCaster {
 public:
  // Makes one converter per record; its other collaborators come from the
  // container.
  class Factory {
   public:
    using Dependencies = platform::di::Deps<player_state::UserInventory, IRewardStatusService, IQuestEventBalancingProvider>;
    Factory(std::shared_ptr<player_state::UserInventory> userInventory, std::shared_ptr<IRewardStatusService> rewardStatusService,
            std::shared_ptr<IQuestEventBalancingProvider> storage);
    virtual ~Factory() = default;
    // Throws NullReferenceException "QuestEventDTO should not be null" for no record.
    virtual std::unique_ptr<IDtoToDataCaster> Create(std::shared_ptr<const QuestEventDTO> dto) const;

   private:
    std::shared_ptr<player_state::UserInventory> _userInventory;
    std::shared_ptr<IRewardStatusService> _rewardStatusService;
    std::shared_ptr<IQuestEventBalancingProvider> _storage;
  };

  DtoToDataCaster(std::shared_ptr<const QuestEventDTO> dto, std::shared_ptr<player_state::UserInventory> userInventory,
                  std::shared_ptr<IRewardStatusService> rewardStatusService, std::shared_ptr<IQuestEventBalancingProvider> storage);

  uint8_t EventId() const { return _dto->QuestEventId; }
  // The player's quest points now.
  int32_t Points() const;
  int32_t InventoryQuestPoints() const { return Points(); }

  std::shared_ptr<QuestEventData> ToQuestEventData() const override;

 private:
  std::shared_ptr<const QuestEventDTO> _dto;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<IRewardStatusService> _rewardStatusService;
  std::shared_ptr<IQuestEventBalancingProvider> _storage;
};

}  // namespace game::features::quest_events
