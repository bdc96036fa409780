/*
 * Defines the account records as plain structs over the HTTP request and response bases, which
 * operations name as their request and response types. In each struct the fields come first, then
 * ORV_RECORD with the type's name and namespace, then one ORV_M line for each field with its
 * number and its marks. The C++ type and the mark are separate matters: a std::optional field can
 * hold null even where it is marked Required, as DeviceToken is. Numbers start at 0 in every
 * record and run without gaps. The codecs for all of them are built in the matching source under
 * the family AccountRecords.
 */
#pragma once
// Requests and responses that open a session and keep the shared data current: authentication, the
// start-up snapshot, storage sync and branches, resources, the player's name and avatar, linked accounts,
// feedback and the messenger link.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/protocol_client/request_and_response.h"
#include "platform/system/date_time.h"
#include "shared_model/enums/login_provider.h"
#include "shared_model/protocol/data/championship_quest_records.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/record_grammar.h"
#include "shared_model/structs/item_keys.h"

namespace Common::Protocol::RequestAndResponse {

// Use one of the constructors with arguments to get a time stamp; a default-constructed request
// has ClientTime 0 and the zero value as its provider until the caller sets them.
struct AuthenticateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // The field has the same name as its enum, which it hides inside this struct, so the type must
  // be written with Enums:: in front.
  Enums::LoginProvider LoginProvider{};
  std::optional<std::string> DeviceToken;
  std::optional<std::string> LoginId;
  std::optional<std::string> AccessToken;
  // Milliseconds, not ticks or seconds, when a constructor fills it from the clock. The
  // constructor that takes a clientTime stores it unchanged.
  int64_t ClientTime = 0;
  std::optional<std::string> ApplicationVersion;
  // No constructor takes this value, so a caller that needs it assigns it after construction.
  std::optional<std::string> BranchTags;

  // Has to be spelled out, because declaring the other constructors removes the implicit default
  // one.
  AuthenticateRequest() = default;
  // ApplicationVersion stays null; ClientTime is now.
  AuthenticateRequest(Enums::LoginProvider provider, std::optional<std::string> deviceToken,
                      std::optional<std::string> loginId, std::optional<std::string> accessToken);
  // ClientTime is now: the device's UTC time in milliseconds since 0001-01-01.
  AuthenticateRequest(Enums::LoginProvider provider, std::optional<std::string> deviceToken,
                      std::optional<std::string> loginId, std::optional<std::string> accessToken,
                      std::optional<std::string> applicationVersion);
  // Differs from the overload above by its number of arguments, six against five. It does not read
  // the clock, so it suits a caller that already has a time to send.
  AuthenticateRequest(Enums::LoginProvider provider, std::optional<std::string> deviceToken,
                      std::optional<std::string> loginId, std::optional<std::string> accessToken, int64_t clientTime,
                      std::optional<std::string> applicationVersion);

  // The numbers follow the order of the fields, and the next free one is 7.
  ORV_RECORD(AuthenticateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(LoginProvider, 0, Required)
  ORV_M(DeviceToken, 1, Required, Sensitive)
  ORV_M(LoginId, 2, Optional, Sensitive)
  ORV_M(AccessToken, 3, Required, Sensitive)
  ORV_M(ClientTime, 4, Required)
  ORV_M(ApplicationVersion, 5, Required)
  ORV_M(BranchTags, 6, Optional)
};

// Tells the client who it is signed in as and with which token. Only UserId, UserName and the two
// provider bytes are marked Required, so a reader must expect the rest, the access token included,
// to hold its default.
struct AuthenticateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::string> AccessToken;
  int64_t ClientTime = 0;
  std::optional<std::string> TokenType;
  // A plain integer has no null state: 0 may be a value that was sent or a field that was never
  // filled. The same goes for ClientTime and BranchId.
  int32_t ExpiresSeconds = 0;
  int64_t UserId = 0;
  std::optional<std::string> UserName;
  // A raw byte, whereas AuthenticateRequest holds the provider as Enums::LoginProvider. Code that
  // compares the two has to cast.
  uint8_t CurrentLoginProvider = 0;
  uint8_t LoginProviders = 0;
  int32_t BranchId = 0;
  std::optional<std::string> BranchName;
  bool IsNewUser = false;
  // The optional keeps "no id" apart from an id of 0, which UserId above cannot do.
  std::optional<int64_t> TelegramId;

