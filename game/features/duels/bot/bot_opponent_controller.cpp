/*
 * Moves through the bot's queued throws as time passes. Each tick first takes finished throws off
 * the front and scores them, then looks for the throw in progress and publishes status, throw and
 * lure from it. This relies on the queue being ordered by time.
 */
#include "game/features/duels/bot/bot_opponent_controller.h"

#include <cmath>

#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"

namespace game::features::duels {

namespace {

// Status changes land within a tenth of a second of a throw's start and end.
constexpr double Tolerance = 0.1;

// The order of the tests decides. For a throw from 100 to 110 with a fish, 100.05 gives Thinks,
// 105 gives Fishing and 109.95 gives Caught or Escaped. No throw, or a fish id of 0, gives Thinks
// at any time.
BotStatus StatusOf(const std::optional<DuelRodThrowDTO>& action, double now) {
  if (!action || std::abs(now - action->StartTime) < Tolerance || action->FishId == 0) return BotStatus::Thinks;
  if (std::abs(now - action->EndTime) < Tolerance) return action->IsCompleted ? BotStatus::Caught : BotStatus::Escaped;
  return BotStatus::Fishing;
}

}  // namespace

BotOpponentController::BotOpponentController(std::shared_ptr<BotDuelParticipantModel> model) : _model(std::move(model)) {}

void BotOpponentController::Tick() {
  const double now = Orvendal::Common::CustomDate::RealNow() - timeInPause;
  auto& actions = _model->Actions;

  int32_t pruned = 0;
  // A loop, because several throws may have ended since the last tick.
  while (!actions.empty() && now >= actions.front().EndTime) {
    _currentAction = std::move(actions.front());
    actions.pop_front();
    ++pruned;
    // The loading already scored the leading throws it went through.
    if (_model->ReplayedActions > 0) {
      --_model->ReplayedActions;
      continue;
    }
    if (_currentAction->IsCompleted) _model->AddPoints(EntryOfThrow(*_currentAction));
  }
  if (pruned > 0) Orvendal::Logger::Log::Debug("{0} Bot pruned {1} actions", LogPrefix, pruned);

  std::optional<DuelRodThrowDTO> current;
  // The pause offset can set the clock back a little, so the throw taken off last may be in
  // progress again.
  if (_currentAction && now <= _currentAction->EndTime) {
    current = _currentAction;
  } else if (!actions.empty() && actions.front().StartTime <= now && now <= actions.front().EndTime) {
    current = actions.front();
  }

  _model->SetStatusData(StatusData{StatusOf(current, now), current});
  _model->CurrentAction = current;
  // Between throws the last lure stays selected.
  if (current) _model->SelectLure(current->LureId);
}

// A later Tick would overwrite this status, so it holds once the ticking has stopped.
void BotOpponentController::Surrender() { _model->SetStatusData(StatusData{BotStatus::Surrendered, std::nullopt}); }

}  // namespace game::features::duels
