/*
 * Drives properties, subjects, operators, collections and dictionaries through their public
 * methods and compares what subscribers heard with the expected values, in order where a log is
 * kept. Notifications run inside the write that causes them, so a log can be checked on the next
 * line. The polling tests are the exception: there nothing is heard after the greeting until a
 * frame is advanced by hand. Callbacks write to locals by reference, so those locals are declared
 * before the subscriptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/frame_driver.h"
#include "platform/reactive/observe_every_value_changed.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_dictionary.h"
#include "platform/reactive/reactive_property.h"
#include "platform/reactive/subject.h"

namespace platform::reactive {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The 5 is the greeting. Writing 5 again is silent, the first 7 is heard, the second is silent,
// and the forced one is heard although equal. After the disposal the write of 9 still changes the
// value but adds nothing to the log.
TEST(ReactivePropertyTest, GreetsWithCurrentValueAndSkipsEqualWrites) {
  ReactiveProperty<int> score(5);
  std::vector<int> heard;
  auto subscription = score.Subscribe([&](int v) { heard.push_back(v); });
  score.SetValue(5);
  score.SetValue(7);
  score.SetValue(7);
  score.SetValueAndForceNotify(7);
  EXPECT_THAT(heard, ElementsAre(5, 7, 7));
  subscription->Dispose();
  score.SetValue(9);
  EXPECT_THAT(heard, ElementsAre(5, 7, 7));
  EXPECT_EQ(score.Value(), 9);
  EXPECT_TRUE(score.HasValue());
}

TEST(ReactivePropertyTest, SubscribersMayChangeTheListDuringANotification) {
  ReactiveProperty<int> value(0);
  std::vector<std::string> heard;
  // Declared ahead of the first subscription because its callback uses both. That callback already
  // runs once as a greeting, with 0, while they are unset; the test for 1 keeps it away from them.
  DisposablePtr second;
  DisposablePtr late;
  auto first = value.Subscribe([&](int v) {
    heard.push_back("first " + std::to_string(v));
    if (v == 1) {
      // The second observer is still in the snapshot being walked for 1, so only its cleared flag
      // keeps "second 1" out of the log.
      second->Dispose();
      // The value is stored before observers are told, so this greeting is already 1. The new
      // observer is not in the snapshot being walked, so it hears 1 once and not twice.
      late = value.Subscribe([&](int w) { heard.push_back("late " + std::to_string(w)); });
    }
  });
  second = value.Subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
  value.SetValue(1);
  value.SetValue(2);
  EXPECT_THAT(heard, ElementsAre("first 0", "second 0", "first 1", "late 1", "first 2", "late 2"));
}

TEST(ReactivePropertyTest, DisposeCompletesAndAStreamOutlivesItsProperty) {
  // A placeholder, needed because the real stream is assigned inside the scope and used after it.
  Observable<int> stream = Observable<int>([](ObserverPtr<int>) { return Disposable::Empty(); });
  bool completed = false;
  {
    ReactiveProperty<int> value(3);
    stream = value.Where([](int v) { return v > 0; });
    value.Subscribe([](int) {}, [&] { completed = true; });
    value.Dispose();
  }
  EXPECT_TRUE(completed);
  std::vector<int> heard;
  bool lateCompleted = false;
  // The property is gone by now, yet its shared core still answers. Its value 3 would pass the
  // filter, so the empty log shows that a closed property gives no greeting, only the completion.
  stream.Subscribe([&](int v) { heard.push_back(v); }, [&] { lateCompleted = true; });
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(lateCompleted);
}

TEST(ReactivePropertyTest, ReadOnlyPropertyHasNoValueUntilItsSourceDelivers) {
  Subject<int> source;
  ReadOnlyReactiveProperty<int> view(source);
  std::vector<int> heard;
  // Subscribed before there is a value, so there is no greeting; of 4, 4, 6 it then hears 4 and 6.
  auto early = view.Subscribe([&](int v) { heard.push_back(v); });
  EXPECT_FALSE(view.HasValue());
  EXPECT_THAT(heard, IsEmpty());
  source.OnNext(4);
  source.OnNext(4);
  source.OnNext(6);
  EXPECT_THAT(heard, ElementsAre(4, 6));
  std::vector<int> lateHeard;
  // Greeted with the latest value only, not with the earlier 4.
  auto late = view.Subscribe([&](int v) { lateHeard.push_back(v); });
  EXPECT_THAT(lateHeard, ElementsAre(6));
  EXPECT_EQ(view.Value(), 6);

  ReactiveProperty<std::string> name("a");
  // The source property greets the mirror during its construction, so the mirror has a value from
  // the start.
  ReadOnlyReactiveProperty<std::string> mirror(name);
  EXPECT_TRUE(mirror.HasValue());
  name.SetValue("b");
  EXPECT_EQ(mirror.Value(), "b");
  // Ends the link to the source but keeps the last value, so "c" does not arrive and "b" remains.
  mirror.Dispose();
  name.SetValue("c");
  EXPECT_EQ(mirror.Value(), "b");
}

TEST(OperatorsTest, EachOperatorAndPerSubscriptionState) {
  Subject<int> source;
  std::vector<int> where, select, skip, distinct, scan;
  std::vector<std::string> text;
  auto d1 = source.Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) { where.push_back(v); });
  auto d2 = source.Select([](int v) { return v * 10; }).Subscribe([&](int v) { select.push_back(v); });
  auto d3 = source.Skip(2).Subscribe([&](int v) { skip.push_back(v); });
  auto d4 = source.DistinctUntilChanged().Subscribe([&](int v) { distinct.push_back(v); });
  auto d5 = source.Scan(0, [](int acc, int v) { return acc + v; }).Subscribe([&](int v) { scan.push_back(v); });
  auto d6 = source.Select([](int v) { return std::to_string(v); }).Where([](const std::string& s) { return s != "2"; })
                .Subscribe([&](const std::string& s) { text.push_back(s); });
  // For 1, 2, 2, 3, 3, 4: Skip(2) drops the 1 and the first 2, while DistinctUntilChanged drops
  // only a value equal to the one just before it.
  for (int v : {1, 2, 2, 3, 3, 4}) source.OnNext(v);
  EXPECT_THAT(where, ElementsAre(2, 2, 4));
  EXPECT_THAT(select, ElementsAre(10, 20, 20, 30, 30, 40));
  EXPECT_THAT(skip, ElementsAre(2, 3, 3, 4));
  EXPECT_THAT(distinct, ElementsAre(1, 2, 3, 4));
  // Each running sum is delivered, starting with 0 + 1; the seed 0 itself is not.
  EXPECT_THAT(scan, ElementsAre(1, 3, 5, 8, 11, 15));
  // The filter sits after the conversion and so compares strings; both "2" entries fall out.
  EXPECT_THAT(text, ElementsAre("1", "3", "3", "4"));

  // A second subscription to the same chain starts its own count.
  auto skipping = source.Skip(1);
  std::vector<int> a, b;
  auto s1 = skipping.Subscribe([&](int v) { a.push_back(v); });
  source.OnNext(5);
  // The first subscription has used up its skip on 5. This one starts afresh and spends its own on
  // 6, so the first hears 6 and 7, the second only 7.
  auto s2 = skipping.Subscribe([&](int v) { b.push_back(v); });
  source.OnNext(6);
  source.OnNext(7);
  EXPECT_THAT(a, ElementsAre(6, 7));
  EXPECT_THAT(b, ElementsAre(7));
}

TEST(SubjectTest, EndsReachLateSubscribersAndUnhandledErrorsAreRethrown) {
  Subject<int> source;
  std::exception_ptr seen;
  auto handled = source.Subscribe([](int) {}, [&](std::exception_ptr e) { seen = e; });
  // This subscriber gives no error callback, so the error is thrown again out of the OnError call
  // that delivered it.
  auto unhandled = source.Subscribe([](int) {});
  EXPECT_THROW(source.OnError(std::make_exception_ptr(std::runtime_error("boom"))), std::runtime_error);

  Subject<Unit> done;
  // Ended before anyone subscribed: the later subscriber is completed at once and is not stored,
  // which is why HasObservers stays false.
  done.OnCompleted();
  bool completed = false;
  done.Subscribe([](const Unit&) {}, [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_FALSE(done.HasObservers());
}

// One object observing two streams: the lists hold their observers untyped,
// and each must hand values and ends back to the right typed face.
class TwoStreamObserver final : public IObserver<int>, public IObserver<std::string> {
 public:
  void OnNext(const int& value) override { log.push_back("int " + std::to_string(value)); }
  void OnNext(const std::string& value) override { log.push_back("text " + value); }
  // This override and the next serve both base interfaces at once, so the log shows that an end
  // came but not from which stream.
  void OnError(std::exception_ptr) override { log.push_back("error"); }
  void OnCompleted() override { log.push_back("completed"); }
  std::vector<std::string> log;
};

TEST(SubjectTest, AnObserverOfTwoStreamsHearsEachThroughItsOwnFace) {
  auto observer = std::make_shared<TwoStreamObserver>();
  Subject<int> numbers;
  Subject<std::string> texts;
  // The conversion names which of the two interfaces this list is to hold; the next line picks the
  // other one for the same object.
  auto a = numbers.Subscribe(ObserverPtr<int>(observer));
  auto b = texts.Subscribe(ObserverPtr<std::string>(observer));
  numbers.OnNext(4);
  texts.OnNext("four");
  // Ends only the text stream. The same object still hears 5 from the numbers, and its own OnError
  // takes the error, so nothing is thrown.
  texts.OnCompleted();
  numbers.OnNext(5);
  numbers.OnError(std::make_exception_ptr(std::runtime_error("boom")));
  EXPECT_THAT(observer->log, ElementsAre("int 4", "text four", "completed", "int 5", "error"));
}

// Unique insertion through the one hook covers both Add and Insert.
class UniqueInts final : public ReactiveCollection<int> {
 protected:
  void InsertItem(size_t index, int item) override {
    // Returning without calling the base version rejects the item: the list is unchanged and
    // neither an add nor a count is announced.
    if (Contains(item)) return;
    ReactiveCollection<int>::InsertItem(index, item);
  }
};

TEST(ReactiveCollectionTest, AnnouncesChangesAndCountsThroughOneInsertionHook) {
  UniqueInts items;
  std::vector<std::string> log;
  auto add = items.ObserveAdd().Subscribe([&](const CollectionAddEvent<int>& e) {
    log.push_back("add " + std::to_string(e.Index) + ":" + std::to_string(e.Value));
  });
  auto remove = items.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<int>& e) {
    log.push_back("remove " + std::to_string(e.Index) + ":" + std::to_string(e.Value));
  });
  auto replace = items.ObserveReplace().Subscribe([&](const CollectionReplaceEvent<int>& e) {
    log.push_back("replace " + std::to_string(e.OldValue) + ">" + std::to_string(e.NewValue));
  });
  auto move = items.ObserveMove().Subscribe([&](const CollectionMoveEvent<int>& e) {
    log.push_back("move " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex));
  });
  auto reset = items.ObserveReset().Subscribe([&](const Unit&) { log.push_back("reset"); });
  auto count = items.ObserveCountChanged().Subscribe([&](size_t n) { log.push_back("count " + std::to_string(n)); });

  // The list goes [1], then [2, 1] with both repeated 1s rejected. Set writes 2 over 2 and is
  // announced, Move gives [1, 2], and so Remove(1) reports index 0. The failed Remove(9) leaves no
  // trace, and the second Clear announces a reset without a count.
  items.Add(1);
  items.Add(1);
  items.Insert(0, 2);
  items.Insert(0, 1);
  items.Set(0, 2);
  items.Move(0, 1);
  EXPECT_TRUE(items.Remove(1));
  EXPECT_FALSE(items.Remove(9));
  items.Clear();
  items.Clear();
  EXPECT_THAT(log, ElementsAre("add 0:1", "count 1", "add 0:2", "count 2", "replace 2>2", "move 0>1", "remove 0:1",
                               "count 1", "reset", "count 0", "reset"));
  // The list is empty here, so 0 is the only index Insert accepts.
  EXPECT_THROW(items.Insert(1, 5), ArgumentOutOfRangeException);

  ReactiveCollection<int> filled{1, 2, 3};
  std::vector<size_t> counts;
  // Asking for the current count puts 3 first in the log, before the 2 that follows the removal.
  auto current = filled.ObserveCountChanged(true).Subscribe([&](size_t n) { counts.push_back(n); });
  filled.RemoveAt(0);
  EXPECT_THAT(counts, ElementsAre(3u, 2u));
}

TEST(ReactiveDictionaryTest, StreamsAndTheIndexerReplacingEqualValues) {
  ReactiveDictionary<int, std::string> cards;
  std::vector<std::string> log;
  auto add = cards.ObserveAdd().Subscribe([&](const DictionaryAddEvent<int, std::string>& e) {
    log.push_back("add " + std::to_string(e.Key) + "=" + e.Value);
  });
  auto remove = cards.ObserveRemove().Subscribe([&](const DictionaryRemoveEvent<int, std::string>& e) {
    log.push_back("remove " + std::to_string(e.Key) + "=" + e.Value);
  });
  auto replace = cards.ObserveReplace().Subscribe([&](const DictionaryReplaceEvent<int, std::string>& e) {
    log.push_back("replace " + std::to_string(e.Key) + "=" + e.OldValue + ">" + e.NewValue);
  });
  auto reset = cards.ObserveReset().Subscribe([&](const Unit&) { log.push_back("reset"); });
  auto count = cards.ObserveCountChanged().Subscribe([&](size_t n) { log.push_back("count " + std::to_string(n)); });

  cards.Add(3, "c");
  // Key 1 is absent, so this write is announced as an add; the next two find it and are announced
  // as replaces, the first of them with equal values.
  cards.Set(1, "a");
  cards.Set(1, "a");
  cards.Set(1, "b");
  // Thrown before anything is changed, so the log has no entry for it and key 3 keeps "c".
  EXPECT_THROW(cards.Add(3, "x"), ArgumentException);
  EXPECT_TRUE(cards.Remove(3));
  EXPECT_FALSE(cards.Remove(3));
  cards.Clear();
  EXPECT_THAT(log, ElementsAre("add 3=c", "count 1", "add 1=a", "count 2", "replace 1=a>a", "replace 1=a>b",
                               "remove 3=c", "count 1", "reset", "count 0"));
  EXPECT_THROW(cards.At(1), KeyNotFoundException);
}

TEST(ReactiveDictionaryTest, EnumeratesInInsertionOrder) {
  ReactiveDictionary<int, int> d;
  // The order starts as 5, 1, 9, 3. Removing 1 leaves 5, 9, 3; the new key 7 goes to the end, and
  // writing 5 again changes its value but not its place in front.
  for (int k : {5, 1, 9, 3}) d.Add(k, k * 10);
  d.Remove(1);
  d.Set(7, 70);
  d.Set(5, 55);
  const IReadOnlyReactiveDictionary<int, int>& view = d;
  EXPECT_EQ(view.ToVector(), (std::vector<std::pair<int, int>>{{5, 55}, {9, 90}, {3, 30}, {7, 70}}));
  int value = 0;
  EXPECT_TRUE(view.TryGetValue(9, value));
  EXPECT_EQ(value, 90);
  EXPECT_FALSE(view.TryGetValue(1, value));
}

TEST(ObserveEveryValueChangedTest, PollsOncePerFrameAndCompletesWhenTheSourceIsGone) {
  struct Model {
    int level = 1;
  };
  auto model = std::make_shared<Model>();
  std::vector<int> heard;
  bool completed = false;
  auto subscription = ObserveEveryValueChanged(model, [](const Model& m) { return m.level; })
                          .Subscribe([&](int v) { heard.push_back(v); }, [&] { completed = true; });
  // Both writes fall between two frames, so the 2 is never seen. The first tick finds 3, and the
  // second finds no change and stays silent.
  model->level = 2;
  model->level = 3;
  EXPECT_THAT(heard, ElementsAre(1));
  FrameTick::Tick();
  FrameTick::Tick();
  model->level = 4;
  FrameTick::Tick();
  EXPECT_THAT(heard, ElementsAre(1, 3, 4));
  // Releases the test's only reference. The next tick can report completion only if the stream
  // does not keep the model alive itself.
  model.reset();
  FrameTick::Tick();
  EXPECT_TRUE(completed);

  int counter = 0;
  std::vector<int> polled;
  // This form takes just a getter and has no source object whose end could complete it, so the
  // test disposes it. It hears 0 as the greeting and 1 at the tick, but not the later 2.
  auto getter = ObserveEveryValueChanged([&] { return counter; }).Subscribe([&](int v) { polled.push_back(v); });
  counter = 1;
  FrameTick::Tick();
  getter->Dispose();
  counter = 2;
  FrameTick::Tick();
  EXPECT_THAT(polled, ElementsAre(0, 1));
}

TEST(ObserveEveryValueChangedTest, RunsOnTheUpdatePhaseOfTheLiveFrameLoop) {
  // While a driver exists, a bare tick does not poll: the log still holds only 1 after it, and the
  // 2 arrives with the first Step.
  engine::FrameDriver driver;
  int level = 1;
  std::vector<int> heard;
  auto subscription = ObserveEveryValueChanged([&] { return level; }).Subscribe([&](int v) { heard.push_back(v); });
  level = 2;
  FrameTick::Tick();
  EXPECT_THAT(heard, ElementsAre(1));
  driver.Step();
  level = 3;
  driver.Step();
  // Nothing changed since the previous step, so this one must add no second 3.
  driver.Step();
  EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

TEST(SubjectThreadsTest, SubscribeAndDisposeFromOtherThreadsWhileFiring) {
  Subject<int> source;
  std::atomic<long> total{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Each thread keeps subscribing and disposing while the main thread sends, so the observer
    // list is replaced again and again during the walks over it.
    threads.emplace_back([&] {
      while (!stop.load()) {
        auto s = source.Subscribe([&](int v) { total.fetch_add(v); });
        s->Dispose();
      }
    });
  }
  // Subscribed before the first value and not disposed during the loop, so it alone adds 20000.
  auto kept = source.Subscribe([&](int v) { total.fetch_add(v); });
  for (int i = 0; i < 20000; ++i) source.OnNext(1);
  stop = true;
  // The threads use locals of this test by reference and must have finished before those go out of
  // scope.
  for (auto& t : threads) t.join();
  // A lower bound, because how many values the short subscriptions catch depends on timing.
  EXPECT_GE(total.load(), 20000);
}

}  // namespace
}  // namespace platform::reactive
