/*
 * Exercises the reactive helpers by feeding them changes and comparing what subscribers hear, in
 * what order and how often, with literal lists. Sources are plain subjects, properties,
 * collections and dictionaries built in each test, so a helper's output can be traced to the calls
 * just above it. Most helpers react within the call that changes the source; the double-buffered
 * property waits for a frame phase, so its tests step an engine. Several tests end by disposing
 * the helper and changing the source again, which shows that the subscription is gone while the
 * last values stay readable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "libs/game_utils/bipolar_reactive_property_decorator.h"
#include "libs/game_utils/collections_extensions.h"
#include "libs/game_utils/double_buffered_reactive_property.h"
#include "libs/game_utils/reactive_dictionary_filter.h"
#include "libs/game_utils/reactive_dictionary_observer.h"
#include "libs/game_utils/reactive_extensions.h"
#include "libs/game_utils/reactive_unique_collection.h"
#include "libs/game_utils/tests/frame_test_support.h"
#include "platform/reactive/subject.h"

namespace game_utils_tests {
namespace {

using platform::reactive::ReactiveDictionary;
using platform::reactive::ReactiveProperty;
using platform::reactive::Subject;
using Quellbay::Utils::ReactiveExtensions;

// Enabled is the part the tests project out; Visits lets two states differ while that part stays
// the same.
struct EntryState {
  bool Enabled = false;
  int Visits = 0;
  bool operator==(const EntryState&) const = default;
};

bool IsEnabled(const EntryState& state) { return state.Enabled; }

// A Subject has no current value, so the leading false states pass unheard: false, false, true,
// true, false yields only true at the third state and false at the fifth.
TEST(ReactiveExtensions, SubstateReportsOnlyTheTransitionsThatPass) {
  Subject<EntryState> states;
  std::vector<bool> heard;
  auto subscription = ReactiveExtensions::Substate(states, IsEnabled).Subscribe([&](bool on) { heard.push_back(on); });
  for (bool enabled : {false, false, true, true, false}) states.OnNext({enabled, static_cast<int>(heard.size())});
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  // A property does have a current value, so subscribing reports its sub-state, true, at once.
  ReactiveProperty<EntryState> current(EntryState{true, 3});
  heard.clear();
  auto greeted = ReactiveExtensions::Substate(current, IsEnabled).Subscribe([&](bool on) { heard.push_back(on); });
  current.SetValue({true, 4});  // the sub-state stays: nothing
  EXPECT_EQ(heard, (std::vector<bool>{true}));

  // The optional predicate replaces the default choice of which transitions pass. This one accepts
  // everything, so the current true is heard first and the later false follows.
  std::vector<bool> everyState;
  auto every = ReactiveExtensions::Substate(current, IsEnabled, [](bool, bool) { return true; })
                   .Subscribe([&](bool on) { everyState.push_back(on); });
  current.SetValue({false, 4});
  EXPECT_EQ(everyState, (std::vector<bool>{true, false}));
}

// The reported index equals the count before the insertion, here 2 for a collection holding two
// items.
TEST(ReactiveExtensions, InsertToTheEndReportsAnAdditionAtTheEnd) {
  platform::reactive::ReactiveCollection<int> collection{1, 2};
  std::vector<size_t> indexes;
  auto subscription = collection.ObserveAdd().Subscribe([&](const auto& e) { indexes.push_back(e.Index); });
  ReactiveExtensions::InsertToTheEnd(collection, 3);
  EXPECT_EQ(indexes, (std::vector<size_t>{2}));
  EXPECT_EQ(collection.Items(), (std::vector<int>{1, 2, 3}));
}

// The inputs are fixture members, so they outlive every buffered property that a test body
// subscribes to them.
class DoubleBufferedTest : public FrameTest {
 protected:
  ReactiveProperty<int> firstInput{0};
  ReactiveProperty<int> secondInput{0};
};

// Writes to the inputs stay invisible until the chosen phase. Of 1, 2 and 3 only 3 is published,
// together with the 9 from the other input.
TEST_F(DoubleBufferedTest, AppliesTheLatestInputsOnceAtTheChosenPhase) {
  Quellbay::Utils::DoubleBufferedReactiveProperty<int, int> buffered(firstInput, secondInput,
                                                                     platform::async::FramePhase::PostLateUpdate);
  std::vector<std::string> heard;
  auto first = buffered.First().Subscribe([&](int v) { heard.push_back("first " + std::to_string(v)); });
  auto second = buffered.Second().Subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
  engine.Step();  // the update scheduled by the greetings changes nothing
  heard.clear();

  for (int v : {1, 2, 3}) firstInput.SetValue(v);
  secondInput.SetValue(9);
  // Starting at -1 proves that the handler ran: it must overwrite this with 0, because LateUpdate
  // comes before PostLateUpdate and the buffered value is still the old one.
  int seenAtLateUpdate = -1;
  engine.OnLateUpdate += [&] { seenAtLateUpdate = buffered.First().Value(); };
  EXPECT_EQ(buffered.First().Value(), 0);
  engine.Step();
  EXPECT_EQ(seenAtLateUpdate, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 3", "second 9"}));

  heard.clear();
  firstInput.SetValue(4);
  engine.Step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 4"}));  // Second rewritten unchanged: silent
}

// The first write leaves an update pending when the object is destroyed, and the second checks
// that the input no longer reaches it. Two steps carry the engine past EndOfFrame, where a
// leftover update would run; the log must stay empty.
TEST_F(DoubleBufferedTest, DestroyingItWithAPendingUpdateLeavesNothingBehind) {
  auto buffered = std::make_unique<Quellbay::Utils::DoubleBufferedReactiveProperty<int, int>>(
      firstInput, secondInput, platform::async::FramePhase::EndOfFrame);
  firstInput.SetValue(5);
  buffered.reset();
  firstInput.SetValue(6);
  engine.Step(2);
  EXPECT_TRUE(log->Entries().empty());
}

// The original property receives the logical AND of two inputs. Setting the first alone publishes
// nothing, setting the second turns the result true, and clearing the first turns it false while
// the second input keeps its own true.
TEST(BipolarReactivePropertyDecorator, PublishesTheSecondInputOnlyWhileTheFirstHolds) {
  ReactiveProperty<bool> original(false);
  Quellbay::Utils::BipolarReactivePropertyDecorator decorator(original);
  std::vector<bool> heard;
  auto subscription = decorator.Subscribe([&](bool v) { heard.push_back(v); });
  decorator.SetValue(true);
  EXPECT_FALSE(original.Value());
  decorator.SetSecondValue(true);
  EXPECT_TRUE(original.Value());
  EXPECT_TRUE(decorator.Value());
  decorator.SetValue(false);
  EXPECT_FALSE(original.Value());
  EXPECT_TRUE(decorator.SecondValue());
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

using Dictionary = ReactiveDictionary<int, int>;
using Entries = std::vector<std::pair<int, int>>;

// Entries present at construction trigger no handler and are available only through
// EnumerateDictionary. Each change calls its specific handler first, then the snapshot handler
// with the contents after the change. Clear reports no removal per key, just an empty snapshot,
// which makes seven calls in total.
TEST(ReactiveDictionaryObserver, ForwardsEachChangeAndASnapshotAfterIt) {
  Dictionary source;
  source.Add(1, 10);
  std::vector<std::string> calls;
  auto note = [&](std::string what) { calls.push_back(std::move(what)); };
  Quellbay::Utils::ReactiveDictionaryObserver<int, int> observer(
      source, [&](int k, int v) { note("add " + std::to_string(k) + "=" + std::to_string(v)); },
      [&](int k, int) { note("remove " + std::to_string(k)); },
      [&](int k, int o, int n) { note("replace " + std::to_string(k) + " " + std::to_string(o) + ">" + std::to_string(n)); },
      [&](const Entries& all) { note("snapshot of " + std::to_string(all.size())); });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(observer.EnumerateDictionary(), (Entries{{1, 10}}));

  source.Add(2, 20);
  source.Set(1, 11);
  source.Remove(2);
  source.Clear();
  EXPECT_EQ(calls, (std::vector<std::string>{"add 2=20", "snapshot of 2", "replace 1 10>11", "snapshot of 2",
                                             "remove 2", "snapshot of 1", "snapshot of 0"}));
  observer.Dispose();
  source.Add(3, 30);
  EXPECT_EQ(calls.size(), 7u);

  // Handlers may be left empty; changes are then reported through the snapshot alone.
  int snapshots = 0;
  Quellbay::Utils::ReactiveDictionaryObserver<int, int> onlySnapshots(source, {}, {}, {},
                                                                     [&](const Entries&) { ++snapshots; });
  source.Add(4, 40);
  EXPECT_EQ(snapshots, 1);
}

// The filtered dictionary is itself observable, so a second filter can be chained on it and
// follows each change that the first one makes.
TEST(ReactiveDictionaryFilter, KeepsThePassingEntriesInStepAndReevaluatesOnRequest) {
  Dictionary source;
  source.Add(1, 2);
  source.Add(2, 3);
  source.Add(3, 4);
  std::set<int> location{1, 2, 3, 4};  // state outside the entries
  Quellbay::Utils::ReactiveDictionaryFilter<int, int> evens(
      source, [&](int key, int value) { return value % 2 == 0 && location.count(key) != 0; });
  Quellbay::Utils::ReactiveDictionaryFilter<int, int> chained(evens.FilteredDictionary(),
                                                              [](int, int value) { return value > 2; });
  EXPECT_EQ(evens.FilteredDictionary().ToVector(), (Entries{{1, 2}, {3, 4}}));
  EXPECT_EQ(chained.FilteredDictionary().ToVector(), (Entries{{3, 4}}));

  // A replacement in the source can become a removal or an addition in the output. Key 2 went from
  // 3 to 6 and enters after key 3, because it is newly added there rather than restored to its
  // source position.
  source.Set(1, 5);  // now fails: removed
  source.Set(2, 6);  // now passes: added
  source.Add(4, 8);
  EXPECT_EQ(evens.FilteredDictionary().ToVector(), (Entries{{3, 4}, {2, 6}, {4, 8}}));

  // The predicate holds this set by reference, but assigning to it raises no dictionary event, so
  // key 3 stays in the output until Reevaluate. Adding key 5 with the odd value 1 changes nothing
  // in the output either.
  location = {2, 4, 5};
  source.Add(5, 1);
  std::vector<int> replaced;
  auto replaces = evens.FilteredDictionary().ObserveReplace().Subscribe(
      [&](const auto& e) { replaced.push_back(e.Key); });
  // Drops key 3, which has left the set, and writes keys 2 and 4 again. Subscribers therefore get
  // replace events even for unchanged values, and the chained filter loses key 3 as well.
  evens.Reevaluate();
  EXPECT_EQ(evens.FilteredDictionary().ToVector(), (Entries{{2, 6}, {4, 8}}));
  EXPECT_EQ(replaced, (std::vector<int>{2, 4}));  // stored again, same value
  EXPECT_EQ(chained.FilteredDictionary().ToVector(), (Entries{{2, 6}, {4, 8}}));

  // Disposal stops the tracking but keeps the contents: key 2 remains after the source has removed
  // it.
  evens.Dispose();
  source.Remove(2);
  EXPECT_EQ(evens.FilteredDictionary().ToVector(), (Entries{{2, 6}, {4, 8}}));

  Dictionary empty;
  Quellbay::Utils::ReactiveDictionaryFilter<int, int> none(empty, [](int, int) { return false; });
  empty.Add(1, 1);
  EXPECT_EQ(none.FilteredDictionary().Count(), 0u);
}

// Equality by value is what lets the collection recognise a second {7} as one it already holds.
struct PendingFishReward {
  uint16_t FishId;
  bool operator==(const PendingFishReward&) const = default;
};

// Each accepted item causes two notifications, one for the addition and one for the count. Only
// the first 7 and the 8 are accepted, giving 2 + 2 = 4; both Add and Insert refuse the repeated 7
// silently.
TEST(ReactiveUniqueCollection, RefusesAnItemItHoldsWithoutAnyNotification) {
  Quellbay::Utils::ReactiveUniqueCollection<PendingFishReward> rewards;
  int notifications = 0;
  auto adds = rewards.ObserveAdd().Subscribe([&](const auto&) { ++notifications; });
  auto counts = rewards.ObserveCountChanged().Subscribe([&](size_t) { ++notifications; });
  rewards.Add({7});
  rewards.Add({7});
  rewards.Insert(0, {7});
  rewards.Insert(0, {8});
  EXPECT_EQ(rewards.Items(), (std::vector<PendingFishReward>{{8}, {7}}));
  EXPECT_EQ(notifications, 4);
}

// Track stores the disposable in the list and returns the same pointer, so a property can be
// created and registered in one expression. The local pointer keeps the property readable after
// the list has disposed it, frozen at 3.
TEST(CollectionsExtensions, TrackKeepsDisposablesAndHandsPropertiesBack) {
  std::vector<platform::DisposablePtr> tracked;
  bool disposed = false;
  Quellbay::Utils::CollectionsExtensions::Track(platform::Disposable::Create([&] { disposed = true; }), tracked);
  ReactiveProperty<int> source(3);
  auto mirrored = Quellbay::Utils::CollectionsExtensions::Track(
      std::make_shared<platform::reactive::ReadOnlyReactiveProperty<int>>(source), tracked);
  EXPECT_EQ(mirrored->Value(), 3);
  ASSERT_EQ(tracked.size(), 2u);
  EXPECT_EQ(tracked[1], mirrored);
  Quellbay::Utils::CollectionsExtensions::DisposeAndClean(tracked);
  EXPECT_TRUE(disposed);
  source.SetValue(4);
  EXPECT_EQ(mirrored->Value(), 3);  // its subscription went with the list
}

}  // namespace
}  // namespace game_utils_tests
