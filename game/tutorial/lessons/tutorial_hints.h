#pragma once
// What the hint-and-arrow lessons share: the overlays they draw with and
// the light hint request of one tutorial text.
#include <memory>
#include <string>

#include "game/services/localisation/localisation_data_provider.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"

namespace game::tutorial {

struct HintOverlays {
  std::shared_ptr<ui::ArrowsUiHighlightController> arrows;
  std::shared_ptr<ui::ShadowsUiHighlightController> shadows;
  std::shared_ptr<ui::InputLockController> inputLock;
  std::shared_ptr<ui::IHintService> hints;
  std::shared_ptr<ui::IntentsConstants> intents;
};

// The text and display priority of `key`.
inline std::shared_ptr<ui::HintData> HintRequest(const services::localisation::LocalisationDataProvider& localisation,
                                                 const char* key, ui::TextPosition position, float indent) {
  auto hint = std::make_shared<ui::HintData>();
  hint->Text = localisation.GetTutorialText(key);
  hint->HintType = ui::HintType::Light;
  hint->Position = position;
  hint->Indent = indent;
  hint->Priority = localisation.GetTutorialHintPriority(key);
  return hint;
}

// The guide on the right, in its usual pose, saying `text`.
inline std::shared_ptr<ui::TutorialNpcModel> GuideRequest(std::string text, platform::engine::Vector2 textOffset = {}) {
  return GuideSaying(ui::TutorialNpcPosition::Right, std::move(text), textOffset);
}

}  // namespace game::tutorial
