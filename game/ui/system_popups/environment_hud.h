#pragma once
// The name of the server environment in the screen's bottom left corner,
// drawn by the immediate-mode label pass, so a tester sees which servers
// the client talks to.
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/gui_labels.h"

namespace game::networking {
class EnvironmentController;
}

namespace game::ui {

class EnvironmentHud final : public platform::engine::Component {
 public:
  static constexpr int FontSize = 30;
  // Of the screen's width, from its left edge.
  static constexpr float LeftOffset = 0.03f;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<networking::EnvironmentController> environmentController);

  const std::string& Content() const { return _content; }
  const platform::engine::Rect& LabelRect() const { return _rect; }

 protected:
  // The immediate-mode pass, once a frame.
  void LateUpdate() override;

 private:
  std::shared_ptr<networking::EnvironmentController> _environmentController;
  std::string _content;
  platform::engine::Rect _rect;
  platform::ui::GuiStyle _style;
};

}  // namespace game::ui
