/*
 * Runs queued jobs on a fixed set of workers, with a timer thread that moves jobs into the same
 * queue when they fall due. One mutex guards the queues and the stopping flag, and jobs run
 * without it. While lockstep holds work back, new jobs wait in a list of their own until the
 * release callback moves them over. Stopping lets running jobs finish and drops the rest.
 */
#include "platform/async/thread_pool.h"

#include "platform/async/error_sink.h"
#include "platform/async/flow_local.h"
#include "platform/async/outside_work.h"

namespace platform::async {

ThreadPool::ThreadPool(size_t threadCount) {
  if (threadCount == 0) throw ArgumentOutOfRangeException("threadCount");
  threads_.reserve(threadCount);
  for (size_t i = 0; i < threadCount; ++i) threads_.emplace_back([this] { WorkerLoop(); });
  timerThread_ = std::thread([this] { TimerLoop(); });
  holder_ = OutsideWork::AddHolder([this] { ReleaseHeld(); });
}

ThreadPool::~ThreadPool() {
  holder_->Dispose();
  // These outlive the lock, so dropped jobs are destroyed after the joins with the mutex free; a
  // capture's destructor that called into the pool under the lock would deadlock.
  std::deque<std::function<void()>> dropped;
  std::deque<std::function<void()>> droppedHeld;
  std::multimap<Clock::time_point, std::function<void()>> droppedTimers;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(jobs_);
    droppedHeld.swap(held_);
    droppedTimers.swap(timers_);
  }
  wake_.notify_all();
  timerWake_.notify_all();
  for (auto& thread : threads_) thread.join();
  timerThread_.join();
}

ThreadPool& ThreadPool::Default() {
  // hardware_concurrency may return 0 when the count is unknown, so 0 or 1 gives 2 workers and 8
  // gives 8.
  static ThreadPool pool(std::max(2u, std::thread::hardware_concurrency()));
  return pool;
}

void ThreadPool::QueueUserWorkItem(std::function<void()> job) {
  // Under way from queued until run or dropped: what the job posts to the
  // main thread is posted by then.
  auto flowing = [context = FlowContext::Current(), job = std::move(job),
                  underWay = std::make_shared<OutsideWork::Token>()]() mutable {
    FlowContextScope scope(context);
    job();
    // The job's captures go before the work counts as ended.
    job = nullptr;
    underWay.reset();
  };
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // Decided under the lock that a release takes, so a job is never held
    // after the release that should have started it.
    if (OutsideWork::HoldsBack()) {
      held_.push_back(std::move(flowing));
      return;
    }
    jobs_.push_back(std::move(flowing));
  }
  wake_.notify_one();
}

size_t ThreadPool::Held() const {
  std::lock_guard lock(mutex_);
  return held_.size();
}

void ThreadPool::ReleaseHeld() {
  {
    std::lock_guard lock(mutex_);
    if (held_.empty()) return;
    for (auto& job : held_) jobs_.push_back(std::move(job));
    held_.clear();
  }
  wake_.notify_all();
}

void ThreadPool::QueueAt(Clock::time_point due, std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // The context is taken here because the timer thread queues the job later, under its own. The
    // work counts as under way from that queueing, not while the timer waits.
    timers_.emplace(due, [context = FlowContext::Current(), job = std::move(job)] {
      FlowContextScope scope(context);
      job();
    });
  }
  timerWake_.notify_one();
}

void ThreadPool::WorkerLoop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      job();
    } catch (...) {
      // A job that throws skips the reset of its token, so it counts until the local job goes at
      // the end of this turn, after the report.
      ReportError(std::current_exception());
    }
  }
}

void ThreadPool::TimerLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (timers_.empty()) {
      timerWake_.wait(lock);
      continue;
    }
    auto first = timers_.begin();
    if (Clock::now() < first->first) {
      timerWake_.wait_until(lock, first->first);
      continue;
    }
    auto job = std::move(first->second);
    timers_.erase(first);
    // QueueUserWorkItem takes this same mutex, so keeping it would deadlock. The timers may change
    // meanwhile, so the loop looks up the first one again.
    lock.unlock();
    QueueUserWorkItem(std::move(job));
    lock.lock();
  }
}

}  // namespace platform::async
