#pragma once
// A Master duel's score: two lure slots, each holding the side's best catch
// of its fish against the opponent's best there; the total is the two bests
// times a bonus that grows with every catch, of any fish.
#include <memory>

#include "game/features/duels/points/points_processor.h"

namespace game::player_state {
class IUserInventoryReader;
}
namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::features::duels {

class MasterPointsProcessor final : public BasePointsProcessor {
 public:
  static constexpr const char* TypeName = "MasterPointsProcessor";

  // Both sides read the local player's Master wins, so both show the bonus
  // alike.
  MasterPointsProcessor(const player_state::IUserInventoryReader& inventory,
                        std::shared_ptr<const services::balancing::GameBalancingProvider> balancing,
                        std::weak_ptr<BaseDuelParticipantModel> opponent);

  void AddPoints(PointsEntry entry) override;
  void SetAvailableLures(const std::vector<int16_t>& ids, int16_t placeholderRodId) override;

  const platform::reactive::IReadOnlyReactiveProperty<BonusData>& Bonus() const { return _bonusData; }
  bool VisualiseBonus() const { return _visualiseBonus; }
  // The slot bests before the bonus.
  int32_t RawTotalPoints() const;

 private:
  void CountCatch();
  void RecomputeTotal();

  std::shared_ptr<const services::balancing::GameBalancingProvider> _balancing;
  bool _visualiseBonus = false;
  platform::reactive::ReactiveProperty<BonusData> _bonusData{BonusData{}};
};

}  // namespace game::features::duels
