#pragma once
// The analytics code tables: chest sources, booster types, duel start
// sources and rod parameters to the texts the events carry; and the display
// names of duel types.
#include <map>
#include <string>

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_analytics_data.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/item_type.h"

namespace game::services::analytics {

using RodParameterType = ::Common::Base::Types::Enums::RodParameterType;

class AnalyticsConstants {
 public:
  // Built once, on first use.
  static const std::map<player_state::ChestSource, std::string>& AM_CHEST_SOURCE();
  static const std::map<player_state::BoosterTypeEnum, std::string>& AM_BOOSTER_TYPE();
  static const std::map<player_state::DuelStartSource, std::string>& AM_DUEL_START_TYPE();
  static const std::map<RodParameterType, std::string>& AM_ROD_PARAMETER_TYPE();
};

struct DuelTypeExtensions {
  // Master shows as "Classic"; a value outside the list as the enumeration prints it.
  static std::string GetName(::Common::Base::Types::Enums::DuelType type);
};

}  // namespace game::services::analytics
