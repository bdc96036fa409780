/*
 * Dims the screen behind chosen elements, either by cutting holes in the overlay or by lifting
 * elements above it, and fades that dimming in and out. A highlight call takes a bridge from the
 * pool, shapes it like the element, records it in _masks and ends in Show; RenderOverShadow notes
 * the canvas state it changes in _canvasHighlight and ends there too. Show and StartHideAnimation
 * share one fade handle, so each stops the fade in progress before starting its own. Construct
 * must come first, as it supplies the pool and the colours the fades work from.
 */
#include "game/ui/toolkit/shadow_highlight.h"

#include <algorithm>

#include "game/ui/toolkit/ui_utils.h"
#include "libs/game_utils/tween_callbacker.h"

namespace game::ui {

namespace engine = platform::engine;
using RT = engine::RectTransform;
using platform::ui::Canvas;
using platform::ui::GraphicRaycaster;
using platform::ui::Image;
using platform::ui::ImageType;

// A sprite set directly wins over the image's; null when neither reference is set.
std::shared_ptr<engine::Sprite> MaskHolder::TryGetSprite() const {
  if (_spriteRef) return _spriteRef;
  return _imageRef ? _imageRef->sprite() : nullptr;
}

std::shared_ptr<RT> BaseMaskBridge::OwnRect() const {
  return HasOwner() ? gameObject().GetComponent<RT>() : nullptr;
}

// Fits once at once, so the new shape does not wait for the next LateUpdate. A null target or a
// missing own rectangle switches following off, which also frees a reused bridge from its previous
// target.
void BaseMaskBridge::FitTo(const std::shared_ptr<RT>& target) {
  _target = target;
  auto own = OwnRect();
  _fitToTarget = own && target;
  if (_fitToTarget) UiUtils::FitTo(*own, *target);
}

void BaseMaskBridge::LateUpdate() {
  if (!_fitToTarget) return;
  auto target = _target.lock();
  auto own = OwnRect();
  if (!target || target->IsDestroyed() || !own) {
    _fitToTarget = false;  // a gone target is absent: stop following
    return;
  }
  UiUtils::FitTo(*own, *target);
}

void ImageMaskBridge::SetMaskSprite(std::shared_ptr<engine::Sprite> sprite, ImageType type, bool preserveAspect) {
  if (!_image) return;
  _image->SetSprite(std::move(sprite));
  _image->type = type;
  _image->preserveAspect = preserveAspect;
}

// Copies scene content only. The pool, cached colours, cut-outs, lifts and running fade stay with
// the source, so a copy needs its own Construct; OnCloned then points the copied references at the
// clone's objects.
ShadowsUiHighlightController::ShadowsUiHighlightController(const ShadowsUiHighlightController& other)
    : BaseViewController(other),
      _overlay(other._overlay),
      _tapToContinue(other._tapToContinue),
      _easing(other._easing),
      _appearingTime(other._appearingTime),
      _poolRoot(other._poolRoot),
      CustomAlpha(other.CustomAlpha) {}

void ShadowsUiHighlightController::OnCloned(const engine::CloneMap& map) {
  BaseViewController::OnCloned(map);
  map.Remap(_overlay);
  map.Remap(_tapToContinue);
  map.Remap(_poolRoot);
}

// Call this while the overlay and label still have their scene colours: the alpha read here
// becomes the level later fades aim for, and a colour read in mid-fade would lower it for good.
void ShadowsUiHighlightController::Construct(std::shared_ptr<MaskBridgePool> pool) {
  _pool = std::move(pool);
  if (_overlay) _cachedColor = _overlay->color();
  if (_tapToContinue) _cachedTextColor = _tapToContinue->color();
  UnhighlightAll();
}

std::shared_ptr<BaseMaskBridge> ShadowsUiHighlightController::CutOutOf(const RT& element) const {
  for (const auto& mask : _masks)
    if (mask.element.lock().get() == &element) return mask.bridge;
  return nullptr;
}

// A repeated call for the same element reuses its bridge and only refreshes shape and position, so
// an element has one cut-out at most. A null element is ignored and does not open the overlay.
void ShadowsUiHighlightController::HighlightUiElement(const std::shared_ptr<RT>& element, bool) {
  if (!element) return;
  auto bridge = CutOutOf(*element);
  if (!bridge) {
    bridge = _pool->Spawn();
    if (_poolRoot) bridge->transform().SetParent(_poolRoot.get());
    _masks.push_back({element, bridge});
  }
  // The pool switches a bridge off when it is despawned, so a reused one has to be switched on
  // again.
  bridge->gameObject().SetActive(true);
  const auto& object = element->gameObject();
  auto holder = object.GetComponent<MaskHolder>();
  // The shape comes from the first match: the holder's image, the holder's sprite, the element's
  // own image, then no sprite. A holder with neither reference still hides the element's own image
  // from this search and gives a null sprite. Only the first case fits the cut-out to another
  // rectangle than the element's.
  if (holder && holder->_imageRef) {
    bridge->FitTo(holder->_imageRef->gameObject().GetComponent<RT>());
    bridge->SetMaskSprite(holder->_imageRef->sprite(), holder->_imageRef->type, holder->_imageRef->preserveAspect);
  } else if (holder) {
    bridge->SetMaskSprite(holder->_spriteRef, ImageType::Simple, false);
    bridge->FitTo(element);
  } else if (auto image = object.GetComponent<Image>()) {
    bridge->SetMaskSprite(image->sprite(), image->type, image->preserveAspect);
    bridge->FitTo(element);
  } else {
    bridge->SetMaskSprite(nullptr, ImageType::Simple, false);
    bridge->FitTo(element);
  }
  Show();
}

void ShadowsUiHighlightController::HighlightUiElement(const engine::GameObject& element, bool tryToFindSprite) {
  HighlightUiElement(element.GetComponent<RT>(), tryToFindSprite);
}

void ShadowsUiHighlightController::HighlightUiElements(const std::vector<std::shared_ptr<RT>>& elements) {
  for (const auto& element : elements) HighlightUiElement(element);
}

// Returns the cut-out to the pool but leaves the overlay as it is, even when this was the last
// one. An element without a cut-out is ignored.
void ShadowsUiHighlightController::UnhighlightUiElement(const RT& element) {
  auto it = std::find_if(_masks.begin(), _masks.end(), [&](const Mask& m) { return m.element.lock().get() == &element; });
  if (it == _masks.end()) return;
  auto bridge = it->bridge;
  _masks.erase(it);
  _pool->Despawn(bridge);
}

void ShadowsUiHighlightController::UnhighlightUiElement(const engine::GameObject& element) {
  if (auto rect = element.GetComponent<RT>()) UnhighlightUiElement(*rect);
}

void ShadowsUiHighlightController::UnhighlightUiElements(const std::vector<std::shared_ptr<RT>>& elements) {
  for (const auto& element : elements)
    if (element) UnhighlightUiElement(*element);
}

// The list is emptied before bridges go back, so code run by Despawn sees no cut-outs. With
// nothing highlighted the pool is not touched, which lets a hide run before Construct.
void ShadowsUiHighlightController::UnhighlightAll() {
  auto masks = std::exchange(_masks, {});
  for (auto& mask : masks) _pool->Despawn(mask.bridge);
}

void ShadowsUiHighlightController::RenderOverShadow(const std::shared_ptr<RT>& rect) {
  if (!rect) return;
  const bool known = std::any_of(_canvasHighlight.begin(), _canvasHighlight.end(),
                                 [&](const Lift& l) { return l.element.lock() == rect; });
  // Lifting twice must not record twice: the second record would take the lifted order 2 and
  // override flag as the previous state, and undoing it would leave the element lifted.
  if (!known) {
    auto& object = rect->gameObject();
    CanvasHighlightData data;
    auto canvas = object.GetComponent<Canvas>();
    if (!canvas) {
      canvas = object.AddComponent<Canvas>();
      // CanvasInstance is set only for a canvas added here; UndoLift uses it to choose between
      // destroying the canvas and restoring its old values.
      data.CanvasInstance = canvas;
    } else {
      data.PreviousSortingOrder = canvas->sortingOrder();
      data.PreviousOverrideSort = canvas->overrideSorting();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(LiftedSortingOrder);
    if (!object.GetComponent<GraphicRaycaster>()) data.Raycaster = object.AddComponent<GraphicRaycaster>();
    _canvasHighlight.push_back({rect, data});
  }
  Show();
}

// Removes what the lift added and restores what it changed. A canvas that had order 5 without
// override goes from 2 with override back to 5 without; one added by the lift is destroyed, after
// its raycaster.
void ShadowsUiHighlightController::UndoLift(Lift& lift) {
  auto& data = lift.data;
  if (data.Raycaster) engine::Object::Destroy(data.Raycaster);
  if (data.CanvasInstance) {
    engine::Object::Destroy(data.CanvasInstance);
  } else if (auto element = lift.element.lock(); element && !element->IsDestroyed()) {
    if (auto canvas = element->gameObject().GetComponent<Canvas>()) {
      canvas->SetOverrideSorting(data.PreviousOverrideSort);
      canvas->SetSortingOrder(data.PreviousSortingOrder);
    }
  }
}

void ShadowsUiHighlightController::HideRenderOverShadow(const RT& rect) {
  auto it = std::find_if(_canvasHighlight.begin(), _canvasHighlight.end(),
                         [&](const Lift& l) { return l.element.lock().get() == &rect; });
  if (it == _canvasHighlight.end()) return;
  // The record is copied out first because erase invalidates the iterator.
  auto lift = *it;
  _canvasHighlight.erase(it);
  UndoLift(lift);
}

void ShadowsUiHighlightController::UndoAllLifts() {
  auto lifts = std::exchange(_canvasHighlight, {});
  for (auto& lift : lifts) UndoLift(lift);
}

void ShadowsUiHighlightController::ShowWithTapToContinue() {
  _showTapToContinue = true;
  Show();
}

void ShadowsUiHighlightController::Activate() {
  if (_tapToContinue) _tapToContinue->gameObject().SetActive(_showTapToContinue);
  // An overlay that is not showing starts clear, so it does not flash at its old alpha before the
  // fade's first step.
  if (_overlay && !_overlay->isActiveAndEnabled()) {
    auto color = _cachedColor;
    color.a = 0;
    _overlay->SetColor(color);
  }
  BaseViewController::Activate();
}

void ShadowsUiHighlightController::Deactivate() { BaseViewController::Deactivate(); }

void ShadowsUiHighlightController::StopFade() {
  if (_fade) StopRoutine(_fade);
  _fade = {};
}

// Moves overlay and label alpha together in a straight line over the eased progress. From 0.2 to
// 0.6, progress 0.5 gives 0.2 + 0.5 * 0.4 = 0.4. Clamping keeps alpha between the two ends when an
// easing overshoots.
engine::Routine ShadowsUiHighlightController::Fade(float from, float to, float textFrom, float textTo, bool hiding,
                                                   bool skipAnimation) {
  auto step = [this, from, to, textFrom, textTo](float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    if (_overlay) {
      auto color = _cachedColor;
      color.a = from + p * (to - from);
      _overlay->SetColor(color);
    }
    if (_tapToContinue) {
      auto color = _cachedTextColor;
      color.a = textFrom + p * (textTo - textFrom);
      _tapToContinue->SetColor(color);
    }
  };
  co_yield Quellbay::Utils::TweenCallbacker::Tween(step, _appearingTime, _easing, true);
  SetAnimating(false);
  // The base hide waits until the tween is over, so the view closes only after the overlay has
  // cleared.
  if (hiding) {
    UnhighlightAll();
    BaseViewController::StartHideAnimation(skipAnimation);
  }
}

void ShadowsUiHighlightController::Show() {
  // Read before Activate, which can set the overlay's alpha to 0; read later, it would lose the
  // level an interrupted fade had reached.
  const float start = _overlay ? _overlay->color().a : 0;
  StopFade();
  if (HasOwner() && gameObject().activeSelf()) Deactivate();
  Activate();
  SetAnimating(true);
  // CustomAlpha counts whenever it is set, so an explicit 0 gives an undimmed overlay and not the
  // scene's alpha.
  const float target = CustomAlpha ? *CustomAlpha : _cachedColor.a;
  _fade = StartRoutine(Fade(start, target, 0, _cachedTextColor.a, false, false));
}

void ShadowsUiHighlightController::StartHideAnimation(bool skipAnimation) {
  // Without this reset the label would come back with the next plain Show.
  _showTapToContinue = false;
  const float start = _overlay ? _overlay->color().a : 0;
  StopFade();
  // Lifts and cut-outs go before the fade starts, so elements drop back under the overlay while it
  // clears.
  UndoAllLifts();
  UnhighlightAll();
  // With no visible overlay there is nothing to fade, so the base hide runs at once.
  if (!_overlay || !_overlay->isActiveAndEnabled()) {
    BaseViewController::StartHideAnimation(skipAnimation);
    return;
  }
  // The fade runs whatever the skip flag says, so a dimmed screen always
  // clears visibly.
  _fade = StartRoutine(Fade(start, 0, _cachedTextColor.a, 0, true, skipAnimation));
}

}  // namespace game::ui
