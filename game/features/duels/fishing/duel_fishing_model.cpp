/*
 * Runs the sonar, the cast and the pull of a duel round against the server and writes the outcomes
 * into the shared fishing and duel state. A successful cast stores the throw's id and the hooked
 * fish; the pull later sends that id, and CreditCatch reads the fish record to score it, so a pull
 * relies on the cast before it. FailCast decides whether a failed cast ends quietly or with an
 * exception, while a failed pull updates the fishing state and is thrown on.
 */
#include "game/features/duels/fishing/duel_fishing_model.h"

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/participants/player_duel_participant_model.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/round/networking_fishing_handler.h"
#include "game/networking/operation_failure.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "libs/foundation/log.h"
#include "libs/foundation/numbers_extensions.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::features::duels {

using Orvendal::Logger::Log;
using player_state::FishRadarStats;
using player_state::FishRewards;
using player_state::FishStats;
using Quellbay::Utils::NumbersExtensions;
using ErrorCode = ::Common::Protocol::CustomErrorCode;

DuelFishingModel::DuelFishingModel(std::shared_ptr<DuelFishingHandler> handler,
                                   std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                   std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                   std::shared_ptr<player_state::IBoostersService> boostersService,
                                   std::shared_ptr<fishing::radar::IRadarResultData> radarResultData,
                                   std::shared_ptr<networking::GameNetwork> customNetwork,
                                   std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
                                   std::shared_ptr<PlayerDuelParticipantModel> player,
                                   std::shared_ptr<BotDuelParticipantModel> opponent)
    : _handler(std::move(handler)),
      _fishingStateModel(std::move(fishingStateModel)),
      _duelStateModel(std::move(duelStateModel)),
      _boostersService(std::move(boostersService)),
      _radarResultData(std::move(radarResultData)),
      _customNetwork(std::move(customNetwork)),
      _equippedRodCardsData(std::move(equippedRodCardsData)),
      _player(std::move(player)),
      _opponent(std::move(opponent)) {}

float DuelFishingModel::MinigameProbability() const { return _radarResultData->ProbabilityResult().Probability; }

platform::async::Task<FishRadarStats> DuelFishingModel::CastSonarAsync(bool isNextFish, float probability, bool) {
  // Stays empty outside a duel, and also when the selected id is zero or negative, so the request
  // then names no lure. A selected id of 7 is sent as 7.
  std::optional<int16_t> lureId;
  if (_duelStateModel->IsInDuel().Value()) {
    const int16_t selected = _player->SelectedLureId().Value();
    if (selected > 0) lureId = selected;
  }
  const auto reading = co_await fishing::SendSonarInfoGetAsync(*_customNetwork, isNextFish, probability, lureId);
  co_return FishRadarStats{reading.FishId, NumbersExtensions::RoundToInt(reading.Points)};
}

// The failure is carried out of the handler and judged by FailCast. When that returns instead of
// throwing, the caller receives a default-built FishStats, so an empty result can also stand for a
// failed cast.
platform::async::Task<FishStats> DuelFishingModel::CastRodAsync(bool, bool throwException) {
  std::exception_ptr failure;
  try {
    // The table holds every type once the storage has synced, so a duel
    // cast keeps the sonar area.
    const bool resetSonar = !_boostersService->Boosters().contains(player_state::BoosterTypeEnum::Sonar);
    const DuelFishingHandler::Cast cast = co_await _handler->GetFish(
        _duelStateModel->DuelId, _player->SelectedLureId().Value(), MinigameProbability(), resetSonar);
    _duelStateModel->ThrowId = cast.second;
    _fishingStateModel->SetFromFishStats(cast.first);
    Log::Info("[{0}] {1}", "FishingStateModel", _fishingStateModel->ToString());
    co_return cast.first;
  } catch (...) {
    failure = std::current_exception();
  }
  FailCast(failure, throwException);
  co_return FishStats{};
}

