#pragma once
// What the user-data sync model needs of the inventory, which the
// player-state module implements; apart so the inventory's header does not
// read the sync model's tasks and stores.
#include <vector>

namespace Common::Protocol::Data {
struct ResourcesItemDTO;
struct UserFishDTO;
}  // namespace Common::Protocol::Data

namespace game::networking {

class IUserInventorySync {
 public:
  virtual ~IUserInventorySync() = default;
  virtual void UserFishCollectionsGot(const std::vector<::Common::Protocol::Data::UserFishDTO>& fishItems) = 0;
  virtual void UserResourcesItemsGot(const std::vector<::Common::Protocol::Data::ResourcesItemDTO>* resourcesItems) = 0;
  virtual void ResetItems() = 0;
};

}  // namespace game::networking
