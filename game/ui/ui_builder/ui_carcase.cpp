/*
 * Builds and walks the node tree and finds the transform an object should hang from. AddNode and
 * AddNodeData grow the tree, ToList flattens it for the passes, and GetParentOrJumpChild resolves
 * a parent from objects already set on the nodes above, so parents must be processed before
 * children.
 */
#include "game/ui/ui_builder/ui_carcase.h"

#include "platform/engine/transform.h"

namespace game::ui {

namespace {
void Collect(UiCarcaseNodeModel& node, UiCarcaseNodes& out) {
  out.push_back(&node);
  for (const auto& child : node.Children) Collect(*child, out);
}
}  // namespace

UiCarcaseNodes UiCarcaseNodeModelUtils::ToList(UiCarcaseNodeModel& root) {
  UiCarcaseNodes out;
  Collect(root, out);
  return out;
}

UiCarcaseNodeModel& UiCarcaseNodeModelUtils::AddNode(UiCarcaseNodeModel& node, std::string name, std::string jumpToChild) {
  auto child = std::make_shared<UiCarcaseNodeModel>(std::move(name));
  child->JumpToChild = std::move(jumpToChild);
  // A raw back pointer: Children owns downwards, so a child must not outlive its parent.
  child->Parent = &node;
  node.Children.push_back(child);
  return *child;
}

UiCarcaseNodeModel& UiCarcaseNodeModelUtils::AddNodeData(UiCarcaseNodeModel& node, std::shared_ptr<IUiCarcaseNodeData> data) {
  node.Data.push_back(std::move(data));
  // Returns the same node, not the datum, so a call can wrap AddNode and still yield the new
  // child.
  return node;
}

platform::engine::Transform* UiCarcaseNodeModelUtils::GetParentOrJumpChild(const UiCarcaseNodeModel& node) {
  if (!node.JumpToChild.empty()) return GetJumpChild(node);
  return node.Parent ? node.Parent->Transform() : nullptr;
}

platform::engine::Transform* UiCarcaseNodeModelUtils::GetJumpChild(const UiCarcaseNodeModel& node) {
  platform::engine::Transform* current = node.Parent ? node.Parent->Transform() : nullptr;
  if (!current)
    throw platform::NullReferenceException("Can't jump to child, because model parent is null. Model: " + node.Name +
                                           ". Jump to child: " + node.JumpToChild);
  // For "Canvas/Panel", find gives end 6 and segment "Canvas", then start 7, end 12 and "Panel";
  // start 13 exceeds size 12 and ends the loop. Of equally named siblings the first wins.
  size_t start = 0;
  while (start <= node.JumpToChild.size()) {
    const size_t end = std::min(node.JumpToChild.find('/', start), node.JumpToChild.size());
    const std::string_view segment(node.JumpToChild.data() + start, end - start);
    platform::engine::Transform* next = nullptr;
    for (int i = 0; i < current->childCount(); ++i) {
      auto& child = current->GetChild(i);
      if (child.gameObject().name() == segment) {
        next = &child;
        break;
      }
    }
    if (!next)
      throw InstanceNotFoundException("Cant jump to next child in: " + node.Name + " model, jump path: " + node.JumpToChild);
    current = next;
    start = end + 1;
  }
  return current;
}

}  // namespace game::ui
