/*
 * Pins down the collection helpers in cases where a simpler implementation would differ: lists
 * changed while they are walked, failures half way, empty input and sequences without an index.
 * Random picks are checked against a fixed seed by range or permutation, because the exact order
 * is not part of the promise. Where the exact shuffle order matters, a scripted provider replaces
 * the random one and records the ranges it was asked for.
 */
#include "libs/game_utils/collections_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <numeric>

#include "platform/engine/engine_random.h"

namespace Quellbay::Utils {
namespace {

// Counts through a reference, so the total can still be read after the list has dropped its
// elements.
struct Counter : platform::IDisposable {
  explicit Counter(int& n) : count(n) {}
  void Dispose() override { ++count; }
  int& count;
};

TEST(CollectionsExtensions, DisposeAndCleanSkipsNullsAndStopsAtAFailure) {
  int disposed = 0;
  std::vector<platform::DisposablePtr> list{std::make_shared<Counter>(disposed), nullptr,
                                            std::make_shared<Counter>(disposed)};
  CollectionsExtensions::DisposeAndClean(list);
  EXPECT_EQ(disposed, 2);
  EXPECT_TRUE(list.empty());

  list = {platform::Disposable::Create([] { throw platform::InvalidOperationException("boom"); }),
          std::make_shared<Counter>(disposed)};
  // The first element throws, so the second is not reached: the count stays at 2 from the part
  // above, and the list keeps both elements.
  EXPECT_THROW(CollectionsExtensions::DisposeAndClean(list), platform::InvalidOperationException);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(disposed, 2);

  // A disposal that empties the list is a modification, and must not free
  // the element while it runs.
  list = {platform::Disposable::Create([&] { list.clear(); }), nullptr};
  EXPECT_THROW(CollectionsExtensions::DisposeAndClean(list), platform::InvalidOperationException);
}

TEST(CollectionsExtensions, ForEachVisitsAppendedElementsAndAddIntoListGroups) {
  std::vector<int> list{1, 2};
  std::vector<std::pair<int, int>> seen;
  // Visiting 1 appends 3 and visiting 2 appends 4; those two append nothing, which ends the loop.
  // `v` is a copy, so it survives a reallocation by push_back.
  CollectionsExtensions::ForEach(list, [&](int v, int i) {
    seen.emplace_back(v, i);
    if (v < 3) list.push_back(v + 2);
  });
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {4, 3}}));
  EXPECT_THROW(CollectionsExtensions::ForEach(list, std::function<void(int)>()), platform::ArgumentNullException);

  std::unordered_map<std::type_index, std::vector<std::string>> groups;
  CollectionsExtensions::AddIntoList(groups, typeid(int), std::string("a"));
  CollectionsExtensions::AddIntoList(groups, typeid(int), std::string("b"));
  CollectionsExtensions::AddIntoList(groups, typeid(float), std::string("c"));
  EXPECT_EQ(groups[typeid(int)], (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(groups.size(), 2u);
}

TEST(CollectionsExtensions, RandomPicksAnElementAndRefusesAnEmptySequence) {
  platform::engine::Random::InitState(3);
  // A std::list has no operator[], so the pick has to work by walking the sequence.
  const std::list<int> notIndexable{4, 5, 6};
  for (int i = 0; i < 50; ++i) {
    const int v = CollectionsExtensions::Random(notIndexable);
    EXPECT_TRUE(v >= 4 && v <= 6);
  }
  EXPECT_EQ(CollectionsExtensions::Random(std::vector<int>{9}), 9);
  EXPECT_THROW(CollectionsExtensions::Random(std::vector<int>{}), platform::InvalidOperationException);
}

struct FixedDraws : IRandomProvider<int> {
  std::vector<std::pair<int, int>> calls;
  // `max` is exclusive, as the recorded ranges show: {0, 4} covers the indices 0 to 3.
  int Next(int min, int max) override {
    calls.emplace_back(min, max);
    return max - 1;  // always the last remaining element
  }
};

TEST(CollectionsExtensions, ShuffleIsLazyAndYieldsAPermutation) {
  FixedDraws draws;
  std::vector<int> source{1, 2, 3};
  auto shuffled = CollectionsExtensions::Shuffle(source, draws);
  EXPECT_TRUE(draws.calls.empty());
  source.push_back(4);  // seen: the copy is taken when an enumeration starts
  std::vector<int> out;
  std::ranges::copy(shuffled, std::back_inserter(out));
  // The buffer starts as 1 2 3 4 and index 3 is drawn each time. It yields 4 and is refilled with
  // buffer[0], yields that 1 and takes buffer[1], then yields 2, and at last 3.
  EXPECT_EQ(out, (std::vector<int>{4, 1, 2, 3}));  // buffer[j] = buffer[i] after each yield
  // One draw per element, the last from a single candidate, so a provider sees as many calls as
  // there are elements.
  EXPECT_EQ(draws.calls, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));

  platform::engine::Random::InitState(11);
  // Sizes 0 and 1 are the edges: nothing to yield, and nothing to swap.
  for (size_t n : {0u, 1u, 2u, 9u}) {
    std::vector<int> items(n);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> result;
    for (int v : CollectionsExtensions::Shuffle(items)) result.push_back(v);
    EXPECT_TRUE(std::is_permutation(result.begin(), result.end(), items.begin(), items.end())) << n;
  }
  std::vector<std::string> owned;
  // The source vector is a temporary that may be gone before the loop body runs, so the shuffled
  // range has to own its elements.
  for (const auto& s : CollectionsExtensions::Shuffle(std::vector<std::string>{"only"})) owned.push_back(s);
  EXPECT_EQ(owned, std::vector<std::string>{"only"});
}
}  // namespace
}  // namespace Quellbay::Utils
