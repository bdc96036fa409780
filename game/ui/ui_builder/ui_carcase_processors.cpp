/*
 * Turns node data into live objects. In PreProcess each template address is registered in the
 * shared model, then one batch load fills those entries through a watching coroutine. In Process
 * each node gets its object by copying a template, borrowing an existing object, creating an empty
 * one or adopting a given one. PostProcess then works on objects that already stand. The template
 * processors must share one model and run in that order, because instantiation reads what the load
 * stored.
 */
#include "game/ui/ui_builder/ui_carcase_processors.h"

#include <exception>
#include <vector>

#include "game/networking/custom_request_handlers.h"
#include "libs/game_utils/detached_objects.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace game::ui {

namespace engine = platform::engine;
using Utils = UiCarcaseNodeModelUtils;

// Nodes that share an address collapse into one map entry, so it is loaded once. An address loaded
// by an earlier build is emptied again and stays unusable until the batch load refills it.
void UiCarcaseAddressablePreProcessor::ProcessNode(UiCarcaseNodeModel&, IUiCarcaseNodeData& nodeData) {
  _model->CachedInstances[static_cast<UiCarcaseAddressablePrefabData&>(nodeData).Address] = nullptr;
}

namespace {

// Polls the load once per resume and passes its outcome to the state the builder waits on.
// Parameters are taken by value because the coroutine outlives the call that started it.
Quellbay::Utils::Routine WatchLoad(std::shared_ptr<UiCarcaseAddressableProcessorModel> model, std::vector<std::string> keys,
                                   platform::assets::AsyncOperationHandle<engine::GameObject> handle,
                                   std::shared_ptr<UiBuildStepState> state) {
  while (!handle.IsDone()) {
    // Held at 0.99 while the handle is not done: the templates are not in the model until Complete
    // is called below.
    state->UpdateProgress(handle.PercentComplete() < 1 ? handle.PercentComplete() : 0.99f);
    co_yield nullptr;
  }
  if (handle.Status() != platform::assets::AsyncOperationStatus::Succeeded) {
    // The address the load failed on is the first one it could not make.
    const auto& operation = handle.Operation();
    std::string address = keys.empty() ? std::string() : keys.front();
    if (operation) {
      // Results are matched to keys by index. With keys A, B, C and an empty second result, the
      // address reported is B.
      for (size_t i = 0; i < operation->results.size() && i < keys.size(); ++i)
        if (!operation->results[i]) {
          address = keys[i];
          break;
        }
    }
    const std::string message =
        handle.OperationException() ? networking::ErrorMessage(handle.OperationException()) : std::string("the load failed");
    // An address quoted in the error text overrides the one inferred from the empty results.
    for (const auto& key : keys)
      if (message.find(key) != std::string::npos) address = key;
    state->Fail(address, message);
    co_return;
  }
  // Entries are filled just on success, so a failed load leaves the newly registered ones empty. A
  // result that is not a GameObject casts to null and is later treated as not loaded.
  const auto& results = handle.Operation()->results;
  for (size_t i = 0; i < results.size() && i < keys.size(); ++i)
    model->CachedInstances[keys[i]] = std::dynamic_pointer_cast<engine::GameObject>(results[i]);
  // The new handle is stored before the old one is released, so templates used by both loads are
  // held throughout. The first load has no valid previous handle to release.
  auto previous = std::exchange(model->Handle, handle);
  if (previous.IsValid()) platform::assets::Addressables::Release(previous);
  state->Complete();
}

}  // namespace

// Takes its work from the model, not from the nodes passed in, so the node pass that registers
// addresses must have finished. The returned state is shared with WatchLoad, which completes or
// fails it.
startup::ProgressStatePtr UiCarcaseAddressableBatchPreProcessor::ProcessNodesAsync(const UiCarcaseNodes&) {
  std::vector<std::string> keys;
  keys.reserve(_model->CachedInstances.size());
  for (const auto& [address, instance] : _model->CachedInstances) keys.push_back(address);
  auto state = std::make_shared<UiBuildStepState>();
  state->Start();
  auto handle = platform::assets::Addressables::LoadAssetsAsync<engine::GameObject>(keys);
  // The keys are moved only after LoadAssetsAsync has used them; WatchLoad needs the same order to
  // pair results with addresses.
  _coroutines->IRunCoroutine(WatchLoad(_model, std::move(keys), std::move(handle), state));
  return state;
}

