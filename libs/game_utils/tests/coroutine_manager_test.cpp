/*
 * Runs the coroutine host against a simulated engine and checks what ran, in which order and in
 * which frame. Tests start routines or post actions, move time on with `engine.Step`, then compare
 * `trace`, where a mark reads "name@frame" and "~name" stands for a routine ended before its mark.
 * A routine runs up to its first wait inside the call that starts it, so marks at frame 0 come
 * before any step. Actions posted from other threads wait until a frame drains them.
 */
#include "libs/game_utils/coroutine_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "libs/game_utils/frame_updates_manager.h"
#include "libs/game_utils/smart_one_shot_action.h"
#include "libs/game_utils/tests/frame_test_support.h"
#include "platform/async/task.h"
#include "platform/system/exceptions.h"

namespace game_utils_tests {
namespace {

using Quellbay::Utils::CoroutineManager;
using Quellbay::Utils::RoutineList;
using platform::engine::LogType;
using platform::engine::RoutineHandle;

// What the start-up flow's lifecycle hub gives the host.
struct AppEventsData {
  platform::Event<> OnLocationSceneUnloadingStart;
  Quellbay::Utils::Tracking::SmartOneShotAction OnStorageSynced;
};

class CoroutineManagerTest : public FrameTest {
 protected:
  CoroutineManagerTest() { manager.Construct(appEvents); }

  // Declared before the manager, so it is destroyed after it and the event outlives the host that
  // listens to it.
  AppEventsData appEvents;
  CoroutineManager manager;
};

TEST_F(CoroutineManagerTest, ActionsFromThreePostingThreadsRunInPostingOrderWhileFramesRun) {
  constexpr int kPerThread = 200;
  std::vector<std::vector<int>> seen(3);  // touched by the main thread only
  std::atomic<int> ran{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> workers;
  for (int t = 0; t < 3; ++t) {
    // `t` is copied here, and copied again with `i` in the posted action, because both loops may
    // have moved on by the time a frame runs it.
    workers.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i) {
        manager.RunInMainThread([&, t, i] {
          // Counted before the throw, so the failing action counts too and the total can reach 3 *
          // 200 = 600.
          ++ran;
          if (t == 1 && i == 100) throw platform::InvalidOperationException("posted failure");
          seen[t].push_back(i);
        });
      }
    });
  }
  go = true;
  // Frames drain while the workers post: neither side waits for the other.
  const bool allRan = SpinUntil([&] {
    engine.Step();
    return ran == 3 * kPerThread;
  });
  // Joined before the assertion: ASSERT_TRUE leaves the test on failure, and destroying a thread
  // that is still joinable ends the process.
  for (auto& worker : workers) worker.join();
  ASSERT_TRUE(allRan);
  for (int t = 0; t < 3; ++t) {
    // Thread 1 must show 199 values, since its action 100 threw before the push. The values after
    // 100 prove that one failure does not stop the drain.
    std::vector<int> expected;
    for (int i = 0; i < kPerThread; ++i)
      if (t != 1 || i != 100) expected.push_back(i);
    EXPECT_EQ(seen[t], expected) << "thread " << t;
  }
  EXPECT_EQ(log->Texts(LogType::Exception), (std::vector<std::string>{"InvalidOperationException: posted failure"}));
}

TEST_F(CoroutineManagerTest, OnTheMainThreadAnActionRunsAtOnceAndItsFailureReachesTheCaller) {
  bool ran = false;
  manager.RunInMainThread([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_THROW(manager.RunInMainThread([] { throw platform::FormatException("caller sees it"); }),
               platform::FormatException);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(CoroutineManagerTest, AWorkersPostAndItsTaskCompletionRunInThatOrderOnTheNextFrame) {
  platform::async::TaskCompletionSource<int> source;
  auto awaiter = [&]() -> platform::async::Task<> {
    const int value = co_await source.Task();
    Mark("resumed " + std::to_string(value));
  };
  auto task = awaiter();
  // The join puts both calls in place before the frame starts, so the order seen in frame 1 is the
  // order of the calls on the worker.
  std::thread([&] {
    manager.RunInMainThread(Marker("posted"));
    source.SetResult(7);
  }).join();
  EXPECT_TRUE(trace.empty());
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"posted@1", "resumed 7@1"}));
}

TEST_F(CoroutineManagerTest, AnActionPostedDuringADrainRunsInTheNextFrameAndInlineCallsStayInline) {
  std::thread([&] {
    manager.RunInMainThread([&] {
      manager.RunInMainThread(Marker("inline in drain"));
      // Would deadlock if the drain held the queue while actions run.
      std::thread([&] { manager.RunInMainThread(Marker("posted during drain")); }).join();
      Mark("first");
    });
  }).join();
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"inline in drain@1", "first@1"}));
  // Actions queued while frame 1 drains are left for frame 2, so posting threads cannot keep one
  // drain going without end.
  engine.Step();
  EXPECT_EQ(trace.back(), "posted during drain@2");
}

