/*
 * Turns each cast, sonar reading, retry and pull into one awaited request and maps the reply to
 * the round's own records. Nothing is kept between calls, and the count of successful catches is
 * ignored throughout. The probability goes out with the cast and the sonar reading but not with
 * the pull.
 */
#include "game/fishing/round/networking_fishing_handler.h"

#include "game/networking/send_or_throw.h"
#include "shared_model/fish_item_helper.h"
#include "shared_model/protocol/operations/fishing_operations.h"

namespace game::fishing {

namespace RAR = Common::Protocol::RequestAndResponse;
using player_state::FishExtension;

platform::async::Task<RAR::UserSonarInfoGetResponse> SendSonarInfoGetAsync(networking::GameNetwork& network, bool isNextFish,
                                                                          float probability, std::optional<int16_t> lureId) {
  RAR::UserSonarInfoGetRequest request;
  request.IsNextFish = isNextFish;
  request.BaitRadarBonusStorageId = 0;
  request.LureId = lureId;
  request.LureProbability = probability;
  // This is a plain function, not a coroutine: the request is filled at once and the sender's own
  // task is handed back, so no frame of its own holds the network reference.
  return networking::SendOrThrow(network, [](const auto& o) { return o.UserSonarInfoGetOp; }, std::move(request));
}

player_state::FishStats StatsOfReply(const std::shared_ptr<Common::Protocol::Data::FishStatsDTO>& dto) {
  // A reply without stats is not an error: the cast completes with a default record, which the
  // caller cannot tell from a real one by any exception. RewardsOfReply treats a missing record
  // the same way.
  return dto ? FishExtension::ToStats(*dto) : player_state::FishStats{};
}

player_state::FishRewards RewardsOfReply(const std::shared_ptr<Common::Protocol::Data::FishRewardsDTO>& dto) {
  return dto ? FishExtension::ToRewards(*dto) : player_state::FishRewards{};
}

// True for any count, so this handler has to be asked after the scripted one, or it would claim
// the scripted rounds too.
platform::async::Task<bool> NetworkingFishingHandler::CanHandleFish(int32_t) { co_return true; }

platform::async::Task<player_state::FishStats> NetworkingFishingHandler::GetFish(int32_t, float probability,
                                                                                 bool resetSonar) {
  RAR::RodThrowRequest request;
  request.BaitRadarBonusStorageId = 0;
  request.ResetSonar = resetSonar;
  request.LureProbability = probability;
  const auto response =
      co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.RodThrowOp; }, std::move(request));
  co_return StatsOfReply(response.FishStatsDTO);
}

platform::async::Task<> NetworkingFishingHandler::RodThrowRetry() {
  // The reply's content is dropped; awaiting it still matters, since the retry completes only
  // after the answer and a refusal reaches the caller as an exception.
  co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.UserRodThrowRetryOp; },
                                   RAR::UserRodThrowRetryRequest{});
}

platform::async::Task<player_state::FishRewards> NetworkingFishingHandler::RodPull(int32_t, bool isCompleted, double combo,
                                                                                   int32_t powerMoveCount, float) {
  RAR::RodPullRequest request;
  request.IsCompleted = isCompleted;
  request.Combo = combo;
  request.PowerMoveCount = powerMoveCount;
  const auto response =
      co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.RodPullOp; }, std::move(request));
  co_return RewardsOfReply(response.FishRewardsDTO);
}

// Completes at once, so a caller can report through whichever handler it picked without asking
// which one it holds.
platform::async::Task<> NetworkingFishingHandler::ReportRodPull(int32_t, bool, int32_t, double, float) { co_return; }

platform::async::Task<player_state::FishRadarStats> NetworkingFishingHandler::GetFishSonar(int32_t, bool isNextFish,
                                                                                           float probability) {
  // No lure id goes with this reading, which marks it as an ordinary round's rather than a duel's.
  const auto response = co_await SendSonarInfoGetAsync(*_customNetwork, isNextFish, probability, std::nullopt);
  co_return player_state::FishRadarStats{response.FishId, Common::Logic::Helpers::NumberExt::RoundToInt(response.Points)};
}

}  // namespace game::fishing
