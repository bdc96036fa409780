#pragma once
// The processors of the interface tree: template loading (registering the
// addresses, one combined load, instantiation), copies of existing objects,
// empty objects, adopted objects, persistence, activeness and the
// missing-component check.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/ui_builder/ui_carcase.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/progress_reporters.h"
#include "platform/assets/addressables.h"
#include "platform/di/dependencies.h"

namespace game::ui {

// A step of a build that can fail: it names the address it failed on.
class UiBuildStepState final : public startup::ManualProgressState {
 public:
  void Fail(std::string address, std::string message) {
    FailedAddress = std::move(address);
    Message = std::move(message);
    SetErrorState();
  }
  std::string_view ClassName() const override { return "UiBuildStepState"; }

  std::string FailedAddress;
  std::string Message;
};

// The loaded templates by address, shared by the three template processors;
// an empty entry is registered but not loaded.
class UiCarcaseAddressableProcessorModel {
 public:
  std::map<std::string, std::shared_ptr<platform::engine::GameObject>> CachedInstances;
  // The last combined load, kept so its templates stay loaded.
  platform::assets::AsyncOperationHandle<platform::engine::GameObject> Handle;
};

class UiCarcaseAddressablePreProcessor final
    : public UiCarcaseProcessor<UiCarcaseAddressablePrefabData, ProcessStage::PreProcess, ISyncUiCarcaseNodeDataProcessor> {
 public:
  using Dependencies = platform::di::Deps<UiCarcaseAddressableProcessorModel>;
  using Interfaces = platform::di::Contracts<IBaseUiCarcaseNodeDataProcessor>;
  explicit UiCarcaseAddressablePreProcessor(std::shared_ptr<UiCarcaseAddressableProcessorModel> model) : _model(std::move(model)) {}
  void ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) override;

 private:
  std::shared_ptr<UiCarcaseAddressableProcessorModel> _model;
};

// Loads every registered template at once, earlier builds' included.
class UiCarcaseAddressableBatchPreProcessor final
    : public UiCarcaseProcessor<UiCarcaseAddressablePrefabData, ProcessStage::PreProcess, IAsyncUiCarcaseNodesBatchProcessor> {
 public:
  using Dependencies = platform::di::Deps<UiCarcaseAddressableProcessorModel, Quellbay::Utils::ICoroutineManager>;
  using Interfaces = platform::di::Contracts<IBaseUiCarcaseNodeDataProcessor>;
  UiCarcaseAddressableBatchPreProcessor(std::shared_ptr<UiCarcaseAddressableProcessorModel> model,
                                        std::shared_ptr<Quellbay::Utils::ICoroutineManager> coroutines)
      : _model(std::move(model)), _coroutines(std::move(coroutines)) {}
  startup::ProgressStatePtr ProcessNodesAsync(const UiCarcaseNodes& nodes) override;

 private:
  std::shared_ptr<UiCarcaseAddressableProcessorModel> _model;
  std::shared_ptr<Quellbay::Utils::ICoroutineManager> _coroutines;
};

class UiCarcaseAddressableProcessor final
    : public UiCarcaseProcessor<UiCarcaseAddressablePrefabData, ProcessStage::Process, ISyncUiCarcaseNodeDataProcessor> {
 public:
  using Dependencies = platform::di::Deps<UiCarcaseAddressableProcessorModel>;
  using Interfaces = platform::di::Contracts<IBaseUiCarcaseNodeDataProcessor>;
  explicit UiCarcaseAddressableProcessor(std::shared_ptr<UiCarcaseAddressableProcessorModel> model) : _model(std::move(model)) {}
  // InvalidOperationException for a template that was not loaded.
  void ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) override;

 private:
  std::shared_ptr<UiCarcaseAddressableProcessorModel> _model;
};

class UiCarcaseCopyGameObjectProcessor final
    : public UiCarcaseProcessor<UiCarcaseCopyGameObjectData, ProcessStage::Process, ISyncUiCarcaseNodeDataProcessor> {
 public:
  using Interfaces = platform::di::Contracts<IBaseUiCarcaseNodeDataProcessor>;
  void ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) override;
};

class UiCascadeEmptyObjectProcessor final
    : public UiCarcaseProcessor<UiCarcaseEmptyObjectData, ProcessStage::Process, ISyncUiCarcaseNodeDataProcessor> {
 public:
  using Interfaces = platform::di::Contracts<IBaseUiCarcaseNodeDataProcessor>;
  void ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) override;
};

class UiCascadeExistingObjectProcessor final
    : public UiCarcaseProcessor<UiCarcaseExistingObjectData, ProcessStage::Process, ISyncUiCarcaseNodeDataProcessor> {
 public:
  using Interfaces = platform::di::Contracts<IBaseUiCarcaseNodeDataProcessor>;
  void ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) override;
};

class UiCarcaseDontDestroyOnLoadProcessor final
    : public UiCarcaseProcessor<UiCarcaseDontDestroyOnLoadData, ProcessStage::PostProcess, ISyncUiCarcaseNodeDataProcessor> {
 public:
  using Interfaces = platform::di::Contracts<IBaseUiCarcaseNodeDataProcessor>;
  void ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) override;
};

class UiCascadeSetActivenessPostProcessor final
    : public UiCarcaseProcessor<UiCascadeSetActivenessObjectData, ProcessStage::PostProcess, ISyncUiCarcaseNodeDataProcessor> {
 public:
  using Interfaces = platform::di::Contracts<IBaseUiCarcaseNodeDataProcessor>;
  void ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) override;
};

// Not installed: a development check for components lost from templates.
class UiCarcaseMissingScriptsProcessor final
    : public UiCarcaseProcessor<UiCarcaseMissingScriptsData, ProcessStage::PostProcess, ISyncUiCarcaseNodeDataProcessor> {
 public:
  using Interfaces = platform::di::Contracts<IBaseUiCarcaseNodeDataProcessor>;
  void ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) override;
};

// The processors the builder's installer binds, in its order, made without a
// container (tools and tests).
std::vector<std::shared_ptr<IBaseUiCarcaseNodeDataProcessor>> InstalledUiCarcaseProcessors(
    std::shared_ptr<UiCarcaseAddressableProcessorModel> model, std::shared_ptr<Quellbay::Utils::ICoroutineManager> coroutines);

}  // namespace game::ui
