/*
 * Switches a tab button between its active and inactive looks and passes its clicks on, with the
 * button itself as argument.
 */
#include "game/ui/widgets/tabs.h"

namespace game::ui {

void TabCategory::Toggle(bool active) {
  _selected = active;
  // With both images set, exactly one of them shows.
  if (_activeImage) _activeImage->SetActive(active);
  if (_inactiveImage) _inactiveImage->SetActive(!active);
  if (_text) _text->SetColor(active ? _activeColor : _inactiveColor);
}

void TabCategory::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_text);
  map.Remap(_activeImage);
  map.Remap(_inactiveImage);
  map.Remap(RedDotHolder);
  map.Remap(_button);
}

void TabCategory::Awake() {
  if (_button) _click = _button->onClick.Add([this] { ButtonClicked(this); });
}

}  // namespace game::ui
