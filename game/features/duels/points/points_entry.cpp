/*
 * Builds a scored catch from the caller's values and writes it to the debug log at once.
 */
#include "game/features/duels/points/points_entry.h"

#include "libs/foundation/log.h"

namespace game::features::duels {

namespace {
const char* StatusName(BattleState state) {
  switch (state) {
    case BattleState::Win: return "Win";
    case BattleState::Lose: return "Lose";
    default: return "Draw";
  }
}
}  // namespace

// The caller does not pass Count, Status or Best, so the line shows their defaults, 0, Draw and
// false; they are filled in later on the record.
PointsEntry::PointsEntry(int16_t fishId, int16_t rodId, int32_t points, BoosterTypeEnum boostersFlags, bool isUserAction)
    : FishId(fishId), RodId(rodId), Points(points), IsUserAction(isUserAction), BoostersFlags(boostersFlags) {
  Orvendal::Logger::Log::Debug(
      "PointsEntry Created FishId:{0}  RodId:{1}  Points:{2}  BoostersFlags:{3}  IsUserAction:{4}  Count:{5}  Status:{6}  "
      "Best:{7}",
      FishId, RodId, Points, static_cast<int32_t>(BoostersFlags), IsUserAction, Count, StatusName(Status), Best);
}

}  // namespace game::features::duels
