/*
 * Supplies the codec definitions for the fishing and location records declared in the matching
 * header.
 */
#include "shared_model/protocol/request_and_response/fishing_records.h"

#include "libs/serializer/codec_family.h"


namespace Common::Protocol::RequestAndResponse {

// A record added to the header needs an entry here too; requests and responses share this one
// list, as they share the family.
ORV_DEFINE_CODECS(FishingRecords, RodThrowRequest, RodThrowResponse, RodPullRequest, RodPullResponse,
                  UserSonarInfoGetRequest, UserSonarInfoGetResponse, HardcodeRodPullRequest, LocationChangeRequest,
                  LocationUnlockRequest, LicenseActivateRequest, UserRodThrowRetryRequest, UserRodThrowRetryResponse,
                  FishingCancelRequest, FishingCancelResponse, HardcodeRodPullResponse, LocationChangeResponse,
                  LocationUnlockResponse, LicenseActivateResponse)

}  // namespace Common::Protocol::RequestAndResponse
