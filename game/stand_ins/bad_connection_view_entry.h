#pragma once
// Stand-in for the interface's popup models and the bad-connection
// view-entry state: the state holds at most one generic popup model and one
// maintenance model; views draw whatever it holds and press the buttons.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::stand_ins {

class GenericButtonModel {
 public:
  std::string Text;
  bool Interactable = true;
  int32_t ButtonType = 0;
  // Runs when the button is pressed.
  std::function<void()> Callback;
};

class GenericPopupModel {
 public:
  GenericPopupModel(std::string header, std::string text, bool haveCloseButton,
                    std::vector<std::shared_ptr<GenericButtonModel>> buttonModels)
      : Header(std::move(header)), Text(std::move(text)), HaveCloseButton(haveCloseButton), ButtonModels(std::move(buttonModels)) {}

  std::string Header;
  std::string Text;
  bool HaveCloseButton;
  std::vector<std::shared_ptr<GenericButtonModel>> ButtonModels;
  bool CloseByAnyCallback = false;
};

class MaintenancePopupModel {
 public:
  std::string title;
  std::string content;
};

// Both empty: nothing is shown. Models compare by identity.
struct BadConnectionViewEntryState {
  std::shared_ptr<stand_ins::GenericPopupModel> GenericPopupModel;
  std::shared_ptr<MaintenancePopupModel> MaintenancePopup;
  bool operator==(const BadConnectionViewEntryState&) const = default;
};

class BadConnectionViewEntryData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<BadConnectionViewEntryState>& State() const { return state_; }
  platform::reactive::IReactiveProperty<BadConnectionViewEntryState>& WriteState() { return state_; }

 private:
  platform::reactive::ReactiveProperty<BadConnectionViewEntryState> state_;
};

class BadConnectionViewEntrySystem {
 public:
  using Dependencies = platform::di::Deps<BadConnectionViewEntryData>;
  explicit BadConnectionViewEntrySystem(std::shared_ptr<BadConnectionViewEntryData> data) : data_(std::move(data)) {}

  void ShowBadConnectionPopup(std::shared_ptr<GenericPopupModel> model) { data_->WriteState().SetValue({std::move(model), nullptr}); }
  void ShowMaintenancePopup(std::shared_ptr<MaintenancePopupModel> model) { data_->WriteState().SetValue({nullptr, std::move(model)}); }
  void HideBadConnectionPopup() { data_->WriteState().SetValue({nullptr, data_->State().Value().MaintenancePopup}); }
  void HideMaintenancePopup() { data_->WriteState().SetValue({data_->State().Value().GenericPopupModel, nullptr}); }

 private:
  std::shared_ptr<BadConnectionViewEntryData> data_;
};

}  // namespace game::stand_ins
