/*
 * Pairs activation strategies, which decide when an override applies, with configurators, which
 * attach a companion to a machine state. Most companions sit on the Duel state through
 * DuelStateConfigurator; the end-duel ones hook its exit alone, and the booster lock sits on the
 * fishing machine instead. The strategies read progress from the shared tutorial state model, and
 * their conditions are looked at again when a value named in Subscribe changes. Where a
 * Dependencies list stands beside a constructor, the two must agree in order.
 */
#pragma once
// What the first duels look like: the scripted bot as the opponent, the
// screen that explains how to win, the surrender button kept away, the
// step completed by a won duel; and before duels unlock, booster slots that
// do not react on the hub.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/features/duels/base_duel_state_tutorial_end_duel_strategy.h"
#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/state_machine/state_machine.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/framework/tutorial_step_configurator_init_strategy.h"
#include "game/tutorial/lessons/pulling_lessons.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class DuelStateModel;
}
namespace game::fishing {
class IBoostersSlotsViewController;
}
namespace game::features::duels {
// Just declared here, so the constructors that take them are defined in the .cpp: turning a
// pointer to one of these into a DuelCompanion pointer needs the full class.
class DuelStateTutorialBotDuelsStrategy;
class DuelTutorialScreenStateStrategy;
class HideSurrenderDuelStateStrategy;
}  // namespace game::features::duels

namespace game::tutorial {

using DuelCompanion = state_machine::BaseGameState<state_machine::BasicStateCallbacks>;

// One companion on the duel's Duel state.
class DuelStateConfigurator : public TutorialStatesConfigurator {
 public:
  // The derived class has to choose the exit mode. Always suits a companion whose effect must be
  // undone even outside Duel; WhenInState limits the exit on removal to a machine that is in Duel.
  DuelStateConfigurator(const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
                        std::shared_ptr<DuelCompanion> companion, ExitOnRemoval exit) {
    AddDirect(StateActions::Of(duelMachine, state_machine::DuelGameStates::Duel, std::move(companion)), exit);
  }
};

// A removal stops the bot and the tracker even between duels.
class TutorialBotDuelsStatesConfigurator final : public DuelStateConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::DuelStateMachine, features::duels::DuelStateTutorialBotDuelsStrategy>;
  TutorialBotDuelsStatesConfigurator(const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
                                     std::shared_ptr<features::duels::DuelStateTutorialBotDuelsStrategy> companion);
};

// Added once the road to the first duel is done, while the next duel is a
// scripted one; only the next duel not being one removes it.
class TutorialBotDuelsStatesActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<TutorialBotDuelsStatesConfigurator> {
 public:
  using Dependencies =
      platform::di::Deps<ConfiguratorFactory, player_state::TutorialStateModel,
                         services::balancing::GameBalancingProvider>;
  // The parameters follow Dependencies: factory, state model, balancing.
  TutorialBotDuelsStatesActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                           std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                           std::shared_ptr<services::balancing::GameBalancingProvider> balancing);
  // Asks for both at once: a step of EndFishing4 or later, and a scripted next duel.
  bool AddCondition() override;
  // Overridden because the step counts for adding but not for removing.
  bool RemoveCondition() override;
  // Tracks the step and the win count, the two progress values the conditions read.
  void Subscribe() override;

 private:
  // Works from DuelsWon, whereas the duel hint below works from DuelsPlayed plus one. With 2
  // played and 1 won, this asks balancing about 1 while the hint looks for 3 in its list.
  bool NextDuelIsTutorialDuel() const;

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  // Kept, not read once, so each check puts its question to balancing again.
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
};

// Leaves its companion alone when removed between duels: the exit runs on removal just while the
// machine is in Duel.
class DuelTutorialScreenConfigurator final : public DuelStateConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::DuelStateMachine, features::duels::DuelTutorialScreenStateStrategy>;
  DuelTutorialScreenConfigurator(const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
                                 std::shared_ptr<features::duels::DuelTutorialScreenStateStrategy> companion);
  // Logs after the base has disposed, so the line marks a finished disposal.
  void Dispose() override;
};

