#pragma once
// What the duel events read of the duel session beyond the duel state: the
// boosters the last duel used, the opponent's standing, and each side's
// catches by lure, which only the duels feature's participants hold. The
// duel session implements it.
#include <cstdint>
#include <map>
#include <optional>

#include "shared_model/enums/duel_type.h"

namespace game::services::analytics {

enum class DuelSide : int32_t { Player = 0, Opponent = 1 };

// One side's points entry for one lure.
struct DuelLureCatches {
  int32_t Count = 0;
  int32_t Points = 0;
};

class IDuelSessionAnalyticsData {
 public:
  using BoostersCount = std::map<int32_t, int32_t>;
  using BotDifficultyEnum = ::Common::Base::Types::Enums::BotDifficultyEnum;

  virtual ~IDuelSessionAnalyticsData() = default;
  // By booster storage id, the amount spent in the last duel.
  virtual BoostersCount GetUsedBoostersInLastDuel() const = 0;
  virtual int32_t GetOpponentRank() const = 0;
  virtual BotDifficultyEnum GetOpponentDifficulty() const = 0;
  // None when that side holds no entry for the lure.
  virtual std::optional<DuelLureCatches> GetLureCatches(DuelSide side, int16_t lureId) const = 0;
};

}  // namespace game::services::analytics
