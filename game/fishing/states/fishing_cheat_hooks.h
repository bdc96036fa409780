#pragma once
// The round's two cheat hooks: the cast calls the fish hook once the lure
// has landed, the classic pull calls the power hook on each frame of the
// fight. A developer build binds the developer tools' cheats behind them;
// any other build binds hooks that do nothing.
namespace game::fishing {

class IFishCheatsHook {
 public:
  virtual ~IFishCheatsHook() = default;
  virtual void ApplyFishCheats() = 0;
};

class IPowerCheatsHook {
 public:
  virtual ~IPowerCheatsHook() = default;
  virtual void ApplyPowerCheats() = 0;
};

}  // namespace game::fishing
