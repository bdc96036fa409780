#pragma once
// The leaf reporters: a hand-driven value, a synchronous action, a task, a
// frame-stepped routine, an asset load and a proxy of a state made later.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/game_utils/progress.h"
#include "libs/game_utils/progress_state.h"
#include "platform/assets/addressables.h"
#include "platform/async/task.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace game::startup {

using platform::async::Task;
using platform::engine::Routine;

// A state run by awaiting a task.
class IProgressStateTask : public virtual IProgressState {
 public:
  virtual Task<> RunOperation(ProgressPtr<float> progress = nullptr) = 0;
};

// A state run by stepping a routine once per frame.
class IProgressStateRoutine : public virtual IProgressState {
 public:
  virtual Routine YieldStep() = 0;
};

class ManualProgressState : public AbstractProgressState {
 public:
  ManualProgressState() = default;
  // A value of 1 or more completes the state.
  void UpdateProgress(float progress);
  // Progress 1 and Completed.
  ManualProgressState& Complete() override;
  std::string_view ClassName() const override { return "ManualProgressState"; }
};

// 0 until Completed, then 1; its progress cannot be set.
class ManualBinaryProgressState : public AbstractProgressState {
 public:
  explicit ManualBinaryProgressState(bool alreadyCompleted = false);
  float Progress() const override;
  // NotImplementedException.
  void SetProgress(float progress) override;
  std::string_view ClassName() const override { return "ManualBinaryProgressState"; }
};

// Runs `method` while it is constructed: Completed after it, Error (and the
// failure in the error log) when it throws.
class SyncOperationManualBinaryProgressState final : public ManualBinaryProgressState {
 public:
  SyncOperationManualBinaryProgressState(std::string name, const std::function<void()>& method);
  std::string_view ClassName() const override { return "SyncOperationManualBinaryProgressState"; }
};

// Runs `action` synchronously when run; its failure propagates and leaves the state.
class BinaryProgressState final : public AbstractProgressState, public IProgressStateTask {
 public:
  BinaryProgressState(std::string operationName, std::function<void()> action);
  Task<> RunOperation(ProgressPtr<float> progress = nullptr) override;
  std::string_view ClassName() const override { return "BinaryProgressState"; }

 private:
  std::function<void()> action_;
};

class TaskBinaryProgressState final : public AbstractProgressState, public IProgressStateTask {
 public:
  // InProgress from here on: the first run makes the task, every run returns
  // it, and its end does not change the state.
  TaskBinaryProgressState(std::string operationName, std::function<Task<>()> taskCreator);
  // ReadyToStart until the task ends, then Error when it faulted and
  // Completed otherwise, set on the main thread on a later loop turn.
  explicit TaskBinaryProgressState(Task<> task) : TaskBinaryProgressState(std::string(), std::move(task)) {}
  TaskBinaryProgressState(std::string name, Task<> task);

  Task<> RunOperation(ProgressPtr<float> progress = nullptr) override;
  std::string_view ClassName() const override { return "TaskBinaryProgressState"; }

 private:
  std::function<Task<>()> taskCreator_;
  Task<> task_;
};

// Completed once its routine has run to the end.
class CoroutineProgressState final : public AbstractProgressState, public IProgressStateRoutine {
 public:
  using ProgressCallback = std::function<void(float)>;

  // The starter receives a callback that sets this state's progress.
  CoroutineProgressState(std::string name, std::function<Routine(ProgressCallback)> starter);
  CoroutineProgressState(std::string name, std::function<Routine()> starter);
  CoroutineProgressState(std::string name, Routine routine);

  Routine YieldStep() override;
  std::string_view ClassName() const override { return "CoroutineProgressState"; }

 private:
  static Routine Step(std::shared_ptr<CoroutineProgressState> self);

  std::function<Routine(ProgressCallback)> starterWithProgress_;
  std::function<Routine()> starter_;
  Routine routine_;
};

// Follows an asset load: 1 when done, else its percent complete; on each
// completion Completed when it succeeded, InProgress otherwise. Without a
// handle it reads 0 and keeps its state.
class EngineAsyncOperationProgressState final : public AbstractProgressState, public IProgressStateTask {
 public:
  using Handle = platform::assets::AsyncOperationHandle<platform::engine::Object>;

  explicit EngineAsyncOperationProgressState(std::string name);
  template <class T>
  EngineAsyncOperationProgressState(std::string name, const platform::assets::AsyncOperationHandle<T>& handle)
      : EngineAsyncOperationProgressState(std::move(name), Handle(handle.Operation()), true) {}

  template <class T>
  void SetHandle(const platform::assets::AsyncOperationHandle<T>& handle) {
    Watch(Handle(handle.Operation()));
  }

  float Progress() const override;
  Task<> RunOperation(ProgressPtr<float> progress = nullptr) override;
  std::string_view ClassName() const override { return "EngineAsyncOperationProgressState"; }

 private:
  EngineAsyncOperationProgressState(std::string name, Handle handle, bool applyNow);
  void Watch(Handle handle);

  Handle handle_;
};

// Mirrors the state set last with SetProxyProgress: its state, progress and
// (without an override) its name.
class ProxyProgressState final : public AbstractProgressState {
 public:
  ProxyProgressState() = default;
  explicit ProxyProgressState(std::string nameOverride) : nameOverride_(std::move(nameOverride)) {}
  ~ProxyProgressState() override;

  void SetProxyProgress(ProgressStatePtr state);

  float Progress() const override { return proxied_ ? proxied_->Progress() : 0.0f; }
  std::optional<std::string> OperationName() const override;
  std::string_view ClassName() const override { return "ProxyProgressState"; }

 private:
  std::optional<std::string> nameOverride_;
  ProgressStatePtr proxied_;
  platform::DisposablePtr subscription_;
};

}  // namespace game::startup
