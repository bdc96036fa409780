/*
 * Shows, places and hides the bubbles, and works out the gaps other code uses as indents. ShowHint
 * finds or spawns a view for an element, fills and sizes it, then positions it and shows the
 * shared layer. Removal goes the other way: the hide methods start a view's hide, and the handler
 * that ShowHint installed returns the view to its pool and drops the entry. Hiding can therefore
 * change _activeHints under the caller, so the hide methods work on copies.
 */
#include "game/ui/toolkit/hints.h"

#include <algorithm>

#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/rect_transform_struct.h"
#include "platform/engine/log_console.h"
#include "platform/ui/layout.h"

namespace game::ui {

namespace engine = platform::engine;
using engine::Quaternion;
using engine::Vector2;
using RT = engine::RectTransform;

namespace {
// Accepts null, so callers can pass an optional widget and test just the result.
std::shared_ptr<RT> RectOf(const engine::Component* component) {
  return component ? component->gameObject().GetComponent<RT>() : nullptr;
}
// The gap between a bubble's edge and its arrow's centre.
constexpr float kArrowGap = 45;
}  // namespace

std::shared_ptr<RT> HintItemView::Rect() const { return gameObject().GetComponent<RT>(); }

// The copy constructor copies the source's pointers; remapping makes a cloned bubble change its
// own children instead of the source's.
void HintItemView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_background);
  map.Remap(_text);
  map.Remap(_arrow);
}

void HintItemView::SetBackgroundEnable(bool enabled) {
  if (_background) _background->SetEnabled(enabled);
}

void HintItemView::SetText(const std::string& text) {
  if (_text) _text->SetText(text);
}

void HintItemView::SetTextAlign(platform::ui::TextAlignment align) {
  if (_text) _text->alignment = align;
}

void HintItemView::UpdateSizeDelta(Vector2 size) { Rect()->SetSizeDelta(size); }

// Measures the text as it stands, so the text and its font size have to be set first. The text's
// own delta returns to zero to undo what an earlier ExpandSize left on a reused view.
void HintItemView::UpdateSizeDeltaByText() {
  if (!_text) return;
  Rect()->SetSizeDelta(_text->GetPreferredValues(_text->text()));
  if (auto rect = RectOf(_text.get())) rect->SetSizeDelta({0, 0});
}

void HintItemView::ChangeTextSize(float fontSize) {
  if (fontSize <= 0 || !_text) return;
  _text->fontSize = fontSize;
  UpdateSizeDeltaByText();
}

// Adds to the current size, so two calls grow the bubble twice. Growing 200 by 100 by (20, 10)
// gives 220 by 110; the text gets the opposite delta, (-20, -10), and the offset (10, 5).
void HintItemView::ExpandSize(Vector2 size) {
  auto rect = Rect();
  rect->SetSizeDelta(rect->sizeDelta() + size);
  if (auto text = RectOf(_text.get())) {
    text->SetSizeDelta(-size);
    text->SetAnchoredPosition(size * 0.5f);
  }
}

// Center changes nothing and leaves the text where it is. For Down with a background 120 high, the
// text's y becomes -30 while its x is kept.
void HintItemView::SetTextAnchorPosition(TextAnchorPosition anchor) {
  if (anchor != TextAnchorPosition::Down) return;
  auto text = RectOf(_text.get());
  auto background = RectOf(_background.get());
  if (!text || !background) return;
  text->SetAnchoredPosition({text->anchoredPosition().x, background->rect().height * -0.25f});
}

void HintItemView::SetEnableArrow(bool status) {
  if (_arrow) _arrow->gameObject().SetActive(status);
}

