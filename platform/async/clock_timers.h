#pragma once
// Timers measured on the device clock, so that a test's fake clock or the
// lockstep client's frame clock drives them as the phone's clock would.
// A timer calls back once its due span has passed and then every period;
// occurrences missed while the clock jumped ahead are caught up one after
// another, in due-time order. A callback should do no more than post to the
// main thread (Scheduler::Post): on the pool it runs on a worker thread.
//
// The production form rides the thread pool's timed jobs; the manual form
// fires on the frame loop of the main thread, so a test moves the fake clock
// and steps frames.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"

namespace platform::async {

class ThreadPool;

class IClockTimers {
 public:
  virtual ~IClockTimers() = default;
  // Calls `callback` once `due` has passed, then every `period`; a period of
  // zero or less calls it once. The timer runs until disposed (dropping the
  // handle does not stop it); once Dispose has returned it starts no call.
  virtual DisposablePtr StartTimer(TimeSpan due, TimeSpan period, std::function<void()> callback) = 0;

  // Completes once `span` has passed; a cancelled token ends it at once as
  // canceled and stops its timer.
  Task<void> Delay(TimeSpan span, CancellationToken token = {});
};

// Over ThreadPool::QueueAt. The pool's clock is the wall clock, so a wait
// is cut into slices of at most kRecheckSpan and the device clock is read
// after each: a clock that runs ahead of the wall is followed that closely.
// In lockstep only the settles fire what the device clock has reached (no
// wall-clock wait runs then), so a timer ends the same number of frames
// after it began on every run; the waits start once lockstep ends.
class PoolClockTimers final : public IClockTimers {
 public:
  static constexpr TimeSpan kRecheckSpan = TimeSpan::FromMilliseconds(250);

  // On ThreadPool::Default().
  PoolClockTimers();
  explicit PoolClockTimers(ThreadPool& pool);
  ~PoolClockTimers() override;
  PoolClockTimers(const PoolClockTimers&) = delete;
  PoolClockTimers& operator=(const PoolClockTimers&) = delete;

  DisposablePtr StartTimer(TimeSpan due, TimeSpan period, std::function<void()> callback) override;

 private:
  struct Live;

  ThreadPool& pool_;
  std::shared_ptr<Live> live_;
  DisposablePtr settler_;
  DisposablePtr resumer_;
};

// Fires, on the main thread, every occurrence that the device clock has
// reached, in due-time then creation order: at each frame's update (it
// registers with the scheduler installed when it is built, which must
// exist), or when FireDue is called.
class ManualClockTimers final : public IClockTimers {
 public:
  ManualClockTimers();
  ~ManualClockTimers() override;
  ManualClockTimers(const ManualClockTimers&) = delete;
  ManualClockTimers& operator=(const ManualClockTimers&) = delete;

  DisposablePtr StartTimer(TimeSpan due, TimeSpan period, std::function<void()> callback) override;
  void FireDue();
  // Timers not yet disposed or spent.
  size_t Pending() const;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace platform::async
