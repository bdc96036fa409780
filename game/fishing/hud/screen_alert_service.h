#pragma once
// The full-screen alert: switched on, its object shows and its alert
// animation plays; switched off, the animation fades out and the object is
// hidden only when the animation has reached its rest state, so the fade is
// seen. Switched on during the fade, it plays again with the object still on.
#include <memory>

#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/ui/screen_alert_service.h"
#include "libs/game_utils/scene_components.h"
#include "platform/di/dependencies.h"
#include "platform/engine/container_contexts.h"

namespace game::fishing {

class ScreenAlertService final : public ui::IScreenAlertService {
 public:
  // The animation state that ends the alert.
  static constexpr const char* Deactivated = "Deactivated";

  using Dependencies = platform::di::Deps<Quellbay::Utils::AnimatorStateListener, AnimatorAlertController>;

  // Registers the hiding of the alert's object for the rest state;
  // ArgumentException when the listener has an action for it already.
  ScreenAlertService(const std::shared_ptr<Quellbay::Utils::AnimatorStateListener>& animatorStateListener,
                     std::shared_ptr<AnimatorAlertController> animatorAlertController);

  void Activate() override;
  // Nothing when the alert's object is off.
  void Deactivate() override;

 private:
  std::shared_ptr<AnimatorAlertController> _animatorAlertController;
};

// Binds the alert, made once in a container of its own with the two parts
// set on the alert's object, under IScreenAlertService.
class ScreenAlertServiceInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<Quellbay::Utils::AnimatorStateListener> _animatorStateListener;
  std::shared_ptr<AnimatorAlertController> _animatorAlertController;

  void InstallBindings() override;
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_animatorStateListener);
    map.Remap(_animatorAlertController);
  }
};

}  // namespace game::fishing
