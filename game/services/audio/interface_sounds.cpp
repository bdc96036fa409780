#include "game/services/audio/interface_sounds.h"

#include "game/services/audio/audio_system.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace game::services::audio {

namespace {
void Drop(platform::DisposablePtr& listener) {
  if (listener) listener->Dispose();
  listener = nullptr;
}
}  // namespace

void ButtonAudio::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &ButtonAudio::Construct, container, arguments);
}

void ButtonAudio::Start() {
  auto button = GetComponent<platform::ui::Button>();
  if (!button || !_audioPlayer) return;
  _listener = button->onClick.Add([player = _audioPlayer, id = _audioId] { player->Play(id); });
}

void ButtonAudio::OnDestroy() { Drop(_listener); }

void ToggleAudio::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &ToggleAudio::Construct, container, arguments);
}

void ToggleAudio::Start() {
  auto toggle = GetComponent<platform::ui::Toggle>();
  if (!toggle || !_audioPlayer) return;
  _listener = toggle->onValueChanged.Add([player = _audioPlayer, id = _audioId](bool isOn) {
    if (isOn) player->Play(id);
  });
}

void ToggleAudio::OnDestroy() { Drop(_listener); }

}  // namespace game::services::audio
