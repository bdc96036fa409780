/*
 * Holds what the duel kinds share: finding a slot by lure, comparing two records of a slot,
 * reaching the other side's processor and creating the starting slots.
 */
#include "game/features/duels/points/points_processor.h"

#include "game/features/duels/participants/base_duel_participant_model.h"

namespace game::features::duels {

// A linear search in slot order, so with duplicate ids the first slot is returned.
std::shared_ptr<PointsProperty> FindSlot(const AvailableFishesMap& slots, int16_t lureId) {
  for (const auto& [key, slot] : slots) {
    if (key == lureId) return slot;
  }
  return nullptr;
}

std::pair<PointsEntry, PointsEntry> BasePointsProcessor::UpdateBattleState(PointsEntry value, PointsEntry opponent) {
  if (value.Points > opponent.Points) {
    value.Status = BattleState::Win;
    opponent.Status = BattleState::Lose;
  } else if (value.Points < opponent.Points) {
    value.Status = BattleState::Lose;
    opponent.Status = BattleState::Win;
  } else {
    value.Status = opponent.Status = BattleState::Draw;
  }
  opponent.IsUserAction = value.IsUserAction;
  return {value, opponent};
}

// The pointer is borrowed: the lock ends on return, so use it at once and do not store it.
IPointsProcessor* BasePointsProcessor::OpponentPoints() const {
  const auto opponent = _opponent.lock();
  return opponent ? opponent->Points().get() : nullptr;
}

void BasePointsProcessor::MakeSlots(const std::vector<int16_t>& ids, int16_t placeholderRodId) {
  for (const int16_t id : ids) {
    // Slots are appended to those already there.
    _availableFishes.emplace_back(id, std::make_shared<PointsProperty>(PointsEntry(id, placeholderRodId, 0, BoosterTypeEnum::None, false)));
  }
}

}  // namespace game::features::duels
