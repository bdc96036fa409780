/*
 * Fills, shows and hides an error panel, and can build one in code. Setting a message and showing
 * the panel are separate steps: SetErrorMessage changes the texts, the button and the stored
 * callback, while Show and Hide only switch the canvas object. Parts that are not set are skipped.
 */
#include "game/ui/system_popups/error_popup_controller.h"

#include <utility>

#include "game/services/analytics/development_log.h"
#include "libs/foundation/log.h"
#include "platform/engine/transform.h"

namespace game::ui {

namespace engine = platform::engine;

void ErrorPopupController::Start() {
  if (_errorMessage) _errorMessage->SetText("");
}

// The copy constructor copies the template's pointers, so each one is remapped to its counterpart
// in the clone. The press callback is not copied at all.
void ErrorPopupController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_errorMessage);
  map.Remap(_buttonText);
  map.Remap(_canvas);
  map.Remap(_button);
}

void ErrorPopupController::SetErrorMessage(const std::string& message, const std::string& buttonMessage,
                                           std::function<void()> buttonCallback) {
  // Compared before the text is overwritten; setting the same message again logs nothing.
  if (_errorMessage && _errorMessage->text() != message)
    Orvendal::Logger::Log::Error("[ErrorPopupController] new error message: {0}", message);
  if (_errorMessage) _errorMessage->SetText(message);
  if (_buttonText) _buttonText->SetText(buttonMessage);
  if (_button) _button->SetActive(!buttonMessage.empty());
  // Replaced on every call, so an empty callback also removes the one of the previous message.
  _pressCallback = std::move(buttonCallback);
}

void ErrorPopupController::ButtonPressed() {
  if (_pressCallback) _pressCallback();
}

void ErrorPopupController::Show() {
  // A panel that is already on returns here, which keeps repeated calls from logging again.
  if (!_canvas || _canvas->activeSelf()) return;
  _canvas->SetActive(true);
  services::analytics::DTDLogger::Log("ServerErrorMsg");
}

void ErrorPopupController::Hide() {
  if (_canvas) _canvas->SetActive(false);
}

std::shared_ptr<ErrorPopupController> MakeErrorPopup(engine::Transform* parent) {
  auto object = engine::GameObject::Create("ErrorPopup", parent);
  object->AddComponent<engine::RectTransform>();
  auto view = object->AddComponent<ErrorPopupController>();
  view->_canvas = engine::GameObject::Create("Canvas", &object->transform());
  view->_canvas->AddComponent<engine::RectTransform>();
  auto message = engine::GameObject::Create("ErrorMessage", &view->_canvas->transform());
  message->AddComponent<engine::RectTransform>();
  view->_errorMessage = message->AddComponent<platform::ui::Text>();
  view->_button = engine::GameObject::Create("Button", &view->_canvas->transform());
  view->_button->AddComponent<engine::RectTransform>();
  auto button = view->_button->AddComponent<platform::ui::Button>();
  button->onClick += platform::Action(view.get(), &ErrorPopupController::ButtonPressed);
  auto caption = engine::GameObject::Create("Text", &view->_button->transform());
  caption->AddComponent<engine::RectTransform>();
  view->_buttonText = caption->AddComponent<platform::ui::Text>();
  // Only the canvas is switched off, and Show relies on that: it acts only while the canvas itself
  // is inactive.
  view->_canvas->SetActive(false);
  return view;
}

}  // namespace game::ui
