/*
 * Declares two lessons built from the same three parts: an activation strategy that decides when,
 * a configurator that attaches, and a companion whose Entry and Exit run with the ReadyToFishing
 * state. The first lesson is ranked among other strategies by priority, while the second is tied
 * to a tutorial step. Companions keep their progress in subscriptions and a routine handle, not in
 * a stage variable. A separate popup strategy handles the chest popup with the same kind of
 * overlays.
 */
#pragma once
// The main screen after the first duel wins. After duel 1 the guide talks
// the player through two pages over a dimmed screen. After duel 2 the
// player is sent to the tutorial chest when a slot holds it, otherwise to
// the duel button, whose press records the chest step and starts the duel.
#include <cstdint>
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/framework/tutorial_step_configurator_init_strategy.h"
#include "game/tutorial/lessons/tutorial_hints.h"
#include "game/ui/chest_slots_faces.h"
#include "game/ui/duel_faces.h"
#include "game/ui/popup_manager.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
// Declared by name only, since this header uses these types through pointers, references and
// template arguments. The .cpp calls into them and needs the full definitions.
class CoroutineManager;
}
namespace game::features::chests {
class ChestsSlotsViewController;
}  // namespace game::features::chests
namespace game::player_state {
class IChestsService;
class DuelStateModel;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::fishing {
class FishingGameInterfaceController;
class IBoostersSlotsViewController;
}  // namespace game::fishing
namespace game::ui {
class IUiItemsFlyMechanicsService;
class TutorialNpcController;
}  // namespace game::ui

namespace game::tutorial {

// A talk of two pages that can be cut short at either one. Each Entry begins again at the first
// page, as nothing about the page reached is kept.
class ReadyToFishingStateTutorialHintAfterDuel1Strategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks> {
 public:
  using Dependencies =
      platform::di::Deps<services::localisation::LocalisationDataProvider, ui::TutorialNpcController,
                         ui::InputLockController, ui::ShadowsUiHighlightController, player_state::TutorialStateModel>;
  ReadyToFishingStateTutorialHintAfterDuel1Strategy(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                                    std::shared_ptr<ui::TutorialNpcController> guide,
                                                    std::shared_ptr<ui::InputLockController> inputLock,
                                                    std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                                                    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel);
  void Entry() override;
  // Often follows OnSecondTap, which has already taken the overlays down, so it must bear being
  // run on a finished talk.
  void Exit() override;

 private:
  // Takes a localisation key, not the text itself.
  void ShowGuide(const char* key);
  void OnFirstTap();
  void OnSecondTap();

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::TutorialNpcController> _guide;
  std::shared_ptr<ui::InputLockController> _inputLock;
  std::shared_ptr<ui::ShadowsUiHighlightController> _shadows;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  // Tells which page is up: it holds OnFirstTap on the first page and OnSecondTap on the second,
  // and is empty when no talk is running.
  Subscription _tap;
};

class HintsAfterDuel1StatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, ReadyToFishingStateTutorialHintAfterDuel1Strategy>;
  HintsAfterDuel1StatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                    std::shared_ptr<ReadyToFishingStateTutorialHintAfterDuel1Strategy> companion);
};

// Offers the first lesson to the priority manager while its condition holds. The lesson ends
// itself by clearing Duel1CompletedTmpFlag, which makes the condition false.
class HintsAfterDuel1ActivationStrategy final
    : public fishing::AbstractPriorityConfigurationInitStrategy<HintsAfterDuel1StatesConfigurator> {
 public:
  // The balancing reference is needed only during the call.
  HintsAfterDuel1ActivationStrategy(std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
                                    std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
                                    const services::balancing::GameBalancingProvider& balancing);
  int32_t Priority() const override { return 200; }
  // A strategy with a priority above 200 may therefore end the talk halfway, which is why Exit
  // does a full teardown of its own.
  bool AllowDeactivateByHigherPriority() const override { return true; }
  bool AddCondition() override;
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  // Copied at construction and compared with the wins for equality, not as a minimum.
  int32_t _duelsCountToShowFirstDuelHint;
};

