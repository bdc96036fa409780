/*
 * Runs the recording consent as a chain of steps: the end of the start-up flow triggers
 * Initialize, which puts off Decide to a delayed call, and Decide either acts on the stored answer
 * or opens the popup. Both popup buttons end in OnPermissionGranted, which stores the answer and
 * closes the popup. The delayed call and the buttons hold a raw pointer to the service, so each
 * checks the _alive token before using it.
 */
#include "game/features/system_popups/screen_recording/screen_recording_service.h"

#include "game/features/system_popups/screen_recording/screen_recorder.h"
#include "game/networking/generic_popup_model.h"
#include "game/networking/global_config.h"
#include "game/networking/local_preferences.h"
#include "game/networking/localisation_data_provider.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::features::system_popups {

// The whole English text serves as the localisation key, markup and line breaks included. Changing
// a single character therefore changes the key that is looked up.
const char* const ScreenRecordingService::PermissionTextKey =
    "<align=\"left\">Let us give you the best gaming experience\n"
    "Having technical problems? Our support team is happy to help you. But to ensure a smooth process help us out and let "
    "us identify you - this way we'll be able to see what you were doing and give you accurate and helpful assistance.\n"
    "Please, use the \"Confirm\" button, if you understand what Quellbay can record your gameplay process with personal "
    "data processing (IP and use the API and others if any) to identify you to provide better support. By using the "
    "\"Confirm\" button, you consent to the processing of personal data, as well as to the recording of your gaming "
    "session.\n"
    "Use the \"Cancel\" button if you do not agree to the personal data processing and recording of your game process.";

// Initialize may run inside the constructor's body, so everything it uses, _alive included, has to
// be set by the initialisers before it.
ScreenRecordingService::ScreenRecordingService(std::shared_ptr<IScreenRecorder> recorder,
                                               std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
                                               std::shared_ptr<networking::IGlobalConfigBalancingProvider> balancing,
                                               std::shared_ptr<startup::AppEventsData> appEventsData,
                                               std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                               std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                               std::shared_ptr<networking::LocalPreferences> preferences)
    : _recorder(std::move(recorder)),
      _popupNavigator(std::move(popupNavigator)),
      _balancing(std::move(balancing)),
      _appEventsData(std::move(appEventsData)),
      _localisation(std::move(localisation)),
      _coroutineManager(std::move(coroutineManager)),
      _preferences(std::move(preferences)) {
  // Latched: once Play has been pressed this runs at once.
  _appEventsData->OnFinishStartupFlow.Action += platform::Action(this, &ScreenRecordingService::Initialize);
}

ScreenRecordingService::~ScreenRecordingService() {
  // The event refers to this object by raw pointer, so the subscription must not outlive it. After
  // Initialize has run there is nothing left to remove.
  _appEventsData->OnFinishStartupFlow.Action -= platform::Action(this, &ScreenRecordingService::Initialize);
}

void ScreenRecordingService::Initialize() {
  // Leaves the event first, so that a further raise does not schedule a second decision.
  _appEventsData->OnFinishStartupFlow.Action -= platform::Action(this, &ScreenRecordingService::Initialize);
  // A weak reference, so that the waiting call does not itself keep the token alive; it expires
  // when the service is destroyed.
  const std::weak_ptr<char> alive = _alive;
  _coroutineManager->DelayedCall([this, alive] {
    if (!alive.expired()) Decide();
  });
}

void ScreenRecordingService::Decide() {
  if (!_balancing->GlobalConfig()->ScreenRecording()) return;
  const auto& preferences = _preferences->Plain();
  // The presence of the key decides whether to ask, its value whether to record: a stored 0 is an
  // answer too and ends here without a popup.
  if (preferences.HasKey(PermissionKey)) {
    if (preferences.GetInt(PermissionKey) == 1) _recorder->Record();
    return;
  }
  ShowConsentPopup();
}

void ScreenRecordingService::ShowConsentPopup() {
  const std::weak_ptr<char> alive = _alive;
  // Builds one button of the popup. The answer is fixed in the callback, true for Confirm and
  // false for Cancel, and the text is localised now, when the popup is made.
  const auto answer = [this, alive](const char* text, bool granted) {
    auto button = std::make_shared<networking::GenericButtonModel>();
    button->Text = _localisation->GetLocalisedKey(text);
    // The popup's model can outlive the service, in which case a press does nothing.
    button->Callback = [this, alive, granted] {
      if (!alive.expired()) OnPermissionGranted(granted);
    };
    return button;
  };
  auto model = std::make_shared<networking::GenericPopupModel>(_localisation->GetLocalisedKey(HeaderKey),
                                                               _localisation->GetLocalisedKey(PermissionTextKey), false,
                                                               answer(ConfirmText, true), answer(CancelText, false));
  // Kept so that the answer can hide this very popup.
  _popup = ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupNavigator, ui::QuellbayPopups::Generic, std::nullopt, model,
                                                          false, false, 0, false);
  PermissionAsked();
}

// The answer is saved before the recorder, the popup and the listeners are touched, so trouble in
// any of them cannot lose it. Cancel stores 0: the next start finds the key, sees a value other
// than 1, and neither records nor asks.
void ScreenRecordingService::OnPermissionGranted(bool answer) {
  auto& preferences = _preferences->Plain();
  preferences.SetInt(PermissionKey, answer ? 1 : 0);
  preferences.Save();
  if (answer) _recorder->Record();
  // Empties _popup before hiding, so a call that comes in during Hide finds null and does not hide
  // it twice.
  if (auto popup = std::exchange(_popup, nullptr)) popup->Hide(false);
  PermissionGranted(answer);
}

}  // namespace game::features::system_popups
