#pragma once
// What tasks need of the frame loop: a queue to the main thread, a place to be
// polled once per frame at a named phase, and the frame clocks. The engine's
// frame loop implements it and installs itself as the current scheduler.
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::async {

// The points of a frame at which awaiting code can resume, in frame order.
enum class FramePhase : uint8_t { Update, LateUpdate, PostLateUpdate, EndOfFrame };
inline constexpr int kFramePhaseCount = 4;

enum class TimeKind : uint8_t {
  Scaled,    // game time, follows the time scale
  Unscaled,  // frame time without the time scale
  Realtime,  // time since start-up
};

// Something polled once per frame at its phase until Poll returns true; then
// it is destroyed. Destroying one that never finished abandons its work.
class IPhaseItem {
 public:
  virtual ~IPhaseItem() = default;
  virtual bool Poll() = 0;
};

class IScheduler {
 public:
  virtual ~IScheduler() = default;
  // Queues `action` for the main thread's next drain; callable from any thread.
  virtual void Post(std::function<void()> action) = 0;
  // Polls `item` from the next time `phase` comes round; callable from any thread.
  virtual void AddPhaseItem(FramePhase phase, std::unique_ptr<IPhaseItem> item) = 0;
  virtual double Clock(TimeKind kind) const = 0;
  virtual int64_t FrameCount() const = 0;
};

class Scheduler {
 public:
  // The installed scheduler, or null while no frame loop runs.
  static IScheduler* Current();
  // The installed one; InvalidOperationException when there is none.
  static IScheduler& Require();
  // Installs `scheduler` (null uninstalls) and returns the one it replaced.
  // What was held while none was installed goes to `scheduler`'s queue.
  static IScheduler* Install(IScheduler* scheduler);
  // Queues `action` on the installed scheduler's main-thread queue; while
  // none is installed it is held, in posting order, for the next one.
  // Callable from any thread.
  static void Post(std::function<void()> action);
};

// Runs `action` at once on the main thread; from any other thread it goes
// through Scheduler::Post, so it keeps its order with the task completions
// of the same thread.
void RunInMainThread(std::function<void()> action);

}  // namespace platform::async
