#pragma once
// The frame loop. One frame runs, in this order:
//   1. the clock advances (Time);
//   2. FixedUpdate, once per fixed step that fits into the game time so far;
//   3. input (OnInput);
//   4. the main-thread queue drains;
//   5. Update: tasks waiting for the update phase, then OnUpdate;
//   6. routines whose waits are over resume;
//   7. LateUpdate: tasks waiting for it, then OnLateUpdate;
//   8. post-late update: tasks waiting for it, then OnPostLateUpdate;
//   9. end of frame: tasks waiting for it, then OnEndOfFrame.
// The loop is the scheduler of tasks and the runner of routines while it
// lives, and its queue is the one main-thread queue: task completions from
// other threads and RunInMainThread posts share it, in posting order.
// Creating it records the calling thread as the main thread (an error when
// another thread was recorded first).
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/async/scheduler.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/routine.h"
#include "platform/system/event.h"

namespace platform::engine {

class FrameLoop {
 public:
  FrameLoop();
  virtual ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // The loop alive now, or null.
  static FrameLoop* Current();

  Event<> OnFixedUpdate;
  Event<> OnInput;
  Event<> OnUpdate;
  Event<> OnLateUpdate;
  Event<> OnPostLateUpdate;
  Event<> OnEndOfFrame;
  Event<bool> OnApplicationPause;
  Event<bool> OnApplicationFocus;
  Event<> OnApplicationQuit;
  // Raised first thing when the loop is destroyed, while it still exists.
  Event<> OnDestroying;

  // One frame of `unscaledDelta` seconds; `realtime` is the real-time clock
  // at its start.
  void RunFrame(float unscaledDelta, double realtime);

  // Raise their event when the state changes.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool IsPaused() const { return paused_; }
  bool IsFocused() const { return focused_; }
  // Raises OnApplicationQuit once, then cancels the process-wide quit token.
  void Quit();
  bool HasQuit() const { return quit_; }

  // Never the same for two loops of one process.
  uint64_t Generation() const { return generation_; }

  MainThreadQueue& MainThread() { return queue_; }
  RoutineRunner& Routines() { return routines_; }

  // What tasks see of the loop, as the installed async::IScheduler.
  void Post(std::function<void()> action);
  void AddPhaseItem(async::FramePhase phase, std::unique_ptr<async::IPhaseItem> item);
  double Clock(async::TimeKind kind) const;
  int64_t FrameCount() const;

 private:
  // The installed scheduler is this member, not the loop itself: a worker
  // posting while the loop is destroyed then calls into an object whose
  // dynamic type does not change under it, as the destructor uninstalls it
  // before any member goes.
  class SchedulerPort final : public async::IScheduler {
   public:
    explicit SchedulerPort(FrameLoop& loop) : loop_(loop) {}
    void Post(std::function<void()> action) override { loop_.Post(std::move(action)); }
    void AddPhaseItem(async::FramePhase phase, std::unique_ptr<async::IPhaseItem> item) override {
      loop_.AddPhaseItem(phase, std::move(item));
    }
    double Clock(async::TimeKind kind) const override { return loop_.Clock(kind); }
    int64_t FrameCount() const override { return loop_.FrameCount(); }

   private:
    FrameLoop& loop_;
  };

  using Items = std::vector<std::unique_ptr<async::IPhaseItem>>;
  void RunPhase(async::FramePhase phase, const Event<>& handlers);

  MainThreadQueue queue_;
  RoutineRunner routines_;
  // Items added on the main thread take no lock: they go to mainAdded_,
  // which precedes added_ in the next walk. Once another thread has added
  // to a phase (foreignAdded_), the main thread's adds join added_ behind
  // it until that walk, so every item keeps the order it was added in.
  std::array<Items, async::kFramePhaseCount> mainAdded_;
  std::array<std::atomic<bool>, async::kFramePhaseCount> foreignAdded_{};
  std::mutex addMutex_;
  std::array<Items, async::kFramePhaseCount> added_;
  std::array<Items, async::kFramePhaseCount> items_;
  Items polling_;
  bool paused_ = false;
  bool focused_ = true;
  bool quit_ = false;
  uint64_t generation_;
  FrameLoop* previous_ = nullptr;
  async::IScheduler* previousScheduler_ = nullptr;
  SchedulerPort port_{*this};
  RoutineRunner* previousRunner_ = nullptr;
};

}  // namespace platform::engine
