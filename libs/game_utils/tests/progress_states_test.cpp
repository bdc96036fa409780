/*
 * Tests progress states, from single manual, routine, task and asset-load items up to the parallel
 * and sequential states that combine them and the proxy that forwards to another state. A combined
 * state takes its progress from its items by weight, and its run ends, or fails, according to how
 * they end. Time moves only when a test steps the frame driver, so a run notices a change in its
 * items on a later step. The fixture diverts log lines and unhandled task errors into members that
 * the tests can inspect.
 */
#include <gtest/gtest.h>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/parallel_operations_state.h"
#include "libs/game_utils/sequential_progress_state.h"
#include "platform/async/error_sink.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace game::startup::testing {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using platform::async::TaskCompletionSource;

// Replaces two process-wide hooks, the logger and the async error sink, for the length of one
// test.
class Progress : public ::testing::Test {
 protected:
  Progress() : logWriter(CapturingLogWriter::InstallGlobal()) {
    // The sink captures this, so it must be cleared before the members are destroyed; the
    // destructor does that first.
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  }
  ~Progress() override {
    platform::async::SetErrorSink({});
    Orvendal::Logger::Log::SetLogger(nullptr);
  }
  std::vector<std::string> Lines(CapturingLogWriter::Op op) const { return logWriter->Texts(op); }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<CapturingLogWriter> logWriter;
  // Errors that reached the async error sink instead of being delivered through a run.
  std::vector<std::exception_ptr> unhandled;
};

// Turns a stored exception into its text, or an empty string if there is none. Something thrown
// that does not derive from std::exception passes through to the caller.
std::string MessageOf(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}

// Hears every reported value at once.
class RecordingProgress final : public IProgress<float> {
 public:
  void Report(float value) override { values.push_back(value); }
  std::vector<float> values;
};

// UpdateProgress completes the state when it is given 1, so Manual(1) is Completed even without
// the second argument; lower values leave it at ReadyToStart.
std::shared_ptr<ManualProgressState> Manual(float progress, bool complete = false) {
  auto state = std::make_shared<ManualProgressState>();
  state->UpdateProgress(progress);
  if (complete) state->Complete();
  return state;
}

// The last argument is the name override. With false, a sequence shows its own name while this
// item runs.
ExtendedDataPtr Weighted(float weight, ProgressStatePtr state) {
  return std::make_shared<SubProgress>(weight, std::move(state), false);
}

ProgressStates StateOf(const IProgressState& state) { return state.State().Value(); }

