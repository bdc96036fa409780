#pragma once
// What a side's score is made of. Each side owns one processor of its
// duel's kind; the two processors of a duel write each other's slot records
// when a catch takes or loses the lead in a slot.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/features/duels/points/points_entry.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::duels {

class BaseDuelParticipantModel;

using PointsProperty = platform::reactive::ReactiveProperty<PointsEntry>;
// Lure id to that slot's record, in the order of the duel's lures.
using AvailableFishesMap = std::vector<std::pair<int16_t, std::shared_ptr<PointsProperty>>>;
// Null when no slot has the key.
std::shared_ptr<PointsProperty> FindSlot(const AvailableFishesMap& slots, int16_t lureId);
using IntView = platform::reactive::IReadOnlyReactiveProperty<int32_t>;
using EntryView = platform::reactive::IReadOnlyReactiveProperty<PointsEntry>;

class IPointsProcessor {
 public:
  virtual ~IPointsProcessor() = default;
  virtual const IntView& FishCount() const = 0;
  virtual const IntView& DuelFishCount() const = 0;
  virtual const IntView& TotalPoints() const = 0;
  virtual const EntryView& LastCaughtFish() const = 0;
  virtual const AvailableFishesMap& AvailableFishes() const = 0;
  virtual void AddPoints(PointsEntry entry) = 0;
  virtual void SetAvailableLures(const std::vector<int16_t>& ids, int16_t placeholderRodId) = 0;
};

class BasePointsProcessor : public IPointsProcessor {
 public:
  // The opponent outlives the duel; a processor never keeps it alive.
  explicit BasePointsProcessor(std::weak_ptr<BaseDuelParticipantModel> opponent) : _opponent(std::move(opponent)) {}
  const IntView& FishCount() const override { return _fishCount; }
  const IntView& DuelFishCount() const override { return _duelFishCount; }
  const IntView& TotalPoints() const override { return _totalPoints; }
  const EntryView& LastCaughtFish() const override { return _lastCaughtFish; }
  const AvailableFishesMap& AvailableFishes() const override { return _availableFishes; }

  // The record's head-to-head status against the opponent's record of the
  // same slot, and the opponent's mirrored, taking the record's user flag.
  static std::pair<PointsEntry, PointsEntry> UpdateBattleState(PointsEntry value, PointsEntry opponent);

 protected:
  // Null when the opponent has no processor or has gone.
  IPointsProcessor* OpponentPoints() const;
  // One slot per id in order, each holding the placeholder rod and no points.
  void MakeSlots(const std::vector<int16_t>& ids, int16_t placeholderRodId);

  std::weak_ptr<BaseDuelParticipantModel> _opponent;
  AvailableFishesMap _availableFishes;
  platform::reactive::ReactiveProperty<int32_t> _fishCount{0}, _duelFishCount{0}, _totalPoints{0};
  platform::reactive::ReactiveProperty<PointsEntry> _lastCaughtFish{PointsEntry{}};
};

}  // namespace game::features::duels
