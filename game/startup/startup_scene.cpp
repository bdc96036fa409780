#include "game/startup/startup_scene.h"

#include "game/ui/popup_stack.h"
#include "game/ui/system_popups/error_popup_controller.h"
#include "platform/ui/widgets.h"

namespace game::startup {

using platform::engine::GameObject;

void StartupScene::Build(const ConfigureContext& configure) {
  auto canvas = GameObject::Create("Canvas");
  canvas->AddComponent<platform::ui::Canvas>();
  auto loading = GameObject::Create("LoadingScreen", &canvas->transform());
  // Hints rotate on the loading screen; they stay empty until the base data brings the hint table.
  loading->AddComponent<LoadingViewObject>()->View->SetHintsVisibility(true);
  // The ordinary popups' layer moves into each location's interface and must outlive the location it is in.
  auto popups = GameObject::Create("Popups", &canvas->transform())->AddComponent<ui::PopupsLayerRoot>();
  popups->Layer = 0;
  popups->DontDestroyOnLoad = true;
  // The failure paths' popups, drawn above the ordinary ones.
  GameObject::Create("TopPopups", &canvas->transform())->AddComponent<ui::PopupsLayerRoot>()->Layer = 1;
  ui::MakeErrorPopup(&canvas->transform());
  GameObject::Create(std::string(ObjectPoolName));

  auto context = GameObject::Create("SceneContext");
  auto sceneContext = context->AddComponent<platform::engine::SceneContextComponent>();
  if (configure) configure(*sceneContext);
}

void StartupScene::Register(ConfigureContext configure) {
  platform::engine::SceneManager::RegisterScene(
      std::string(Name), [configure = std::move(configure)](platform::engine::Scene) { Build(configure); });
}

}  // namespace game::startup
