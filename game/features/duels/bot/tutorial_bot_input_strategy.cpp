/*
 * Copies the player's throws into the bot's action queue in three steps: the start when the
 * mini-game ends, the fish and lure at the cast, the outcome and end time at the pull. Each step
 * looks its record up through BotActionFor, so one opened without an id can be found by the cast,
 * which numbers it. The row in _config supplies rank, delays and booster effects; without a row
 * the delays are zero.
 */
#include "game/features/duels/bot/tutorial_bot_input_strategy.h"

#include <limits>
#include <vector>

#include "game/features/duels/bot/player_duel_actions_tracker.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "libs/foundation/custom_random.h"
#include "shared_model/storage/tutorial_tables_1.h"

namespace game::features::duels {

namespace {
using player_state::BoostersExtensions;
using player_state::BoosterTypeEnum;

// The bot's throw runs until the player's pull has ended.
constexpr int32_t Open = std::numeric_limits<int32_t>::max();
}  // namespace

TutorialBotInputStrategy::TutorialBotInputStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                                   std::shared_ptr<const services::balancing::GameBalancingProvider> balancing,
                                                   std::shared_ptr<PlayerDuelActionsTracker> tracker,
                                                   std::shared_ptr<BotDuelParticipantModel> botModel)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _balancing(std::move(balancing)),
      _tracker(std::move(tracker)),
      _botModel(std::move(botModel)) {}

TutorialBotInputStrategy::~TutorialBotInputStrategy() { Stop(); }

void TutorialBotInputStrategy::Start() {
  Stop();
  // The number of duels won picks the row. It may be null, which leaves the bot's rank untouched.
  _config = _balancing->GetTutorialDuelConfig(_tutorialStateModel->DuelsWon().Value());
  if (_config) _botModel->SetRank(_config->BotRank());
  _minigameFinished = _tracker->MinigameFinished.Add([this](DuelRodThrowDTO& action) { OnMinigameFinished(action); });
  _rodCasted = _tracker->RodCasted.Add([this](DuelRodThrowDTO& action) { OnRodCasted(action); });
  _rodPulled = _tracker->RodPulled.Add([this](DuelRodThrowDTO& action) { OnRodPulled(action); });
}

void TutorialBotInputStrategy::Stop() {
  for (auto* subscription : {&_minigameFinished, &_rodCasted, &_rodPulled}) {
    if (*subscription) (*subscription)->Dispose();
    subscription->reset();
  }
}

DuelRodThrowDTO& TutorialBotInputStrategy::BotActionFor(const DuelRodThrowDTO& playerAction) {
  // An id of 0 marks a record the cast has not numbered yet. With ids 7 and 0 queued, a throw with
  // id 8 takes the second.
  for (DuelRodThrowDTO& action : _botModel->Actions)
    if (action.Id == playerAction.Id || action.Id == 0) return action;
  return _botModel->Actions.emplace_back();
}

int32_t TutorialBotInputStrategy::NextDelay() const {
  if (!_config) return 0;
  // A range of 2 to 5 gives 2, 3 or 4.
  return Orvendal::Common::CustomRandom::RandomRange(static_cast<int32_t>(_config->BotFishCaughtTimeMin()),
                                                     static_cast<int32_t>(_config->BotFishCaughtTimeMax()));
}

void TutorialBotInputStrategy::OnMinigameFinished(DuelRodThrowDTO& playerAction) {
  DuelRodThrowDTO& botAction = BotActionFor(playerAction);
  const int32_t delay = NextDelay();
  botAction.DuelId = playerAction.DuelId;
  botAction.ThrowTheBaitBonus = playerAction.ThrowTheBaitBonus;
  // This moves the tracker's own record too, as it comes by reference: a start of 1000 with a
  // delay of 3 becomes 1003 for both player and bot.
  playerAction.StartTime += delay;
  botAction.StartTime = playerAction.StartTime;
  botAction.EndTime = Open;
}

void TutorialBotInputStrategy::OnRodCasted(DuelRodThrowDTO& playerAction) {
  DuelRodThrowDTO& botAction = BotActionFor(playerAction);
  botAction.Id = playerAction.Id;
  botAction.FishId = playerAction.FishId;
  botAction.HP = playerAction.HP;
  botAction.Weight = playerAction.Weight;
  botAction.Gold = playerAction.Gold;
  botAction.LureId = playerAction.LureId;
  // The bot's flag depends on the row having effects, not on the player's boosters.
  const bool boosted = _config && !_config->BoosterEffects().empty();
  botAction.Boosters = boosted ? BoosterTypeEnum::Weight : BoosterTypeEnum::None;
}

void TutorialBotInputStrategy::OnRodPulled(DuelRodThrowDTO& playerAction) {
  DuelRodThrowDTO& botAction = BotActionFor(playerAction);
  // The pull reply's bot points are stored only after this event: these are the previous pull's.
  botAction.Points = _botModel->ExpectedPoints;
  botAction.IsCompleted = playerAction.IsCompleted;
  // A fresh delay is drawn here, separate from the one at the start. A pull at 1020 with a delay
  // of 4 and a speed effect of -2 ends the bot's throw at 1022.
  int32_t end = playerAction.EndTime + NextDelay();
  const auto boosters = static_cast<int32_t>(playerAction.Boosters.value_or(BoosterTypeEnum::None));
  // Boosters holds combined flags, so Speed is tested by its bit; only the first matching effect
  // is added.
  if (_config && (boosters & static_cast<int32_t>(BoosterTypeEnum::Speed)) != 0) {
    for (const auto& effect : _config->BoosterEffects()) {
      if (BoostersExtensions::ParseAsBooster(effect.Id) == BoosterTypeEnum::Speed) {
        end += effect.Value;
        break;
      }
    }
  }
  botAction.EndTime = end;
}

}  // namespace game::features::duels
