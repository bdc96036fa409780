/*
 * Fills the maintenance popup's two texts from its model and supplies the template the popup is
 * made from. Registration ties a factory to the popup's address, and the factory builds the object
 * with its view and texts.
 */
#include "game/ui/system_popups/maintenance_popup.h"

#include <string>

#include "game/ui/popup_service.h"
#include "platform/assets/addressables.h"
#include "platform/engine/transform.h"

namespace game::ui {

namespace engine = platform::engine;

void MaintenancePopupController::UpdateModel(std::shared_ptr<MaintenancePopupModel> model) {
  if (!model) return;
  if (_title) _title->SetText(model->title);
  if (_content) _content->SetText(model->content);
}

namespace {

std::shared_ptr<platform::ui::Text> AddMaintenanceText(engine::GameObject& parent, std::string name) {
  auto object = engine::GameObject::Create(std::move(name), &parent.transform());
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<platform::ui::Text>();
}

}  // namespace

std::shared_ptr<engine::GameObject> MakeMaintenancePopupTemplate() {
  auto popup = engine::GameObject::CreateTemplate("MaintenancePopup");
  popup->AddComponent<engine::RectTransform>();
  auto view = popup->AddComponent<MaintenancePopupController>();
  // The view's pointers have to be set here, since UpdateModel silently skips a text that is
  // missing.
  view->_title = AddMaintenanceText(*popup, "Title");
  view->_content = AddMaintenanceText(*popup, "Content");
  popup->SetActive(false);
  return popup;
}

void RegisterMaintenancePopupTemplate() {
  // Only the factory is handed over here; the template is built when that factory is called, and
  // its JSON argument is ignored.
  platform::assets::Addressables::RegisterTemplate(PopupTemplateAddress("MaintenancePopup"),
                                                   [](const nlohmann::json&) { return MakeMaintenancePopupTemplate(); });
}

}  // namespace game::ui