TEST_F(Progress, Arithmetic) {
  {
    SCOPED_TRACE("weighted parallel 0.25/0.25/10 at 1/1/0.5");
    ParallelOperationsState parallel(
        "weighted", std::vector<ExtendedDataPtr>{Weighted(0.25f, Manual(1)), Weighted(0.25f, Manual(1)), Weighted(10, Manual(0.5f))});
    EXPECT_FLOAT_EQ(parallel.Progress(), (0.25f + 0.25f + 5.0f) / 10.5f);
    // Two items are Completed and one has not started: such a mix counts as InProgress, although
    // no run was begun.
    EXPECT_EQ(StateOf(parallel), ProgressStates::InProgress);
  }
  {
    SCOPED_TRACE("sequential 1/3/1: a watched, a routine and a task item");
    auto watched = std::make_shared<ManualProgressState>();
    // Holds the routine open after its report of 0.5, so that progress in the middle of an item
    // can be observed.
    bool routineMayEnd = false;
    auto routine = std::make_shared<CoroutineProgressState>(
        "routine", [&routineMayEnd](CoroutineProgressState::ProgressCallback report) -> Routine {
          report(0.5f);
          co_yield platform::engine::WaitUntil{[&routineMayEnd] { return routineMayEnd; }};
        });
    bool actionRan = false;
    auto task = std::make_shared<BinaryProgressState>("task", [&actionRan] { actionRan = true; });
    auto sequential = std::make_shared<SequentialProgressState>(
        "sequence", std::vector<ExtendedDataPtr>{Weighted(1, watched), Weighted(3, routine), Weighted(1, task)});
    auto reporter = std::make_shared<RecordingProgress>();
    EXPECT_EQ(StateOf(*sequential), ProgressStates::ReadyToStart);
    auto run = sequential->RunOperation(reporter);
    EXPECT_EQ(StateOf(*sequential), ProgressStates::InProgress);
    // The watched item has no work of its own to run: the sequence waits for someone else to
    // complete it, and reports nothing meanwhile.
    engine.Step(2);
    EXPECT_TRUE(reporter->values.empty());
    watched->Complete();
    engine.Step();
    // The weights add up to 5, so finishing the first item reports 1 / 5.
    EXPECT_EQ(reporter->values, std::vector<float>{0.2f});
    engine.Step();
    // The first item counts 1 and the routine 3 * 0.5, so progress is 2.5 / 5. The reporter does
    // not hear this value; its three entries mark the ends of items.
    EXPECT_FLOAT_EQ(sequential->Progress(), 0.5f);
    routineMayEnd = true;
    // The frame limit turns a run that never ends into a failed check instead of a hang.
    engine.StepUntil([&] { return run.IsCompleted(); }, 10);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(actionRan);
    ASSERT_EQ(reporter->values.size(), 3u);
    EXPECT_FLOAT_EQ(reporter->values[1], 0.8f);
    EXPECT_FLOAT_EQ(reporter->values[2], 1.0f);
    EXPECT_EQ(StateOf(*sequential), ProgressStates::Completed);
    // Completed reads 1 whatever the items report now.
    watched->SetProgress(0);
    EXPECT_FLOAT_EQ(sequential->Progress(), 1.0f);
  }
  {
    SCOPED_TRACE("a missing item");
    auto done = Manual(1, true);
    ParallelOperationsState weighted("weighted", std::vector<ExtendedDataPtr>{Weighted(2, done), nullptr});
    // A null item counts with weight 1 and progress 0, giving (2 * 1 + 0) / (2 + 1).
    EXPECT_FLOAT_EQ(weighted.Progress(), 2.0f / 3.0f);
    EXPECT_EQ(StateOf(weighted), ProgressStates::InProgress);
    auto plain = std::make_shared<ParallelOperationsState>("plain", std::vector<ProgressStatePtr>{done, nullptr});
    EXPECT_FLOAT_EQ(plain->Progress(), 0.5f);
    auto run = plain->RunOperation();
    // Since a missing item can never complete, the run stays open however many frames pass; five
    // are enough to show that it does not end by mistake.
    engine.Step(5);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_EQ(StateOf(*plain), ProgressStates::InProgress);
  }
  {
    SCOPED_TRACE("all Completed at construction, then an item changes again");
    auto first = Manual(1, true);
    auto second = std::make_shared<ManualBinaryProgressState>(true);
    auto parallel = std::make_shared<ParallelOperationsState>("all", std::vector<ProgressStatePtr>{first, second});
    EXPECT_EQ(StateOf(*parallel), ProgressStates::Completed);
    EXPECT_FLOAT_EQ(parallel->Progress(), 1.0f);
    auto run = parallel->RunOperation();
    // Even with nothing left to wait for, the run does not finish inside the call but on the next
    // step. Callers must not rely on it ending synchronously.
    EXPECT_FALSE(run.IsCompleted());
    engine.Step();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // The combined state follows its items after the run has ended, so reopening one item takes it
    // back from Completed to InProgress.
    second->Start();
    EXPECT_EQ(StateOf(*parallel), ProgressStates::InProgress);
    second->Complete();
    EXPECT_EQ(StateOf(*parallel), ProgressStates::Completed);
  }
  {
    SCOPED_TRACE("one item in Error");
    auto running = Manual(0.3f);
    // The action runs inside the constructor. What it throws does not escape: it is logged and
    // turned into the Error state, which the next lines read without a step in between.
    auto failed = std::make_shared<SyncOperationManualBinaryProgressState>(
        "fails", [] { throw platform::InvalidOperationException("broken"); });
    EXPECT_EQ(StateOf(*failed), ProgressStates::Error);
    EXPECT_EQ(Lines(CapturingLogWriter::Op::Error), std::vector<std::string>{"InvalidOperationException: broken"});
    ParallelOperationsState parallel("error", std::vector<ProgressStatePtr>{running, failed});
    EXPECT_EQ(StateOf(parallel), ProgressStates::Error);
    // Completing the other item must not hide the failure: one item in Error outweighs the rest.
    running->Complete();
    EXPECT_EQ(StateOf(parallel), ProgressStates::Error);
    SyncOperationManualBinaryProgressState fine("fine", [] {});
    EXPECT_EQ(StateOf(fine), ProgressStates::Completed);
    EXPECT_FLOAT_EQ(fine.Progress(), 1.0f);
    // This kind of state has no partial progress, so setting a fraction is refused.
    EXPECT_THROW(fine.SetProgress(0.5f), platform::NotImplementedException);
  }
  {
    SCOPED_TRACE("UpdateProgress 0.99 and 1.0");
    ManualProgressState manual;
    manual.UpdateProgress(0.99f);
    // A fraction alone does not start the state; only reaching 1 changes it, straight from
    // ReadyToStart to Completed.
    EXPECT_EQ(StateOf(manual), ProgressStates::ReadyToStart);
    EXPECT_FLOAT_EQ(manual.Progress(), 0.99f);
    manual.UpdateProgress(1.0f);
    EXPECT_EQ(StateOf(manual), ProgressStates::Completed);
  }
  {
    SCOPED_TRACE("a failing item fails the run and the state stays InProgress");
    auto first = Manual(1, true);
    auto failing = std::make_shared<BinaryProgressState>("fails", [] { throw platform::InvalidOperationException("no"); });
    auto last = Manual(0);
    // The middle item is built from a name and a state only, which gives it weight 1 and shows
    // "Failing" while it runs.
    auto sequential = std::make_shared<SequentialProgressState>(
        "sequence", std::vector<ExtendedDataPtr>{Weighted(1, first), std::make_shared<SubProgress>("Failing", failing), Weighted(1, last)});
    auto run = sequential->RunOperation();
    engine.StepUntil([&] { return run.IsCompleted(); }, 10);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(MessageOf(run.Exception()), "no");
    // The failure is delivered through the run alone. Code that watches only the state sees
    // InProgress, so whoever starts the sequence has to look at the returned run.
    EXPECT_EQ(StateOf(*sequential), ProgressStates::InProgress);
    EXPECT_EQ(StateOf(*failing), ProgressStates::ReadyToStart);
    // The sequence stays on the item that failed, so the name tells where it stopped and progress
    // holds the one finished item of three.
    EXPECT_EQ(sequential->OperationName(), "Failing");
    EXPECT_FLOAT_EQ(sequential->Progress(), 1.0f / 3.0f);
  }
  {
    SCOPED_TRACE("a watched item in Error fails the run");
    // This item is already in Error before the sequence starts, so the run must recognise a
    // failure that it did not see happen.
    auto failed = std::make_shared<SyncOperationManualBinaryProgressState>("Broken", [] { throw platform::Exception("x"); });
    auto sequential = std::make_shared<SequentialProgressState>("sequence", std::vector<ProgressStatePtr>{failed});
    auto run = sequential->RunOperation();
    engine.StepUntil([&] { return run.IsCompleted(); }, 10);
    ASSERT_TRUE(run.IsFaulted());
    // Rethrown to check the type along with the text; an exception of another type would leave the
    // test body and fail it.
    try {
      std::rethrow_exception(run.Exception());
    } catch (const platform::InvalidOperationException& e) {
      EXPECT_EQ(e.Message(), "The watched progress state 'Broken' ended in Error instead of Completed.");
    }
    EXPECT_EQ(StateOf(*sequential), ProgressStates::InProgress);
  }
  {
    SCOPED_TRACE("a sequential state run as a routine, and run again");
    auto item = Manual(0);
    auto sequential = std::make_shared<SequentialProgressState>("again", std::vector<ProgressStatePtr>{item});
    // Starts the sequence as an engine routine instead of through RunOperation; it must arrive at
    // the same Completed state.
    auto handle = platform::engine::RoutineRunner::Current()->Start(sequential->YieldStep());
    item->Complete();
    engine.StepUntil([&] { return !handle.IsRunning(); }, 10);
    EXPECT_EQ(StateOf(*sequential), ProgressStates::Completed);
    // The item is reopened first, since otherwise the second run would find it already Completed.
    item->Start();
    item->SetProgress(0.25f);
    auto rerun = sequential->RunOperation();
    EXPECT_EQ(StateOf(*sequential), ProgressStates::InProgress);
    // While the sequence was Completed it read 1; the new run makes it follow its item again.
    EXPECT_FLOAT_EQ(sequential->Progress(), 0.25f);
    item->Complete();
    engine.Step();
    EXPECT_TRUE(rerun.IsCompletedSuccessfully());
  }
  {
    SCOPED_TRACE("task states");
    int created = 0;
    TaskCompletionSource<> creatorSource;
    TaskBinaryProgressState fromCreator("creator", [&] {
      ++created;
      return creatorSource.Task();
    });
    EXPECT_EQ(StateOf(fromCreator), ProgressStates::InProgress);
    auto firstRun = fromCreator.RunOperation();
    // Repeated calls hand back the same task, so the creator is called once however often the
    // operation is requested.
    EXPECT_TRUE(firstRun == fromCreator.RunOperation());
    EXPECT_EQ(created, 1);
    creatorSource.SetResult();
    engine.Step(2);
    EXPECT_EQ(StateOf(fromCreator), ProgressStates::InProgress);
    EXPECT_FLOAT_EQ(fromCreator.Progress(), 0.0f);

    // The end of a given task reaches the state on a later main-loop turn.
    TaskCompletionSource<> succeeds;
    TaskCompletionSource<> faults;
    TaskBinaryProgressState succeeding("ok", succeeds.Task());
    TaskBinaryProgressState faulting(faults.Task());
    EXPECT_EQ(StateOf(succeeding), ProgressStates::ReadyToStart);
    succeeds.SetResult();
    faults.SetException(std::make_exception_ptr(platform::Exception("bad")));
    // Setting the result does not change the state inside that call, so code that ends a task must
    // not expect the state to have changed yet.
    EXPECT_EQ(StateOf(succeeding), ProgressStates::ReadyToStart);
    EXPECT_EQ(StateOf(faulting), ProgressStates::ReadyToStart);
    engine.Step();
    EXPECT_EQ(StateOf(succeeding), ProgressStates::Completed);
    EXPECT_EQ(StateOf(faulting), ProgressStates::Error);
    EXPECT_EQ(faulting.OperationName(), "");
  }
  {
    SCOPED_TRACE("an asset-load state without a handle");
    EngineAsyncOperationProgressState waiting("atlas");
    EXPECT_FLOAT_EQ(waiting.Progress(), 0.0f);
    EXPECT_EQ(StateOf(waiting), ProgressStates::ReadyToStart);
    // With nothing to load, the run is finished at once, yet the state stays at ReadyToStart. A
    // completed run is therefore no proof of a Completed state here.
    EXPECT_TRUE(waiting.RunOperation().IsCompletedSuccessfully());
    EXPECT_EQ(StateOf(waiting), ProgressStates::ReadyToStart);
  }
  {
    SCOPED_TRACE("total weight 0");
    auto item = Manual(0.5f);
    // A weight of 0 leaves nothing to divide by. Progress then follows the state instead: 0 until
    // Completed, even though the item reports 0.5, and 1 afterwards.
    auto parallel = std::make_shared<ParallelOperationsState>("zero", std::vector<ExtendedDataPtr>{Weighted(0, item)});
    auto sequential = std::make_shared<SequentialProgressState>("zero", std::vector<ExtendedDataPtr>{Weighted(0, item)});
    auto none = std::make_shared<ParallelOperationsState>("none", std::vector<ProgressStatePtr>{});
    EXPECT_EQ(parallel->Progress(), 0.0f);
    EXPECT_EQ(sequential->Progress(), 0.0f);
    // An empty list has nothing outstanding and counts as Completed from the start, with progress
    // 1.
    EXPECT_EQ(StateOf(*none), ProgressStates::Completed);
    EXPECT_EQ(none->Progress(), 1.0f);
    auto run = sequential->RunOperation();
    EXPECT_EQ(sequential->Progress(), 0.0f);
    item->Complete();
    EXPECT_EQ(parallel->Progress(), 1.0f);
    engine.Step();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(sequential->Progress(), 1.0f);
  }
}

