#pragma once
// The overlays the hub lessons share, and the guide's request as they make
// it: mid-sized, in her normal pose, mostly on the left.
#include <memory>
#include <string>

#include "game/networking/localisation_data_provider.h"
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

// The guide at `position`, mid-sized in her normal pose, saying `text` in a
// bubble moved by `offset`.
inline std::shared_ptr<ui::TutorialNpcModel> GuideSaying(ui::TutorialNpcPosition position, std::string text,
                                                         platform::engine::Vector2 offset = {}) {
  auto model = std::make_shared<ui::TutorialNpcModel>();
  model->Position = position;
  model->Scale = ui::TutorialNpcScale::Mid;
  model->Pose = ui::TutorialNpcPose::Normal;
  model->Text = std::move(text);
  model->TextHintOffset = offset;
  return model;
}

inline std::shared_ptr<ui::TutorialNpcModel> GuideOnTheLeft(std::string text, platform::engine::Vector2 offset = {}) {
  return GuideSaying(ui::TutorialNpcPosition::Left, std::move(text), offset);
}

// Shows the guide saying the tutorial text of `key`.
inline void ShowGuideHint(ui::TutorialNpcController& guide, networking::ILocalisationDataProvider& texts,
                          ui::TutorialNpcPosition position, const char* key, platform::engine::Vector2 textOffset = {}) {
  guide.Show(GuideSaying(position, texts.GetTutorialText(key), textOffset));
}

}  // namespace game::tutorial
