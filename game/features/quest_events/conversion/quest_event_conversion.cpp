/*
 * Turns the server's quest event record into the data objects of the feature. The balancing
 * provider finds the rows of the event, the status service compares progress with requirements and
 * pending markers, and the caster joins both with the player's quest points. A balancing row that
 * is needed but missing ends the conversion with an exception, while missing quest progress simply
 * counts as zero.
 */
#include "game/features/quest_events/conversion/quest_event_conversion.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/player_state/user_inventory.h"
#include "libs/foundation/custom_date.h"
#include "platform/system/exceptions.h"

namespace game::features::quest_events {

namespace {

using ItemType = ::Common::Base::Types::Enums::ItemType;
using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;

[[noreturn]] void NoMatch() { throw platform::InvalidOperationException("Sequence contains no matching element"); }

// The rows of `table` whose key or row `matches`, in the table's key order.
template <class Table, class Match>
auto RowsWhere(const Table& table, const Match& matches) {
  using Key = std::decay_t<decltype(*table.Keys().begin())>;
  // Stays empty when nothing matches; callers that need at least one row check for that
  // themselves.
  std::vector<KeyRow<Key, typename Table::RowType>> found;
  for (const auto& key : table.Keys()) {
    std::shared_ptr<typename Table::RowType> row = table.Get(key);
    if (matches(key, *row)) found.emplace_back(key, std::move(row));
  }
  return found;
}

template <class Table, class Key>
auto RowOf(const Table& table, const Key& key) {
  // Tested before Get so that an unknown key ends in the same exception as the other failed
  // searches.
  if (!table.ContainsInnerKey(key)) NoMatch();
  return KeyRow<Key, typename Table::RowType>(key, table.Get(key));
}

}  // namespace

KeyRow<uint8_t, Grids::QuestEventGRSI> QuestEventBalancingProvider::GetEventById(uint8_t eventId) const {
  return RowOf(*EventGsi(), eventId);
}

std::vector<KeyRow<int16_t, Grids::QuestEventRewardGRSI>> QuestEventBalancingProvider::GetEventRewards(uint8_t eventId) const {
  // The reward table is keyed by the reward, so the event has to be matched inside each row and
  // the whole table is scanned.
  return RowsWhere(*RewardGsi(), [eventId](int16_t, const Grids::QuestEventRewardGRSI& row) { return row.EventId() == eventId; });
}

std::vector<KeyRow<EventIdChapterIndex, Grids::QuestEventChapterGRSI>> QuestEventBalancingProvider::GetEventChapters(
    uint8_t eventId) const {
  // Here the event is part of the key, so the row is not looked at.
  return RowsWhere(*ChapterGsi(), [eventId](const EventIdChapterIndex& key, const Grids::QuestEventChapterGRSI&) {
    return key.EventId == eventId;
  });
}

// The result follows the table's key order and not that of `ids`. An id given twice yields one
// row, and an id without a row is left out silently. Keys are widened for the comparison, so an id
// beyond int16 cannot match by accident.
std::vector<KeyRow<int16_t, Grids::QuestGRSI>> QuestEventBalancingProvider::GetQuestsByIds(const std::vector<int32_t>& ids) const {
  return RowsWhere(*QuestGsi(), [&ids](int16_t key, const Grids::QuestGRSI&) {
    return std::find(ids.begin(), ids.end(), static_cast<int32_t>(key)) != ids.end();
  });
}

// Without the range test, 65541 would narrow to 5 and fetch another quest's row.
KeyRow<int16_t, Grids::QuestGRSI> QuestEventBalancingProvider::GetQuestById(int32_t id) const {
  // An id outside the key's range matches no row; narrowing it could.
  if (id < INT16_MIN || id > INT16_MAX) NoMatch();
  return RowOf(*QuestGsi(), static_cast<int16_t>(id));
}

RewardStatusService::RewardStatusService(std::shared_ptr<services::collection_rewards::IAchievementsData> achievementsData)
    : _achievementsData(std::move(achievementsData)) {}

// A marker stands for a reward reached but not yet claimed, and counts only once the points
// suffice. With 100 required, 99 points give Closed; 100 give Opened while a marker with this key
// exists and Claimed when none does.
RewardStatus RewardStatusService::CalculateRewardStatus(int16_t key, int32_t pointsRequired, int32_t currentPoints) const {
  if (currentPoints < pointsRequired) return RewardStatus::Closed;
  const auto& markers = _achievementsData->QuestEventPointReached().Items();
  const bool pending = std::any_of(markers.begin(), markers.end(), [key](const auto& marker) { return marker.PointRewardId == key; });
  return pending ? RewardStatus::Opened : RewardStatus::Claimed;
}

RewardStatus RewardStatusService::CalculateRewardStatus(const IQuestEventRewardData& reward, int32_t currentPoints) const {
  return CalculateRewardStatus(reward.Key(), reward.PointsRequired(), currentPoints);
}

// Same rule as for rewards, but the marker is matched by chapter and position, not by quest id. A
// requirement of zero is met at once, so such a quest is never Closed unless its progress is
// negative.
RewardStatus RewardStatusService::CalculateQuestStatus(ChapterIndexQuestIndex index, int32_t maxProgress,
                                                       int32_t currentProgress) const {
  if (currentProgress < maxProgress) return RewardStatus::Closed;
  const auto& markers = _achievementsData->QuestCompleted().Items();
  const bool pending = std::any_of(markers.begin(), markers.end(), [index](const auto& marker) { return marker.Index == index; });
  return pending ? RewardStatus::Opened : RewardStatus::Claimed;
}

RewardStatus RewardStatusService::CalculateQuestStatus(const IQuestData& quest) const {
  // The progress is cut to a whole number first, so 4.9 of 5 is still Closed.
  return CalculateQuestStatus(quest.Index(), quest.XValue(), static_cast<int32_t>(quest.XProgress().Value()));
}

void RewardStatusService::UpdateRewards(const std::vector<QuestEventRewardDataPtr>& rewards, int32_t currentPoints) const {
  // Changes the shared reward objects in place, so everyone holding these pointers sees the new
  // status.
  for (const auto& reward : rewards) reward->SetStatus(CalculateRewardStatus(*reward, currentPoints));
}

DtoToDataCaster::Factory::Factory(std::shared_ptr<player_state::UserInventory> userInventory,
                                  std::shared_ptr<IRewardStatusService> rewardStatusService,
                                  std::shared_ptr<IQuestEventBalancingProvider> storage)
    : _userInventory(std::move(userInventory)),
      _rewardStatusService(std::move(rewardStatusService)),
      _storage(std::move(storage)) {}

std::unique_ptr<IDtoToDataCaster> DtoToDataCaster::Factory::Create(std::shared_ptr<const QuestEventDTO> dto) const {
  // Each caster is bound to one record, while the three services are shared among all casters of
  // the factory.
  return std::make_unique<DtoToDataCaster>(std::move(dto), _userInventory, _rewardStatusService, _storage);
}

DtoToDataCaster::DtoToDataCaster(std::shared_ptr<const QuestEventDTO> dto, std::shared_ptr<player_state::UserInventory> userInventory,
                                 std::shared_ptr<IRewardStatusService> rewardStatusService,
                                 std::shared_ptr<IQuestEventBalancingProvider> storage)
    : _dto(std::move(dto)),
      _userInventory(std::move(userInventory)),
      _rewardStatusService(std::move(rewardStatusService)),
      _storage(std::move(storage)) {
  // Checked once here, which lets ToQuestEventData use the record without testing it again.
  if (!_dto) throw platform::NullReferenceException("QuestEventDTO should not be null");
}

int32_t DtoToDataCaster::Points() const { return _userInventory->GetQuestPoints(); }

std::shared_ptr<QuestEventData> DtoToDataCaster::ToQuestEventData() const {
  const auto event = _storage->GetEventById(_dto->QuestEventId);
  const auto& row = *event.second;
  auto resources = QuestEventResourceIds::FromRow(row.SpriteId(), row.FeaturingSpriteId(), row.ExtraIconId(),
                                                  row.BackgroundMaterialId(), row.PopupMaterialId());
  // Read once, so that reward statuses, open chapters and the event's own totals all rest on the
  // same number.
  const int32_t points = Points();
  const auto startDate = Orvendal::Common::CustomDate::DateTimeFromSeconds(_dto->StartDate);
  const auto finishDate = Orvendal::Common::CustomDate::DateTimeFromSeconds(_dto->FinishDate);

  // The final reward: the first of the highest requirement in table order.
  const auto rewardRows = _storage->GetEventRewards(_dto->QuestEventId);
  // With requirements 50, 200 and 200 this picks the second row, since max_element returns the
  // first of equal maxima.
  const auto highest = std::max_element(rewardRows.begin(), rewardRows.end(), [](const auto& a, const auto& b) {
    return a.second->QuestPointsRequired() < b.second->QuestPointsRequired();
  });
  // An event without rewards has no final one; this must precede the use of `highest`, which would
  // then point past the end.
  if (highest == rewardRows.end()) NoMatch();
  const int16_t finalKey = highest->first;
  std::vector<QuestEventRewardDataPtr> rewards;
  rewards.reserve(rewardRows.size());
  for (const auto& [key, rewardRow] : rewardRows) {
    const auto items = rewardRow->Rewards();
    // The first item alone decides the type flags below, so a reward without items is refused
    // before front() is called.
    if (items.empty()) NoMatch();
    const ItemType type = items.front().Type;
    const auto status = _rewardStatusService->CalculateRewardStatus(key, rewardRow->QuestPointsRequired(), points);
    // A rod sets two of the type flags, the one for rods and the one shared with lures and cards.
    // Chests set only the last flag, and other types set none.
    rewards.push_back(std::make_shared<QuestEventRewardData>(
        key, rewardRow->EventId(), key == finalKey, rewardRow->QuestPointsRequired(), items, status, type == ItemType::Rod,
        type == ItemType::Rod || type == ItemType::Lure || type == ItemType::Card, type == ItemType::Chests));
  }

  const auto& progresses = _dto->QuestEventProgresses;
  // Gives the first entry with this index, or 0 when the server sent no list or has no entry for
  // the quest.
  const auto progressOf = [&progresses](ChapterIndexQuestIndex index) {
    if (!progresses) return 0;
    for (const auto& entry : *progresses)
      if (entry.ChapterIndex == index.ChapterIndex && entry.QuestIndex == index.QuestIndex) return entry.ProgressValue;
    return 0;
  };
  std::vector<QuestEventChapterDataPtr> chapters;
  for (const auto& [key, chapterRow] : _storage->GetEventChapters(_dto->QuestEventId)) {
    std::vector<QuestDataPtr> quests;
    const auto questIds = chapterRow->QuestIds();
    for (size_t position = 0; position < questIds.size(); ++position) {
      const int16_t questId = questIds[position];
      // A quest is identified by its position in the chapter's list: with ids 12 and 40 in chapter
      // 2, quest 40 has index (2, 1). Reordering that list therefore moves saved progress to other
      // quests. Positions must fit in a byte.
      const ChapterIndexQuestIndex index{key.ChapterIndex, static_cast<uint8_t>(position)};
      const auto quest = _storage->GetQuestById(questId);
      const auto questRewards = quest.second->Rewards();
      // Type and id must both match, and the first such item supplies the quest's points.
      const auto pointsItem = std::find_if(questRewards.begin(), questRewards.end(), [](const ItemValue& item) {
        return item.Type == ItemType::Currency && item.Id == static_cast<int16_t>(CurrencyItemType::QuestPoints);
      });
      // One quest without a points reward fails the conversion of the whole event.
      if (pointsItem == questRewards.end())
        throw platform::InvalidOperationException(fmt::format("No correct reward in quest #{0}", questId));
      const int32_t progress = progressOf(index);
      const int32_t x = quest.second->QuestValueX();
      // The status is computed from the whole-number progress, before it is widened to float for
      // the data object.
      quests.push_back(std::make_shared<QuestData>(questId, index, quest.second->QuestCondition(), quest.second->Description(),
                                                   pointsItem->Value, _rewardStatusService->CalculateQuestStatus(index, x, progress),
                                                   static_cast<float>(progress), x, quest.second->QuestValueY()));
    }
    // The last argument opens the chapter as soon as the points equal its requirement.
    chapters.push_back(std::make_shared<QuestEventChapterData>(key, chapterRow->HideRequirements(),
                                                               chapterRow->QuestPointsRequired(), std::move(quests),
                                                               points >= chapterRow->QuestPointsRequired()));
  }

  // Both points arguments take the same reading, so they start out equal.
  return std::make_shared<QuestEventData>(_dto->QuestEventId, row.Name(), std::move(resources), points, points,
                                          row.CompleteImmediatelyAfterAllCompletedQuests(), startDate, finishDate,
                                          std::move(rewards), std::move(chapters));
}

}  // namespace game::features::quest_events
