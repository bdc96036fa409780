#pragma once
// The start-up strategy: a prelude of three steps, then the assets chain and
// the sign-in and server-data chain side by side, then the location load and
// the final step. Every step is weighted into the total progress; eight of
// them make the base data whose completion offers Play.
#include <memory>
#include <string_view>
#include <vector>

#include "game/startup/progress_steps_runner.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"

namespace game::startup {

class IStartupStrategy {
 public:
  virtual ~IStartupStrategy() = default;
  virtual Task<> Run() = 0;
  virtual const std::vector<ExtendedDataPtr>& OperationsStates() const = 0;
  virtual ProgressStatePtr BaseLoaderOperations() const = 0;
};

using IStartupStrategyFactory = platform::di::IFactory<IStartupStrategy>;

class AsyncLoadStartup final : public BaseProgressStepsRunner, public IStartupStrategy {
 public:
  using Dependencies = platform::di::Deps<platform::di::All<IProgressStepFactory>>;

  // ArgumentException when a base-data step has no factory.
  explicit AsyncLoadStartup(const std::vector<std::shared_ptr<IProgressStepFactory>>& steps);

  // The eighteen steps with their weights, a new list on every call.
  static Multipliers StepsProgressMultipliers();

  // Ends when the final step has run; fails with the assets chain's failure
  // when that chain failed, else with the other chain's.
  Task<> Run() override;
  const std::vector<ExtendedDataPtr>& OperationsStates() const override {
    return BaseProgressStepsRunner::OperationsStates();
  }
  ProgressStatePtr BaseLoaderOperations() const override { return baseLoaderOperations_; }

  // The step whose failure ended the run; empty while none has.
  std::string_view FailedStep() const { return failedStep_; }

 private:
  Task<> ChainA();
  Task<> ChainB();
  template <class T>
  Task<> Async(std::string_view& failed);
  template <class T>
  void Sync(std::string_view& failed);

  ProgressStatePtr baseLoaderOperations_;
  std::string_view failedStep_;
  std::string_view failedA_;
  std::string_view failedB_;
};

}  // namespace game::startup