// The cast is unchecked and relies on the builder choosing processors by the datum's exact class,
// as do the casts in the processors below.
void UiCarcaseAddressableProcessor::ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) {
  const auto& data = static_cast<UiCarcaseAddressablePrefabData&>(nodeData);
  auto cached = _model->CachedInstances.find(data.Address);
  if (cached == _model->CachedInstances.end() || !cached->second)
    throw platform::InvalidOperationException("The template " + data.Address + " is not loaded.");
  auto& prefab = *cached->second;
  // The copy starts as the node says; the template, which the location's own
  // layouts and the next location's build copy too, keeps its own state.
  const bool wasActive = prefab.activeSelf();
  // A copy takes over the active state of its source, so the template is switched just around
  // Instantiate and then put back.
  prefab.SetActive(data.SetActive);
  auto instance = engine::Instantiate(prefab, Utils::GetParentOrJumpChild(node));
  prefab.SetActive(wasActive);
  node.SetGameObject(instance);
  // The engine names a copy "<name>(Clone)".
  constexpr std::string_view kSuffix = "(Clone)";
  const std::string& name = instance->name();
  // "Overlay(Clone)" has 14 characters and the suffix 7, so the first 7, "Overlay", remain. Other
  // names are left alone.
  if (name.size() >= kSuffix.size() && name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
    instance->SetName(name.substr(0, name.size() - kSuffix.size()));
}

// Makes no new object: the node shares the one found at its jump path, or its parent's when the
// path is empty. Child nodes then attach to that object.
void UiCarcaseCopyGameObjectProcessor::ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData&) {
  auto* target = Utils::GetParentOrJumpChild(node);
  // GetJumpChild throws by itself, so this catches a node with no jump path and no parent
  // transform.
  if (!target)
    throw platform::NullReferenceException("Can't jump to child, because model parent is null. Model: " + node.Name +
                                           ". Jump to child: " + node.JumpToChild);
  node.SetGameObject(engine::SharedOf(target->gameObject()));
}

void UiCascadeEmptyObjectProcessor::ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData&) {
  auto object = engine::GameObject::Create(node.Name);
  object->transform().SetParent(Utils::GetParentOrJumpChild(node), true);
  node.SetGameObject(std::move(object));
}

void UiCascadeExistingObjectProcessor::ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) {
  const auto& instance = static_cast<UiCarcaseExistingObjectData&>(nodeData).Instance;
  if (!instance) throw platform::NullReferenceException("The existing object of node " + node.Name + " is none.");
  // The adopted object is moved, not copied, so whoever else holds it sees it under its new
  // parent.
  instance->transform().SetParent(Utils::GetParentOrJumpChild(node), false);
  node.SetGameObject(instance);
}

void UiCarcaseDontDestroyOnLoadProcessor::ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData&) {
  const auto& object = node.GameObject();
  // A node that no Process step gave an object is passed over without an error.
  if (!object) return;
  engine::SceneManager::DontDestroyOnLoad(*object);
  Quellbay::Utils::DetachedObjects::Register(object);
}

// Runs after the Process stage, so it overrides whatever active state the object was created or
// adopted with.
void UiCascadeSetActivenessPostProcessor::ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) {
  if (const auto& object = node.GameObject()) object->SetActive(static_cast<UiCascadeSetActivenessObjectData&>(nodeData).SetActive);
}

namespace {
// Climbs from the object to the root, putting each name in front: "Icon", "Canvas/Icon", "UI
// Root/Canvas/Icon".
std::string PathOf(const engine::Transform& transform) {
  std::string path = transform.gameObject().name();
  for (const auto* parent = transform.parent(); parent; parent = parent->parent()) path = parent->gameObject().name() + "/" + path;
  return path;
}

// A null entry in the component list marks a lost script, and its index is reported. Without
// throwException the whole subtree is checked and each loss logged; with it, the first loss ends
// the walk after being logged.
void CheckComponents(const engine::Transform& transform, bool throwException) {
  const auto components = transform.gameObject().GetComponents<engine::Component>();
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]) continue;
    const std::string text = "[Missing script]Object:" + transform.gameObject().name() + ". Full path:" + PathOf(transform) +
                             ". Index:" + std::to_string(i);
    engine::EngineLog::LogError(text);
    if (throwException) throw platform::InvalidOperationException(text);
  }
  for (int i = 0; i < transform.childCount(); ++i) CheckComponents(transform.GetChild(i), throwException);
}
}  // namespace

std::vector<std::shared_ptr<IBaseUiCarcaseNodeDataProcessor>> InstalledUiCarcaseProcessors(
    std::shared_ptr<UiCarcaseAddressableProcessorModel> model, std::shared_ptr<Quellbay::Utils::ICoroutineManager> coroutines) {
  // The three template processors receive the same model; separate models would leave the
  // instantiating one with an empty cache.
  return {std::make_shared<UiCarcaseAddressableProcessor>(model),
          std::make_shared<UiCarcaseAddressablePreProcessor>(model),
          std::make_shared<UiCarcaseAddressableBatchPreProcessor>(model, std::move(coroutines)),
          std::make_shared<UiCascadeEmptyObjectProcessor>(),
          std::make_shared<UiCascadeExistingObjectProcessor>(),
          std::make_shared<UiCarcaseDontDestroyOnLoadProcessor>(),
          std::make_shared<UiCarcaseCopyGameObjectProcessor>(),
          std::make_shared<UiCascadeSetActivenessPostProcessor>()};
}

void UiCarcaseMissingScriptsProcessor::ProcessNode(UiCarcaseNodeModel& node, IUiCarcaseNodeData& nodeData) {
  if (auto* transform = node.Transform()) CheckComponents(*transform, static_cast<UiCarcaseMissingScriptsData&>(nodeData).ThrowException);
}

}  // namespace game::ui
