/*
 * Changes to text or focus are stored before their event is raised, so a listener that reads the
 * field sees the new state.
 */
#include "platform/ui/input_field.h"

namespace platform::ui {

void InputField::SetText(std::string value) {
  // Stops a listener that sets the same text again.
  if (value == text_) return;
  text_ = std::move(value);
  onValueChanged(text_);
}

bool InputField::Select() {
  if (!IsInteractable()) return false;
  if (focused_) return true;
  focused_ = true;
  onSelect(text_);
  return true;
}

void InputField::Deselect() {
  if (!focused_) return;
  focused_ = false;
  onDeselect(text_);
}

bool InputField::Type(std::string_view characters) {
  if (!focused_ || !IsInteractable()) return false;
  SetText(text_ + std::string(characters));
  return true;
}

}  // namespace platform::ui
