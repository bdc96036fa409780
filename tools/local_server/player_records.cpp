/*
 * Defines the records' codecs and moves old chest slots to counting from 1.
 */
#include "tools/local_server/player_records.h"

#include <algorithm>

#include "libs/serializer/codec_family.h"

namespace LocalServer {

ORV_DEFINE_CODECS(PlayerRecords, FreeChestOffer, FreeChestPlace, AdCounters, OpenedChest, PlayerDuel, PlayerState, AccountEntry, AccountIndex)

void RenumberOldSlots(PlayerState& state) {
  if (!state.Slots) return;
  auto& slots = *state.Slots;
  // Index 0 marks the old numbering: 0, 1, 2 become 1, 2, 3, and a second call changes nothing.
  if (std::none_of(slots.begin(), slots.end(), [](const Data::ChestSlotDTO& slot) { return slot.Index == 0; })) return;
  for (Data::ChestSlotDTO& slot : slots) ++slot.Index;
}

}  // namespace LocalServer
