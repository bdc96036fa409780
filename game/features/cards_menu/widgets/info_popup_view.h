#pragma once
// An info button beside a statistic or a part: a press shows the game's
// positioned hint popup at the button, with the explanatory text.
#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/popups/positioned_popup.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"

namespace platform::ui {
class Button;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class IQbPopupNavigator;
}

namespace game::features::cards_menu {

class InfoPopupView : public platform::engine::Component {
 public:
  InfoPopupView() = default;
  // A copy starts without its press handler.
  InfoPopupView(const InfoPopupView& other);
  ~InfoPopupView() override;

  // Set in the editor.
  std::shared_ptr<platform::ui::Button> _infoButton;
  std::string _infoMessage;
  // The tutorial text to show instead of the message; 0 for none.
  uint8_t _localisationId = 0;
  platform::engine::Vector2 _customTargetPadding;
  ui::PositionedPopupDirection _customDirection = ui::PositionedPopupDirection::None;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  // The text of the next press, formatted by the caller already.
  void SetMessage(std::string message) { _infoMessage = std::move(message); }
  // Shows or hides the button itself.
  void Toggle(bool visible);
  // What a press shows: the tutorial text when a localisation id is set,
  // else the message.
  std::string PopupText() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_infoButton); }

 private:
  void OnInfoButtonPressed();

  std::shared_ptr<ui::IQbPopupNavigator> _popupNavigator;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  platform::DisposablePtr _press;
};

}  // namespace game::features::cards_menu
