#pragma once
// The main screen's collections button: the collected stars over the
// milestone in view, a shine while a star-step reward waits, and the flag
// and anchor of the red dot the hub draws over it.
#include <memory>
#include <string>

#include "game/fishing/hub/collections_button_face.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace game::ui {
class UiShiny;
}

namespace game::features::collections {

class CollectionsButtonView final : public platform::engine::Component, public fishing::ICollectionsButtonView {
 public:
  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::ui::Text> _progress;
  std::shared_ptr<ui::UiShiny> _blink;
  std::shared_ptr<platform::engine::RectTransform> _redDotParent;

  platform::Event<>& Clicked() override { return _clicked; }
  bool RedDotActive() const override { return _redDotActive; }
  std::shared_ptr<platform::engine::RectTransform> Rect() const override { return _redDotParent; }
  void SetProgress(std::string progressString) override;
  void ToggleBlinking(bool value) override;
  // Only the flag: the hub's red dot reads it when the hub is entered.
  void ToggleRedDot(bool value) override { _redDotActive = value; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Event<> _clicked;
  // The button is the hub's own, which listens to it too: only this
  // listener goes with the view.
  platform::DisposablePtr _buttonListener;
  bool _redDotActive = false;
};

}  // namespace game::features::collections
