/*
 * Gives the UI widgets their behaviour as plain state changes and arithmetic, with nothing drawn.
 * A pointer event is tested against the canvas groups from its target upwards, then goes to the
 * nearest enabled handler, which for buttons and toggles leads into the same click path a direct
 * call takes. That path checks interactability separately, through the groups' other flag.
 * Scaling, text measuring and scroll positions are computed on demand from the current fields, so
 * a changed setting needs no refresh before the next query.
 */
#include "platform/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/screen.h"

namespace platform::ui {

// Walks from the object to the root. An enabled non-interactable group ends the walk with false,
// even if it also ignores its parents, because that flag is tested second. Disabled groups count
// for nothing.
bool CanvasGroup::AllowsInteraction(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->Parent()) {
    for (const auto& group : o->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable_) return false;
      if (group->ignoreParentGroups_) return true;
    }
  }
  return true;
}

namespace {

bool BlocksRaycasts(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->Parent())
    for (const auto& group : o->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->blocksRaycasts()) return true;
  return false;
}

// The block test runs once, on the target, and already covers its ancestors. The cast goes
// sideways from component to handler interface, so a component takes part just by inheriting the
// interface. Delivery stops at the first match: with two click handlers on one object, only the
// earlier component is called. True means delivered, not acted on, since a button that cannot be
// used still takes the click.
template <class Handler, class Call>
bool Send(engine::GameObject& target, PointerEventData& data, Call call) {
  if (!target.activeInHierarchy() || BlocksRaycasts(target)) return false;
  for (engine::GameObject* o = &target; o; o = o->Parent()) {
    for (const auto& component : o->Components()) {
      auto* handler = dynamic_cast<Handler*>(component.get());
      if (!handler || !component->isActiveAndEnabled()) continue;
      call(*handler, data);
      return true;
    }
  }
  return false;
}

}  // namespace

bool EventSystem::SendPointerClick(engine::GameObject& target, PointerEventData data) {
  return Send<IPointerClickHandler>(target, data, [](auto& h, auto& d) { h.OnPointerClick(d); });
}
bool EventSystem::SendPointerDown(engine::GameObject& target, PointerEventData data) {
  return Send<IPointerDownHandler>(target, data, [](auto& h, auto& d) { h.OnPointerDown(d); });
}
bool EventSystem::SendPointerUp(engine::GameObject& target, PointerEventData data) {
  return Send<IPointerUpHandler>(target, data, [](auto& h, auto& d) { h.OnPointerUp(d); });
}
bool EventSystem::SendPointerExit(engine::GameObject& target, PointerEventData data) {
  return Send<IPointerExitHandler>(target, data, [](auto& h, auto& d) { h.OnPointerExit(d); });
}
bool EventSystem::SendBeginDrag(engine::GameObject& target, PointerEventData data) {
  return Send<IBeginDragHandler>(target, data, [](auto& h, auto& d) { h.OnBeginDrag(d); });
}
bool EventSystem::SendDrag(engine::GameObject& target, PointerEventData data) {
  return Send<IDragHandler>(target, data, [](auto& h, auto& d) { h.OnDrag(d); });
}
bool EventSystem::SendEndDrag(engine::GameObject& target, PointerEventData data) {
  return Send<IEndDragHandler>(target, data, [](auto& h, auto& d) { h.OnEndDrag(d); });
}

// An empty string still measures one line high. With fontSize 36 and no margins, "ab\ncde" has a
// longest line of 3 and 2 lines, giving 54 x 86.4.
Vector2 Text::GetPreferredValues(const std::string& value) const {
  int lines = 1;
  int longest = 0;
  int current = 0;
  for (const unsigned char c : value) {
    if (c == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    if ((c & 0xC0) != 0x80) ++current;  // count code points, not bytes
    longest = std::max(longest, current);
  }
  return {0.5f * fontSize * static_cast<float>(longest) + margin.x + margin.z,
          1.2f * fontSize * static_cast<float>(lines) + margin.y + margin.w};
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& data) {
  // Growing the vector during the loop would invalidate its iterators; entries added by a callback
  // first run on the next event.
  const auto entries = triggers;  // a callback may add entries
  for (const auto& entry : entries)
    if (entry.eventID == type && entry.callback) entry.callback(data);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ScaleWithScreenSize:
      return ScaleWithScreenSize(screenSize, referenceResolution, screenMatchMode, matchWidthOrHeight);
    case ScaleMode::ConstantPhysicalSize: {
      const float screenDpi = dpi > 0 ? dpi : fallbackScreenDPI;
      float unitsPerInch = 72;
      switch (physicalUnit) {
        case Unit::Centimeters: unitsPerInch = 2.54f; break;
        case Unit::Millimeters: unitsPerInch = 25.4f; break;
        case Unit::Inches: unitsPerInch = 1; break;
        case Unit::Points: unitsPerInch = 72; break;
        case Unit::Picas: unitsPerInch = 6; break;
      }
      // At 96 dots per inch, points give 96 / 72 = 1.33 pixels per unit.
      return screenDpi / unitsPerInch;
    }
  }
  return 1;
}