// While the next duel's number is one of the duel hint's numbers.
class DuelTutorialScreenActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<DuelTutorialScreenConfigurator> {
 public:
  using Dependencies =
      platform::di::Deps<ConfiguratorFactory, player_state::TutorialStateModel,
                         services::balancing::GameBalancingProvider>;
  DuelTutorialScreenActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                       std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                       std::shared_ptr<services::balancing::GameBalancingProvider> balancing);
  // Fetches the list of numbers at each check, so nothing from balancing is cached here.
  bool AddCondition() override;
  // The played count is the one progress value the condition reads, so it is the one tracked.
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
};

// A removal always unfreezes the button.
class HideSurrenderButtonStatesConfigurator final : public DuelStateConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::DuelStateMachine, features::duels::HideSurrenderDuelStateStrategy>;
  // Passes Always to the base, which is what makes the unfreezing independent of the machine's
  // state.
  HideSurrenderButtonStatesConfigurator(const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
                                        std::shared_ptr<features::duels::HideSurrenderDuelStateStrategy> companion);
};

// In a duel, while fewer duels are won than the surrender needs; leaving
// every duel removes it, so each duel freezes the button afresh.
class HideSurrenderButtonActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<HideSurrenderButtonStatesConfigurator> {
 public:
  using Dependencies =
      platform::di::Deps<ConfiguratorFactory, player_state::TutorialStateModel, player_state::DuelStateModel,
                         services::balancing::GameBalancingProvider>;
  // Balancing comes by reference because it is used during construction alone; the other three
  // pointers are moved into place.
  HideSurrenderButtonActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                        std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                        std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                        const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing);
  // Both parts must hold, so either leaving the duel or reaching the win count turns it false.
  bool AddCondition() override;
  // Without tracking IsInDuel as well as the wins, the start or end of a duel would not prompt a
  // new check.
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  // Copied from balancing in the constructor and used as an exclusive limit: with 5, the button is
  // hidden at 4 wins and no longer at 5.
  int32_t _duelsCountToUnlockSurrender;
};

// The end-duel companion on the exits of the Duel state only.
class EndDuelStatesConfigurator : public TutorialStatesConfigurator {
 public:
  // Does not build on DuelStateConfigurator, because that binds the companion's entry too, and
  // here the entry action stays empty.
  EndDuelStatesConfigurator(const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
                            std::shared_ptr<features::duels::BaseDuelStateTutorialEndDuelStrategy> companion, std::string name);
  void Dispose() override;

 private:
  // The derived class's name, passed in by hand and printed between brackets at disposal; a new
  // subclass must supply its own.
  std::string _name;
};

// Only the fourth is installed; the others keep the same shape.

class EndDuel1StatesConfigurator final : public EndDuelStatesConfigurator {
 public:
  // Can be defined inline, unlike the configurators above: the header of the end-duel strategies
  // is included, so the conversion to the base pointer compiles here.
  EndDuel1StatesConfigurator(const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
                              std::shared_ptr<features::duels::DuelStateTutorialEndDuel1Strategy> companion)
      : EndDuelStatesConfigurator(duelMachine, std::move(companion), "EndDuel1StatesConfigurator") {}
};
// Adds no condition of its own: it reuses the inherited constructor and just names its step.
class EndDuel1StatesActivationStrategy final : public AbstractTutorialStepConfiguratorInitStrategy<EndDuel1StatesConfigurator> {
 public:
  using AbstractTutorialStepConfiguratorInitStrategy::AbstractTutorialStepConfiguratorInitStrategy;
  // Must name the same step as the companion's configurator, since this is the one thing that sets
  // these strategies apart besides their configurator type.
  TutorialStepsEnum StepId() const override { return TutorialStepsEnum::EndDuel1; }
};

