/*
 * Turns the server's marker lists into small value types and holds them in one observable list per
 * kind. The model is reachable under two contracts: the start-up side fills it through
 * AchievementsModel, while readers query and subscribe through IAchievementsData. Both work on the
 * same two lists, so a reader sees each change as soon as it is made. Everything runs
 * synchronously on the caller's thread, with handlers invoked from inside Add and Remove.
 */
#pragma once
// The server's pending-reward markers of quest events, kept until the
// collections' achievements model lands: the start-up lists fill the two
// sets, each response's delta removes its deleted markers and then adds its
// added ones. Subscribers hear of later additions and removals only; the
// markers already held are not replayed, and a reset tells no one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/stand_ins/startup_services.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/structs/quest_keys.h"

namespace game::stand_ins {

// Equality over both fields is what Remove searches by, so a deleted marker has to match the event
// as well as the chapter and quest index.
struct QuestCompletedAchievementData {
  uint8_t QuestEventId = 0;
  ::Common::Base::Types::Structs::ChapterIndexQuestIndex Index;
  bool operator==(const QuestCompletedAchievementData&) const = default;
};
struct QuestEventPointReachedAchievementData {
  uint8_t QuestEventId = 0;
  int16_t PointRewardId = 0;
  bool operator==(const QuestEventPointReachedAchievementData&) const = default;
};

// An ordered list, not a set: equal items may be held more than once, and each copy is added and
// removed on its own.
template <class T>
class AchievementsTypeData {
 public:
  // A reference to the live list, so a later Add, Remove or Reset can invalidate iterators taken
  // from it.
  const std::vector<T>& Items() const { return _items; }
  bool Contains(const std::function<bool(const T&)>& match) const { return std::any_of(_items.begin(), _items.end(), match); }
  // Both handles in one: disposing it ends both subscriptions.
  platform::DisposablePtr Subscribe(std::function<void(const T&)> onAdd, std::function<void(const T&)> onRemove) {
    auto added = _added.Add(std::move(onAdd));
    auto removed = _removed.Add(std::move(onRemove));
    // The handles are captured by value, which keeps both available for as long as the combined
    // one exists.
    return platform::Disposable::Create([added, removed] {
      added->Dispose();
      removed->Dispose();
    });
  }
  void Add(const T& item) {
    // The item is stored before the handlers run, so a handler that reads Items() or calls
    // Contains already finds it.
    _items.push_back(item);
    _added.Invoke(item);
  }
  // The first equal marker; a marker not held is no change.
  void Remove(const T& item) {
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end()) return;
    // Erasing comes before the notification, so handlers see the list without the item. With A
    // held twice, one Remove(A) leaves one A and notifies once.
    _items.erase(found);
    _removed.Invoke(item);
  }
  void Reset() { _items.clear(); }

 private:
  std::vector<T> _items;
  platform::Event<const T&> _added;
  platform::Event<const T&> _removed;
};

class IAchievementsData {
 public:
  virtual ~IAchievementsData() = default;
  virtual AchievementsTypeData<QuestCompletedAchievementData>& QuestCompleted() = 0;
  virtual AchievementsTypeData<QuestEventPointReachedAchievementData>& QuestEventPointReached() = 0;
};

class MarkerAchievementsModel final : public AchievementsModel, public IAchievementsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<AchievementsModel, IAchievementsData>;

  // Replaces everything held; an absent list counts as an empty one. Despite its name it finishes
  // before returning, and the first list is ignored. Handlers subscribed earlier hear each fetched
  // marker as an addition, even one that was held before the call.
  void FetchDataAsync(const OptionalList<Dto::AchievementDTO>&,
                      const OptionalList<Dto::QuestCompletedAchievementDTO>& questAchievements,
                      const OptionalList<Dto::QuestEventPointReachedAchievementDTO>& questRewardAchievements) override {
    // Both lists are emptied before either is filled, so a handler called during the first loop
    // cannot meet outdated markers in the second list.
    _questCompleted.Reset();
    _pointReached.Reset();
    for (const auto& marker : questAchievements.value_or(std::vector<Dto::QuestCompletedAchievementDTO>{}))
      _questCompleted.Add(Of(marker));
    for (const auto& marker : questRewardAchievements.value_or(std::vector<Dto::QuestEventPointReachedAchievementDTO>{}))
      _pointReached.Add(Of(marker));
  }
  // A response's delta: its deleted markers first, then its added ones.
  void UpdateRewards(const Dto::ChangePropertiesDTO& delta) {
    // The order matters for a marker named in both lists but not yet held: removing first changes
    // nothing and the addition then keeps it, whereas adding first would end with it gone.
    for (const auto& marker : delta.QuestCompletedAchievementsDeleted.value_or(std::vector<Dto::QuestCompletedAchievementDTO>{}))
      _questCompleted.Remove(Of(marker));
    for (const auto& marker :
         delta.QuestPointReachedAchievementsDeleted.value_or(std::vector<Dto::QuestEventPointReachedAchievementDTO>{}))
      _pointReached.Remove(Of(marker));
    for (const auto& marker : delta.QuestCompletedAchievementsAdded.value_or(std::vector<Dto::QuestCompletedAchievementDTO>{}))
      _questCompleted.Add(Of(marker));
    for (const auto& marker :
         delta.QuestPointReachedAchievementsAdded.value_or(std::vector<Dto::QuestEventPointReachedAchievementDTO>{}))
      _pointReached.Add(Of(marker));
  }

  // Hands out the model's own list, not a copy, so subscriptions made through it follow later
  // deltas.
  AchievementsTypeData<QuestCompletedAchievementData>& QuestCompleted() override { return _questCompleted; }
  AchievementsTypeData<QuestEventPointReachedAchievementData>& QuestEventPointReached() override { return _pointReached; }

 private:
  static QuestCompletedAchievementData Of(const Dto::QuestCompletedAchievementDTO& marker) {
    return {marker.QuestEventId, {marker.ChapterIndex, marker.QuestIndex}};
  }
  static QuestEventPointReachedAchievementData Of(const Dto::QuestEventPointReachedAchievementDTO& marker) {
    return {marker.QuestEventId, marker.QuestPointRewardsStorageId};
  }

  AchievementsTypeData<QuestCompletedAchievementData> _questCompleted;
  AchievementsTypeData<QuestEventPointReachedAchievementData> _pointReached;
};

}  // namespace game::stand_ins
