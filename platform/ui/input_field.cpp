#include "platform/ui/input_field.h"

namespace platform::ui {

void InputField::SetText(std::string value) {
  if (value == text_) return;
  SetTextWithoutNotify(std::move(value));
  onValueChanged(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
  text_ = std::move(value);
  Redraw();
}

void InputField::OnCloned(const engine::CloneMap& map) {
  map.Remap(textComponent);
  map.Remap(placeholder);
}

void InputField::Redraw() {
  if (textComponent) textComponent->SetText(text_);
  if (placeholder && placeholder->HasOwner()) placeholder->gameObject().SetActive(text_.empty());
}

}  // namespace platform::ui
