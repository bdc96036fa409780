#pragma once
// The pulling fight as the round sees it: the core frame with the extra
// mechanics around it. Each call walks ordered lists built from the
// container's bindings: resets at a fight start (then every extra mechanic
// switched on), pre-updates, the core's update, post-updates (the reverse of
// the pre-updates, so configuration swaps nest and restore in turn).
#include <memory>

#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/mechanics_lists.h"
#include "platform/di/di_container.h"

namespace game::fishing::pulling {

class CompositeCoreMechanicsModel final : public ICoreMechanicsModel {
 public:
  using Dependencies =
      platform::di::Deps<CoreMechanicsModel, IMechanicsListProvider<IMechanicsInit>,
                         IMechanicsListProvider<IMechanicsReset>, IMechanicsListProvider<IMechanicsPreUpdate>,
                         IMechanicsListProvider<IMechanicsUpdate>, IMechanicsListProvider<IMechanicsPostUpdate>,
                         IMechanicsListProvider<IMechanicsActivationState>>;

  CompositeCoreMechanicsModel(std::shared_ptr<ICoreMechanicsModel> core,
                              std::shared_ptr<IMechanicsListProvider<IMechanicsInit>> init,
                              std::shared_ptr<IMechanicsListProvider<IMechanicsReset>> reset,
                              std::shared_ptr<IMechanicsListProvider<IMechanicsPreUpdate>> preUpdate,
                              std::shared_ptr<IMechanicsListProvider<IMechanicsUpdate>> update,
                              std::shared_ptr<IMechanicsListProvider<IMechanicsPostUpdate>> postUpdate,
                              std::shared_ptr<IMechanicsListProvider<IMechanicsActivationState>> activation);

  bool LineIsBroken() const override { return _core->LineIsBroken(); }
  bool FishIsCaught() const override { return _core->FishIsCaught(); }
  bool FishingComplete() const override { return _core->FishingComplete(); }
  bool IsPowerMoveActive() const override { return _core->IsPowerMoveActive(); }
  std::optional<TensionRange> TensionClamp() const override { return _core->TensionClamp(); }
  void SetTensionClamp(std::optional<TensionRange> clamp) override { _core->SetTensionClamp(clamp); }
  void ResetAdditionalData() override { _core->ResetAdditionalData(); }
  void SetFishStateAndDuration(FishState nextState) override { _core->SetFishStateAndDuration(nextState); }

  void InitMechanics() override;
  void ResetMechanics() override;
  void Update() override;
  // Fails with "Currently no need to turn off this mechanics".
  const ReactiveBool& UpdateEnabled() const override;

 private:
  std::shared_ptr<ICoreMechanicsModel> _core;
  std::shared_ptr<IMechanicsListProvider<IMechanicsInit>> _init;
  std::shared_ptr<IMechanicsListProvider<IMechanicsReset>> _reset;
  std::shared_ptr<IMechanicsListProvider<IMechanicsPreUpdate>> _preUpdate;
  std::shared_ptr<IMechanicsListProvider<IMechanicsUpdate>> _update;
  std::shared_ptr<IMechanicsListProvider<IMechanicsPostUpdate>> _postUpdate;
  std::shared_ptr<IMechanicsListProvider<IMechanicsActivationState>> _activation;
};

// The fight's container: the extra mechanics with their reset-time
// injectors, the core, the composite under ICoreMechanicsModel and the
// lists. Binding order fixes every list. Needs from its parent the round
// state, the reel input, the pulling readers, the equipped rod, the boosters
// and the area unlock progress.
class CompositeCoreMechanicsInstaller final : public platform::di::Installer {
 public:
  // Kept for the editor's wish to run injectors at init; every injector is a
  // reset-time one regardless.
  bool BindInitMechanicsAsResetInEditor = false;
  void InstallBindings() override;
};

// The idle play's own container: the list of mechanics it switches (the
// assist, the cycled tap reduction and the long hold), read on first use.
class IdlePlayingMechanicsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::fishing::pulling
