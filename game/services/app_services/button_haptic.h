#pragma once
// A haptic pulse on every click of the button on the same object. Injected
// when its object is instantiated through the container; it listens once
// started, for the life of the object.
#include <memory>

#include "game/services/app_services/vibration_system.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"

namespace platform::ui {
class Button;
}

namespace game::services::app_services {

class ButtonHaptic final : public platform::engine::Component {
 public:
  // Editor-set.
  HapticType _hapticType = HapticType::Light;

  ButtonHaptic() = default;
  ButtonHaptic(const ButtonHaptic& other) : Component(other), _hapticType(other._hapticType) {}

  void Construct(std::shared_ptr<IVibrationSystem> vibrationSystem) { _vibrationSystem = std::move(vibrationSystem); }
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClick();

  std::shared_ptr<IVibrationSystem> _vibrationSystem;
  std::shared_ptr<platform::ui::Button> _button;
  platform::DisposablePtr _listener;
};

}  // namespace game::services::app_services
