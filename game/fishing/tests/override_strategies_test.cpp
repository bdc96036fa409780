/*
 * Checks how an init strategy turns a changing condition into adding and removing configurators,
 * and how the duel configurator hangs extra actions on the fishing round's states. The doubles
 * append lines to a shared Log, so a test compares whole sequences and with them the order of
 * calls. The first two tests drive the strategy through a condition property; the duel tests step
 * a duel state machine or call the configurator itself, then walk the round and read its log.
 */
#include "game/fishing/machine/override_strategies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/machine/fishing_game_state_duels_override.h"
#include "game/fishing/tests/fishing_test_support.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/ui/toolkit/screen_adaptation.h"
#include "platform/di/signal_bus.h"

namespace game::fishing::testing {
namespace {

using S = sm::FishingGameStates;

// Configurators numbered in the order the factory made them.
class CountedConfigurator final : public IOverrideConfigurator, public platform::IDisposable {
 public:
  CountedConfigurator(int number, Log& log) : number_(number), log_(log) {}
  void AddOverride() override { log_.push_back("configurator " + std::to_string(number_) + " added"); }
  void RemoveOverride() override { log_.push_back("configurator " + std::to_string(number_) + " removed"); }
  void Dispose() override { log_.push_back("configurator " + std::to_string(number_) + " disposed"); }

 private:
  int number_;
  // Held by reference so that configurators and arbiter write into one list in call order; the Log
  // has to outlive them.
  Log& log_;
};

class ConfiguratorFactory final : public platform::di::IFactory<CountedConfigurator> {
 public:
  explicit ConfiguratorFactory(Log& log) : log_(log) {}
  std::shared_ptr<CountedConfigurator> Create() override { return std::make_shared<CountedConfigurator>(++made, log_); }
  int made = 0;

 private:
  Log& log_;
};

class ConditionStrategy final : public AbstractConfiguratorInitStrategy<CountedConfigurator> {
 public:
  using AbstractConfiguratorInitStrategy::AbstractConfiguratorInitStrategy;
  bool AddCondition() override { return condition.Value(); }
  void Subscribe() override { TrackProperty(condition); }
  platform::reactive::ReactiveProperty<bool> condition{false};
};

class Arbiter final : public IActivationStrategiesPriorityManager {
 public:
  explicit Arbiter(Log& log) : log_(log) {}
  // Records the request and does nothing more. It never calls Activate, so the test itself plays
  // the arbiter's decision.
  void Register(const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) override {
    log_.push_back("Register " + std::to_string(strategy->Priority()));
  }
  void UnRegister(const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) override {
    log_.push_back("UnRegister " + std::to_string(strategy->Priority()));
  }

