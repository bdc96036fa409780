/*
 * Exercises callbacks that remember whether their event has already happened, and callbacks that
 * take themselves off a list after one run. The handlers write into local vectors or counters, so
 * the tests compare which handlers ran, in what order and how often. A recurring question is when
 * the latch changes relative to the handlers: the one-shot action sets it after its list has run,
 * while the start/end action sets its flags before. The removal tests cover both an event found by
 * member name and a plain list value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/game_utils/self_removing_callbacks.h"
#include "libs/game_utils/smart_one_shot_action.h"
#include "libs/game_utils/smart_start_end_action.h"
#include "platform/system/exceptions.h"

namespace game_utils_tests {
namespace {

using Quellbay::Utils::Callbacks::ActionList;
using Quellbay::Utils::Callbacks::ICallbackMembers;
using Quellbay::Utils::Callbacks::SelfRemovingCallbacks;
using Quellbay::Utils::Tracking::SmartOneShotAction;
using Quellbay::Utils::Tracking::SmartStartEndAction;

struct OneShotCase {
  const char* name;
  // Steps: 'a' subscribes through Action, 's' SubscribeOrCall, 'u' the same
  // with auto-unsubscribe, 't' triggers, 'r' resets. Each handler notes its
  // subscription's position.
  std::string steps;
  // Step positions in the order the handlers ran: "trst" gives {2}, because the subscription is
  // the step at index 2.
  std::vector<int> calls;
};

class OneShotTest : public ::testing::TestWithParam<OneShotCase> {};

TEST_P(OneShotTest, CallsSubscribersAsTheLatchDecides) {
  SmartOneShotAction action;
  std::vector<int> calls;
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    const int id = static_cast<int>(i);
    // The position is captured by value, so two subscriptions made by the same letter remain
    // distinguishable in the record.
    auto handler = [&calls, id] { calls.push_back(id); };
    switch (GetParam().steps[i]) {
      case 'a':
        action.Action += handler;
        break;
      case 's':
        action.SubscribeOrCall(handler, false);
        break;
      case 'u':
        action.SubscribeOrCall(handler, true);
        break;
      case 't':
        action.Trigger();
        break;
      case 'r':
        action.Reset();
        break;
    }
  }
  EXPECT_EQ(calls, GetParam().calls);
}

// In "atatt" the first trigger calls 0, the late addition at index 2 is called at once and stays
// subscribed, and the two remaining triggers call 0 and 2 each. "tst" shows the contrast: a late
// SubscribeOrCall runs its handler at once but does not keep it for the next trigger.
INSTANTIATE_TEST_SUITE_P(
    SmartOneShotAction, OneShotTest,
    ::testing::Values(OneShotCase{"EarlyHandlerOnceLateHandlerAtOnceAndAgain", "atatt", {0, 2, 0, 2, 0, 2}},
                      OneShotCase{"AutoUnsubscribeRunsOnceOverTwoTriggers", "utt", {0}},
                      OneShotCase{"WithoutAutoUnsubscribeEveryTrigger", "stt", {0, 0}},
                      OneShotCase{"SubscribeOrCallAfterTriggerOnlyAtOnce", "tst", {1}},
                      OneShotCase{"ResetQueuesLateSubscribersAgain", "trst", {2}},
                      OneShotCase{"SameHandlerTwiceIsTwoSubscriptions", "uut", {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SmartOneShotAction, AThrowingHandlerStopsTheListAndLeavesItUntriggered) {
  SmartOneShotAction action;
  std::vector<std::string> calls;
  action.Action += +[] { throw platform::InvalidOperationException("handler fails"); };
  action.Action += [&] { calls.push_back("second"); };
  EXPECT_THROW(action.Trigger(), platform::InvalidOperationException);
  // The latch is set only after the whole list has run, so an exception on the way leaves the
  // action as if it had not been triggered.
  EXPECT_FALSE(action.Triggered());
  action.SubscribeOrCall([&] { calls.push_back("late"); }, true);
  EXPECT_TRUE(calls.empty());  // queued, not called
}

TEST(SmartOneShotAction, AHandlerAddedWhileTriggeringWaitsForTheNextTrigger) {
  SmartOneShotAction action;
  std::vector<std::string> calls;
  // Held in a named Action because the removal further down needs a value equal to the one that
  // was added.
  platform::Action adder = [&] {
    calls.push_back("first");
    action.Action += [&] { calls.push_back("late"); };
  };
  action.Action += adder;
  action.Trigger();
  // The addition was neither called at once, since the latch was not yet set, nor picked up by the
  // pass already under way.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  // Without this removal the second trigger would note "first" again and add one more "late"
  // handler.
  action.Action -= adder;
  action.Trigger();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
  // Null is rejected up front, even though the action has triggered by now and would call the
  // handler at once.
  EXPECT_THROW(action.SubscribeOrCall(nullptr, false), platform::ArgumentNullException);
}

TEST(SmartStartEndAction, TellsALateSubscriberOfWhatAlreadyHappened) {
  struct Case {
    bool started, ended;
    std::vector<std::string> atOnce, afterBoth;
  };
  // The flags are independent, so End may come before Start. In the last row the subscriber hears
  // "end" at once and "start" when that phase follows.
  const Case cases[] = {
      {false, false, {}, {"start", "end"}},
      {true, false, {"start"}, {"start", "end"}},
      {true, true, {"start", "end"}, {"start", "end"}},
      {false, true, {"end"}, {"end", "start"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.started) + std::to_string(c.ended));
    SmartStartEndAction phase;
    if (c.started) phase.Start();
    if (c.ended) phase.End();
    std::vector<std::string> calls;
    // One callback hears both phases and tells them apart by its argument, which is true for the
    // end.
    phase.SubscribeOrCall(SmartStartEndAction::SmartStartEndActionCallback(
                              [&](bool ended) { calls.push_back(ended ? "end" : "start"); }),
                          true);
    EXPECT_EQ(calls, c.atOnce);
    if (!c.started) phase.Start();
    if (!c.ended) phase.End();
    EXPECT_EQ(calls, c.afterBoth);
    // Repeating both phases proves that the subscriber was dropped from each list, whether it had
    // been called at once or from the list.
    phase.Start();
    phase.End();
    EXPECT_EQ(calls, c.afterBoth);  // auto-unsubscribed
  }
}

TEST(SmartStartEndAction, FlagsAreSetBeforeTheHandlersRun) {
  SmartStartEndAction phase;
  std::vector<std::string> calls;
  // Subscribing from inside a start handler finds the start flag already set, so the start
  // callback runs at once; the end callback is queued and, without auto-unsubscribe, stays for
  // both End calls.
  phase.StartActions += [&] {
    phase.SubscribeOrCall([&] { calls.push_back("start at once"); }, [&] { calls.push_back("end"); }, false);
  };
  phase.Start();
  phase.End();
  phase.End();  // no reset: the list runs again
  EXPECT_EQ(calls, (std::vector<std::string>{"start at once", "end", "end"}));
}

// Stands in for a class that exposes its events by name. Returning null for an unknown name is
// what makes AddSelfRemoveAction throw.
struct Popup : ICallbackMembers {
  platform::Event<> OnClose;
  platform::Event<>* FindCallbackMember(std::string_view name) override {
    return name == "OnClose" ? &OnClose : nullptr;
  }
};

TEST(SelfRemovingCallbacks, EachAdditionRunsOnceAndRemovesOnlyItself) {
  Popup popup;
  int closes = 0;
  platform::Action onClose = [&] { ++closes; };
  // The same handler is added twice on purpose: each addition must remove its own entry and leave
  // the other to run, giving two closes in total.
  SelfRemovingCallbacks::AddSelfRemoveAction(onClose, popup, "OnClose");
  SelfRemovingCallbacks::AddSelfRemoveAction(onClose, popup, "OnClose");
  // This bystander must survive the removals, which is why one handler is still counted after the
  // first close.
  popup.OnClose += +[] {};
  popup.OnClose();
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(popup.OnClose.Count(), 1u);
  popup.OnClose();
  EXPECT_EQ(closes, 2);

  // Lacks ICallbackMembers, so there is no lookup by name at all; the result is the same exception
  // type as for an unknown name.
  struct NoCallbacks {
  } plain;
  try {
    SelfRemovingCallbacks::AddSelfRemoveAction(onClose, plain, "OnClose");
    ADD_FAILURE();
  } catch (const platform::NotSupportedException& e) {
    EXPECT_STREQ(e.what(), "This type of callback not supported");
  }
  EXPECT_THROW(SelfRemovingCallbacks::AddSelfRemoveAction(onClose, popup, "OnOpen"), platform::NotSupportedException);
}

TEST(SelfRemovingCallbacks, AHandlerListValueGetsTheWrapperAndTheRemoverItself) {
  ActionList list;
  int calls = 0;
  // Removal works by equality and acts on the current list through the reference. It must be
  // handed the wrapper stored in the list, as the caller's own lambda would match nothing.
  auto remove = [&](platform::Action handler) { std::erase(list, handler); };
  list = SelfRemovingCallbacks::AddSelfRemoveAction(list, [&] { ++calls; }, remove);
  list = SelfRemovingCallbacks::AddSelfRemoveAction(list, [&] { ++calls; }, remove);
  // The copy keeps the second wrapper callable while that wrapper erases itself from the live
  // list, and lets the check below identify the one left over.
  const ActionList snapshot = list;
  snapshot[1]();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0] == snapshot[0]);
  list[0]();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace game_utils_tests
