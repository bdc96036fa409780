/*
 * Places a popup window beside a target point, with an arrow towards it, and keeps it within the
 * canvas along the edge that faces the target. An update first turns the threshold rectangle into
 * fractions of the canvas, then converts the target to viewport coordinates, picks a side, and
 * computes the window's pivot and the arrow's anchors from it. The calculations are separate from
 * the steps that write to the transforms. The template code at the end builds the objects these
 * steps rely on.
 */
#include "game/ui/popups/positioned_popup.h"

#include <algorithm>

#include "game/ui/popup_service.h"
#include "game/ui/widgets/canvas_extensions.h"
#include "platform/assets/addressables.h"
#include "libs/game_utils/string_extensions.h"

namespace game::ui {

namespace engine = platform::engine;
using D = PositionedPopupDirection;

namespace {

// Gives how far v lies between from and to, limited to 0..1. An empty range gives 0, which avoids
// a division by zero.
float Fraction(float v, float from, float to) { return from == to ? 0.0f : std::clamp((v - from) / (to - from), 0.0f, 1.0f); }

// Splits a corner region along its diagonal. The x fraction, flipped when inverted is set, is
// compared with the y fraction: a larger x value picks first, while a tie or a smaller one picks
// second.
D Corner(Vector2 v, float x0, float x1, bool inverted, float y0, float y1, D first, D second) {
  const float a = Fraction(v.x, x0, x1);
  const float s = inverted ? 1 - a : a;
  const float c = Fraction(v.y, y0, y1);
  return s > c ? first : second;
}

}  // namespace

// The four margins are fractions of the viewport, with y growing upwards, and the result is the
// side of the target on which the window goes. With left and top at 0.1, the point (0.02, 0.95)
// lies in the top left corner: its x fraction 0.2 flips to 0.8, its y fraction is 0.5, so the
// result is Right. Outside the side margins the window goes above the target, except in the top
// margin, where it goes below.
D PopupDirectionUtility::GetPopupDirection(Vector2 v, float left, float right, float top, float bottom) {
  if (v.x < left) {
    if (v.y > 1 - top) return Corner(v, 0, left, true, 1 - top, 1, D::Right, D::Bottom);
    if (v.y < bottom) return Corner(v, 0, left, false, 0, bottom, D::Top, D::Right);
    return D::Right;
  }
  if (v.x > 1 - right) {
    if (v.y > 1 - top) return Corner(v, 1 - right, 1, false, 1 - top, 1, D::Left, D::Bottom);
    if (v.y < bottom) return Corner(v, 1 - right, 1, true, 0, bottom, D::Top, D::Left);
    return D::Left;
  }
  return v.y > 1 - top ? D::Bottom : D::Top;
}

PopupPositionController::PopupPositionController(const PopupPositionController& other)
    : SimpleModelViewController(other),
      _arrow(other._arrow),
      _window(other._window),
      _back(other._back),
      _windowPadding(other._windowPadding),
      _targetPadding(other._targetPadding),
      _thresholds(other._thresholds) {}

// The paddings are plain values and need no remapping. The cached canvas and the computed
// thresholds are not copied at all, so a clone works them out for itself.
void PopupPositionController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_arrow);
  map.Remap(_window);
  map.Remap(_back);
  map.Remap(_thresholds);
}

// Turns a stretched rectangle's size delta and position into margins as fractions of the canvas. A
// width delta of -200 on a canvas 1000 wide gives 0.1 on both sides; with the position moved 20 to
// the right, left becomes 0.12 and right 0.08. A canvas side of 0 is replaced by 1 to keep the
// division defined.
Thresholds PopupPositionController::ThresholdsOf(Vector2 s, Vector2 a, Vector2 canvas) {
  const float w = canvas.x != 0 ? canvas.x : 1;
  const float h = canvas.y != 0 ? canvas.y : 1;
  return {-(s.x / 2 - a.x) / w, -(s.x / 2 + a.x) / w, -(s.y / 2 + a.y) / h, -(s.y / 2 - a.y) / h};
}

