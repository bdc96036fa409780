/*
 * Runs a list of weighted sub-progresses one after another and presents them as one progress
 * state. For each item the run picks a way to drive it: awaiting a task, stepping a routine on the
 * frame loop, or watching a state that something else advances. The current item and the completed
 * weight are shared with the progress and name getters, which therefore give live values between
 * the run's own reports.
 */
#include "libs/game_utils/sequential_progress_state.h"

#include <algorithm>

#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"

namespace game::startup {

namespace {

using platform::async::FramePhase;

std::string NameOf(const IProgressState& state) { return state.OperationName().value_or(std::string()); }

// Watched once per frame until Completed; Error ends the watch with a failure.
Task<> Watch(ProgressStatePtr state) {
  while (true) {
    const ProgressStates value = state->State().Value();
    if (value == ProgressStates::Completed) co_return;
    if (value == ProgressStates::Error)
      throw platform::InvalidOperationException("The watched progress state '" + NameOf(*state) +
                                                "' ended in Error instead of Completed.");
    // Gives up the frame between checks, so a state that is already Completed returns without
    // waiting.
    co_await platform::async::Yield(FramePhase::Update);
  }
}

Routine Finishing(Routine routine, std::shared_ptr<bool> finished) {
  // The flag is set after the inner routine has run to its end; one that is ended early leaves it
  // false, which Step turns into an exception.
  co_yield std::move(routine);
  *finished = true;
}

// The routine runs on the frame loop's routine runner. A routine that throws
// is reported by the runner and ended there; the run only learns that it did
// not reach its end.
Task<> Step(Routine routine, std::string name) {
  auto* runner = platform::engine::RoutineRunner::Current();
  if (!runner) throw platform::InvalidOperationException("No frame loop runs the routine of '" + name + "'.");
  auto finished = std::make_shared<bool>(false);
  const auto handle = runner->Start(Finishing(std::move(routine), finished));
  // A routine that finishes inside Start needs no wait.
  if (handle.IsRunning()) {
    // A named predicate: g++ 12 destroys a closure built inside the co_await expression twice.
    std::function<bool()> ended = [handle] { return !handle.IsRunning(); };
    co_await platform::async::WaitUntil(std::move(ended));
  }
  if (!*finished)
    throw platform::InvalidOperationException("The routine of '" + name + "' ended before it finished.");
}

Routine AwaitInRoutine(Task<> run) {
  if (!run.IsCompleted()) {
    platform::engine::WaitUntil done{[run] { return run.IsCompleted(); }};
    co_yield std::move(done);
  }
  // Asks for the result once the task is over, so its outcome is not dropped.
  run.Result();
}

}  // namespace

SequentialProgressState::SequentialProgressState(std::string name, std::vector<ExtendedDataPtr> subProgresses)
    : subProgresses_(std::move(subProgresses)), name_(std::move(name)) {
  // The total is fixed here and is the divisor for all later progress, so entries must not be
  // null.
  for (const auto& item : subProgresses_) totalWeight_ += item->Multiplier();
  SetOperationName(name_);
}

SequentialProgressState::SequentialProgressState(std::string name, std::vector<ProgressStatePtr> items)
    : name_(std::move(name)) {
  subProgresses_.reserve(items.size());
  // Plain items weigh 1 each and keep this sequence's name showing while they run.
  for (auto& item : items) subProgresses_.push_back(std::make_shared<SubProgress>(1, std::move(item), false));
  totalWeight_ = static_cast<float>(subProgresses_.size());
  SetOperationName(name_);
}

float SequentialProgressState::Progress() const {
  if (IProgressStateExtension::Completed(*this)) return 1.0f;
  if (totalWeight_ <= 0.0f) return 0.0f;
  // With weights 1 and 3, half-way through the second item gives (1 + 1.5) / 4 = 0.625.
  const float running = current_ ? current_->Progress() * current_->Multiplier() : 0.0f;
  return std::clamp((completedWeight_ + running) / totalWeight_, 0.0f, 1.0f);
}

std::optional<std::string> SequentialProgressState::OperationName() const {
  // An overriding item shows its overriding name, or its own operation name if it has none;
  // otherwise the sequence's name stands.
  if (current_ && current_->OverrideName()) {
    if (auto overriden = current_->OverridenName()) return overriden;
    return current_->OperationName();
  }
  return name_;
}

Task<> SequentialProgressState::RunOperation(ProgressPtr<float> progress) {
  return Run(std::dynamic_pointer_cast<SequentialProgressState>(shared_from_this()), std::move(progress));
}

// Static with an owning pointer, so the object stays alive while the coroutine is suspended.
Task<> SequentialProgressState::Run(std::shared_ptr<SequentialProgressState> self, ProgressPtr<float> progress) {
  self->SetInProgressState();
  self->completedWeight_ = 0;
  for (const auto& item : self->subProgresses_) {
    self->current_ = item;
    ProgressStatePtr state = item->ProgressState();
    if (!state) throw platform::NullReferenceException("The sub-progress has no progress state.");
    // The task interface is tried first, so a state offering both is awaited as a task. It gets no
    // reporter; its partial progress is read through Progress() instead.
    if (auto task = std::dynamic_pointer_cast<IProgressStateTask>(state)) {
      co_await task->RunOperation(nullptr);
    } else if (auto routine = std::dynamic_pointer_cast<IProgressStateRoutine>(state)) {
      co_await Step(routine->YieldStep(), NameOf(*state));
    } else {
      co_await Watch(state);
    }
    self->completedWeight_ += item->Multiplier();
    // Cleared before reporting, or the finished item would count both as completed and as running.
    self->current_ = nullptr;
    if (progress) progress->Report(self->Progress());
  }
  self->SetCompletedState();
}

Routine SequentialProgressState::YieldStep() { return AwaitInRoutine(RunOperation(nullptr)); }

}  // namespace game::startup
