#pragma once
// One quest event as the client shows and tracks it: the event with its
// chapters, quests and point rewards, the holder of the active event, the
// display copy the screen draws and the token of a running screen
// operation. Built once per event by the converter; afterwards only the
// reactive members change, through the named setters. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/fishing/states/quest_events_state.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_dictionary.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"
#include "shared_model/enums/quest_type_enum.h"
#include "shared_model/structs/item_keys.h"
#include "shared_model/structs/quest_keys.h"

namespace game::features::quest_events {

using QuestConditionType = ::Common::Base::Types::Enums::QuestConditionType;
using ChapterIndexQuestIndex = ::Common::Base::Types::Structs::ChapterIndexQuestIndex;
using EventIdChapterIndex = ::Common::Base::Types::Structs::EventIdChapterIndex;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using QuestEventStatus = fishing::QuestEventStatus;
template <class T>
using ReadOnlyProperty = platform::reactive::IReadOnlyReactiveProperty<T>;

enum class RewardStatus : int32_t { Closed = 0, Opened = 1, Claimed = 2 };

enum class QuestEventsAsyncLockOperation : int32_t {
  ClaimAnimation = 0,
  ClaimAll = 1,
  SwitchToChapter = 2,
  FlyPoints = 3,
  Progress = 4,
  EventChanged = 5,
};

struct ChapterIndexQuestIndexHash {
  size_t operator()(const ChapterIndexQuestIndex& index) const noexcept {
    return (static_cast<size_t>(index.ChapterIndex) << 8) | index.QuestIndex;
  }
};

class IQuestData {
 public:
  virtual ~IQuestData() = default;
  virtual int16_t ProtoId() const = 0;
  virtual ChapterIndexQuestIndex Index() const = 0;
  virtual QuestConditionType Condition() const = 0;
  virtual const std::string& Description() const = 0;
  virtual int32_t PointsReward() const = 0;
  virtual const ReadOnlyProperty<RewardStatus>& Status() const = 0;
  // In whole units as the server counts them.
  virtual const ReadOnlyProperty<float>& XProgress() const = 0;
  virtual int32_t XValue() const = 0;
  // The condition's second parameter: an id, a level or a star count.
  virtual int32_t YValue() const = 0;
  virtual void SetProgress(float progress) = 0;
  virtual void SetStatus(RewardStatus status) = 0;
};
using QuestDataPtr = std::shared_ptr<IQuestData>;

class QuestData final : public IQuestData {
 public:
  QuestData(int16_t protoId, ChapterIndexQuestIndex index, QuestConditionType condition, std::string description,
            int32_t pointsReward, RewardStatus status, float xProgress, int32_t xValue, int32_t yValue);

  int16_t ProtoId() const override { return _protoId; }
  ChapterIndexQuestIndex Index() const override { return _index; }
  QuestConditionType Condition() const override { return _condition; }
  const std::string& Description() const override { return _description; }
  int32_t PointsReward() const override { return _pointsReward; }
  const ReadOnlyProperty<RewardStatus>& Status() const override { return _status; }
  const ReadOnlyProperty<float>& XProgress() const override { return _xProgress; }
  int32_t XValue() const override { return _xValue; }
  int32_t YValue() const override { return _yValue; }
  void SetProgress(float progress) override { _xProgress.SetValue(progress); }
  void SetStatus(RewardStatus status) override { _status.SetValue(status); }

 private:
  int16_t _protoId;
  ChapterIndexQuestIndex _index;
  QuestConditionType _condition;
  std::string _description;
  int32_t _pointsReward;
  platform::reactive::ReactiveProperty<RewardStatus> _status;
  platform::reactive::ReactiveProperty<float> _xProgress;
  int32_t _xValue;
  int32_t _yValue;
};

class IQuestEventChapterData {
 public:
  virtual ~IQuestEventChapterData() = default;
  virtual EventIdChapterIndex Key() const = 0;
  virtual bool HideRequirements() const = 0;
  virtual int32_t QuestPointsRequired() const = 0;
  // In quest-index order.
  virtual const std::vector<QuestDataPtr>& Quests() const = 0;
  virtual const ReadOnlyProperty<bool>& IsOpened() const = 0;
  virtual void SetOpened(bool opened) = 0;
};
using QuestEventChapterDataPtr = std::shared_ptr<IQuestEventChapterData>;

class QuestEventChapterData final : public IQuestEventChapterData {
 public:
  QuestEventChapterData(EventIdChapterIndex key, bool hideRequirements, int32_t questPointsRequired,
                        std::vector<QuestDataPtr> quests, bool isOpened);

