/*
 * Writes a text into its label and resizes the rectangle to the label's preferred size.
 */
#include "game/ui/results/resizable_text.h"

#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {

std::string ResizableText::text() const { return _text->text(); }

platform::engine::Color ResizableText::TextColor() const { return _text->color(); }

void ResizableText::SetTextColor(platform::engine::Color color) { _text->SetColor(color); }

void ResizableText::UpdateModel(std::string model) {
  _text->SetText(std::move(model));
  auto rect = RectTransform();
  // Measured from the label after the write, because `model` has been moved from. An axis that
  // does not follow the text keeps its size.
  const auto preferred = _text->GetPreferredValues(_text->text());
  auto size = rect->sizeDelta();
  if (_horizontal) size.x = preferred.x;
  if (_vertical) size.y = preferred.y;
  rect->SetSizeDelta(size);
}

}  // namespace game::ui
