/*
 * Checks the random source in its three layers: a shared generator that Reseed restarts, a Stream
 * that replaces it for one thread while in use, and a Script that answers with prepared values
 * ahead of both. Script and Stream::Use act for their scope, so the nested blocks decide which
 * source serves a draw. Sequence tests compare runs from equal seeds, so they don't depend on the
 * generator's algorithm.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "libs/foundation/custom_random.h"
#include "libs/foundation/enumerable_ext.h"

namespace Orvendal::Common {
namespace {

using Extensions::EnumerableExt;

TEST(CustomRandom, RangesAndErrors) {
  for (int i = 0; i < 200; ++i) {
    // The upper bound is exclusive, which leaves 0 as the one possible result.
    EXPECT_EQ(CustomRandom::RandomRange(0, 1), 0);
    const double d = CustomRandom::RandomRange(2.0, 4.0);
    EXPECT_GE(d, 2.0);
    EXPECT_LT(d, 4.0);
    // The span is 2^32 - 1, more than a signed 32-bit difference can hold.
    const int wide = CustomRandom::RandomRange(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    EXPECT_LT(CustomRandom::RandomRange(3u, 7u), 7u);
  }
  EXPECT_EQ(CustomRandom::RandomRange(5, 5), 5);
  EXPECT_THROW(CustomRandom::RandomRange(2, 1), platform::ArgumentOutOfRangeException);
}

TEST(CustomRandom, ASeededStreamIsTheSameWhateverThreadDraws) {
  auto drawMany = [](int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(CustomRandom::RandomRange(0, 1'000'000));
    return out;
  };
  CustomRandom::Reseed(99);
  const std::vector<int> single = drawMany(4000);

  CustomRandom::Reseed(99);
  // Four threads of 1000 draws match the 4000 above. Each thread fills its own vector, so no lock
  // is needed.
  std::vector<std::vector<int>> perThread(4);
  std::vector<std::thread> threads;
  for (auto& out : perThread) threads.emplace_back([&out, &drawMany] { out = drawMany(1000); });
  for (auto& t : threads) t.join();
  std::multiset<int> together;
  for (const auto& out : perThread) together.insert(out.begin(), out.end());
  // The draws are interleaved, but none is lost or duplicated.
  EXPECT_EQ(together, std::multiset<int>(single.begin(), single.end()));
}

TEST(CustomRandom, AScriptGivesItsValuesAndRecordsEveryCall) {
  using Draw = CustomRandom::Draw;
  CustomRandom::Reseed(5);
  const double first = CustomRandom::RandomRange();
  {
    CustomRandom::Script script({0.25, 0.5, 0.0}, {6, -3});
    // A scripted fraction is scaled to the bounds: 2 + 0.25 * (4 - 2) = 2.5.
    EXPECT_EQ(CustomRandom::RandomRange(2.0, 4.0), 2.5);
    EXPECT_EQ(CustomRandom::RandomRange(), 0.5);
    EXPECT_EQ(CustomRandom::RandomRange(5, 5), 5);  // equal bounds take no value
    EXPECT_EQ(CustomRandom::RandomRange(1, 9), 6);
    // Scripted integers aren't held to the bounds: -3 lies outside 3 to 7 and comes back converted
    // to unsigned.
    EXPECT_EQ(CustomRandom::RandomRange(3u, 7u), static_cast<uint32_t>(-3));
    // Unlike the integer form, equal bounds do use up a value here, the final 0.0, so the next
    // draw finds the list empty.
    EXPECT_EQ(CustomRandom::RandomRange(0.0, 0.0), 0.0);
    EXPECT_THROW(CustomRandom::RandomRange(), platform::InvalidOperationException);
    EXPECT_THROW(CustomRandom::RandomRange(0, 2), platform::InvalidOperationException);
    EXPECT_THROW(CustomRandom::Script({}, {}), platform::InvalidOperationException);
    // The first field is true for integer draws. Calls that threw are listed too, and a draw
    // without bounds is recorded as 0 to 1.
    const std::vector<Draw> expected{{false, 2, 4}, {false, 0, 1}, {true, 5, 5}, {true, 1, 9}, {true, 3, 7},
                                     {false, 0, 0}, {false, 0, 1}, {true, 0, 2}};
    EXPECT_EQ(script.Draws(), expected);
  }
  // The generator's stream is untouched by the scripted calls.
  CustomRandom::Reseed(5);
  EXPECT_EQ(CustomRandom::RandomRange(), first);
}

TEST(CustomRandom, AStreamInUseTakesItsThreadsDrawsAndLeavesTheSharedStreamWhereItWas) {
  // Braces evaluate from left to right, so the fraction is drawn before the integer in every run.
  const auto draws = [] { return std::vector<double>{CustomRandom::RandomRange(), static_cast<double>(CustomRandom::RandomRange(0, 1000))}; };
  CustomRandom::Reseed(5);
  const std::vector<double> shared = draws();
  CustomRandom::Stream stream(11);
  // The shared generator under the same seed supplies the values expected from `stream`.
  CustomRandom::Reseed(11);
  const std::vector<double> ofEleven = draws();

  CustomRandom::Reseed(5);
  {
    CustomRandom::Stream::Use use(stream);
    EXPECT_EQ(draws(), ofEleven);
    CustomRandom::Script script({0.25}, {});
    EXPECT_EQ(CustomRandom::RandomRange(), 0.25) << "a script comes first";
  }
  EXPECT_EQ(draws(), shared) << "the shared stream is where it was";

  CustomRandom::Reseed(5);
  CustomRandom::Stream::Use use(stream);
  std::vector<double> otherThread;
  std::thread([&] { otherThread = draws(); }).join();
  EXPECT_EQ(otherThread, shared) << "another thread draws from the shared stream";
}

TEST(EnumerableExt, RandomElement) {
  std::vector<int> one{7};
  EXPECT_EQ(EnumerableExt::RandomElement(one), 7);
  std::vector<int> empty;
  try {
    EnumerableExt::RandomElement(empty);
    FAIL();
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Can't get random element from list. List not contains element.");
  }
  // The cast gives the null pointer a list type to deduce from.
  EXPECT_THROW(EnumerableExt::RandomElement(static_cast<std::vector<int>*>(nullptr)), platform::ArgumentNullException);
}

}  // namespace
}  // namespace Orvendal::Common
