/*
 * Builds one throw record from the fishing state's events and republishes it through the tracker's
 * own events. Receiving a fish raises MinigameFinished and then RodCasted within the same call;
 * landing or losing the fish raises RodPulled. The same _currentAction is passed by reference
 * throughout, so what a handler changes is still there in the next event.
 */
#include "game/features/duels/bot/player_duel_actions_tracker.h"

#include <vector>

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "libs/foundation/custom_date.h"

namespace game::features::duels {

PlayerDuelActionsTracker::PlayerDuelActionsTracker(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                                   std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                                   std::shared_ptr<player_state::IBoostersService> boostersService)
    : _duelStateModel(std::move(duelStateModel)),
      _fishingStateModel(std::move(fishingStateModel)),
      _boostersService(std::move(boostersService)) {}

// The handlers capture this, so they must be detached before the object goes.
PlayerDuelActionsTracker::~PlayerDuelActionsTracker() { StopTracking(); }

void PlayerDuelActionsTracker::StartTracking() {
  // Drops earlier subscriptions first, so a repeated start does not handle each event twice.
  StopTracking();
  _fishReceived = _fishingStateModel->FishReceived.Add([this] { OnFishReceived(); });
  _fishPulledUp = _fishingStateModel->FishPulledUp.Add([this] { OnRodPulled(true); });
  _fishEscaped = _fishingStateModel->FishEscaped.Add([this] { OnRodPulled(false); });
}

void PlayerDuelActionsTracker::StopTracking() {
  for (auto* subscription : {&_fishReceived, &_fishPulledUp, &_fishEscaped}) {
    if (*subscription) (*subscription)->Dispose();
    subscription->reset();
  }
}

void PlayerDuelActionsTracker::OnFishReceived() {
  // The mini-game has ended: a new throw begins now.
  _currentAction = DuelRodThrowDTO{};
  _currentAction.DuelId = _duelStateModel->DuelId;
  _currentAction.ThrowTheBaitBonus = 0;
  _currentAction.StartTime = Orvendal::Common::CustomDate::Now();
  // Only the duel, the bonus and the start time are filled in by now; the id and the fish fields
  // still hold their defaults.
  MinigameFinished.Invoke(_currentAction);

  // The cast: the fish it hooked, with the lure and boosters it went out with.
  const player_state::FishData& fish = _fishingStateModel->FishData;
  _currentAction.Id = _duelStateModel->ThrowId;
  _currentAction.FishId = fish.ItemId;
  _currentAction.HP = static_cast<int32_t>(fish.TotalHealth);
  _currentAction.Weight = fish.Weight;
  _currentAction.Gold = fish.GoldReward;
  _currentAction.Points = fish.Points;
  _currentAction.LureId = _duelStateModel->PlayerModel->SelectedLureId().Value();
  std::vector<player_state::BoosterTypeEnum> activated;
  // Empty entries are skipped; the activated types are then merged into one flags value.
  for (const auto& [type, booster] : _boostersService->Boosters())
    if (booster && booster->Activated()) activated.push_back(type);
  _currentAction.Boosters = player_state::BoostersExtensions::ParseAsFlags(activated);
  RodCasted.Invoke(_currentAction);
}

// Landing and escape share this path and differ only in the flag.
void PlayerDuelActionsTracker::OnRodPulled(bool isCompleted) {
  _currentAction.IsCompleted = isCompleted;
  _currentAction.EndTime = Orvendal::Common::CustomDate::Now();
  RodPulled.Invoke(_currentAction);
}

}  // namespace game::features::duels
