/*
 * Runs a button that gives way to a loader and a dropdown that builds its own list. Show copies
 * the templates and fills one row per option; a row's click goes through SetValue and then Hide.
 * The opened and closed reports do not come from Show and Hide but from the generator on the
 * list's copy, whose Start and OnDestroy call the handler found on _dropdownRoot.
 */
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
  // An open list is left as it is, so options added meanwhile appear after the next Hide and Show.
  if (_list || !_template) return;
  _list = engine::Instantiate(*_template, &transform());
  if (_itemTemplate) {
    for (size_t i = 0; i < _options.size(); ++i) {
      auto row = engine::Instantiate(*_itemTemplate, &_list->transform());
      if (auto text = row->GetComponentInChildren<platform::ui::Text>(true)) text->SetText(_options[i]);
      if (auto button = row->GetComponentInChildren<platform::ui::Button>(true)) {
        const auto index = static_cast<int32_t>(i);
        button->onClick += [this, index] {
          // Choosing the row already selected raises no onValueChanged but still closes the list.
          SetValue(index);
          Hide();
        };
      }
      row->SetActive(true);
    }
  }
  _list->SetActive(true);
}

void DropdownWithOpenCloseEvents::ClearOptions() {
  _options.clear();
  _value = 0;
}

void DropdownWithOpenCloseEvents::AddOptions(const std::vector<std::string>& options) {
  _options.insert(_options.end(), options.begin(), options.end());
}

// With three options, 5 becomes 2 and -1 becomes 0; without options the answer is 0.
int32_t DropdownWithOpenCloseEvents::Clamped(int32_t value) const {
  if (_options.empty() || value < 0) return 0;
  const auto last = static_cast<int32_t>(_options.size()) - 1;
  return value > last ? last : value;
}

void DropdownWithOpenCloseEvents::SetValue(int32_t value) {
  const int32_t clamped = Clamped(value);
  if (clamped == _value) return;
  _value = clamped;
  onValueChanged(_value);
}

void DropdownWithOpenCloseEvents::SetValueWithoutNotify(int32_t value) { _value = Clamped(value); }

void DropdownWithOpenCloseEvents::Hide() {
  if (!_list) return;
  engine::Object::Destroy(_list.get());
  // Cleared at once, so IsOpen is false and Show can build a new list straight away.
  _list.reset();
}

// Reports to the first matching component and remembers it weakly, so OnDestroy stays silent when
// the dropdown has gone first.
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
