#pragma once
// A text entry box. Headless nobody types: the player's typing is a call to
// SetText (from a test, or from the headless player), and the listeners hear
// every change of the text, as they would hear each keystroke.
#include <memory>
#include <string>

#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace platform::ui {

class InputField final : public Selectable {
 public:
  InputField() = default;
  // A copy (Instantiate) keeps the text and starts with no listeners.
  InputField(const InputField& other)
      : Selectable(other), textComponent(other.textComponent), placeholder(other.placeholder), text_(other.text_) {}

  Event<std::string> onValueChanged;
  // The label that shows the text, and the hint shown while it is empty; either may be none.
  std::shared_ptr<Text> textComponent;
  std::shared_ptr<Graphic> placeholder;

  const std::string& text() const { return text_; }
  // Notifies only on a change.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Redraw();
  std::string text_;
};

}  // namespace platform::ui
