/*
 * Wraps the work of a start-up step in the changes of its progress state. Run calls the subclass's
 * RunOperation and marks the state completed only if that returns normally. Asynchronous steps can
 * also take fractional progress through a reporter, which finds the step through a shared cell
 * that the destructor clears. The decorator forwards to a wrapped step, shares its progress state
 * and adds log lines and a timing.
 */
#include "game/startup/progress_steps.h"

#include "libs/game_utils/stop_watch_util.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace game::startup {

using platform::engine::EngineLog;

BaseAsyncStep::BaseAsyncStep(std::string_view className)
    : className_(className), alive_(std::make_shared<BaseAsyncStep*>(this)) {}

BaseAsyncStep::~BaseAsyncStep() { *alive_ = nullptr; }

Task<> BaseAsyncStep::Run() {
  // Lives in the coroutine frame, so the step survives the suspension below even if its last
  // outside owner lets go. A shared_ptr must already own the step, or shared_from_this throws.
  auto keep = shared_from_this();
  progress_->Start();
  co_await RunOperation();
  progress_->Complete();
}

void BaseAsyncStep::InitTaskProgressReporter() {
  // The callback holds the cell, not the step: a value of 0.4 arriving after destruction finds
  // null in it and is dropped. TaskProgressReporter() is empty until this has run.
  taskProgressReporter_ = std::make_shared<MainThreadProgress<float>>([alive = alive_](float value) {
    if (*alive) (*alive)->ProgressSetup(value);
  });
}

void BaseAsyncStep::ProgressSetup(float taskProgress) { progress_->UpdateProgress(taskProgress); }

BaseSyncStep::BaseSyncStep(std::string_view className) : className_(className) {
  progress_->SetOperationName(std::string(className));
}

void BaseSyncStep::Run() {
  RunOperation();
  progress_->Complete();
}

// Members initialize in declaration order, so both casts read the argument before the last
// initializer moves it away.
DebugStepDecorator::DebugStepDecorator(std::shared_ptr<IProgressOperation> operation)
    : syncOperation_(std::dynamic_pointer_cast<IProgressSyncOperation>(operation)),
      asyncOperation_(std::dynamic_pointer_cast<IProgressAsyncOperation>(operation)),
      operation_(std::move(operation)) {
  if (!operation_) throw platform::ArgumentNullException("operation");
  // An operation with both forms, such as another DebugStepDecorator, keeps only the asynchronous
  // one, and RunSync then throws.
  if (asyncOperation_) syncOperation_ = nullptr;
  operationName_ = operation_->ClassName();
}

DebugStepDecorator::DebugStepDecorator(std::shared_ptr<IProgressSyncOperation> operation)
    : syncOperation_(operation), operation_(std::move(operation)) {
  if (!operation_) throw platform::ArgumentNullException("operation");
  operationName_ = operation_->ClassName();
}

DebugStepDecorator::DebugStepDecorator(std::shared_ptr<IProgressAsyncOperation> operation)
    : asyncOperation_(operation), operation_(std::move(operation)) {
  if (!operation_) throw platform::ArgumentNullException("operation");
  operationName_ = operation_->ClassName();
}

// Read before the run starts, so a name set during the run is not seen; without a state or a name
// the sample name is empty.
std::string DebugStepDecorator::SampleName() const {
  auto progress = operation_->Progress();
  return progress ? progress->OperationName().value_or(std::string()) : std::string();
}

void DebugStepDecorator::RunSync() {
  if (!syncOperation_) throw platform::InvalidCastException("The decorated operation is not synchronous.");
  EngineLog::Log(std::string(LogPrefix) + std::string(operationName_) + " started");
  Quellbay::Utils::Tracking::StopWatchUtil sample(SampleName(), true);
  try {
    syncOperation_->Run();
  } catch (...) {
    // A failed run is timed too, but the rethrow skips the "completed" line.
    sample.StopAndLog();
    throw;
  }
  sample.StopAndLog();
  EngineLog::Log(std::string(LogPrefix) + std::string(operationName_) + " completed");
}

Task<> DebugStepDecorator::RunAsync() {
  if (!asyncOperation_) throw platform::InvalidCastException("The decorated operation is not asynchronous.");
  // Keeps the decorator alive across the await, since the lines after it still read its members.
  auto keep = shared_from_this();
  EngineLog::Log(std::string(LogPrefix) + std::string(operationName_) + " started");
  Quellbay::Utils::Tracking::StopWatchUtil sample(SampleName(), true);
  try {
    co_await asyncOperation_->Run();
  } catch (...) {
    sample.StopAndLog();
    throw;
  }
  sample.StopAndLog();
  EngineLog::Log(std::string(LogPrefix) + std::string(operationName_) + " completed");
}

}  // namespace game::startup
