// The override framework: step-bound overrides following the tutorial
// state, the ways companions are attached to the round machine, priority
// overrides through the real manager, and step recording.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/player_state/user_inventory.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/framework/tutorial_step_configurator_init_strategy.h"
#include "game/tutorial/testing/tutorial_test_scene.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/factory.h"

namespace game::tutorial::testing {
namespace {

using S = state_machine::FishingGameStates;
using Log = std::vector<std::string>;

// Writes to a log held by reference, so that several companions and the test share one sequence.
// The log has to outlive any call to Entry or Exit.
class Companion final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  Companion(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void Entry() override { log_.push_back(name_ + " Entry"); }
  void Exit() override { log_.push_back(name_ + " Exit"); }

 private:
  std::string name_;
  Log& log_;
};

// Lists its companions through `setup`, which the test writes.
class TestConfigurator final : public TutorialStatesConfigurator {
 public:
  using Setup = std::function<void(TestConfigurator&)>;
  // The set-up runs once, during construction, and is not kept, so all companions are listed
  // before AddOverride can be called. The using lines below let the set-up call the adders from
  // outside the class.
  explicit TestConfigurator(const Setup& setup) { setup(*this); }
  using TutorialStatesConfigurator::AddDeferred;
  using TutorialStatesConfigurator::AddDirect;
  using TutorialStatesConfigurator::AddImmediate;
};

class TestConfiguratorFactory final : public platform::di::IFactory<TestConfigurator> {
 public:
  explicit TestConfiguratorFactory(TestConfigurator::Setup setup) : setup_(std::move(setup)) {}
  std::shared_ptr<TestConfigurator> Create() override {
    // Counts the configurators made, which tells a new one per addition from one that is used
    // again.
    ++made;
    return std::make_shared<TestConfigurator>(setup_);
  }
  int made = 0;

 private:
  TestConfigurator::Setup setup_;
};

class StepStrategy final : public AbstractTutorialStepConfiguratorInitStrategy<TestConfigurator> {
 public:
  StepStrategy(TutorialStepsEnum step, std::shared_ptr<player_state::TutorialStateModel> model,
               std::shared_ptr<TestConfiguratorFactory> factory)
      : AbstractTutorialStepConfiguratorInitStrategy(std::move(model), std::move(factory)), step_(step) {}
  TutorialStepsEnum StepId() const override { return step_; }
  void Check() override {
    // Counts the call and then forwards it. Without the forward the override would never be
    // decided.
    ++checks;
    AbstractTutorialStepConfiguratorInitStrategy::Check();
  }
  int checks = 0;

 private:
  TutorialStepsEnum step_;
};

class PriorityStrategy final : public fishing::AbstractPriorityConfigurationInitStrategy<TestConfigurator> {
 public:
  PriorityStrategy(int32_t priority, std::shared_ptr<fishing::IActivationStrategiesPriorityManager> manager,
                   std::shared_ptr<TestConfiguratorFactory> factory)
      : AbstractPriorityConfigurationInitStrategy(std::move(manager), std::move(factory)), priority_(priority) {}
  bool AddCondition() override { return condition.Value(); }
  // Tracking the property is what brings a change of `condition` to the priority manager; the
  // tests set nothing else.
  void Subscribe() override { TrackProperty(condition); }
  int32_t Priority() const override { return priority_; }
  // Lets the manager take the override away again when one of higher priority wants to be in
  // force.
  bool AllowDeactivateByHigherPriority() const override { return true; }
  platform::reactive::ReactiveProperty<bool> condition{false};

