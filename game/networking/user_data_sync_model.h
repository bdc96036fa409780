#pragma once
// The player's own record outside the feature requests: the storage branch
// tag sent with every sign-in, the start-up lists handed to the inventory,
// the name and avatar change, and the server-side state update.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/networking/game_network_fwd.h"
#include "game/networking/game_session_system.h"
#include "game/networking/user_inventory_sync.h"
#include "platform/async/task.h"

namespace game::networking {

class LocalUserData;

using ResourcesItemDTO = ::Common::Protocol::Data::ResourcesItemDTO;
using UserFishDTO = ::Common::Protocol::Data::UserFishDTO;

// The duel and tutorial state that a user-state reset clears.
class IUserStateReset {
 public:
  virtual ~IUserStateReset() = default;
  // Clears the unfinished-duel flag and the duel state.
  virtual void ResetDuelState() = 0;
  // The stars tutorial's flag.
  virtual void ResetStarsTutorial() = 0;
};

class NetworkingUserOperationsHandler {
 public:
  explicit NetworkingUserOperationsHandler(std::shared_ptr<GameNetwork> customNetwork) : _customNetwork(std::move(customNetwork)) {}
  virtual ~NetworkingUserOperationsHandler() = default;

  virtual platform::async::Task<void> UserStateUpdate();
  virtual platform::async::Task<std::vector<ResourcesItemDTO>> GetUserCountableItems();
  virtual platform::async::Task<std::vector<UserFishDTO>> UserFishCollection();
  virtual platform::async::Task<void> UserInfoUpdate(std::string name, uint8_t avatarId);

 private:
  const std::shared_ptr<GameNetwork> _customNetwork;
};

class UserDataSyncModel {
 public:
  static constexpr const char* StorageBranchKey = "StorageBranchTag";

  UserDataSyncModel(std::shared_ptr<NetworkingUserOperationsHandler> operationsHandler,
                    std::shared_ptr<IUserInventorySync> userInventory, std::shared_ptr<LocalUserData> localUserData,
                    std::shared_ptr<IUserStateReset> userStateReset, std::shared_ptr<IGameSessionSystem> gameSession);

  // The preference store's tag; empty when none. Writing an empty tag deletes
  // it. Either way the store is saved at once.
  static std::string StorageBranch();
  static void SetStorageBranch(std::string_view tag);

  void UpdateFishCollection(const std::vector<UserFishDTO>& fishItems);
  void UpdateCountableCollections(const std::vector<ResourcesItemDTO>* resourcesItems);
  // Any failure invalidates the game session and still fails the caller.
  platform::async::Task<void> UpdateUserStateAsync();
  // An empty name sends the current one. A coded refusal gives false and
  // changes nothing; an uncoded operation error propagates; any other
  // failure invalidates the game session and gives false.
  virtual platform::async::Task<bool> UserInfoUpdateAsync(std::string name, uint8_t avatarId);
  virtual ~UserDataSyncModel() = default;
  void ResetUserState();

 private:
  const std::shared_ptr<NetworkingUserOperationsHandler> _operationsHandler;
  const std::shared_ptr<IUserInventorySync> _userInventory;
  const std::shared_ptr<LocalUserData> _localUserData;
  const std::shared_ptr<IUserStateReset> _userStateReset;
  const std::shared_ptr<IGameSessionSystem> _gameSession;
};

}  // namespace game::networking
