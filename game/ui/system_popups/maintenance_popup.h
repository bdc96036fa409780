#pragma once
// The maintenance popup: a title and a text, no buttons of its own; it goes
// when the connection presenter or the error handling hides it.
#include <memory>

#include "game/networking/maintenance_popup_model.h"
#include "game/ui/model_view_controllers.h"
#include "platform/ui/widgets.h"

namespace game::ui {

using networking::MaintenancePopupModel;

class MaintenancePopupController final : public SimpleModelViewController<std::shared_ptr<MaintenancePopupModel>> {
 public:
  using SimpleModelViewController::UpdateModel;

  MaintenancePopupController() = default;
  MaintenancePopupController(const MaintenancePopupController& other)
      : SimpleModelViewController(other), _title(other._title), _content(other._content) {}

  // Set in the template.
  std::shared_ptr<platform::ui::Text> _title;
  std::shared_ptr<platform::ui::Text> _content;

  // None leaves the texts as they are.
  void UpdateModel(std::shared_ptr<MaintenancePopupModel> model) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_title);
    map.Remap(_content);
  }
};

// The popup's template, registered under its popup address "MaintenancePopup":
// an inactive object with the view and its two texts.
void RegisterMaintenancePopupTemplate();
std::shared_ptr<platform::engine::GameObject> MakeMaintenancePopupTemplate();

}  // namespace game::ui
