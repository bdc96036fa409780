#pragma once
// One scored catch of a side, and the Master duel's catch bonus.
#include <cstdint>

#include "game/player_state/duel_participants.h"
#include "shared_model/enums/item_type.h"

namespace game::features::duels {

using BattleState = player_state::BattleState;
using BoosterTypeEnum = ::Common::Base::Types::Enums::BoosterTypeEnum;

struct PointsEntry {
  int16_t FishId = 0;
  int16_t RodId = 0;
  int32_t Points = 0;
  int32_t Count = 0;
  BattleState Status = BattleState::Draw;
  bool IsUserAction = false;
  BoosterTypeEnum BoostersFlags = BoosterTypeEnum::None;
  bool Best = false;

  // The empty entry.
  PointsEntry() = default;
  // Writes the debug line of every made entry.
  PointsEntry(int16_t fishId, int16_t rodId, int32_t points, BoosterTypeEnum boostersFlags, bool isUserAction);

  bool operator==(const PointsEntry&) const = default;
};

struct BonusData {
  int32_t FishCaught = 0;
  uint8_t PrettyBonusChange = 0;
  uint8_t PrettyBonus = 0;
  float Bonus = 0.0f;

  bool operator==(const BonusData&) const = default;
};

}  // namespace game::features::duels
