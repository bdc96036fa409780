/*
 * Three state strategies hook into two state machines: the hub and bait-throw strategies belong to
 * the fishing round, the lure-selection one to the duel. The activation strategy decides when the
 * lesson may run, and the configurator brings the machines and the strategies together. What they
 * share is the TutorialStateModel, read against an unlock count of catches that the hub strategy,
 * the throw strategy and the activation strategy each keep for themselves. Those three counts must
 * come from the same balancing value, or the lesson could activate at one catch count and show its
 * guide at another.
 */
#pragma once
// The last catches before duels unlock, and the way into the first duel.
// One catch before the unlock the guide points at the start-fishing button;
// at the unlock it points at the duel button (at once when the first duel
// is forced, after a first press otherwise); leaving the first duel's lure
// selection completes the step. The lesson yields to every other arbitrated
// lesson.
#include <cstdint>
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/state_machine/state_machine.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"

namespace platform::engine {
// Forward declarations are enough for the types below, since a shared_ptr can be declared and
// passed around while its target is incomplete. Code that dereferences one needs the full header.
class RectTransform;
}
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::fishing {
class FishingGameInterfaceController;
class IBoostersSlotsViewController;
}  // namespace game::fishing
namespace game::ui {
class IHintService;
}
namespace game::player_state {
class TutorialStateModel;
}
namespace game::features::duels {
class LureSelectionTutorialEndFishing4Strategy;
}

namespace game::tutorial {

// The hub part of the lesson, which picks between the start-fishing guide and the duel guide. It
// declares no Dependencies list, unlike the other classes here, because it also takes a plain bool
// and a GuideOverlays by value; the code that creates it has to supply both.
class ReadyToFishingStateTutorialStep4Strategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks> {
 public:
  ReadyToFishingStateTutorialStep4Strategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                           std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
                                           std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                           std::shared_ptr<ui::IHintService> hints,
                                           std::shared_ptr<fishing::IBoostersSlotsViewController> boostersSlots,
                                           GuideOverlays overlays,
                                           std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                           const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing,
                                           // The balancing's first-duel switch, read once by the installer.
                                           bool forceFirstDuel);
  ~ReadyToFishingStateTutorialStep4Strategy() override;

  void Entry() override;
  void Exit() override;

 private:
  void EngageToFishing();
  // Returns a Routine, so this path can wait between its steps, while EngageToFishing runs
  // straight through. The hub can be left during such a wait, which is why the handle is kept in
  // _engageToDuels.
  platform::engine::Routine EngageToDuels();
  void OnForcedDuelPress();
  void OnNotForcedDuelPress();
  void GoToDuel();
  void HideGuide();
  // Takes down everything this hub visit put up, and ends what still waits.
  void RemoveBlockers();
  void ReplaceDuelButtonAction(std::function<void()> action);

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<fishing::FishingGameInterfaceController> _gameInterfaceController;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<ui::IHintService> _hints;
  std::shared_ptr<fishing::IBoostersSlotsViewController> _boostersSlots;
  GuideOverlays _overlays;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<platform::engine::RectTransform> _startFishingButtonRect;
  std::shared_ptr<platform::engine::RectTransform> _duelButtonRect;
  // Counted in catches. With a value of 5, the fourth catch is the stage for the start-fishing
  // button and the fifth is the stage for the duel button. No member keeps the balancing provider,
  // so the number stays as it was at construction.
  int32_t _fishingCountsForDuelUnlock;
  bool _forceFirstDuel;
  bool _guideShown = false;
  // Remembers that the duel button's own action was swapped out, which must be known when the hub
  // visit is cleaned up. It starts false, as does _guideShown, because a visit may end before
  // either happens.
  bool _duelButtonReplaced = false;
  platform::engine::RoutineHandle _engageToDuels;
  Subscription _outerAreaClick;
  Subscription _startFishingPressed;
  Subscription _shadowClosed;
};

class BaitThrowGameTutorialStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel, services::balancing::GameBalancingProvider>;
  BaitThrowGameTutorialStateStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                     const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing);
  void Entry() override;
  void Exit() override;

 private:
  // Const because it only compares the catches with the unlock count; it can be asked on Entry and
  // on Exit without changing the lesson.
  bool OneCatchBeforeUnlock() const;

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  int32_t _fishingCountsForDuelUnlock;
};

// Declares no fields of its own, so whatever it sets up has to be passed to the base class or to
// the two machines during construction. The Dependencies list names the types in the order of the
// constructor's parameters; change both together.
class TutorialStep4StatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, state_machine::DuelStateMachine,
                         ReadyToFishingStateTutorialStep4Strategy,
                         features::duels::LureSelectionTutorialEndFishing4Strategy, BaitThrowGameTutorialStateStrategy>;
  TutorialStep4StatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                  std::shared_ptr<state_machine::DuelStateMachine> duelMachine,
                                  std::shared_ptr<ReadyToFishingStateTutorialStep4Strategy> readyToFishing,
                                  std::shared_ptr<features::duels::LureSelectionTutorialEndFishing4Strategy> lureSelection,
                                  std::shared_ptr<BaitThrowGameTutorialStateStrategy> baitThrow);
};

class TutorialStep4StatesActivationStrategy final
    : public fishing::AbstractPriorityConfigurationInitStrategy<TutorialStep4StatesConfigurator> {
 public:
  using Dependencies =
      platform::di::Deps<fishing::IActivationStrategiesPriorityManager, ConfiguratorFactory,
                         player_state::TutorialStateModel, services::balancing::GameBalancingProvider>;
  TutorialStep4StatesActivationStrategy(std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
                                        std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                        std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                        const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing);

  // Together with the priority of 0 this makes the lesson give way: a strategy that ranks higher
  // may switch it off even after it has been activated.
  bool AllowDeactivateByHigherPriority() const override { return true; }
  int32_t Priority() const override { return 0; }
  bool AddCondition() override;
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  int32_t _fishingCountsForDuelUnlock;
};

}  // namespace game::tutorial
