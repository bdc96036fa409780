/*
 * Keeps the bot's identity, its scripted throws and its status. Loading the throws first credits
 * the completed ones already over through the base class, then queues the full list, with
 * ReplayedActions telling how much of its head is dealt with.
 */
#include "game/features/duels/participants/bot_duel_participant_model.h"

#include <algorithm>

#include "game/services/balancing/game_balancing_provider.h"

namespace game::features::duels {

BotDuelParticipantModel::BotDuelParticipantModel(std::shared_ptr<player_state::IUserInventoryReader> inventory,
                                                 std::shared_ptr<const services::balancing::GameBalancingProvider> balancing)
    : BaseDuelParticipantModel(std::move(inventory), std::move(balancing)) {}

void BotDuelParticipantModel::UpdateWithData(const ::Common::Protocol::Data::DuelBotDTO& opponent) {
  UpdateWithData(opponent.BotId, opponent.Name.value_or(std::string{}), opponent.Rank, opponent.Difficulty,
                 opponent.AvatarId, opponent.CountryId);
}

void BotDuelParticipantModel::UpdateWithData(int64_t id, std::string name, int32_t rank, BotDifficultyEnum difficulty,
                                             int32_t avatarId, int32_t countryId) {
  _id = id;
  _name = std::move(name);
  _rank = rank;
  _difficulty = difficulty;
  _avatarId = avatarId;
  _countryId = countryId;
}

void BotDuelParticipantModel::SetAndProcessActions(const std::vector<DuelRodThrowDTO>& actions) {
  // Needs the points processor: without one the past throws are counted here yet score nothing.
  ReplayedActions = ReplayPastActions(actions);
  std::vector<DuelRodThrowDTO> ordered = actions;
  // Must order exactly as the base class's replay does, ties included, or ReplayedActions would
  // cover the wrong throws.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const DuelRodThrowDTO& a, const DuelRodThrowDTO& b) { return a.StartTime < b.StartTime; });
  Actions = std::deque<DuelRodThrowDTO>(ordered.begin(), ordered.end());
}

void BotDuelParticipantModel::SetAvailableLures(const std::vector<int16_t>& ids) {
  const auto rods = _balancing->GetRodIds();
  // Rod id 0 stands in when the list is empty.
  _placeholderRodId = rods.empty() ? int16_t{0} : rods.front().ItemId;
  if (Points()) Points()->SetAvailableLures(ids, _placeholderRodId);
}

void BotDuelParticipantModel::SetStatusData(StatusData data) {
  // A new Action under an unchanged status is dropped too, so the stored one stays that of the
  // last status change.
  if (data.Status == _statusData.Status) return;
  _statusData = std::move(data);
  StatusDataChanged.Invoke();
}

}  // namespace game::features::duels
