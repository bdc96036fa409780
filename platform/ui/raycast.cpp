/*
 * Finds the graphics under a screen point by walking each scene's hierarchy depth first and
 * numbering the graphics on the way. Each candidate is tested by walks up its ancestors for
 * canvas, groups, sorting order and filters. The hits are then sorted top first, and a tap sends
 * its pointer events to the first one's object.
 */
#include "platform/ui/raycast.h"

#include <algorithm>

#include "platform/engine/scene.h"

namespace platform::ui {

bool RectTransformUtility::RectangleContainsScreenPoint(const engine::RectTransform& rect, Vector2 screenPoint,
                                                        const engine::Camera* /*camera*/) {
  // A screen point has no depth, so it borrows the rectangle's own world z before going into local
  // space.
  const engine::Vector3 local = rect.InverseTransformPoint({screenPoint.x, screenPoint.y, rect.position().z});
  const engine::Rect r = rect.rect();
  // All four edges count as inside: with x -50 and width 100, local x 50 is a hit and 50.1 is not.
  return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

namespace {

struct Hit {
  std::shared_ptr<Graphic> graphic;
  int sortingOrder;
  int index;
};

// The nearest canvas decides alone: without an enabled raycaster it refuses, whatever an outer
// canvas carries.
bool Received(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->Parent()) {
    if (!o->GetComponent<Canvas>()) continue;
    auto raycaster = o->GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
  }
  return true;
}

bool GroupsLetThrough(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->Parent())
    for (const auto& group : o->GetComponents<CanvasGroup>()) {
      // Tested before ignoreParentGroups, so a group that sets both still refuses.
      if (group->enabled() && !group->blocksRaycasts()) return false;
      if (group->enabled() && group->ignoreParentGroups()) return true;
    }
  return true;
}

// The nearest enabled canvas that overrides sorting gives the order. Failing that, each step up
// overwrites `last`, so the outermost canvas counts: a plain canvas of order 5 under a root of
// order 2 yields 2.
int SortingOrder(const engine::GameObject& object) {
  const engine::GameObject* o = &object;
  std::shared_ptr<Canvas> last;
  for (; o; o = o->Parent())
    if (auto canvas = o->GetComponent<Canvas>()) {
      if (canvas->enabled() && canvas->overrideSorting()) return canvas->sortingOrder();
      last = canvas;
    }
  return last ? last->sortingOrder() : 0;
}

bool FiltersAccept(const engine::GameObject& object, Vector2 point, const engine::Camera* camera) {
  for (const engine::GameObject* o = &object; o; o = o->Parent())
    for (const auto& component : o->Components()) {
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
      if (filter && !filter->IsRaycastLocationValid(point, camera)) return false;
    }
  return true;
}

void Collect(const engine::GameObject& object, Vector2 point, const engine::Camera* camera, int& index,
             std::vector<Hit>& hits) {
  // Prunes the whole subtree; its graphics get no index.
  if (!object.activeInHierarchy()) return;
  for (const auto& graphic : object.GetComponents<Graphic>()) {
    // Counted before the checks and shared through the recursion, so it is a position in hierarchy
    // order: children come after their parent, later scenes after earlier ones.
    ++index;
    if (!graphic->enabled() || !graphic->raycastTarget()) continue;
    auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, point, camera)) continue;
    if (!Received(object) || !GroupsLetThrough(object) || !FiltersAccept(object, point, camera)) continue;
    hits.push_back({graphic, SortingOrder(object), index});
  }
  for (const auto& child : object.Children()) Collect(*child, point, camera, index, hits);
}

}  // namespace

std::vector<std::shared_ptr<Graphic>> UiRaycaster::RaycastAll(Vector2 screenPoint, const engine::Camera* camera) {
  std::vector<Hit> hits;
  int index = 0;
  for (int s = 0; s < engine::SceneManager::sceneCount(); ++s)
    for (const auto& root : engine::SceneManager::GetSceneAt(s).GetRootGameObjects())
      Collect(*root, screenPoint, camera, index, hits);
  // Both keys sort descending: (order 0, index 7), (1, 2), (0, 9) come out as indices 2, 9, 7.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.index > b.index;
  });
  std::vector<std::shared_ptr<Graphic>> out;
  out.reserve(hits.size());
  for (auto& hit : hits) out.push_back(std::move(hit.graphic));
  return out;
}

std::shared_ptr<Graphic> UiRaycaster::Tap(Vector2 screenPoint, InputButton button) {
  auto hits = RaycastAll(screenPoint);
  if (hits.empty()) return nullptr;
  // A copy of the shared pointer, so the graphic can still be returned whatever the handlers do.
  auto top = hits.front();
  auto object = engine::SharedOf(top->gameObject());
  PointerEventData data;
  data.button = button;
  data.position = screenPoint;
  data.pressPosition = screenPoint;
  EventSystem::SendPointerDown(*object, data);
  EventSystem::SendPointerUp(*object, data);
  EventSystem::SendPointerClick(*object, data);
  return top;
}

}  // namespace platform::ui