  ORV_RECORD(AuthenticateResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(AccessToken, 0, Optional, Sensitive)
  ORV_M(ClientTime, 1, Optional)
  ORV_M(TokenType, 2, Optional)
  ORV_M(ExpiresSeconds, 3, Optional)
  ORV_M(UserId, 4, Required)
  ORV_M(UserName, 5, Required)
  ORV_M(CurrentLoginProvider, 6, Required)
  ORV_M(LoginProviders, 7, Required)
  ORV_M(BranchId, 8, Optional)
  ORV_M(BranchName, 9, Optional)
  ORV_M(IsNewUser, 10, Optional)
  ORV_M(TelegramId, 11, Optional, Sensitive)
};

// Carries nothing but a version number. It is also the base of SyncStorageOfflineRequest, so a
// field added here appears there as well.
struct SyncStorageRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int32_t Version = 0;

  ORV_RECORD(SyncStorageRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Version, 0, Required)
};

// Describes a change to stored data as entries to write, keys to remove and a version number.
// Updated and Deleted may each be null, so check them before iterating; Version is the one field
// marked Required.
struct SyncStorageResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // The values are byte arrays that this record does not interpret; decoding them is left to the
  // reader.
  std::optional<Orvendal::Types::Dictionary<int64_t, Orvendal::Types::Array<uint8_t>>> Updated;
  int32_t Version = 0;
  // Holds integers of the same type as the keys of Updated.
  std::optional<std::vector<int64_t>> Deleted;

  ORV_RECORD(SyncStorageResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Updated, 0, Optional)
  ORV_M(Version, 1, Required)
  ORV_M(Deleted, 2, Optional)
};

// Inherits Version but declares itself again, because the compile-time check on protocol records
// wants an ORV_RECORD line in each type. A field added to the base needs its ORV_M line in both
// structs.
struct SyncStorageOfflineRequest : SyncStorageRequest {
  ORV_RECORD(SyncStorageOfflineRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Version, 0, Required)
};

// Can be passed wherever a SyncStorageResponse reference is expected, so one routine can apply
// both. Its member lines repeat the base's numbers 0 to 2 and must be kept in step with them.
struct SyncStorageOfflineResponse : SyncStorageResponse {
  ORV_RECORD(SyncStorageOfflineResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Updated, 0, Optional)
  ORV_M(Version, 1, Required)
  ORV_M(Deleted, 2, Optional)
};

// Has the same single field as SyncStorageRequest but does not derive from it, so neither can
// stand in for the other.
struct StartupRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int32_t Version = 0;

  ORV_RECORD(StartupRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Version, 0, Required)
};