  EventIdChapterIndex Key() const override { return _key; }
  bool HideRequirements() const override { return _hideRequirements; }
  int32_t QuestPointsRequired() const override { return _questPointsRequired; }
  const std::vector<QuestDataPtr>& Quests() const override { return _quests; }
  const ReadOnlyProperty<bool>& IsOpened() const override { return _isOpened; }
  void SetOpened(bool opened) override { _isOpened.SetValue(opened); }

 private:
  EventIdChapterIndex _key;
  bool _hideRequirements;
  int32_t _questPointsRequired;
  std::vector<QuestDataPtr> _quests;
  platform::reactive::ReactiveProperty<bool> _isOpened;
};

// One step of the points track. Its key is also the point-reward id of the
// server's point-reached markers and of claim requests.
class IQuestEventRewardData {
 public:
  virtual ~IQuestEventRewardData() = default;
  virtual int16_t Key() const = 0;
  virtual uint8_t EventId() const = 0;
  virtual int32_t PointsRequired() const = 0;
  virtual const std::vector<ItemValue>& Rewards() const = 0;
  virtual const ReadOnlyProperty<RewardStatus>& Status() const = 0;
  // True for exactly one reward of an event, the last step of the track.
  virtual bool IsFinalReward() const = 0;
  // The kind of the step's first item.
  virtual bool IsRod() const = 0;
  virtual bool IsCard() const = 0;
  virtual bool IsChest() const = 0;
  virtual void SetStatus(RewardStatus status) = 0;
};
using QuestEventRewardDataPtr = std::shared_ptr<IQuestEventRewardData>;

class QuestEventRewardData final : public IQuestEventRewardData {
 public:
  QuestEventRewardData(int16_t key, uint8_t eventId, bool isFinalReward, int32_t pointsRequired, std::vector<ItemValue> rewards,
                       RewardStatus status, bool isRod, bool isCard, bool isChest);

  int16_t Key() const override { return _key; }
  uint8_t EventId() const override { return _eventId; }
  int32_t PointsRequired() const override { return _pointsRequired; }
  const std::vector<ItemValue>& Rewards() const override { return _rewards; }
  const ReadOnlyProperty<RewardStatus>& Status() const override { return _status; }
  bool IsFinalReward() const override { return _isFinalReward; }
  bool IsRod() const override { return _isRod; }
  bool IsCard() const override { return _isCard; }
  bool IsChest() const override { return _isChest; }
  void SetStatus(RewardStatus status) override { _status.SetValue(status); }

 private:
  int16_t _key;
  uint8_t _eventId;
  bool _isFinalReward;
  int32_t _pointsRequired;
  std::vector<ItemValue> _rewards;
  platform::reactive::ReactiveProperty<RewardStatus> _status;
  bool _isRod;
  bool _isCard;
  bool _isChest;
};

// The event's art, asset addresses the views resolve; an empty id falls
// back to the placeholder "UnfilledStorage".
struct QuestEventResourceIds {
  std::string IconSpriteId;
  std::string FeaturingIconSpriteId;
  std::string ExtraIconSpriteId;
  std::string BackgroundMaterialId;
  std::string PopupMaterialId;

