#include "libs/game_utils/progress_reporters.h"

#include <algorithm>

#include "libs/foundation/log.h"
#include "platform/async/scheduler.h"
#include "platform/system/exceptions.h"

namespace game::startup {

using Orvendal::Logger::Log;

void ManualProgressState::UpdateProgress(float progress) {
  SetProgress(progress);
  if (progress >= 1.0f) SetCompletedState();
}

ManualProgressState& ManualProgressState::Complete() {
  SetProgress(1.0f);
  SetCompletedState();
  return *this;
}

ManualBinaryProgressState::ManualBinaryProgressState(bool alreadyCompleted) {
  if (alreadyCompleted) SetCompletedState();
}

float ManualBinaryProgressState::Progress() const {
  return IProgressStateExtension::Completed(*this) ? 1.0f : 0.0f;
}

void ManualBinaryProgressState::SetProgress(float) { throw platform::NotImplementedException(); }

SyncOperationManualBinaryProgressState::SyncOperationManualBinaryProgressState(std::string name,
                                                                               const std::function<void()>& method) {
  SetOperationName(std::move(name));
  SetInProgressState();
  try {
    method();
    SetCompletedState();
  } catch (...) {
    Log::Error(std::current_exception());
    SetErrorState();
  }
}

BinaryProgressState::BinaryProgressState(std::string operationName, std::function<void()> action)
    : action_(std::move(action)) {
  SetOperationName(std::move(operationName));
}

Task<> BinaryProgressState::RunOperation(ProgressPtr<float>) {
  action_();
  Complete();
  return Task<>::CompletedTask();
}

TaskBinaryProgressState::TaskBinaryProgressState(std::string operationName, std::function<Task<>()> taskCreator)
    : taskCreator_(std::move(taskCreator)) {
  SetOperationName(std::move(operationName));
  SetInProgressState();
}

TaskBinaryProgressState::TaskBinaryProgressState(std::string name, Task<> task) : task_(std::move(task)) {
  SetOperationName(std::move(name));
  if (!task_.IsValid()) return;
  // The state is set on a later main-loop turn, never inside the task's completion.
  // A raw pointer: the continuation runs while the task's state completes.
  auto* completing = task_.SharedState().get();
  task_.OnCompleted(
      [cell = StateHandle(), completing] {
        const bool faulted = completing->Status() == platform::async::TaskStatus::Faulted;
        if (faulted) completing->MarkObserved();
        auto update = [cell, faulted] {
          if (auto state = cell.lock()) state->SetValue(faulted ? ProgressStates::Error : ProgressStates::Completed);
        };
        if (auto* scheduler = platform::async::Scheduler::Current())
          scheduler->Post(std::move(update));
        else
          update();
      },
      true);
}

Task<> TaskBinaryProgressState::RunOperation(ProgressPtr<float>) {
  if (!task_.IsValid() && taskCreator_) task_ = taskCreator_();
  return task_;
}

CoroutineProgressState::CoroutineProgressState(std::string name, std::function<Routine(ProgressCallback)> starter)
    : starterWithProgress_(std::move(starter)) {
  SetOperationName(std::move(name));
}

CoroutineProgressState::CoroutineProgressState(std::string name, std::function<Routine()> starter)
    : starter_(std::move(starter)) {
  SetOperationName(std::move(name));
}

CoroutineProgressState::CoroutineProgressState(std::string name, Routine routine) : routine_(std::move(routine)) {
  SetOperationName(std::move(name));
}

Routine CoroutineProgressState::YieldStep() {
  return Step(std::dynamic_pointer_cast<CoroutineProgressState>(shared_from_this()));
}

Routine CoroutineProgressState::Step(std::shared_ptr<CoroutineProgressState> self) {
  Routine nested;
  if (self->routine_) {
    nested = std::move(self->routine_);
  } else if (self->starterWithProgress_) {
    std::weak_ptr<CoroutineProgressState> weak = self;
    nested = self->starterWithProgress_([weak](float progress) {
      if (auto state = weak.lock()) state->SetProgress(progress);
    });
  } else if (self->starter_) {
    nested = self->starter_();
  }
  co_yield std::move(nested);
  self->SetCompletedState();
}

EngineAsyncOperationProgressState::EngineAsyncOperationProgressState(std::string name) {
  SetOperationName(std::move(name));
}

EngineAsyncOperationProgressState::EngineAsyncOperationProgressState(std::string name, Handle handle, bool applyNow) {
  SetOperationName(std::move(name));
  if (applyNow) {
    if (handle.Status() == platform::assets::AsyncOperationStatus::Succeeded)
      SetCompletedState();
    else
      SetInProgressState();
  }
  Watch(std::move(handle));
}

void EngineAsyncOperationProgressState::Watch(Handle handle) {
  handle_ = std::move(handle);
  handle_.OnCompleted([cell = StateHandle()](const Handle& done) {
    if (auto state = cell.lock())
      state->SetValue(done.Status() == platform::assets::AsyncOperationStatus::Succeeded ? ProgressStates::Completed
                                                                                          : ProgressStates::InProgress);
  });
}

float EngineAsyncOperationProgressState::Progress() const {
  if (!handle_.Operation()) return 0.0f;
  if (handle_.IsDone()) return 1.0f;
  return std::clamp(handle_.PercentComplete(), 0.0f, 1.0f);
}

Task<> EngineAsyncOperationProgressState::RunOperation(ProgressPtr<float>) { return handle_.Task(); }

ProxyProgressState::~ProxyProgressState() {
  if (subscription_) subscription_->Dispose();
}

void ProxyProgressState::SetProxyProgress(ProgressStatePtr state) {
  proxied_ = std::move(state);
  if (subscription_) subscription_->Dispose();
  subscription_ = nullptr;
  if (!proxied_) return;
  // Written into the proxy's own state so that its subscribers stay put.
  subscription_ = proxied_->State().Subscribe([cell = StateHandle()](const ProgressStates& value) {
    if (auto state = cell.lock()) state->SetValue(value);
  });
}

std::optional<std::string> ProxyProgressState::OperationName() const {
  if (nameOverride_) return nameOverride_;
  if (proxied_) {
    if (auto name = proxied_->OperationName()) return name;
  }
  return std::string();
}

}  // namespace game::startup
