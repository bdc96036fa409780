/*
 * Runs posted calls one at a time, in order, on a thread that ends when the queue is empty and is
 * started again by the next Post.
 */
#include "platform/sdk/callback_thread.h"

#include "platform/engine/log_console.h"

namespace platform::sdk {

CallbackThread::~CallbackThread() {
  WaitUntilIdle();
  if (thread_.joinable()) thread_.join();
}

void CallbackThread::Post(std::function<void()> call) {
  if (!call) return;
  std::lock_guard lock(mutex_);
  queue_.push_back({std::move(call), std::make_unique<async::OutsideWork::Token>()});
  if (running_) return;
  // The thread of the last burst has left Run (running_ is false) and only
  // needs joining.
  if (thread_.joinable()) thread_.join();
  running_ = true;
  thread_ = std::thread([this] { Run(); });
}

void CallbackThread::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !running_; });
}

void CallbackThread::Run() {
  std::unique_lock lock(mutex_);
  while (!queue_.empty()) {
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    // Released during the call, so the call may itself Post; this loop then picks up the addition.
    lock.unlock();
    try {
      next.call();
    } catch (...) {
      engine::EngineLog::LogException(std::current_exception());
    }
    // Destroys the call and its token while unlocked, and before the thread can be reported idle.
    next = {};
    lock.lock();
  }
  // Set under the same lock that found the queue empty, so a concurrent Post either is seen by the
  // loop or starts a new thread.
  running_ = false;
  idle_.notify_all();
}

}  // namespace platform::sdk