// Tells, per axis, how far a window centred on the target would pass the padded canvas edge:
// positive past the far edge, negative past the near one, 0 when it fits. With size 1000, half
// size 200 and padding 20, a target at 0.9 gives 220 - 100 = 120, and one at 0.1 gives -120. A
// window too large for both edges reports the far one, which is tested first.
Vector2 PopupPositionController::GetBorderOffset(Vector2 viewport, Vector2 half, Vector2 canvas, Vector2 pad) {
  auto axis = [](float p, float size, float halfSize, float padding) {
    const float r = halfSize + padding - (1 - p) * size;
    if (r > 0) return r;
    const float q = p * size - (halfSize + padding);
    return q < 0 ? q : 0.0f;
  };
  return {axis(viewport.x, canvas.x, half.x, pad.x), axis(viewport.y, canvas.y, half.y, pad.y)};
}

// The window's pivot is put on the target, so a pivot outside the window leaves a gap for the
// arrow and padding. For Top with a 400 by 200 window, offset 120, arrow height 20 and padding 10,
// the pivot is (0.8, -0.15): the window starts 30 above the target and reaches 80 to its right
// instead of 200. The arrow moves by the same 120 from the middle of its edge and so stays in line
// with the target.
RectTransformValues PopupPositionController::CalculateRectTransformValues(Vector2 viewport, Vector2 padding, D direction,
                                                                          Vector2 canvas, Vector2 window, float ah, Vector2 windowPadding) {
  const Vector2 offset = GetBorderOffset(viewport, {window.x / 2, window.y / 2}, canvas, windowPadding);
  const float w = window.x != 0 ? window.x : 1;
  const float h = window.y != 0 ? window.y : 1;
  switch (direction) {
    case D::Top:
      return {{offset.x / w + 0.5f, -(ah + padding.y) / h}, RectTransformConstants::BottomAnchorPivot, {offset.x, 0}, 180};
    case D::Bottom:
      return {{offset.x / w + 0.5f, 1 + (ah + padding.y) / h}, RectTransformConstants::TopAnchorPivot, {offset.x, 0}, 0};
    case D::Left:
      // The arrow is turned by a quarter here, so its height lies along x and is still the length
      // to leave free.
      return {{1 + (ah + padding.x) / w, offset.y / h + 0.5f}, RectTransformConstants::RightAnchorPivot, {0, offset.y}, -90};
    case D::Right:
      return {{-(ah + padding.x) / w, offset.y / h + 0.5f}, RectTransformConstants::LeftAnchorPivot, {0, offset.y}, 90};
    default:
      return {RectTransformConstants::CenterAnchorPivot, RectTransformConstants::CenterAnchorPivot, {0, 0}, 0};
  }
}

std::shared_ptr<platform::ui::Canvas> PopupPositionController::Canvas() {
  if (auto canvas = _canvas.lock()) return canvas;
  // The outermost canvas above, inactive ones included.
  std::shared_ptr<platform::ui::Canvas> found;
  for (const auto* current = &transform(); current; current = current->parent())
    if (auto canvas = current->gameObject().GetComponent<platform::ui::Canvas>()) found = canvas;
  // Held weakly, so the climb is repeated once the canvas is gone; when none was found, the next
  // call searches again.
  _canvas = found;
  return found;
}

void PopupPositionController::RecomputeThresholds() {
  auto canvas = Canvas();
  if (!_thresholds || !canvas) return;
  _currentThresholds = ThresholdsOf(_thresholds->sizeDelta(), _thresholds->anchoredPosition(), CanvasExtensions::GetSize(*canvas));
}

void PopupPositionController::UpdateModel(PopupPositionModel model) {
  // SetPosition reads the thresholds, so they are computed first, and anew at each update because
  // the canvas size may have changed.
  RecomputeThresholds();
  SetPosition(model);
  SetAlpha(model.BackAlpha);
}

void PopupPositionController::SetAlpha(float value) {
  if (_back) _back->SetColor({0, 0, 0, value});
}

