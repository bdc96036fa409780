#pragma once
// The guide as the lessons show it: mid size, normal pose, on one side of
// the screen, saying one text.
#include <memory>
#include <string>
#include <utility>

#include "game/ui/toolkit/tutorial_guide.h"
#include "platform/engine/value_types.h"

namespace game::tutorial {

inline std::shared_ptr<ui::TutorialNpcModel> GuideSaying(ui::TutorialNpcPosition position, std::string text,
                                                        platform::engine::Vector2 textOffset = {}) {
  auto model = std::make_shared<ui::TutorialNpcModel>();
  model->Position = position;
  model->Scale = ui::TutorialNpcScale::Mid;
  model->Pose = ui::TutorialNpcPose::Normal;
  model->Text = std::move(text);
  model->TextHintOffset = textOffset;
  return model;
}

}  // namespace game::tutorial