 private:
  Log& log_;
};

class PriorityStrategy final : public AbstractPriorityConfigurationInitStrategy<CountedConfigurator> {
 public:
  using AbstractPriorityConfigurationInitStrategy::AbstractPriorityConfigurationInitStrategy;
  bool AddCondition() override { return condition.Value(); }
  void Subscribe() override { TrackProperty(condition); }
  int32_t Priority() const override { return 7; }
  bool AllowDeactivateByHigherPriority() const override { return true; }
  platform::reactive::ReactiveProperty<bool> condition{false};
};

// With true, false, true the factory makes number 1 at the first true, number 1 is removed at
// false, and the second true makes a fresh number 2 instead of reusing 1. With true twice the
// second notification finds the override added and makes nothing.
TEST(ActivationStrategies, EachAddedOverrideHasAConfiguratorOfItsOwn) {
  struct Row {
    const char* name;
    std::vector<bool> values;
    Log expected;
  };
  const std::vector<Row> rows = {
      {"true, true again", {true, true}, {"configurator 1 added"}},
      {"true, false, true", {true, false, true}, {"configurator 1 added", "configurator 1 removed", "configurator 2 added"}},
      {"false", {false}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Log log;
    auto strategy = std::make_shared<ConditionStrategy>(std::make_shared<ConfiguratorFactory>(log));
    strategy->Init();
    // Forced, because a second true in a row is no change and has to reach the strategy all the
    // same.
    for (bool value : row.values) strategy->condition.SetValueAndForceNotify(value);
    EXPECT_EQ(log, row.expected);
    EXPECT_EQ(strategy->OverrideAdded().Value(), row.values.back());
    // Disposal disposes what it made and removes nothing.
    log.clear();
    strategy->Dispose();
    for (const auto& line : log) EXPECT_TRUE(line.ends_with("disposed")) << line;
  }
}

// For a priority strategy the condition leads just to registration; the configurator is made and
// added at Activate. Deactivate takes the override away but keeps the registration, and it is the
// condition turning false that unregisters.
TEST(ActivationStrategies, APriorityStrategyWaitsForTheArbiter) {
  Log log;
  auto factory = std::make_shared<ConfiguratorFactory>(log);
  auto strategy = std::make_shared<PriorityStrategy>(std::make_shared<Arbiter>(log), factory);
  strategy->Init();
  strategy->condition.SetValue(true);
  strategy->condition.SetValueAndForceNotify(true);
  EXPECT_EQ(log, Log{"Register 7"});
  EXPECT_EQ(factory->made, 0);
  strategy->Activate();
  EXPECT_EQ(log, (Log{"Register 7", "configurator 1 added"}));
  strategy->Deactivate();
  strategy->condition.SetValue(false);
  EXPECT_EQ(log, (Log{"Register 7", "configurator 1 added", "configurator 1 removed", "UnRegister 7"}));

  // Turned false while registered but never activated: it only unregisters.
  Log idle;
  auto waiting = std::make_shared<PriorityStrategy>(std::make_shared<Arbiter>(idle), std::make_shared<ConfiguratorFactory>(idle));
  waiting->Init();
  waiting->condition.SetValue(true);
  waiting->condition.SetValue(false);
  EXPECT_EQ(idle, (Log{"Register 7", "UnRegister 7"}));
}

// The duel machine with the three transitions the duel flow takes here, the
// fishing round with recording duel strategies, and the layout's receiver.
struct DuelRound {
  // Cast to the machine's trigger type for both Permit and Fire. The three values just have to
  // differ from one another, since the transitions they trigger are the ones configured in the
  // constructor.
  enum Step : int32_t { Prepare, CleanUp, BackToIdle };

  DuelRound() {
    duelMachine->Configure(sm::DuelGameStates::Idle).Permit(static_cast<sm::DuelTriggers>(Prepare), sm::DuelGameStates::Prepare);
    duelMachine->Configure(sm::DuelGameStates::Prepare)
        .Permit(static_cast<sm::DuelTriggers>(CleanUp), sm::DuelGameStates::CleanUp);
    duelMachine->Configure(sm::DuelGameStates::CleanUp)
        .Permit(static_cast<sm::DuelTriggers>(BackToIdle), sm::DuelGameStates::Idle);
    bus->DeclareSignal<ui::SwitchLayoutSignal>();
    bus->Subscribe<ui::SwitchLayoutSignal>([this](const ui::SwitchLayoutSignal& signal) {
      round.log.push_back(signal.Mode == ui::LayoutModes::Duels ? "layout Duels" : "layout RegularGame");
    });
    configurator = std::make_shared<FishingGameStateDuelsOverrideConfigurator>(
        round.machine, readyToFishingDuel, pullingDuel, pullUpDuel, successfulDuel, unsuccessfulDuel);
    // A local that is gone when the constructor returns. The tests still expect the duel machine
    // to drive the configurator afterwards, so the link the strategy sets up must not depend on
    // the strategy object staying alive.
    FishingGameStateMachineDuelsOverrideInitStrategy strategy(configurator, bus, duelMachine);
  }
  void Duel(Step step) { duelMachine->Fire(static_cast<sm::DuelTriggers>(step)); }
  // The duel strategies' lines of one round from the ceremonies through a
  // catch, then through a lost fish, back to the ceremonies.
  Log DuelLinesOfTwoRounds() {
    // Cleared at the start, not the end: the full log of both rounds stays behind for a caller
    // that wants the neighbours of a duel line.
    round.log.clear();
    round.WalkTo(S::ReadyToFishing);
    round.WalkTo(S::SuccessfulFishing);
    round.successful->Last().ExitState();
    round.WalkTo(S::Pulling);
    round.pulling->Last().LineBroke();
    round.unsuccessful->Last().ExitState();
    Log lines;
    for (const auto& line : round.log)
      if (line.find("Duel") != std::string::npos) lines.push_back(line);
    return lines;
  }

  // Declared first because the recordings below call round.Make in their initialisers, and members
  // are initialised in declaration order.
  RecordedRound round;
  std::shared_ptr<sm::DuelStateMachine> duelMachine = std::make_shared<sm::DuelStateMachine>(sm::DuelGameStates::Idle);
  std::shared_ptr<platform::di::SignalBus> bus = std::make_shared<platform::di::SignalBus>();
  RecordedRound::Recording<sm::ReadyToFishingStateCallbacks> readyToFishingDuel =
      round.Make<sm::ReadyToFishingStateCallbacks>("ReadyToFishingDuel");
  RecordedRound::Recording<sm::BasicStateCallbacks> pullingDuel = round.Make<sm::BasicStateCallbacks>("PullingDuel");
  RecordedRound::Recording<sm::BasicStateCallbacks> pullUpDuel = round.Make<sm::BasicStateCallbacks>("PullUpDuel");
  RecordedRound::Recording<sm::BasicStateCallbacks> successfulDuel = round.Make<sm::BasicStateCallbacks>("SuccessfulDuel");
  RecordedRound::Recording<sm::BasicStateCallbacks> unsuccessfulDuel =
      round.Make<sm::BasicStateCallbacks>("UnsuccessfulDuel");
  std::shared_ptr<FishingGameStateDuelsOverrideConfigurator> configurator;
};

TEST(DuelOverride, FromPrepareUntilCleanUpTheDuelStrategiesFollowTheirStates) {
  DuelRound duel;
  duel.round.WalkTo(S::PreFishingCeremonies);
  duel.round.log.clear();
  duel.Duel(DuelRound::Prepare);
  EXPECT_TRUE(duel.configurator->OverrideAdded().Value());
  EXPECT_EQ(duel.round.log, Log{"layout Duels"});
  // The ceremonies entered again, then two rounds; each duel action runs
  // after its state's own strategy.
  duel.round.machine->OpenScreen(S::PreFishingCeremonies);
  duel.round.machine->CloseScreen();
  EXPECT_EQ(duel.round.log, (Log{"layout Duels", "PreFishingCeremonies.Exit", "PreFishingCeremonies.Start",
                                 "ReadyToFishingDuel.Entry"}));
  // The entry of ReadyToFishingDuel runs at the ceremonies and at the hub alike, hence the two in
  // a row: one from the ceremonies after the catch, one from the hub of the next round. A catch
  // passes PullUpDuel and SuccessfulDuel; a broken line goes from PullingDuel straight to
  // UnsuccessfulDuel.
  EXPECT_EQ(duel.DuelLinesOfTwoRounds(),
            (Log{"ReadyToFishingDuel.Entry", "ReadyToFishingDuel.Exit", "PullingDuel.Exit", "PullUpDuel.Entry",
                 "SuccessfulDuel.Exit", "ReadyToFishingDuel.Entry", "ReadyToFishingDuel.Entry", "ReadyToFishingDuel.Exit",
                 "PullingDuel.Exit", "UnsuccessfulDuel.Exit", "ReadyToFishingDuel.Entry"}));
  // Searches the whole log that DuelLinesOfTwoRounds left behind; the exact match finds the hub's
  // own exit, and the line after it must be the duel's.
  auto hub = std::find(duel.round.log.begin(), duel.round.log.end(), "ReadyToFishing.Exit");
  ASSERT_NE(hub, duel.round.log.end());
  EXPECT_EQ(*std::next(hub), "ReadyToFishingDuel.Exit");

  duel.round.log.clear();
  duel.Duel(DuelRound::CleanUp);
  EXPECT_FALSE(duel.configurator->OverrideAdded().Value());
  EXPECT_EQ(duel.round.log, Log{"layout RegularGame"});
  EXPECT_EQ(duel.DuelLinesOfTwoRounds(), Log{});
  duel.round.log.clear();
  duel.Duel(DuelRound::BackToIdle);
  EXPECT_EQ(duel.round.log, Log{"layout RegularGame"});
}

TEST(DuelOverride, AddedWhileOnTheHubItTakesEffectAtTheNextEntry) {
  DuelRound duel;
  duel.round.WalkTo(S::ReadyToFishing);
  duel.round.log.clear();
  duel.configurator->AddOverride();
  // The hub's entry has already run and is not made up for. Nor is a layout switch sent, as that
  // goes with the duel machine's steps and not with AddOverride.
  EXPECT_EQ(duel.round.log, Log{});
  duel.round.readyToFishing->Last().ExitState();
  duel.round.baitThrowing->Last().CancelMinigame();
  // On the way out the duel exit runs although no duel entry came before it; the entry follows
  // once the cancelled minigame leads back to the hub.
  EXPECT_EQ(duel.round.log, (Log{"ReadyToFishing.Exit", "ReadyToFishingDuel.Exit", "BaitThrowing.Start",
                                 "BaitThrowingAnalytics.Start", "BaitThrowing.Exit", "BaitThrowingAnalytics.Exit",
                                 "ReadyToFishing.Start", "ReadyToFishingDuel.Entry"}));

  // Removed while the hub is current: no exit runs now, none on the way out.
  duel.round.log.clear();
  duel.configurator->RemoveOverride();
  duel.round.readyToFishing->Last().ExitState();
  EXPECT_EQ(duel.round.log, (Log{"ReadyToFishing.Exit", "BaitThrowing.Start", "BaitThrowingAnalytics.Start"}));
}

TEST(DuelOverride, AddedTwiceEveryActionRunsTwiceUntilOneRemovalTakesThemAll) {
  DuelRound duel;
  duel.configurator->AddOverride();
  duel.configurator->AddOverride();
  duel.round.WalkTo(S::PreFishingCeremonies);
  EXPECT_EQ(duel.round.log.back(), "ReadyToFishingDuel.Entry");
  // Two additions leave two sets of actions behind, so one entry into the ceremonies ends with the
  // same duel line twice.
  EXPECT_EQ(duel.round.log[duel.round.log.size() - 2], "ReadyToFishingDuel.Entry");
  duel.configurator->RemoveOverride();
  duel.round.log.clear();
  duel.round.machine->OpenScreen(S::PreFishingCeremonies);
  duel.round.machine->CloseScreen();
  // One RemoveOverride clears both sets; it does not pair off with a single AddOverride.
  EXPECT_EQ(duel.round.log, (Log{"PreFishingCeremonies.Exit", "PreFishingCeremonies.Start"}));
}

}  // namespace
}  // namespace game::fishing::testing
