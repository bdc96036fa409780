/*
 * Tests the generic state machine with small enums, mostly by comparing a full log of what ran, in
 * which order and in which state. A recorder turns each action and notification into a log line,
 * and a helper turns exceptions into text, so that most cases are table rows with an expected log
 * or message. The rules covered are the order within a transition, queued against immediate
 * firing, what a failure leaves behind, guards, substates, and how actions are matched for
 * removal.
 */
#include "game/state_machine/state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/exceptions.h"

namespace game::state_machine {
namespace {

enum class S : int32_t { A, B, C, D };
enum class T : int32_t { X, Y, Z };

// The enumerator's value is the index into the string, so S::C, which is 2, gives "C". The letters
// must follow the order of the enum.
std::string ToString(S s) { return std::string("ABCD").substr(static_cast<size_t>(s), 1); }
std::string ToString(T t) { return std::string("XYZ").substr(static_cast<size_t>(t), 1); }

using Machine = StateMachine<S, T>;
using Log = std::vector<std::string>;

// A machine whose every action and notification writes to one log, with
// the state it reads at that moment.
struct Recorder {
  // The listeners added here capture this, so a Recorder must stay where it was built. They come
  // before any listener a test adds, which is why "completed" is logged before a test's own
  // OnFireCompleted listener fires.
  explicit Recorder(FiringMode mode = FiringMode::Queued) : machine(std::make_unique<Machine>(S::A, mode)) {
    machine->OnTransitioned([this](Machine::TransitionType t) { Note("transitioned " + ToString(t.Source) + ToString(t.Destination)); });
    machine->OnTransitionHappen += [this](Machine::TransitionType t) {
      Note("happen " + ToString(t.Source) + ToString(t.Destination));
    };
    machine->OnFireCompleted += [this] { Note("completed"); };
  }
  // The state is read when the note is written, not when the action is registered. That is how the
  // logs show on which side of the state change an action ran.
  void Note(const std::string& what) { log.push_back(what + " in " + ToString(machine->State())); }
  platform::Action Noting(const std::string& what) {
    return platform::Action([this, what] { Note(what); });
  }
  Machine::StateConfiguration Traced(S state) {
    // Returns the configuration for chaining. Entry actions a test adds to it afterwards run after
    // the traced one.
    return machine->Configure(state).OnEntry(Noting("entry " + ToString(state))).OnExit(Noting("exit " + ToString(state)));
  }

