/*
 * Declares the messages of a fishing round and of the location calls as default-initialised data
 * records. The usual path is a sonar reading, a throw that answers with the item on the hook, and
 * a pull that reports how the catch went and may bring rewards. The scripted pull joins the throw
 * inputs and the pull results in a single request. Field numbers belong to each record alone, so
 * the same field can have different numbers in different requests.
 */
#pragma once
// Requests and responses of one fishing round (cast, retry, cancel, pull, scripted pull, sonar) and of the
// location operations with the licence activation.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/protocol_client/request_and_response.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/record_grammar.h"

namespace Common::Protocol::RequestAndResponse {

struct RodThrowRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t BaitRadarBonusStorageId = 0;
  // Sent with every throw because it is Required; the default of false means that a throw leaves
  // the sonar alone unless the caller asks otherwise.
  bool ResetSonar = false;
  // Single precision, whereas the Combo of the pull requests is a double; changing either type
  // changes what is encoded.
  float LureProbability = 0;

  ORV_RECORD(RodThrowRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(BaitRadarBonusStorageId, 0, Required)
  ORV_M(ResetSonar, 1, Required)
  ORV_M(LureProbability, 2, Required)
};

struct RodThrowResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // ItemType and ItemId are read as a pair, since the id alone does not tell which kind of item it
  // belongs to.
  Enums::ItemType ItemType{};
  int16_t ItemId = 0;
  // Optional: a null pointer means that the throw brought no fish stats, so test it before use
  // even when the item type and id are filled.
  std::shared_ptr<Data::FishStatsDTO> FishStatsDTO;

  ORV_RECORD(RodThrowResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(ItemType, 0, Required)
  ORV_M(ItemId, 1, Required)
  ORV_M(FishStatsDTO, 2, Optional)
};

struct RodPullRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Starts false, so a pull counts as not completed until the caller says so.
  bool IsCompleted = false;
  double Combo = 0;
  // Number 2 here, after Combo at 1; HardcodeRodPullRequest has these two the other way round,
  // with PowerMoveCount at 2 and Combo at 3.
  int32_t PowerMoveCount = 0;

  ORV_RECORD(RodPullRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(IsCompleted, 0, Required)
  ORV_M(Combo, 1, Required)
  ORV_M(PowerMoveCount, 2, Required)
};

struct RodPullResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Null when the pull brought no rewards, which is a valid answer because the field is Optional.
  std::shared_ptr<Data::FishRewardsDTO> FishRewardsDTO;

  ORV_RECORD(RodPullResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(FishRewardsDTO, 0, Optional)
};

struct UserSonarInfoGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  bool IsNextFish = false;
  int16_t BaitRadarBonusStorageId = 0;
  // Presence alone makes the reading a duel one: an engaged value of 0 still makes IsDuel true, so
  // leave the optional empty for an ordinary reading instead of storing 0.
  std::optional<int16_t> LureId;
  float LureProbability = 0;

  // The server tells duel readings from ordinary ones by the lure.
  bool IsDuel() const { return LureId.has_value(); }

  ORV_RECORD(UserSonarInfoGetRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(IsNextFish, 0, Required)
  ORV_M(BaitRadarBonusStorageId, 1, Required)
  ORV_M(LureId, 2, Optional)
  ORV_M(LureProbability, 3, Required)
};

// Both fields are Optional but plain numbers, so the struct has no way to show that one was
// absent: a missing value and a sent 0 both read as 0.
struct UserSonarInfoGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  int16_t FishId = 0;
  double Points = 0;

  ORV_RECORD(UserSonarInfoGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(FishId, 0, Optional)
  ORV_M(Points, 1, Optional)
};

// Joins the bonus id and lure probability known from the throw request with the three results of
// the pull request, so one message covers both steps. The ResetSonar flag of the throw has no
// counterpart here.
struct HardcodeRodPullRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t BaitRadarBonusStorageId = 0;
  bool IsCompleted = false;
  int32_t PowerMoveCount = 0;
  double Combo = 0;
  // Numbered 4 in this record, 2 in the throw request and 3 in the sonar request; take the number
  // from the record at hand, never from a neighbour.
  float LureProbability = 0;

  ORV_RECORD(HardcodeRodPullRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(BaitRadarBonusStorageId, 0, Required)
  ORV_M(IsCompleted, 1, Required)
  ORV_M(PowerMoveCount, 2, Required)
  ORV_M(Combo, 3, Required)
  ORV_M(LureProbability, 4, Required)
};

struct LocationChangeRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Changing uses a LocationStorageId and unlocking uses a LocationId. The types are equal, so
  // only the field name guards against mixing them up.
  int16_t LocationStorageId = 0;

  ORV_RECORD(LocationChangeRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(LocationStorageId, 0, Required)
};

struct LocationUnlockRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t LocationId = 0;

  ORV_RECORD(LocationUnlockRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(LocationId, 0, Required)
};

struct LicenseActivateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t LicenseStorageId = 0;

  ORV_RECORD(LicenseActivateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(LicenseStorageId, 0, Required)
};

// Has no fields, so the request itself is the whole message and the retry takes no new bait, sonar
// or lure values from the caller.
struct UserRodThrowRetryRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(UserRodThrowRetryRequest, "Common.Protocol.RequestAndResponse")
};

struct UserRodThrowRetryResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(UserRodThrowRetryResponse, "Common.Protocol.RequestAndResponse")
};

// Carries no reason and no round id; the cancel applies to whatever round the receiver holds for
// the caller.
struct FishingCancelRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(FishingCancelRequest, "Common.Protocol.RequestAndResponse")
};

struct FishingCancelResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(FishingCancelResponse, "Common.Protocol.RequestAndResponse")
};

// Unlike RodPullResponse, this answer has no rewards field, so code that handles both pulls cannot
// read rewards from it.
struct HardcodeRodPullResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(HardcodeRodPullResponse, "Common.Protocol.RequestAndResponse")
};

struct LocationChangeResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(LocationChangeResponse, "Common.Protocol.RequestAndResponse")
};

struct LocationUnlockResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(LocationUnlockResponse, "Common.Protocol.RequestAndResponse")
};

struct LicenseActivateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(LicenseActivateResponse, "Common.Protocol.RequestAndResponse")
};

// Declares the family whose codecs the source file defines under the same name.
ORV_CODEC_FAMILY(FishingRecords);

}  // namespace Common::Protocol::RequestAndResponse
