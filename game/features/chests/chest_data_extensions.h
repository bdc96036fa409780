#pragma once
// A chest record filled from the server's slot record and the chest table
// row of its kind. Price, affordability and the accelerate-only and
// non-listed marks are left as the record had them: the service sets them
// right after.
#include "game/player_state/chest_records.h"
#include "shared_model/protocol/data/inventory_records.h"

namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::chests {

class ChestDataExtensions {
 public:
  // A kind missing from the table reads the table's default row (with the
  // storage's error line).
  static void FillFromDto(player_state::ChestData& chest, const ::Common::Protocol::Data::ChestSlotDTO& dto,
                          const services::balancing::GameBalancingProvider& balancing,
                          const services::localisation::LocalisationDataProvider& localisation);
};

}  // namespace game::features::chests