  static constexpr std::string_view Unfilled = "UnfilledStorage";
  // The fallback for an empty value, the value otherwise.
  static std::string CorrectId(std::string_view value, std::string_view fallback);
  // From the event row's five ids; the featuring icon falls back to the icon.
  static QuestEventResourceIds FromRow(std::string_view spriteId, std::string_view featuringSpriteId,
                                       std::string_view extraIconId, std::string_view backgroundMaterialId,
                                       std::string_view popupMaterialId);
  bool operator==(const QuestEventResourceIds&) const = default;
};

class IQuestEventData {
 public:
  virtual ~IQuestEventData() = default;
  virtual uint8_t Id() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const QuestEventResourceIds& Resources() const = 0;
  // The event ends as soon as all its quests are done.
  virtual bool ShouldQuestsCompleteEvent() const = 0;
  virtual platform::DateTime StartDate() const = 0;
  virtual platform::DateTime FinishDate() const = 0;
  // In table order.
  virtual const std::vector<QuestEventRewardDataPtr>& Rewards() const = 0;
  virtual const std::vector<QuestEventChapterDataPtr>& Chapters() const = 0;
  // The points the screen shows; they lag behind ServerPoints while the
  // points bar animates.
  virtual const ReadOnlyProperty<int32_t>& Points() const = 0;
  // The player's quest points as the inventory holds them.
  virtual const ReadOnlyProperty<int32_t>& ServerPoints() const = 0;
  virtual const ReadOnlyProperty<QuestEventStatus>& Status() const = 0;
  // Every chapter's quests, chapter after chapter.
  virtual const std::vector<QuestDataPtr>& Quests() const = 0;
  virtual const QuestEventRewardDataPtr& FinalReward() const = 0;
  virtual int32_t MaxPoints() const = 0;
  // ServerPoints and what the completed quests will add once claimed.
  virtual int32_t PointsWithOpenQuests() const = 0;
  virtual bool IsStarted() const = 0;
  virtual bool IsCompleted() const = 0;
  virtual bool HasUnclaimedRewards() const = 0;
  virtual bool HasUnclaimedQuests() const = 0;
  virtual bool HasUnclaimedActivities() const = 0;
  // Lowered to MaxPoints when above it.
  virtual void SetPoints(int32_t points) = 0;
  virtual void SetServerPoints(int32_t points) = 0;
  // Both throw InvalidOperationException when nothing matches.
  virtual QuestEventRewardDataPtr FindReward(int16_t key) const = 0;
  virtual QuestDataPtr FindQuestByIndex(ChapterIndexQuestIndex index) const = 0;
  virtual QuestDataPtr TryFindQuestByIndex(ChapterIndexQuestIndex index) const = 0;
  virtual void UpdateStatus() = 0;
};
using QuestEventDataPtr = std::shared_ptr<IQuestEventData>;

class QuestEventData final : public IQuestEventData {
 public:
  // Throws ArgumentException "Rewards are empty" (parameter "rewards") or
  // "Chapters are empty" (parameter "chapters"), the rewards checked first.
  QuestEventData(uint8_t id, std::string name, QuestEventResourceIds resources, int32_t points, int32_t serverPoints,
                 bool shouldQuestsCompleteEvent, platform::DateTime startDate, platform::DateTime finishDate,
                 std::vector<QuestEventRewardDataPtr> rewards, std::vector<QuestEventChapterDataPtr> chapters);

  uint8_t Id() const override { return _id; }
  const std::string& Name() const override { return _name; }
  const QuestEventResourceIds& Resources() const override { return _resources; }
  bool ShouldQuestsCompleteEvent() const override { return _shouldQuestsCompleteEvent; }
  platform::DateTime StartDate() const override { return _startDate; }
  platform::DateTime FinishDate() const override { return _finishDate; }
  const std::vector<QuestEventRewardDataPtr>& Rewards() const override { return _rewards; }
  const std::vector<QuestEventChapterDataPtr>& Chapters() const override { return _chapters; }
  const ReadOnlyProperty<int32_t>& Points() const override { return _points; }
  const ReadOnlyProperty<int32_t>& ServerPoints() const override { return _serverPoints; }
  const ReadOnlyProperty<QuestEventStatus>& Status() const override { return _status; }
  const std::vector<QuestDataPtr>& Quests() const override { return _quests; }
  const QuestEventRewardDataPtr& FinalReward() const override { return _finalReward; }
  int32_t MaxPoints() const override { return _finalReward->PointsRequired(); }
  int32_t PointsWithOpenQuests() const override;
  bool IsStarted() const override;
  bool IsCompleted() const override { return IsCompletedByTime() || IsCompletedByQuests(); }
  bool HasUnclaimedRewards() const override;
  bool HasUnclaimedQuests() const override;
  bool HasUnclaimedActivities() const override { return HasUnclaimedRewards() || HasUnclaimedQuests(); }
  void SetPoints(int32_t points) override;
  void SetServerPoints(int32_t points) override { _serverPoints.SetValue(points); }
  QuestEventRewardDataPtr FindReward(int16_t key) const override;
  QuestDataPtr FindQuestByIndex(ChapterIndexQuestIndex index) const override;
  QuestDataPtr TryFindQuestByIndex(ChapterIndexQuestIndex index) const override;
  void UpdateStatus() override { _status.SetValue(CalculateStatus()); }

  bool IsCompletedByTime() const;
  // True for an event without quests.
  bool AreAllQuestsComplete() const;
  bool IsCompletedByQuests() const { return _shouldQuestsCompleteEvent && AreAllQuestsComplete(); }
  QuestEventStatus CalculateStatus() const;

