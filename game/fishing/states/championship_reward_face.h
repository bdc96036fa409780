#pragma once
// What the pre-fishing ceremonies ask of the championship, which comes
// after the round: whether a place reward waits to be claimed.
namespace game::fishing {

class IChampionshipRewardFace {
 public:
  virtual ~IChampionshipRewardFace() = default;
  virtual bool RewardAvailable() const = 0;
};

}  // namespace game::fishing
