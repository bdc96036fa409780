#pragma once
// The server's pending-reward markers, mirrored in four typed sets. Only the
// achievements model writes them (from the start-up lists and every
// response's delta); the collection rewards, the quest events and analytics
// read the items or subscribe. A set may hold a marker twice, one removal
// takes every equal marker (announced last index first), and a reset
// announces only itself and the count: subscribers hear of later changes
// only, never of the markers already held.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/system/disposable.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/data/championship_quest_records.h"
#include "shared_model/structs/quest_keys.h"

namespace game::services::collection_rewards {

// What every marker item is.
struct IAchievementData {};

// A fish species whose first-catch reward waits.
struct NewUnlockedFishAchievementData : IAchievementData {
  int16_t FishId = 0;
  explicit NewUnlockedFishAchievementData(int16_t fishId) : FishId(fishId) {}
  static NewUnlockedFishAchievementData FromDto(const ::Common::Protocol::Data::AchievementDTO& dto) {
    return NewUnlockedFishAchievementData(dto.AchievementId);
  }
  bool operator==(const NewUnlockedFishAchievementData& other) const { return FishId == other.FishId; }
};

// A star-progression step, as the server numbers it, whose milestone reward waits.
struct StepStarsAchievementData : IAchievementData {
  int16_t StepId = 0;
  explicit StepStarsAchievementData(int16_t stepId) : StepId(stepId) {}
  static StepStarsAchievementData FromDto(const ::Common::Protocol::Data::AchievementDTO& dto) {
    return StepStarsAchievementData(dto.AchievementId);
  }
  bool operator==(const StepStarsAchievementData& other) const { return StepId == other.StepId; }
};

// A completed quest of a quest event; the quest's storage id is not kept.
struct QuestCompletedAchievementData : IAchievementData {
  uint8_t QuestEventId = 0;
  ::Common::Base::Types::Structs::ChapterIndexQuestIndex Index;
  QuestCompletedAchievementData(uint8_t questEventId, ::Common::Base::Types::Structs::ChapterIndexQuestIndex index)
      : QuestEventId(questEventId), Index(index) {}
  static QuestCompletedAchievementData FromDto(const ::Common::Protocol::Data::QuestCompletedAchievementDTO& dto) {
    return {dto.QuestEventId, {dto.ChapterIndex, dto.QuestIndex}};
  }
  bool operator==(const QuestCompletedAchievementData& other) const {
    return QuestEventId == other.QuestEventId && Index == other.Index;
  }
};

// A reached reward row of a quest event's points track.
struct QuestEventPointReachedAchievementData : IAchievementData {
  uint8_t QuestEventId = 0;
  int16_t PointRewardId = 0;
  QuestEventPointReachedAchievementData(uint8_t questEventId, int16_t pointRewardId)
      : QuestEventId(questEventId), PointRewardId(pointRewardId) {}
  static QuestEventPointReachedAchievementData FromDto(const ::Common::Protocol::Data::QuestEventPointReachedAchievementDTO& dto) {
    return {dto.QuestEventId, dto.QuestPointRewardsStorageId};
  }
  bool operator==(const QuestEventPointReachedAchievementData& other) const {
    return QuestEventId == other.QuestEventId && PointRewardId == other.PointRewardId;
  }
};

// The untyped face of a set, so that all four reset together.
class AchievementsTypeDataBase {
 public:
  virtual ~AchievementsTypeDataBase() = default;
  virtual void Reset() = 0;
};

template <class T>
class AchievementsTypeData final : public AchievementsTypeDataBase {
 public:
  using Handler = std::function<void(size_t index, const T& item)>;

  const platform::reactive::ReactiveCollection<T>& Items() const { return _items; }

  // No test for an equal marker: the set may hold it twice.
  void AddItem(T item) { _items.Add(std::move(item)); }
  // Every equal marker goes, the last first; none held is no change.
  void RemoveItem(const T& item) {
    for (size_t i = _items.Count(); i-- > 0;)
      if (_items[i] == item) _items.RemoveAt(i);
  }
  void Reset() override { _items.Clear(); }

  // The add subscription first; both hear only later changes.
  std::array<platform::DisposablePtr, 2> Subscribe(Handler onAdd, Handler onRemove) const {
    return {_items.ObserveAdd().Subscribe([onAdd = std::move(onAdd)](const auto& e) { onAdd(e.Index, e.Value); }),
            _items.ObserveRemove().Subscribe([onRemove = std::move(onRemove)](const auto& e) { onRemove(e.Index, e.Value); })};
  }

 private:
  platform::reactive::ReactiveCollection<T> _items;
};

class IAchievementsData {
 public:
  virtual ~IAchievementsData() = default;
  virtual AchievementsTypeData<NewUnlockedFishAchievementData>& NewUnlockedFish() = 0;
  virtual AchievementsTypeData<StepStarsAchievementData>& StepStars() = 0;
  virtual AchievementsTypeData<QuestCompletedAchievementData>& QuestCompleted() = 0;
  virtual AchievementsTypeData<QuestEventPointReachedAchievementData>& QuestEventPointReached() = 0;
};

class AchievementsData final : public IAchievementsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IAchievementsData>;

  AchievementsTypeData<NewUnlockedFishAchievementData>& NewUnlockedFish() override { return _newUnlockedFish; }
  AchievementsTypeData<StepStarsAchievementData>& StepStars() override { return _stepStars; }
  AchievementsTypeData<QuestCompletedAchievementData>& QuestCompleted() override { return _questCompleted; }
  AchievementsTypeData<QuestEventPointReachedAchievementData>& QuestEventPointReached() override { return _questEventPointReached; }

  // Every set empties, in the order above, silently for the subscribers.
  void ResetAll() {
    for (AchievementsTypeDataBase* set : All()) set->Reset();
  }

 private:
  std::array<AchievementsTypeDataBase*, 4> All() { return {&_newUnlockedFish, &_stepStars, &_questCompleted, &_questEventPointReached}; }

  AchievementsTypeData<NewUnlockedFishAchievementData> _newUnlockedFish;
  AchievementsTypeData<StepStarsAchievementData> _stepStars;
  AchievementsTypeData<QuestCompletedAchievementData> _questCompleted;
  AchievementsTypeData<QuestEventPointReachedAchievementData> _questEventPointReached;
};

}  // namespace game::services::collection_rewards

// Hashes that agree with the markers' equality.
template <>
struct std::hash<game::services::collection_rewards::NewUnlockedFishAchievementData> {
  size_t operator()(const game::services::collection_rewards::NewUnlockedFishAchievementData& m) const {
    return std::hash<int16_t>{}(m.FishId);
  }
};
template <>
struct std::hash<game::services::collection_rewards::StepStarsAchievementData> {
  size_t operator()(const game::services::collection_rewards::StepStarsAchievementData& m) const {
    return std::hash<int16_t>{}(m.StepId);
  }
};
template <>
struct std::hash<game::services::collection_rewards::QuestCompletedAchievementData> {
  size_t operator()(const game::services::collection_rewards::QuestCompletedAchievementData& m) const {
    const size_t index = (size_t{m.Index.ChapterIndex} << 8) | m.Index.QuestIndex;
    return (std::hash<uint8_t>{}(m.QuestEventId) * 397) ^ std::hash<size_t>{}(index);
  }
};
template <>
struct std::hash<game::services::collection_rewards::QuestEventPointReachedAchievementData> {
  size_t operator()(const game::services::collection_rewards::QuestEventPointReachedAchievementData& m) const {
    return (std::hash<uint8_t>{}(m.QuestEventId) * 397) ^ std::hash<int16_t>{}(m.PointRewardId);
  }
};
