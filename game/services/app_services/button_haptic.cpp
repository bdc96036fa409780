/*
 * Links a button's click event to the vibration system: the system comes in by injection, the
 * subscription is made at start and dropped on destruction.
 */
#include "game/services/app_services/button_haptic.h"

#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace game::services::app_services {

void ButtonHaptic::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &ButtonHaptic::Construct, container, arguments);
}

void ButtonHaptic::Start() {
  _button = GetComponent<platform::ui::Button>();
  if (_button) _listener = _button->onClick.Add([this] { OnClick(); });
}

void ButtonHaptic::OnClick() {
  // An object that was never injected has no system, and its clicks pass silently.
  if (_vibrationSystem) _vibrationSystem->Haptic(_hapticType);
}

void ButtonHaptic::OnDestroy() { platform::DisposeOf(_listener); }

}  // namespace game::services::app_services
