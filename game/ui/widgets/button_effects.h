#pragma once
// The effect components of one button (pulses, shines, particles), switched
// on and off together with the button's interactable state, and the shine.
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"

namespace game::ui {

// The sweep of light over a chest or a button; headless, it only records
// whether it runs.
class UiShiny final : public platform::engine::Component {
 public:
  void Play() { _playing = true; }
  void Stop() { _playing = false; }
  bool IsPlaying() const { return _playing; }

 private:
  bool _playing = false;
};

class ButtonEffects final : public platform::engine::Component {
 public:
  ButtonEffects() = default;
  ButtonEffects(const ButtonEffects& other) : Component(other), _effects(other._effects) {}

  // Editor-set.
  std::vector<std::shared_ptr<platform::engine::Component>> _effects;

  void Enable() { SetEffectsEnabled(true); }
  void Disable() { SetEffectsEnabled(false); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    for (auto& effect : _effects) map.Remap(effect);
  }

 private:
  void SetEffectsEnabled(bool enabled) {
    for (const auto& effect : _effects)
      if (effect) effect->SetEnabled(enabled);
  }
};

}  // namespace game::ui
