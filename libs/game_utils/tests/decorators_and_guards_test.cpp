/*
 * Checks small helpers that stand between game code and its values: fallbacks for masked numbers,
 * a swap that can be undone, range conditions, a limit on recursion and a registry of detached
 * objects. The helpers are called directly and judged by their results, their exceptions and the
 * exact lines they log; engine frames matter only where an object is destroyed.
 */
#include "libs/game_utils/decorators_and_guards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "libs/game_utils/detached_objects.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"

namespace Quellbay::Utils {
namespace {

using platform::engine::LogType;
using platform::engine::ScopedLogCapture;

// The using-declarations sit in a struct and so make the checks public here, which lets the tests
// call them even if the base keeps them protected.
struct Probe : BaseDecorator {
  using BaseDecorator::CheckFloat;
  using BaseDecorator::CheckInt;
  using BaseDecorator::CheckNullable;
  using BaseDecorator::CheckObject;
};

TEST(BaseDecorator, MaskedValuesFallBackToTheOriginal) {
  EXPECT_EQ(Probe::CheckFloat(100000000.0f, 5), 5);
  EXPECT_EQ(Probe::CheckFloat(std::nanf(""), 5), 5);
  // Floats of this size are 8 apart, so this is the largest one below 100000000, and it must pass
  // unchanged.
  EXPECT_EQ(Probe::CheckFloat(99999992.0f, 5), 99999992.0f);
  struct Case {
    int value;
    int expected;
  };
  // The edge matches rounding from int to float: 99999996 lies halfway between 99999992 and
  // 100000000 and goes to the latter, whose last bit is even, while 99999995 rounds down and is
  // kept.
  for (const Case c : {Case{99999995, 99999995}, Case{99999996, 7}, Case{99999997, 7}, Case{99999998, 7},
                       Case{99999999, 7}, Case{100000000, 7}, Case{-5, -5}})
    EXPECT_EQ(Probe::CheckInt(c.value, 7), c.expected) << c.value;
  auto original = std::make_shared<int>(1);
  EXPECT_EQ(Probe::CheckObject<int>(nullptr, original), original);
  EXPECT_EQ(Probe::CheckNullable<int>(std::nullopt, 4), 4);
  // Zero is a present value; the fallback is for nullopt.
  EXPECT_EQ(Probe::CheckNullable<int>(0, 4), 0);
}

TEST(CachedObjectSwapper, SwapsOnceAndRestoresTheFirstOriginal) {
  int current = 1;
  CachedObjectSwapper<int> swapper([&] { return current; }, [&](int v) { current = v; });
  // Nothing has been swapped yet, so the restore must leave the value at 1.
  swapper.RestoreObjects();
  EXPECT_EQ(current, 1);
  swapper.OverrideObject = 5;
  swapper.SwapObjects();
  swapper.OverrideObject = 9;
  // A second swap without a restore does nothing: 9 is not applied, and the cached original stays
  // 1 instead of becoming 5.
  swapper.SwapObjects();
  EXPECT_EQ(current, 5);
  swapper.RestoreObjects();
  EXPECT_EQ(current, 1);
  EXPECT_EQ(swapper.CachedObject(), 1);
}

TEST(FloatRangeCondition, EvaluatesLeftToRight) {
  using C = FloatRangeCondition;
  using E = C::RangeConditionEntry;
  const float big = std::numeric_limits<float>::max();
  struct Case {
    C condition;
    float value;
    bool expected;
  };
  // Both bounds belong to the range, so OutOfRange is false on them, and NaN fails either kind. In
  // the first row with three entries 5.5 fails 0 to 1, and the And after it settles the result as
  // false, though usual precedence would let the last Or make it true. In the second, None ends
  // the evaluation before 5 to 6 is reached.
  const Case cases[] = {
      {C(0, 1, C::Range::InRange), 0, true},
      {C(0, 1, C::Range::InRange), 1, true},
      {C(0, 1, C::Range::InRange), 1.0001f, false},
      {C(0, 1, C::Range::OutOfRange), 0, false},
      {C(0, 1, C::Range::OutOfRange), 1, false},
      {C(0, 1, C::Range::OutOfRange), -0.5f, true},
      {C(0, 1, C::Range::InRange), std::nanf(""), false},
      {C(0, 1, C::Range::OutOfRange), std::nanf(""), false},
      {C({E(0, 1, C::Range::InRange, C::NextLogicOperation::And), E(2, 3, C::Range::InRange, C::NextLogicOperation::Or),
          E(5, 6, C::Range::InRange)}),
       5.5f, false},
      {C({E(0, 1, C::Range::InRange, C::NextLogicOperation::Or), E(2, 3, C::Range::InRange, C::NextLogicOperation::None),
          E(5, 6, C::Range::InRange)}),
       5.5f, false},
      {C({E(0, 1, C::Range::InRange, C::NextLogicOperation::Or), E(5, 6, C::Range::InRange)}), 5.5f, true},
      {C(3, big, C::Range::InRange), 1e30f, true},
  };
  for (auto c : cases) EXPECT_EQ(c.condition.Eval(c.value), c.expected) << c.value;

  C empty;
  try {
    empty.Eval(1.0f);
    FAIL();
  } catch (const platform::IndexOutOfRangeException& e) {
    EXPECT_STREQ(e.what(), "FloatRangeCondition has no entries to eval");
  }
  C bad({E(0, 1, C::Range::InRange, static_cast<C::NextLogicOperation>(7)), E(0, 1, C::Range::InRange)});
  EXPECT_THROW(bad.Eval(0.5f), platform::ArgumentOutOfRangeException);
  // The any must hold exactly a float: an int here, or a double below, is refused and not
  // converted.
  EXPECT_THROW(C(0, 1, C::Range::InRange).Eval(std::any(1)), platform::InvalidCastException);
  EXPECT_TRUE(C(0, 1, C::Range::InRange).Eval(std::any(0.5f)));
  EXPECT_THROW(ConstantCondition(true).Eval(std::any(1.0)), platform::InvalidCastException);
  EXPECT_FALSE(ConstantCondition(false).Eval(2.0f));
}

TEST(RecursionGuard, RefusesTheCallPastItsDepth) {
  ScopedLogCapture log;
  RecursionGuard guard;
  guard.MaxRecursionDepth = 2;
  int runs = 0;
  std::function<std::shared_ptr<int>()> nest = [&] {
    ++runs;
    // Calls itself through the guard: runs 1 and 2 are let in, and the third is refused with one
    // log line, without running `nest`.
    auto inner = guard.Invoke(nest);
    return std::make_shared<int>(runs);
  };
  auto result = guard.Invoke(nest);
  EXPECT_EQ(runs, 2);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(guard.Depth(), 0);
  EXPECT_EQ(log->Texts(LogType::Error),
            (std::vector<std::string>{"The maximum depth of recursion has been reached. Exit from the method."}));

  // Refuses even the first call. The caller still gets a finished task, holding 0 and not 5, so it
  // can be awaited as usual.
  guard.MaxRecursionDepth = 0;
  auto refused = guard.Invoke([] { return platform::async::Task<int>::FromResult(5); });
  ASSERT_TRUE(refused.IsValid());
  EXPECT_EQ(refused.Result(), 0);
  EXPECT_TRUE(guard.Invoke([] { return platform::async::Task<>::CompletedTask(); }).IsCompletedSuccessfully());
  guard.MaxRecursionDepth = 5;
  // The exception passes through, and the level taken for the call is given back on the way.
  EXPECT_THROW(guard.Invoke([]() -> int { throw platform::InvalidOperationException("x"); }),
               platform::InvalidOperationException);
  EXPECT_EQ(guard.Depth(), 0);
}

// A chain holds its repeats until it ends, and a chain begun inside it counts
// on top of them, as nested calls would.
TEST(RecursionGuard, ChainKeepsItsRepeatsEnteredUntilItEnds) {
  ScopedLogCapture log;
  RecursionGuard guard;
  guard.MaxRecursionDepth = 3;
  {
    RecursionGuard::Chain outer(guard);
    EXPECT_TRUE(outer.Repeat());
    EXPECT_TRUE(outer.Repeat());
    EXPECT_EQ(guard.Depth(), 2);
    {
      RecursionGuard::Chain inner(guard);
      EXPECT_TRUE(inner.Repeat());
      // Two outer repeats and one inner one fill the limit of 3. A refused repeat logs a line but
      // takes no level, so the depth stays at 3.
      EXPECT_FALSE(inner.Repeat());
      EXPECT_EQ(guard.Depth(), 3);
    }
    EXPECT_EQ(guard.Depth(), 2);
    EXPECT_TRUE(outer.Repeat());
    EXPECT_FALSE(outer.Repeat());
  }
  EXPECT_EQ(guard.Depth(), 0);
  EXPECT_EQ(log->Texts(LogType::Error), (std::vector<std::string>(2, RecursionGuard::DepthReachedLine)));
}

TEST(DetachedObjects, RegisterDestroyAndReload) {
  platform::engine::FrameDriver engine;
  ScopedLogCapture log;
  // The registry is static and shared by the whole process, so it is emptied before anything is
  // counted.
  DetachedObjects::Reload();
  auto keeper = platform::engine::GameObject::Create("keeper");
  DetachedObjects::Register(keeper);
  // Logged a second time but held once.
  DetachedObjects::Register(keeper);
  EXPECT_EQ(DetachedObjects::Count(), 1u);
  const std::string name = "keeper[id:" + std::to_string(keeper->GetInstanceID()) + "]";
  DetachedObjects::DestroyDetachedObjects();
  engine.Step();
  EXPECT_TRUE(keeper->IsDestroyed());
  EXPECT_EQ(DetachedObjects::Count(), 0u);
  DetachedObjects::DestroyDetachedObjects();

  auto left = platform::engine::GameObject::Create("left");
  DetachedObjects::Register(left);
  // Forgets the object without destroying it, and reports it as an error by name.
  DetachedObjects::Reload();
  EXPECT_FALSE(left->IsDestroyed());
  EXPECT_EQ(DetachedObjects::Count(), 0u);
  EXPECT_EQ(log->Texts(LogType::Log),
            (std::vector<std::string>{"Detached Object added " + name, "Detached Object added " + name,
                                      "Detached Object being destroyed " + name,
                                      "Detached Object added left[id:" + std::to_string(left->GetInstanceID()) + "]"}));
  EXPECT_EQ(log->Texts(LogType::Error),
            (std::vector<std::string>{"Detached Objects present while Domain is reloaded: left[id:" +
                                      std::to_string(left->GetInstanceID()) + "]"}));
}

}  // namespace
}  // namespace Quellbay::Utils
