/*
 * Draws a small label naming the current server environment. Injection runs Construct, which
 * stores the controller and prepares the text style; from then on each LateUpdate rebuilds,
 * measures and draws the text.
 */
#include "game/ui/system_popups/environment_hud.h"

#include "game/networking/environment_controller.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/screen.h"

namespace game::ui {

void EnvironmentHud::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &EnvironmentHud::Construct, container, arguments);
}

void EnvironmentHud::Construct(std::shared_ptr<networking::EnvironmentController> environmentController) {
  _environmentController = std::move(environmentController);
  _style = platform::ui::GuiLabels::Style("Box");
  _style.fontSize = FontSize;
}

void EnvironmentHud::LateUpdate() {
  // Not injected yet: nothing to name.
  if (!_environmentController) return;
  namespace engine = platform::engine;
  // Read again on every pass, so a changed environment name appears without any notification.
  _content = "env: " + _environmentController->Environment();
  // The height is needed to rest the label on the bottom edge: on a 1000 by 600 screen, a text 40
  // high starts at about x 30, y 560.
  const auto size = _style.CalcSize(_content);
  // Label rectangles run from the top left corner, y downwards.
  _rect = {static_cast<float>(engine::Screen::width()) * LeftOffset, static_cast<float>(engine::Screen::height()) - size.y,
           size.x, size.y};
  platform::ui::GuiLabels::Label(_rect, _content, _style);
}

}  // namespace game::ui
