/*
 * Hands the protocol's record families to the serializer in a single call, after a compile-time
 * check of the record types.
 */
#include "shared_model/protocol/protocol_families.h"

#include "libs/serializer/base_library.h"
#include "shared_model/protocol/protocol_records.h"

namespace Common::Protocol {

// A derived record such as SyncStorageOfflineRequest would otherwise pass with the declaration it
// inherits.
static_assert(ProtocolRecordTypes<DeclareThemselves>::value, "a protocol record lacks its own ORV_RECORD line");

void RegisterProtocolFamilies() {
  // A new family has to be added to this list to be registered here.
  Orvendal::ByteParser::RegisterFamilies<
      Data::InventoryRecords, Data::FishingDuelRecords, Data::ChampionshipQuestRecords, Data::ChangePropertiesRecords,
      CustomEvents::EventRecords, RequestAndResponse::AccountRecords, RequestAndResponse::FishingRecords,
      RequestAndResponse::EquipmentRecords, RequestAndResponse::DuelRecords, RequestAndResponse::ChestShopRecords,
      RequestAndResponse::TimedEventRecords, RequestAndResponse::CollectionRecords>();
}

}  // namespace Common::Protocol
