/*
 * Holds the state of one duel and applies the server's replies to it. The usual path is
 * FindOpponent, lure choice, StartDuel and then a finish or cancel, while SetLastDuelInfo rebuilds
 * an unfinished duel in one step. Two subscriptions to the participants' totals keep both Winning
 * values current. Times are seconds of the game clock. DuelType must be set before points or
 * timings are prepared, since both depend on it.
 */
#include "game/player_state/duel_state_model.h"

#include <algorithm>

#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/duel_participants.h"
#include "libs/foundation/custom_date.h"
#include "platform/reactive/observe_every_value_changed.h"
#include "platform/system/exceptions.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/protocol/request_and_response/duel_records.h"

namespace game::player_state {

using Orvendal::Common::CustomDate;
namespace Enums = ::Common::Base::Types::Enums;

DuelStateModel::DuelStateModel(std::shared_ptr<Participant> playerModel, std::shared_ptr<Participant> opponentModel,
                               std::shared_ptr<IGameRulesBalancing> gameBalancingProvider)
    : PlayerModel(std::move(playerModel)),
      OpponentModel(std::move(opponentModel)),
      _gameBalancingProvider(std::move(gameBalancingProvider)) {
  // SetOpponent takes a weak pointer, so the two sides can refer to each other without keeping
  // each other alive.
  PlayerModel->SetOpponent(OpponentModel);
  OpponentModel->SetOpponent(PlayerModel);
  // The observer captures this and re-evaluates the state, which is why the destructor releases it
  // explicitly.
  _isInDuel = std::make_unique<platform::reactive::ReadOnlyReactiveProperty<bool>>(
      platform::reactive::ObserveEveryValueChanged([this] {
        const DuelStateEnum state = CurrentDuelState.Value();
        return state == DuelStateEnum::LureSelected || state == DuelStateEnum::Started || state == DuelStateEnum::Locked;
      }));
}

DuelStateModel::~DuelStateModel() {
  // The observer and the point callbacks use this object's members, so they are dropped before any
  // member is destroyed.
  _isInDuel.reset();
  DisposePointSubscriptions();
}

void DuelStateModel::FindOpponent(const ::Common::Protocol::RequestAndResponse::DuelOpponentFindResponse& reply) {
  DuelId = reply.DuelId;
  InitializePoints();
  // A Master duel gets two lure places and other types one. They start at 0 and AddLure fills
  // them.
  AvailableLures = std::vector<int16_t>(DuelType == Enums::DuelType::Master ? 2 : 1);
  if (reply.Opponent) OpponentModel->UpdateWithData(*reply.Opponent);
  // Set last, so that whatever reacts to Init finds the id, points, lures and opponent in place.
  CurrentDuelState.SetValue(DuelStateEnum::Init);
}

void DuelStateModel::StartDuel(const ::Common::Protocol::RequestAndResponse::DuelStartResponse& reply) {
  SetTimings(reply.DuelDuration, 0);
  PlayerSurrenders = false;
  BotSurrenders = reply.IsSurrender;
  OpponentModel->SetAndProcessActions(reply.BotRodThrows.value_or(std::vector<::Common::Protocol::Data::DuelRodThrowDTO>{}));
  CurrentDuelState.SetValue(DuelStateEnum::Started);
  CustomDuelId = reply.CustomDuelStorageId.value_or(0);
}

// With the clock at 1000, duration 180 and elapsed 30, the start is 970 and the finish 1150. If
// balancing gives 200, the projected finish is 1170; it is never earlier than the finish.
void DuelStateModel::SetTimings(int32_t duration, int32_t elapsedDuration) {
  StartTime = CustomDate::Now() - elapsedDuration;
  FinishTime = StartTime + duration;
  ProjectedFinishTime = StartTime + std::max(duration, _gameBalancingProvider->GetDuelDuration(DuelType));
  _pauseDuration = 0;
}

void DuelStateModel::CancelDuel(const ::Common::Protocol::RequestAndResponse::DuelCancelResponse& reply) {
  // Cancelling counts as a win for the opponent, with the new rank as the only reward item.
  FinishData.WinnerId = OpponentModel->Id();
  FinishData.Rewards = {ItemValue(Enums::ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::Rank), reply.Rank)};
  CurrentDuelState.SetValue(DuelStateEnum::Finished);
}