// Reads the bubble's size, so it has to run after sizing. For a bubble of 200 by 100, Up gives (0,
// 95) at 0 degrees and Right gives (145, 0) at 270.
void HintItemView::SetArrowPosition(ArrowPosition position) {
  if (!_arrow) return;
  const Vector2 size = Rect()->sizeDelta();
  Vector2 at;
  float angle = 0;
  switch (position) {
    case ArrowPosition::Up:
      at = {0, kArrowGap + size.y * 0.5f};
      break;
    case ArrowPosition::Down:
      at = {0, -(kArrowGap + size.y * 0.5f)};
      angle = 180;
      break;
    case ArrowPosition::Left:
      at = {-(kArrowGap + size.x * 0.5f), 0};
      angle = 90;
      break;
    case ArrowPosition::Right:
      at = {kArrowGap + size.x * 0.5f, 0};
      angle = 270;
      break;
  }
  _arrow->SetAnchoredPosition(at);
  _arrow->SetRotation(Quaternion::Euler(0, 0, angle));
}

// An empty handler just removes the current one.
void HintItemView::SetHideStartHandler(std::function<void()> handler) {
  if (_hideStart) _hideStart->Dispose();
  _hideStart = handler ? OnStartHide().Add(std::move(handler)) : nullptr;
}

HintService::HintService(std::shared_ptr<HintsPool> lightHintsPool, std::shared_ptr<HintsPool> darkHintsPool,
                         std::shared_ptr<ViewHighlightComponent> viewHighlightComponent)
    : _lightHintsPool(std::move(lightHintsPool)),
      _darkHintsPool(std::move(darkHintsPool)),
      _viewHighlightComponent(std::move(viewHighlightComponent)) {}

// A view can outlive the service, and its handler holds a raw pointer to the service, so the
// handlers are taken off here.
HintService::~HintService() {
  *_alive = false;
  for (auto& entry : _activeHints)
    if (entry.View && !entry.View->IsDestroyed()) entry.View->SetHideStartHandler(nullptr);
}

// An expired entry locks to null and so cannot match a live element.
HintService::Entry* HintService::Find(const RT& rect) {
  for (auto& entry : _activeHints)
    if (entry.element.lock().get() == &rect) return &entry;
  return nullptr;
}

const HintService::Entry* HintService::Find(const RT& rect) const { return const_cast<HintService*>(this)->Find(rect); }

void HintService::ShowHint(const std::shared_ptr<RT>& rect, const std::shared_ptr<HintData>& data) {
  // The lock also stops changes to bubbles that already exist.
  if (_hintsAppearingLocked || !rect || !data) return;
  Entry* entry = Find(*rect);
  if (!entry) {
    // Light or dark is settled when the bubble is made; a later request for the same element
    // reuses the view whatever its type.
    auto pool = data->HintType == HintType::Dark ? _darkHintsPool : _lightHintsPool;
    auto view = pool->Spawn();
    view->transform().SetParent(&_viewHighlightComponent->transform(), false);
    // The view keeps this handler, so a strong pointer to the view would make it own itself. The
    // element's address is only compared, not read through, so it may outlast the element.
    std::weak_ptr<bool> alive = _alive;
    std::weak_ptr<HintsPool> weakPool = pool;
    std::weak_ptr<HintItemView> weakView = view;
    const RT* key = rect.get();
    view->SetHideStartHandler([this, alive, weakPool, weakView, key] {
      if (!alive.lock()) return;
      auto v = weakView.lock();
      if (auto p = weakPool.lock(); p && v) p->Despawn(v);
      if (v) v->SetHideStartHandler(nullptr);
      std::erase_if(_activeHints, [key](const Entry& e) { return e.element.expired() || e.element.lock().get() == key; });
    });
    _activeHints.push_back({rect, data, view});
    entry = &_activeHints.back();
  }
  // The entry keeps the priority of the request that made it.
  if (data->Priority > entry->Data->Priority) return;
  // Equal or smaller numbers get here: on a bubble made with priority 1, requests with 0 and 1 go
  // on, while 2 has already returned.
  auto view = entry->View;
  view->Show();
  view->SetBackgroundEnable(data->ShowBack);
  view->SetTextAlign(data->TextAlign);
  view->SetText(data->Text);
  // The order matters from here on: font before measuring, base size before growth, and growth
  // before the arrow and the placement, which depend on the final size.
  if (data->FontSize) view->ChangeTextSize(*data->FontSize);
  if (data->SizeDelta)
    view->UpdateSizeDelta(*data->SizeDelta);
  else
    view->UpdateSizeDeltaByText();
  view->ExpandSize(data->ExpandSize.value_or(Vector2{0, 0}));
  // ExpandSize also sets the text's anchored position, so calling this earlier would have no
  // lasting effect.
  if (data->AnchorPosition) view->SetTextAnchorPosition(*data->AnchorPosition);
  view->SetEnableArrow(data->ArrowEnable);
  if (data->ArrowEnable) view->SetArrowPosition(data->ArrowPosition);
  const auto placement = RectsPositionAlgorithms::ApplyObjectOffsetPosition(
      *rect, *view->Rect(), static_cast<OffsetPosition>(data->Position), data->Indent, false);
  view->transform().SetPosition(placement.Position);
  if (!_viewHighlightComponent->isActiveAndEnabled()) _viewHighlightComponent->Show();
}

