#pragma once
// The settings popup: graphics quality, music, sounds, vibrations, language
// and units, the user id, the legal links, feedback and account deletion,
// and in developer builds the two advertisement test buttons. The view only
// shows the stored settings and raises one event per control; its presenter
// makes each change and hands the view its model again. Beside it, a
// two-look on/off button of the same screen.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/model_view_controllers.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::ui {
class Button;
class Text;
class Toggle;
}  // namespace platform::ui
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::services::player_settings {
class IPlayerSettingsData;
}

namespace game::ui {

class DropdownWithOpenCloseEvents;
class SwitchHandler;

struct SettingsPopupModel {
  // Set by the presenter once the model is built.
  bool isLoggedIn = false;
  std::string privatePolicyUrl;
  std::string termsOfServiceUrl;
  // Decimal text.
  std::string userId;

  SettingsPopupModel() = default;
  SettingsPopupModel(std::string privatePolicyUrl, std::string termsOfServiceUrl, std::string userId)
      : privatePolicyUrl(std::move(privatePolicyUrl)),
        termsOfServiceUrl(std::move(termsOfServiceUrl)),
        userId(std::move(userId)) {}
  bool operator==(const SettingsPopupModel&) const = default;
};

class SettingsPopup : public SimpleModelViewController<SettingsPopupModel> {
 public:
  using SimpleModelViewController::UpdateModel;

  // The graphics options in the order of the stored graphics setting.
  static const std::vector<std::string>& GraphicsOptions();

  SettingsPopup() = default;
  // A copy keeps its widgets; it is wired when it is injected.
  SettingsPopup(const SettingsPopup& other);
  ~SettingsPopup() override;

  platform::Event<> OnCloseButtonPressed;
  platform::Event<> OnDeleteAccButtonPressed;
  // The position chosen in GraphicsOptions.
  platform::Event<int> OnGraphicsDropdownValueChanged;
  platform::Event<> OnUserFeedbackButtonPressed;
  platform::Event<> OnMusicButtonPressed;
  platform::Event<> OnSoundsButtonPressed;
  platform::Event<> OnVibrationsButtonPressed;
  // The language number chosen.
  platform::Event<int> OnLanguageValueChanged;
  platform::Event<> OnMeasureButtonPressed;
  platform::Event<> OnPrivatePolicyButtonPressed;
  platform::Event<> OnTermsOfServiceButtonPressed;
  platform::Event<> OnTestSuiteButtonPressed;
  platform::Event<> OnTestRewardedAdButtonPressed;

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<platform::ui::Button> _deleteAccountButton;
  std::shared_ptr<DropdownWithOpenCloseEvents> _graphicsDropdown;
  std::shared_ptr<platform::ui::Button> _feedbackButton;
  std::shared_ptr<SwitchHandler> _musicButton;
  std::shared_ptr<SwitchHandler> _soundsButton;
  std::shared_ptr<SwitchHandler> _vibrationsButton;
  // Its options are the languages in the order of their numbers.
  std::shared_ptr<DropdownWithOpenCloseEvents> _languageDropdown;
  // On means imperial units.
  std::shared_ptr<SwitchHandler> _mesureButton;
  std::shared_ptr<platform::ui::Button> _privatePolicyButton;
  std::shared_ptr<platform::ui::Button> _termsOfServiceButton;
  std::shared_ptr<platform::ui::Text> _userIdText;
  // Opens the advertisement test controls; developer builds only.
  std::shared_ptr<platform::ui::Toggle> _adsToggle;
  std::shared_ptr<platform::ui::Button> _testSuiteButton;
  std::shared_ptr<platform::ui::Button> _testRewardedAdButton;
  // Selected on every show.
  std::shared_ptr<platform::ui::Toggle> _defaultTab;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Keeps both, wires the controls and fills the graphics options.
  void Init(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
            std::shared_ptr<services::player_settings::IPlayerSettingsData> playerSettings);

  // Shows the stored settings, the user id and, for a signed-in player, the
  // delete-account button. Setting the language raises
  // OnLanguageValueChanged when the shown language differs; setting the
  // graphics option raises nothing.
  void UpdateModel(SettingsPopupModel model) override;
  void Show() override;

 protected:
  void OnDestroy() override { Unwire(); }
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void Wire();
  void Unwire();

  std::shared_ptr<networking::ILocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<services::player_settings::IPlayerSettingsData> _playerSettings;
  std::vector<platform::DisposablePtr> _wiring;
};

// An on/off button that shows one of two looks.
class SettingsPopupToggleButton final : public platform::engine::Component {
 public:
  SettingsPopupToggleButton() = default;
  SettingsPopupToggleButton(const SettingsPopupToggleButton& other)
      : Component(other),
        _button(other._button),
        _enabledView(other._enabledView),
        _disabledView(other._disabledView),
        _enabled(other._enabled) {}

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::engine::GameObject> _enabledView;
  std::shared_ptr<platform::engine::GameObject> _disabledView;

  const std::shared_ptr<platform::ui::Button>& Button() const { return _button; }
  bool Enabled() const { return _enabled; }
  // Exactly one of the two looks shows.
  void SetEnabled(bool value);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_button);
    map.Remap(_enabledView);
    map.Remap(_disabledView);
  }

 private:
  bool _enabled = false;
};

// The settings popup's template as the popup provider makes it, registered
// under the popup address "Settings": both tabs, every control, and the two
// drop-downs with their lists (the languages English, German, Ukrainian).
void LayOutSettingsPopup(SettingsPopup& popup);
std::shared_ptr<platform::engine::GameObject> MakeSettingsPopupTemplate();
void RegisterSettingsPopupTemplate();

}  // namespace game::ui
