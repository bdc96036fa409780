/*
 * Declares two lessons built in the same three layers. An activation strategy watches progress
 * properties and answers AddCondition, its configurator attaches companions to machine states, and
 * the companions show overlays and wait for the player. In the duel lesson the companions are
 * separate objects that share one BoostersTutorialStateModel, so the order of rounds, catches and
 * hints is carried by that model and not by calls between them. The Chance lesson needs no such
 * model, as one companion does all its work.
 */
#pragma once
// The boosters lessons. Around one duel: on the hub the guide's hint leads
// to the duel button; in the duel's first main screen the countdown pauses
// while the player switches on the Weight, Chance and Speed boosters and is
// sent to cast; a round lost before any catch gets a free retry with give
// up disabled; winning the duel records the step. On a configured catch
// count the radar points at the Chance booster until it is switched on.
#include <cstdint>
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/deferred_states_group.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/framework/tutorial_step_configurator_init_strategy.h"
#include "game/tutorial/lessons/tutorial_hints.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
// Forward declarations are enough for the shared pointers held below; the .cpp includes the full
// definitions it needs.
class CoroutineManager;
}
namespace game::stand_ins {
class DuelFlowManager;
}
namespace game::player_state {
class BoostersTutorialStateModel;
class DuelStateModel;
class FishingStateModel;
class IBoostersService;
}  // namespace game::player_state
namespace game::services::balancing {
class GameBalancingProvider;
class IRadarTutorialConfig;
}  // namespace game::services::balancing
namespace game::fishing {
class FishingGameInterfaceController;
class UnsuccessfulFishingController;
namespace pulling {
struct TutorialDuel3Settings;
}
}  // namespace game::fishing
namespace game::features::cards {
class BoostersSlotsViewController;
}
namespace game::features::duels {
class BoostersTutorialDuelWonStateStrategy;
}
namespace game::ui {
class IUiItemsFlyMechanicsService;
class TutorialNpcController;
}  // namespace game::ui

namespace game::tutorial {

// Covers the main screen both outside and inside the duel, choosing between the two on each Entry.
// At most one routine runs at a time. Whatever the routines change outside this object, such as
// the overlays and the duel countdown, has to be undone in Exit.
class BoostersTutorialReadyToFishingStateStrategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks>,
      public platform::IDisposable {
 public:
  // Bundles the views, models and services the lesson works on, to keep them apart from the
  // overlays it draws with.
  struct Scene {
    std::shared_ptr<fishing::FishingGameInterfaceController> hub;
    std::shared_ptr<features::cards::BoostersSlotsViewController> boostersSlots;
    std::shared_ptr<player_state::IBoostersService> boosters;
    // Used for pausing the duel countdown and for releasing it again.
    std::shared_ptr<player_state::DuelStateModel> duelStateModel;
    // Its duel flag decides in Entry which half of the lesson runs.
    std::shared_ptr<stand_ins::DuelFlowManager> duelFlowManager;
    // Asked for running animations before the duel button is pointed at.
    std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyMechanics;
  };
  // Reads rectangles from the slots view, the hub and the hub's duel button immediately, so all of
  // these must exist before the strategy is created.
  BoostersTutorialReadyToFishingStateStrategy(Scene scene, HintOverlays overlays,
                                              std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                              std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                              std::shared_ptr<fishing::pulling::TutorialDuel3Settings> settings,
                                              std::shared_ptr<player_state::BoostersTutorialStateModel> boostersTutorialState);
  ~BoostersTutorialReadyToFishingStateStrategy() override;
  void Entry() override;
  void Exit() override;
  void Dispose() override;

 private:
  platform::engine::Routine NonDuelRoutine();
  platform::engine::Routine DuelRoutine();
  // Runs nested inside DuelRoutine and relies on the slots' input having been unlocked there.
  platform::engine::Routine FirstTimeHighlight();
  // Replaces the hub's duel click for one press. It leads to OnShadowStartHide, which passes the
  // press on to the original callback.
  void DuelsPressed();
  void OnShadowStartHide();
  void CastButtonHighlight();
  void HighlightCastButton();
  bool LessonBoostersActivated() const;
  // Ends the current routine, if there is one, without touching the overlays it has put up.
  void StopRoutine();

  Scene _scene;
  HintOverlays _overlays;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<fishing::pulling::TutorialDuel3Settings> _settings;
  std::shared_ptr<player_state::BoostersTutorialStateModel> _state;
  // The booster area proper, used for the arrow, the hint and the first hole.
  std::shared_ptr<platform::engine::RectTransform> _boostersRect;
  // The whole slots view, used for the shadow highlight and the wider hole.
  std::shared_ptr<platform::engine::RectTransform> _boostersPanelRect;
  std::shared_ptr<platform::engine::RectTransform> _startFishingButtonRect;
  std::shared_ptr<platform::engine::RectTransform> _duelButtonRect;
  // Handle of whichever routine Entry started last; a nested routine has no handle of its own
  // here.
  platform::engine::RoutineHandle _routine;
  // Connected only while the cast button waits for an outside tap to be highlighted.
  Subscription _outerTap;
  // Connected from the duel press until the shadow starts to hide.
  Subscription _shadowHide;
};

// Never attached: the pulling state needs nothing of this lesson.
class BoostersTutorialPullingStateStrategy final : public state_machine::BaseGameState<state_machine::PullingStateCallbacks> {};

// Turns a failed round into a free retry in three stages: Entry sets the price, OnShown adds the
// hint and arrow, and a callback one frame later sets the buttons. Exit has to be ready to
// interrupt it between any two of them.
class BoostersTutorialUnsuccessfulFishingStateStrategy final
    : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  // The screen must not be null, because the retry button's rectangle is taken from it during
  // construction.
  BoostersTutorialUnsuccessfulFishingStateStrategy(std::shared_ptr<fishing::UnsuccessfulFishingController> screen,
                                                   HintOverlays overlays,
                                                   std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                                   std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                                   std::shared_ptr<player_state::BoostersTutorialStateModel> boostersTutorialState,
                                                   std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                                   std::shared_ptr<player_state::FishingStateModel> fishingStateModel);
  ~BoostersTutorialUnsuccessfulFishingStateStrategy() override;
  void Entry() override;
  void Exit() override;

