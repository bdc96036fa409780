/*
 * Keeps object tags in one process-wide table beside the objects, and names for 32 layer slots in
 * a second one. Both tables are function-local statics, built on first use and shared by the
 * static methods. A tag entry pairs a weak reference, which tells whether the object still lives,
 * with a raw address for cheap matching. Writing a tag and searching by tag first drop the entries
 * of dead objects.
 */
#include "platform/engine/tags_and_layers.h"

#include <algorithm>
#include <array>

#include "platform/engine/game_object.h"

namespace platform::engine {

namespace {

struct Tagged {
  std::weak_ptr<GameObject> object;
  // Compared but not dereferenced; `object` decides whether the entry still counts.
  const GameObject* address = nullptr;
  std::string tag;
};

std::vector<Tagged>& TagTable() {
  static std::vector<Tagged> table;
  return table;
}

void Prune() {
  std::erase_if(TagTable(), [](const Tagged& t) { return t.object.expired(); });
}

std::array<std::string, LayerMask::LayerCount>& LayerNames() {
  static std::array<std::string, LayerMask::LayerCount> names = [] {
    std::array<std::string, LayerMask::LayerCount> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

void Tags::SetTag(GameObject& object, std::string tag) {
  // Pruning must come first: a new object can reuse a dead one's address and would otherwise match
  // its stale entry.
  Prune();
  auto& table = TagTable();
  auto it = std::find_if(table.begin(), table.end(), [&](const Tagged& t) { return t.address == &object; });
  if (it != table.end()) {
    it->tag = std::move(tag);
    return;
  }
  table.push_back({SharedOf(object), &object, std::move(tag)});
}

std::string Tags::GetTag(const GameObject& object) {
  for (const auto& t : TagTable())
    if (t.address == &object && !t.object.expired()) return t.tag;
  return Untagged;
}

std::vector<std::shared_ptr<GameObject>> Tags::FindGameObjectsWithTag(const std::string& tag) {
  Prune();
  std::vector<std::shared_ptr<GameObject>> found;
  for (const auto& t : TagTable()) {
    if (t.tag != tag) continue;
    auto object = t.object.lock();
    if (object && !object->IsDestroyed() && object->activeInHierarchy()) found.push_back(std::move(object));
  }
  return found;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < LayerCount) LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed slots, such as 3, hold empty strings, so an empty name would otherwise match one of
  // them.
  if (name.empty()) return -1;
  const auto& names = LayerNames();
  for (int i = 0; i < LayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < LayerCount ? LayerNames()[static_cast<size_t>(layer)] : std::string();
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
  int mask = 0;
  // {"Default", "UI"} gives 1 | 32 = 33. The unsigned shift keeps layer 31 well defined.
  for (const auto& name : names)
    if (const int layer = NameToLayer(name); layer >= 0) mask |= static_cast<int>(1u << layer);
  return mask;
}

}  // namespace platform::engine
