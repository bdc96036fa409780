#pragma once
// A Simple duel's score: one lure slot, every catch of its fish counted and
// summed, the best one kept in the slot.
#include "game/features/duels/points/points_processor.h"
#include "platform/reactive/reactive_collection.h"

namespace game::features::duels {

class SimplePointsProcessor final : public BasePointsProcessor {
 public:
  static constexpr const char* TypeName = "SimplePointsProcessor";

  using BasePointsProcessor::BasePointsProcessor;

  void AddPoints(PointsEntry entry) override;
  void SetAvailableLures(const std::vector<int16_t>& ids, int16_t placeholderRodId) override;

  // Every counted catch in arrival order.
  const platform::reactive::ReactiveCollection<PointsEntry>& CaughtFishes() const { return _caughtFishes; }
  // The slot's record; null before the slot exists.
  std::shared_ptr<PointsProperty> BestFishProperty() const;
  // The empty entry before the slot exists.
  PointsEntry BestFish() const;

 private:
  void Recount();

  platform::reactive::ReactiveCollection<PointsEntry> _caughtFishes;
};

}  // namespace game::features::duels
