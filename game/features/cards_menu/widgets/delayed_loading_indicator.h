#pragma once
// A loading indicator that only appears when the load outlasts a short
// delay, so that quick loads show nothing.
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"

namespace game::features::cards_menu {

class DelayedLoadingIndicator final : public platform::engine::Component {
 public:
  DelayedLoadingIndicator() = default;
  DelayedLoadingIndicator(const DelayedLoadingIndicator& other)
      : Component(other), _indicator(other._indicator), appearDelay(other.appearDelay) {}

  // Editor-set.
  std::shared_ptr<platform::engine::GameObject> _indicator;
  float appearDelay = 0.5f;

  // On: restarts the delay, when the indicator's own object is active; off:
  // hides it at once.
  void ToggleActive(bool value);
  bool IsDelayRunning() const { return _activation.IsRunning(); }

 protected:
  // The engine stops the routine with the object.
  void OnDisable() override { _activation = {}; }
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_indicator); }

 private:
  platform::engine::Routine ShowAfterDelay();
  void SetIndicatorActive(bool active);

  platform::engine::RoutineHandle _activation;
};

}  // namespace game::features::cards_menu
