#pragma once
// A one-line text field, headless: its text, whether the player is editing
// it, and the events editing raises. Tests play the player with Select,
// Type and Deselect.
#include <string>
#include <string_view>

#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace platform::ui {

class InputField final : public Selectable {
 public:
  InputField() = default;
  // A copy (Instantiate) keeps the text, unfocused and with no listeners.
  InputField(const InputField& other) : Selectable(other), text_(other.text_) {}

  // Each carries the field's text at that moment.
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onSelect;
  Event<const std::string&> onDeselect;

  const std::string& text() const { return text_; }
  // Notifies only on a change, also while nobody edits the field.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value) { text_ = std::move(value); }

  bool isFocused() const { return focused_; }
  // The player starts editing; false when the field cannot be used. Focusing
  // a focused field does nothing.
  bool Select();
  // The player leaves the field.
  void Deselect();
  // Characters typed at the end of the text; false, and nothing typed, while
  // the field is not being edited.
  bool Type(std::string_view characters);

 protected:
  void OnDisable() override { Deselect(); }

 private:
  std::string text_;
  bool focused_ = false;
};

}  // namespace platform::ui
