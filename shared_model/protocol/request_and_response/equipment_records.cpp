/*
 * Supplies the codec definitions for the equipment records whose fields and field numbers are
 * declared in the matching header.
 */
#include "shared_model/protocol/request_and_response/equipment_records.h"

#include "libs/serializer/codec_family.h"


namespace Common::Protocol::RequestAndResponse {

// The list names every record of the header, and the family name must equal the one given to
// ORV_CODEC_FAMILY there.
ORV_DEFINE_CODECS(EquipmentRecords, LureSelectRequest, LureUpgradeRequest, LureUpgradeResponse,
                  RodParameterUpgradeRequest, RodSelectRequest, FavoriteRodDeclareRequest, UserRodsGetResponse,
                  UserBoosterActivateRequest, UserBoosterActivateResponse, UserBoosterDeactivateRequest,
                  UserBoosterDeactivateResponse, UserBoostersListGetResponse, LureSelectResponse,
                  LureMenuVisitRequest, LureMenuVisitResponse, RodParameterUpgradeResponse, RodSelectResponse,
                  FavoriteRodDeclareResponse, UserRodsGetRequest, UserBoostersListGetRequest)

}  // namespace Common::Protocol::RequestAndResponse
