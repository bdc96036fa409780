/*
 * Turns what an operation did into progress on the player's quest event. CurrencySteps and
 * BoosterSteps build steps, AdvanceQuests applies them to the entries of a running event, and
 * CompleteQuest fills one entry directly. Both writers go through SetProgress, which keeps the
 * player's state, the delta and the completion markers in agreement. Goals and conditions are read
 * from the tables on each call, not stored with the player. The event object is held by pointer,
 * so both writers work on a copy and put it in the state instead of editing the held one.
 */
#include "tools/local_server/quest_event_rules.h"

#include <algorithm>

#include "shared_model/storage/event_tables_2.h"
#include "shared_model/storage/event_tables_3.h"

namespace LocalServer {

namespace {

namespace Events = Common::Storage::GridStorageItems::QuestEvents;
namespace Enums = Common::Base::Types::Enums;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;

std::shared_ptr<Events::QuestGRSI> QuestRow(int16_t questId) {
  std::shared_ptr<Events::QuestGRSI> row;
  if (!Events::QuestGSI::Instance()->TryGet(questId, row)) return nullptr;
  return row;
}

// A quest without a row has goal 0. Callers take a goal of 0 or less as one that cannot be
// reached, so such a quest is never marked and never counts as completed.
int32_t Goal(int16_t questId) {
  const auto row = QuestRow(questId);
  return row ? row->QuestValueX() : 0;
}

bool Meets(const QuestStep& step, const Events::QuestGRSI& quest) {
  if (quest.QuestCondition() != step.Condition) return false;
  switch (step.Rule) {
    case QuestStep::YRule::Any: return true;
    case QuestStep::YRule::Equals: return quest.QuestValueY() == step.Value;
    case QuestStep::YRule::AtMost: return quest.QuestValueY() <= step.Value;
  }
  return false;
}

// The start second is included and the finish second is not: an event from 100 to 200 runs at 100
// and at 199, but not at 200.
bool Running(const PlayerState& state, int32_t now) {
  return state.QuestEvent && now >= state.QuestEvent->StartDate && !QuestEventEnded(state, now);
}

// Sets the entry's progress, recording the change, and marks the quest when
// it reaches its goal from below.
void SetProgress(PlayerState& state, Data::QuestEventProgressDTO& entry, int32_t value, Delta& delta) {
  const int32_t goal = Goal(entry.QuestId);
  const int32_t before = entry.ProgressValue;
  if (value == before) return;
  entry.ProgressValue = value;
  if (!delta.QuestEventProgressesChanged) delta.QuestEventProgressesChanged.emplace();
  auto& changed = *delta.QuestEventProgressesChanged;
  // One operation may change the same quest more than once. Its earlier delta entry is then
  // overwritten, so the client gets one entry per quest with the final value.
  const auto same = std::find_if(changed.begin(), changed.end(), [&](const auto& e) {
    return e.ChapterIndex == entry.ChapterIndex && e.QuestIndex == entry.QuestIndex;
  });
  if (same != changed.end())
    *same = entry;
  else
    changed.push_back(entry);
  // Only crossing the goal marks the quest. With goal 10, going from 7 to 10 adds a marker; going
  // from 10 to 12 does not, because it was already reached.
  if (goal <= 0 || before >= goal || value < goal) return;
  // Reads the event's id from the state, so a caller must have an event set there before calling.
  const Data::QuestCompletedAchievementDTO marker{state.QuestEvent->QuestEventId, entry.ChapterIndex, entry.QuestIndex, entry.QuestId};
  if (!state.QuestCompletedMarkers) state.QuestCompletedMarkers.emplace();
  state.QuestCompletedMarkers->push_back(marker);
  if (!delta.QuestCompletedAchievementsAdded) delta.QuestCompletedAchievementsAdded.emplace();
  delta.QuestCompletedAchievementsAdded->push_back(marker);
}

}  // namespace

std::vector<QuestStep> CurrencySteps(const std::vector<Structs::ItemValue>& earned, const std::vector<Structs::ItemValue>& spent) {
  std::vector<QuestStep> steps;
  const auto add = [&](const std::vector<Structs::ItemValue>& items, Enums::QuestConditionType condition) {
    // Amounts of 0 or less and items that are not currencies give no step. Earning 50 of currency
    // 2 gives one step with Amount 50 and Value 2.
    for (const Structs::ItemValue& item : items)
      if (item.Type == Enums::ItemType::Currency && item.Value > 0) steps.push_back({condition, item.Value, QuestStep::YRule::Equals, item.Id});
  };
  add(earned, Enums::QuestConditionType::EarnXUnitsOfYCurrency);
  add(spent, Enums::QuestConditionType::SpendXUnitsOfYCurrency);
  return steps;
}

std::vector<QuestStep> BoosterSteps(const std::vector<int16_t>& used) {
  std::vector<QuestStep> steps;
  // Each use gives two steps, one for quests counting any booster and one for quests naming its
  // id. Using 3, 3 and 5 adds 3 to the first kind and 2 to a quest whose Y is 3.
  for (const int16_t booster : used) {
    steps.push_back({Enums::QuestConditionType::UseXBoosters, 1, QuestStep::YRule::Any, 0});
    steps.push_back({Enums::QuestConditionType::UseXBoostersWithYId, 1, QuestStep::YRule::Equals, booster});
  }
  return steps;
}

std::vector<EventQuest> QuestsOfEvent(uint8_t eventId) {
  std::vector<EventQuest> quests;
  const auto chapters = Events::QuestEventChapterGSI::Instance();
  for (const auto& key : chapters->Keys()) {
    if (key.EventId != eventId) continue;
    std::shared_ptr<Events::QuestEventChapterGRSI> chapter;
    if (!chapters->TryGet(key, chapter) || !chapter) continue;
    const std::vector<int16_t> ids = chapter->QuestIds();
    // The quest index is the position in the chapter's list. Stopping after 255 keeps the cast
    // from wrapping round to an index already used.
    for (size_t i = 0; i < ids.size() && i <= 255; ++i) quests.push_back({key.ChapterIndex, static_cast<uint8_t>(i), ids[i]});
  }
  return quests;
}

bool QuestEventEnded(const PlayerState& state, int32_t now) {
  if (!state.QuestEvent) return true;
  const Data::QuestEventDTO& event = *state.QuestEvent;
  if (now >= event.FinishDate) return true;
  std::shared_ptr<Events::QuestEventGRSI> row;
  // Without the row or its flag, only the finish date ends the event.
  if (!Events::QuestEventGSI::Instance()->TryGet(event.QuestEventId, row) || !row || !row->CompleteImmediatelyAfterAllCompletedQuests())
    return false;
  const auto& entries = event.QuestEventProgresses.value_or(std::vector<Data::QuestEventProgressDTO>{});
  // all_of is true for an empty list, so the emptiness check keeps an event without entries from
  // ending at once.
  return !entries.empty() && std::all_of(entries.begin(), entries.end(), [](const Data::QuestEventProgressDTO& entry) {
    const int32_t goal = Goal(entry.QuestId);
    return goal > 0 && entry.ProgressValue >= goal;
  });
}

void AdvanceQuests(PlayerState& state, int32_t now, const std::vector<QuestStep>& steps, Delta& delta) {
  if (steps.empty() || !Running(state, now)) return;
  // Whoever still holds the previous event object keeps seeing the progress it had, since entries
  // are changed in the copy only.
  auto event = std::make_shared<Data::QuestEventDTO>(*state.QuestEvent);
  state.QuestEvent = event;
  if (!event->QuestEventProgresses) return;
  for (Data::QuestEventProgressDTO& entry : *event->QuestEventProgresses) {
    const auto row = QuestRow(entry.QuestId);
    if (!row || row->QuestValueX() <= 0) continue;
    // Summed in 64 bits, so several large 32-bit amounts cannot overflow before the cap below.
    int64_t value = entry.ProgressValue;
    for (const QuestStep& step : steps) {
      if (!Meets(step, *row)) continue;
      // Steps apply in list order, and that matters for a restart. With goal 5 and progress 4, a
      // restart followed by +1 gives 1, while +1 followed by a restart reaches 5 and stays there.
      if (step.Restart) {
        if (value < row->QuestValueX()) value = 0;
      } else if (step.Reach) {
        value = std::max<int64_t>(value, step.Amount);
      } else if (step.Amount > 0) {
        value += step.Amount;
      }
    }
    // The cap is the goal, or the present progress if that is already higher, so progress past the
    // goal is not cut back. With goal 10, 8 + 5 is stored as 10, while an entry at 12 stays at 12
    // and records no change.
    SetProgress(state, entry, static_cast<int32_t>(std::min<int64_t>(value, std::max(entry.ProgressValue, row->QuestValueX()))), delta);
  }
}

bool CompleteQuest(PlayerState& state, const Common::Base::Types::Structs::ChapterIndexQuestIndex& index, Delta& delta) {
  if (!state.QuestEvent || !state.QuestEvent->QuestEventProgresses) return false;
  auto event = std::make_shared<Data::QuestEventDTO>(*state.QuestEvent);
  for (Data::QuestEventProgressDTO& entry : *event->QuestEventProgresses) {
    if (entry.ChapterIndex != index.ChapterIndex || entry.QuestIndex != index.QuestIndex) continue;
    // The copy replaces the state's event only once the quest is found, so a false result leaves
    // the state untouched.
    state.QuestEvent = event;
    // max keeps progress that is already past the goal. A quest without a row has goal 0, so it
    // keeps its value and the call still returns true.
    SetProgress(state, entry, std::max(entry.ProgressValue, Goal(entry.QuestId)), delta);
    return true;
  }
  return false;
}

std::vector<int16_t> PointRewardsReached(uint8_t eventId, int32_t before, int32_t after) {
  std::vector<int16_t> reached;
  const auto rewards = Events::QuestEventRewardGSI::Instance();
  for (const int16_t id : rewards->Keys()) {
    std::shared_ptr<Events::QuestEventRewardGRSI> row;
    if (!rewards->TryGet(id, row) || !row || row->EventId() != eventId) continue;
    // The lower bound is excluded and the upper included, so consecutive rises never report a
    // reward twice. Going from 10 to 30 reaches rewards at 20 and 30, but not the one at 10.
    if (before < row->QuestPointsRequired() && row->QuestPointsRequired() <= after) reached.push_back(id);
  }
  return reached;
}

}  // namespace LocalServer