 private:
  uint8_t _id;
  std::string _name;
  QuestEventResourceIds _resources;
  bool _shouldQuestsCompleteEvent;
  platform::DateTime _startDate;
  platform::DateTime _finishDate;
  std::vector<QuestEventRewardDataPtr> _rewards;
  QuestEventRewardDataPtr _finalReward;
  std::vector<QuestEventChapterDataPtr> _chapters;
  std::vector<QuestDataPtr> _quests;
  platform::reactive::ReactiveProperty<int32_t> _points;
  platform::reactive::ReactiveProperty<int32_t> _serverPoints;
  platform::reactive::ReactiveProperty<QuestEventStatus> _status{QuestEventStatus::Pending};
};

class IQuestEventsSystemData : public fishing::IQuestEventsState {
 public:
  // Holds no event while there is none.
  virtual const ReadOnlyProperty<QuestEventDataPtr>& ActiveQuestEvent() const = 0;
  // The active event; throws InvalidOperationException with `message` when
  // there is none.
  virtual QuestEventDataPtr Require(const std::string& message) const = 0;
};

// The one shared holder of the active event.
class QuestEventsSystemData final : public IQuestEventsSystemData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IQuestEventsSystemData, fishing::IQuestEventsState>;

  QuestEventsSystemData() = default;
  QuestEventsSystemData(const QuestEventsSystemData&) = delete;
  QuestEventsSystemData& operator=(const QuestEventsSystemData&) = delete;
  ~QuestEventsSystemData() override;

  const ReadOnlyProperty<QuestEventDataPtr>& ActiveQuestEvent() const override { return _activeQuestEvent; }
  QuestEventDataPtr Require(const std::string& message) const override;
  // Pending until the first SetActiveQuest.
  const ReadOnlyProperty<QuestEventStatus>& Status() const override { return _status; }
  bool CanClaimRewards() const override;
  bool HasActiveQuestEvent() const override { return _activeQuestEvent.Get() != nullptr; }
  const ReadOnlyProperty<bool>& ForcePlayerEnterScreenRequired() const override { return _forcePlayerEnterScreenRequired; }
  void SetForcePlayerEnterScreenRequired(bool required) { _forcePlayerEnterScreenRequired.SetValue(required); }

  // Publishes the event, then follows its status.
  void SetActiveQuest(QuestEventDataPtr questEvent);

 private:
  void UpdateStatus();

  platform::reactive::ReactiveProperty<QuestEventStatus> _status{QuestEventStatus::Pending};
  platform::reactive::ReactiveProperty<bool> _forcePlayerEnterScreenRequired{false};
  platform::reactive::ReactiveProperty<QuestEventDataPtr> _activeQuestEvent;
  platform::DisposablePtr _statusSubscription;
};

// What a screen operation holds while it must not be interrupted.
class IQuestEventsAsyncLocks {
 public:
  virtual ~IQuestEventsAsyncLocks() = default;
  virtual void AddAsyncLockOperation(QuestEventsAsyncLockOperation operation) = 0;
  virtual void RemoveAsyncLockOperation(QuestEventsAsyncLockOperation operation) = 0;
};

// The display copy the quest events screen draws.
class QuestEventDisplayData final {
 public:
  using Dependencies = platform::di::Deps<>;
  using QuestMap = platform::reactive::ReactiveDictionary<ChapterIndexQuestIndex, QuestDataPtr, ChapterIndexQuestIndexHash>;

  const platform::reactive::IReadOnlyReactiveDictionary<ChapterIndexQuestIndex, QuestDataPtr>& Quests() const { return _quests; }
  // In map order.
  std::vector<QuestDataPtr> GetChapterQuests(uint8_t chapterIndex) const;
  // One reset, then one addition per quest in the given order; a repeated
  // index throws ArgumentException.
  void SetCurrentQuests(const std::vector<QuestDataPtr>& quests);

  std::set<QuestEventsAsyncLockOperation> LockOperations;
  // True while LockOperations is not empty.
  platform::reactive::ReactiveProperty<bool> LockNeeded{false};

 private:
  QuestMap _quests;
};

// Holds one screen operation from construction to Dispose (or destruction).
// The running operations form a set: two holders of one kind share an
// entry, and the first to let go releases it.
class QuestsEventAsyncLockHandler final : public platform::IDisposable {
 public:
  QuestsEventAsyncLockHandler(std::shared_ptr<IQuestEventsAsyncLocks> system, QuestEventsAsyncLockOperation operation);
  ~QuestsEventAsyncLockHandler() override { Dispose(); }
  QuestsEventAsyncLockHandler(QuestsEventAsyncLockHandler&& other) noexcept;
  QuestsEventAsyncLockHandler& operator=(QuestsEventAsyncLockHandler&&) = delete;
  QuestsEventAsyncLockHandler(const QuestsEventAsyncLockHandler&) = delete;
  QuestsEventAsyncLockHandler& operator=(const QuestsEventAsyncLockHandler&) = delete;

  void Dispose() override;

 private:
  std::shared_ptr<IQuestEventsAsyncLocks> _system;
  QuestEventsAsyncLockOperation _operation;
};

}  // namespace game::features::quest_events
