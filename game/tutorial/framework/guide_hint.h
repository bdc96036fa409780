#pragma once
// The guide as most lessons show it: mid scale, normal pose, one tutorial
// text at an offset from the guide.
#include <memory>

#include "game/networking/localisation_data_provider.h"
#include "game/ui/toolkit/tutorial_guide.h"

namespace game::tutorial {

inline void ShowGuideHint(ui::TutorialNpcController& guide, networking::ILocalisationDataProvider& texts,
                          ui::TutorialNpcPosition position, const char* key, platform::engine::Vector2 textOffset = {0, 0}) {
  auto model = std::make_shared<ui::TutorialNpcModel>();
  model->Position = position;
  model->Scale = ui::TutorialNpcScale::Mid;
  model->Pose = ui::TutorialNpcPose::Normal;
  model->Text = texts.GetTutorialText(key);
  model->TextHintOffset = textOffset;
  guide.Show(model);
}

}  // namespace game::tutorial
