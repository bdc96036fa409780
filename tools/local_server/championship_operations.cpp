/*
 * Runs a player's championship from creation through bot reports and ranking to the claimed
 * reward. One championship is kept per player, and its finish time, its achievement and the ranked
 * flag decide which step is open. Ranking happens lazily, when a creation or an achievement
 * request arrives after the finish. The other handlers edit a copy and put it into the state only
 * once every check has passed, so a refusal halfway leaves the stored championship as it was.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared_model/protocol/request_and_response/timed_event_records.h"
#include "shared_model/storage/event_tables_3.h"
#include "shared_model/storage/event_tables_4.h"
#include "tools/local_server/championship_rules.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/operation_groups.h"
#include "tools/local_server/game_server.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Events = Common::Storage::GridStorageItems::ChampionshipEvents;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;
using Championship = Data::ChampionshipEventDataDTO;

// to_string promotes the byte to int, so id 7 reads "championship event 7" and not a control
// character.
std::string EventText(uint8_t id) { return "championship event " + std::to_string(id); }

// The player's championship of that event, copied for a change; null when
// the player's is another event's or there is none.
std::shared_ptr<Championship> CopyOf(const PlayerState& state, uint8_t eventId) {
  // A client that still speaks of an earlier event gets null here, so its request cannot touch the
  // current championship.
  if (!state.Championship || state.Championship->ChampionshipEventId.Id != eventId) return nullptr;
  // The state holds a shared pointer, so editing through it would change the stored championship
  // at once. Callers must assign the copy back for their changes to count.
  return std::make_shared<Championship>(*state.Championship);
}

// A finished championship not yet ranked is ranked first, and kept so even
// when the creation is refused: a player who was away keeps the reward.
HttpReply ChampionshipEventCreate(const OperationCall& call) {
  const auto* request = call.Request<Records::ChampionshipEventCreateRequest>();
  if (!request) return call.Failure("No championship event");
  const uint8_t id = request->ChampionshipEventId.Id;
  Records::ChampionshipEventCreateResponse response;
  // Empty means accepted; a refusal set inside the update is carried out to the reply.
  Outcome refused;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    const int32_t now = call.Services.GameNow();
    bool ranked = false;
    // Must come before the checks below: ranking can leave an achievement, and the last check has
    // to see it. The flag reports whether ranking changed the state.
    RankFinishedChampionship(state, now, ranked);
    std::shared_ptr<Events::ChampionshipEventGRSI> row;
    // The order decides which error the client sees: an unknown event first, then a championship
    // still running, then an unclaimed reward. At exactly the finish time the old one counts as
    // finished, and without an achievement it is simply replaced.
    if (!Events::ChampionshipEventGSI::Instance()->TryGet(Structs::ChampionshipEventId(id), row) || !row)
      refused = Refusal{CustomErrorCode::ChampionshipEventCannotBeFoundInStorage, "No " + EventText(id)};
    else if (state.Championship && now < state.Championship->FinishTime)
      refused = Refusal{CustomErrorCode::LastChampionshipEventIsNotFinishedYet, "The last championship has not finished"};
    else if (state.Championship && state.Championship->Achievement)
      refused = Refusal{CustomErrorCode::ExistUnclaimedChampionshipAchievement, "A championship reward waits to be claimed"};
    // Returning the flag saves a ranking just made although the creation fails, and skips the save
    // when nothing changed.
    if (refused) return ranked;
    response.ChampionshipEventDTO = NewChampionship(id, now, call.Services.Championships, call.Services.Schedule);
    // The row can exist and still yield no championship; the client gets the same error as for a
    // missing row.
    if (!response.ChampionshipEventDTO) {
      refused = Refusal{CustomErrorCode::ChampionshipEventCannotBeFoundInStorage, "No " + EventText(id)};
      return ranked;
    }
    // State and response share this one object, so a later change to either would show in both.
    state.Championship = response.ChampionshipEventDTO;
    // Cleared with each new championship, or the old one's flag would carry over to it.
    state.ChampionshipRanked = false;
    return true;
  });
  return Reply(call, refused, response);
}

// Each bot keeps the highest points reported for it, changed at the report's
// second within the championship's run.
HttpReply ChampionshipBotPointsUpdate(const OperationCall& call) {
  const auto* request = call.Request<Records::ChampionshipBotPointsUpdateRequest>();
  if (!request) return call.Failure("No bot points");
  const uint8_t id = request->ChampionshipEventId.Id;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    const std::shared_ptr<Championship> championship = CopyOf(state, id);
    if (!championship) return Refusal{CustomErrorCode::ChampionshipBotPointsUpdateFailed, "No running " + EventText(id)};
    // With no bot list, an empty one is made, so the first reported bot is refused as unknown and
    // not looked up in nothing.
    if (!championship->Bots) championship->Bots.emplace();
    std::vector<Data::ChampionshipBotDTO>& bots = *championship->Bots;
    for (const Data::ChampionshipBotPointsDTO& points : request->BotsPoints.value_or(std::vector<Data::ChampionshipBotPointsDTO>{})) {
      const auto bot = std::find_if(bots.begin(), bots.end(), [&](const auto& b) { return b.BotNumber == points.BotNumber; });
      // One unknown bot refuses the whole report; points already raised in this loop exist only in
      // the copy and are dropped with it.
      if (bot == bots.end())
        return Refusal{CustomErrorCode::ChampionshipBotPointsUpdateFailed, "No bot " + std::to_string(points.BotNumber)};
      // Equal points are skipped too, so a repeated report does not move the time of the change.
      // For a bot at 40, reports of 35 and 40 do nothing and 55 is stored.
      if (points.Points <= bot->Points) continue;
      bot->Points = points.Points;
      // With start 100 and finish 200, a report at 250 is stamped 200. The inner max keeps the
      // upper bound from falling below the lower one, which clamp does not allow.
      bot->ChangedAt = std::clamp(now, championship->StartTime, std::max(championship->StartTime, championship->FinishTime));
    }
    state.Championship = championship;
    return std::nullopt;
  });
  return Reply(call, refused, Records::ChampionshipBotPointsUpdateResponse{});
}

// Takes no event id: it ranks whatever championship the player has, once that is finished.
HttpReply ChampionshipLeaderboardAchievementCreate(const OperationCall& call) {
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    if (!state.Championship) return Refusal{CustomErrorCode::ChampionshipEventDoesNotExist, "No championship"};
    if (now < state.Championship->FinishTime)
      return Refusal{CustomErrorCode::ChampionshipEventHasNotBeenFinishedYet, "The championship has not finished"};
    bool ranked = false;
    // Without an achievement the call still succeeds, but the reply carries no delta.
    if (const auto achievement = RankFinishedChampionship(state, now, ranked)) {
      delta.emplace();
      delta->TransactionTime = now;
      delta->ChampionshipAchievementsAdded.emplace().push_back(*achievement);
    }
    return std::nullopt;
  });
  return Reply(call, refused, Records::ChampionshipLeaderboardAchievementCreateResponse{}, delta);
}

// The achievement's place rewards, granted once; the claimed championship is
// done with.
HttpReply ChampionshipPointsRewardsReceive(const OperationCall& call) {
  const auto* request = call.Request<Records::ChampionshipPointsRewardsReceiveRequest>();
  if (!request) return call.Failure("No championship event");
  const uint8_t id = request->ChampionshipEventId.Id;
  Records::ChampionshipRewardsReceiveResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    const std::shared_ptr<Championship> championship = CopyOf(state, id);
    // A reward can be claimed only after ranking has put an achievement on the championship; being
    // finished is not enough.
    if (!championship || !championship->Achievement)
      return Refusal{CustomErrorCode::ChampionshipPointsRewardsReceiveFailed, "No reward of " + EventText(id) + " waits"};
    const Data::ChampionshipAchievementDTO achievement = *championship->Achievement;
    Grants grants(state);
    // Made before the lookup, so a place without rewards answers with an empty list and not an
    // absent one.
    response.Rewards.emplace();
    std::shared_ptr<Events::ChampionshipEventRewardGRSI> row;
    // A place without a reward row grants nothing, yet the claim goes through. Otherwise the
    // achievement would stay and block every later creation.
    if (Events::ChampionshipEventRewardGSI::Instance()->TryGet(achievement.ChampionshipIdPlace, row) && row)
      for (const Structs::ItemValue& reward : row->Rewards()) response.Rewards->push_back(grants.Grant(reward));
    // Assigned before the deletion is added, since the assignment replaces the whole delta.
    delta = grants.Delta(now);
    delta->ChampionshipAchievementDeleted.emplace().push_back(achievement);
    // This makes the grant happen once: a second claim finds no championship and is refused. It
    // also clears the way for the next creation.
    state.Championship.reset();
    state.ChampionshipRanked = false;
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

HttpReply CheatChampionshipComplete(const OperationCall& call) {
  if (!call.Services.Settings.DeveloperOperations) return call.Failure("Developer operations are off");
  const auto* request = call.Request<Records::CheatChampionshipCompleteRequest>();
  if (!request) return call.Failure("No championship event");
  const uint8_t id = request->ChampionshipEventId.Id;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    const std::shared_ptr<Championship> championship = CopyOf(state, id);
    // Refusing a finished championship means the finish time can only move earlier, never later.
    if (!championship || now >= championship->FinishTime)
      return Refusal{CustomErrorCode::CheatChampionshipCompleteFailed, "No running " + EventText(id)};
    // The other handlers treat a time equal to the finish as finished, so this takes effect in the
    // same second. Ranking is left to the next creation or achievement request.
    championship->FinishTime = now;
    state.Championship = championship;
    delta.emplace();
    delta->TransactionTime = now;
    delta->ChampionshipEventChanged.emplace().push_back({id, now});
    return std::nullopt;
  });
  return Reply(call, refused, Records::CheatChampionshipCompleteResponse{}, delta);
}

// Sets the player's points of target fishes outright, lower ones included.
HttpReply CheatChampionshipUserPointsSet(const OperationCall& call) {
  if (!call.Services.Settings.DeveloperOperations) return call.Failure("Developer operations are off");
  const auto* request = call.Request<Records::CheatChampionshipUserPointsSetRequest>();
  if (!request) return call.Failure("No points");
  const uint8_t id = request->ChampionshipEventId.Id;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    const std::shared_ptr<Championship> championship = CopyOf(state, id);
    if (!championship || !championship->TargetFishes)
      return Refusal{CustomErrorCode::CheatChampionshipUserPointsSetFailed, "No " + EventText(id)};
    delta.emplace();
    delta->TransactionTime = now;
    // Made before the loop, so a request without points still succeeds, with an empty list of
    // changes.
    auto& changed = delta->ChampionshipTargetFishesChanged.emplace();
    for (const auto& [fish, points] : request->UserTargetFishPoints.value_or(Orvendal::Types::Dictionary<int16_t, int32_t>{})) {
      auto& targets = *championship->TargetFishes;
      const int16_t wanted = fish;
      const auto target = std::find_if(targets.begin(), targets.end(), [wanted](const auto& t) { return t.TargetFishId == wanted; });
      // A single fish that is no target refuses the request, and points set for earlier fishes go
      // with the copy.
      if (target == targets.end())
        return Refusal{CustomErrorCode::CheatChampionshipUserPointsSetFailed, "Fish " + std::to_string(fish) + " is no target"};
      target->UserMaxFishPoints = points;
      // Added after the points are set, because the delta takes a copy and must carry the new
      // value.
      changed.push_back(*target);
    }
    state.Championship = championship;
    return std::nullopt;
  });
  return Reply(call, refused, Records::CheatChampionshipUserPointsSetResponse{}, delta);
}

}  // namespace

// The two cheats are registered whatever the settings are; each checks DeveloperOperations itself
// before it reads its request, and a new cheat has to do the same.
void RegisterChampionshipOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::ChampionshipEventCreate, ChampionshipEventCreate);
  handlers.Add(CustomOperationCode::ChampionshipBotPointsUpdate, ChampionshipBotPointsUpdate);
  handlers.Add(CustomOperationCode::ChampionshipLeaderboardAchievementCreate, ChampionshipLeaderboardAchievementCreate);
  handlers.Add(CustomOperationCode::ChampionshipPointsRewardsReceive, ChampionshipPointsRewardsReceive);
  handlers.Add(CustomOperationCode::CheatChampionshipComplete, CheatChampionshipComplete);
  handlers.Add(CustomOperationCode::CheatChampionshipUserPointsSet, CheatChampionshipUserPointsSet);
}

}  // namespace LocalServer
