#pragma once
// The pieces of the interface tree's build: the node data kinds, the three
// stages, the processor contracts and the tree helpers. Each processor names
// the exact datum class and the stage it handles with static DataType() and
// Stage(); the builder looks processors up by the datum's dynamic type.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/services/location_loading/ui_carcase_node_model.h"
#include "libs/game_utils/progress_state.h"
#include "platform/engine/game_object.h"
#include "platform/system/exceptions.h"

namespace game::ui {

using services::location_loading::IUiCarcaseNodeData;
using services::location_loading::UiCarcaseNodeModel;
using services::location_loading::UiCarcaseNodeModelPtr;

class InstanceNotFoundException final : public platform::SystemException {
 public:
  explicit InstanceNotFoundException(std::string message) : SystemException(std::move(message)) {}
  std::string_view name() const noexcept override { return "InstanceNotFoundException"; }
};

enum class ProcessStage : int32_t { PreProcess = 0, Process = 1, PostProcess = 2 };
inline constexpr int kProcessStageCount = 3;

struct UiCarcaseAddressablePrefabData final : IUiCarcaseNodeData {
  UiCarcaseAddressablePrefabData(std::string address, bool setActive) : Address(std::move(address)), SetActive(setActive) {}
  std::string Address;
  bool SetActive;
};
struct UiCarcaseCopyGameObjectData final : IUiCarcaseNodeData {};
struct UiCarcaseEmptyObjectData final : IUiCarcaseNodeData {};
struct UiCarcaseExistingObjectData final : IUiCarcaseNodeData {
  explicit UiCarcaseExistingObjectData(std::shared_ptr<platform::engine::GameObject> instance) : Instance(std::move(instance)) {}
  std::shared_ptr<platform::engine::GameObject> Instance;
};
struct UiCarcaseDontDestroyOnLoadData final : IUiCarcaseNodeData {};
struct UiCascadeSetActivenessObjectData final : IUiCarcaseNodeData {
  explicit UiCascadeSetActivenessObjectData(bool setActive) : SetActive(setActive) {}
  bool SetActive;
};
struct UiCarcaseMissingScriptsData final : IUiCarcaseNodeData {
  explicit UiCarcaseMissingScriptsData(bool throwException) : ThrowException(throwException) {}
  bool ThrowException;
};

class IBaseUiCarcaseNodeDataProcessor {
 public:
  virtual ~IBaseUiCarcaseNodeDataProcessor() = default;
  // The static DataType() and Stage() of the processor's class.
  virtual std::type_index HandledDataType() const = 0;
  virtual ProcessStage HandledStage() const = 0;
};
class ISyncUiCarcaseNodeDataProcessor : public IBaseUiCarcaseNodeDataProcessor {
 public:
  virtual void ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) = 0;
};
class IAsyncUiCarcaseNodeDataProcessor : public IBaseUiCarcaseNodeDataProcessor {
 public:
  virtual startup::ProgressStatePtr ProcessNodeAsync(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) = 0;
};
class IUiCarcaseNodesBatchProcessor : public IBaseUiCarcaseNodeDataProcessor {};
using UiCarcaseNodes = std::vector<UiCarcaseNodeModel*>;
class ISyncUiCarcaseNodesBatchProcessor : public IUiCarcaseNodesBatchProcessor {
 public:
  virtual void ProcessNodes(const UiCarcaseNodes& nodes) = 0;
};
class IAsyncUiCarcaseNodesBatchProcessor : public IUiCarcaseNodesBatchProcessor {
 public:
  virtual startup::ProgressStatePtr ProcessNodesAsync(const UiCarcaseNodes& nodes) = 0;
};

// The base of a processor class: what it handles, statically and through
// the contract.
template <class TData, ProcessStage TStage, class TContract>
class UiCarcaseProcessor : public TContract {
 public:
  static std::type_index DataType() { return typeid(TData); }
  static constexpr ProcessStage Stage() { return TStage; }
  std::type_index HandledDataType() const final { return DataType(); }
  ProcessStage HandledStage() const final { return TStage; }
};

struct UiCarcaseNodeModelUtils {
  // Depth-first pre-order: a node, then each child's subtree in order.
  static UiCarcaseNodes ToList(UiCarcaseNodeModel& root);
  static UiCarcaseNodeModel& AddNode(UiCarcaseNodeModel& node, std::string name = {}, std::string jumpToChild = {});
  static UiCarcaseNodeModel& AddNodeData(UiCarcaseNodeModel& node, std::shared_ptr<IUiCarcaseNodeData> data);
  // The jump target with a jump path, else the parent's transform (none for the root).
  static platform::engine::Transform* GetParentOrJumpChild(const UiCarcaseNodeModel& node);
  // NullReferenceException without a parent object; InstanceNotFoundException
  // for a segment with no child of that exact name.
  static platform::engine::Transform* GetJumpChild(const UiCarcaseNodeModel& node);
};

class IUiCarcaseModelProvider {
 public:
  virtual ~IUiCarcaseModelProvider() = default;
  virtual UiCarcaseNodeModelPtr Provide() = 0;
};

// The base of tree providers: template data are addressed by prefix, part
// and extension.
class UiCarcaseModelProvider : public virtual IUiCarcaseModelProvider {
 public:
  static constexpr const char* kTemplateExtension = ".prefab";

  virtual std::string AddressablePrefix() const { return {}; }
  virtual std::shared_ptr<UiCarcaseAddressablePrefabData> GenAddressablePrefabData(const std::string& address, bool setActive) const {
    return std::make_shared<UiCarcaseAddressablePrefabData>(AddressablePrefix() + address + kTemplateExtension, setActive);
  }
  virtual std::shared_ptr<UiCarcaseEmptyObjectData> GenEmptyObjectData() const { return std::make_shared<UiCarcaseEmptyObjectData>(); }
  virtual std::shared_ptr<UiCarcaseDontDestroyOnLoadData> GenDontDestroyOnLoad() const {
    return std::make_shared<UiCarcaseDontDestroyOnLoadData>();
  }
  virtual std::shared_ptr<UiCarcaseCopyGameObjectData> GenCopyGameObject() const {
    return std::make_shared<UiCarcaseCopyGameObjectData>();
  }
};

}  // namespace game::ui
