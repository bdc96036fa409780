/*
 * Builds the client's model of one quest event and answers questions about it from the statuses of
 * its quests and rewards. The event flattens its chapters' quests into one list and works out its
 * own status from the clock and those quests, but publishes the result only when UpdateStatus is
 * called. The system holder keeps one active event and mirrors its published status through a
 * subscription that is replaced with each new event. The display data holds its own map of quests
 * by index, and the lock handler pairs each added screen operation with one removal.
 */
#include "game/features/quest_events/data/quest_event_records.h"

#include <algorithm>
#include <utility>

#include "libs/game_utils/time_formatter.h"
#include "platform/system/exceptions.h"

namespace game::features::quest_events {

// Progress and status are stored as given and stay independent: SetProgress never recomputes the
// status, so a caller that changes one must set the other itself.
QuestData::QuestData(int16_t protoId, ChapterIndexQuestIndex index, QuestConditionType condition, std::string description,
                     int32_t pointsReward, RewardStatus status, float xProgress, int32_t xValue, int32_t yValue)
    : _protoId(protoId),
      _index(index),
      _condition(condition),
      _description(std::move(description)),
      _pointsReward(pointsReward),
      _status(status),
      _xProgress(xProgress),
      _xValue(xValue),
      _yValue(yValue) {}

QuestEventChapterData::QuestEventChapterData(EventIdChapterIndex key, bool hideRequirements, int32_t questPointsRequired,
                                             std::vector<QuestDataPtr> quests, bool isOpened)
    : _key(key),
      _hideRequirements(hideRequirements),
      _questPointsRequired(questPointsRequired),
      _quests(std::move(quests)),
      _isOpened(isOpened) {}

QuestEventRewardData::QuestEventRewardData(int16_t key, uint8_t eventId, bool isFinalReward, int32_t pointsRequired,
                                           std::vector<ItemValue> rewards, RewardStatus status, bool isRod, bool isCard,
                                           bool isChest)
    : _key(key),
      _eventId(eventId),
      _isFinalReward(isFinalReward),
      _pointsRequired(pointsRequired),
      _rewards(std::move(rewards)),
      _status(status),
      _isRod(isRod),
      _isCard(isCard),
      _isChest(isChest) {}

std::string QuestEventResourceIds::CorrectId(std::string_view value, std::string_view fallback) {
  return std::string(value.empty() ? fallback : value);
}

QuestEventResourceIds QuestEventResourceIds::FromRow(std::string_view spriteId, std::string_view featuringSpriteId,
                                                     std::string_view extraIconId, std::string_view backgroundMaterialId,
                                                     std::string_view popupMaterialId) {
  // The icon must be resolved before the featuring icon, which falls back to the already corrected
  // value. With both empty, both end up as "UnfilledStorage"; with only the featuring id empty, it
  // takes the icon's id.
  QuestEventResourceIds ids;
  ids.IconSpriteId = CorrectId(spriteId, Unfilled);
  ids.FeaturingIconSpriteId = CorrectId(featuringSpriteId, ids.IconSpriteId);
  ids.ExtraIconSpriteId = CorrectId(extraIconId, Unfilled);
  ids.BackgroundMaterialId = CorrectId(backgroundMaterialId, Unfilled);
  ids.PopupMaterialId = CorrectId(popupMaterialId, Unfilled);
  return ids;
}

namespace {

// Runs inside the constructor's initializer list, so an empty reward list throws before the
// chapters are looked at.
std::vector<QuestEventRewardDataPtr> CheckedRewards(std::vector<QuestEventRewardDataPtr> rewards) {
  if (rewards.empty()) throw platform::ArgumentException("Rewards are empty", "rewards");
  return rewards;
}

// Takes the first reward flagged final, in table order. An event without one cannot be built,
// which is why MaxPoints can dereference the final reward without a check.
QuestEventRewardDataPtr FirstFinal(const std::vector<QuestEventRewardDataPtr>& rewards) {
  const auto found = std::find_if(rewards.begin(), rewards.end(), [](const auto& reward) { return reward->IsFinalReward(); });
  if (found == rewards.end()) throw platform::InvalidOperationException("Sequence contains no matching element");
  return *found;
}

}  // namespace

QuestEventData::QuestEventData(uint8_t id, std::string name, QuestEventResourceIds resources, int32_t points,
                               int32_t serverPoints, bool shouldQuestsCompleteEvent, platform::DateTime startDate,
                               platform::DateTime finishDate, std::vector<QuestEventRewardDataPtr> rewards,
                               std::vector<QuestEventChapterDataPtr> chapters)
    : _id(id),
      _name(std::move(name)),
      _resources(std::move(resources)),
      _shouldQuestsCompleteEvent(shouldQuestsCompleteEvent),
      _startDate(startDate),
      _finishDate(finishDate),
      _rewards(CheckedRewards(std::move(rewards))),
      _chapters(std::move(chapters)),
      _points(points),
      _serverPoints(serverPoints) {
  // Tests the member, because the parameter has already been moved from.
  if (_chapters.empty()) throw platform::ArgumentException("Chapters are empty", "chapters");
  _finalReward = FirstFinal(_rewards);
  // Copies the pointers, not the quests, so a status set through a chapter's quest is also seen
  // through the event's flat list.
  for (const auto& chapter : _chapters) _quests.insert(_quests.end(), chapter->Quests().begin(), chapter->Quests().end());
}

// Adds only Opened quests, as Closed ones are not earned yet and Claimed ones are left out. With
// 40 server points, Opened quests worth 10 and 15 and a Claimed one worth 20, the result is 65. It
// is not capped at MaxPoints.
int32_t QuestEventData::PointsWithOpenQuests() const {
  int32_t points = _serverPoints.Get();
  for (const auto& quest : _quests)
    if (quest->Status().Value() == RewardStatus::Opened) points += quest->PointsReward();
  return points;
}

bool QuestEventData::IsStarted() const { return Quellbay::Utils::CustomDateTimeUtils::Now() >= _startDate; }

// The finish moment itself already counts as finished, just as the start moment counts as started.
bool QuestEventData::IsCompletedByTime() const { return Quellbay::Utils::CustomDateTimeUtils::Now() >= _finishDate; }

// Opened is enough: a quest counts as complete before its points are claimed.
bool QuestEventData::AreAllQuestsComplete() const {
  return std::all_of(_quests.begin(), _quests.end(),
                     [](const auto& quest) { return quest->Status().Value() != RewardStatus::Closed; });
}

// The start is tested first, so an event that has not begun is Pending even if its quests are all
// complete.
QuestEventStatus QuestEventData::CalculateStatus() const {
  if (!IsStarted()) return QuestEventStatus::Pending;
  return IsCompleted() ? QuestEventStatus::Completed : QuestEventStatus::InProgress;
}

bool QuestEventData::HasUnclaimedRewards() const {
  return std::any_of(_rewards.begin(), _rewards.end(),
                     [](const auto& reward) { return reward->Status().Value() == RewardStatus::Opened; });
}

bool QuestEventData::HasUnclaimedQuests() const {
  return std::any_of(_quests.begin(), _quests.end(),
                     [](const auto& quest) { return quest->Status().Value() == RewardStatus::Opened; });
}

// The cap is the final reward's requirement: with 100 required, setting 130 stores 100. Server
// points are set without this cap.
void QuestEventData::SetPoints(int32_t points) { _points.SetValue(std::min(points, MaxPoints())); }

QuestEventRewardDataPtr QuestEventData::FindReward(int16_t key) const {
  for (const auto& reward : _rewards)
    if (reward->Key() == key) return reward;
  throw platform::InvalidOperationException("Sequence contains no matching element");
}

QuestDataPtr QuestEventData::FindQuestByIndex(ChapterIndexQuestIndex index) const {
  if (auto quest = TryFindQuestByIndex(index)) return quest;
  throw platform::InvalidOperationException("Sequence contains no matching element");
}

// A linear search that returns the first match, or null when the index is unknown;
// FindQuestByIndex turns that null into an exception.
QuestDataPtr QuestEventData::TryFindQuestByIndex(ChapterIndexQuestIndex index) const {
  for (const auto& quest : _quests)
    if (quest->Index() == index) return quest;
  return nullptr;
}

// The subscribed callback captures this object, and the event may outlive it through other owners,
// so the subscription has to end here.
QuestEventsSystemData::~QuestEventsSystemData() {
  if (_statusSubscription) _statusSubscription->Dispose();
}

QuestEventDataPtr QuestEventsSystemData::Require(const std::string& message) const {
  if (!_activeQuestEvent.Get()) throw platform::InvalidOperationException(message);
  return _activeQuestEvent.Get();
}

// True only for a Completed event that has an Opened reward, or a Closed one that claiming the
// finished quests would unlock. With 40 server points and an Opened quest worth 10, a Closed
// reward at 50 counts and one at 60 does not.
bool QuestEventsSystemData::CanClaimRewards() const {
  const auto& active = _activeQuestEvent.Get();
  if (!active || active->Status().Value() != QuestEventStatus::Completed) return false;
  if (active->HasUnclaimedRewards()) return true;
  const int32_t reachable = active->PointsWithOpenQuests();
  return std::any_of(active->Rewards().begin(), active->Rewards().end(), [reachable](const auto& reward) {
    return reward->Status().Value() == RewardStatus::Closed && reward->PointsRequired() <= reachable;
  });
}

// Null is accepted and means no event: the status becomes Empty and nothing is subscribed. The
// event is stored first because UpdateStatus reads it back from the property.
void QuestEventsSystemData::SetActiveQuest(QuestEventDataPtr questEvent) {
  _activeQuestEvent.SetValue(questEvent);
  UpdateStatus();
  // Ends the previous event's subscription, so its later changes no longer trigger an update here.
  if (_statusSubscription) _statusSubscription->Dispose();
  _statusSubscription = nullptr;
  // The callback ignores the value it receives and rereads the active event, keeping one path for
  // setting the status.
  if (questEvent) _statusSubscription = questEvent->Status().Subscribe([this](QuestEventStatus) { UpdateStatus(); });
}

void QuestEventsSystemData::UpdateStatus() {
  const auto& active = _activeQuestEvent.Get();
  _status.SetValue(active ? active->Status().Value() : QuestEventStatus::Empty);
}

// Scans the whole map; a chapter with no quests in it gives an empty list.
std::vector<QuestDataPtr> QuestEventDisplayData::GetChapterQuests(uint8_t chapterIndex) const {
  std::vector<QuestDataPtr> quests;
  for (const auto& [index, quest] : _quests)
    if (index.ChapterIndex == chapterIndex) quests.push_back(quest);
  return quests;
}

// The old quests must be cleared first, since adding an index that is still present throws. If the
// given list repeats an index, the throw leaves the quests added before it in the map.
void QuestEventDisplayData::SetCurrentQuests(const std::vector<QuestDataPtr>& quests) {
  _quests.Clear();
  for (const auto& quest : quests) _quests.Add(quest->Index(), quest);
}

QuestsEventAsyncLockHandler::QuestsEventAsyncLockHandler(std::shared_ptr<IQuestEventsAsyncLocks> system,
                                                         QuestEventsAsyncLockOperation operation)
    : _system(std::move(system)), _operation(operation) {
  // Uses the member because the parameter was moved from; the system must not be null.
  _system->AddAsyncLockOperation(_operation);
}

// Moving leaves the source with a null system, so its destructor releases nothing and the
// operation is not added again.
QuestsEventAsyncLockHandler::QuestsEventAsyncLockHandler(QuestsEventAsyncLockHandler&& other) noexcept
    : _system(std::move(other._system)), _operation(other._operation) {}

void QuestsEventAsyncLockHandler::Dispose() {
  // The pointer is emptied before the removal call, so the destructor after an explicit Dispose,
  // or a nested Dispose, does nothing.
  if (auto system = std::exchange(_system, nullptr)) system->RemoveAsyncLockOperation(_operation);
}

}  // namespace game::features::quest_events
