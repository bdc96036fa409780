#pragma once
// The popups of subsystems not built yet, on the real view bases: their
// views (each template in the asset catalogue carries one), the popup
// presenters of the fishing screen recording what they are told, and the
// popup template factory over the asset catalogue. Each goes when its subsystem lands.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/cards_menu/lures_menu_view.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/menu_popup_views.h"
#include "game/ui/popup_manager.h"
#include "game/ui/popup_providers.h"
#include "game/ui/popup_state.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::startup {

using ui::ProfileScreenController;
using ui::SettingsPopup;
using features::cards_menu::LuresMenuView;

#define ORV_STAND_IN_VIEW(Name)                     \
  class Name final : public ui::BaseViewController { \
  };
ORV_STAND_IN_VIEW(UserFeedbackPopupController)
ORV_STAND_IN_VIEW(SurveyPopupController)
ORV_STAND_IN_VIEW(MaintenancePopupController)
#undef ORV_STAND_IN_VIEW

// A popup with one button: a press runs the popup's action, if any, and
// closes it. The headless player finds it among the popup service's popups.
class OneButtonPopupView : public ui::BaseViewController {
 public:
  std::string ButtonText = "Close";
  std::function<void()> OnPressed;
  void Press() {
    if (OnPressed) OnPressed();
    Hide();
  }
};
class AreaSelectorView final : public OneButtonPopupView {};
class NewAreaRewardsPopupView final : public OneButtonPopupView {};

// Records "Start" and "Exit"; the callbacks of the last start are kept.
template <class TView>
class RecordingPopupPresenter : public ui::PopupStatePresenter<TView> {
 public:
  using ui::PopupStatePresenter<TView>::Start;
  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks, std::shared_ptr<TView> popup) override {
    Calls.push_back("Start");
    ui::PopupStatePresenter<TView>::Start(std::move(callbacks), std::move(popup));
  }
  void Exit() override { Calls.push_back("Exit"); }
  std::shared_ptr<state_machine::BasicStateCallbacks> Callbacks() const { return this->_callbacks; }

  std::vector<std::string> Calls;
};
class AreaSelectorPresenter final : public RecordingPopupPresenter<AreaSelectorView> {};
class NewAreaRewardsPopupPresenter final : public RecordingPopupPresenter<NewAreaRewardsPopupView> {};

// Registers the popup templates of the catalogue: each a named, inactive
// object with its view.
void RegisterPopupTemplates();

}  // namespace game::startup
