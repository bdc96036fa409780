#pragma once
// A new player's first fights are softened: a rod balancing override, a
// tension band the line cannot break in, and no energy for power moves,
// each in force over a range of the player's catch count.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/settings/unbreakable_line_pulling_state_settings.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/engine/routine.h"

namespace game::tutorial {

using PullingCompanion = state_machine::BaseGameState<state_machine::PullingStateCallbacks>;

// A companion whose check runs once a frame on the routine host from its
// Entry to its Exit, and never past its own end.
class CheckingPullingCompanion : public PullingCompanion {
 public:
  explicit CheckingPullingCompanion(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
      : _coroutineManager(std::move(coroutineManager)) {}
  ~CheckingPullingCompanion() override { StopCheck(); }

 protected:
  void RestartCheck(platform::engine::Routine check) {
    StopCheck();
    _check = _coroutineManager->RunCoroutine(std::move(check));
  }
  void StopCheck() {
    if (_check) _coroutineManager->TerminateCoroutine(_check);
    _check = {};
  }

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;

 private:
  platform::engine::RoutineHandle _check;
};

// Pushes the modification of rod 1 at level 2 over the round's rod for the
// fight. The push waits a frame: the regular start sets up the round's rod,
// which clears every pushed override, and it runs before this Entry.
class ModifyRodBalancingPullingStateStrategy final : public PullingCompanion {
 public:
  static constexpr int32_t RodModifyId = 1;
  static constexpr int32_t RodModifyLevel = 2;
  using Dependencies = platform::di::Deps<player_state::FishingStateModel, Quellbay::Utils::CoroutineManager,
                                          services::balancing::GameBalancingProvider>;

  ModifyRodBalancingPullingStateStrategy(std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                         std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                         const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing);
  ~ModifyRodBalancingPullingStateStrategy() override;

  void Entry() override;
  void Exit() override;

 private:
  void WarnSkipped(const char* method) const;

  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<const player_state::IRodUpgradeConfig> _overridingConfig;
  platform::engine::RoutineHandle _pendingPush;
};

// Holds the tension bar inside the settings' band for the fight.
class UnbreakableLinePullingStateStrategy final : public PullingCompanion {
 public:
  using Dependencies =
      platform::di::Deps<fishing::pulling::ICoreMechanicsModel, fishing::pulling::UnbreakableLinePullingStateSettings>;

  UnbreakableLinePullingStateStrategy(std::shared_ptr<fishing::pulling::ICoreMechanicsModel> coreMechanicsModel,
                                      std::shared_ptr<fishing::pulling::UnbreakableLinePullingStateSettings> settings)
      : _coreMechanicsModel(std::move(coreMechanicsModel)), _settings(std::move(settings)) {}

  void Entry() override {
    _coreMechanicsModel->SetTensionClamp(fishing::pulling::TensionRange{_settings->MinPowerBarValue, _settings->MaxPowerBarValue});
  }
  void Exit() override { _coreMechanicsModel->SetTensionClamp(std::nullopt); }

 private:
  std::shared_ptr<fishing::pulling::ICoreMechanicsModel> _coreMechanicsModel;
  std::shared_ptr<fishing::pulling::UnbreakableLinePullingStateSettings> _settings;
};

// No energy gathers, so no power move becomes available.
class ZeroEnergyPullingStateStrategy final : public PullingCompanion {
 public:
  using Dependencies = platform::di::Deps<player_state::FishingStateModel>;
  explicit ZeroEnergyPullingStateStrategy(std::shared_ptr<player_state::FishingStateModel> fishingStateModel)
      : _fishingStateModel(std::move(fishingStateModel)) {}

  void Entry() override { _fishingStateModel->EnergyLimit = 0; }
  void Exit() override { _fishingStateModel->EnergyLimit = 1; }

 private:
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
};

// Attaches one companion to Pulling. A deferred one waits for the next fight
// or starts in the current one; a direct one starts with the next fight.
// Where `exit` says so, a removal during a fight ends that fight's effect at
// once instead of leaving it for the rest of the session.
template <class TCompanion, bool Deferred, ExitOnRemoval Exit>
class PullingStatesConfigurator : public TutorialStatesConfigurator {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, TCompanion>;

