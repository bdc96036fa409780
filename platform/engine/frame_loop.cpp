/*
 * Advances the clock, runs the frame's phases and gives waiting tasks their turns. The constructor
 * puts the loop in place as the current one, as the scheduler and as the routine runner, and the
 * destructor puts back what was there before. Tasks enter through AddPhaseItem into per-phase
 * lists, which RunPhase gathers and polls before it raises that phase's event. Other threads may
 * add items under a mutex, while RunFrame and the lists it polls belong to the main thread.
 */
#include "platform/engine/frame_loop.h"

#include <atomic>

#include "platform/async/error_sink.h"
#include "platform/async/main_thread.h"
#include "platform/engine/application_quit.h"
#include "platform/engine/input.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time_state.h"

namespace platform::engine {
namespace {
FrameLoop* current = nullptr;
// Starts at 1, so no loop gets generation 0.
std::atomic<uint64_t> nextGeneration{1};
}  // namespace

FrameLoop::FrameLoop() : generation_(nextGeneration.fetch_add(1)) {
  async::RecordMainThread();
  detail::CurrentTime().Reset();
  detail::ResetInput();
  async::SetErrorSink([](const std::exception_ptr& error) { EngineLog::LogException(error); });
  previous_ = std::exchange(current, this);
  previousScheduler_ = async::Scheduler::Install(&port_);
  previousRunner_ = RoutineRunner::Install(&routines_);
}

// Loops nest like a stack: each restores what it saved, so the newest must be destroyed first, or
// current would end up pointing at a dead loop.
FrameLoop::~FrameLoop() {
  // An exception leaving a destructor would end the process, so one from a handler is reported
  // instead.
  try {
    OnDestroying();
  } catch (...) {
    async::ReportError(std::current_exception());
  }
  RoutineRunner::Install(previousRunner_);
  async::Scheduler::Install(previousScheduler_);
  current = previous_;
  // Pending waits are abandoned here, while the loop's members still exist.
  for (auto& items : items_) items.clear();
  for (auto& items : mainAdded_) items.clear();
  for (auto& items : added_) items.clear();
}

FrameLoop* FrameLoop::Current() { return current; }

void FrameLoop::RunFrame(float unscaledDelta, double realtime) {
  auto& t = detail::CurrentTime();
  const float delta = unscaledDelta * t.timeScale;
  t.frameCount = t.frameCount + 1;
  t.unscaledDeltaTime = unscaledDelta;
  t.deltaTime = delta;
  t.time = t.time + delta;
  t.unscaledTime = t.unscaledTime + unscaledDelta;
  t.realtime = realtime;

  t.inFixedStep = true;
  // The tolerance admits a step that rounding leaves a hair past the game time. With a step of
  // 0.02, fixedTime at 0.04 and time at 0.1, three steps run, at 0.06, 0.08 and 0.1.
  while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
    t.fixedTime = t.fixedTime + t.fixedDeltaTime;
    OnFixedUpdate();
  }
  t.inFixedStep = false;

  OnInput();
  // Drained before Update, so a wait that a posted action adds for that phase is polled in this
  // same frame.
  queue_.Drain();
  RunPhase(async::FramePhase::Update, OnUpdate);
  routines_.Tick();
  RunPhase(async::FramePhase::LateUpdate, OnLateUpdate);
  RunPhase(async::FramePhase::PostLateUpdate, OnPostLateUpdate);
  RunPhase(async::FramePhase::EndOfFrame, OnEndOfFrame);
}

void FrameLoop::RunPhase(async::FramePhase phase, const Event<>& handlers) {
  const auto index = static_cast<size_t>(phase);
  auto& items = items_[index];
  auto take = [&items](Items& added) {
    if (items.empty())
      items.swap(added);
    else
      for (auto& item : added) items.push_back(std::move(item));
    added.clear();
  };
  take(mainAdded_[index]);
  // The flag spares the lock when no other thread has added. It is cleared under the mutex that
  // adders hold when they set it, so a later add raises it again and is not missed.
  if (foreignAdded_[index].load(std::memory_order_acquire)) {
    std::lock_guard lock(addMutex_);
    take(added_[index]);
    foreignAdded_[index].store(false, std::memory_order_relaxed);
  }
  if (!items.empty()) {
    // Items that are done leave; the rest keep their order. What a poll
    // resumes adds to the next round's list, never to the one walked, so a
    // finished item goes at once: the wait its continuation makes next reuses
    // its memory while that is still in the cache.
    polling_.clear();
    polling_.swap(items);
    // A frame's items were last touched a frame ago: fetch ahead of the walk.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < polling_.size(); ++i) {
      if (i + kAhead < polling_.size()) __builtin_prefetch(polling_[i + kAhead].get());
      auto& item = polling_[i];
      // Stays true when Poll throws, so a failing item is reported once and dropped.
      bool done = true;
      try {
        done = item->Poll();
      } catch (...) {
        async::ReportError(std::current_exception());
      }
      if (done)
        item.reset();
      else
        items.push_back(std::move(item));
    }
    polling_.clear();
  }
  handlers();
}

void FrameLoop::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  OnApplicationPause(paused);
}

void FrameLoop::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  OnApplicationFocus(focused);
}

void FrameLoop::Quit() {
  if (quit_) return;
  // Set before the event, so a handler that calls Quit again returns at once.
  quit_ = true;
  OnApplicationQuit();
  ApplicationQuit::Cancel();
}

void FrameLoop::Post(std::function<void()> action) { queue_.Enqueue(std::move(action)); }

void FrameLoop::AddPhaseItem(async::FramePhase phase, std::unique_ptr<async::IPhaseItem> item) {
  const auto index = static_cast<size_t>(phase);
  if (async::IsMainThread() && !foreignAdded_[index].load(std::memory_order_relaxed)) {
    mainAdded_[index].push_back(std::move(item));
    return;
  }
  std::lock_guard lock(addMutex_);
  added_[index].push_back(std::move(item));
  foreignAdded_[index].store(true, std::memory_order_release);
}

double FrameLoop::Clock(async::TimeKind kind) const {
  const auto& t = detail::CurrentTime();
  switch (kind) {
    case async::TimeKind::Scaled:
      return t.time;
    case async::TimeKind::Unscaled:
      return t.unscaledTime;
    default:
      return t.realtime;
  }
}

int64_t FrameLoop::FrameCount() const { return detail::CurrentTime().frameCount; }

}  // namespace platform::engine
