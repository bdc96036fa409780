#pragma once
// A fight that does nothing, never ends and holds no clamp: tests of what
// reads a fight override the answers they care about.
#include <optional>

#include "game/fishing/pulling/core_mechanics_model.h"

namespace game::fishing::pulling::testing {

class NullCoreMechanicsModel : public ICoreMechanicsModel {
 public:
  bool LineIsBroken() const override { return false; }
  bool FishIsCaught() const override { return false; }
  bool FishingComplete() const override { return false; }
  bool IsPowerMoveActive() const override { return false; }
  std::optional<TensionRange> TensionClamp() const override { return std::nullopt; }
  void SetTensionClamp(std::optional<TensionRange>) override {}
  void ResetAdditionalData() override {}
  void SetFishStateAndDuration(FishState) override {}
  void InitMechanics() override {}
  void ResetMechanics() override {}
  const ReactiveBool& UpdateEnabled() const override { return _updateEnabled; }
  void Update() override {}

 protected:
  ReactiveBool _updateEnabled{true};
};

}  // namespace game::fishing::pulling::testing