void HintService::HighlightUiElement(const engine::GameObject& object, const std::shared_ptr<HintData>& data) {
  ShowHint(object.GetComponent<RT>(), data);
}

void HintService::HideHint(const RT& rect) {
  if (auto* entry = Find(rect)) {
    // The copy keeps the view alive while its hide handler erases the entry it came from.
    auto view = entry->View;
    view->Hide(false);
  }
}

// With a limit of 1, priorities 0 and 1 are hidden and 2 stays. One kept bubble is enough to leave
// the shared layer showing.
void HintService::HideAllHints(int excludeHigherThanPriority) {
  const auto snapshot = _activeHints;
  bool kept = false;
  for (const auto& entry : snapshot) {
    if (entry.Data->Priority > excludeHigherThanPriority) {
      kept = true;
      continue;
    }
    entry.View->Hide(false);
  }
  if (!kept && _viewHighlightComponent->isActiveAndEnabled()) _viewHighlightComponent->Hide(false);
}

bool HintService::CheckHintIsActive(const RT& rect) const { return Find(rect) != nullptr; }

std::vector<std::string> HintService::ActiveTexts() const {
  std::vector<std::string> texts;
  for (const auto& entry : _activeHints)
    if (!entry.element.expired() && entry.Data) texts.push_back(entry.Data->Text);
  return texts;
}

std::shared_ptr<RT> HintService::GetHintRectTransform(const RT& rect) const {
  const Entry* entry = Find(rect);
  return entry ? entry->View->Rect() : nullptr;
}

std::shared_ptr<RT> HintService::GetHighlightRect() const {
  return HighlightRectHolderUtils::GetHighlightRect(*_viewHighlightComponent);
}

void HintService::SetBackground(const RT& rect, bool enabled) {
  if (auto* entry = Find(rect)) {
    entry->View->SetBackgroundEnable(enabled);
    return;
  }
  engine::EngineLog::LogWarning("Can't highlight rect " + rect.gameObject().name());
}

void HintService::HighlightText(const RT& rect) { SetBackground(rect, true); }
void HintService::UnhighlightText(const RT& rect) { SetBackground(rect, false); }

IntentsConstants::IntentsConstants(const ArrowsUiHighlightController& arrows, const IHintService& hints,
                                   RT& indentsRect) {
  // Sizes driven by layout can be out of date until a rebuild, so both rectangles are rebuilt
  // before they are read.
  if (auto arrowsRect = RectOf(&arrows)) platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*arrowsRect);
  platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(indentsRect);
  // With an indents height of 60, an arrow height of 80 and a border of 40, the four gaps come out
  // as 40, 120, 100 and 180, in the order assigned below.
  const float a = indentsRect.sizeDelta().y;
  const float b = arrows.ArrowSize().y;
  const float border = hints.Border();
  HintBorder = border;
  ArrowIndent = b + border;
  Indent = a + border;
  IndentWithArrow = a + b + border;
}

}  // namespace game::ui
