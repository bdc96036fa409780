#pragma once
// Progress steps: one unit of start-up work that exposes a progress state
// and can be run. A step class declares its given name once, as
// `static constexpr std::string_view StepName = "AuthStep";`, and hands it
// to its base; runners and logs know the step by that name.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "libs/game_utils/progress.h"
#include "libs/game_utils/progress_reporters.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/system/exceptions.h"

namespace game::startup {

class IProgressOperation : public std::enable_shared_from_this<IProgressOperation> {
 public:
  virtual ~IProgressOperation() = default;
  virtual ProgressStatePtr Progress() const = 0;
  // The step's given class name.
  virtual std::string_view ClassName() const = 0;
};

// Keeps itself alive until its run has ended.
class IProgressAsyncOperation : public virtual IProgressOperation {
 public:
  virtual Task<> Run() = 0;
};

class IProgressSyncOperation : public virtual IProgressOperation {
 public:
  virtual void Run() = 0;
};

// A step type and its given name.
struct StepType {
  std::type_index Type;
  std::string_view Name;

  template <class T>
  static StepType Of() {
    return {typeid(T), T::StepName};
  }
  bool operator==(const StepType& other) const { return Type == other.Type; }
};

class IProgressStepFactory : public platform::di::IFactory<IProgressOperation> {
 public:
  virtual StepType GetStepType() const = 0;
};

// A new T with its constructor's dependencies from the container, on every Create.
template <class T>
class ProgressStepFactory final : public IProgressStepFactory {
 public:
  using Dependencies = platform::di::Deps<platform::di::DiContainer>;

  explicit ProgressStepFactory(platform::di::DiContainer& container)
      : container_(container), owner_(container.weak_from_this()), owned_(!owner_.expired()) {}
  StepType GetStepType() const override { return stepType_; }
  // A run that outlives its container (a hard reload while a step waits)
  // gets no step built from the freed container.
  std::shared_ptr<IProgressOperation> Create() override {
    auto alive = owner_.lock();
    if (owned_ && !alive) throw platform::ObjectDisposedException("DiContainer", "The container of the start-up steps is gone.");
    return container_.Instantiate<T>();
  }

 private:
  platform::di::DiContainer& container_;
  std::weak_ptr<platform::di::DiContainer> owner_;
  bool owned_;
  StepType stepType_ = StepType::Of<T>();
};

struct ProgressStepExtensions {
  // One factory binding per step type; the caller makes it a single instance,
  // and the container gathers them all for the runner.
  template <class T>
  static platform::di::ConcreteBinder<ProgressStepFactory<T>> BindIProgressStepFactory(
      platform::di::DiContainer& container) {
    return container.Bind<IProgressStepFactory>().template To<ProgressStepFactory<T>>();
  }
};

// An asynchronous step: InProgress while RunOperation runs, then progress 1
// and Completed. A failure leaves it InProgress and fails the run.
class BaseAsyncStep : public IProgressAsyncOperation {
 public:
  ~BaseAsyncStep() override;

  Task<> Run() override;
  ProgressStatePtr Progress() const override { return progress_; }
  std::string_view ClassName() const override { return className_; }

 protected:
  explicit BaseAsyncStep(std::string_view className);

  virtual Task<> RunOperation() = 0;
  // For steps that pass a reporter into an inner state's run: each value it
  // receives reaches ProgressSetup on a later turn of the main loop.
  void InitTaskProgressReporter();
  // Progress `taskProgress`, and Completed from 1 on.
  virtual void ProgressSetup(float taskProgress);

  const std::shared_ptr<ManualProgressState>& ProgressState() const { return progress_; }
  const ProgressPtr<float>& TaskProgressReporter() const { return taskProgressReporter_; }

 private:
  std::shared_ptr<ManualProgressState> progress_ = std::make_shared<ManualProgressState>();
  ProgressPtr<float> taskProgressReporter_;
  std::string_view className_;
  // Lets queued reports find the step only while it lives.
  std::shared_ptr<BaseAsyncStep*> alive_;
};

// A synchronous step: Completed (progress 1) after RunOperation; a failure
// propagates and leaves it ReadyToStart. Its state carries its class name.
class BaseSyncStep : public IProgressSyncOperation {
 public:
  void Run() override;
  ProgressStatePtr Progress() const override { return progress_; }
  std::string_view ClassName() const override { return className_; }

 protected:
  explicit BaseSyncStep(std::string_view className);
  virtual void RunOperation() = 0;

 private:
  std::shared_ptr<ManualBinaryProgressState> progress_ = std::make_shared<ManualBinaryProgressState>();
  std::string_view className_;
};

namespace detail {
// The two run forms under names of their own, so one class can offer both.
class SyncRunForm : public IProgressSyncOperation {
 public:
  void Run() final { RunSync(); }

 protected:
  virtual void RunSync() = 0;
};
class AsyncRunForm : public IProgressAsyncOperation {
 public:
  Task<> Run() final { return RunAsync(); }

 protected:
  virtual Task<> RunAsync() = 0;
};
}  // namespace detail

// Logs the start and end of a step with its duration. Nothing wraps the
// start-up steps in it: the headless client prints its own line per step.
class DebugStepDecorator final : public detail::SyncRunForm, public detail::AsyncRunForm {
 public:
  static constexpr std::string_view LogPrefix = "[IProgressOperation] ";

  // As asynchronous when it is one, else as synchronous.
  explicit DebugStepDecorator(std::shared_ptr<IProgressOperation> operation);
  explicit DebugStepDecorator(std::shared_ptr<IProgressSyncOperation> operation);
  explicit DebugStepDecorator(std::shared_ptr<IProgressAsyncOperation> operation);

  ProgressStatePtr Progress() const override { return operation_->Progress(); }
  std::string_view ClassName() const override { return operationName_; }

 protected:
  // InvalidCastException when the wrapped operation lacks the form.
  void RunSync() override;
  Task<> RunAsync() override;

 private:
  std::string SampleName() const;

  std::shared_ptr<IProgressSyncOperation> syncOperation_;
  std::shared_ptr<IProgressAsyncOperation> asyncOperation_;
  std::shared_ptr<IProgressOperation> operation_;
  std::string_view operationName_;
};

}  // namespace game::startup