// Runs in two stages: a wait for a quiet screen, then one of two hints. The chest hint leaves the
// rest to the player and the slot, while the duel hint takes over the duel button until it is
// pressed or the state is left.
class ReadyToFishingStateTutorialHintAfterDuel2Strategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks> {
 public:
  // The screen objects and services the lesson reads or drives. Apart from duelFlow they are used
  // without a null check, so they must be set.
  struct Scene {
    std::shared_ptr<fishing::FishingGameInterfaceController> hub;
    std::shared_ptr<fishing::IBoostersSlotsViewController> boostersSlots;
    std::shared_ptr<player_state::DuelStateModel> duelStateModel;
    std::shared_ptr<features::chests::ChestsSlotsViewController> chestSlots;
    // An entry's index here is also its slot number, which is how StartHint gets from a chest to
    // its view.
    std::shared_ptr<player_state::IChestsService> chests;
    std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyMechanics;
    // None: only the duel state model tells whether a duel runs.
    std::shared_ptr<ui::IDuelFlowManager> duelFlow;
  };
  ReadyToFishingStateTutorialHintAfterDuel2Strategy(Scene scene, HintOverlays overlays,
                                                    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                                    std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                                                    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                                    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel);
  ~ReadyToFishingStateTutorialHintAfterDuel2Strategy() override;
  void Entry() override;
  void Exit() override;

 private:
  // Uses this object throughout, so _wait has to be stopped before the object goes away.
  platform::engine::Routine WaitForQuietScreen();
  void StartHint();
  void ShowOpenChestHint();
  void ShowWinADuelHint();
  void OnSlotPressed();
  void DuelsPressed();
  // Carries out the duel press once the shadows begin to hide.
  void OnShadowStartHide();

  // Must stay declared ahead of _duelButtonRect, which the constructor fetches through _scene.hub;
  // members are initialised in declaration order.
  Scene _scene;
  HintOverlays _overlays;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  // Fetched once. The hole, the hint, the shadow highlight and the arrow of the duel hint share it
  // as their target.
  std::shared_ptr<platform::engine::RectTransform> _duelButtonRect;
  // Chosen anew by each StartHint; null means there is no slot to point at.
  std::shared_ptr<platform::engine::RectTransform> _chestSlot;
  // Empty before the first Entry, once the wait has finished, and after Exit.
  platform::engine::RoutineHandle _wait;
  // Live from the chest hint until the first slot press or Exit.
  Subscription _slotPress;
  // Live only between the duel press and the start of the shadows' hiding, so that other hides of
  // the shared shadows do not count as a press.
  Subscription _shadowHide;
};

// Points at the chest popup's open button and keeps the popup open until
// the chest is opened. No state carries it.
class HintsAfterDuel2ChestPopupStateStrategy final
    : public state_machine::BasePopupState<state_machine::BasicStateCallbacks, ui::IPopup> {
 public:
  HintsAfterDuel2ChestPopupStateStrategy(HintOverlays overlays, std::shared_ptr<ui::IChestPopupCloseLock> chestScene);
  void PopupShown(std::shared_ptr<ui::IPopup> popup) override;
  // The chest's reward view begins to show.
  void RewardViewStartShow();

 private:
  void Clear();

  HintOverlays _overlays;
  // Locked by PopupShown for an ordinary chest and unlocked by RewardViewStartShow.
  std::shared_ptr<ui::IChestPopupCloseLock> _chestScene;
};

class HintsAfterDuel2StatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, ReadyToFishingStateTutorialHintAfterDuel2Strategy,
                         HintsAfterDuel2ChestPopupStateStrategy>;
  HintsAfterDuel2StatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                    std::shared_ptr<ReadyToFishingStateTutorialHintAfterDuel2Strategy> companion,
                                    std::shared_ptr<HintsAfterDuel2ChestPopupStateStrategy> chestPopup);

 private:
  std::shared_ptr<HintsAfterDuel2ChestPopupStateStrategy> _chestPopup;
};

// Starts the second lesson from the tutorial step and the win count, without the priority ranking
// the first one uses.
class HintsAfterDuel2ActivationStrategy final
    : public AbstractTutorialStepConfiguratorInitStrategy<HintsAfterDuel2StatesConfigurator> {
 public:
  using Dependencies =
      platform::di::Deps<player_state::TutorialStateModel, ConfiguratorFactory,
                         services::balancing::GameBalancingProvider>;
  HintsAfterDuel2ActivationStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                    std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                    std::shared_ptr<services::balancing::GameBalancingProvider> balancing);
  // The step given to the base class. AddCondition does not test it but compares the current step
  // with EndFishing4.
  TutorialStepsEnum StepId() const override { return TutorialStepsEnum::EndDuel2; }
  // From the chest-tutorial win count until the chest step is recorded;
  // whether the tutorial is passed does not matter.
  bool AddCondition() override;
  void Subscribe() override;

 private:
  // Kept for the object's lifetime because the win count is looked up at every check.
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
};

}  // namespace game::tutorial