// Gathers in one answer what a starting client needs. Fields 0 to 2 match SyncStorageResponse in
// name, type, number and mark, yet the struct does not derive from it, so code that takes the base
// by reference cannot be given this one.
struct StartupResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<Orvendal::Types::Dictionary<int64_t, Orvendal::Types::Array<uint8_t>>> Updated;
  int32_t Version = 0;
  std::optional<std::vector<int64_t>> Deleted;
  // A null list and an empty list are different values here, and so they are for the other lists
  // of this struct.
  std::optional<std::vector<Data::ResourcesItemDTO>> ResourcesItems;
  std::optional<std::vector<Data::UserFishDTO>> FishItems;
  std::optional<std::vector<Data::AchievementDTO>> Achievements;
  std::optional<std::vector<Data::UserOfferDTO>> Offers;
  std::optional<std::vector<Data::LureOfferDTO>> LureOffers;
  std::optional<std::vector<Data::ChestSlotDTO>> Slots;
  std::optional<std::vector<Data::BoosterDTO>> BoosterItems;
  // Null when the response holds no duel, so test it before use. Copying the response copies the
  // pointer, and both copies then share one DuelDTO.
  std::shared_ptr<Data::DuelDTO> DuelState;
  // Starts at 0, as FreeChestAvailableAt does, and neither can show by itself that it was left
  // out.
  int16_t FreeChestId = 0;
  int32_t FreeChestAvailableAt = 0;
  // May be null like DuelState, and is shared between copies of the response in the same way.
  std::shared_ptr<Data::QuestEventDTO> QuestEvent;
  std::optional<std::vector<Data::QuestEventPointReachedAchievementDTO>> QuestEventPointReachedAchievementDTOs;
  std::optional<std::vector<Data::QuestCompletedAchievementDTO>> QuestCompletedAchievementDTOs;
  std::optional<std::vector<Data::RodInfoDTO>> RodInfoDTOs;
  std::optional<std::vector<Data::ChampionshipEventDataDTO>> ChampionshipEvents;
  std::optional<std::vector<Structs::ItemValue>> FreeChestPrice;
  std::optional<std::vector<Data::ShopItemDTO>> PurchasedShopItems;
  std::optional<std::vector<Data::UserAdsDTO>> Ads;

  // From number 10 on every member is marked Optional; below that only Updated, Deleted and
  // Achievements are.
  ORV_RECORD(StartupResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Updated, 0, Optional)
  ORV_M(Version, 1, Required)
  ORV_M(Deleted, 2, Optional)
  ORV_M(ResourcesItems, 3, Required)
  ORV_M(FishItems, 4, Required)
  ORV_M(Achievements, 5, Optional)
  ORV_M(Offers, 6, Required)
  ORV_M(LureOffers, 7, Required)
  ORV_M(Slots, 8, Required)
  ORV_M(BoosterItems, 9, Required)
  ORV_M(DuelState, 10, Optional)
  ORV_M(FreeChestId, 11, Optional)
  ORV_M(FreeChestAvailableAt, 12, Optional)
  ORV_M(QuestEvent, 13, Optional)
  ORV_M(QuestEventPointReachedAchievementDTOs, 14, Optional)
  ORV_M(QuestCompletedAchievementDTOs, 15, Optional)
  ORV_M(RodInfoDTOs, 16, Optional)
  ORV_M(ChampionshipEvents, 17, Optional)
  ORV_M(FreeChestPrice, 18, Optional)
  ORV_M(PurchasedShopItems, 19, Optional)
  ORV_M(Ads, 20, Optional)
};

// Answers StorageBranchListRequest, which has no fields.
struct StorageBranchListResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Data::StorageBranchDTO>> Branches;

  ORV_RECORD(StorageBranchListResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Branches, 0, Required)
};

// BranchId starts at 0, so the caller has to set it to the branch it wants.
struct StorageBranchGetDataRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int32_t BranchId = 0;

  ORV_RECORD(StorageBranchGetDataRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(BranchId, 0, Required)
};

struct StorageBranchGetDataResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Same map type as SyncStorageResponse::Updated, but marked Required and without a companion
  // list of deleted keys.
  std::optional<Orvendal::Types::Dictionary<int64_t, Orvendal::Types::Array<uint8_t>>> Data;
  int32_t Version = 0;

  ORV_RECORD(StorageBranchGetDataResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Data, 0, Required)
  ORV_M(Version, 1, Required)
};

// Carries the same list type that StartupResponse has under ResourcesItems, so one routine can
// handle both.
struct UserResourcesItemsResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Data::ResourcesItemDTO>> ResourcesItems;

  ORV_RECORD(UserResourcesItemsResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(ResourcesItems, 0, Required)
};

// Both fields are marked Optional, but only Name can be null. An AvatarId that was never set looks
// the same as avatar 0.
struct UserInfoUpdateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  std::optional<std::string> Name;
  uint8_t AvatarId = 0;

  ORV_RECORD(UserInfoUpdateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Name, 0, Optional)
  ORV_M(AvatarId, 1, Optional)
};

