#include "game/features/collections/collections_button/collections_button_view.h"

#include <utility>

#include "game/ui/widgets/button_effects.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::collections {

void CollectionsButtonView::Awake() {
  if (_button) _buttonListener = _button->onClick.Add(platform::Action([this] { _clicked(); }));
}

void CollectionsButtonView::OnDestroy() { platform::DisposeOf(_buttonListener); }

void CollectionsButtonView::SetProgress(std::string progressString) {
  if (_progress) _progress->SetText(std::move(progressString));
}

void CollectionsButtonView::ToggleBlinking(bool value) {
  if (!_blink) return;
  // The sweep keeps no position of its own: a stop is also its reset, and a
  // play starts it over.
  if (value)
    _blink->Play();
  else
    _blink->Stop();
}

}  // namespace game::features::collections
