/*
 * Scores a duel with a single lure slot. A catch of the slot's fish is added to the list, replaces
 * the slot's record when it beats it, and then the counts and the total are worked out again from
 * the whole list. Lures must be set first, because without a slot catches are dropped.
 */
#include "game/features/duels/points/simple_points_processor.h"

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "libs/foundation/log.h"

namespace game::features::duels {

using Orvendal::Logger::Log;

void SimplePointsProcessor::SetAvailableLures(const std::vector<int16_t>& ids, int16_t placeholderRodId) {
  if (ids.size() != 1) {
    Log::Error("There must be only one lure");
    return;
  }
  MakeSlots(ids, placeholderRodId);
}

std::shared_ptr<PointsProperty> SimplePointsProcessor::BestFishProperty() const {
  return _availableFishes.empty() ? nullptr : _availableFishes.front().second;
}

PointsEntry SimplePointsProcessor::BestFish() const {
  const auto best = BestFishProperty();
  return best ? best->Value() : PointsEntry{};
}

void SimplePointsProcessor::AddPoints(PointsEntry entry) {
  const auto bestProperty = BestFishProperty();
  if (!bestProperty) return;
  const PointsEntry best = bestProperty->Value();
  // A catch of another fish is neither counted nor summed.
  if (entry.FishId != best.FishId) return;
  const int32_t ordinal = _fishCount.Value() + 1;
  // Strictly greater, so a tie keeps the earlier best, and a catch of 0 points does not replace
  // the placeholder.
  if (entry.Points > best.Points) {
    // Clears the flag on earlier catches, so that at most one in the list is the best.
    for (size_t i = 0; i < _caughtFishes.Count(); ++i) {
      PointsEntry earlier = _caughtFishes[i];
      earlier.Best = false;
      _caughtFishes.Set(i, earlier);
    }
    const auto opponent = _opponent.lock();
    if (const auto theirs = opponent ? opponent->GetPointsAs<SimplePointsProcessor>() : nullptr) {
      if (const auto theirBest = theirs->BestFishProperty()) {
        PointsEntry record = theirBest->Value();
        record.IsUserAction = entry.IsUserAction;
        theirBest->SetValue(record);
      }
    }
    PointsEntry mine = entry;
    mine.Count = ordinal;
    mine.Best = true;
    bestProperty->SetValue(mine);
    entry.Best = true;
  }
  entry.Count = ordinal;
  _caughtFishes.Add(entry);
  Recount();
}

// Catches of 30, 50 and 40 points give a count of 3 and a total of 120, while the slot keeps the
// 50 with Count 2. AddPoints calls this after adding, so the list has a last element.
void SimplePointsProcessor::Recount() {
  const int16_t key = BestFish().FishId;
  int32_t duelFishCount = 0;
  int32_t total = 0;
  for (const PointsEntry& caught : _caughtFishes) {
    if (caught.FishId == key) duelFishCount = caught.Count;
    total += caught.Points;
  }
  _fishCount.SetValue(static_cast<int32_t>(_caughtFishes.Count()));
  _duelFishCount.SetValue(duelFishCount);
  _totalPoints.SetValue(total);
  const PointsEntry& last = _caughtFishes[_caughtFishes.Count() - 1];
  if (last.FishId != 0) _lastCaughtFish.SetValue(last);
}

}  // namespace game::features::duels
