#pragma once
// What the loading screen and the start-up steps share: the total progress
// over every step, the base-data progress that offers Play, the hint text
// and the sprite atlases that are never released.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "libs/game_utils/parallel_operations_state.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"

namespace game::startup {

class IStartupData {
 public:
  virtual ~IStartupData() = default;
  virtual ProgressStatePtr TotalProgress() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::string>& Hint() const = 0;
  virtual const std::vector<ExtendedDataPtr>& StartupSubOperations() const = 0;
  virtual ProgressStatePtr BaseDataLaoder() const = 0;
};

class StartupFlowData final : public IStartupData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IStartupData>;

  std::set<std::string> DisposePreventAtlases{"CategoryIcons.spriteatlas"};
  const std::shared_ptr<ProxyProgressState> StartupOperationState = std::make_shared<ProxyProgressState>("Startup");
  platform::reactive::ReactiveProperty<std::string> HintProperty;
  platform::Event<> StartupSubOperationsChanged;
  ProgressStatePtr BaseLoaderOperations;

  ProgressStatePtr TotalProgress() const override { return StartupOperationState; }
  const platform::reactive::IReadOnlyReactiveProperty<std::string>& Hint() const override { return HintProperty; }
  const std::vector<ExtendedDataPtr>& StartupSubOperations() const override { return startupSubOperations_; }
  ProgressStatePtr BaseDataLaoder() const override { return BaseLoaderOperations; }

  // The total becomes the weighted mean of `progressStates`.
  void UpdateOperations(const std::vector<ExtendedDataPtr>& progressStates);

 private:
  std::vector<ExtendedDataPtr> startupSubOperations_;
  std::shared_ptr<ParallelOperationsState> subOperationsProgressComposition_;
};

}  // namespace game::startup
