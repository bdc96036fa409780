/*
 * Writes a booster as one line of text; an absent mark leaves its place blank, while a mark of 0
 * prints 0.
 */
#include "game/player_state/cards/booster_data.h"

#include "libs/serializer/enum_decl.h"

namespace game::player_state {

std::string BoosterData::ToString() const {
  return Orvendal::EnumToString(_boosterType) + " amount:" + std::to_string(_amount) +
         " available:" + (_availableAt ? std::to_string(*_availableAt) : std::string()) +
         " active:" + (Activated() ? "True" : "False");
}

}  // namespace game::player_state