  std::unique_ptr<Machine> machine;
  Log log;
};

std::string MessageOf(const std::function<void()>& call) {
  try {
    // Only platform exceptions become text; other kinds pass through to the test framework. A call
    // that does not throw gives "no error", so a missing failure shows up as an ordinary mismatch.
    call();
  } catch (const platform::Exception& e) {
    return std::string(e.name()) + ": " + e.Message();
  }
  return "no error";
}

TEST(StateMachineEngine, TransitionsRunTheirActionsAndNotificationsInOrder) {
  struct Row {
    const char* name;
    std::function<void(Recorder&)> configure;
    Log expected;
  };
  const std::vector<Row> rows = {
      {"permit",
       [](Recorder& r) {
         // The exit action still reads A, while the listener and the entry action already read B,
         // so the state changes between them.
         r.Traced(S::A).Permit(T::X, S::B);
         r.Traced(S::B);
       },
       {"exit A in A", "transitioned AB in B", "entry B in B", "happen AB in B", "completed in B"}},
      // The state never changes, also not while the actions run.
      {"reentry",
       [](Recorder& r) { r.Traced(S::A).PermitReentry(T::X); },
       {"exit A in A", "transitioned AA in A", "entry A in A", "happen AA in A", "completed in A"}},
      {"dynamic to itself",
       [](Recorder& r) { r.Traced(S::A).PermitDynamic(T::X, [] { return S::A; }); },
       {"exit A in A", "transitioned AA in A", "entry A in A", "happen AA in A", "completed in A"}},
      // A trigger fired by an entry action waits until the transition is
      // over, OnTransitionHappen included; the firing completes once.
      {"fire from an entry action",
       [](Recorder& r) {
         r.Traced(S::A).Permit(T::X, S::B);
         // The traced entry note comes first, then this action fires Y. Y is only queued, so
         // "happen AB" still reads B and a single "completed" follows both transitions.
         r.Traced(S::B).Permit(T::Y, S::C).OnEntry(platform::Action([&r] { r.machine->Fire(T::Y); }));
         r.Traced(S::C);
       },
       {"exit A in A", "transitioned AB in B", "entry B in B", "happen AB in B", "exit B in B", "transitioned BC in C",
        "entry C in C", "happen BC in C", "completed in C"}},
      {"ignored", [](Recorder& r) { r.Traced(S::A).Ignore(T::X); }, {"completed in A"}},
      {"internal",
       [](Recorder& r) {
         // No exit, entry or transition lines are expected: an internal transition runs its action
         // and completes the firing.
         r.Traced(S::A).InternalTransition(T::X, [&r](const Machine::TransitionType&) { r.Note("internal"); });
       },
       {"internal in A", "completed in A"}},
      // A listener of OnFireCompleted that fires starts a firing of its own.
      {"fire from OnFireCompleted",
       [](Recorder& r) {
         r.Traced(S::A).Permit(T::X, S::B);
         r.Traced(S::B).Permit(T::Y, S::C);
         // The flag limits this to one extra firing. Without it the completion of the second
         // firing would fire Y again in C, which has no transition for it. C is not traced, so the
         // expected log has no entry line for it.
         r.machine->OnFireCompleted += [&r, fired = false]() mutable {
           if (fired) return;
           fired = true;
           r.machine->Fire(T::Y);
         };
       },
       {"exit A in A", "transitioned AB in B", "entry B in B", "happen AB in B", "completed in B", "exit B in B",
        "transitioned BC in C", "happen BC in C", "completed in C"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder recorder;
    row.configure(recorder);
    recorder.machine->Fire(T::X);
    EXPECT_EQ(recorder.log, row.expected);
  }
}

// Immediate mode handles a trigger fired by an entry action at once, inside
// the running transition, and raises no OnFireCompleted; the outer
// transition's end then sets the state it entered.
TEST(StateMachineEngine, ImmediateModeNestsAndEndsInTheStateTheOuterTransitionEntered) {
  Recorder recorder(FiringMode::Immediate);
  recorder.machine->Configure(S::A).Permit(T::X, S::B);
  recorder.machine->Configure(S::B).Permit(T::Y, S::C).OnEntry(platform::Action([&] { recorder.machine->Fire(T::Y); }));
  recorder.machine->Fire(T::X);
  // Both "happen" lines read C, the outer one too. The state goes back to B only after that last
  // notification, so the log ends in C while State() gives B.
  EXPECT_EQ(recorder.log, (Log{"transitioned AB in B", "transitioned BC in C", "happen BC in C", "happen AB in C"}));
  EXPECT_EQ(recorder.machine->State(), S::B);
}

TEST(StateMachineEngine, FailuresInsideAFiringSurfaceAfterItCompletes) {
  // An unpermitted trigger fired from an entry action reaches the caller of
  // the outermost Fire after OnFireCompleted.
  Recorder nested;
  nested.machine->Configure(S::A).Permit(T::X, S::B);
  // B permits nothing, so Z is bound to fail, but it is queued and tried only once the move to B
  // is over. "happen AB" is therefore still logged, and the move stands.
  nested.machine->Configure(S::B).OnEntry(platform::Action([&] { nested.machine->Fire(T::Z); }));
  EXPECT_EQ(MessageOf([&] { nested.machine->Fire(T::X); }),
            "InvalidOperationException: NoTransitionsPermitted Z, B, current state: B");
  EXPECT_EQ(nested.log, (Log{"transitioned AB in B", "happen AB in B", "completed in B"}));

  // An entry action that throws leaves the machine in the destination; the
  // later entry actions and OnTransitionHappen of that entry do not run.
  Recorder failing;
  failing.machine->Configure(S::A).Permit(T::X, S::B);
  failing.machine->Configure(S::B)
      .OnEntry(platform::Action([] { throw platform::InvalidOperationException("entry failed"); }))
      .OnEntry(failing.Noting("second entry"));
  EXPECT_EQ(MessageOf([&] { failing.machine->Fire(T::X); }), "InvalidOperationException: entry failed");
  EXPECT_EQ(failing.machine->State(), S::B);
  // Even with an exception on its way out, OnFireCompleted is raised.
  EXPECT_EQ(failing.log, (Log{"transitioned AB in B", "completed in B"}));
}

TEST(StateMachineEngine, TriggersQueuedBeforeAFailureAreHandledAfterTheNextOutermostTrigger) {
  Machine machine(S::A);
  machine.Configure(S::A).Permit(T::X, S::B);
  machine.Configure(S::B).Permit(T::Z, S::D).OnEntry(platform::Action([&] {
    // Only queued, as this runs inside the firing of X. The throw below ends that firing before Y
    // is taken up.
    machine.Fire(T::Y);
    throw platform::InvalidOperationException("entry failed");
  }));
  machine.Configure(S::D).Permit(T::Y, S::C);
  EXPECT_THROW(machine.Fire(T::X), platform::InvalidOperationException);
  ASSERT_EQ(machine.State(), S::B);
  // Y stayed queued: it is handled in D, after Z.
  machine.Fire(T::Z);
  // Z moves B to D, then the leftover Y moves D to C. Had Y been taken first, it would have been
  // rejected, because B has no transition for it.
  EXPECT_EQ(machine.State(), S::C);
}

TEST(StateMachineEngine, MisuseFailsNamingWhatWasWrongAndChangesNothing) {
  // A default-constructed action plays the missing one in the rows below.
  const platform::Action none;
  struct Row {
    const char* name;
    std::function<void(Machine&)> call;
    std::string message;
  };
  const std::vector<Row> rows = {
      {"unpermitted trigger", [](Machine& m) { m.Fire(T::Z); },
       "InvalidOperationException: NoTransitionsPermitted Z, A, current state: A"},
      {"permit to itself", [](Machine& m) { m.Configure(S::A).Permit(T::Y, S::A); },
       "ArgumentException: SelfTransitionsEitherIgnoredOrReentrant"},
      {"unmet guard", [](Machine& m) {
         // A trigger that is configured but blocked by its guard gets a different message from one
         // that is not configured at all.
         m.Configure(S::A).PermitIf(T::Y, S::B, [] { return false; }, "never");
         m.Fire(T::Y);
       },
       "InvalidOperationException: NoTransitionsUnmetGuardConditions"},
      {"two handlers", [](Machine& m) {
         // Configuring both is accepted; the conflict is found when Y is fired and two handlers
         // apply.
         m.Configure(S::A).Permit(T::Y, S::B).Permit(T::Y, S::C);
         m.Fire(T::Y);
       },
       "InvalidOperationException: MultipleTransitionsPermitted"},
      {"missing entry action", [&](Machine& m) { m.Configure(S::A).OnEntry(none); },
       "ArgumentNullException: Value cannot be null. (Parameter 'entryAction')"},
      {"missing first entry action", [&](Machine& m) { m.Configure(S::A).OnEntryFirstOrder(none); },
       "ArgumentNullException: Value cannot be null. (Parameter 'entryAction')"},
      {"missing exit action", [&](Machine& m) { m.Configure(S::A).OnExit(none); },
       "ArgumentNullException: Value cannot be null. (Parameter 'exitAction')"},
      {"missing listener", [](Machine& m) { m.OnTransitioned(nullptr); },
       "ArgumentNullException: Value cannot be null. (Parameter 'onTransitionAction')"},
      {"missing unhandled-trigger action", [](Machine& m) { m.OnUnhandledTrigger(nullptr); },
       "ArgumentNullException: Value cannot be null. (Parameter 'unhandledTriggerAction')"},
      {"initial transition outside the substates", [](Machine& m) {
         // C is never made a substate of B. That is noticed only on entering B, which X does
         // through the transition each row's machine is given.
         m.Configure(S::B).InitialTransition(S::C);
         m.Fire(T::X);
       },
       "InvalidOperationException: The target (C) for the initial transition is not a substate."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets a new machine in A with X already leading to B, so the rows set up their own
    // cases on Y or Z and use X only to enter B.
    Machine machine(S::A);
    machine.Configure(S::A).Permit(T::X, S::B);
    EXPECT_EQ(MessageOf([&] { row.call(machine); }), row.message);
    // The failed initial transition entered B before it looked for the target.
    EXPECT_EQ(machine.State(), std::string(row.name).starts_with("initial") ? S::B : S::A);
  }

  EXPECT_EQ(MessageOf([] { Machine(nullptr, [](S) {}); }),
            "ArgumentNullException: Value cannot be null. (Parameter 'stateAccessor')");
  EXPECT_EQ(MessageOf([] { Machine([] { return S::A; }, nullptr); }),
            "ArgumentNullException: Value cannot be null. (Parameter 'stateMutator')");
  // The odd mode passes construction and configuration. The first Fire refuses it, before the
  // state changes.
  Machine badMode(S::A, static_cast<FiringMode>(7));
  badMode.Configure(S::A).Permit(T::X, S::B);
  EXPECT_EQ(MessageOf([&] { badMode.Fire(T::X); }), "InvalidOperationException: The firing mode has not been configured!");
  EXPECT_EQ(badMode.State(), S::A);
}

TEST(StateMachineEngine, CanFireCountsAnIgnoredTriggerAndHeedsGuards) {
  Machine machine(S::A);
  bool open = false;
  // The guard holds open by reference and is evaluated at each query, so setting the flag later
  // makes Y fireable without configuring again.
  machine.Configure(S::A).Ignore(T::X).PermitIf(T::Y, S::B, [&] { return open; });
  EXPECT_TRUE(machine.CanFire(T::X));
  EXPECT_FALSE(machine.CanFire(T::Y));
  EXPECT_FALSE(machine.CanFire(T::Z));
  EXPECT_EQ(machine.PermittedTriggers(), std::vector<T>{T::X});
  open = true;
  EXPECT_TRUE(machine.CanFire(T::Y));
}

TEST(StateMachineEngine, AnExternalStateStoreIsReadAndWritten) {
  S stored = S::C;
  // The machine gets no starting state of its own: it reads C through the first function and
  // writes D through the second.
  Machine machine([&] { return stored; }, [&](S s) { stored = s; });
  machine.Configure(S::C).Permit(T::X, S::D);
  machine.Fire(T::X);
  EXPECT_EQ(stored, S::D);
  // Changed behind the machine's back; the next query must see it, so the state may not be cached.
  stored = S::A;
  EXPECT_TRUE(machine.IsInState(S::A));
}

TEST(StateMachineEngine, ASubstateTakesItsSuperstatesTriggersAndLeavesBothOnTheWayOut) {
  Recorder r;
  r.Traced(S::A).Permit(T::X, S::B);
  // Entering B carries on into C, so X fired in A ends in C. Y is permitted on B alone and is what
  // C falls back on.
  r.Traced(S::B).InitialTransition(S::C).Permit(T::Y, S::D);
  r.Traced(S::C).SubstateOf(S::B);
  r.Traced(S::D);
  r.machine->Fire(T::X);
  EXPECT_EQ(r.machine->State(), S::C);
  EXPECT_TRUE(r.machine->IsInState(S::B));
  r.log.clear();
  r.machine->Fire(T::Y);
  // The substate is left before its superstate, and both exits still read C because the state
  // changes after them. The transition names C, not B, as its source, even though B supplied the
  // trigger.
  EXPECT_EQ(r.log, (Log{"exit C in C", "exit B in C", "transitioned CD in D", "entry D in D", "happen CD in D",
                        "completed in D"}));
}

// Has two operations so that a removal can name the right object and the wrong operation.
struct Strategy {
  void Entry() { ++entries; }
  void Other() { ++others; }
  int entries = 0;
  int others = 0;
};

TEST(StateMachineEngine, ActionsAreFoundByTheirObjectAndOperation) {
  struct Row {
    const char* name;
    std::function<void(Machine&, Strategy&)> configure;
    int entries;
  };
  const std::vector<Row> rows = {
      {"a fresh delegate removes the one registered earlier",
       [](Machine& m, Strategy& s) {
         m.Configure(S::B).OnEntry(platform::Action(&s, &Strategy::Entry));
         m.Configure(S::B).RemoveOnEntry(platform::Action(&s, &Strategy::Entry));
       },
       0},
      {"registered twice and removed once, both go",
       [](Machine& m, Strategy& s) {
         // One removal takes out every equal registration; taking out just one would leave a count
         // of 1.
         m.Configure(S::B).OnEntry(platform::Action(&s, &Strategy::Entry)).OnEntry(platform::Action(&s, &Strategy::Entry));
         m.Configure(S::B).RemoveOnEntry(platform::Action(&s, &Strategy::Entry));
       },
       0},
      {"another operation of the same object stays",
       [](Machine& m, Strategy& s) {
         m.Configure(S::B).OnEntry(platform::Action(&s, &Strategy::Entry));
         m.Configure(S::B).RemoveOnEntry(platform::Action(&s, &Strategy::Other));
       },
       1},
      {"a trigger-bound entry action is never removed",
       [](Machine& m, Strategy& s) {
         // The same action is used for adding and removing, so only its tie to X can keep it
         // registered.
         const platform::Action entry(&s, &Strategy::Entry);
         m.Configure(S::B).OnEntryFrom(T::X, entry).RemoveOnEntry(entry);
       },
       1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Machine machine(S::A);
    machine.Configure(S::A).Permit(T::X, S::B);
    Strategy strategy;
    row.configure(machine, strategy);
    // B is entered once, so the count equals the number of registrations that survived.
    machine.Fire(T::X);
    EXPECT_EQ(strategy.entries, row.entries);
  }

  // Exit actions the same way.
  Machine machine(S::A);
  Strategy strategy;
  machine.Configure(S::A).Permit(T::X, S::B).OnExit(platform::Action(&strategy, &Strategy::Entry));
  machine.Configure(S::A).RemoveOnExit(platform::Action(&strategy, &Strategy::Entry));
  machine.Fire(T::X);
  EXPECT_EQ(strategy.entries, 0);
}

TEST(StateMachineEngine, ActionsChangedDuringARunChangeOnlyLaterRuns) {
  Recorder r;
  r.machine->Configure(S::A).Permit(T::X, S::B);
  r.machine->Configure(S::B).PermitReentry(T::Y);
  // Kept in a variable so that the very action registered below can be named again for removal.
  const platform::Action second = r.Noting("second");
  r.machine->Configure(S::B)
      .OnEntry(platform::Action([&] {
        r.Note("first");
        // Runs while the entry actions of B are being run. The first pass still calls second, so a
        // pass is not affected by changes made during it; on the reentry through Y it is gone, and
        // removing it again does nothing.
        r.machine->Configure(S::B).RemoveOnEntry(second);
      }))
      .OnEntry(second)
      .OnEntryFirstOrder(r.Noting("front"));
  r.machine->Fire(T::X);
  r.machine->Fire(T::Y);
  // "front" was registered last, yet it leads both passes, because OnEntryFirstOrder puts an
  // action ahead of those already there.
  EXPECT_EQ(r.log, (Log{"transitioned AB in B", "front in B", "first in B", "second in B", "happen AB in B",
                        "completed in B", "transitioned BB in B", "front in B", "first in B", "happen BB in B",
                        "completed in B"}));
}

}  // namespace
}  // namespace game::state_machine
