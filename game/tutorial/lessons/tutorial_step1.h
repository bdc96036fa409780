#pragma once
// The first round of a new player: the hub points at the start-fishing
// button and locks everything else, the aiming screen leaves out the lure
// panel, the pull is guided (tutorial_step1_pulling.h), and leaving the
// success screen of the first catch completes the step.
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/deferred_states_group.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/framework/tutorial_step_configurator_init_strategy.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace game::fishing {
class CastingStateSettings;
class FishingGameInterfaceController;
}  // namespace game::fishing
namespace game::ui {
class TutorialScreenDimmingMechanics;
}

namespace game::tutorial {

class PullingStateTutorialStep1Strategy;

class ReadyToFishingStateTutorialStep1Strategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks>,
      public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<fishing::FishingGameInterfaceController, ui::TutorialScreenDimmingMechanics,
                                          player_state::TutorialStateModel>;
  ReadyToFishingStateTutorialStep1Strategy(std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
                                           std::shared_ptr<ui::TutorialScreenDimmingMechanics> dimmingMechanics,
                                           std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel);

  // Raised when the first round starts.
  platform::Event<> StartFirstFishing;

  void Entry() override;
  void Exit() override;
  // Holds nothing beyond what Exit releases.
  void Dispose() override {}

 private:
  void OnDimmed();
  void OnUndimmed();
  void OnFishingButtonPress();
  void OnStopped();

  std::shared_ptr<fishing::FishingGameInterfaceController> _gameInterfaceController;
  std::shared_ptr<ui::TutorialScreenDimmingMechanics> _tutorialScreenDimmingMechanics;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<platform::engine::RectTransform> _startFishingButtonRect;
  Subscription _dimmed;
  Subscription _undimmed;
  Subscription _stopped;
};

class SuccessfulFishingStateTutorialStep1Strategy final
    : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel>;
  explicit SuccessfulFishingStateTutorialStep1Strategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
      : _tutorialStateModel(std::move(tutorialStateModel)) {}
  void Entry() override;
  void Exit() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
};

// Turns the aiming screen's lure panel off while the step lasts; the value
// the designers set comes back on removal and on disposal.
class CastingStateTutorialStepSettingsOverrider final : public fishing::IOverrideConfigurator, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<fishing::CastingStateSettings>;
  explicit CastingStateTutorialStepSettingsOverrider(std::shared_ptr<fishing::CastingStateSettings> settings);
  void AddOverride() override;
  void RemoveOverride() override;
  void Dispose() override { RemoveOverride(); }

 private:
  std::shared_ptr<fishing::CastingStateSettings> _settings;
  bool _showCurrentLureInfo;
};

class TutorialStep1StatesConfigurator final : public fishing::IOverrideConfigurator, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, ReadyToFishingStateTutorialStep1Strategy,
                         CastingStateTutorialStepSettingsOverrider, PullingStateTutorialStep1Strategy,
                         SuccessfulFishingStateTutorialStep1Strategy>;
  TutorialStep1StatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                  std::shared_ptr<ReadyToFishingStateTutorialStep1Strategy> readyToFishing,
                                  std::shared_ptr<CastingStateTutorialStepSettingsOverrider> castingSettings,
                                  std::shared_ptr<PullingStateTutorialStep1Strategy> pulling,
                                  std::shared_ptr<SuccessfulFishingStateTutorialStep1Strategy> successfulFishing);

  // Everything attaches on the next entry of the hub, or at once there.
  void AddOverride() override;
  // Ends the pull's guidance and the hub's first, so no slow motion, lock or
  // hint outlives the step.
  void RemoveOverride() override;
  void Dispose() override;

 private:
  std::shared_ptr<state_machine::FishingGameStateMachine> _machine;
  std::shared_ptr<ReadyToFishingStateTutorialStep1Strategy> _readyToFishing;
  std::shared_ptr<CastingStateTutorialStepSettingsOverrider> _castingSettings;
  StateActions _pullingActions;
  // The hub's companion first, then the pull's and the success screen's.
  DeferredStatesGroup _group;
};

class TutorialStep1StatesActivationStrategy final
    : public AbstractTutorialStepConfiguratorInitStrategy<TutorialStep1StatesConfigurator> {
 public:
  using Dependencies =
      platform::di::Deps<player_state::TutorialStateModel, platform::di::IFactory<TutorialStep1StatesConfigurator>>;
  using AbstractTutorialStepConfiguratorInitStrategy::AbstractTutorialStepConfiguratorInitStrategy;
  TutorialStepsEnum StepId() const override { return TutorialStepsEnum::EndFishing1; }
};

}  // namespace game::tutorial
