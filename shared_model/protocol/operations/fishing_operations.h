/*
 * Declares one final class for each rod, licence, location and sonar call, tying an authorised
 * route base to a request record, a response record and two codes. UserSonarInfoGetOperation is
 * the one GET here and is marked async; the others are POST operations marked not async. The
 * classes hold no state of their own, so a request and its answer travel in the records.
 */
#pragma once
// Operations of one fishing round and of the locations with the licence activation.
// A unit that sends one of them includes this header, and with it only this
// group's records.
#include "shared_model/protocol/operations/route_operations.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace Common::Protocol::CustomOperations {

// RodThrowOperation, for example, answers CodeType() with CustomOperationCode::RodThrow and
// ErrorCodeType() with CustomErrorCode::RodThrowFailed. The macro puts RequestAndResponse:: before
// both record names, so they are written bare. It only declares New: a new line here also needs a
// New definition, and an entry in ORV_CUSTOM_OPERATIONS_ to be registered.
ORV_CUSTOM_OPERATION_(RodThrowOperation, AuthPostOperation, RodThrowRequest, RodThrowResponse, RodThrow,
                      RodThrowFailed)
ORV_CUSTOM_OPERATION_(RodPullOperation, AuthPostOperation, RodPullRequest, RodPullResponse, RodPull, RodPullFailed)
ORV_CUSTOM_OPERATION_(LicenseActivateOperation, AuthPostOperation, LicenseActivateRequest, LicenseActivateResponse,
                      LicenseActivate, LicenseActivateFailed)
ORV_CUSTOM_OPERATION_(UserRodThrowRetryOperation, AuthPostOperation, UserRodThrowRetryRequest,
                      UserRodThrowRetryResponse, UserRodThrowRetry, UserRodThrowRetryFailed)
ORV_CUSTOM_OPERATION_(LocationChangeOperation, AuthPostOperation, LocationChangeRequest, LocationChangeResponse,
                      LocationChange, LocationChangeFailed)
ORV_CUSTOM_OPERATION_(UserSonarInfoGetOperation, AuthGetOperation, UserSonarInfoGetRequest, UserSonarInfoGetResponse,
                      UserSonarInfoGet, UserSonarInfoGetFailed)
ORV_CUSTOM_OPERATION_(FishingCancelOperation, AuthPostOperation, FishingCancelRequest, FishingCancelResponse,
                      FishingCancel, FishingCancelFailed)
ORV_CUSTOM_OPERATION_(LocationUnlockOperation, AuthPostOperation, LocationUnlockRequest, LocationUnlockResponse,
                      LocationUnlock, LocationUnlockFailed)
ORV_CUSTOM_OPERATION_(HardcodeRodPullOperation, AuthPostOperation, HardcodeRodPullRequest, HardcodeRodPullResponse,
                      HardcodeRodPull, HardcodeRodPullFailed)

}  // namespace Common::Protocol::CustomOperations
