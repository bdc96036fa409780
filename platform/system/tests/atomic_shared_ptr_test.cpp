#include "platform/system/atomic_shared_ptr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Readers always see a whole value that stays alive while they hold it, and
// every replaced value is freed once nobody holds it. Run under the tsan
// preset this is the race check.
TEST(AtomicSharedPtr, ReadersAndWritersAtOnce) {
  struct Value {
    explicit Value(int n, std::atomic<int>& live) : n(n), live(live) { ++live; }
    ~Value() { --live; }
    const int n;
    std::atomic<int>& live;
  };
  std::atomic<int> live{0};
  {
    platform::AtomicSharedPtr<const Value> slot(std::make_shared<const Value>(0, live));
    std::vector<std::thread> threads;
    for (int w = 0; w < 2; ++w)
      threads.emplace_back([&, w] {
        for (int i = 1; i <= 2000; ++i) slot.store(std::make_shared<const Value>(w * 10000 + i, live));
      });
    for (int r = 0; r < 4; ++r)
      threads.emplace_back([&] {
        for (int i = 0; i < 4000; ++i) {
          const auto value = slot.load();
          ASSERT_NE(value, nullptr);
          ASSERT_GE(value->n, 0);
        }
      });
    for (auto& t : threads) t.join();
    EXPECT_EQ(live.load(), 1);
  }
  EXPECT_EQ(live.load(), 0);
}

TEST(AtomicSharedPtr, ExchangeAndCompareExchange) {
  auto first = std::make_shared<int>(1);
  auto second = std::make_shared<int>(2);
  platform::AtomicSharedPtr<int> slot;
  EXPECT_EQ(slot.load(), nullptr);
  EXPECT_EQ(slot.exchange(first), nullptr);

  std::shared_ptr<int> expected = second;  // not the current value
  EXPECT_FALSE(slot.compare_exchange_strong(expected, nullptr));
  EXPECT_EQ(expected, first);
  EXPECT_TRUE(slot.compare_exchange_strong(expected, second));
  EXPECT_EQ(slot.load(), second);

  // Equal pointers with another owner are not the same value.
  std::shared_ptr<int> alias(std::shared_ptr<int>(), second.get());
  EXPECT_FALSE(slot.compare_exchange_strong(alias, nullptr));
  EXPECT_EQ(slot.load(), second);
}

}  // namespace
