#pragma once
// The interface tree's builder: walks the carcase in three stages, each a
// pass over the nodes and then a pass of the batch processors, handing every
// datum to the processor of its exact class and stage. A build runs as one
// frame routine; its progress completes when the tree stands and ends in
// Error, with one error line naming the operation, the node and the
// address, when a processor threw or a template load failed.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/services/location_loading/location_loading_services.h"
#include "game/ui/ui_builder/ui_carcase.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"

namespace game::ui {

class UiBuilderService final : public services::location_loading::IAsyncUiBuilder {
 public:
  // All of a pass's items in one frame.
  static constexpr int kDefaultOperationsPerFrame = 2147483645;

  using Dependencies = platform::di::Deps<platform::di::All<IBaseUiCarcaseNodeDataProcessor>, Quellbay::Utils::ICoroutineManager>;
  using Interfaces = platform::di::Contracts<services::location_loading::IAsyncUiBuilder>;

  UiBuilderService(std::vector<std::shared_ptr<IBaseUiCarcaseNodeDataProcessor>> processors,
                   std::shared_ptr<Quellbay::Utils::ICoroutineManager> coroutineManager,
                   int operationsPerFrame = kDefaultOperationsPerFrame);

  startup::ProgressStatePtr BuildAsync(UiCarcaseNodeModelPtr model, const std::string& operationName = "build ui") override;

  struct Tables {
    std::array<std::map<std::type_index, std::shared_ptr<IBaseUiCarcaseNodeDataProcessor>>, kProcessStageCount> processors;
    std::array<std::vector<std::shared_ptr<IUiCarcaseNodesBatchProcessor>>, kProcessStageCount> batches;
  };

 private:
  std::shared_ptr<Tables> _tables;
  std::shared_ptr<Quellbay::Utils::ICoroutineManager> _coroutineManager;
  int _operationsPerFrame;
};

// The builder and its processors in a sub-container; the outer container
// serves IAsyncUiBuilder from it.
class UiBuilderServiceInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::ui
