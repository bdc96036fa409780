#pragma once
// The base of step runners: it gives every step type a proxy progress that
// exists before the step does, weights the proxies into OperationsStates in
// the order of the weight list, and creates and runs steps by type.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/startup/progress_steps.h"
#include "platform/system/exceptions.h"

namespace game::startup {

// A step type's factory, its proxy progress (named after the type) and its
// weighted entry in the runner's list.
using SubProgressPtr = std::shared_ptr<SubProgress>;

struct StepBind {
  StepType Type;
  std::shared_ptr<IProgressStepFactory> StepFactory;
  std::shared_ptr<ProxyProgressState> ProxyProgress;
  SubProgressPtr SubProgress;
};

class BaseProgressStepsRunner {
 public:
  // Step types with their weights, in display order.
  using Multipliers = std::vector<std::pair<StepType, float>>;

  virtual ~BaseProgressStepsRunner() = default;

  const std::vector<ExtendedDataPtr>& OperationsStates() const { return operationsStates_; }
  const Multipliers& StepsProgressMultipliers() const { return multipliers_; }
  virtual Task<> Run() = 0;

 protected:
  // The weights come in with the factories because a base cannot ask its
  // subclass while it is being built. ArgumentException for two factories of
  // one step type; a weight without a factory is logged and left out.
  BaseProgressStepsRunner(const std::vector<std::shared_ptr<IProgressStepFactory>>& steps, Multipliers multipliers);

  // A new step each call, which the type's proxy follows from then on;
  // KeyNotFoundException for a type without a factory.
  template <class T>
  std::shared_ptr<IProgressOperation> CreateStep() {
    return CreateStepOf(typeid(T));
  }
  // InvalidCastException when the step is not asynchronous.
  template <class T>
  Task<> RunAsyncStep() {
    return RunAsync(CreateStepOf(typeid(T)));
  }
  // InvalidCastException when the step is not synchronous.
  template <class T>
  void RunSyncStep() {
    RunSync(CreateStepOf(typeid(T)));
  }

  const std::unordered_map<std::type_index, StepBind>& OperationsBind() const { return operationsBind_; }

 private:
  std::shared_ptr<IProgressOperation> CreateStepOf(std::type_index type);
  static Task<> RunAsync(std::shared_ptr<IProgressOperation> step);
  static void RunSync(const std::shared_ptr<IProgressOperation>& step);

  std::vector<ExtendedDataPtr> operationsStates_;
  std::unordered_map<std::type_index, StepBind> operationsBind_;
  Multipliers multipliers_;
};

}  // namespace game::startup