 private:
  int32_t priority_;
};

class TutorialFramework : public ::testing::Test {
 protected:
  std::shared_ptr<Companion> MakeCompanion(const std::string& name) { return std::make_shared<Companion>(name, log); }
  // The set-up reads `scene` when a configurator is made, not when the factory is, so the machine
  // is the one of the scene alive at that moment.
  std::shared_ptr<TestConfiguratorFactory> Deferred(S state, const std::shared_ptr<Companion>& companion) {
    return std::make_shared<TestConfiguratorFactory>([this, state, companion](TestConfigurator& c) {
      c.AddDeferred(scene->machine, state, StateActions::Of(scene->machine, state, Base(companion)));
    });
  }
  // Init has already run its first check when this returns, so callers can read OverrideAdded
  // straight away.
  std::shared_ptr<StepStrategy> Step(TutorialStepsEnum step) {
    auto strategy = std::make_shared<StepStrategy>(step, Model(), Deferred(S::ReadyToFishing, MakeCompanion("step")));
    strategy->Init();
    return strategy;
  }
  std::shared_ptr<player_state::TutorialStateModel> Model() {
    // Points at the scene's model without owning it: the empty owner means that nothing is deleted
    // and no lifetime is extended. The pointer must not be used after the scene is reset, and a
    // weak_ptr made from it counts as expired.
    return std::shared_ptr<player_state::TutorialStateModel>(std::shared_ptr<void>(), &scene->Tutorial());
  }
  // Turns the companion into the base pointer that StateActions::Of is given throughout these
  // tests.
  static std::shared_ptr<state_machine::BaseGameState<state_machine::BasicStateCallbacks>> Base(
      std::shared_ptr<Companion> companion) {
    return companion;
  }

  // Rebuilt for a restart; one scene at a time, as the frame loop is one.
  void Restart() {
    // Reset first, because a plain assignment would build the new scene while the old one still
    // exists.
    scene.reset();
    scene = std::make_unique<TutorialTestScene>();
  }