 private:
  // Reached only if Entry subscribed, so it need not check again for a catch or a finished duel.
  void OnShown();

  std::shared_ptr<fishing::UnsuccessfulFishingController> _screen;
  HintOverlays _overlays;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<player_state::BoostersTutorialStateModel> _state;
  // Consulted in Entry: after a finished duel no retry is offered.
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  // Receives the retry price of zero.
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<platform::engine::RectTransform> _retryButtonRect;
  // The pending button change. It is ended in Exit and in the destructor because its callback uses
  // this object.
  platform::engine::RoutineHandle _nextFrame;
  // Connected from Entry until the screen is shown or the state is left, whichever comes first.
  Subscription _shown;
};

// Has a single effect, setting FishCaught in the shared model, and so needs no Exit.
class BoostersTutorialSuccessfulFishingStateStrategy final
    : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::BoostersTutorialStateModel>;
  explicit BoostersTutorialSuccessfulFishingStateStrategy(std::shared_ptr<player_state::BoostersTutorialStateModel> state)
      : _state(std::move(state)) {}
  void Entry() override;

 private:
  std::shared_ptr<player_state::BoostersTutorialStateModel> _state;
};

// Binds the duel lesson to two machines at once, so that adding or removing the override handles
// the fishing states and the DuelWon state together.
class BoostersTutorialStatesConfigurator final : public fishing::IOverrideConfigurator, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, state_machine::DuelStateMachine,
                         BoostersTutorialReadyToFishingStateStrategy, BoostersTutorialPullingStateStrategy,
                         BoostersTutorialUnsuccessfulFishingStateStrategy,
                         features::duels::BoostersTutorialDuelWonStateStrategy,
                         BoostersTutorialSuccessfulFishingStateStrategy>;
  BoostersTutorialStatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                     std::shared_ptr<state_machine::DuelStateMachine> duelMachine,
                                     std::shared_ptr<BoostersTutorialReadyToFishingStateStrategy> readyToFishing,
                                     std::shared_ptr<BoostersTutorialPullingStateStrategy> pulling,
                                     std::shared_ptr<BoostersTutorialUnsuccessfulFishingStateStrategy> unsuccessful,
                                     std::shared_ptr<features::duels::BoostersTutorialDuelWonStateStrategy> duelWon,
                                     std::shared_ptr<BoostersTutorialSuccessfulFishingStateStrategy> successful);
  void AddOverride() override { _group.Add(); }
  // Ends the main screen's lesson whatever the state.
  void RemoveOverride() override;
  void Dispose() override;

 private:
  // Kept besides the group's own reference because RemoveOverride and Dispose call it directly.
  std::shared_ptr<BoostersTutorialReadyToFishingStateStrategy> _readyToFishing;
  std::shared_ptr<BoostersTutorialPullingStateStrategy> _pulling;
  DeferredStatesGroup _group;
};

