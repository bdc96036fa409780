/*
 * Plays a widget's own sound when a button is clicked or a toggle is switched on. Start subscribes
 * to the widget, and OnDestroy ends the subscription.
 */
#include "game/services/audio/interface_sounds.h"

#include "game/services/audio/audio_system.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace game::services::audio {

void InterfaceAudio::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &InterfaceAudio::Construct, container, arguments);
}

void InterfaceAudio::PlayOwnSound() const {
  if (_audioPlayer) _audioPlayer->Play(_audioId);
}

// The listener captures this component, so it must be disposed of before the component is gone.
void InterfaceAudio::OnDestroy() {
  if (_listener) _listener->Dispose();
  _listener = nullptr;
}

void ButtonAudio::Start() {
  if (auto button = GetComponent<platform::ui::Button>()) _listener = button->onClick.Add([this] { PlayOwnSound(); });
}

void ToggleAudio::Start() {
  if (auto toggle = GetComponent<platform::ui::Toggle>())
    _listener = toggle->onValueChanged.Add([this](bool isOn) {
      if (isOn) PlayOwnSound();
    });
}

}  // namespace game::services::audio