// Force is false unless the caller sets it. AuthParams starts null although it is marked Required,
// so it has to be filled before sending.
struct AccountsConnectRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  std::optional<std::string> AuthParams;
  bool Force = false;

  ORV_RECORD(AccountsConnectRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(AuthParams, 0, Required, Sensitive)
  ORV_M(Force, 1, Optional)
};

struct AccountsConnectResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // A byte here and a bool in AuthenticateResponse, so test it against zero instead of assuming
  // one type for both.
  uint8_t IsNewUser = 0;

  ORV_RECORD(AccountsConnectResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(IsNewUser, 0, Required)
};

struct AccountsDisconnectRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // A byte, not the enum that AuthenticateRequest uses, so the caller converts the provider
  // explicitly.
  uint8_t LoginProvider = 0;

  ORV_RECORD(AccountsDisconnectRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(LoginProvider, 0, Required)
};

// All four fields are marked Required but start null, so the caller has to assign each one, the
// logs included.
struct SendUserFeedbackRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  std::optional<std::string> UserName;
  std::optional<std::string> Email;
  std::optional<std::string> Message;
  // Raw bytes in a std::vector, not the Orvendal::Types::Array that the storage maps use for
  // theirs.
  std::optional<std::vector<uint8_t>> Logs;

  ORV_RECORD(SendUserFeedbackRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(UserName, 0, Required, Sensitive)
  ORV_M(Email, 1, Required, Sensitive)
  ORV_M(Message, 2, Required, Sensitive)
  ORV_M(Logs, 3, Required)
};

struct SendUserFeedbackResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Null means that no id came back, which stays distinct from an id of 0.
  std::optional<int64_t> UserFeedbackId;

  ORV_RECORD(SendUserFeedbackResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(UserFeedbackId, 0, Optional)
};

struct SetUserTelegramIdRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Not nullable, unlike the field of the same name in AuthenticateResponse. A request that was
  // never filled carries 0.
  int64_t TelegramId = 0;

  ORV_RECORD(SetUserTelegramIdRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(TelegramId, 0, Required, Sensitive)
};

// Has no fields, but is still a type of its own: the registry finds operations by request type, so
// empty requests cannot share one struct. ORV_RECORD without ORV_M lines declares it.
struct UserResourcesItemsRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(UserResourcesItemsRequest, "Common.Protocol.RequestAndResponse")
};

struct StorageBranchListRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(StorageBranchListRequest, "Common.Protocol.RequestAndResponse")
};

// The empty response carries no data in its own fields; it gives the operation a distinct response
// type to name.
struct UserInfoUpdateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(UserInfoUpdateResponse, "Common.Protocol.RequestAndResponse")
};

struct UserStateUpdateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(UserStateUpdateRequest, "Common.Protocol.RequestAndResponse")
};

struct UserStateUpdateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(UserStateUpdateResponse, "Common.Protocol.RequestAndResponse")
};

struct AccountsDisconnectResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(AccountsDisconnectResponse, "Common.Protocol.RequestAndResponse")
};

struct SetUserTelegramIdResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(SetUserTelegramIdResponse, "Common.Protocol.RequestAndResponse")
};

// Declares the family that the source fills with ORV_DEFINE_CODECS and that
// RegisterProtocolFamilies passes to the serializer. The name must be the same in all three
// places.
ORV_CODEC_FAMILY(AccountRecords);

// Stateless helpers that read the two provider bytes of a response. They return them as they are,
// without converting to Enums::LoginProvider or checking the range, so that is up to the caller.
struct AuthenticateResponseExt {
  static uint8_t GetCurrentLoginProvider(const AuthenticateResponse& response) { return response.CurrentLoginProvider; }
  static uint8_t GetLoginProviders(const AuthenticateResponse& response) { return response.LoginProviders; }
};

}  // namespace Common::Protocol::RequestAndResponse