// Decides when the duel lesson applies. It builds on the step-based base class, since this lesson
// ends by recording a tutorial step.
class BoostersTutorialStatesActivationStrategy final
    : public AbstractTutorialStepConfiguratorInitStrategy<BoostersTutorialStatesConfigurator> {
 public:
  BoostersTutorialStatesActivationStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                           std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                           std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                                           std::shared_ptr<fishing::IOverrideState> hintsAfterDuel2);
  TutorialStepsEnum StepId() const override { return TutorialStepsEnum::EndFishingWithBoosters; }
  // The duel before the configured one, once the chest step is recorded;
  // whether the tutorial is passed does not matter.
  bool AddCondition() override;
  // Has to call the base version as well, which tracks properties of its own.
  void Subscribe() override;

 private:
  // Asked for the configured duel count on every check, unlike the Chance lesson, which copies its
  // number once.
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  // Only its OverrideAdded property is used, as one more reason to check the condition again.
  std::shared_ptr<fishing::IOverrideState> _hintsAfterDuel2;
};

// Ends itself instead of relying on Exit, which it does not override. Its routine watches both the
// booster and the machine's state, so every path that shows overlays must also start that routine.
class ChanceBoosterBaitThrowingStateStrategy final
    : public state_machine::BaseGameState<state_machine::BaitThrowingGameCallbacks> {
 public:
  static constexpr const char* AlreadyActivatedError =
      "Can't start ChanceBoosterBaitThrowingStateStrategy because booster already activated";
  // Logged for a booster that is missing altogether as well as for one with nothing left.
  static constexpr const char* NoAmountError = "Can't start ChanceBoosterBaitThrowingStateStrategy because booster amount == 0";
  // The text row of "ChanceBoosterHint".
  static constexpr uint8_t HintTextId = 99;
  static constexpr platform::engine::Vector2 TextHintOffset{0, 0.2f};

  ChanceBoosterBaitThrowingStateStrategy(std::shared_ptr<features::cards::BoostersSlotsViewController> boostersSlots,
                                         std::shared_ptr<ui::TutorialNpcController> guide, HintOverlays overlays,
                                         std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                         std::shared_ptr<player_state::IBoostersService> boosters,
                                         std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                         std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                         std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~ChanceBoosterBaitThrowingStateStrategy() override;
  void Entry() override;

 private:
  // Started by Entry only after all overlays are up, and responsible for removing them.
  platform::engine::Routine WaitForChance();
  bool ChanceActivated() const;
  // Shared by both endings of WaitForChance. It does not record the lesson, which is left to the
  // successful ending.
  void CleanUp();

  std::shared_ptr<features::cards::BoostersSlotsViewController> _boostersSlots;
  std::shared_ptr<ui::TutorialNpcController> _guide;
  HintOverlays _overlays;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<player_state::IBoostersService> _boosters;
  // Receives the flag that the lesson was completed; a lesson cut short leaves it as it was.
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  // Polled to notice that the mini-game is over while the booster is still off.
  std::shared_ptr<state_machine::FishingGameStateMachine> _machine;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  // Replaced on each entry that shows the lesson and ended in the destructor.
  platform::engine::RoutineHandle _wait;
};

// Uses the common configurator base and one directly added entry, in contrast to the duel lesson's
// deferred group over two machines.
class ChanceBoosterTutorialStatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, ChanceBoosterBaitThrowingStateStrategy>;
  ChanceBoosterTutorialStatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                          std::shared_ptr<ChanceBoosterBaitThrowingStateStrategy> companion);
};

// Not tied to a tutorial step: the condition rests on the number of successful catches and on the
// tutorial not being passed yet.
class ChanceBoosterTutorialStatesActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<ChanceBoosterTutorialStatesConfigurator> {
 public:
  // The config is read only during construction and no reference is kept, so it need not outlive
  // the call.
  ChanceBoosterTutorialStatesActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                                std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                                const services::balancing::IRadarTutorialConfig& radarTutorialConfig);
  bool AddCondition() override;
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  // The exact number of successful catches at which the lesson applies.
  int32_t _fishingNumber;
};

}  // namespace game::tutorial
