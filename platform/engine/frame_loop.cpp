#include "platform/engine/frame_loop.h"

#include <atomic>

#include "platform/async/error_sink.h"
#include "platform/async/main_thread.h"
#include "platform/engine/application_quit.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time_state.h"

namespace platform::engine {
namespace {
FrameLoop* current = nullptr;
std::atomic<uint64_t> nextGeneration{1};
}  // namespace

FrameLoop::FrameLoop() : generation_(nextGeneration.fetch_add(1)) {
  async::RecordMainThread();
  detail::CurrentTime().Reset();
  async::SetErrorSink([](const std::exception_ptr& error) { EngineLog::LogException(error); });
  previous_ = std::exchange(current, this);
  previousScheduler_ = async::Scheduler::Install(this);
  previousRunner_ = RoutineRunner::Install(&routines_);
}

FrameLoop::~FrameLoop() {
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
  while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
    t.fixedTime = t.fixedTime + t.fixedDeltaTime;
    OnFixedUpdate();
  }
  t.inFixedStep = false;

  OnInput();
  queue_.Drain();
  RunPhase(async::FramePhase::Update, OnUpdate);
  routines_.Tick();
  RunPhase(async::FramePhase::LateUpdate, OnLateUpdate);
  RunPhase(async::FramePhase::PostLateUpdate, OnPostLateUpdate);
  RunPhase(async::FramePhase::EndOfFrame, OnEndOfFrame);
}

void FrameLoop::RunPhase(async::FramePhase phase, const Event<>& handlers) {
  auto& items = items_[static_cast<size_t>(phase)];
  {
    std::lock_guard lock(addMutex_);
    auto& added = added_[static_cast<size_t>(phase)];
    if (items.empty())
      items.swap(added);
    else
      for (auto& item : added) items.push_back(std::move(item));
    added.clear();
  }
  if (!items.empty()) {
    // Items that are done leave; the rest keep their order. Finished items
    // are destroyed only after the walk, as their continuations may add more.
    polling_.clear();
    polling_.swap(items);
    for (auto& item : polling_) {
      bool done = true;
      try {
        done = item->Poll();
      } catch (...) {
        async::ReportError(std::current_exception());
      }
      if (!done) items.push_back(std::move(item));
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
  quit_ = true;
  OnApplicationQuit();
  ApplicationQuit::Cancel();
}

void FrameLoop::Post(std::function<void()> action) { queue_.Enqueue(std::move(action)); }

void FrameLoop::AddPhaseItem(async::FramePhase phase, std::unique_ptr<async::IPhaseItem> item) {
  std::lock_guard lock(addMutex_);
  added_[static_cast<size_t>(phase)].push_back(std::move(item));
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
