#pragma once
// A label whose rectangle follows its text: the building block of the tags,
// the star counts and the name labels of several screens.
#include <memory>
#include <string>

#include "game/ui/model_view_controllers.h"
#include "platform/engine/value_types.h"

namespace platform::ui {
class Text;
}

namespace game::ui {

class ResizableText : public SimpleModelViewController<std::string> {
 public:
  using SimpleModelViewController<std::string>::UpdateModel;

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _text;
  bool _horizontal = true;
  bool _vertical = true;

  std::string text() const;
  void SetText(std::string value) { UpdateModel(std::move(value)); }
  platform::engine::Color TextColor() const;
  void SetTextColor(platform::engine::Color color);

  // Writes the text, then fits the rectangle to it along the axes that follow it.
  void UpdateModel(std::string model) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_text); }
};

}  // namespace game::ui
