#pragma once
// What a fishing handler offers the fishing model; both the scripted and the
// networking handler implement all of it, and the model picks one per call
// by the player's count of successful catches.
#include <cstdint>

#include "game/player_state/fish_records.h"
#include "platform/async/task.h"

namespace game::fishing {

class IOptionalFishHandler {
 public:
  virtual ~IOptionalFishHandler() = default;
  virtual platform::async::Task<bool> CanHandleFish(int32_t successfulFishingsCount) = 0;
};

class IRodCastHandler : public virtual IOptionalFishHandler {
 public:
  virtual platform::async::Task<player_state::FishStats> GetFish(int32_t successfulFishingsCount, float probability,
                                                                 bool resetSonar) = 0;
  virtual platform::async::Task<> RodThrowRetry() = 0;
};

// The combo comes before the power-move count.
class IRodPullHandler : public virtual IOptionalFishHandler {
 public:
  virtual platform::async::Task<player_state::FishRewards> RodPull(int32_t successfulFishingsCount, bool isCompleted,
                                                                   double combo, int32_t powerMoveCount,
                                                                   float probability) = 0;
};

// The power-move count comes before the combo.
class IRodPullReporter : public virtual IOptionalFishHandler {
 public:
  virtual platform::async::Task<> ReportRodPull(int32_t successfulFishingsCount, bool isCompleted,
                                                int32_t powerMoveCount, double combo, float probability) = 0;
};

class ISonarCastHandler : public virtual IOptionalFishHandler {
 public:
  virtual platform::async::Task<player_state::FishRadarStats> GetFishSonar(int32_t successfulFishingsCount,
                                                                           bool isNextFish, float probability) = 0;
};

// Every handler interface at once.
class IFishingHandler : public IRodCastHandler, public IRodPullHandler, public IRodPullReporter, public ISonarCastHandler {};

}  // namespace game::fishing