  std::unique_ptr<TutorialTestScene> scene = std::make_unique<TutorialTestScene>();
  Log log;
};

TEST_F(TutorialFramework, AStepOverrideIsInForceOnlyRightAfterItsPredecessor) {
  struct Row {
    int32_t storedStep;
    bool passed;
    std::vector<bool> added;  // steps 1, 2, 3
  };
  // A stored step of 1 puts step 2 in force and no other. Once the tutorial is passed none is in
  // force, whatever step is stored.
  for (const Row& row : {Row{0, false, {true, false, false}}, Row{1, false, {false, true, false}},
                         Row{2, false, {false, false, true}}, Row{0, true, {false, false, false}},
                         Row{2, true, {false, false, false}}}) {
    SCOPED_TRACE(std::to_string(row.storedStep) + (row.passed ? " passed" : ""));
    // Each row needs a new scene, so that the inventory is filled before any strategy has looked
    // at it.
    Restart();
    scene->inventory->SetTutorialStep(row.storedStep);
    // Having passed the tutorial is stored as an inventory item: a count of 1 means passed, 0 not
    // passed.
    scene->inventory->UpdateItemCount(player_state::UserInventory::PersonalId(player_state::PersonalItemType::TutorialPassed),
                                      row.passed ? 1 : 0);
    auto model = Model();
    std::vector<bool> added;
    std::vector<std::shared_ptr<StepStrategy>> strategies;
    for (auto step : {TutorialStepsEnum::EndFishing1, TutorialStepsEnum::EndFishing2, TutorialStepsEnum::EndFishing3}) {
      // The configurator adds nothing to the machine, since this test looks only at the
      // OverrideAdded flags.
      auto factory = std::make_shared<TestConfiguratorFactory>([](TestConfigurator&) {});
      // The vector keeps the earlier strategies alive, so all three exist side by side on the same
      // model.
      strategies.push_back(std::make_shared<StepStrategy>(step, model, factory));
      strategies.back()->Init();
      added.push_back(strategies.back()->OverrideAdded().Value());
    }
    EXPECT_EQ(added, row.added);
  }
}

TEST_F(TutorialFramework, CompletingAStepHandsOverToTheNextInsideTheCall) {
  auto step1 = Step(TutorialStepsEnum::EndFishing1);
  auto step2 = Step(TutorialStepsEnum::EndFishing2);
  ASSERT_TRUE(step1->OverrideAdded().Value());
  ASSERT_FALSE(step2->OverrideAdded().Value());

  bool handedOver = false;
  // The condition is sampled at the very moment step 2 is added, as a check after the call could
  // not show the order. Notifications of false are ignored, including one given on subscribing.
  auto watch = step2->OverrideAdded().Subscribe([&](bool added) {
    if (added) handedOver = !step1->OverrideAdded().Value() && scene->network->calls.empty();
  });
  scene->Tutorial().CompleteTutorialStep(TutorialStepsEnum::EndFishing1);
  EXPECT_TRUE(handedOver) << "step 1 gone and step 2 added before the step was sent";
  EXPECT_EQ(scene->network->calls, Strings{"CompleteTutorialSteps EndFishing1"});
  EXPECT_EQ(scene->EngineLines(), Strings{"[TutorialStateModel] Completed step EndFishing1"});
  // Ended here so that the later replies do not run the lambda again.
  watch->Dispose();

  // The server's reply confirms the step: applied in both passes, it
  // changes nothing and checks nothing again.
  const int checks = step2->checks;
  // Step 1 is already the current step locally, so the reply brings no change and the number of
  // checks must stay the same.
  scene->RespondTutorialStep(1);
  EXPECT_EQ(step2->checks, checks);
  // A real change is one check per strategy.
  scene->RespondTutorialStep(2);
  EXPECT_EQ(step2->checks, checks + 1);
  EXPECT_FALSE(step2->OverrideAdded().Value());
}

TEST_F(TutorialFramework, ARefusedStepIsKeptLocallyAndTheGameGoesOn) {
  // The network double refuses this one step, while the local model has already moved on.
  scene->network->refusedSteps = {TutorialStepsEnum::EndFishing1};
  auto step1 = Step(TutorialStepsEnum::EndFishing1);
  auto step2 = Step(TutorialStepsEnum::EndFishing2);
  scene->Tutorial().CompleteTutorialStep(TutorialStepsEnum::EndFishing1);
  // Gives the refusal time to come back and be reported before the errors are read.
  scene->engine.Step(2);
  // The refused step is not rolled back: it stays current, and so step 2 is in force.
  EXPECT_EQ(scene->Tutorial().CurrentStep().Value(), TutorialStepsEnum::EndFishing1);
  EXPECT_TRUE(step2->OverrideAdded().Value());
  // Asserted rather than expected, because the next line reads the first element.
  ASSERT_EQ(scene->Errors().size(), 1u);
  EXPECT_NE(scene->Errors()[0].find("No such tutorial step"), std::string::npos) << scene->Errors()[0];
  // Besides being logged, the refusal arrives once as an unhandled exception, which must not stop
  // the round.
  EXPECT_EQ(scene->unhandled.size(), 1u);
  // The round goes on.
  scene->Advance(S::Pulling);
  EXPECT_EQ(scene->State(), S::Pulling);
}

TEST_F(TutorialFramework, DeferredAttachmentWaitsForItsStateAndCanBeWithdrawn) {
  auto companion = MakeCompanion("hint");
  auto factory = Deferred(S::ReadyToFishing, companion);

  // Added and removed before the state is entered: nothing ever runs.
  scene->Advance(S::Initial);
  auto withdrawn = factory->Create();
  withdrawn->AddOverride();
  withdrawn->RemoveOverride();
  scene->Advance(S::ReadyToFishing);
  // Leaving the state as well shows that no exit was left behind either.
  scene->Advance(S::BaitThrowingMiniGame);
  EXPECT_EQ(log, Log{});

  // Added outside: the next entry runs it once, later ones as an action.
  auto configurator = factory->Create();
  // The machine is in the bait mini-game at this point, so the entry comes with the next change of
  // state and not with this call.
  configurator->AddOverride();
  scene->Advance(S::ReadyToFishing);
  EXPECT_EQ(log, Log{"hint Entry"});
  scene->Advance(S::BaitThrowingMiniGame);
  scene->Advance(S::ReadyToFishing);
  EXPECT_EQ(log, (Log{"hint Entry", "hint Exit", "hint Entry"}));

  // Added again while attached: nothing more.
  log.clear();
  configurator->AddOverride();
  EXPECT_EQ(log, Log{});
  // Removed while the machine is in the state. A deferred companion gets no Exit then, unlike a
  // direct one added with ExitOnRemoval::WhenInState.
  configurator->RemoveOverride();
  scene->Advance(S::BaitThrowingMiniGame);
  scene->Advance(S::ReadyToFishing);
  EXPECT_EQ(log, Log{}) << "removed: no exit, no entry";

  // Added while in the state: its entry at once, once.
  auto inState = factory->Create();
  // The machine is still in ReadyToFishing, so the entry runs inside this call; the second call
  // must not run it again.
  inState->AddOverride();
  inState->AddOverride();
  EXPECT_EQ(log, Log{"hint Entry"});
  inState->RemoveOverride();

  // Disposed with the scene while waiting: a later entry finds nothing.
  log.clear();
  scene->Advance(S::BaitThrowingMiniGame);
  auto disposed = factory->Create();
  disposed->AddOverride();
  disposed->Dispose();
  // Drops the test's last reference, so nothing here keeps the configurator alive when its state
  // is entered.
  disposed.reset();
  scene->Advance(S::ReadyToFishing);
  EXPECT_EQ(log, Log{});
}

TEST_F(TutorialFramework, CompanionsAttachToTheDuelMachineToo) {
  using D = state_machine::DuelGameStates;
  auto companion = MakeCompanion("duel");
  // The set-up runs inside the constructor, while the locals it captures by reference are in
  // scope.
  TestConfigurator configurator([&](TestConfigurator& c) {
    c.AddDirect(StateActions::Of(scene->duelMachine, D::LuresSelection, Base(companion)));
  });
  configurator.AddOverride();
  // Passes through LuresSelection once, which gives the single entry and, on the way to Duel, the
  // single exit in the log.
  for (auto next : {D::Prepare, D::Matchmaking, D::LuresSelection, D::Duel}) scene->EnterDuelState(next);
  configurator.RemoveOverride();
  // Takes the duel to its end and on to the next LuresSelection, where a companion still attached
  // would log a second entry.
  for (auto next : {D::DuelResult, D::DuelWon, D::CleanUp, D::Idle, D::Prepare, D::Matchmaking, D::LuresSelection})
    scene->EnterDuelState(next);
  EXPECT_EQ(log, (Log{"duel Entry", "duel Exit"}));
}

TEST_F(TutorialFramework, DirectAndImmediateActionsFollowTheRegularStrategy) {
  auto regular = MakeCompanion("regular");
  // The regular actions are configured before the override is added, and the expected log has them
  // run first.
  scene->machine->Configure(S::Pulling)
      .OnEntry(platform::Action(regular.get(), &Companion::Entry))
      .OnExit(platform::Action(regular.get(), &Companion::Exit));
  auto direct = MakeCompanion("direct");
  auto immediate = MakeCompanion("immediate");
  TestConfigurator configurator([&](TestConfigurator& c) {
    // WhenInState makes a removal during Pulling call Exit at once, so the companion can undo what
    // its entry did.
    c.AddDirect(StateActions::Of(scene->machine, S::Pulling, Base(direct)), ExitOnRemoval::WhenInState);
    // With entryOnly set, no exit is attached, which is why "immediate Exit" appears in none of
    // the expected logs.
    c.AddImmediate(StateActions::Of(scene->machine, S::Pulling, Base(immediate), /*entryOnly=*/true));
  });

  configurator.AddOverride();
  scene->Advance(S::Pulling);
  EXPECT_EQ(log, (Log{"regular Entry", "direct Entry", "immediate Entry"}));

  // Removed mid-fight: the direct one is ended at once and nothing is left.
  log.clear();
  configurator.RemoveOverride();
  EXPECT_EQ(log, Log{"direct Exit"});
  // After the removal only the regular exit is left to run; a second "direct Exit" would mean that
  // its action was still attached.
  scene->Advance(S::PullUp);
  EXPECT_EQ(log, (Log{"direct Exit", "regular Exit"}));

  // Added while in the state: the immediate one starts now, the direct one
  // waits for the next entry.
  scene->Advance(S::Pulling);
  // Drops the regular entry logged by the move into Pulling, so that what follows comes from
  // AddOverride alone.
  log.clear();
  configurator.AddOverride();
  EXPECT_EQ(log, Log{"immediate Entry"});
  // Removed outside the state: no exit is called.
  scene->Advance(S::PullUp);
  // Leaving the state has just logged exits of its own; cleared, the log shows what the removal
  // does.
  log.clear();
  configurator.RemoveOverride();
  EXPECT_EQ(log, Log{});
}

TEST_F(TutorialFramework, PriorityOverridesAreDecidedAtTheEndOfTheFrame) {
  auto lowFactory = Deferred(S::ReadyToFishing, MakeCompanion("low"));
  auto highFactory = Deferred(S::ReadyToFishing, MakeCompanion("high"));
  auto low = std::make_shared<PriorityStrategy>(0, scene->priorityManager, lowFactory);
  auto high = std::make_shared<PriorityStrategy>(50, scene->priorityManager, highFactory);
  low->Init();
  high->Init();
  // Entered beforehand, so that each companion logs its entry as soon as its override is added.
  scene->Advance(S::ReadyToFishing);

  // The lower priority asks first, so the result cannot come from the order of the requests.
  low->condition.SetValue(true);
  high->condition.SetValue(true);
  EXPECT_FALSE(low->OverrideAdded().Value() || high->OverrideAdded().Value()) << "before the frame ends";
  scene->engine.Step();
  EXPECT_FALSE(low->OverrideAdded().Value());
  EXPECT_TRUE(high->OverrideAdded().Value());
  EXPECT_EQ(log, Log{"high Entry"});

  // Withdrawing takes effect inside the call, but the replacement is chosen at the end of the
  // frame, so until the step below neither override is in force.
  high->condition.SetValue(false);
  EXPECT_FALSE(high->OverrideAdded().Value());
  scene->engine.Step();
  EXPECT_TRUE(low->OverrideAdded().Value());
  // The lower one lost the first decision without a configurator being made; its first came when
  // it won.
  EXPECT_EQ(lowFactory->made, 1);
  EXPECT_EQ(log, (Log{"high Entry", "low Entry"}));

  // Pre-empted, it comes back with a configurator of its own.
  high->condition.SetValue(true);
  // The higher one takes over in this step and gives way in the next, so the lower is added a
  // second time, with a second configurator.
  scene->engine.Step();
  high->condition.SetValue(false);
  scene->engine.Step();
  EXPECT_TRUE(low->OverrideAdded().Value());
  EXPECT_EQ(lowFactory->made, 2);
  low->Dispose();
  high->Dispose();
}

TEST_F(TutorialFramework, ARestartInTheMiddleOfAStepStartsItAgain) {
  for (int session = 0; session < 2; ++session) {
    SCOPED_TRACE(session == 0 ? "first start" : "after the restart");
    // The first pass uses the scene made with the fixture, and only the second builds a new one.
    if (session > 0) Restart();
    log.clear();
    // Nothing of the step's own progress is kept: it starts from its first hint.
    auto step = Step(TutorialStepsEnum::EndFishing1);
    EXPECT_TRUE(step->OverrideAdded().Value());
    scene->Advance(S::ReadyToFishing);
    EXPECT_EQ(log, Log{"step Entry"});
    // The strategy ends before the next pass destroys the scene whose model it points at.
    step->Dispose();
  }
}

// Step 1's override as the installer binds it: a companion of the scene,
// a configurator made per addition, the strategy created on the scene load.
struct SceneLog {
  // Wrapped in a type of its own so that the container can supply it by type.
  Log lines;
};
// Dependencies names what the container passes to the constructor, so the list and the
// constructor's parameters have to be changed together.
class BoundCompanion final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<SceneLog>;
  explicit BoundCompanion(std::shared_ptr<SceneLog> log) : log_(std::move(log)) {}
  void Entry() override { log_->lines.push_back("Entry"); }
  void Exit() override { log_->lines.push_back("Exit"); }

