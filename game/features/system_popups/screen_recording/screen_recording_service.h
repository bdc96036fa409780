#pragma once
// Asks the player once, ever, whether the session may be recorded for
// support: the frame after the player has pressed Play, when the global
// configuration switches recording on and the device holds no answer yet.
// The answer is stored on the device at once ("recordingPermission": 1
// granted, 0 refused) and never asked again; a stored 1 starts the recorder
// on every later start, any other value nothing. With the switch off
// nothing happens, whatever is stored. A popup left unanswered stores
// nothing, so the next start asks again.
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::networking {
class IGlobalConfigBalancingProvider;
class ILocalisationDataProvider;
class LocalPreferences;
}  // namespace game::networking
namespace game::startup {
class AppEventsData;
}
namespace game::ui {
class IPopup;
class IQbPopupNavigator;
}  // namespace game::ui

namespace game::features::system_popups {

class IScreenRecorder;

class ScreenRecordingService final {
 public:
  static constexpr const char* PermissionKey = "recordingPermission";
  static constexpr const char* HeaderKey = "Permission";
  static constexpr const char* ConfirmText = "Confirm";
  static constexpr const char* CancelText = "Cancel";
  static const char* const PermissionTextKey;

  using Dependencies =
      platform::di::Deps<IScreenRecorder, ui::IQbPopupNavigator, networking::IGlobalConfigBalancingProvider, startup::AppEventsData,
                         networking::ILocalisationDataProvider, Quellbay::Utils::CoroutineManager, networking::LocalPreferences>;

  ScreenRecordingService(std::shared_ptr<IScreenRecorder> recorder, std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
                         std::shared_ptr<networking::IGlobalConfigBalancingProvider> balancing,
                         std::shared_ptr<startup::AppEventsData> appEventsData,
                         std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                         std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                         std::shared_ptr<networking::LocalPreferences> preferences);
  ~ScreenRecordingService();
  ScreenRecordingService(const ScreenRecordingService&) = delete;
  ScreenRecordingService& operator=(const ScreenRecordingService&) = delete;

  // After the consent popup has been shown.
  platform::Event<> PermissionAsked;
  // After the player answered: true for "Confirm".
  platform::Event<bool> PermissionGranted;

 private:
  void Initialize();
  void Decide();
  void ShowConsentPopup();
  void OnPermissionGranted(bool answer);

  std::shared_ptr<IScreenRecorder> _recorder;
  std::shared_ptr<ui::IQbPopupNavigator> _popupNavigator;
  std::shared_ptr<networking::IGlobalConfigBalancingProvider> _balancing;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<networking::LocalPreferences> _preferences;
  std::shared_ptr<ui::IPopup> _popup;
  // The next-frame decision does nothing once the service is gone.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::features::system_popups
