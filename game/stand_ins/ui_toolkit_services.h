#pragma once
// Stand-ins for the UI toolkit subsystem (highlights, flying items, badges and widgets), which replaces them with
// its fly mechanics. They only exist to be bound, unless start-up calls them.
#include <cstdint>
#include <vector>

#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class IUiItemsFlyMechanicsService {
 public:
  virtual ~IUiItemsFlyMechanicsService() = default;
  virtual bool HasActiveAnimations() const { return false; }
  // Coins fly from the success screen to the soft-currency counter.
  virtual void FlyCoins(int32_t amount) { CoinsFlown.push_back(amount); }
  std::vector<int32_t> CoinsFlown;
};

// Editor-set assets.
class IRewardsClaimFlowSettings {
 public:
  virtual ~IRewardsClaimFlowSettings() = default;
};
class RewardsClaimFlowSettings final : public IRewardsClaimFlowSettings {
 public:
  using Interfaces = platform::di::Contracts<IRewardsClaimFlowSettings>;
};

}  // namespace game::stand_ins