float CanvasScaler::ScaleWithScreenSize(Vector2 screenSize, Vector2 reference, ScreenMatchMode mode, float match) {
  // Keeps zero out of the divisions and the logarithms below.
  if (reference.x <= 0 || reference.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
  const float byWidth = screenSize.x / reference.x;
  const float byHeight = screenSize.y / reference.y;
  switch (mode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: {
      const float t = std::clamp(match, 0.0f, 1.0f);
      const float logWidth = std::log2(byWidth);
      // Blending exponents makes doubling and halving cancel: ratios 2 and 0.5 at t 0.5 give 2^0 =
      // 1, where a plain average would give 1.25.
      return std::pow(2.0f, logWidth + (std::log2(byHeight) - logWidth) * t);
    }
  }
  return 1;
}

void CanvasScaler::Apply() {
  const float factor = ComputeScaleFactor(
      {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}, engine::Screen::dpi());
  transform().SetLocalScale({factor, factor, factor});
  // Raised after the scale is written, so listeners find the new scale on the transform.
  dimensionsChanged();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick();
  return true;
}

void Toggle::SetIsOn(bool value) {
  if (isOn_ == value) return;
  // Stored before notifying, so a listener reads the new state, and one that sets the same value
  // again stops at the check above.
  isOn_ = value;
  onValueChanged(value);
}

bool Toggle::Click() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

Vector2 ScrollRect::ScrollRange() const {
  if (!content) return {};
  // Without a viewport or a rectangle of its own, the view size is zero and the whole content size
  // counts as scroll range.
  const auto* view = viewport ? viewport.get() : dynamic_cast<const engine::RectTransform*>(&transform());
  const Vector2 viewSize = view ? view->rect().size() : Vector2{};
  const Vector2 contentSize = content->rect().size();
  return {std::max(0.0f, contentSize.x - viewSize.x), std::max(0.0f, contentSize.y - viewSize.y)};
}

Vector2 ScrollRect::normalizedPosition() const {
  if (!content) return {};
  const Vector2 range = ScrollRange();
  const Vector2 at = content->anchoredPosition();
  // With a range of 200 on both axes, content at (-50, 50) reads as (0.25, 0.75). An axis with
  // nothing to scroll reads 0, and content moved past its ends reads outside 0..1.
  return {range.x > 0 ? -at.x / range.x : 0, range.y > 0 ? 1 - at.y / range.y : 0};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  if (!content) return;
  const Vector2 range = ScrollRange();
  Vector2 at = content->anchoredPosition();
  // A disabled axis keeps its present offset. The input is clamped, so content cannot be placed
  // past its ends from here.
  if (horizontal) at.x = -std::clamp(value.x, 0.0f, 1.0f) * range.x;
  if (vertical) at.y = (1 - std::clamp(value.y, 0.0f, 1.0f)) * range.y;
  content->SetAnchoredPosition(at);
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) throw IndexOutOfRangeException("Index out of bounds of the line's points.");
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) throw IndexOutOfRangeException("Index out of bounds of the line's points.");
  positions_[static_cast<size_t>(index)] = position;
}

// Never grows the line: surplus points are dropped, and with fewer points the remaining positions
// keep their values.
void LineRenderer::SetPositions(const Vector3* points, int count) {
  const int n = std::min(count, positionCount());
  for (int i = 0; i < n; ++i) positions_[static_cast<size_t>(i)] = points[i];
}

}  // namespace platform::ui
