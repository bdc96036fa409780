/*
 * Checks the object pool and the pooled writers that serialization borrows from. A pool is filled
 * when built, makes more objects when it runs out and drops returned ones when full. The threaded
 * tests count errors in atomics and check them after joining, so that a shared object or mixed-up
 * bytes show as a nonzero count.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "libs/serializer/binary_stream_helper.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/tests/test_records.h"
#include "libs/serializer/tests/test_support.h"

namespace Orvendal::Testing {
namespace {
using namespace ByteParser;
using namespace ByteParser::Pools;
using ByteParser::DataTypes::DataTypeExt;

TEST(Pools, CapacityByPlatformKind) {
  EXPECT_EQ(PoolSizeFor(RuntimePlatform::EngineWebGL, 6), 8);
  EXPECT_EQ(PoolSizeFor(RuntimePlatform::EngineOther, 6), 24);
  EXPECT_EQ(PoolSizeFor(RuntimePlatform::NotEngine, 6), 96);
  // A value made by a cast still gets a capacity, 16, instead of an error.
  EXPECT_EQ(PoolSizeFor(static_cast<RuntimePlatform>(5), 6), 16);
}

// Counts living objects across all pools, so each pool must be gone before a test can expect 0.
// inUse marks an object while a thread holds it.
struct Counted {
  static inline std::atomic<int> alive{0};
  std::atomic<bool> inUse{false};
  int resets = 0;
  Counted() { ++alive; }
  ~Counted() { --alive; }
};

TEST(Pools, EmptyPoolMakesNewObjectsAndAFullOneDropsThem) {
  {
    int made = 0;
    // Two objects are made up front; the third GetObject below finds the pool empty and makes one
    // more.
    ObjectPool<Counted> pool([&] { ++made; return std::make_unique<Counted>(); }, [](Counted& c) { ++c.resets; }, 2);
    EXPECT_EQ(made, 2);
    auto a = pool.GetObject(), b = pool.GetObject(), c = pool.GetObject();
    EXPECT_EQ(made, 3);
    // The raw pointer outlives the move of a: that object goes back first, while there is room, so
    // the pool keeps it alive.
    Counted* kept = a.get();
    pool.PutObject(std::move(a));
    pool.PutObject(std::move(b));
    pool.PutObject(std::move(c));  // reset, then dropped
    EXPECT_EQ(Counted::alive, 2);
    // One reset in total means that the reset runs on return and not on taking the object out.
    EXPECT_EQ(kept->resets, 1);
  }
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_THROW(ObjectPool<Counted>(nullptr, [](Counted&) {}), platform::ArgumentNullException);
  EXPECT_THROW(ObjectPool<Counted>([] { return std::make_unique<Counted>(); }, nullptr), platform::ArgumentNullException);
}

// Eight threads share four pooled objects, so the pool runs both empty and full under contention.
TEST(Pools, NoObjectIsHandedToTwoThreadsAtOnce) {
  ObjectPool<Counted> pool([] { return std::make_unique<Counted>(); }, [](Counted&) {}, 4);
  std::atomic<int> clashes{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 5000; ++i) {
        auto item = pool.GetObject();
        // exchange returns the old mark; true means that another thread holds the same object.
        if (item->inUse.exchange(true)) ++clashes;
        // The mark must be cleared before the return, or it could wipe the mark of the next
        // holder.
        item->inUse.store(false);
        pool.PutObject(std::move(item));
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(clashes, 0);
}

// A large write grows the pooled writer, and the next write on this thread should get that memory
// back without the old bytes.
TEST(Pools, WriterStreamsKeepTheirCapacityButNotTheirBytes) {
  EXPECT_TRUE(BinaryStreamHelper::Write(0, [](BinaryWriter&, int) {}).empty());
  const std::vector<uint8_t> big(50000, 7);
  BinaryStreamHelper::Write(0, [&](BinaryWriter& w, int) { w.WriteBytes(big); });
  size_t capacity = 0;
  const auto bytes = BinaryStreamHelper::Write(0, [&](BinaryWriter& w, int) {
    // Taken before writing, so it shows the capacity the writer arrived with.
    capacity = w.Capacity();
    w.WriteByte(1);
  });
  EXPECT_EQ(bytes, std::vector<uint8_t>{1});
  EXPECT_GE(capacity, 50000u);
  // A failed write leaves nothing behind for the next one.
  EXPECT_THROW(BinaryStreamHelper::Write(0, [](BinaryWriter& w, int) { w.WriteByte(9); throw platform::IOException(); }),
               platform::IOException);
  EXPECT_EQ(BinaryStreamHelper::Write(0, [](BinaryWriter& w, int) { w.WriteByte(2); }), std::vector<uint8_t>{2});
}

// The expected bytes are made before the threads start; each thread then compares its own bytes
// with them and reads one text back, so writing and reading are both under load.
TEST(Pools, SerialisingFromManyThreadsAtOnce) {
  const auto expected = DataTypeExt::ToBytes(AuthenticateRequest{"d", "a", "1", "id", std::nullopt, LoginProvider::Apple, 5});
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 500; ++i) {
        const auto bytes = DataTypeExt::ToBytes(AuthenticateRequest{"d", "a", "1", "id", std::nullopt, LoginProvider::Apple, 5});
        const auto back = DataTypeExt::ToDataType<AuthenticateRequest>(bytes);
        if (bytes != expected || back.LoginId != std::optional<std::string>("id")) ++wrong;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace Orvendal::Testing
