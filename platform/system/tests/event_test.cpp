/*
 * Checks when two delegates count as equal and how an event uses that to raise, add and remove
 * handlers. Listeners write their names to a shared trace, so the order of calls can be compared
 * as a list. Later tests change the event from inside a handler, through subscription handles that
 * may outlive it, and from several threads at once.
 */
#include "platform/system/event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace platform {
namespace {

struct Listener {
  std::vector<std::string>* trace;
  std::string name;
  void OnFired() { trace->push_back(name); }
  void OnValue(int) { trace->push_back(name + "#"); }
};

void FreeHandler() {}
void OtherFreeHandler() {}

TEST(Delegate, EqualityFollowsObjectAndMethodOrFunctionOrTheSharedToken) {
  std::vector<std::string> trace;
  Listener a{&trace, "a"}, b{&trace, "b"};
  EXPECT_EQ(Action(&a, &Listener::OnFired), Action(&a, &Listener::OnFired));
  EXPECT_FALSE(Action(&a, &Listener::OnFired) == Action(&b, &Listener::OnFired));
  EXPECT_EQ(Action(&FreeHandler), Action(&FreeHandler));
  EXPECT_FALSE(Action(&FreeHandler) == Action(&OtherFreeHandler));

  int calls = 0;
  // A lambda has no address to compare, so equality follows the token that copies share. The same
  // lambda text written again makes a different delegate.
  Action lambda = [&calls] { ++calls; };
  Action copy = lambda;
  EXPECT_EQ(lambda, copy);
  EXPECT_FALSE(lambda == Action([&calls] { ++calls; }));
  copy();
  EXPECT_EQ(calls, 1);

  const int key = 0;
  // Bound delegates compare by object and key; the two callables differ and are ignored.
  EXPECT_EQ(Action::Bind(&a, &key, [] {}), Action::Bind(&a, &key, [&calls] { ++calls; }));
  EXPECT_TRUE(Action() == nullptr);
  EXPECT_THROW(Action()(), NullReferenceException);
}

TEST(Event, RaisesInOrderAndRemovalTakesTheLastEqualEntry) {
  std::vector<std::string> trace;
  Listener a{&trace, "a"}, b{&trace, "b"};
  Event<> event;
  event += Action(&a, &Listener::OnFired);
  event += Action(&b, &Listener::OnFired);
  event += Action(&a, &Listener::OnFired);
  event();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a"}));

  trace.clear();
  // From a, b, a the last a goes, leaving a, b; taking the first would leave b, a. The third
  // removal finds no a and returns false.
  EXPECT_TRUE(event.Remove(Action(&a, &Listener::OnFired)));
  event();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(event.Remove(Action(&a, &Listener::OnFired)));
  EXPECT_FALSE(event.Remove(Action(&a, &Listener::OnFired)));
  EXPECT_EQ(event.Count(), 1u);

  Event<int> typed;
  typed += Delegate<void(int)>(&b, &Listener::OnValue);
  trace.clear();
  typed(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"b#"}));
}

TEST(Event, ChangesFromInsideAHandlerApplyFromTheNextRaise) {
  Event<> event;
  std::vector<std::string> trace;
  // Declared ahead of the handler that captures it by reference, and assigned before the first
  // raise, so the handler can dispose its own subscription.
  DisposablePtr self;
  Action added = [&] { trace.push_back("added"); };
  self = event.Add([&] {
    trace.push_back("once");
    self->Dispose();
    event += added;
  });
  event += [&] { trace.push_back("second"); };
  event();
  EXPECT_EQ(trace, (std::vector<std::string>{"once", "second"}));
  event();
  // The second raise no longer has "once", and "added" runs last because it joined the end of the
  // list.
  EXPECT_EQ(trace, (std::vector<std::string>{"once", "second", "second", "added"}));
}

TEST(Event, SubscriptionHandlesRemoveTheirOwnEntryOnlyAndOutliveTheEvent) {
  int calls = 0;
  Action handler = [&] { ++calls; };
  DisposablePtr late;
  {
    Event<> event;
    auto first = event.Add(handler);
    auto second = event.Add(handler);
    first->Dispose();
    // Both entries hold equal handlers, so a repeated Dispose that removed by equality would take
    // the second one too and leave no calls.
    first->Dispose();
    event();
    EXPECT_EQ(calls, 1);
    late = second;
  }
  // The event is already destroyed here, so the handle must cope without it.
  late->Dispose();
}

TEST(Event, AddAndRemoveFromOtherThreadsWhileRaising) {
  Event<> event;
  std::atomic<int> calls{0};
  std::atomic<bool> stop{false};
  std::thread raiser([&] {
    while (!stop) event();
  });
  std::vector<std::thread> editors;
  for (int t = 0; t < 3; ++t)
    editors.emplace_back([&] {
      for (int i = 0; i < 300; ++i) {
        auto handle = event.Add([&] { ++calls; });
        handle->Dispose();
      }
    });
  // The editors are joined before the raiser is told to stop, so raising overlaps all their
  // changes. How many calls land depends on timing, so only the final count of handlers is
  // checked.
  for (auto& editor : editors) editor.join();
  stop = true;
  raiser.join();
  EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
}  // namespace platform
