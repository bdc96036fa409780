#include "game/ui/widgets/small_widgets.h"

namespace game::ui {

namespace engine = platform::engine;

WaitableLoaderButton::WaitableLoaderButton(const WaitableLoaderButton& other)
    : Component(other),
      _buttonContent(other._buttonContent),
      _loaderContent(other._loaderContent),
      _button(other._button),
      _loaderActive(other._loaderActive) {}

void WaitableLoaderButton::OnCloned(const engine::CloneMap& map) {
  map.Remap(_buttonContent);
  map.Remap(_loaderContent);
  map.Remap(_button);
}

void WaitableLoaderButton::SetLoaderActive(bool value) {
  _loaderActive = value;
  if (_button) _button->SetInteractable(!value);
  if (_buttonContent) _buttonContent->SetActive(!value);
  if (_loaderContent) _loaderContent->SetActive(value);
}

void DropdownWithOpenCloseEvents::Show() {
  if (_list || !_template) return;
  _list = engine::Instantiate(*_template, &transform());
  _list->SetActive(true);
}

void DropdownWithOpenCloseEvents::Hide() {
  if (!_list) return;
  engine::Object::Destroy(_list.get());
  _list.reset();
}

void TemplateDropdownEventsGenerator::Start() {
  if (!_dropdownRoot) return;
  for (const auto& component : _dropdownRoot->GetComponents<engine::Component>()) {
    if (auto handler = std::dynamic_pointer_cast<IDropdownEventsHanlder>(component)) {
      _handler = handler;
      handler->OnDropdownOpened(transform());
      return;
    }
  }
}

void TemplateDropdownEventsGenerator::OnDestroy() {
  if (auto handler = _handler.lock()) handler->OnDropdownClosed();
}

}  // namespace game::ui
