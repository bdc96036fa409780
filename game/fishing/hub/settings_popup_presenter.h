/*
 * Declares a popup state that is entered through Start, with the state machine's callbacks and the
 * popup view, and left through Exit. The presenter owns one SettingsPopupModel and hands it out
 * only as a const reference, so changes to it go through the presenter's own methods. The services
 * come in through the constructor and are held by shared ownership, while two public events tell
 * listeners about graphics and measurement changes.
 */
#pragma once
// Drives the settings popup: fills its model, and writes each choice through
// to the service that owns it (audio groups, vibration, graphics quality,
// language, units), opens the legal links, runs the account deletion and,
// in developer builds, the two test-ad buttons.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/menu_popup_views.h"
#include "game/ui/popup_state.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::networking {
// Forward declarations are enough in this header because the services are only held in shared_ptr,
// which accepts incomplete types. A source that calls one of them has to include its full header.
class LocalUserData;
class UserAuthModel;
class ILocalisationDataProvider;
}  // namespace game::networking
namespace game::services::balancing {
class IMenuBalancingProvider;
}
namespace game::services::performance {
class IQualityManager;
}
namespace game::services::localisation {
class ILanguageProvider;
class IMeasurementProvider;
}  // namespace game::services::localisation
namespace game::services::audio {
class IAudioSystem;
}
namespace game::services::player_settings {
class IPlayerSettingsSystem;
class IPlayerSettingsData;
}  // namespace game::services::player_settings
namespace game::services::ads {
class IAdsService;
}
namespace game::ui {
class IQbPopupNavigator;
class PlayerSettingsViewEntrySystem;
}  // namespace game::ui

namespace game::fishing {

class SettingsPopupPresenter final : public ui::PopupStatePresenter<ui::SettingsPopup> {
 public:
  // Both names point at string literals, so the pointers stay valid for the whole run and can be
  // kept without copying.
  static constexpr const char* MusicGroup = "Music";
  static constexpr const char* SoundGroup = "Sound";

  // Every parameter has a member of the same type below, in the same order. Members are
  // initialised in the order of their declaration, whatever order an initialiser list uses.
  SettingsPopupPresenter(std::shared_ptr<networking::LocalUserData> localUserData,
                         std::shared_ptr<services::balancing::IMenuBalancingProvider> balancing,
                         std::shared_ptr<services::performance::IQualityManager> qualityManager,
                         std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                         std::shared_ptr<services::localisation::ILanguageProvider> language,
                         std::shared_ptr<services::audio::IAudioSystem> audioSystem,
                         std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
                         std::shared_ptr<networking::UserAuthModel> userAuthModel,
                         std::shared_ptr<ui::PlayerSettingsViewEntrySystem> playerSettingsViewEntrySystem,
                         std::shared_ptr<services::player_settings::IPlayerSettingsSystem> playerSettingsSystem,
                         std::shared_ptr<services::player_settings::IPlayerSettingsData> playerSettingsData,
                         std::shared_ptr<services::localisation::IMeasurementProvider> measurementProvider,
                         std::shared_ptr<services::ads::IAdsService> adsService);
  ~SettingsPopupPresenter() override;

  // The previous and the newly chosen graphics level.
  platform::Event<int, int> OnGraphicsValueChanged;
  // Carries one flag and no previous value, so unlike with the graphics event a listener cannot
  // compare old and new from the arguments.
  platform::Event<bool> OnMeasureValueChanged;

  using PopupStatePresenter::Start;
  // On its own this override would hide the other Start overloads of the base from name lookup;
  // the using-declaration above keeps them callable on this class.
  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks,
             std::shared_ptr<ui::SettingsPopup> popup) override;
  void Exit() override;

  // Refers to the presenter's own model and not to a copy: it shows later changes and must not be
  // used after the presenter is gone.
  const ui::SettingsPopupModel& Model() const { return _model; }

 private:
  void BuildModel();
  void Refresh();
  void Close();
  void GraphicsChanged(int value);
  void ToggleAudioGroup(const char* group);
  void LanguageChanged(int value);
  void ToggleMeasure();
  void ShowResult(std::string header, std::string text);
  void TestSuitePressed();
  void TestRewardedAdPressed();
  // Returns a task, unlike the other private methods, so its work may still be going on after the
  // call has returned.
  platform::async::Task<> TestRewardedAd();
  void DeleteAccount();
  void Unsubscribe();

  std::shared_ptr<networking::LocalUserData> _localUserData;
  std::shared_ptr<services::balancing::IMenuBalancingProvider> _balancing;
  std::shared_ptr<services::performance::IQualityManager> _qualityManager;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<services::localisation::ILanguageProvider> _language;
  std::shared_ptr<services::audio::IAudioSystem> _audioSystem;
  std::shared_ptr<ui::IQbPopupNavigator> _popupNavigator;
  std::shared_ptr<networking::UserAuthModel> _userAuthModel;
  std::shared_ptr<ui::PlayerSettingsViewEntrySystem> _playerSettingsViewEntrySystem;
  std::shared_ptr<services::player_settings::IPlayerSettingsSystem> _playerSettingsSystem;
  std::shared_ptr<services::player_settings::IPlayerSettingsData> _playerSettingsData;
  std::shared_ptr<services::localisation::IMeasurementProvider> _measurementProvider;
  std::shared_ptr<services::ads::IAdsService> _adsService;
  ui::SettingsPopupModel _model;
  // Declared after the services and the model, so it is destroyed before them.
  std::vector<platform::DisposablePtr> _subscriptions;
  // Only the lifetime of this token counts, not the character in it. A weak_ptr taken from it can
  // show whether the presenter still exists. As the last member it is destroyed first, before
  // anything a late callback might want to use.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::SettingsPopupPresenter);
