/*
 * Turns popup and session events into lines of one shared log, so a test can compare their order
 * with that of the sends. PopupView subscribes to the bad-connection state, logs each newly shown
 * popup and presses buttons through the model's own callbacks. FixedLocalisation supplies texts
 * from a map, and LoggingGameSession records invalidations.
 */
#include "game/networking/testing/pipeline_fakes.h"

#include "platform/system/exceptions.h"

namespace game::networking::testing {

PopupView::PopupView(std::shared_ptr<networking::BadConnectionViewEntryData> data, std::shared_ptr<EventLog> log)
    : data_(std::move(data)), log_(std::move(log)) {
  // Subscribing in the body means last_, declared after subscription_, already exists if the
  // callback runs at once.
  subscription_ = data_->State().Subscribe([this](const networking::BadConnectionViewEntryState& state) {
    // Models are compared by pointer, so a state change that keeps the same popup object adds no
    // second line.
    if (state.GenericPopupModel && state.GenericPopupModel != last_.GenericPopupModel) {
      std::string line = "popup " + state.GenericPopupModel->Header + " | " + state.GenericPopupModel->Text + " |";
      for (const auto& button : state.GenericPopupModel->ButtonModels) line += " " + button->Text;
      log_->push_back(std::move(line));
    }
    if (state.MaintenancePopup && state.MaintenancePopup != last_.MaintenancePopup)
      log_->push_back("maintenance " + state.MaintenancePopup->title + " | " + state.MaintenancePopup->content);
    // Also stores a cleared popup, so the same model shown again later is logged again.
    last_ = state;
  });
}

// The callback captures this, and data_ is shared and may outlive the view.
PopupView::~PopupView() { subscription_->Dispose(); }

bool PopupView::Press() {
  const auto model = Generic();
  if (!model || model->ButtonModels.empty()) return false;
  // The local pointers keep the model and the button alive if the callback closes the popup.
  const auto button = model->ButtonModels.front();
  log_->push_back("press " + button->Text);
  if (button->Callback) button->Callback();
  return true;
}

void PopupView::HideMaintenance() { networking::BadConnectionViewEntrySystem(data_).HideMaintenancePopup(); }

std::shared_ptr<networking::GenericPopupModel> PopupView::Generic() const { return data_->State().Value().GenericPopupModel; }

std::shared_ptr<networking::MaintenancePopupModel> PopupView::Maintenance() const { return data_->State().Value().MaintenancePopup; }

std::string FixedLocalisation::GetTutorialText(const std::string& key) const {
  const auto found = texts_.find(key);
  if (found == texts_.end()) throw platform::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
  return found->second;
}

void LoggingGameSession::InvalidateSession(std::exception_ptr exception) {
  log_->push_back("white state " + (exception ? platform::ExceptionToString(exception) : std::string("<none>")));
}

}  // namespace game::networking::testing