 private:
  std::shared_ptr<SceneLog> log_;
};
class BoundConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, BoundCompanion>;
  BoundConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                    std::shared_ptr<BoundCompanion> companion) {
    // Converted to the base pointer first, the form in which companions are passed to
    // StateActions::Of.
    std::shared_ptr<state_machine::BaseGameState<state_machine::BasicStateCallbacks>> base = companion;
    AddDeferred(machine, S::ReadyToFishing, StateActions::Of(machine, S::ReadyToFishing, base));
  }
};
// Interfaces names the contracts under which the strategy is bound besides its own type: starting
// it, reading its state and disposing of it. The inherited constructor takes the model and the
// factory in the order Dependencies gives them.
class BoundStep1Strategy final : public AbstractTutorialStepConfiguratorInitStrategy<BoundConfigurator> {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel, platform::di::IFactory<BoundConfigurator>>;
  using Interfaces = platform::di::Contracts<fishing::IOverrideInit, fishing::IOverrideState, platform::IDisposable>;
  using AbstractTutorialStepConfiguratorInitStrategy::AbstractTutorialStepConfiguratorInitStrategy;
  TutorialStepsEnum StepId() const override { return TutorialStepsEnum::EndFishing1; }
};

TEST_F(TutorialFramework, AnOverrideBoundInTheSceneStartsWithTheLoadAndGoesWithTheScene) {
  auto sceneLog = std::make_shared<SceneLog>();
  auto& container = scene->BuildGameScene([&](platform::di::DiContainer& c) {
    // Bound as an existing instance, so the test can go on reading the lines after the scene is
    // destroyed.
    c.Bind<SceneLog>().FromInstance(sceneLog);
    c.Bind<BoundCompanion>().AsSingle();
    Quellbay::Utils::ContainerQuellbayStaticExtensions::BindRemoteOverridableActivationStrategy<BoundStep1Strategy,
                                                                                                 BoundConfigurator>(c);
  });
  EXPECT_EQ(container.Name(), "Game scene");
  // The state is entered before the strategy has made its first check, so the entry seen later
  // must come from joining a state already in progress.
  scene->Advance(S::ReadyToFishing);
  EXPECT_EQ(sceneLog->lines, Log{}) << "nothing before the load ends";

  scene->AnnounceSceneLoaded();
  EXPECT_EQ(sceneLog->lines, Log{"Entry"}) << "added by the first checks, in the state already";
  auto strategy = container.Resolve<BoundStep1Strategy>();
  EXPECT_TRUE(strategy->OverrideAdded().Value());

  // Completing the step removes it inside the call; the round goes on bare.
  scene->Tutorial().CompleteTutorialStep(TutorialStepsEnum::EndFishing1);
  EXPECT_FALSE(strategy->OverrideAdded().Value());
  // Going out of the state and back in would log another line if the companion were still
  // attached.
  scene->Advance(S::Pulling);
  scene->Advance(S::ReadyToFishing);
  EXPECT_EQ(sceneLog->lines, Log{"Entry"});

  // Gone with the scene: a later step change reaches nothing.
  std::weak_ptr<BoundStep1Strategy> weak = strategy;
  // The test's own reference has to go, or it would keep the strategy alive beyond the scene.
  strategy.reset();
  scene->DestroyGameScene();
  // Step 0 is the value that puts step 1 in force, so a subscription that outlived the scene would
  // add the override again.
  scene->RespondTutorialStep(0);
  // Either outcome will do: the strategy is destroyed, or something still holds it but its
  // override is not in force.
  EXPECT_TRUE(weak.expired() || !weak.lock()->OverrideAdded().Value());
  scene->Advance(S::Pulling);
  scene->Advance(S::ReadyToFishing);
  EXPECT_EQ(sceneLog->lines, Log{"Entry"});
}

}  // namespace
}  // namespace game::tutorial::testing
