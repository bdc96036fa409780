#pragma once
// The connection popups as a view entry: the state holds at most one generic
// popup model (a lost connection, a failed request) and one maintenance
// model; a present model means its popup is to be shown with it. The error
// handling writes it, the connection presenter and the observers read it.
#include <memory>
#include <utility>

#include "game/networking/generic_popup_model.h"
#include "game/networking/maintenance_popup_model.h"
#include "libs/game_utils/view_entry_bases.h"
#include "platform/di/dependencies.h"

namespace game::networking {

// Models compare by identity: the same text in a new model is a new popup.
struct BadConnectionViewEntryState {
  std::shared_ptr<::game::networking::GenericPopupModel> GenericPopupModel;
  std::shared_ptr<::game::networking::MaintenancePopupModel> MaintenancePopup;
  bool operator==(const BadConnectionViewEntryState&) const = default;
};

class BadConnectionViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<BadConnectionViewEntryState> {};

// Each popup clears the other's pending model; each hide keeps the other.
class BadConnectionViewEntrySystem final : public Quellbay::Utils::ViewEntrySystemBase {
 public:
  using Dependencies = platform::di::Deps<BadConnectionViewEntryData>;
  explicit BadConnectionViewEntrySystem(std::shared_ptr<BadConnectionViewEntryData> data) : _data(std::move(data)) {}

  void ShowBadConnectionPopup(std::shared_ptr<::game::networking::GenericPopupModel> model) {
    _data->WriteState().SetValue({std::move(model), nullptr});
  }
  void HideBadConnectionPopup() { _data->WriteState().SetValue({nullptr, _data->State().Value().MaintenancePopup}); }
  void ShowMaintenancePopup(std::shared_ptr<::game::networking::MaintenancePopupModel> model) {
    _data->WriteState().SetValue({nullptr, std::move(model)});
  }
  void HideMaintenancePopup() { _data->WriteState().SetValue({_data->State().Value().GenericPopupModel, nullptr}); }

 private:
  std::shared_ptr<BadConnectionViewEntryData> _data;
};

}  // namespace game::networking
