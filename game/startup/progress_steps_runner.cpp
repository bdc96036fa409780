/*
 * Lets progress be shown for steps that do not exist yet. The constructor indexes the factories by
 * step type and gives each a proxy, then builds the weighted list over those proxies. Creating a
 * step later points its proxy at the real state, so entries handed out earlier start to follow it.
 * Running a step then checks that it has the requested form.
 */
#include "game/startup/progress_steps_runner.h"

#include "libs/foundation/log.h"

namespace game::startup {

using Orvendal::Logger::Log;

BaseProgressStepsRunner::BaseProgressStepsRunner(const std::vector<std::shared_ptr<IProgressStepFactory>>& steps,
                                                 Multipliers multipliers)
    : multipliers_(std::move(multipliers)) {
  // A type with a factory but no weight can still be created and run; its SubProgress stays null
  // and it has no entry in OperationsStates().
  for (const auto& factory : steps) {
    const StepType type = factory->GetStepType();
    auto proxy = std::make_shared<ProxyProgressState>(std::string(type.Name));
    if (!operationsBind_.emplace(type.Type, StepBind{type, factory, std::move(proxy), nullptr}).second)
      throw platform::ArgumentException("An item with the same key has already been added. Key: " +
                                        std::string(type.Name));
  }
  for (const auto& [type, weight] : multipliers_) {
    auto bind = operationsBind_.find(type.Type);
    if (bind == operationsBind_.end()) {
      Log::Error("Can't find operation with type: {0}", type.Name);
      continue;
    }
    bind->second.SubProgress = std::make_shared<SubProgress>(weight, bind->second.ProxyProgress, false);
    operationsStates_.push_back(bind->second.SubProgress);
  }
}

std::shared_ptr<IProgressOperation> BaseProgressStepsRunner::CreateStepOf(std::type_index type) {
  auto bind = operationsBind_.find(type);
  if (bind == operationsBind_.end())
    throw platform::KeyNotFoundException("The given key '" + std::string(type.name()) +
                                         "' was not present in the dictionary.");
  auto step = bind->second.StepFactory->Create();
  // Linked before the step is returned, so its progress is visible from the start of the run.
  // Creating the same type again moves the proxy to the newer step.
  bind->second.ProxyProgress->SetProxyProgress(step->Progress());
  return step;
}

// Takes the pointer by value so that the coroutine frame owns the step: RunAsyncStep passes a
// temporary, which is gone once the Task is returned. RunSync ends before its caller's temporary
// does, so a reference is enough there.
Task<> BaseProgressStepsRunner::RunAsync(std::shared_ptr<IProgressOperation> step) {
  auto async = std::dynamic_pointer_cast<IProgressAsyncOperation>(step);
  if (!async) throw platform::InvalidCastException("The step " + std::string(step->ClassName()) + " is not asynchronous.");
  co_await async->Run();
}

void BaseProgressStepsRunner::RunSync(const std::shared_ptr<IProgressOperation>& step) {
  auto sync = std::dynamic_pointer_cast<IProgressSyncOperation>(step);
  if (!sync) throw platform::InvalidCastException("The step " + std::string(step->ClassName()) + " is not synchronous.");
  sync->Run();
}

}  // namespace game::startup
