#pragma once
// A parallel loop on the worker pool. The calling thread takes items too and
// returns once every item has run, so the loop finishes even when every pool
// thread is busy or the pool has a single thread. Items run in no particular
// order. After a failure no new items start; the failures come back as one
// AggregateException.
#include <cstdint>
#include <functional>
#include <iterator>

#include "platform/async/thread_pool.h"

namespace platform::async {

class Parallel {
 public:
  static void For(int64_t fromInclusive, int64_t toExclusive, const std::function<void(int64_t)>& body,
                  ThreadPool& pool = ThreadPool::Default());

  template <class Range, class F>
  static void ForEach(Range& items, F&& body, ThreadPool& pool = ThreadPool::Default()) {
    auto begin = std::begin(items);
    For(0, static_cast<int64_t>(std::size(items)), [&](int64_t i) { body(*std::next(begin, i)); }, pool);
  }
};

}  // namespace platform::async
