#pragma once
// The message box's model: a header, a body, an optional close button and a
// row of green or blue buttons. Failure paths and features build it; the
// generic popup view draws it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "libs/game_utils/string_extensions.h"

namespace game::networking {

enum class GenericButtonType : int32_t { Green = 0, Blue = 1 };

class GenericButtonModel {
 public:
  std::string Text;
  bool Interactable = true;
  GenericButtonType ButtonType = GenericButtonType::Green;
  // Runs when the button is pressed.
  std::function<void()> Callback;
};

class GenericPopupModel {
 public:
  using Buttons = std::vector<std::shared_ptr<GenericButtonModel>>;

  // The body's escaped line feeds, tabs and carriage returns become real ones.
  GenericPopupModel(std::string header, std::string_view text, bool haveCloseButton, Buttons buttonModels)
      : Header(std::move(header)),
        Text(Quellbay::Utils::StringExtensions::FixSpecialCharacters(text)),
        HaveCloseButton(haveCloseButton),
        ButtonModels(std::move(buttonModels)) {}
  GenericPopupModel(std::string header, std::string_view text, bool haveCloseButton = true)
      : GenericPopupModel(std::move(header), text, haveCloseButton, Buttons{}) {}
  template <class... B>
    requires(sizeof...(B) > 0 && (std::is_convertible_v<B, std::shared_ptr<GenericButtonModel>> && ...))
  GenericPopupModel(std::string header, std::string_view text, bool haveCloseButton, B... buttons)
      : GenericPopupModel(std::move(header), text, haveCloseButton, Buttons{std::shared_ptr<GenericButtonModel>(std::move(buttons))...}) {}

  std::string Header;
  std::string Text;
  bool HaveCloseButton = true;
  Buttons ButtonModels;
  // Every button also closes the popup.
  bool CloseByAnyCallback = false;
};

}  // namespace game::networking
