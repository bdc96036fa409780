/*
 * Answers the cast, the sonar and the pull from one lookup, ScriptedFish, each returning a
 * different part of the fish it yields. The equipped lure and the owned stars are read afresh on
 * each lookup, so a change of either between cast and pull can change the answer. CanHandleFish
 * belongs before the other calls, because the lookup throws for a count without a scripted row.
 * Only ReportRodPull uses the network.
 */
#include "game/fishing/round/hardcoded_fishing_handler.h"

#include <algorithm>

#include "game/networking/send_or_throw.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/cards/cards_faces.h"
#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "shared_model/fish_item_helper.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/shared_rules.h"

namespace game::fishing {

namespace RAR = Common::Protocol::RequestAndResponse;
using Common::Logic::Helpers::HardcodedFishHelper;
using Orvendal::Logger::Log;

platform::async::Task<bool> HardcodedFishingHandler::CanHandleFish(int32_t successfulFishingsCount) {
  const bool handled = _fishProvider->HasWithSuccessfulFishings(successfulFishingsCount);
  Log::Info("Fish {0} {1}", successfulFishingsCount, handled ? "Hardcoded" : "Not Hardcoded");
  co_return handled;
}

player_state::Fish HardcodedFishingHandler::ScriptedFish(int32_t count, float probability) const {
  if (!_fishProvider->HasWithSuccessfulFishings(count))
    throw platform::KeyNotFoundException(platform::FormatText("Fish for successful attempt {0} is not hardcoded", count));
  // With an AimFailProbability of 0.3, a probability of 0.1 or 0.3 takes the fish under the row's
  // HardcodeSchedulerId, while 0.5 takes the count's own fish.
  const player_state::FishStats row = _fishProvider->GetFishStatsBySuccessfulFishings(count);
  // At or below the row's aim-fail probability the alternative row is caught.
  const player_state::Fish fish = row.AimFailProbability >= probability ? _fishProvider->GetFishById(row.HardcodeSchedulerId)
                                                                        : _fishProvider->GetFishBySuccessfulFishings(count);
  const auto lure = _equippedLureCardsData->EquippedLure().Value();
  const int16_t lureId = lure ? lure->ItemId : 0;
  // The two ids are worked out separately: this one goes onto the returned fish, the next serves
  // only to look up the player's stars. Lure id 0 stands for no equipped lure in both.
  const int16_t fishId = HardcodedFishHelper::DetermineCorrectFishId(fish.Stats.FishId, fish.BestFishId, lureId);
  const int16_t starsId = HardcodedFishHelper::DetermineCorrectStarsId(fish.Stats.FishId, fish.BestFishId, lureId);
  const int owned = _userInventory->GetBiggestFishStars(starsId);
  // Only stars beyond the owned ones count as new: 5 against 3 gives 2. Without the floor at 0, 2
  // against 3 would give -1, which the cast to uint8_t turns into 255.
  const auto newStars = static_cast<uint8_t>(std::max(0, fish.Rewards.Stars - owned));
  return fish.WithFishId(fishId).WithNewStars(newStars);
}

platform::async::Task<player_state::FishStats> HardcodedFishingHandler::GetFish(int32_t count, float probability, bool) {
  co_return ScriptedFish(count, probability).Stats;
}

platform::async::Task<> HardcodedFishingHandler::RodThrowRetry() { co_return; }

platform::async::Task<player_state::FishRewards> HardcodedFishingHandler::RodPull(int32_t count, bool, double, int32_t,
                                                                                  float probability) {
  co_return ScriptedFish(count, probability).Rewards;
}

platform::async::Task<player_state::FishRadarStats> HardcodedFishingHandler::GetFishSonar(int32_t count, bool,
                                                                                          float probability) {
  const player_state::FishStats stats = ScriptedFish(count, probability).Stats;
  // The sonar record takes whole points, so they are rounded here, while GetFish hands out the
  // same stats unrounded.
  co_return player_state::FishRadarStats{stats.FishId, Common::Logic::Helpers::NumberExt::RoundToInt(stats.Points)};
}

// The power move count comes before the combo here, the reverse of RodPull; both are numbers, so
// swapped arguments would still compile.
platform::async::Task<> HardcodedFishingHandler::ReportRodPull(int32_t, bool isCompleted, int32_t powerMoveCount,
                                                               double combo, float probability) {
  RAR::HardcodeRodPullRequest request;
  request.BaitRadarBonusStorageId = 0;
  request.IsCompleted = isCompleted;
  request.PowerMoveCount = powerMoveCount;
  request.Combo = combo;
  request.LureProbability = probability;
  co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.HardcodeRodPullOp; }, std::move(request));
}

}  // namespace game::fishing