TEST_F(CoroutineManagerTest, AParallelGroupCallsItsCallbackOnceAfterTheLastPresentMember) {
  int completed = 0;
  // Members run side by side, so the group lasts as long as its longest one: "one" ends in frame
  // 1, "three" in frame 3, and the callback follows in frame 3 itself. The empty Routine adds no
  // time.
  manager.RunCoroutinesParallel(
      [&] {
        ++completed;
        Mark("done");
      },
                                RoutineList(Frames(&trace, "three", 3), Routine{}, Frames(&trace, "one", 1)));
  engine.Step(5);
  EXPECT_EQ(trace, (std::vector<std::string>{"one@1", "three@3", "done@3"}));
  EXPECT_EQ(completed, 1);

  trace.clear();
  // With no present member the callback still comes, but not inside the call: five frames have
  // passed, so it is marked in frame 6.
  manager.RunCoroutinesParallel(Marker("empty group"), RoutineList(Routine{}, Routine{}));
  engine.Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"empty group@6"}));
}

TEST_F(CoroutineManagerTest, StoppingWhatYieldsAParallelWaitLeavesTheMembersRunning) {
  auto outer = [this]() -> Routine {
    auto members = manager.RunCoroutinesParallelRoutine(RoutineList(Frames(&trace, "member", 2)));
    co_yield std::move(members);
    Mark("outer");
  };
  auto handle = manager.RunCoroutine(outer());
  // Ends the wait alone: "outer" is never marked, while the member, which runs on its own, still
  // reaches its mark in frame 2.
  manager.TerminateCoroutine(handle);
  engine.Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"member@2"}));

  auto handles = manager.RunCoroutinesParallel(RoutineList(Frames(&trace, "a", 1), Frames(&trace, "b", 2)));
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_TRUE(handles[1].IsRunning());
}

TEST_F(CoroutineManagerTest, ASequentialGroupSpendsAFrameOnAnAbsentEntryAndStopsAsAWhole) {
  // "a" ends in frame 1, the empty entry takes frame 2, and "b" and the callback follow in frame
  // 3.
  manager.RunCoroutinesSequential(Marker("done"),
                                  RoutineList(Frames(&trace, "a", 1), Routine{}, Frames(&trace, "b", 1)));
  engine.Step(4);
  EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "b@3", "done@3"}));

  trace.clear();
  auto group = manager.RunCoroutinesSequential(Marker("never"),
                                               RoutineList(Frames(&trace, "c", 2), Frames(&trace, "d", 1)));
  engine.Step();
  // One handle covers the whole chain. Stopping it one frame into the two of "c" ends "c", and
  // neither "d" nor the callback runs.
  manager.TerminateCoroutine(group);
  engine.Step(4);
  EXPECT_EQ(trace, (std::vector<std::string>{"~c"}));  // d never started
  EXPECT_THROW(manager.RunCoroutinesSequential(nullptr, RoutineList()), platform::ArgumentNullException);
}

TEST_F(CoroutineManagerTest, ACompleteCallbackRunsAfterTheRoutineAndNeverWhenTheWrapperIsStopped) {
  manager.RunCoroutine(Frames(&trace, "a", 2), Marker("callback a"));
  manager.RunCoroutine(Routine{}, Marker("callback of nothing"));
  auto stopped = manager.RunCoroutine(Frames(&trace, "b", 2), Marker("callback b"));
  engine.Step();
  // Stopping the wrapper ends the routine inside it as well, hence "~b", and drops its callback.
  manager.TerminateCoroutine(stopped);
  engine.Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"callback of nothing@1", "~b", "a@2", "callback a@2"}));
  manager.TerminateCoroutine(stopped);  // harmless once ended
}

TEST_F(CoroutineManagerTest, DelayedCallsWaitAFrameForZeroAndScaledGameTimeOtherwise) {
  manager.DelayedCall(Marker("next frame"));
  manager.DelayedCall(0, Marker("zero"));
  manager.DelayedCall(0.5f, Marker("half second"));
  Time::SetTimeScale(0.5f);  // slow motion: 0.05 s of game time per frame
  // At 0.05 s per frame the half second is full on frame 10; by the unscaled 0.1 s it would be
  // frame 5.
  engine.Step(12, 0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"next frame@1", "zero@1", "half second@10"}));
  EXPECT_THROW(manager.DelayedCall(nullptr), platform::ArgumentNullException);
}

