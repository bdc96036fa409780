/*
 * Tests the runner that turns startup steps into weighted progress entries. Steps are bound as
 * factories in a container; a runner built from those factories and a list of weights gives each
 * step a proxy, and creating or running a step connects the proxy to that step's progress. The
 * blocks share the container but make a runner each, and where timing matters they step the engine
 * by hand. ReportingStep waits on a static source, which has to be replaced before each run.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/startup/progress_steps_runner.h"
#include "game/startup/tests/startup_test_support.h"
#include "platform/async/frame_awaitables.h"
#include "platform/di/di_container.h"
#include "platform/system/exceptions.h"

namespace game::startup::testing {
namespace {

using platform::async::TaskCompletionSource;
using platform::di::DiContainer;
using platform::engine::LogType;

class ProgressSteps : public StartupTest {};

// The position is the step's number: NumberedStep<4> is AuthStep.
constexpr std::array<std::string_view, 8> kNames = {"CustomSdkSetup",       "InitAssetCatalogStep",
                                                    "StartupBaseInitStep",  "InitOrvendalStuffStep",
                                                    "AuthStep",             "SyncStorageStep",
                                                    "SyncUserDataStep",     "FetchAdditionalDataStep"};

// A template, because factories and weights are keyed by type: each number gives a step type of
// its own.
template <int N>
class NumberedStep final : public BaseSyncStep {
 public:
  using Dependencies = platform::di::Deps<>;
  static constexpr std::string_view StepName = kNames[N];
  NumberedStep() : BaseSyncStep(StepName) {}

 protected:
  void RunOperation() override {}
};

// Reports through the task reporter, then waits for the test.
class ReportingStep final : public BaseAsyncStep {
 public:
  using Dependencies = platform::di::Deps<>;
  static constexpr std::string_view StepName = "ReportingStep";
  // The reporter is set up here so that RunOperation can use it from its first line.
  ReportingStep() : BaseAsyncStep(StepName) { InitTaskProgressReporter(); }

  // What every instance's run waits for.
  static TaskCompletionSource<>& Release() {
    // Static, because the runner creates the step and the test has no instance to reach when it
    // wants to let the run go on.
    static TaskCompletionSource<> release;
    return release;
  }

 protected:
  Task<> RunOperation() override {
    TaskProgressReporter()->Report(0.5f);
    co_await Release().Task();
    TaskProgressReporter()->Report(1.0f);
    // Two more frames after reporting 1, so there is a stretch in which the progress is complete
    // and the task is not.
    co_await platform::async::NextFrame();
    co_await platform::async::NextFrame();
  }
};

class FailingSyncStep final : public BaseSyncStep {
 public:
  using Dependencies = platform::di::Deps<>;
  static constexpr std::string_view StepName = "FailingSyncStep";
  FailingSyncStep() : BaseSyncStep(StepName) {}

 protected:
  void RunOperation() override { throw platform::InvalidOperationException("sync failed"); }
};

// Serves only as a type to look up; no factory is bound for it.
class UnboundStep : public BaseSyncStep {
 public:
  static constexpr std::string_view StepName = "UnboundStep";
};

// Run does nothing. The class is there to make the base's protected members callable from the
// test.
class TestRunner final : public BaseProgressStepsRunner {
 public:
  TestRunner(const std::vector<std::shared_ptr<IProgressStepFactory>>& steps, Multipliers multipliers)
      : BaseProgressStepsRunner(steps, std::move(multipliers)) {}
  Task<> Run() override { return Task<>::CompletedTask(); }

  using BaseProgressStepsRunner::CreateStep;
  using BaseProgressStepsRunner::OperationsBind;
  using BaseProgressStepsRunner::RunAsyncStep;
  using BaseProgressStepsRunner::RunSyncStep;
};

template <int... N>
void BindNumbered(DiContainer& container, std::integer_sequence<int, N...>) {
  (ProgressStepExtensions::BindIProgressStepFactory<NumberedStep<N>>(container).AsSingle(), ...);
}

template <int... N>
BaseProgressStepsRunner::Multipliers Reversed(std::integer_sequence<int, N...>) {
  // Step N weighs N + 1. Reversing puts weight 8 first, the opposite of the factories' order, so
  // the test can tell which of the two the runner follows.
  BaseProgressStepsRunner::Multipliers weights{{StepType::Of<NumberedStep<N>>(), static_cast<float>(N + 1)}...};
  std::reverse(weights.begin(), weights.end());
  return weights;
}

TEST_F(ProgressSteps, Runner) {
  DiContainer container("project");
  BindNumbered(container, std::make_integer_sequence<int, 8>{});
  ProgressStepExtensions::BindIProgressStepFactory<ReportingStep>(container).AsSingle();
  ProgressStepExtensions::BindIProgressStepFactory<FailingSyncStep>(container).AsSingle();
  const auto factories = container.ResolveAll<IProgressStepFactory>();
  ASSERT_EQ(factories.size(), 10u);

  {
    SCOPED_TRACE("eight weights and factories: eight entries in weight order, each at 0");
    auto weights = Reversed(std::make_integer_sequence<int, 8>{});
    // A weight without a factory is logged and skipped: nine weights still give eight entries.
    weights.push_back({StepType::Of<UnboundStep>(), 2.0f});
    TestRunner runner(factories, weights);
    const auto& states = runner.OperationsStates();
    ASSERT_EQ(states.size(), 8u);
    for (size_t i = 0; i < states.size(); ++i) {
      // Entry 0 is step 7 with weight 8, and entry 7 is step 0 with weight 1.
      EXPECT_EQ(states[i]->OperationName(), std::string(kNames[7 - i]));
      EXPECT_FLOAT_EQ(states[i]->Multiplier(), static_cast<float>(8 - i));
      EXPECT_FALSE(states[i]->OverrideName());
      EXPECT_EQ(states[i]->Progress(), 0.0f);
      EXPECT_EQ(states[i]->State().Value(), ProgressStates::ReadyToStart);
    }
    EXPECT_EQ(Lines(CapturingLogWriter::Op::Error),
              std::vector<std::string>{"Can't find operation with type: UnboundStep"});
    // Each factory gets a binding whether it has a weight or not: the eight numbered steps and the
    // two others.
    EXPECT_EQ(runner.OperationsBind().size(), 10u);

    // A synchronous step reads 0 before its run and 1 after; its state carries its name.
    auto sync = runner.CreateStep<NumberedStep<4>>();
    EXPECT_EQ(sync->Progress()->Progress(), 0.0f);
    EXPECT_EQ(sync->Progress()->OperationName(), "AuthStep");
    std::dynamic_pointer_cast<IProgressSyncOperation>(sync)->Run();
    EXPECT_EQ(sync->Progress()->Progress(), 1.0f);
    // Entry 3 is step 7 - 3 = 4, the one just run, so the proxy followed the step.
    EXPECT_EQ(states[3]->State().Value(), ProgressStates::Completed);
    EXPECT_EQ(states[3]->OperationName(), "AuthStep");
  }
  {
    SCOPED_TRACE("a step created twice: the same proxy follows the second step");
    TestRunner runner(factories, {{StepType::Of<ReportingStep>(), 3.0f}});
    const auto entry = runner.OperationsStates().at(0);
    const auto proxy = runner.OperationsBind().at(typeid(ReportingStep)).ProxyProgress;
    auto first = std::dynamic_pointer_cast<ReportingStep>(runner.CreateStep<ReportingStep>());
    auto second = std::dynamic_pointer_cast<ReportingStep>(runner.CreateStep<ReportingStep>());
    EXPECT_NE(first, second);
    // The first step was replaced by the second, so its 0.7 must not reach the entry.
    std::dynamic_pointer_cast<ManualProgressState>(first->Progress())->UpdateProgress(0.7f);
    EXPECT_EQ(entry->Progress(), 0.0f);
    std::dynamic_pointer_cast<ManualProgressState>(second->Progress())->UpdateProgress(0.25f);
    EXPECT_FLOAT_EQ(entry->Progress(), 0.25f);
    // Creating a step again changes what the proxy follows, not the entry, so whoever holds the
    // entry can keep it.
    EXPECT_TRUE(entry == runner.OperationsStates().at(0));
    EXPECT_TRUE(entry->ProgressState() == proxy);
    EXPECT_FLOAT_EQ(entry->Multiplier(), 3.0f);
  }
  {
    SCOPED_TRACE("the task reporter's 0.5 shows on the next turn; 1 completes before the task ends");
    // A completed source would let the step run straight through its wait, so each run gets a new
    // one.
    ReportingStep::Release() = TaskCompletionSource<>();
    TestRunner runner(factories, {{StepType::Of<ReportingStep>(), 1.0f}});
    // Runs up to the wait for Release. The 0.5 is already reported by then but reaches the state
    // only with the next engine step.
    auto run = runner.RunAsyncStep<ReportingStep>();
    auto step = runner.OperationsStates().at(0);
    EXPECT_EQ(step->State().Value(), ProgressStates::InProgress);
    EXPECT_EQ(step->Progress(), 0.0f);
    engine.Step();
    EXPECT_FLOAT_EQ(step->Progress(), 0.5f);
    ReportingStep::Release().SetResult();
    // Setting the result does not resume the step on the spot; that too takes an engine step.
    EXPECT_FLOAT_EQ(step->Progress(), 0.5f);
    engine.Step();
    // The step is still in its two extra frames, although its state already reads Completed.
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_FLOAT_EQ(step->Progress(), 1.0f);
    EXPECT_EQ(step->State().Value(), ProgressStates::Completed);
    engine.StepUntil([&] { return run.IsCompleted(); }, 5);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
  }
  {
    SCOPED_TRACE("the debug decorator");
    // The block counts log lines exactly, so the earlier ones have to go.
    engineLog->Clear();
    // The factories are in binding order, so index 4 creates AuthStep.
    auto sync = std::make_shared<DebugStepDecorator>(factories.at(4)->Create());
    EXPECT_TRUE(sync->Progress() != nullptr);
    std::static_pointer_cast<IProgressSyncOperation>(sync)->Run();
    EXPECT_EQ(sync->Progress()->Progress(), 1.0f);
    // A synchronous step run through the asynchronous interface is refused before anything is
    // logged.
    EXPECT_THROW(std::static_pointer_cast<IProgressAsyncOperation>(sync)->Run().Result(), platform::InvalidCastException);
    auto failing = std::make_shared<DebugStepDecorator>(
        std::static_pointer_cast<IProgressSyncOperation>(std::make_shared<FailingSyncStep>()));
    EXPECT_THROW(std::static_pointer_cast<IProgressSyncOperation>(failing)->Run(), platform::InvalidOperationException);
    const auto lines = engineLog->Texts(LogType::Log);
    // Three lines for the step that succeeds and two for the one that throws: the time is still
    // logged, but "completed" is not.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "[IProgressOperation] AuthStep started");
    // rfind from position 0 tests for a prefix, since the measured time after it varies.
    EXPECT_EQ(lines[1].rfind("[StopWatchUtil] AuthStep, ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "[IProgressOperation] AuthStep completed");
    EXPECT_EQ(lines[3], "[IProgressOperation] FailingSyncStep started");
    EXPECT_EQ(lines[4].rfind("[StopWatchUtil] FailingSyncStep, ", 0), 0u) << lines[4];

    ReportingStep::Release() = TaskCompletionSource<>();
    auto async = std::make_shared<DebugStepDecorator>(std::static_pointer_cast<IProgressOperation>(std::make_shared<ReportingStep>()));
    auto run = std::static_pointer_cast<IProgressAsyncOperation>(async)->Run();
    // Drops the test's reference to the decorator in the middle of the run. The task has to keep
    // alive what it needs to finish and log its last line.
    async.reset();
    ReportingStep::Release().SetResult();
    engine.StepUntil([&] { return run.IsCompleted(); }, 5);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(engineLog->Texts(LogType::Log).back(), "[IProgressOperation] ReportingStep completed");
  }
  {
    SCOPED_TRACE("run forms and bindings");
    // No weights, so there are no entries, yet the steps can still be run through their bindings.
    TestRunner runner(factories, {});
    // The asynchronous form hands the bad cast back in a faulted task, while the synchronous form
    // below throws it directly.
    auto wrongAsync = runner.RunAsyncStep<FailingSyncStep>();
    ASSERT_TRUE(wrongAsync.IsFaulted());
    EXPECT_THROW(wrongAsync.Result(), platform::InvalidCastException);
    EXPECT_THROW(runner.RunSyncStep<ReportingStep>(), platform::InvalidCastException);
    EXPECT_THROW(runner.RunSyncStep<UnboundStep>(), platform::KeyNotFoundException);
    // The step's own exception comes through unchanged, and its state stays at ReadyToStart.
    EXPECT_THROW(runner.RunSyncStep<FailingSyncStep>(), platform::InvalidOperationException);
    EXPECT_EQ(runner.OperationsBind().at(typeid(FailingSyncStep)).ProxyProgress->State().Value(),
              ProgressStates::ReadyToStart);
    auto twice = factories;
    // Two factories for one step type are refused by the constructor, before anything can run.
    twice.push_back(factories.front());
    EXPECT_THROW(TestRunner(twice, {}), platform::ArgumentException);
  }
}

}  // namespace
}  // namespace game::startup::testing
