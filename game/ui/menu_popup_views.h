#pragma once
// The views of the settings and profile popups as their presenters drive
// them: each control raises an event, the presenter answers with a model.
// The main menu's subsystem draws them; headless they keep the last model.
#include <cstdint>
#include <optional>
#include <string>

#include "game/ui/view_controllers.h"
#include "platform/system/event.h"

namespace game::ui {

struct SettingsPopupModel {
  bool isLoggedIn = false;
  std::string privatePolicyUrl;
  std::string termsOfServiceUrl;
  std::string userId;
  bool operator==(const SettingsPopupModel&) const = default;
};

class SettingsPopup : public BaseViewController {
 public:
  platform::Event<> OnCloseButtonPressed, OnDeleteAccButtonPressed, OnUserFeedbackButtonPressed, OnMusicButtonPressed,
      OnSoundsButtonPressed, OnVibrationsButtonPressed, OnMeasureButtonPressed, OnPrivatePolicyButtonPressed,
      OnTermsOfServiceButtonPressed, OnTestSuiteButtonPressed, OnTestRewardedAdButtonPressed;
  platform::Event<int> OnGraphicsDropdownValueChanged, OnLanguageValueChanged;

  virtual void UpdateModel(const SettingsPopupModel& model) {
    Model = model;
    ++Updates;
  }
  SettingsPopupModel Model;
  int Updates = 0;
};

class ProfileScreenController : public BaseViewController {
 public:
  // The new name and the chosen avatar, none when the player chose none.
  platform::Event<std::string, std::optional<uint8_t>> ApplyClicked;
  platform::Event<> SignAppleClicked;
};

}  // namespace game::ui
