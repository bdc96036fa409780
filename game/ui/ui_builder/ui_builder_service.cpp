/*
 * Builds a tree of UI nodes stage by stage, spread over frames. BuildAsync flattens the tree, lays
 * out one progress slot for each node in each stage and starts the Build coroutine; the caller
 * gets the combined state back without waiting. In a stage the nodes go to the processors for
 * their data types first, then the batch processors get the whole list. An error sets the run's
 * failed flag, which keeps later steps from starting, and puts an error state in a slot, if there
 * is one, so the caller's progress can show it.
 */
#include "game/ui/ui_builder/ui_builder_service.h"

#include <exception>

#include "game/networking/custom_request_handlers.h"
#include "game/ui/ui_builder/ui_carcase_processors.h"
#include "libs/game_utils/coroutine_utils.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/parallel_operations_state.h"
#include "platform/engine/log_console.h"

namespace game::ui {

namespace gs = game::startup;
using Quellbay::Utils::CoroutineUtils;
using Quellbay::Utils::Routine;

// Null processors are skipped. Batch ones keep their given order within a stage; the others are
// keyed by data type, so of two with the same stage and type the later one replaces the earlier.
UiBuilderService::UiBuilderService(std::vector<std::shared_ptr<IBaseUiCarcaseNodeDataProcessor>> processors,
                                   std::shared_ptr<Quellbay::Utils::ICoroutineManager> coroutineManager, int operationsPerFrame)
    : _tables(std::make_shared<Tables>()), _coroutineManager(std::move(coroutineManager)), _operationsPerFrame(operationsPerFrame) {
  for (auto& processor : processors) {
    if (!processor) continue;
    const auto stage = static_cast<size_t>(processor->HandledStage());
    if (auto batch = std::dynamic_pointer_cast<IUiCarcaseNodesBatchProcessor>(processor))
      _tables->batches[stage].push_back(std::move(batch));
    else
      _tables->processors[stage][processor->HandledDataType()] = std::move(processor);
  }
}

namespace {

// A stopped build's mark in its progress.
class UiBuildFailedState final : public gs::AbstractProgressState {
 public:
  UiBuildFailedState() { SetErrorState(); }
  std::string_view ClassName() const override { return "UiBuildFailedState"; }
};

// Everything one build needs, shared by its coroutines. root must stay here as long as nodes does,
// since nodes holds bare pointers into that tree, and tables keeps the processors alive should the
// service go first.
struct BuildRun {
  std::string operationName;
  UiCarcaseNodeModelPtr root;
  UiCarcaseNodes nodes;
  std::shared_ptr<UiBuilderService::Tables> tables;
  std::array<std::vector<std::shared_ptr<gs::ProxyProgressState>>, kProcessStageCount> slots;
  int operationsPerFrame = 1;
  bool failed = false;
};

std::string AddressOf(const UiCarcaseNodeModel& node) {
  for (const auto& datum : node.Data)
    if (auto* prefab = dynamic_cast<UiCarcaseAddressablePrefabData*>(datum.get())) return prefab->Address;
  return {};
}

std::string NodeText(const BuildRun& run, const UiCarcaseNodeModel* node) {
  if (!node) return "(none)";
  if (!node->Name.empty()) return node->Name;
  // An unnamed node is known by its place in the flat list, so the fifth one reads as #4.
  for (size_t i = 0; i < run.nodes.size(); ++i)
    if (run.nodes[i] == node) return "#" + std::to_string(i);
  return "(unnamed)";
}

void Fail(BuildRun& run, size_t stage, size_t slot, const UiCarcaseNodeModel* node, std::string address, const std::string& message) {
  run.failed = true;
  if (address.empty() && node) address = AddressOf(*node);
  platform::engine::EngineLog::LogError("[UiBuilderService] " + run.operationName + " failed at node " + NodeText(run, node) +
                                        ", address " + (address.empty() ? std::string("(none)") : address) + ": " + message);
  auto& slots = run.slots[stage];
  if (slots.empty()) return;
  // A batch index may lie past the node slots, so it is cut to the last one: batch 5 with 3 nodes
  // marks slot 2.
  slots[std::min(slot, slots.size() - 1)]->SetProxyProgress(std::make_shared<UiBuildFailedState>());
}

// Waits for a node's or a batch's work, mirroring its progress into the
// slot; an error stops the build, its line written before the slot reports it.
Routine WaitFor(std::shared_ptr<BuildRun> run, size_t stage, size_t slot, gs::ProgressStatePtr state,
                std::shared_ptr<UiBuildStepState> mirror, const UiCarcaseNodeModel* node, std::vector<gs::ProgressStatePtr> parts) {
  while (true) {
    const auto value = state->State().Value();
    if (value == gs::ProgressStates::Completed) {
      mirror->Complete();
      co_return;
    }
    if (value == gs::ProgressStates::Error) break;
    // Held at 0.99 so the slot can't read as full before the state itself says Completed.
    mirror->UpdateProgress(std::min(state->Progress(), 0.99f));
    co_yield nullptr;
  }
  std::string address;
  std::string message = "the step ended in Error";
  // The parts are searched for the one that broke. With several in Error the last one's address
  // and message are kept; with no UiBuildStepState among them the general message stays.
  for (const auto& part : parts) {
    if (auto* step = dynamic_cast<UiBuildStepState*>(part.get()); step && step->State().Value() == gs::ProgressStates::Error) {
      address = step->FailedAddress;
      message = step->Message;
    }
  }
  // A batch has no node of its own; the first node with the failed address stands in for it in the
  // log.
  if (!node && !address.empty()) {
    for (const auto* candidate : run->nodes)
      if (AddressOf(*candidate) == address) {
        node = candidate;
        break;
      }
  }
  Fail(*run, stage, slot, node, address, message);
}

Routine ProcessNodeAt(const std::shared_ptr<BuildRun>& run, size_t stage, size_t index) {
  if (run->failed) return {};
  auto* node = run->nodes[index];
  std::vector<gs::ProgressStatePtr> collected;
  try {
    const auto& table = run->tables->processors[stage];
    for (const auto& datum : node->Data) {
      if (!datum) continue;
      const auto& data = *datum;
      // typeid of the reference gives the datum's exact type, so a datum of a derived type doesn't
      // find its base's processor.
      auto found = table.find(std::type_index(typeid(data)));
      if (found == table.end()) continue;
      if (auto sync = std::dynamic_pointer_cast<ISyncUiCarcaseNodeDataProcessor>(found->second))
        sync->ProcessNode(*node, *datum);
      else if (auto async = std::dynamic_pointer_cast<IAsyncUiCarcaseNodeDataProcessor>(found->second))
        collected.push_back(async->ProcessNodeAsync(*node, *datum));
    }
  } catch (...) {
    Fail(*run, stage, index, node, {}, networking::ErrorMessage(std::current_exception()));
    return {};
  }
  auto& slot = run->slots[stage][index];
  if (collected.empty()) {
    slot->SetProxyProgress(std::make_shared<gs::ManualBinaryProgressState>(true));
    return {};
  }
  // collected is copied here because WaitFor still needs the parts to trace an error.
  auto combined = std::make_shared<gs::ParallelOperationsState>("", collected);
  auto mirror = std::make_shared<UiBuildStepState>();
  mirror->Start();
  slot->SetProxyProgress(mirror);
  // WaitFor takes run by value, so it keeps the run alive across frames although this function has
  // it only by reference.
  return WaitFor(run, stage, index, combined, mirror, node, std::move(collected));
}

Routine ProcessBatchAt(const std::shared_ptr<BuildRun>& run, size_t stage, size_t index) {
  if (run->failed) return {};
  const auto& processor = run->tables->batches[stage][index];
  gs::ProgressStatePtr state;
  try {
    if (auto sync = std::dynamic_pointer_cast<ISyncUiCarcaseNodesBatchProcessor>(processor)) {
      sync->ProcessNodes(run->nodes);
      return {};
    }
    if (auto async = std::dynamic_pointer_cast<IAsyncUiCarcaseNodesBatchProcessor>(processor)) state = async->ProcessNodesAsync(run->nodes);
  } catch (...) {
    Fail(*run, stage, index, nullptr, {}, networking::ErrorMessage(std::current_exception()));
    return {};
  }
  if (!state) return {};
  auto mirror = std::make_shared<UiBuildStepState>();
  mirror->Start();
  // The node pass of this stage is over, so batch i reuses the slot of node i; a batch beyond the
  // last node runs without one.
  if (index < run->slots[stage].size()) run->slots[stage][index]->SetProxyProgress(mirror);
  return WaitFor(run, stage, index, state, mirror, nullptr, {state});
}

Routine Build(std::shared_ptr<BuildRun> run) {
  for (size_t stage = 0; stage < static_cast<size_t>(kProcessStageCount); ++stage) {
    Routine nodePass = CoroutineUtils::SplitProcessing(static_cast<int>(run->nodes.size()), run->operationsPerFrame,
                                                      [run, stage](int i) { return ProcessNodeAt(run, stage, static_cast<size_t>(i)); });
    // The batch pass is started only after this yield returns, and the failed check in between
    // keeps batches off nodes whose processing broke.
    co_yield std::move(nodePass);
    if (run->failed) co_return;
    Routine batchPass =
        CoroutineUtils::SplitProcessing(static_cast<int>(run->tables->batches[stage].size()), run->operationsPerFrame,
                                        [run, stage](int i) { return ProcessBatchAt(run, stage, static_cast<size_t>(i)); });
    co_yield std::move(batchPass);
    if (run->failed) co_return;
  }
}

}  // namespace

gs::ProgressStatePtr UiBuilderService::BuildAsync(UiCarcaseNodeModelPtr model, const std::string& operationName) {
  auto run = std::make_shared<BuildRun>();
  run->operationName = operationName;
  run->root = std::move(model);
  run->tables = _tables;
  run->operationsPerFrame = _operationsPerFrame;
  if (run->root) run->nodes = UiCarcaseNodeModelUtils::ToList(*run->root);
  std::vector<gs::ProgressStatePtr> stages;
  // The slots exist before the coroutine starts, so the result already covers the later stages: 3
  // nodes give 3 slots in each stage, and finishing the first stage leaves the others still open.
  for (auto& slots : run->slots) {
    std::vector<gs::ProgressStatePtr> items;
    for (size_t i = 0; i < run->nodes.size(); ++i) {
      slots.push_back(std::make_shared<gs::ProxyProgressState>());
      items.push_back(slots.back());
    }
    stages.push_back(std::make_shared<gs::ParallelOperationsState>(operationName, std::move(items)));
  }
  auto result = std::make_shared<gs::ParallelOperationsState>(operationName, std::move(stages));
  _coroutineManager->IRunCoroutine(Build(std::move(run)));
  return result;
}

void UiBuilderServiceInstaller::InstallBindings() {
  auto& container = Container();
  // The processors live in a container of their own; the outer one is given just the
  // IAsyncUiBuilder binding, answered from it, so this installer adds no processor binding there.
  auto sub = container.CreateSubContainer();
  sub->BindInterfacesAndSelfTo<UiCarcaseAddressableProcessor>().AsSingle();
  sub->BindInterfacesAndSelfTo<UiCarcaseAddressablePreProcessor>().AsSingle();
  sub->BindInterfacesAndSelfTo<UiCarcaseAddressableBatchPreProcessor>().AsSingle();
  sub->Bind<UiCarcaseAddressableProcessorModel>().AsSingle();
  sub->BindInterfacesAndSelfTo<UiCascadeEmptyObjectProcessor>().AsSingle();
  sub->BindInterfacesAndSelfTo<UiCascadeExistingObjectProcessor>().AsSingle();
  sub->BindInterfacesAndSelfTo<UiCarcaseDontDestroyOnLoadProcessor>().AsSingle();
  sub->BindInterfacesAndSelfTo<UiCarcaseCopyGameObjectProcessor>().AsSingle();
  sub->BindInterfacesAndSelfTo<UiCascadeSetActivenessPostProcessor>().AsSingle();
  sub->BindInterfacesAndSelfTo<UiBuilderService>().AsSingle();
  auto binding = container.Bind<services::location_loading::IAsyncUiBuilder>();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(binding, std::move(sub));
}

}  // namespace game::ui
