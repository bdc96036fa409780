#pragma once
// The unlock progress and explore bonus from the location table and the
// player's stars and location, computed afresh on every call: nothing is kept
// between calls but the inventory.
#include <cstdint>
#include <memory>

#include "game/services/area_progression/area_unlock_progress_service_face.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class UserInventory;
}

namespace game::services::area_progression {

class AreaUnlockProgressService final : public IAreaUnlockProgressService {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory>;
  using Interfaces = platform::di::Contracts<IAreaUnlockProgressService>;
  using AreaUnlockInfo = area_progression::AreaUnlockInfo;
  using AreaUnlockProgressModel = area_progression::AreaUnlockProgressModel;

  explicit AreaUnlockProgressService(std::shared_ptr<player_state::UserInventory> userInventory);

  AreaUnlockProgressModel GetAreaUnlockProgress() const override;
  AreaUnlockProgressModel GetAreaUnlockProgress(int32_t currentStars) const override;
  int32_t GetBonus() const override;
  int32_t GetBonus(int32_t areaId) const override;

 private:
  std::shared_ptr<player_state::UserInventory> _userInventory;
};

}  // namespace game::services::area_progression
