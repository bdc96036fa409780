/*
 * Moves the player's own data between server, inventory and local storage. The operations handler
 * only sends requests and unpacks replies; the model above it decides what a failure means,
 * invalidating the game session where the error calls for it. Lists already fetched are passed
 * straight to the inventory, and the storage branch tag lives in the current preference store, so
 * sign-in can read it without a model instance.
 */
#include "game/networking/user_data_sync_model.h"

#include "game/networking/local_user_data.h"
#include "game/networking/send_or_throw.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/storage/preferences_holder.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/operations/account_operations.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::networking {

namespace RAR = ::Common::Protocol::RequestAndResponse;
using platform::storage::PreferencesHolder;

platform::async::Task<void> NetworkingUserOperationsHandler::UserStateUpdate() {
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.UserStateUpdateOp; }, RAR::UserStateUpdateRequest{});
}

platform::async::Task<std::vector<ResourcesItemDTO>> NetworkingUserOperationsHandler::GetUserCountableItems() {
  auto response =
      co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.UserResourcesItemsOp; }, RAR::UserResourcesItemsRequest{});
  // A reply without the list counts as an empty one, so callers cannot tell the two apart; the
  // fish collection below does the same.
  co_return response.ResourcesItems.value_or(std::vector<ResourcesItemDTO>{});
}

platform::async::Task<std::vector<UserFishDTO>> NetworkingUserOperationsHandler::UserFishCollection() {
  auto response = co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.FishCollectionItemsListGetOp; },
                                       RAR::FishCollectionItemsListGetRequest{});
  co_return response.Items.value_or(std::vector<UserFishDTO>{});
}

platform::async::Task<void> NetworkingUserOperationsHandler::UserInfoUpdate(std::string name, uint8_t avatarId) {
  RAR::UserInfoUpdateRequest request;
  request.Name = std::move(name);
  request.AvatarId = avatarId;
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.UserInfoUpdateOp; }, std::move(request));
}

UserDataSyncModel::UserDataSyncModel(std::shared_ptr<NetworkingUserOperationsHandler> operationsHandler,
                                     std::shared_ptr<IUserInventorySync> userInventory, std::shared_ptr<LocalUserData> localUserData,
                                     std::shared_ptr<IUserStateReset> userStateReset, std::shared_ptr<IGameSessionSystem> gameSession)
    : _operationsHandler(std::move(operationsHandler)),
      _userInventory(std::move(userInventory)),
      _localUserData(std::move(localUserData)),
      _userStateReset(std::move(userStateReset)),
      _gameSession(std::move(gameSession)) {}

std::string UserDataSyncModel::StorageBranch() { return PreferencesHolder::Current().GetString(StorageBranchKey); }

void UserDataSyncModel::SetStorageBranch(std::string_view tag) {
  auto& preferences = PreferencesHolder::Current();
  if (tag.empty()) preferences.DeleteKey(StorageBranchKey);
  else preferences.SetString(StorageBranchKey, tag);
  preferences.Save();
}

void UserDataSyncModel::UpdateFishCollection(const std::vector<UserFishDTO>& fishItems) { _userInventory->UserFishCollectionsGot(fishItems); }

void UserDataSyncModel::UpdateCountableCollections(const std::vector<ResourcesItemDTO>* resourcesItems) {
  // The pointer is handed on unchecked, null included, so what a missing list means is up to the
  // inventory.
  _userInventory->UserResourcesItemsGot(resourcesItems);
}

platform::async::Task<void> UserDataSyncModel::UpdateUserStateAsync() {
  std::exception_ptr failure;
  try {
    co_await _operationsHandler->UserStateUpdate();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // Done before the rethrow, which leaves the method; the session is therefore already invalid
  // when the caller sees the error.
  _gameSession->InvalidateSession(failure);
  std::rethrow_exception(failure);
}

platform::async::Task<bool> UserDataSyncModel::UserInfoUpdateAsync(std::string name, uint8_t avatarId) {
  // Replaced before sending, so the request and the local copy stored afterwards hold the same
  // name.
  if (name.empty()) name = _localUserData->Name();
  std::exception_ptr failure;
  try {
    // The name is copied, not moved, because it is stored below once the server has accepted it.
    co_await _operationsHandler->UserInfoUpdate(name, avatarId);
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& e) {
    if (e.ErrorCode()) co_return false;
    // Leaves the method directly: the catch-all next to this handler does not see it, so the
    // session stays valid.
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    _gameSession->InvalidateSession(failure);
    co_return false;
  }
  // Only reached on success. The avatar id is sent but not stored here.
  _localUserData->SetName(name);
  _localUserData->SetNameEverChanged(true);
  co_return true;
}

// Clears state held by the inventory and the reset interface; the name and login in the local user
// data stay as they are.
void UserDataSyncModel::ResetUserState() {
  _userInventory->ResetItems();
  _userStateReset->ResetDuelState();
  _userStateReset->ResetStarsTutorial();
}

}  // namespace game::networking
