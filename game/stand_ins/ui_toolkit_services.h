#pragma once
// Stand-ins for the UI toolkit subsystem (highlights, flying items, badges and widgets). They only exist to be
// bound, unless start-up calls them.
#include <cstdint>
#include <vector>

#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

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
