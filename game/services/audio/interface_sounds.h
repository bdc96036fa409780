#pragma once
// Interface sounds: a button plays its audio object on each click, a toggle
// when it is switched on. Injected when their object is instantiated
// through the container; they listen once started, for the life of the
// object.
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"

namespace game::services::audio {

class IAudioPlayer;

// What both share: the audio object's key, the player and the listener.
class InterfaceAudio : public platform::engine::Component {
 public:
  // The audio object's key (editor-set).
  std::string _audioId;

  void Construct(std::shared_ptr<IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

 protected:
  InterfaceAudio() = default;
  InterfaceAudio(const InterfaceAudio& other) : Component(other), _audioId(other._audioId) {}
  void PlayOwnSound() const;
  void OnDestroy() override;

  std::shared_ptr<IAudioPlayer> _audioPlayer;
  platform::DisposablePtr _listener;
};

class ButtonAudio final : public InterfaceAudio {
 protected:
  void Start() override;
};

class ToggleAudio final : public InterfaceAudio {
 protected:
  void Start() override;
};

}  // namespace game::services::audio
