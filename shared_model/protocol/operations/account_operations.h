/*
 * Declares one class per request about the session and the account, each binding a request record
 * to its response record, an operation code and the error code for a failure. No behaviour is
 * written here: each entry picks a base template and fills in the types and codes. The classes
 * share one namespace with the other groups, and all_operations.h brings the groups together in
 * one unit, so a class name must be unique across them all.
 */
#pragma once
// Operations that open a session and keep the shared data current: the start-up
// snapshot, storage sync and branches, resources, the player's profile, linked accounts and feedback.
// A unit that sends one of them includes this header, and with it only this
// group's records.
#include "shared_model/protocol/operations/route_operations.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace Common::Protocol::CustomOperations {

// The macro takes its arguments by place: class, base template, request, response, operation code,
// error code. StorageBranchListOperation and SyncOfflineStorageOperation use the plain
// GetOperation while the others use an Auth base, so check the base when copying an entry.
// SyncOfflineStorageOperation shares SyncStorageFailed with SyncStorageOperation, so that error
// code alone does not tell which of the two failed; the operation code does.
ORV_CUSTOM_OPERATION_(SyncStorageOperation, AuthGetOperation, SyncStorageRequest, SyncStorageResponse, SyncStorage,
                      SyncStorageFailed)
ORV_CUSTOM_OPERATION_(UserResourcesItemsOperation, AuthGetOperation, UserResourcesItemsRequest,
                      UserResourcesItemsResponse, UserResourcesItems, UserResourcesItemsFailed)
ORV_CUSTOM_OPERATION_(UserInfoUpdateOperation, AuthPostOperation, UserInfoUpdateRequest, UserInfoUpdateResponse,
                      UserInfoUpdate, UserInfoUpdateFailed)
ORV_CUSTOM_OPERATION_(AccountsConnectOperation, AuthPostOperation, AccountsConnectRequest, AccountsConnectResponse,
                      AccountsConnect, AccountsConnectFailed)
ORV_CUSTOM_OPERATION_(AccountsDisconnectOperation, AuthPostOperation, AccountsDisconnectRequest,
                      AccountsDisconnectResponse, AccountsDisconnect, AccountsDisconnectFailed)
ORV_CUSTOM_OPERATION_(SendUserFeedbackOperation, AuthPostOperation, SendUserFeedbackRequest, SendUserFeedbackResponse,
                      SendUserFeedback, SendUserFeedbackFailed)
ORV_CUSTOM_OPERATION_(StorageBranchListOperation, GetOperation, StorageBranchListRequest, StorageBranchListResponse,
                      StorageBranchList, StorageBranchListFailed)
ORV_CUSTOM_OPERATION_(StorageBranchGetDataOperation, AuthGetOperation, StorageBranchGetDataRequest,
                      StorageBranchGetDataResponse, StorageBranchGetData, StorageBranchGetDataFailed)
ORV_CUSTOM_OPERATION_(SyncOfflineStorageOperation, GetOperation, SyncStorageOfflineRequest,
                      SyncStorageOfflineResponse, SyncOfflineStorage, SyncStorageFailed)
ORV_CUSTOM_OPERATION_(UserStateUpdateOperation, AuthPostOperation, UserStateUpdateRequest, UserStateUpdateResponse,
                      UserStateUpdate, UserStateUpdateFailed)
ORV_CUSTOM_OPERATION_(StartupOperation, AuthPostOperation, StartupRequest, StartupResponse, Startup, StartupFailed)
ORV_CUSTOM_OPERATION_(SetUserTelegramIdOperation, AuthPostOperation, SetUserTelegramIdRequest,
                      SetUserTelegramIdResponse, SetUserTelegramId, SetUserTelegramIdFailed)

}  // namespace Common::Protocol::CustomOperations