// An item the test moves into Error.
class FailableProgress final : public ManualProgressState {
 public:
  // Makes the inherited SetErrorState callable from a test, so that an item can fail at a chosen
  // frame.
  void Fail() { SetErrorState(); }
};

// A run of a parallel state ends with its items: when all are Completed, or
// failed as soon as one is in Error, whichever comes first.
TEST_F(Progress, AParallelRunEndsWhenAllItemsCompleteOrOneFails) {
  enum class Step { CompleteFirst, CompleteSecond, FailFirst, FailSecond };
  struct Row {
    const char* name;
    size_t items;
    std::vector<Step> steps;  // one a frame
    bool faulted;
    ProgressStates state;
  };
  // The rows cover an end by success, a failure while the other item is still open, a failure
  // after the other item has completed, and a list with nothing to wait for.
  const std::vector<Row> rows{
      {"all complete", 2, {Step::CompleteFirst, Step::CompleteSecond}, false, ProgressStates::Completed},
      {"one fails first", 2, {Step::FailFirst}, true, ProgressStates::Error},
      {"one fails last", 2, {Step::CompleteFirst, Step::FailSecond}, true, ProgressStates::Error},
      {"an empty list", 0, {}, false, ProgressStates::Completed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::shared_ptr<FailableProgress>> items;
    std::vector<ProgressStatePtr> states;
    for (size_t i = 0; i < row.items; ++i) {
      items.push_back(std::make_shared<FailableProgress>());
      // The names matter: the error message of a failed run quotes the one that belongs to the
      // failing item.
      items.back()->SetOperationName(i == 0 ? "first" : "second");
      // Both vectors share the same objects. The typed one offers Fail, the other has the element
      // type that the constructor takes.
      states.push_back(items.back());
    }
    auto parallel = std::make_shared<ParallelOperationsState>("parallel", states);
    auto run = parallel->RunOperation();
    for (const Step step : row.steps) {
      // Stepping before the change gives the run a chance to end too early, which the check below
      // would catch. The empty row skips this loop.
      engine.Step();
      EXPECT_FALSE(run.IsCompleted()) << "before the items have ended";
      switch (step) {
        case Step::CompleteFirst: items[0]->Complete(); break;
        case Step::CompleteSecond: items[1]->Complete(); break;
        case Step::FailFirst: items[0]->Fail(); break;
        case Step::FailSecond: items[1]->Fail(); break;
      }
    }
    // One step is all the run gets to notice the last change.
    engine.Step();
    // Each row reports on its own: a run that has not ended skips only its row's checks.
    if (!run.IsCompleted()) {
      ADD_FAILURE() << "the run has not ended at the first check after the items ended";
      continue;
    }
    EXPECT_EQ(run.IsFaulted(), row.faulted);
    if (row.faulted) {
      // In both failing rows the failure is the last step, so that step tells which item the
      // message must name.
      const std::string failed = row.steps.back() == Step::FailFirst ? "first" : "second";
      EXPECT_EQ(MessageOf(run.Exception()), "The parallel progress state 'parallel' ended in Error: its item '" + failed +
                                                "' is in Error.");
    }
    EXPECT_EQ(StateOf(*parallel), row.state);
  }
  // A faulted run must deliver its error through the run only, not a second time through the error
  // sink.
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(Progress, ProxyAndNames) {
  {
    SCOPED_TRACE("a re-pointed proxy follows only the second state");
    auto first = Manual(0.25f);
    auto second = std::make_shared<ManualBinaryProgressState>(true);
    second->SetOperationName("second");
    ProxyProgressState proxy;
    std::vector<ProgressStates> heard;
    // Subscribing reports the current value at once, which is where the leading ReadyToStart in
    // the expected list comes from.
    auto subscription = proxy.State().Subscribe([&heard](const ProgressStates& s) { heard.push_back(s); });
    // Without a target the proxy reads as progress 0 with an empty name, so it can be shown before
    // the real state exists.
    EXPECT_EQ(proxy.Progress(), 0.0f);
    EXPECT_EQ(proxy.OperationName(), "");
    proxy.SetProxyProgress(first);
    first->Start();
    EXPECT_FLOAT_EQ(proxy.Progress(), 0.25f);
    EXPECT_EQ(proxy.OperationName(), "");
    proxy.SetProxyProgress(second);
    EXPECT_EQ(StateOf(proxy), ProgressStates::Completed);
    EXPECT_EQ(proxy.OperationName(), "second");
    EXPECT_FLOAT_EQ(proxy.Progress(), 1.0f);
    // The first state goes through several more changes after the proxy has moved on. Had the old
    // subscription stayed alive, they would show up in the recorded list.
    first->UpdateProgress(0.5f);
    first->Complete();
    first->Start();
    EXPECT_EQ(StateOf(proxy), ProgressStates::Completed);
    // Pointing the proxy at the first state adds no entry, because that state was ReadyToStart
    // like the proxy itself; only real changes are recorded.
    EXPECT_EQ(heard, (std::vector<ProgressStates>{ProgressStates::ReadyToStart, ProgressStates::InProgress,
                                                  ProgressStates::Completed}));
    EXPECT_EQ(ProxyProgressState("AuthStep").OperationName(), "AuthStep");
    subscription->Dispose();
  }
  {
    SCOPED_TRACE("names of the running item");
    auto named = Manual(0);
    named->SetOperationName("own name");
    auto unnamed = Manual(0);
    // Covers the three naming choices: override with the item's own name, no override so that the
    // sequence's name shows, and override with an explicit text that wins over the item's name.
    auto sequential = std::make_shared<SequentialProgressState>(
        "sequence", std::vector<ExtendedDataPtr>{std::make_shared<SubProgress>(1, named, true),
                                                 std::make_shared<SubProgress>(1, unnamed, false),
                                                 std::make_shared<SubProgress>(1, Manual(0), true, "overridden")});
    EXPECT_EQ(sequential->OperationName(), "sequence");
    auto run = sequential->RunOperation();
    EXPECT_EQ(sequential->OperationName(), "own name");
    named->Complete();
    // The run moves on to the next item during a step, so the name changes here and not at the
    // moment of completion.
    engine.Step();
    EXPECT_EQ(sequential->OperationName(), "sequence");
    unnamed->Complete();
    engine.Step();
    EXPECT_EQ(sequential->OperationName(), "overridden");
  }
  {
    SCOPED_TRACE("sub-progress constructors and factories");
    int made = 0;
    // The factory runs on first use and its result is kept. Reading progress and then asking for
    // the state twice therefore makes one object, and building the SubProgress makes none.
    SubProgress lazy("Lazy", [&made]() -> ProgressStatePtr {
      ++made;
      return Manual(0.5f);
    });
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(lazy.OverrideName());
    EXPECT_EQ(lazy.OverridenName(), "Lazy");
    EXPECT_FLOAT_EQ(lazy.Progress(), 0.5f);
    EXPECT_TRUE(lazy.ProgressState() == lazy.ProgressState());
    EXPECT_EQ(made, 1);
    // Wrapped in Factory explicitly to select the constructor that takes a factory instead of a
    // finished state.
    SubProgress weighted(2.5f, SubProgress::Factory([] { return ProgressStatePtr(Manual(0)); }), false);
    EXPECT_FLOAT_EQ(weighted.Multiplier(), 2.5f);
    EXPECT_FALSE(weighted.OverrideName());
    EXPECT_EQ(weighted.OverridenName(), std::nullopt);
    // An empty factory is accepted at construction and yields a null state; the failure comes only
    // when progress is read from it.
    SubProgress empty(SubProgress::Factory{});
    EXPECT_EQ(empty.ProgressState(), nullptr);
    EXPECT_THROW(empty.Progress(), platform::NullReferenceException);
  }
  {
    SCOPED_TRACE("text forms");
    auto manual = Manual(0.5f);
    manual->SetOperationName("Load");
    EXPECT_EQ(manual->ToString(), "ManualProgressState Load progress:0.5 state: ReadyToStart");
    // The item's own text form is nested whole inside the outer one, so changing the format of
    // ManualProgressState changes this line as well.
    EXPECT_EQ(SubProgress(1.5f, manual, true).ToString(),
              "SubProgress Load progress: ManualProgressState Load progress:0.5 state: ReadyToStart overrideName:True "
              "mult: 1.5");
  }
}

}  // namespace
}  // namespace game::startup::testing
