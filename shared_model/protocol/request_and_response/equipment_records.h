/*
 * Declares plain data records that are filled by one side of an HTTP call and read by the other.
 * Each derives from the common request or response base, starts with default values, and lists its
 * fields with a number and a Required or Optional mark. Calls that carry no data still have their
 * own empty record, so every request type is paired with a distinct response type. The family
 * declaration at the end ties the records to the codecs defined in the source file.
 */
#pragma once
// Requests and responses of the equipment: lures, rods and boosters.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/protocol_client/request_and_response.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/record_grammar.h"

namespace Common::Protocol::RequestAndResponse {

// The id starts at 0, so a caller has to set it before sending; nothing in the record tells an
// unset id from a real 0.
struct LureSelectRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t LureStorageId = 0;

  // The dotted name is passed as text, apart from the C++ namespace, so moving the struct to
  // another namespace does not change it by itself.
  ORV_RECORD(LureSelectRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(LureStorageId, 0, Required)
};

struct LureUpgradeRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t LureStorageId = 0;

  ORV_RECORD(LureUpgradeRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(LureStorageId, 0, Required)
};

struct LureUpgradeResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // An empty optional and an empty vector are two different states: no list at all, or a list with
  // no items. The Required mark does not change the C++ type, so check has_value before reading.
  std::optional<std::vector<Data::ResourcesItemDTO>> Rewards;

  ORV_RECORD(LureUpgradeResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Required)
};

// Two values travel together here: the field numbers 0 and 1 tell them apart, so a new field needs
// a number of its own and the existing ones must stay as they are.
struct RodParameterUpgradeRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t RodStorageId = 0;
  // The braces give the enum its zero value, so a fresh record never holds an indeterminate
  // parameter type.
  Enums::RodParameterType RodParameterType{};

  ORV_RECORD(RodParameterUpgradeRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(RodStorageId, 0, Required)
  ORV_M(RodParameterType, 1, Required)
};

struct RodSelectRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t RodStorageId = 0;

  ORV_RECORD(RodSelectRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(RodStorageId, 0, Required)
};

struct FavoriteRodDeclareRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // This field is RodId, while the select and upgrade requests carry RodStorageId. Both are
  // int16_t, so the compiler does not notice when one is passed for the other.
  int16_t RodId = 0;
  // One request serves both directions: true sets the mark and false clears it. False is also the
  // default, so a caller that forgets the flag sends a clear.
  bool SetAsFavorite = false;

  ORV_RECORD(FavoriteRodDeclareRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(RodId, 0, Required)
  ORV_M(SetAsFavorite, 1, Required)
};

struct UserRodsGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // The rods are held by value inside the vector, so copying the response copies the whole list.
  std::optional<std::vector<Data::RodInfoDTO>> Rods;

  ORV_RECORD(UserRodsGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rods, 0, Required)
};

struct UserBoosterActivateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t BoosterStorageId = 0;

  ORV_RECORD(UserBoosterActivateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(BoosterStorageId, 0, Required)
};

struct UserBoosterActivateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Starts null, and copies of the response share the same booster object, so a change made
  // through one copy is seen through the others.
  std::shared_ptr<Data::BoosterDTO> Booster;

  ORV_RECORD(UserBoosterActivateResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Booster, 0, Required)
};

struct UserBoosterDeactivateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t BoosterStorageId = 0;

  ORV_RECORD(UserBoosterDeactivateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(BoosterStorageId, 0, Required)
};

// Has the same single field as the activation response but stays a separate type, so each call
// keeps its own record name and codec.
struct UserBoosterDeactivateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::shared_ptr<Data::BoosterDTO> Booster;

  ORV_RECORD(UserBoosterDeactivateResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Booster, 0, Required)
};

struct UserBoostersListGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Holds boosters by value in a list, unlike the shared pointer used by the single-booster
  // responses.
  std::optional<std::vector<Data::BoosterDTO>> Items;

  ORV_RECORD(UserBoostersListGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Items, 0, Required)
};

// Carries no fields of its own; whatever the caller learns from it comes from the response base.
struct LureSelectResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(LureSelectResponse, "Common.Protocol.RequestAndResponse")
};

struct LureMenuVisitRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(LureMenuVisitRequest, "Common.Protocol.RequestAndResponse")
};

struct LureMenuVisitResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(LureMenuVisitResponse, "Common.Protocol.RequestAndResponse")
};

struct RodParameterUpgradeResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(RodParameterUpgradeResponse, "Common.Protocol.RequestAndResponse")
};

struct RodSelectResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(RodSelectResponse, "Common.Protocol.RequestAndResponse")
};

struct FavoriteRodDeclareResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(FavoriteRodDeclareResponse, "Common.Protocol.RequestAndResponse")
};

struct UserRodsGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(UserRodsGetRequest, "Common.Protocol.RequestAndResponse")
};

struct UserBoostersListGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(UserBoostersListGetRequest, "Common.Protocol.RequestAndResponse")
};

// The family name is also the first argument of ORV_DEFINE_CODECS in the source file, so a rename
// has to be made in both places.
ORV_CODEC_FAMILY(EquipmentRecords);

}  // namespace Common::Protocol::RequestAndResponse
