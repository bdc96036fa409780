#pragma once
// Stand-in for the interface's popup models: the generic message box with
// its buttons, and the maintenance popup's texts. Views draw whatever a
// model holds and press its buttons.
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

}  // namespace game::stand_ins