// Two refusal codes change the fishing state and return even when throwException is true; whatever
// else went wrong is logged first and rethrown only on request.
void DuelFishingModel::FailCast(const std::exception_ptr& failure, bool throwException) {
  const auto refusal = networking::AsOperationFailure(failure);
  if (refusal && refusal->Is(ErrorCode::DuelRodThrowAfterDuelFinished)) {
    // The waiting state gives up the wait it is about to begin.
    _fishingStateModel->SonarCancelRequested = true;
    return;
  }
  if (refusal && refusal->Is(ErrorCode::SonarIsNotActivated)) {
    // The flag drops before Retry, so whatever Retry sets off already finds the sonar inactive.
    _fishingStateModel->SonarIsActive = false;
    _fishingStateModel->Retry();
    return;
  }
  if (refusal)
    Log::Error("{0} {1} Fail! return code: {2}, debug message: {3}", LogPrefix, "DuelRodThrowOperation", refusal->CodeText(),
               refusal->Message);
  else
    Log::Error("{0} {1} Fail! error: {2}", LogPrefix, "DuelRodThrowOperation", failure);
  if (throwException) std::rethrow_exception(failure);
}

platform::async::Task<> DuelFishingModel::CastRodRetryAsync(bool) { co_await _handler->RodThrowRetry(); }

platform::async::Task<FishRewards> DuelFishingModel::PullRodAsync(bool successful, bool) {
  // Both flags drop before the request and rise at different points: FishDataGot once the rewards
  // are processed, PullReported after the report. A failed pull leaves the method before either is
  // raised again here.
  _fishingStateModel->FishDataGot = false;
  _fishingStateModel->PullReported = false;
  // Copied before the first suspension, so the request and the later report carry the same numbers
  // even if the state changes during the wait.
  const double combo = static_cast<double>(_fishingStateModel->ComboBonus);
  const int32_t powerMoves = _fishingStateModel->PowerMoveActivations;
  std::exception_ptr failure;
  DuelFishingHandler::Pull pull;
  try {
    pull = co_await _handler->RodPull(successful, _duelStateModel->ThrowId, combo, powerMoves);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // The fishing state is settled before the exception reaches the caller. ProcessFishingEnded is
    // not reached on this path.
    _fishingStateModel->ProcessFailedRodPull(failure);
    Log::Error("{0} {1} Fail! error: {2}", LogPrefix, "DuelRodPullOperation", failure);
    std::rethrow_exception(failure);
  }
  const FishRewards& rewards = pull.first;
  _fishingStateModel->ProcessFishingEnded(successful);
  if (successful) {
    _fishingStateModel->ProcessSuccessfulRodPull(rewards);
    // CreditCatch takes the fish from the fishing state, not from the rewards, so it runs after
    // ProcessSuccessfulRodPull and sees what that call left there.
    CreditCatch(pull.second);
  } else {
    _fishingStateModel->ProcessUnsuccessfulRodPull(rewards);
  }
  _fishingStateModel->FishDataGot = true;
  co_await _handler->ReportRodPull(successful, combo, powerMoves, MinigameProbability());
  _fishingStateModel->PullReported = true;
  co_return rewards;
}

void DuelFishingModel::CreditCatch(const std::optional<double>& botFishPoints) {
  // Packs the types of the activated boosters into one number, which relies on each type having
  // its own bit: active types valued 1 and 4 would give 5. Empty entries are skipped, and no
  // active booster gives 0.
  int32_t flags = 0;
  for (const auto& [type, booster] : _boostersService->Boosters()) {
    if (booster && booster->Activated()) flags |= static_cast<int32_t>(type);
  }
  // Set before the player's points are added, so code reacting to AddPoints already finds the
  // opponent's new figure. A missing value counts as 0.
  _opponent->ExpectedPoints = botFishPoints.value_or(0.0);
  const auto rod = _equippedRodCardsData->EquippedRod().Value();
  const auto& fish = _fishingStateModel->FishData;
  _player->AddPoints(PointsEntry(fish.ItemId, rod ? rod->ItemId : int16_t{0}, fish.Points,
                                 static_cast<BoosterTypeEnum>(flags), true));
}

}  // namespace game::features::duels
