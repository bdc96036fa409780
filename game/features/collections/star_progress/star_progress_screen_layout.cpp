#include "game/features/collections/star_progress/star_progress_screen_layout.h"

#include <string>

#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/features/collections/star_progress/star_progress_view_installer.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::star_progress {

namespace {

std::shared_ptr<platform::engine::GameObject> ScreenObject(const std::string& name, platform::engine::Transform* parent,
                                                           bool active = true) {
  auto object = platform::engine::GameObject::Create(name, parent);
  object->AddComponent<platform::engine::RectTransform>();
  object->SetActive(active);
  return object;
}

std::shared_ptr<platform::ui::Button> ScreenButton(const std::string& name, platform::engine::Transform* parent) {
  auto object = ScreenObject(name, parent);
  object->AddComponent<platform::ui::Image>();
  return object->AddComponent<platform::ui::Button>();
}

}  // namespace

StarProgressScreenLayout BuildStarProgressScreenLayout(platform::engine::Transform* parent, int sortingOrder,
                                                       const StarTrackLayout& track) {
  auto root = ScreenObject("StarProgressScreen", parent, false);
  auto* at = &root->transform();
  StarProgressScreenLayout layout;
  auto canvas = root->AddComponent<platform::ui::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(sortingOrder);
  root->AddComponent<platform::ui::GraphicRaycaster>();
  layout.View = root->AddComponent<StarProgressView>();
  layout.View->_canvas = canvas;
  layout.View->_stepsView = BuildStarProgressStepsLayout(at, track);
  layout.View->_exitButton = ScreenButton("ExitButton", at);
  layout.View->_fishAlbumButton = ScreenButton("FishAlbumButton", at);
  layout.View->_redDot = ScreenObject("RedDot", &layout.View->_fishAlbumButton->transform(), false);
  layout.StepTemplate = BuildStarProgressStepLayout(at, track);
  layout.Installer = root->AddComponent<StarProgressViewInstaller>();
  layout.Installer->_starsProgressView = layout.View;
  layout.Installer->_starProgressStep = layout.StepTemplate;
  return layout;
}

}  // namespace game::features::collections::star_progress