void DuelStateModel::SetLastDuelInfo(const ::Common::Protocol::Data::DuelDTO* duel) {
  // This flag also makes ResetDuel do nothing, which protects a restored duel. Passing null clears
  // it and leaves the other fields alone.
  LastDuelWasNotFinished = duel != nullptr;
  if (!duel) return;
  DuelId = duel->DuelId;
  DuelType = duel->DuelType;
  CurrentDuelState.SetValue(duel->DuelState);
  IsDuelUiActive.SetValue(true);
  SetTimings(duel->DuelDuration, duel->DuelElapsedDuration);
  PlayerSurrenders = false;
  BotSurrenders = duel->IsSurrender;
  if (duel->Opponent) OpponentModel->UpdateWithData(*duel->Opponent);
  // The point subscriptions must exist before the past throws are processed below, so that changes
  // to the totals reach CompareTotals.
  InitializePoints();
  AvailableLures = duel->DuelLures.value_or(std::vector<int16_t>{});
  UpdateAvailableLures();
  const std::vector<::Common::Protocol::Data::DuelRodThrowDTO> none;
  OpponentModel->SetAndProcessActions(duel->BotDuelRodThrows ? *duel->BotDuelRodThrows : none);
  PlayerModel->ProcessPastActions(duel->UserDuelRodThrows ? *duel->UserDuelRodThrows : none);
  FinishData = {};
  CustomDuelId = duel->CustomDuelStorageId.value_or(0);
}

void DuelStateModel::AddLure(int16_t lureId, int32_t origin) {
  const int64_t length = AvailableLures ? static_cast<int64_t>(AvailableLures->size()) : 0;
  // An origin past the end uses the last place: with two places, origin 5 writes index 1. A
  // negative origin, or a missing or empty list, throws.
  const int64_t index = std::min<int64_t>(origin, length - 1);
  if (index < 0) throw platform::IndexOutOfRangeException();
  (*AvailableLures)[static_cast<size_t>(index)] = lureId;
}

void DuelStateModel::UpdateAvailableLures() {
  const std::vector<int16_t> lures = AvailableLures.value_or(std::vector<int16_t>{});
  PlayerModel->SetAvailableLures(lures);
  OpponentModel->SetAvailableLures(lures);
  // The first lure is preselected for the player only.
  if (!lures.empty()) PlayerModel->SelectLure(lures[0]);
}

void DuelStateModel::InitializePoints() {
  PlayerModel->InitializePoints(DuelType);
  OpponentModel->InitializePoints(DuelType);
  // Clears the subscriptions of an earlier call, so a repeated call does not leave two callbacks
  // per participant.
  DisposePointSubscriptions();
  _playerPoints = PlayerModel->TotalPointsProperty().Subscribe([this](int32_t) { CompareTotals(); });
  _opponentPoints = OpponentModel->TotalPointsProperty().Subscribe([this](int32_t) { CompareTotals(); });
}

// Runs when either total changes and rereads both, so the two results always mirror each other.
// Equal totals are a draw for both.
void DuelStateModel::CompareTotals() {
  const int32_t player = PlayerModel->TotalPointsProperty().Value();
  const int32_t bot = OpponentModel->TotalPointsProperty().Value();
  const BattleState playerState = player > bot ? BattleState::Win : player < bot ? BattleState::Lose : BattleState::Draw;
  const BattleState botState = player > bot ? BattleState::Lose : player < bot ? BattleState::Win : BattleState::Draw;
  PlayerModel->Winning().SetValue(playerState);
  OpponentModel->Winning().SetValue(botState);
}

void DuelStateModel::DisposePointSubscriptions() {
  if (_playerPoints) _playerPoints->Dispose();
  if (_opponentPoints) _opponentPoints->Dispose();
  _playerPoints = _opponentPoints = nullptr;
}

void DuelStateModel::ResetDuel() {
  if (LastDuelWasNotFinished) return;
  DuelId = 0;
  DuelType = Enums::DuelType::None;
  DisposePointSubscriptions();
  PlayerModel->Reset();
  OpponentModel->Reset();
}

bool DuelStateModel::LocalPlayerWon() const { return FinishData.WinnerId == PlayerModel->Id(); }

// Counts from the start time and does not subtract pauses.
int32_t DuelStateModel::Duration() const { return CustomDate::Now() - StartTime; }

int32_t DuelStateModel::PauseDuration() {
  // During a pause the value grows with the clock; afterwards the length stored at resume is
  // returned.
  if (_countdownPause) _pauseDuration = CustomDate::Now() - PauseStartTime;
  return _pauseDuration;
}

// Repeating the current value changes nothing, so a second true keeps the first start time.
// Pausing at 100 and resuming at 130 stores 30, and a later pause replaces that figure.
void DuelStateModel::SetDuelCountdownPause(bool value) {
  if (value && !_countdownPause) {
    PauseStartTime = CustomDate::Now();
  } else if (!value && _countdownPause) {
    _pauseDuration = CustomDate::Now() - PauseStartTime;
    PauseStartTime = 0;
  }
  _countdownPause = value;
}

}  // namespace game::player_state
