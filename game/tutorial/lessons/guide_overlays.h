#pragma once
// The overlays the hub lessons share, and the guide's request as they make
// it: on the left, mid-sized, in its normal pose.
#include <memory>
#include <string>

#include "game/ui/toolkit/tutorial_guide.h"
#include "platform/engine/value_types.h"

namespace game::ui {
class ArrowsUiHighlightController;
class InputLockController;
class ShadowsUiHighlightController;
}  // namespace game::ui

namespace game::tutorial {

struct GuideOverlays {
  std::shared_ptr<ui::ArrowsUiHighlightController> arrows;
  std::shared_ptr<ui::ShadowsUiHighlightController> shadows;
  std::shared_ptr<ui::InputLockController> inputLock;
  std::shared_ptr<ui::TutorialNpcController> guide;
};

inline std::shared_ptr<ui::TutorialNpcModel> GuideOnTheLeft(std::string text, platform::engine::Vector2 offset = {}) {
  auto model = std::make_shared<ui::TutorialNpcModel>();
  model->Position = ui::TutorialNpcPosition::Left;
  model->Scale = ui::TutorialNpcScale::Mid;
  model->Pose = ui::TutorialNpcPose::Normal;
  model->Text = std::move(text);
  model->TextHintOffset = offset;
  return model;
}

}  // namespace game::tutorial
