/*
 * Scores a duel in which each available fish has a slot that keeps its best catch. A catch updates
 * its slot and the battle state against the opponent's slot, then the catch count with its bonus,
 * then the total, which is the slots' sum times the bonus factor. The total comes after the other
 * two because it reads both.
 */
#include "game/features/duels/points/master_points_processor.h"

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "libs/foundation/log.h"
#include "libs/foundation/numbers_extensions.h"

namespace game::features::duels {

using Orvendal::Logger::Log;
namespace Enums = ::Common::Base::Types::Enums;

MasterPointsProcessor::MasterPointsProcessor(const player_state::IUserInventoryReader& inventory,
                                             std::shared_ptr<const services::balancing::GameBalancingProvider> balancing,
                                             std::weak_ptr<BaseDuelParticipantModel> opponent)
    : BasePointsProcessor(std::move(opponent)), _balancing(std::move(balancing)) {
  int32_t wins = 0;
  if (!inventory.TryGetItemAmount(Enums::ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::DuelWins), wins)) {
    wins = 0;
  }
  // Decided once, at construction. Despite its name the flag governs scoring too: while it is
  // false, RecomputeTotal multiplies by 1.
  _visualiseBonus = wins >= _balancing->DuelsCountToShowBonusValues();
}

void MasterPointsProcessor::SetAvailableLures(const std::vector<int16_t>& ids, int16_t placeholderRodId) {
  if (ids.size() != 2) {
    Log::Error("There must be only two available lures");
    return;
  }
  MakeSlots(ids, placeholderRodId);
}

int32_t MasterPointsProcessor::RawTotalPoints() const {
  int32_t raw = 0;
  for (const auto& slot : _availableFishes) raw += slot.second->Value().Points;
  return raw;
}

void MasterPointsProcessor::AddPoints(PointsEntry entry) {
  // A fish without a slot skips this block but still raises the catch count and so can change the
  // bonus.
  if (const auto slot = FindSlot(_availableFishes, entry.FishId)) {
    PointsEntry current = slot->Value();
    // With 40 in the slot, a catch of 55 replaces it, while one of 40 or 30 only raises the count.
    if (entry.Points > current.Points) {
      // The slot's count carries over to the new best entry, and this catch is added to it below.
      entry.Count = current.Count;
      entry.Best = true;
      const IPointsProcessor* opponent = OpponentPoints();
      const auto theirSlot = opponent ? FindSlot(opponent->AvailableFishes(), entry.FishId) : nullptr;
      auto [mine, theirs] = UpdateBattleState(entry, theirSlot ? theirSlot->Value() : PointsEntry{});
      if (theirSlot) theirSlot->SetValue(theirs);
      current = mine;
    }
    current.Count += 1;
    slot->SetValue(current);
    int32_t counted = 0;
    for (const auto& own : _availableFishes) counted += own.second->Value().Count;
    _duelFishCount.SetValue(counted);
  }
  CountCatch();
  RecomputeTotal();
  // Set last, so whoever watches the last catch finds the counts and the total already up to date.
  _lastCaughtFish.SetValue(entry);
}

void MasterPointsProcessor::CountCatch() {
  const int32_t caught = _fishCount.Value() + 1;
  _fishCount.SetValue(caught);
  const int32_t bonus = _balancing->GetFishCaughtBonus(caught);
  const int32_t next = _balancing->GetFishCaughtBonus(caught + 1);
  // With 5 percent now and 8 at the next catch this stores a step of 3, a bonus of 5 and a factor
  // of 1.05. The casts need both values within 0 to 255.
  _bonusData.SetValue(BonusData{caught, static_cast<uint8_t>(next - bonus), static_cast<uint8_t>(bonus),
                                static_cast<float>(bonus) / 100.0f + 1.0f});
}

void MasterPointsProcessor::RecomputeTotal() {
  // Slots worth 150 with a bonus of 10 percent give 165 when the flag is set, and 150 when it is
  // not.
  const float multiplier = _visualiseBonus ? _bonusData.Value().Bonus : 1.0f;
  // The product is taken in single precision before it is rounded.
  const float total = static_cast<float>(RawTotalPoints()) * multiplier;
  _totalPoints.SetValue(Quellbay::Utils::NumbersExtensions::RoundToInt(total));
}

}  // namespace game::features::duels
