/*
 * Ties a button, a text, an image and two effect objects together in one view, whose setters skip
 * a part that is not set. Awake adds a listener to the button that raises OnClick; OnDestroy and
 * the destructor both drop it. The builder creates the view on an inactive object, assigns the
 * parts and then activates it, because Awake looks at _button just once and a button assigned
 * later would stay unconnected.
 */
#include "game/ui/main_screen/free_chest_timer_button_view.h"

#include <utility>

#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;

// Neither the listeners of OnClick nor _buttonListener are taken over, so the copy has to connect
// its button in its own Awake.
FreeChestTimerButtonView::FreeChestTimerButtonView(const FreeChestTimerButtonView& other)
    : BaseViewController(other),
      _button(other._button),
      _timerText(other._timerText),
      _chestImage(other._chestImage),
      _vfxChestReadyToOpen(other._vfxChestReadyToOpen),
      _animationChestReadyToOpen(other._animationChestReadyToOpen) {}

FreeChestTimerButtonView::~FreeChestTimerButtonView() { platform::DisposeOf(_buttonListener); }

// The copy constructor copies pointers, which still lead to the original's parts; without the
// remapping the copy's setters would change the original.
void FreeChestTimerButtonView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_button);
  map.Remap(_timerText);
  map.Remap(_chestImage);
  map.Remap(_vfxChestReadyToOpen);
  map.Remap(_animationChestReadyToOpen);
}

void FreeChestTimerButtonView::Awake() {
  // The handler holds a bare this, so it must be removed before the view's memory goes;
  // _buttonListener keeps the handle for that.
  if (_button) _buttonListener = _button->onClick.Add(platform::Action([this] { OnClick(); }));
}

void FreeChestTimerButtonView::OnDestroy() { platform::DisposeOf(_buttonListener); }

void FreeChestTimerButtonView::SetButtonInteractable(bool value) {
  if (_button) _button->SetInteractable(value);
}

void FreeChestTimerButtonView::SetTimerText(std::string timerText) {
  if (_timerText) _timerText->SetText(std::move(timerText));
}

void FreeChestTimerButtonView::SetChestSprite(std::shared_ptr<engine::Sprite> sprite) {
  if (_chestImage) _chestImage->SetSprite(std::move(sprite));
}

void FreeChestTimerButtonView::SetChestReadyToOpen(bool isChestReadyToOpen) {
  if (_vfxChestReadyToOpen) _vfxChestReadyToOpen->SetActive(isChestReadyToOpen);
  if (_animationChestReadyToOpen) _animationChestReadyToOpen->SetActive(isChestReadyToOpen);
}

namespace {

std::shared_ptr<engine::GameObject> FreeChestButtonPart(const std::string& name, engine::Transform* parent, bool active = true) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(active);
  return object;
}

}  // namespace

std::shared_ptr<FreeChestTimerButtonView> BuildFreeChestTimerButtonView(engine::Transform* parent) {
  // Filled before it wakes, so that it finds its button.
  auto object = FreeChestButtonPart("FreeChestTimerButton", parent, false);
  auto* at = &object->transform();
  auto view = object->AddComponent<FreeChestTimerButtonView>();
  view->_chestImage = FreeChestButtonPart("ChestImage", at)->AddComponent<platform::ui::Image>();
  view->_timerText = FreeChestButtonPart("TimerText", at)->AddComponent<platform::ui::Text>();
  view->_vfxChestReadyToOpen = FreeChestButtonPart("VfxChestReadyToOpen", at, false);
  view->_animationChestReadyToOpen = FreeChestButtonPart("AnimationChestReadyToOpen", at, false);
  auto button = FreeChestButtonPart("Button", at);
  button->AddComponent<platform::ui::Image>();
  view->_button = button->AddComponent<platform::ui::Button>();
  object->SetActive(true);
  return view;
}

}  // namespace game::ui
