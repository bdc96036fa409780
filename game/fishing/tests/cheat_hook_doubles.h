#pragma once
// Cheat hooks that count their calls.
#include "game/fishing/states/fishing_cheat_hooks.h"

namespace game::fishing::testing {

class CountingCheatHooks final : public IFishCheatsHook, public IPowerCheatsHook {
 public:
  void ApplyFishCheats() override { ++FishCalls; }
  void ApplyPowerCheats() override { ++PowerCalls; }
  int FishCalls = 0;
  int PowerCalls = 0;
};

}  // namespace game::fishing::testing