class EndDuel2StatesConfigurator final : public EndDuelStatesConfigurator {
 public:
  EndDuel2StatesConfigurator(const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
                              std::shared_ptr<features::duels::DuelStateTutorialEndDuel2Strategy> companion)
      : EndDuelStatesConfigurator(duelMachine, std::move(companion), "EndDuel2StatesConfigurator") {}
};
class EndDuel2StatesActivationStrategy final : public AbstractTutorialStepConfiguratorInitStrategy<EndDuel2StatesConfigurator> {
 public:
  using AbstractTutorialStepConfiguratorInitStrategy::AbstractTutorialStepConfiguratorInitStrategy;
  TutorialStepsEnum StepId() const override { return TutorialStepsEnum::EndDuel2; }
};

class EndDuel3StatesConfigurator final : public EndDuelStatesConfigurator {
 public:
  EndDuel3StatesConfigurator(const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
                              std::shared_ptr<features::duels::DuelStateTutorialEndDuel3Strategy> companion)
      : EndDuelStatesConfigurator(duelMachine, std::move(companion), "EndDuel3StatesConfigurator") {}
};
class EndDuel3StatesActivationStrategy final : public AbstractTutorialStepConfiguratorInitStrategy<EndDuel3StatesConfigurator> {
 public:
  using AbstractTutorialStepConfiguratorInitStrategy::AbstractTutorialStepConfiguratorInitStrategy;
  TutorialStepsEnum StepId() const override { return TutorialStepsEnum::EndDuel3; }
};

// Unlike the three before it, this one carries a Dependencies list, which tells the container what
// to pass to its constructor.
class EndDuel4StatesConfigurator final : public EndDuelStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::DuelStateMachine, features::duels::DuelStateTutorialEndDuel4Strategy>;
  EndDuel4StatesConfigurator(const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
                              std::shared_ptr<features::duels::DuelStateTutorialEndDuel4Strategy> companion)
      : EndDuelStatesConfigurator(duelMachine, std::move(companion), "EndDuel4StatesConfigurator") {}
};
// The state model comes before the factory here, the other way round from the strategies above.
// The constructor is inherited, so this list has to follow the base's parameter order.
class EndDuel4StatesActivationStrategy final : public AbstractTutorialStepConfiguratorInitStrategy<EndDuel4StatesConfigurator> {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel, ConfiguratorFactory>;
  using AbstractTutorialStepConfiguratorInitStrategy::AbstractTutorialStepConfiguratorInitStrategy;
  TutorialStepsEnum StepId() const override { return TutorialStepsEnum::EndDuel4; }
};

// Holds the booster slots locked for as long as the hub state lasts. It keeps no flag of its own,
// so Exit unlocks whether or not Entry ran first.
class ReadyToFishingStateTutorialDuelLockStrategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<fishing::IBoostersSlotsViewController>;
  explicit ReadyToFishingStateTutorialDuelLockStrategy(std::shared_ptr<fishing::IBoostersSlotsViewController> boostersSlots)
      : _boostersSlots(std::move(boostersSlots)) {}
  // Paired with Exit: a lock taken here stays until the state is left or the override is removed.
  void Entry() override;
  // Also runs on removal outside ReadyToFishing, so UnLockInput has to accept a call with no lock
  // before it.
  void Exit() override;

 private:
  std::shared_ptr<fishing::IBoostersSlotsViewController> _boostersSlots;
};

// Joins a hub already showing; a removal unlocks the slots at once.
class DuelLockStatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, ReadyToFishingStateTutorialDuelLockStrategy>;
  // Takes the fishing machine, not the duel machine the other configurators here use, because the
  // slots are locked on the hub.
  DuelLockStatesConfigurator(const std::shared_ptr<state_machine::FishingGameStateMachine>& machine,
                             std::shared_ptr<ReadyToFishingStateTutorialDuelLockStrategy> companion);
};

// Below the catch count that unlocks duels.
class DuelLockStatesActivationStrategy final
    : public CatchThresholdActivationStrategy<DuelLockStatesConfigurator, &GameBalancing::FishingCountsForDuelUnlockTutorial,
                                              std::less<>> {
  using CatchThresholdActivationStrategy::CatchThresholdActivationStrategy;
};

}  // namespace game::tutorial
