#pragma once
// The thread of its own on which a stand-in SDK calls the game back, as a
// phone SDK calls from its own threads. Calls run one at a time in posting
// order. A call under way counts as outside work until it has returned, so a
// frame driver in lockstep settles it before the next frame. The thread runs
// while calls are queued and ends when none is left.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/async/outside_work.h"

namespace platform::sdk {

class CallbackThread {
 public:
  CallbackThread() = default;
  // Waits for the calls still queued.
  ~CallbackThread();
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  // Any thread. A call that throws is written to the engine log as an
  // exception; the next call still runs.
  void Post(std::function<void()> call);
  // Blocks until every call posted so far has returned. Not from a call.
  void WaitUntilIdle();

 private:
  struct Queued {
    std::function<void()> call;
    std::unique_ptr<async::OutsideWork::Token> underWay;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<Queued> queue_;
  bool running_ = false;
  std::thread thread_;
};

}  // namespace platform::sdk
