#include "platform/async/frame_awaitables.h"

#include <cstddef>
#include <new>
#include <optional>
#include <type_traits>
#include <variant>

#include "platform/async/main_thread.h"

namespace platform::async {
namespace {

// Clock comparisons allow for the rounding of frame deltas summed as floats.
constexpr double kClockTolerance = 1e-6;

// Blocks of one size for the frame waits, which are made and dropped every
// frame by every awaiting task. Only the main thread, where waits are made
// and polled, takes from and gives to the pool, so it needs no lock; a block
// taken there and let go elsewhere (a task kept by another thread), or taken
// while the pool is empty, is plain heap memory and goes back to the heap.
// The pool keeps at most kMaxFree blocks, so a burst of waits does not hold
// its memory for ever.
template <std::size_t Size>
class BlockPool {
 public:
  static void* Take() {
    if (IsMainThread()) {
      if (Block* block = Free().head) {
        Free().head = block->next;
        --Free().count;
        return block;
      }
    }
    return ::operator new(Size);
  }
  static void Give(void* memory) noexcept {
    if (IsMainThread() && Free().count < kMaxFree) {
      auto* block = static_cast<Block*>(memory);
      block->next = Free().head;
      Free().head = block;
      ++Free().count;
      return;
    }
    ::operator delete(memory);
  }

 private:
  static constexpr std::size_t kMaxFree = 16384;
  struct Block {
    Block* next;
  };
  struct List {
    Block* head = nullptr;
    std::size_t count = 0;
  };
  static_assert(Size >= sizeof(Block));
  // Never destroyed: a wait may be let go during static teardown.
  static List& Free() {
    static List* list = new List();
    return *list;
  }
};

// One wait: the item the frame loop polls and the task's state in one pooled
// block. The frame loop holds the item and the task's holders hold the
// state, each a counted reference to the block: deleting the item ends its
// part (an unfinished wait is abandoned, the readiness check and the token
// registration go) and drops its reference, and the block lives on while the
// task is held. Only a wait with a token carries a registration; a wait
// without one is completed by the main thread alone, so an awaiter on another
// thread joins it through the main-thread queue: resumed at completion when it
// has joined by then, else at the drain where it joins.
template <class Ready, bool Cancellable>
class FrameWait final : public IPhaseItem, public detail::TaskState<void> {
  struct Key {};
  using Registration = std::conditional_t<Cancellable, CancellationTokenRegistration, std::monostate>;

 public:
  static Task<void> Start(IScheduler& scheduler, FramePhase phase, const CancellationToken& token, Ready ready) {
    auto* wait = new (BlockPool<sizeof(FrameWait)>::Take()) FrameWait(Key{}, std::move(ready));
    auto task = Task<void>(detail::StateRef<detail::TaskState<void>>::Adopt(wait));
    std::unique_ptr<IPhaseItem> item(wait);
    if constexpr (Cancellable)
      wait->registration_ = token.Register([state = task.SharedState()] { state->TrySetCanceled(); });
    scheduler.AddPhaseItem(phase, std::move(item));
    return task;
  }

  // Two holders from the start: the frame loop's item and the task. Only the
  // main thread completes a wait that no token can cancel.
  FrameWait(Key, Ready ready) : detail::TaskState<void>(2, !Cancellable), ready_(std::move(ready)) {}
  FrameWait(const FrameWait&) = delete;

  static void operator delete(FrameWait* wait, std::destroying_delete_t) {
    if (!wait->IsCompleted()) wait->Abandon();
    wait->ready_.reset();
    wait->registration_ = {};
    wait->Release();
  }

  bool Poll() override {
    if (IsCompleted()) return true;
    bool ready = false;
    try {
      ready = (*ready_)();
    } catch (...) {
      Unregister();
      TrySetException(std::current_exception());
      return true;
    }
    if (!ready) return false;
    Unregister();
    TrySetResult();
    return true;
  }

 private:
  void Destroy() noexcept override {
    this->~FrameWait();
    BlockPool<sizeof(FrameWait)>::Give(this);
  }
  void Unregister() {
    if constexpr (Cancellable) registration_.Dispose();
  }

  std::optional<Ready> ready_;
  [[no_unique_address]] Registration registration_;
};

template <class Ready>
Task<void> Wait(FramePhase phase, const CancellationToken& token, Ready ready) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  auto& scheduler = Scheduler::Require();
  if (token.CanBeCanceled()) return FrameWait<Ready, true>::Start(scheduler, phase, token, std::move(ready));
  return FrameWait<Ready, false>::Start(scheduler, phase, token, std::move(ready));
}

Task<void> WaitFor(TimeKind kind, int64_t milliseconds, FramePhase phase, CancellationToken token) {
  if (milliseconds < 0) throw ArgumentOutOfRangeException("millisecondsDelay");
  auto& scheduler = Scheduler::Require();
  const double due = scheduler.Clock(kind) + static_cast<double>(milliseconds) / 1000.0 - kClockTolerance;
  return Wait(phase, token, [&scheduler, kind, due] { return scheduler.Clock(kind) >= due; });
}

}  // namespace

Task<void> NextFrame(FramePhase timing, CancellationToken token) {
  auto& scheduler = Scheduler::Require();
  const int64_t frame = scheduler.FrameCount();
  return Wait(timing, token, [&scheduler, frame] { return scheduler.FrameCount() > frame; });
}

Task<void> Yield(FramePhase timing, CancellationToken token) {
  return Wait(timing, token, [] { return true; });
}

Task<void> Delay(int64_t millisecondsDelay, bool ignoreTimeScale, FramePhase delayTiming, CancellationToken token) {
  return WaitFor(ignoreTimeScale ? TimeKind::Unscaled : TimeKind::Scaled, millisecondsDelay, delayTiming,
                 std::move(token));
}

Task<void> DelayRealtime(int64_t millisecondsDelay, FramePhase delayTiming, CancellationToken token) {
  return WaitFor(TimeKind::Realtime, millisecondsDelay, delayTiming, std::move(token));
}

Task<void> WaitUntil(std::function<bool()> predicate, FramePhase timing, CancellationToken token) {
  if (!predicate) throw ArgumentNullException("predicate");
  return Wait(timing, token, std::move(predicate));
}

}  // namespace platform::async
