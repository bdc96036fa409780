/*
 * Points pooled arrows at UI elements and keeps them there while the elements move. Highlighting
 * finds or spawns an element's entry, places its arrow at once and starts a routine that places it
 * again each frame. A placement is stored as an offset from the element, which the arrow applies
 * in LateUpdate. Elements are held weakly, so a destroyed one ends its routine, but its arrow
 * stays listed until the arrows are hidden together.
 */
#include "game/ui/toolkit/highlight_arrows.h"

#include <algorithm>

#include "game/ui/toolkit/ui_utils.h"

namespace game::ui {

namespace engine = platform::engine;
using engine::Quaternion;
using engine::Vector3;
using RT = engine::RectTransform;

ArrowViewModel ArrowViewModel::Make(const std::shared_ptr<RT>& target, const RectTransformStruct& placement,
                                    bool applyRotation) {
  ArrowViewModel model;
  model.Target = target;
  model.TargetRect = placement;
  model.ApplyRotation = applyRotation;
  // A target at (10, 0) with a placement at (10, 30) stores (0, 30), which stays valid when the
  // target moves.
  model.DeltaRect.Position = placement.Position - target->position();
  // With the flag set, the target's own turn is taken out of the offset: a placement and a target
  // both at 90 degrees about z store 0.
  const Quaternion relative = applyRotation ? Quaternion::Inverse(target->rotation()) : Quaternion::identity();
  model.DeltaRect.RotationEuler = (Quaternion::Euler(placement.RotationEuler) * relative).eulerAngles();
  return model;
}

void ArrowViewController::LateUpdate() {
  auto target = _viewModel.Target.lock();
  // An element can be destroyed while something still owns it, so an expired pointer is not the
  // only sign. Without a target the arrow stays where it was.
  if (!target || target->IsDestroyed()) return;
  transform().SetPosition(target->position() + _viewModel.DeltaRect.Position);
  transform().SetRotation(Quaternion::Euler(target->rotation() * _viewModel.DeltaRect.RotationEuler));
}

void ArrowViewController::RotateArrow(ArrowPosition position) {
  // Indexed by the enum's number, so ArrowPosition must keep the values 0 to 3 in this order.
  static constexpr float kAngles[] = {0, 90, 180, -90};
  transform().SetLocalEulerAngles({0, 0, kAngles[static_cast<int>(position)]});
}

// The cast below needs ArrowPosition and OffsetPosition to number the sides alike. An arrow
// without a RectTransform keeps its former model.
void ArrowsUiHighlightController::Place(const std::shared_ptr<RT>& rect, ArrowViewController& arrow,
                                        ArrowPosition position, bool applyRotation) {
  auto* arrowRect = dynamic_cast<const RT*>(&arrow.transform());
  if (!arrowRect) return;
  // Always turned to face the element; the caller's flag only decides how
  // the element's own rotation enters the stored offset.
  const auto placement = RectsPositionAlgorithms::ApplyObjectOffsetPosition(
      *rect, *arrowRect, static_cast<OffsetPosition>(position), 0, true);
  arrow.UpdateModel(ArrowViewModel::Make(rect, placement, applyRotation));
}

std::shared_ptr<ArrowViewController> ArrowsUiHighlightController::ArrowOf(const RT& rect) const {
  for (const auto& entry : _arrows)
    if (entry.element.lock().get() == &rect) return entry.arrow;
  return nullptr;
}

// Can be lower than the number of arrows, since a follower ends by itself when its element is
// gone.
int ArrowsUiHighlightController::RunningFollowers() const {
  return static_cast<int>(std::count_if(_arrows.begin(), _arrows.end(), [](const Entry& e) { return e.updater.IsRunning(); }));
}

void ArrowsUiHighlightController::HighlightUiElement(const std::shared_ptr<RT>& rect, ArrowPosition position,
                                                     bool applyRotation) {
  if (!rect) return;
  auto it = std::find_if(_arrows.begin(), _arrows.end(), [&](const Entry& e) { return e.element.lock() == rect; });
  if (it == _arrows.end()) {
    _arrows.push_back({rect, _pool->Spawn(), {}});
    // push_back may move the entries, so the iterator is taken again.
    it = std::prev(_arrows.end());
  }
  auto arrow = it->arrow;
  Place(rect, *arrow, position, applyRotation);
  arrow->Show();
  BaseViewController::Show();
  // The old follower holds the former position and would keep placing the arrow there, against the
  // new one.
  if (it->updater) StopRoutine(it->updater);
  it->updater = StartRoutine(Follow(rect, arrow, position, applyRotation));
}

void ArrowsUiHighlightController::HighlightUiElement(const engine::GameObject& object, ArrowPosition position,
                                                     bool applyRotation) {
  HighlightUiElement(object.GetComponent<RT>(), position, applyRotation);
}

// The parameters are copies because the routine outlives the call, and weak so that it keeps
// neither object alive. It yields first, as the caller has already placed the arrow for this
// frame.
engine::Routine ArrowsUiHighlightController::Follow(std::weak_ptr<RT> rect, std::weak_ptr<ArrowViewController> arrow,
                                                    ArrowPosition position, bool applyRotation) {
  while (true) {
    co_yield nullptr;
    auto target = rect.lock();
    auto view = arrow.lock();
    if (!target || target->IsDestroyed() || !view) co_return;  // a gone element is no longer followed
    Place(target, *view, position, applyRotation);
  }
}

// The follower must stop before the arrow returns to the pool, or it could go on moving an arrow
// that now serves another element.
void ArrowsUiHighlightController::Release(Entry& entry) {
  if (entry.updater) StopRoutine(entry.updater);
  entry.arrow->Hide(true);
  _pool->Despawn(entry.arrow);
}

void ArrowsUiHighlightController::HideArrow(const RT& rect) {
  auto it = std::find_if(_arrows.begin(), _arrows.end(), [&](const Entry& e) { return e.element.lock().get() == &rect; });
  if (it == _arrows.end()) return;
  // Copied because erasing destroys the entry, which Release still needs.
  auto entry = *it;
  _arrows.erase(it);
  Release(entry);
}

void ArrowsUiHighlightController::HideArrows() {
  // The list is emptied before any arrow is released, so code reached from a release finds no
  // half-released entries.
  auto entries = std::exchange(_arrows, {});
  for (auto& entry : entries) Release(entry);
}

void ArrowsUiHighlightController::Hide(bool skipAnimation) {
  BaseViewController::Hide(skipAnimation);
  // Arrows vanish at once, even when the controller itself hides with an animation.
  HideArrows();
}

engine::Vector2 ArrowsUiHighlightController::ArrowSize() const {
  return _arrowBoundsRect ? UiUtils::GetRealSize(*_arrowBoundsRect) : engine::Vector2{};
}

}  // namespace game::ui