  PullingStatesConfigurator(const std::shared_ptr<state_machine::FishingGameStateMachine>& machine,
                            std::shared_ptr<TCompanion> companion) {
    constexpr auto state = state_machine::FishingGameStates::Pulling;
    auto actions = StateActions::Of(machine, state, std::shared_ptr<PullingCompanion>(std::move(companion)));
    if constexpr (Deferred)
      AddDeferred(machine, state, std::move(actions), Exit);
    else
      AddDirect(std::move(actions), Exit);
  }
};

class ModifyRodBalancingStatesConfigurator final
    : public PullingStatesConfigurator<ModifyRodBalancingPullingStateStrategy, true, ExitOnRemoval::No> {
  using PullingStatesConfigurator::PullingStatesConfigurator;
};
class UnbreakableLineStatesConfigurator final
    : public PullingStatesConfigurator<UnbreakableLinePullingStateStrategy, false, ExitOnRemoval::WhenInState> {
  using PullingStatesConfigurator::PullingStatesConfigurator;
};
class ZeroEnergyStatesConfigurator final
    : public PullingStatesConfigurator<ZeroEnergyPullingStateStrategy, false, ExitOnRemoval::WhenInState> {
  using PullingStatesConfigurator::PullingStatesConfigurator;
};

// In force while the player's catch count passes `Holds`; the threshold is
// read once, at construction.
template <class TConfigurator>
class CatchCountActivationStrategy : public fishing::AbstractConfiguratorInitStrategy<TConfigurator> {
  using Base = fishing::AbstractConfiguratorInitStrategy<TConfigurator>;

 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel, platform::di::IFactory<TConfigurator>,
                                          services::balancing::GameBalancingProvider>;
  using Interfaces = platform::di::Contracts<fishing::IOverrideInit, fishing::IOverrideState, platform::IDisposable>;

  CatchCountActivationStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                               std::shared_ptr<typename Base::ConfiguratorFactory> configuratorFactory)
      : Base(std::move(configuratorFactory)), _tutorialStateModel(std::move(tutorialStateModel)) {}

  void Subscribe() override { this->TrackProperty(_tutorialStateModel->FishingSuccess()); }

 protected:
  int32_t FishingSuccess() const { return _tutorialStateModel->FishingSuccess().Value(); }

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
};

// In force while the catch count stands to one threshold of the tutorial
// table as `Holds` says.
template <class TConfigurator, int32_t (services::balancing::GameBalancingProvider::*Threshold)() const, class Holds>
class CatchThresholdActivationStrategy : public CatchCountActivationStrategy<TConfigurator> {
  using Base = CatchCountActivationStrategy<TConfigurator>;

 public:
  CatchThresholdActivationStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                   std::shared_ptr<typename Base::ConfiguratorFactory> configuratorFactory,
                                   const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
      : Base(std::move(tutorialStateModel), std::move(configuratorFactory)), _threshold(((*balancing).*Threshold)()) {}
  bool AddCondition() override { return Holds{}(this->FishingSuccess(), _threshold); }

 private:
  int32_t _threshold;
};

using GameBalancing = services::balancing::GameBalancingProvider;

class ModifyRodBalancingStatesActivationStrategy final
    : public CatchThresholdActivationStrategy<ModifyRodBalancingStatesConfigurator,
                                              &GameBalancing::FishingCountsForFailProtect, std::less_equal<>> {
  using CatchThresholdActivationStrategy::CatchThresholdActivationStrategy;
};
class UnbreakableLineStatesActivationStrategy final
    : public CatchThresholdActivationStrategy<UnbreakableLineStatesConfigurator,
                                              &GameBalancing::FishingCountsForUnbreakableLineTutorial, std::less<>> {
  using CatchThresholdActivationStrategy::CatchThresholdActivationStrategy;
};
class ZeroEnergyStatesActivationStrategy final
    : public CatchThresholdActivationStrategy<ZeroEnergyStatesConfigurator,
                                              &GameBalancing::FishingCountsForZeroEnergyTutorial, std::less<>> {
  using CatchThresholdActivationStrategy::CatchThresholdActivationStrategy;
};

}  // namespace game::tutorial
