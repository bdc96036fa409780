#include "platform/async/frame_awaitables.h"

#include <cstddef>
#include <new>
#include <optional>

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

// Takes the frame waits' blocks from the pool.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(BlockPool<sizeof(T)>::Take());
  }
  void deallocate(T* memory, std::size_t n) noexcept {
    if (n != 1) return ::operator delete(memory);
    BlockPool<sizeof(T)>::Give(memory);
  }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

// One wait: the item the frame loop polls and the task's state, in one
// pooled block with its reference counts, so a poll touches one place. The
// frame loop owns the item and the task's holders own the state: deleting
// the item ends its part (an unfinished wait is abandoned, the readiness
// check and the registration go) and drops its share of the block, which
// lives on while the task is held.
template <class Ready>
class FrameWait final : public IPhaseItem {
  struct Key {};

 public:
  static Task<void> Start(IScheduler& scheduler, FramePhase phase, const CancellationToken& token, Ready ready) {
    auto block = std::allocate_shared<FrameWait>(PoolAllocator<FrameWait>(), Key{}, std::move(ready));
    std::shared_ptr<detail::TaskState<void>> state(block, &block->state_);
    if (token.CanBeCanceled()) block->registration_ = token.Register([state] { state->TrySetCanceled(); });
    FrameWait* item = block.get();
    item->share_ = std::move(block);
    scheduler.AddPhaseItem(phase, std::unique_ptr<IPhaseItem>(item));
    return Task<void>(std::move(state));
  }

  FrameWait(Key, Ready ready) : ready_(std::move(ready)) {}
  FrameWait(const FrameWait&) = delete;

  static void operator delete(FrameWait* item, std::destroying_delete_t) {
    if (!item->state_.IsCompleted()) item->state_.Abandon();
    item->ready_.reset();
    item->registration_ = {};
    auto share = std::move(item->share_);
  }

  bool Poll() override {
    if (state_.IsCompleted()) return true;
    bool ready = false;
    try {
      ready = (*ready_)();
    } catch (...) {
      registration_.Dispose();
      state_.TrySetException(std::current_exception());
      return true;
    }
    if (!ready) return false;
    registration_.Dispose();
    state_.TrySetResult();
    return true;
  }

 private:
  detail::TaskState<void> state_;
  std::optional<Ready> ready_;
  CancellationTokenRegistration registration_;
  std::shared_ptr<FrameWait> share_;
};

template <class Ready>
Task<void> Wait(FramePhase phase, const CancellationToken& token, Ready ready) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  return FrameWait<Ready>::Start(Scheduler::Require(), phase, token, std::move(ready));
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
