/*
 * Keeps what is known of each rod part in one table and answers the lookups from it, by item type
 * or by part index. Encoding and decoding share the index column, so changing an index changes the
 * meaning of codes already issued.
 */
#include "game/player_state/cards/card_data_utils.h"

#include <array>

#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"

namespace game::player_state {

namespace {
using ItemType = CardDataUtils::ItemType;
using RodParameterType = CardDataUtils::RodParameterType;

struct RodPartRow {
  ItemType Type;
  int32_t Index;
  const char* Sprite;
  const char* TotalIcon;
  RodParameterType Parameter;
};
// In part-index order; the decoder takes the first row of an index.
constexpr std::array<RodPartRow, 4> RodParts{{
    {ItemType::ReelRodPart, 1, "rod_part_speed_icon", "part_speed", RodParameterType::Speed},
    {ItemType::PoleRodPart, 2, "rod_part_power_icon", "part_power", RodParameterType::Power},
    {ItemType::HandleRodPart, 3, "rod_part_booster_icon", "part_booster", RodParameterType::BoosterBonus},
    {ItemType::LineRodPart, 4, "rod_part_combo_icon", "part_combo", RodParameterType::Combo},
}};

// The returned reference stays valid because the table has static storage.
const RodPartRow& RowOf(ItemType type) {
  for (const auto& row : RodParts)
    if (row.Type == type) return row;
  throw platform::KeyNotFoundException("The given key '" + ToString(type) + "' was not present in the dictionary.");
}
}  // namespace

int32_t CardDataUtils::EncodeRodPart(ItemType type, int16_t id) {
  // A reel with id 3 becomes 1003, and with id 0 it becomes 1001, so 0 does not survive a round
  // trip. Ids must stay below 1000: a reel with id 1000 would give 2000, which reads back as a
  // pole with id 0.
  const int32_t code = RowOf(type).Index * 1000 + (id == 0 ? 1 : id);
  Orvendal::Logger::Log::Debug("Encoded rod part type: {0}, id: {1} to int {2}", ToString(type), id, code);
  return code;
}

CardDataUtils::ItemTypeItemId CardDataUtils::DecodeRodPart(int32_t code) {
  // 3002 splits into index 3, the handle, and id 2.
  return ItemTypeItemId(RodPartIntIdToItemType(code / 1000), DecodeRodPartItemId(code));
}

// A code below 1000 yields index 0 or less, which matches no row and throws.
ItemType CardDataUtils::RodPartIntIdToItemType(int32_t partIndex) {
  for (const auto& row : RodParts)
    if (row.Index == partIndex) return row.Type;
  throw platform::InvalidOperationException("Sequence contains no matching element");
}

std::string CardDataUtils::ToRodPartStringId(ItemType type) { return RowOf(type).Sprite; }
std::string CardDataUtils::ToTotalRodPartStringId(ItemType type) { return RowOf(type).TotalIcon; }
RodParameterType CardDataUtils::RodPartToRodParameter(ItemType type) { return RowOf(type).Parameter; }

}  // namespace game::player_state
