#include "libs/storage/items_by_key.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace Orvendal::BalanceStorage {
namespace {

// One step of a run against the map: add (value > 0), erase (value 0), or
// make room for `value` more (reserve).
struct Step {
  enum Kind { kAdd, kErase, kReserve } kind;
  int64_t key;
  int value;
};

// Keys of one table differ above their first byte, and many share their
// slot's home after the mixing: erasing in the middle of a probe run must
// keep every later entry findable.
std::vector<Step> StepsOver(std::initializer_list<int64_t> keys, bool reserveFirst, bool eraseEveryOther) {
  std::vector<Step> steps;
  if (reserveFirst) steps.push_back({Step::kReserve, 0, static_cast<int>(keys.size())});
  int value = 1;
  for (int64_t key : keys) steps.push_back({Step::kAdd, key, value++});
  bool erase = true;
  for (int64_t key : keys) {
    if (eraseEveryOther && !erase) {
      erase = true;
      continue;
    }
    erase = false;
    steps.push_back({Step::kErase, key, 0});
  }
  for (int64_t key : keys) steps.push_back({Step::kAdd, key, value++});
  return steps;
}

std::vector<int64_t> TableKeys(int64_t table, int count) {
  std::vector<int64_t> keys;
  for (int k = 1; k <= count; ++k) keys.push_back(table | (int64_t{k} << 8));
  return keys;
}

TEST(ItemsByKeyTest, AgreesWithAnOrderedMapThroughAddsErasesAndGrowth) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  std::vector<Case> cases{
      {"a few keys, erased in order", StepsOver({7, 263, 519, 775, 1031}, false, false)},
      {"a few keys, every other erased", StepsOver({7, 263, 519, 775, 1031}, false, true)},
      {"negative and zero keys", StepsOver({0, -1, INT64_MIN, INT64_MAX, 256}, true, true)},
  };
  // Past the first growth (16 slots) and a reserve of a table's rows.
  for (const bool reserve : {false, true}) {
    std::vector<Step> steps;
    const std::vector<int64_t> keys = TableKeys(100, 300);
    if (reserve) steps.push_back({Step::kReserve, 0, 300});
    int value = 1;
    for (int64_t key : keys) steps.push_back({Step::kAdd, key, value++});
    for (size_t i = 0; i < keys.size(); i += 3) steps.push_back({Step::kErase, keys[i], 0});
    for (size_t i = 0; i < keys.size(); i += 2) steps.push_back({Step::kAdd, keys[i], value++});
    cases.push_back({reserve ? "a table's rows, reserved first" : "a table's rows, grown step by step", steps});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemsByKey<int> items;
    std::map<int64_t, int> expected;
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Step::kReserve: items.Reserve(static_cast<size_t>(step.value)); break;
        case Step::kAdd: {
          const auto [value, made] = items.TryEmplace(step.key);
          EXPECT_EQ(made, !expected.count(step.key)) << step.key;
          *value = step.value;
          expected[step.key] = step.value;
          break;
        }
        case Step::kErase: {
          const auto it = expected.find(step.key);
          EXPECT_EQ(items.Erase(step.key), it == expected.end() ? 0 : it->second) << step.key;
          if (it != expected.end()) expected.erase(it);
          break;
        }
      }
      ASSERT_EQ(items.size(), expected.size());
    }
    for (const auto& [key, value] : expected) {
      const int* found = items.Find(key);
      ASSERT_NE(found, nullptr) << key;
      EXPECT_EQ(*found, value) << key;
    }
    // Erased keys are gone, and a key never added is not found.
    for (const Step& step : c.steps)
      if (!expected.count(step.key)) {
        EXPECT_FALSE(items.Contains(step.key)) << step.key;
      }
    EXPECT_FALSE(items.Contains(0x7F));
  }
}

TEST(ItemsByKeyTest, SwapExchangesEveryEntry) {
  ItemsByKey<int> a, b;
  for (int64_t key : TableKeys(5, 40)) *a.TryEmplace(key).first = static_cast<int>(key >> 8);
  *b.TryEmplace(9).first = 1;
  a.swap(b);
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 40u);
  EXPECT_EQ(*a.Find(9), 1);
  for (int64_t key : TableKeys(5, 40)) {
    ASSERT_NE(b.Find(key), nullptr);
    EXPECT_EQ(*b.Find(key), static_cast<int>(key >> 8));
    EXPECT_FALSE(a.Contains(key));
  }
}

}  // namespace
}  // namespace Orvendal::BalanceStorage
