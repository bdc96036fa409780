/*
 * Assembles the star progress popup's object tree in code and offers it as an addressable
 * template. The canvas, the view and the installer share one inactive root; the track, the two
 * buttons and the entry template hang below it. The installer comes last because it points at the
 * finished view and entry template. The template maker wraps the same tree in a holder and then
 * overrides the pool size from the designer's values, and registration ties that maker to the
 * template's address.
 */
#include "game/features/collections/star_progress/star_progress_screen_layout.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/features/collections/star_progress/star_progress_view_installer.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "platform/assets/addressables.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::star_progress {

namespace {

// The active flag is set before the caller adds its own components, so a root made with `active`
// false stays inactive through the rest of its assembly.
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
  // A child of the album button, so it moves and hides with the button; it starts off.
  layout.View->_redDot = ScreenObject("RedDot", &layout.View->_fishAlbumButton->transform(), false);
  // The template's own root is inactive too. Its pooled copies are switched on one by one as they
  // are taken, the template itself never here.
  layout.StepTemplate = BuildStarProgressStepLayout(at, track);
  layout.Installer = root->AddComponent<StarProgressViewInstaller>();
  layout.Installer->_starsProgressView = layout.View;
  layout.Installer->_starProgressStep = layout.StepTemplate;
  return layout;
}

std::string StarProgressScreenLayoutAddress() {
  return std::string(ui::kUiTemplatesPrefix) + StarProgressScreenLayoutPart + ui::UiCarcaseModelProvider::kTemplateExtension;
}

std::shared_ptr<platform::engine::GameObject> MakeStarProgressScreenLayout(const nlohmann::json& designerValues) {
  auto holder = platform::engine::GameObject::CreateTemplate("StarProgressScreen");
  holder->AddComponent<platform::engine::RectTransform>();
  const StarProgressScreenLayout layout = BuildStarProgressScreenLayout(&holder->transform());
  // `find` on a const value returns end() for a missing key, and also when the JSON is not an
  // object, so neither case throws. The integer check comes before `get`, which would throw on a
  // string: 40 is taken, while "40" and 40.5 leave the installer's default.
  const auto poolSize = designerValues.find("_stepsPoolInitialSize");
  if (poolSize != designerValues.end() && poolSize->is_number_integer())
    layout.Installer->_stepsPoolInitialSize = poolSize->get<int32_t>();
  return holder;
}

void RegisterStarProgressScreenLayout() {
  // Hands over the maker, not a built tree; nothing is assembled by this call itself.
  platform::assets::Addressables::RegisterTemplate(StarProgressScreenLayoutAddress(), &MakeStarProgressScreenLayout);
}

}  // namespace game::features::collections::star_progress