void PopupPositionController::SetPosition(const PopupPositionModel& model) {
  auto canvas = Canvas();
  if (!canvas || !_window || !_arrow) return;
  const Vector2 viewport = CanvasExtensions::WorldToViewportPoint(*canvas, model.Position);
  const auto& t = _currentThresholds;
  const D direction = model.CustomDirection != D::None
                          ? model.CustomDirection
                          : PopupDirectionUtility::GetPopupDirection(viewport, t.Left, t.Right, t.Top, t.Bottom);
  // The default padding applies only when both custom values are 0; a custom padding of (0, 15) is
  // used as it stands, with no default for x.
  const Vector2 padding =
      model.CustomTargetPadding.x == 0 && model.CustomTargetPadding.y == 0 ? _targetPadding : model.CustomTargetPadding;
  const auto values = CalculateRectTransformValues(viewport, padding, direction, CanvasExtensions::GetSize(*canvas),
                                                   _window->rect().size(), _arrow->rect().height, _windowPadding);
  _arrow->SetAnchorMin(values.ArrowAnchors);
  _arrow->SetAnchorMax(values.ArrowAnchors);
  _arrow->SetAnchoredPosition(values.ArrowLocalPosition);
  _arrow->SetLocalRotation(engine::Quaternion::Euler(0, 0, values.ArrowRotation));
  _window->SetPivot(values.WindowPivot);
  // The position places the pivot, so it is set after the pivot; the window then lies beside the
  // target and not on it.
  _window->SetPosition(model.Position);
}

PositionedPopupController::PositionedPopupController(const PositionedPopupController& other)
    : BasePopupController(other), _text(other._text), _positionController(other._positionController) {}

void PositionedPopupController::OnCloned(const engine::CloneMap& map) {
  BasePopupController::OnCloned(map);
  map.Remap(_text);
  map.Remap(_positionController);
}

void PositionedPopupController::UpdateModel(PositionedPopupModel model) {
  if (_text) _text->SetText(Quellbay::Utils::StringExtensions::FixSpecialCharacters(model.Text));
  if (_backgroundButton) _backgroundButton->gameObject().SetActive(model.BackIsActive);
  if (_positionController) _positionController->UpdateModel(model.PositionModel);
}

}  // namespace game::ui

namespace game::ui {

namespace engine = platform::engine;

std::shared_ptr<PopupPositionController> LayOutPopupPosition(engine::GameObject& popup) {
  auto part = [&](const char* name) {
    auto object = engine::GameObject::Create(name, &popup.transform());
    return object->AddComponent<engine::RectTransform>();
  };
  auto back = part("Background");
  back->gameObject().AddComponent<platform::ui::Button>();
  auto backImage = back->gameObject().AddComponent<platform::ui::Image>();
  auto thresholds = part("Thresholds");
  thresholds->SetAnchorMin({0, 0});
  thresholds->SetAnchorMax({1, 1});
  // Stretched over the popup and 200 smaller each way, the rectangle leaves a margin of 100 on
  // every side, which ThresholdsOf turns into fractions.
  thresholds->SetSizeDelta({-200, -200});
  auto window = part("Window");
  window->SetSizeDelta({400, 200});
  // The arrow is a child of the window because its anchors and offset are computed relative to the
  // window's edges.
  auto arrow = engine::GameObject::Create("Arrow", &window->transform());
  auto arrowRect = arrow->AddComponent<engine::RectTransform>();
  arrowRect->SetSizeDelta({40, 20});
  auto position = popup.AddComponent<PopupPositionController>();
  position->_arrow = arrowRect;
  position->_window = window;
  position->_back = backImage;
  position->_windowPadding = {20, 20};
  position->_targetPadding = {10, 10};
  position->_thresholds = thresholds;
  return position;
}

std::shared_ptr<engine::GameObject> MakePositionedPopupTemplate() {
  auto popup = engine::GameObject::CreateTemplate("PositionedPopup");
  popup->AddComponent<engine::RectTransform>();
  auto view = popup->AddComponent<PositionedPopupController>();
  view->_positionController = LayOutPopupPosition(*popup);
  // The button is found through the background image: LayOutPopupPosition puts both on the same
  // object, and this lookup depends on it.
  view->_backgroundButton = view->_positionController->_back->GetComponent<platform::ui::Button>();
  auto text = engine::GameObject::Create("Text", &view->_positionController->_window->transform());
  text->AddComponent<engine::RectTransform>();
  view->_text = text->AddComponent<platform::ui::Text>();
  popup->SetActive(false);
  return popup;
}

void RegisterPositionedPopupTemplate() {
  platform::assets::Addressables::RegisterTemplate(PopupTemplateAddress("PositionedPopup"),
                                                   [](const nlohmann::json&) { return MakePositionedPopupTemplate(); });
}

}  // namespace game::ui