TEST_F(CoroutineManagerTest, ALocationSwitchStopsTheRegisteredRoutinesOnce) {
  auto running = manager.RunCoroutine(Frames(&trace, "long", 10));
  auto finished = manager.RunCoroutine(Frames(&trace, "short", 1));
  auto unregistered = manager.RunCoroutine(Frames(&trace, "kept", 3));
  manager.RegisterCoroutineForStopOnLocationSwitch(running);
  manager.RegisterCoroutineForStopOnLocationSwitch(finished);
  // Registering a handle twice must not end its routine twice: the trace holds a single "~long".
  manager.RegisterCoroutineForStopOnLocationSwitch(running);
  engine.Step(2);
  appEvents.OnLocationSceneUnloadingStart();
  EXPECT_FALSE(running.IsRunning());
  EXPECT_TRUE(unregistered.IsRunning());

  auto later = manager.RunCoroutine(Frames(&trace, "later", 10));
  manager.RegisterCoroutineForStopOnLocationSwitch(later);
  appEvents.OnLocationSceneUnloadingStart();
  engine.Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"short@1", "~long", "~later", "kept@3"}));
}

TEST_F(CoroutineManagerTest, HandlersThroughTheInterfaceStopOnlyEngineHandles) {
  Quellbay::Utils::ICoroutineManager& host = manager;
  auto handler = host.IRunCoroutine(Frames(&trace, "a", 3));
  // any_cast on a pointer gives null for another type instead of throwing, so this tells whether
  // the handler carries an engine handle.
  ASSERT_NE(std::any_cast<RoutineHandle>(&handler->NativeHandler()), nullptr);
  host.ITerminateCoroutine(handler);
  EXPECT_EQ(trace, (std::vector<std::string>{"~a"}));
  auto foreign = std::make_shared<Quellbay::Utils::GenericCoroutineHandler<int>>(7);
  EXPECT_THROW(host.ITerminateCoroutine(foreign), platform::InvalidCastException);
}

TEST_F(CoroutineManagerTest, SeparateRoutinesAndCompletionMethodsWaitForTheirSignal) {
  // What the handle stops is only a wait on the separate routine, so "separate" still reaches its
  // mark in frame 2.
  auto separate = manager.RunCoroutine(manager.RunSeparateRoutine(Frames(&trace, "separate", 2)));
  manager.TerminateCoroutine(separate);

  std::function<void()> complete;
  auto waiter = [&]() -> Routine {
    Routine wait = CoroutineManager::RunMethodWithCompleteCallback<std::string>(
        "param", [&](std::string param, CoroutineManager::Callback done) {
          Mark(param);
          // Kept so that the test picks the moment of the signal: it comes after frame 3, and the
          // waiter goes on in frame 4.
          complete = done;
        });
    co_yield std::move(wait);
    Mark("signalled");
  };
  manager.RunCoroutine(waiter());
  engine.Step(3);
  complete();
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"param@0", "separate@2", "signalled@4"}));
}

TEST_F(CoroutineManagerTest, DestroyingTheHostEndsItsRoutinesAndItsDrain) {
  auto host = std::make_unique<CoroutineManager>();
  host->Construct(appEvents);
  host->RunCoroutine(Frames(&trace, "owned", 5));
  // The event and the step that follow must find nothing left of the host, neither a subscription
  // nor a drain.
  host.reset();
  appEvents.OnLocationSceneUnloadingStart();  // reaches no freed host
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"~owned"}));
}

TEST_F(FrameTest, TheFrameUpdateHubRepublishesTheEngineCallbacksInOrder) {
  Quellbay::Utils::FrameUpdatesManager hub;
  // Equal to the frame length used below, so each frame holds exactly one fixed update, ahead of
  // the update.
  Time::SetFixedDeltaTime(0.02f);
  platform::Action twice = Marker("update");
  hub.OnUpdate += twice;
  hub.OnUpdate += twice;
  hub.OnLateUpdate += Marker("late");
  hub.OnFixedUpdate += Marker("fixed");
  hub.OnApplicationFocused += [this](bool hasFocus) { Mark(hasFocus ? "focus" : "blur"); };
  engine.Step(1, 0.02f);
  EXPECT_EQ(trace, (std::vector<std::string>{"fixed@1", "update@1", "update@1", "late@1"}));

  trace.clear();
  // Takes away one of the two subscriptions, so "update" falls from two marks a frame to one.
  hub.OnUpdate -= twice;
  hub.OnUpdate -= Marker("never subscribed");
  engine.SetFocused(false);
  engine.Step(1, 0.02f);
  EXPECT_EQ(trace, (std::vector<std::string>{"blur@1", "fixed@2", "update@2", "late@2"}));
}

}  // namespace
}  // namespace game_utils_tests
