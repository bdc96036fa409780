/*
 * Serves the daily challenge's cycle: show the running one, take the rivals' scores, close it and
 * start the next, and pay out the reward left by a closed one. The place to be rewarded waits in a
 * personal item, with the start time of its challenge beside it in the state, so it can be claimed
 * after the next challenge has begun. The handlers that write do so inside Change and return a
 * refusal before altering the player.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "shared_model/protocol/request_and_response/timed_event_records.h"
#include "shared_model/storage/event_tables_1.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/daily_challenge_rules.h"
#include "tools/local_server/operation_groups.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;
using Enums::CounterItemType;
using Enums::ItemType;
using Enums::PersonalItemType;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;

int16_t Id(PersonalItemType type) { return static_cast<int16_t>(type); }
int16_t Id(CounterItemType type) { return static_cast<int16_t>(type); }

// A counter the player does not hold yet counts as 0, so its first use sets it to 1.
void AddToCounter(ItemChanges& items, CounterItemType counter) {
  items.Set(ItemType::Counter, Id(counter), items.Value(ItemType::Counter, Id(counter)).value_or(0) + 1);
}

// Only reads, so the callback returns false. The pointer is carried out of the callback, and null
// after it means that no challenge is running.
HttpReply DailyChallengeGet(const OperationCall& call) {
  std::shared_ptr<Data::DailyChallengeDTO> current;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    current = CurrentDailyChallenge(state, call.Services.GameNow());
    return false;
  });
  if (!current) return call.Failure(CustomErrorCode::DailyChallengeNotFound, "No daily challenge is running");
  Records::DailyChallengeGetResponse response;
  response.DailyChallenge = current;
  return call.Success(response);
}

// Closes the player's challenge with its place reward and starts the next.
HttpReply DailyChallengeStateUpdate(const OperationCall& call) {
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    ItemChanges items(state);
    // Closing comes first because the assignment below replaces the challenge that is being
    // closed. Both steps share `items`, so a single delta carries their item changes.
    CloseDailyChallenge(state, items);
    AddToCounter(items, CounterItemType::DailyChallengesSum);
    // Read after the counter was raised, so the number includes the challenge about to start: a
    // player with 4 so far starts number 5.
    const int32_t number = items.Value(ItemType::Counter, Id(CounterItemType::DailyChallengesSum)).value_or(0);
    state.DailyChallenge = NewDailyChallenge(now, number, call.Services.DailyChallenges, call.Services.Schedule);
    delta = items.Delta(now);
    return std::nullopt;
  });
  return Reply(call, refused, Records::DailyChallengeStateUpdateResponse{}, delta);
}

// The rivals' points and progress as the client simulated them; one member
// that is not a rival of the challenge refuses the whole report.
HttpReply DailyChallengePointsUpdate(const OperationCall& call) {
  const auto* request = call.Request<Records::DailyChallengePointsUpdateRequest>();
  if (!request) return call.Failure("No scores");
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    if (!state.DailyChallenge) return Refusal{CustomErrorCode::DailyChallengeBotsNotFound, "No daily challenge"};
    // Scores are written to a copy that replaces the player's record only after the last one is
    // accepted. If the third of four members is unknown, the first two scores are dropped with the
    // copy.
    auto challenge = std::make_shared<Data::DailyChallengeDTO>(*state.DailyChallenge);
    if (!challenge->Bots) challenge->Bots.emplace();
    std::vector<Data::DailyChallengeBotDTO>& bots = *challenge->Bots;
    // A report without scores is accepted and moves only the update time.
    for (const Data::DailyChallengeScoreDTO& score : request->BotScores.value_or(std::vector<Data::DailyChallengeScoreDTO>{})) {
      const auto bot = std::find_if(bots.begin(), bots.end(), [&](const auto& b) { return b.BotId == score.MemberId; });
      // The player's own id is refused even if it appears among the bots. A challenge without bots
      // refuses any score.
      if (score.MemberId == call.UserId || bot == bots.end())
        return Refusal{CustomErrorCode::DailyChallengeBotsNotFound, "No rival " + std::to_string(score.MemberId)};
      // Points are replaced, not added to. If a member appears twice in the report, the later
      // entry wins.
      bot->Points = score.Points;
      bot->EnemyDuelsProgress = score.EnemyBotProgress;
    }
    challenge->UpdatedAt = now;
    state.DailyChallenge = challenge;
    return std::nullopt;
  });
  return Reply(call, refused, Records::DailyChallengePointsUpdateResponse{});
}

// The waiting place reward of the closed challenge, granted once.
HttpReply DailyChallengeRewardsReceive(const OperationCall& call) {
  Records::DailyChallengeRewardsReceiveResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    Grants grants(state);
    // Refers to the item changes inside `grants`, so clearing the place and raising the counters
    // land in the same delta as the rewards. A separate ItemChanges would leave them out of it.
    ItemChanges& items = grants.Items();
    const int32_t place = items.Value(ItemType::Personal, Id(PersonalItemType::DailyChallengeRewardAvailable)).value_or(0);
    std::shared_ptr<Grids::DailyChallenge::DailyChallengeRewardGRSI> row;
    // The range is checked before the cast because the table's key is 8 bits wide: a place of 257
    // would otherwise become 1 and pay the first place. An item that is missing or 0 means that
    // nothing waits.
    if (place <= 0 || place > 255 ||
        !Grids::DailyChallenge::DailyChallengeRewardGSI::Instance()->TryGet(static_cast<uint8_t>(place), row) || !row)
      return Refusal{CustomErrorCode::DailyChallengeRewardIsNotAvailable, "No daily challenge reward waits"};
    response.Rewards.emplace();
    for (const Structs::ItemValue& reward : row->TierPrize()) response.Rewards->push_back(grants.Grant(reward));
    // Setting the place to 0 is what makes the reward payable once; a second claim fails the check
    // above.
    items.Set(ItemType::Personal, Id(PersonalItemType::DailyChallengeRewardAvailable), 0);
    AddToCounter(items, CounterItemType::DailyChallengeRewardsSum);
    AddToCounter(items, CounterItemType::DailyChallengeTotalRewardsSum);
    // Copied into the response before the reset on the next line clears it; 0 is sent when no
    // start time was kept.
    response.DailyChallengeStartedAt = state.DailyChallengeRewardStartedAt.value_or(0);
    state.DailyChallengeRewardStartedAt.reset();
    delta = grants.Delta(now);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

}  // namespace

// Connects the four operation codes to their handlers, which are local to this source and reached
// through this table.
void RegisterDailyChallengeOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::DailyChallengeGet, DailyChallengeGet);
  handlers.Add(CustomOperationCode::DailyChallengeStateUpdate, DailyChallengeStateUpdate);
  handlers.Add(CustomOperationCode::DailyChallengePointsUpdate, DailyChallengePointsUpdate);
  handlers.Add(CustomOperationCode::DailyChallengeRewardsReceive, DailyChallengeRewardsReceive);
}

}  // namespace LocalServer
