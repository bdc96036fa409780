/*
 * Turns a duel's cast and pull into one network request each and reduces the reply to the pair of
 * values the caller needs. GetFish returns the throw's id, and the caller hands it back to RodPull
 * so that the pull names the same throw. Nothing is remembered between the two calls.
 */
#include "game/features/duels/fishing/duel_fishing_handler.h"

#include "game/fishing/round/networking_fishing_handler.h"
#include "game/networking/send_or_throw.h"
#include "shared_model/protocol/operations/duel_operations.h"

namespace game::features::duels {

namespace RAR = ::Common::Protocol::RequestAndResponse;

platform::async::Task<DuelFishingHandler::Cast> DuelFishingHandler::GetFish(int64_t duelId, int16_t lureId, float probability,
                                                                           bool resetSonar) {
  RAR::DuelRodThrowRequest request;
  request.DuelId = duelId;
  request.LureId = lureId;
  request.BaitRadarBonusId = 0;
  request.ResetSonar = resetSonar;
  request.LureProbability = probability;
  const auto response =
      co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.DuelRodThrowOp; }, std::move(request));
  co_return Cast{fishing::StatsOfReply(response.FishStatsDTO), response.ThrowId};
}

platform::async::Task<DuelFishingHandler::Pull> DuelFishingHandler::RodPull(bool isCompleted, int64_t throwId, double combo,
                                                                           int32_t powerMoveCount) {
  RAR::DuelRodPullRequest request;
  request.IsCompleted = isCompleted;
  request.ThrowId = throwId;
  request.Combo = combo;
  request.PowerMoveCount = powerMoveCount;
  const auto response =
      co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.DuelRodPullOp; }, std::move(request));
  // The opponent's points stay optional here, so the caller can still tell a missing value from
  // zero points.
  co_return Pull{fishing::RewardsOfReply(response.FishRewardsDTO), response.BotFishPoints};
}

// Completes at once, which lets the caller await it in its normal sequence without a special case.
platform::async::Task<> DuelFishingHandler::ReportRodPull(bool, double, int32_t, float) { co_return; }

platform::async::Task<> DuelFishingHandler::RodThrowRetry() { co_return; }

}  // namespace game::features::duels
