/*
 * Holds the codecs of the account records and the constructors that fill an authentication
 * request. The constructors form a chain: the shortest adds a null application version, the next
 * adds the current time, and the last stores the values. The strings are taken by value and moved
 * along the chain, so they are not copied again on the way.
 */
#include "shared_model/protocol/request_and_response/account_records.h"

#include "libs/serializer/codec_family.h"

#include "platform/system/device_clock.h"

namespace Common::Protocol::RequestAndResponse {

// Names every record of the header, the ones without fields included; a new record there needs its
// name here too.
ORV_DEFINE_CODECS(AccountRecords, AuthenticateRequest, AuthenticateResponse, SyncStorageRequest, SyncStorageResponse,
                  SyncStorageOfflineRequest, SyncStorageOfflineResponse, StartupRequest, StartupResponse,
                  StorageBranchListResponse, StorageBranchGetDataRequest, StorageBranchGetDataResponse,
                  UserResourcesItemsResponse, UserInfoUpdateRequest, AccountsConnectRequest, AccountsConnectResponse,
                  AccountsDisconnectRequest, SendUserFeedbackRequest, SendUserFeedbackResponse,
                  SetUserTelegramIdRequest, UserResourcesItemsRequest, StorageBranchListRequest,
                  UserInfoUpdateResponse, UserStateUpdateRequest, UserStateUpdateResponse, AccountsDisconnectResponse,
                  SetUserTelegramIdResponse)

namespace {
// A tick is 100 nanoseconds, so 10,000 ticks make a millisecond. The division drops the remainder:
// 25,000 ticks give 2.
int64_t UtcNowMilliseconds() { return platform::DeviceClock::UtcNow().Ticks() / 10000; }
}  // namespace

// The fifth argument selects the next constructor, which reads the clock.
AuthenticateRequest::AuthenticateRequest(Enums::LoginProvider provider, std::optional<std::string> deviceToken,
                                         std::optional<std::string> loginId, std::optional<std::string> accessToken)
    : AuthenticateRequest(provider, std::move(deviceToken), std::move(loginId), std::move(accessToken), std::nullopt) {}

// The clock is read once for each request, when it is constructed and not when it is sent.
AuthenticateRequest::AuthenticateRequest(Enums::LoginProvider provider, std::optional<std::string> deviceToken,
                                         std::optional<std::string> loginId, std::optional<std::string> accessToken,
                                         std::optional<std::string> applicationVersion)
    : AuthenticateRequest(provider, std::move(deviceToken), std::move(loginId), std::move(accessToken),
                          UtcNowMilliseconds(), std::move(applicationVersion)) {}

// The only constructor that stores values itself. BranchTags is not among them and stays null.
AuthenticateRequest::AuthenticateRequest(Enums::LoginProvider provider, std::optional<std::string> deviceToken,
                                         std::optional<std::string> loginId, std::optional<std::string> accessToken,
                                         int64_t clientTime, std::optional<std::string> applicationVersion)
    : LoginProvider(provider),
      DeviceToken(std::move(deviceToken)),
      LoginId(std::move(loginId)),
      AccessToken(std::move(accessToken)),
      ClientTime(clientTime),
      ApplicationVersion(std::move(applicationVersion)) {}

}  // namespace Common::Protocol::RequestAndResponse
