#pragma once
// The face and outline colours of a styled text, in 8 bits a channel, on
// the text's object beside its Text.
#include "platform/engine/color32.h"
#include "platform/engine/game_object.h"

namespace platform::ui {

class TextStyle final : public engine::Component {
 public:
  engine::Color32 faceColor() const { return faceColor_; }
  void SetFaceColor(engine::Color32 value) { faceColor_ = value; }
  engine::Color32 outlineColor() const { return outlineColor_; }
  void SetOutlineColor(engine::Color32 value) { outlineColor_ = value; }

 private:
  engine::Color32 faceColor_{255, 255, 255, 255};
  engine::Color32 outlineColor_{0, 0, 0, 255};
};

}  // namespace platform::ui
