/*
 * Answers the requests about a player's quest event: creating it, reading it, claiming its
 * rewards, and two developer shortcuts. A changing handler runs a step through `Change`, which
 * either returns a refusal or edits the state, and `Reply` turns the outcome, the response and the
 * delta into the answer. Rewards pass through two sets of markers: claiming a finished quest takes
 * its marker and may bring quest points, and the points reached leave point reward markers that
 * are claimed separately. A new event is refused while point reward markers remain.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "shared_model/protocol/request_and_response/timed_event_records.h"
#include "shared_model/storage/event_tables_2.h"
#include "shared_model/storage/event_tables_3.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/event_schedule.h"
#include "tools/local_server/game_server.h"
#include "tools/local_server/operation_groups.h"
#include "tools/local_server/quest_event_rules.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
namespace Events = Common::Storage::GridStorageItems::QuestEvents;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;
using Index = Structs::ChapterIndexQuestIndex;

constexpr int16_t kQuestPoints = static_cast<int16_t>(Enums::CurrencyItemType::QuestPoints);

std::string EventText(uint8_t id) { return "quest event " + std::to_string(id); }
std::string IndexText(const Index& index) {
  return "quest " + std::to_string(index.ChapterIndex) + "/" + std::to_string(index.QuestIndex);
}

// A player without an entry for the currency counts as having 0.
int32_t QuestPoints(const ItemChanges& items) { return items.Value(Enums::ItemType::Currency, kQuestPoints).value_or(0); }

// The quest points a quest's rewards bring.
int32_t QuestPointsOfQuest(int16_t questStorageId) {
  std::shared_ptr<Events::QuestGRSI> row;
  // A quest missing from storage counts as 0 points rather than as an error.
  if (!Events::QuestGSI::Instance()->TryGet(questStorageId, row) || !row) return 0;
  int32_t points = 0;
  // Rewards of other kinds are passed over and several point rewards add up: 10 and 5 points
  // beside a chest give 15.
  for (const Structs::ItemValue& reward : row->Rewards())
    if (reward.Type == Enums::ItemType::Currency && reward.Id == kQuestPoints) points += reward.Value;
  return points;
}

// The point rewards the quest points reached since `before`, each marked once.
void MarkPointRewards(PlayerState& state, int32_t before, int32_t after, Delta& delta) {
  auto& markers = state.QuestPointMarkers;
  if (!markers) markers.emplace();
  for (const int16_t id : PointRewardsReached(state.QuestEvent->QuestEventId, before, after)) {
    // Looks at the markers still waiting, so a reward already marked gets no second entry in the
    // state or the delta.
    if (std::any_of(markers->begin(), markers->end(), [&](const auto& m) { return m.QuestPointRewardsStorageId == id; })) continue;
    const Data::QuestEventPointReachedAchievementDTO marker{state.QuestEvent->QuestEventId, id};
    markers->push_back(marker);
    // The list is made only when there is something to add; otherwise the field stays absent from
    // the delta.
    if (!delta.QuestPointReachedAchievementsAdded) delta.QuestPointReachedAchievementsAdded.emplace();
    delta.QuestPointReachedAchievementsAdded->push_back(marker);
  }
}

// A new event of the row, its quests at 0 and the quest points back to 0,
// once the previous one has ended with nothing left to claim.
HttpReply QuestEventCreate(const OperationCall& call) {
  const auto* request = call.Request<Records::QuestEventCreateRequest>();
  if (!request) return call.Failure("No quest event");
  const uint8_t id = request->QuestEventStorageId;
  Records::QuestEventCreateResponse response;
  std::optional<Delta> delta;
  // All refusals come before the first edit of the state, so a refused creation leaves the old
  // event, its markers and the points as they were.
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    const std::optional<QuestEventTimes> times = QuestEventCreatedAt(id, now, call.Services.Schedule);
    if (!times) return Refusal{CustomErrorCode::QuestEventWasNotFoundInStorage, "No " + EventText(id)};
    // A player who never had an event passes straight through.
    if (state.QuestEvent && !QuestEventEnded(state, now))
      return Refusal{CustomErrorCode::LastQuestEventIsNotFinishedYet, "The last quest event has not finished"};
    // What the last event still owes: a reached point reward, or finished
    // quests whose points would reach one. Finished quests that reach none
    // go with their event, as the client, which then starts the next one,
    // no longer offers them.
    const std::vector<Data::QuestCompletedAchievementDTO> finished =
        state.QuestCompletedMarkers.value_or(std::vector<Data::QuestCompletedAchievementDTO>{});
    const int32_t points = QuestPoints(ItemChanges(state));
    int32_t withFinished = points;
    // Works out where the points would stand if every finished quest were claimed. With 40 points
    // and two finished quests of 10 each, this gives 60: a point reward at 50 refuses the new
    // event, while one at 70 does not, and the two markers are dropped.
    for (const Data::QuestCompletedAchievementDTO& marker : finished) withFinished += QuestPointsOfQuest(marker.QuestStorageId);
    if (!state.QuestPointMarkers.value_or(std::vector<Data::QuestEventPointReachedAchievementDTO>{}).empty() ||
        (state.QuestEvent && !PointRewardsReached(state.QuestEvent->QuestEventId, points, withFinished).empty()))
      return Refusal{CustomErrorCode::LastQuestEventRewardsWasNotReceived, "Rewards of the last quest event wait to be claimed"};
    // `finished` is a copy taken earlier, so the delta below can still name the markers removed
    // here.
    state.QuestCompletedMarkers.reset();
    auto event = std::make_shared<Data::QuestEventDTO>();
    event->QuestEventId = id;
    event->StartDate = times->StartDate;
    event->FinishDate = times->FinishDate;
    auto& entries = event->QuestEventProgresses.emplace();
    for (const EventQuest& quest : QuestsOfEvent(id)) entries.push_back({quest.ChapterIndex, quest.QuestIndex, quest.QuestId, 0});
    // The state and the response share this one object, so it has to be complete before it is
    // handed to them.
    state.QuestEvent = event;
    if (!state.QuestEventsCreated) state.QuestEventsCreated.emplace();
    // Appended at each creation without looking for the id, so an event created twice is listed
    // twice.
    state.QuestEventsCreated->push_back(id);
    ItemChanges items(state);
    // Points left from the last event would otherwise count towards the new event's point rewards.
    items.Set(Enums::ItemType::Currency, kQuestPoints, 0);
    // Taken after the reset to 0 so that the change is part of it; the event's own additions and
    // deletions are filled in by hand afterwards.
    delta = items.Delta(now);
    delta->QuestEventProgressesAdded = entries;
    if (!finished.empty()) delta->QuestCompletedAchievementsDeleted = finished;
    response.QuestEvent = event;
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

HttpReply LastQuestEventGet(const OperationCall& call) {
  Records::LastQuestEventGetResponse response;
  // Goes through `Update` to read the state in turn with the player's other requests; returning
  // false means nothing is written. An event that has ended is still returned, and the field stays
  // empty if there never was one.
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    response.QuestEvent = state.QuestEvent;
    return false;
  });
  return call.Success(response);
}

// Each listed quest's rewards, its marker taken away; the quest points they
// bring mark the point rewards they reach. One index the event lacks or
// without a marker refuses the whole list.
HttpReply QuestCompletedRewardsReceive(const OperationCall& call) {
  const auto* request = call.Request<Records::QuestCompletedRewardsReceiveRequest>();
  if (!request) return call.Failure("No quests");
  Records::QuestCompletedRewardsReceiveResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    // The checks work on a copy of the markers, so a refusal halfway through the list leaves the
    // state's own markers in place.
    std::vector<Data::QuestCompletedAchievementDTO> markers = state.QuestCompletedMarkers.value_or(std::vector<Data::QuestCompletedAchievementDTO>{});
    // Without an event the list is empty, and any index asked for is refused as not found.
    const std::vector<Data::QuestEventProgressDTO> entries =
        state.QuestEvent ? state.QuestEvent->QuestEventProgresses.value_or(std::vector<Data::QuestEventProgressDTO>{})
                         : std::vector<Data::QuestEventProgressDTO>{};
    std::vector<Data::QuestCompletedAchievementDTO> claimed;
    for (const Index& index : request->QuestAchievementIndexes.value_or(std::vector<Index>{})) {
      // Tested before the markers so the client can tell a quest the event does not have from one
      // with no reward waiting.
      if (std::none_of(entries.begin(), entries.end(), [&](const auto& e) {
            return e.ChapterIndex == index.ChapterIndex && e.QuestIndex == index.QuestIndex;
          }))
        return Refusal{CustomErrorCode::QuestWasNotFound, "No " + IndexText(index)};
      const auto marker = std::find_if(markers.begin(), markers.end(), [&](const auto& m) {
        return m.ChapterIndex == index.ChapterIndex && m.QuestIndex == index.QuestIndex;
      });
      // Also catches an index listed twice: for 1/2, 1/2 the first takes the marker, the second
      // finds none, and the whole list is refused.
      if (marker == markers.end()) return Refusal{CustomErrorCode::QuestIsAlreadyCompleted, "No reward of " + IndexText(index) + " waits"};
      // Copied before the erase, which invalidates the iterator.
      claimed.push_back(*marker);
      markers.erase(marker);
    }
    Grants grants(state);
    // Read before any reward is granted, as the lower end of the range in which point rewards are
    // reached.
    const int32_t before = QuestPoints(grants.Items());
    response.Rewards.emplace();
    for (const Data::QuestCompletedAchievementDTO& marker : claimed) {
      std::shared_ptr<Events::QuestGRSI> row;
      // A quest whose row is no longer in storage grants nothing, yet its marker is still used up.
      if (Events::QuestGSI::Instance()->TryGet(marker.QuestStorageId, row) && row)
        for (const Structs::ItemValue& reward : row->Rewards()) response.Rewards->push_back(grants.Grant(reward));
    }
    state.QuestCompletedMarkers = markers;
    delta = grants.Delta(now);
    // An empty request succeeds with no rewards. The check also protects `MarkPointRewards`: a
    // claimed quest was found in the event's entries, so the event is known to exist there.
    if (!claimed.empty()) {
      delta->QuestCompletedAchievementsDeleted = claimed;
      // With 40 points before and quests bringing 20, the range runs from 40 to 60 and a point
      // reward at 50 gets its marker now, to be claimed by a separate request.
      MarkPointRewards(state, before, QuestPoints(grants.Items()), *delta);
    }
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// Each listed point reward's rewards, its marker taken away; one id without
// a marker refuses the whole list.
HttpReply QuestPointsRewardsReceive(const OperationCall& call) {
  const auto* request = call.Request<Records::QuestPointsRewardsReceiveRequest>();
  if (!request) return call.Failure("No point rewards");
  Records::QuestPointsRewardsReceiveResponse response;
  std::optional<Delta> delta;
  // The markers alone decide what can be claimed; neither the event nor the current points are
  // looked at again.
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    auto markers = state.QuestPointMarkers.value_or(std::vector<Data::QuestEventPointReachedAchievementDTO>{});
    std::vector<Data::QuestEventPointReachedAchievementDTO> claimed;
    for (const int16_t id : request->AchievementIds.value_or(std::vector<int16_t>{})) {
      // The request's `AchievementIds` are matched against the storage ids of the point rewards,
      // which also serve below to find the reward rows.
      const auto marker = std::find_if(markers.begin(), markers.end(), [&](const auto& m) { return m.QuestPointRewardsStorageId == id; });
      if (marker == markers.end()) return Refusal{CustomErrorCode::AchievementWasNotFound, "No point reward " + std::to_string(id) + " waits"};
      claimed.push_back(*marker);
      // Removing it at once makes a repeated id fail the search and refuse the list.
      markers.erase(marker);
    }
    Grants grants(state);
    response.Rewards.emplace();
    for (const auto& marker : claimed) {
      std::shared_ptr<Events::QuestEventRewardGRSI> row;
      if (Events::QuestEventRewardGSI::Instance()->TryGet(marker.QuestPointRewardsStorageId, row) && row)
        for (const Structs::ItemValue& reward : row->Rewards()) response.Rewards->push_back(grants.Grant(reward));
    }
    // Written back only after every id has passed. Once this list is empty, it no longer holds up
    // the creation of the next event.
    state.QuestPointMarkers = markers;
    delta = grants.Delta(now);
    if (!claimed.empty()) delta->QuestPointReachedAchievementsDeleted = claimed;
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// The developer's completion of one quest, as if its condition had been met.
HttpReply QuestComplete(const OperationCall& call) {
  // Tested before the request is read, so with the setting off the answer is the same whatever was
  // sent.
  if (!call.Services.Settings.DeveloperOperations) return call.Failure("Developer operations are off");
  const auto* request = call.Request<Records::QuestCompleteRequest>();
  if (!request) return call.Failure("No quest");
  const Index index{request->ChapterIndex, request->QuestIndex};
  Delta delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t) -> Outcome {
    // `CompleteQuest` gets the state and the delta to fill in; false from it becomes the not-found
    // refusal.
    if (!CompleteQuest(state, index, delta)) return Refusal{CustomErrorCode::QuestWasNotFound, "No " + IndexText(index)};
    return std::nullopt;
  });
  return Reply(call, refused, Records::QuestCompleteResponse{}, delta);
}

// The developer's finish of the running event, now.
HttpReply QuestEventForceComplete(const OperationCall& call) {
  if (!call.Services.Settings.DeveloperOperations) return call.Failure("Developer operations are off");
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    if (!state.QuestEvent || QuestEventEnded(state, now))
      return Refusal{CustomErrorCode::QuestEventForceCompleteFailed, "No running quest event"};
    // Changes a copy because the event is held by pointer: a copied `PlayerState` still shares the
    // object, and an edit in place would show through in the state the store holds before the
    // write is durable.
    auto event = std::make_shared<Data::QuestEventDTO>(*state.QuestEvent);
    // Only the finish date moves. Progress, markers and points stay, and the claim handlers do not
    // look at the date, so waiting rewards can still be claimed.
    event->FinishDate = now;
    state.QuestEvent = event;
    return std::nullopt;
  });
  return Reply(call, refused, Records::QuestEventForceCompleteResponse{});
}

}  // namespace

// The handlers have internal linkage, so this registration is how the rest of the server reaches
// them; a new handler needs its line here.
void RegisterQuestEventOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::QuestEventCreate, QuestEventCreate);
  handlers.Add(CustomOperationCode::LastQuestEventGet, LastQuestEventGet);
  handlers.Add(CustomOperationCode::QuestCompletedRewardsReceive, QuestCompletedRewardsReceive);
  handlers.Add(CustomOperationCode::QuestPointsRewardsReceive, QuestPointsRewardsReceive);
  handlers.Add(CustomOperationCode::QuestComplete, QuestComplete);
  handlers.Add(CustomOperationCode::QuestEventForceComplete, QuestEventForceComplete);
}

}  // namespace LocalServer
