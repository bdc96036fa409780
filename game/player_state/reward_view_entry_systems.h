#pragma once
// The screens the reward flows and the area rewards ask for, as the player
// state holds them; the interface framework's view-entry systems implement
// them.
#include "libs/game_utils/view_entry_bases.h"

namespace game::player_state {

// The dimming shadow behind every claim popup.
class IRewardsClaimViewEntrySystem {
 public:
  virtual ~IRewardsClaimViewEntrySystem() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// One claim flow's popup.
class BaseRewardsClaimFlowViewEntrySystem : public Quellbay::Utils::ViewEntrySystemBase {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// Whether area rewards wait to be shown; showing them is the hub's call.
class IAreaRewardViewEntrySystem {
 public:
  virtual ~IAreaRewardViewEntrySystem() = default;
  virtual void RewardsAvailable() = 0;
  virtual void RewardsUnavailable() = 0;
};

}  // namespace game::player_state
