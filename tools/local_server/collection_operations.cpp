/*
 * Answers the client's claims of star step and first-catch rewards, its request for the waiting
 * markers, and its report of the stars last shown. The two claims look up a marker and its rewards
 * inside Change, grant and remove together, and fill the response and delta that Reply then sends.
 * A refusal is returned before the state is touched, so a refused claim keeps its marker. The
 * handlers reach the server only through the registration at the end.
 */
#include <optional>
#include <string>
#include <vector>

#include "shared_model/protocol/request_and_response/collection_records.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/collection_rules.h"
#include "tools/local_server/operation_groups.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;

// The marker's rewards granted and the marker taken, in one write.
Rewards GrantAndTake(PlayerState& state, const Data::AchievementDTO& marker, const Rewards& rewards, int32_t now,
                     std::optional<Delta>& delta) {
  // Order matters here: the delta is assigned from the grants first, and TakeMarker then adds the
  // deleted marker to it. Taking the marker earlier would need a delta that does not exist yet,
  // and its entry would be lost in the assignment.
  Grants grants(state);
  Rewards shown;
  for (const Structs::ItemValue& reward : rewards) shown.push_back(grants.Grant(reward));
  delta = grants.Delta(now);
  TakeMarker(state, marker, *delta);
  return shown;
}

// The response and delta live outside the callback and are filled by reference, so they stay empty
// when the claim is refused.
HttpReply UserStarsRewardReceive(const OperationCall& call) {
  const auto* request = call.Request<Records::UserStarsRewardReceiveRequest>();
  if (!request) return call.Failure("No star step");
  const int16_t stepId = request->StepId;
  Records::UserStarsRewardReceiveResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    // The table is asked before the marker so that an unknown step gets its own error code, apart
    // from a known step whose reward is not waiting.
    const std::optional<Rewards> rewards = StarStepRewards(stepId);
    if (!rewards)
      return Refusal{CustomErrorCode::StarsRewardInStorageNotFound, "The star track has no step " + std::to_string(stepId)};
    // The type is part of the match: a fish marker with id 3 does not pay for star step 3.
    const Data::AchievementDTO marker{Enums::AchievementType::StepStars, stepId};
    if (!HoldsMarker(state, marker))
      return Refusal{CustomErrorCode::UserStarsRewardReceiveFailed, "No reward of star step " + std::to_string(stepId) + " waits"};
    response.Rewards = GrantAndTake(state, marker, *rewards, now, delta);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// Checks in the opposite order to the star claim: the marker first, then the table. A fish without
// a marker is therefore refused the same way whether or not the table knows it.
HttpReply NewUnlockedFishRewardsReceive(const OperationCall& call) {
  const auto* request = call.Request<Records::NewUnlockedFishRewardsReceiveRequest>();
  if (!request) return call.Failure("No fish");
  const int16_t fishId = request->FishId;
  Records::NewUnlockedFishRewardsReceiveResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    const Data::AchievementDTO marker{Enums::AchievementType::NewUnlockedFish, fishId};
    if (!HoldsMarker(state, marker))
      return Refusal{CustomErrorCode::UnlockedFishAchievementIsNotAvailable,
                     "No first-catch reward of fish " + std::to_string(fishId) + " waits"};
    // A marker outlives its fish only when the tables changed; it stays for them to come back.
    const std::optional<Rewards> rewards = FirstCatchRewards(fishId);
    // Only a missing row refuses. A row with an empty reward list would pass, take the marker and
    // show no rewards.
    if (!rewards)
      return Refusal{CustomErrorCode::NewUnlockedFishRewardsReceiveFailed, "The fish table has no fish " + std::to_string(fishId)};
    response.Rewards = GrantAndTake(state, marker, *rewards, now, delta);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// Reads the three marker lists without changing the player, and the callback returns false
// accordingly. Lists the player never had are sent as empty ones rather than left unset.
HttpReply AchievementsGet(const OperationCall& call) {
  Records::AchievementsGetResponse response;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    response.Achievements = state.Achievements.value_or(std::vector<Data::AchievementDTO>{});
    response.QuestCompletedAchievements = state.QuestCompletedMarkers.value_or(std::vector<Data::QuestCompletedAchievementDTO>{});
    response.QuestEventPointReachedAchievements =
        state.QuestPointMarkers.value_or(std::vector<Data::QuestEventPointReachedAchievementDTO>{});
    return false;
  });
  return call.Success(response);
}

// The stars the progress bar last showed: never more than the player holds.
HttpReply LastViewedStarsUpdate(const OperationCall& call) {
  const auto* request = call.Request<Records::LastViewedStarsUpdateRequest>();
  if (!request) return call.Failure("No stars");
  const int32_t viewed = request->StarsInProgressBar;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    ItemChanges items(state);
    const auto personal = [](Enums::PersonalItemType type) { return static_cast<int16_t>(type); };
    const int32_t stars = items.Value(Enums::ItemType::Personal, personal(Enums::PersonalItemType::Stars)).value_or(0);
    // Both ends are allowed: with 12 stars held, 0 to 12 pass, while -1 and 13 are refused. A
    // player without the stars item counts as holding 0, so only 0 passes.
    if (viewed < 0 || viewed > stars)
      return Refusal{CustomErrorCode::LastViewedStarsUpdateFailed,
                     std::to_string(viewed) + " stars are not within the player's " + std::to_string(stars)};
    // When Set returns false the request still succeeds, but no delta is built for the reply.
    if (!items.Set(Enums::ItemType::Personal, personal(Enums::PersonalItemType::LastViewedStarsInProgressBar), viewed))
      return std::nullopt;
    delta = items.Delta(now);
    return std::nullopt;
  });
  return Reply(call, refused, Records::LastViewedStarsUpdateResponse{}, delta);
}

}  // namespace

// A new handler in this group has to be added here too, since the functions above are local to
// this source and cannot be named elsewhere.
void RegisterCollectionOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::UserStarsRewardReceive, UserStarsRewardReceive);
  handlers.Add(CustomOperationCode::NewUnlockedFishRewardsReceive, NewUnlockedFishRewardsReceive);
  handlers.Add(CustomOperationCode::AchievementsGet, AchievementsGet);
  handlers.Add(CustomOperationCode::LastViewedStarsUpdate, LastViewedStarsUpdate);
}

}  // namespace LocalServer
