#pragma once
// The effect components of one button (pulses, shines, particles), switched
// on and off together with the button's interactable state.
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"

namespace game::ui {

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
