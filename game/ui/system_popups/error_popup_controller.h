#pragma once
// A full-screen error panel with one optional button. The composition root
// finds it in the loaded scene and offers it to the rest of the game; it
// writes each new message to the log as an error before it is shown.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::ui {

class ErrorPopupController : public platform::engine::Component {
 public:
  ErrorPopupController() = default;
  ErrorPopupController(const ErrorPopupController& other)
      : Component(other),
        _errorMessage(other._errorMessage),
        _buttonText(other._buttonText),
        _canvas(other._canvas),
        _button(other._button) {}

  // Set in the template.
  std::shared_ptr<platform::ui::Text> _errorMessage;
  std::shared_ptr<platform::ui::Text> _buttonText;
  std::shared_ptr<platform::engine::GameObject> _canvas;
  std::shared_ptr<platform::engine::GameObject> _button;

  // The button shows only with a caption; a press runs `buttonCallback`.
  void SetErrorMessage(const std::string& message, const std::string& buttonMessage, std::function<void()> buttonCallback);
  // Bound to the button.
  void ButtonPressed();
  // Each switch-on of the panel sends "ServerErrorMsg" to the development log.
  void Show();
  void Hide();

 protected:
  void Start() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::function<void()> _pressCallback;
};

// The panel on an object of its own under `parent`: the component's object
// stays active, the panel ("Canvas") starts off, with the message and the
// button with its caption inside.
std::shared_ptr<ErrorPopupController> MakeErrorPopup(platform::engine::Transform* parent = nullptr);

}  // namespace game::ui
