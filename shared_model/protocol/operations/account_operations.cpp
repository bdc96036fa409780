/*
 * Supplies the New factories of the account and storage operations. Each call default-constructs a
 * fresh operation and hands the caller the first shared owner, so no instance is cached or reused
 * between calls.
 */
#include "shared_model/protocol/operations/account_operations.h"

namespace Common::Protocol::CustomOperations {

// make_shared needs the operation to be a complete type with an accessible default constructor. It
// places the object and its reference count in one allocation and throws if that fails, so the
// result is never null. The factories below follow the same pattern.
std::shared_ptr<SyncStorageOperation> SyncStorageOperation::New() {
  return std::make_shared<SyncStorageOperation>();
}
std::shared_ptr<UserResourcesItemsOperation> UserResourcesItemsOperation::New() {
  return std::make_shared<UserResourcesItemsOperation>();
}
std::shared_ptr<UserInfoUpdateOperation> UserInfoUpdateOperation::New() {
  return std::make_shared<UserInfoUpdateOperation>();
}
std::shared_ptr<AccountsConnectOperation> AccountsConnectOperation::New() {
  return std::make_shared<AccountsConnectOperation>();
}
std::shared_ptr<AccountsDisconnectOperation> AccountsDisconnectOperation::New() {
  return std::make_shared<AccountsDisconnectOperation>();
}
std::shared_ptr<SendUserFeedbackOperation> SendUserFeedbackOperation::New() {
  return std::make_shared<SendUserFeedbackOperation>();
}
std::shared_ptr<StorageBranchListOperation> StorageBranchListOperation::New() {
  return std::make_shared<StorageBranchListOperation>();
}
std::shared_ptr<StorageBranchGetDataOperation> StorageBranchGetDataOperation::New() {
  return std::make_shared<StorageBranchGetDataOperation>();
}
std::shared_ptr<SyncOfflineStorageOperation> SyncOfflineStorageOperation::New() {
  return std::make_shared<SyncOfflineStorageOperation>();
}
std::shared_ptr<UserStateUpdateOperation> UserStateUpdateOperation::New() {
  return std::make_shared<UserStateUpdateOperation>();
}
// Takes no arguments, like its neighbours, so anything the operation needs has to be set on the
// returned object.
std::shared_ptr<StartupOperation> StartupOperation::New() {
  return std::make_shared<StartupOperation>();
}
std::shared_ptr<SetUserTelegramIdOperation> SetUserTelegramIdOperation::New() {
  return std::make_shared<SetUserTelegramIdOperation>();
}

}  // namespace Common::Protocol::CustomOperations
