/*
 * A press travels from the platform button through the view's OnClick to the controller's Hide,
 * which stops the following, hides the view and then raises OnHide. The Follow routine runs beside
 * this and places the button anew after each yield until DeanimateButton stops it.
 */
#include "game/ui/toolkit/tutorial_ok_button.h"

#include "libs/game_utils/coroutine_utils.h"

namespace game::ui {

namespace engine = platform::engine;
using RT = engine::RectTransform;

void ButtonUiHighlightViewController::Setup(std::shared_ptr<platform::ui::Button> button,
                                            std::shared_ptr<platform::ui::Text> text) {
  _button = std::move(button);
  _text = std::move(text);
  // Dropping the old subscription first lets Setup run again without one press raising OnClick
  // twice.
  if (_click) _click->Dispose();
  _click = _button ? _button->onClick.Add([this] { OnClick(); }) : nullptr;
}

void ButtonUiHighlightViewController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_button);
  map.Remap(_text);
  Setup(_button, _text);
}

void ButtonUiHighlightViewController::SetText(const std::string& text) {
  if (_text) _text->SetText(text);
}

ButtonUiHighlightController::~ButtonUiHighlightController() {
  // The click handler captures this, so it must be gone before the controller is.
  if (_click) _click->Dispose();
}

void ButtonUiHighlightController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_button);
  map.Remap(_overlay);
}

void ButtonUiHighlightController::Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider) {
  _localisationDataProvider = std::move(localisationDataProvider);
  _defaultButtonText = "Ok";
  if (!_button) return;
  _button->SetText(_defaultButtonText);
  if (_click) _click->Dispose();
  _click = _button->OnClick.Add([this] { Hide(); });
  _cachedRect = _button->gameObject().GetComponent<RT>();
  _cachedHeight = _cachedRect ? _cachedRect->rect().height : 0;
}

void ButtonUiHighlightController::ShowButton(const Model& model) {
  _lastModel = model;
  BaseViewController::Show();
  if (_button) {
    _button->Show();
    _button->SetInteractable(true);
  }
  SetRaycastBlocking(model && model->UseRaycastBlocking);
  AnimateButton(model);
  OnShow(model);
}

engine::Routine ButtonUiHighlightController::ShowButtonRoutine(Model model) {
  ShowButton(model);
  // With no button no press can come, so the routine ends at once and doesn't wait forever.
  if (!_button) co_return;
  auto* button = _button.get();
  co_yield Quellbay::Utils::CoroutineUtils::WaitForCallback<>(
      [button](platform::Delegate<void()> handler) { button->OnClick += handler; },
      [button](platform::Delegate<void()> handler) { button->OnClick -= handler; });
}

void ButtonUiHighlightController::Hide(bool skipAnimation) {
  DeanimateButton();
  BaseViewController::Hide(skipAnimation);
  if (_lastModel) {
    // Emptying _lastModel before the event means that a second Hide, even one called from a
    // handler, reports nothing more.
    auto model = std::exchange(_lastModel, nullptr);
    OnHide(model);
  }
}

void ButtonUiHighlightController::SetRaycastBlocking(bool allow) {
  if (_overlay) _overlay->SetActive(allow);
}

void ButtonUiHighlightController::AnimateButton(const Model& model) {
  // A routine still following the former model would fight the new one over the position.
  DeanimateButton();
  if (model) _updater = StartRoutine(Follow(model));
}

void ButtonUiHighlightController::DeanimateButton() {
  if (_updater) StopRoutine(_updater);
  _updater = {};
}

engine::Routine ButtonUiHighlightController::Follow(Model model) {
  while (true) {
    // Yielding at the top matters: the continue below comes back here, so an absent target costs
    // one check a turn and can't spin inside a frame.
    co_yield nullptr;
    auto target = model->Target.lock();
    if (!target || target->IsDestroyed() || !_cachedRect) continue;  // a gone target is absent
    // Half the button's height comes off the indent: an Indent of 20 with a height of 80 passes
    // -20.
    const float indent = model->Indent - 0.5f * _cachedHeight;
    const auto placement =
        RectsPositionAlgorithms::ApplyObjectOffsetPosition(*target, *_cachedRect, model->Offset, indent, false);
    _cachedRect->SetPosition(placement.Position);
  }
}

engine::Vector2 ButtonUiHighlightController::ButtonSize() const {
  return _cachedRect ? _cachedRect->rect().size() : engine::Vector2{};
}

}  // namespace game::ui
