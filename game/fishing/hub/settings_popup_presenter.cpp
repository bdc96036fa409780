/*
 * Binds the settings popup to the services behind it. Start fills a small model with the links,
 * user id and login state, shows it, and then attaches one handler per control. Most handlers
 * change a live service, store the same choice in the player settings and refresh the view. The
 * slower paths, a test ad and account deletion, come back later through a coroutine or callbacks
 * and check a life token first. Exit detaches the handlers and hides the settings entry.
 */
#include "game/fishing/hub/settings_popup_presenter.h"

#include "game/fishing/hub/generic_popups.h"
#include "game/networking/local_user_data.h"
#include "game/networking/localisation_data_provider.h"
#include "game/networking/user_auth_model.h"
#include "game/services/ads/ads_service.h"
#include "game/services/audio/audio_system.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/performance/quality_manager.h"
#include "game/services/player_settings/player_settings.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_service.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"
#include "platform/sdk/url_opener.h"
#include "platform/system/format.h"

// Thirteen types in the order of the constructor's parameters; keep the two lists in step when a
// dependency is added or moved.
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::SettingsPopupPresenter, ::game::networking::LocalUserData,
                           ::game::services::balancing::IMenuBalancingProvider,
                           ::game::services::performance::IQualityManager,
                           ::game::networking::ILocalisationDataProvider,
                           ::game::services::localisation::ILanguageProvider, ::game::services::audio::IAudioSystem,
                           ::game::ui::IQbPopupNavigator, ::game::networking::UserAuthModel,
                           ::game::ui::PlayerSettingsViewEntrySystem,
                           ::game::services::player_settings::IPlayerSettingsSystem,
                           ::game::services::player_settings::IPlayerSettingsData,
                           ::game::services::localisation::IMeasurementProvider, ::game::services::ads::IAdsService);

namespace game::fishing {

namespace settings = game::services::player_settings;
using platform::async::Task;
using GraphicsSettings = services::performance::GraphicsSettings;

SettingsPopupPresenter::SettingsPopupPresenter(
    std::shared_ptr<networking::LocalUserData> localUserData,
    std::shared_ptr<services::balancing::IMenuBalancingProvider> balancing,
    std::shared_ptr<services::performance::IQualityManager> qualityManager,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation,
    std::shared_ptr<services::localisation::ILanguageProvider> language,
    std::shared_ptr<services::audio::IAudioSystem> audioSystem, std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
    std::shared_ptr<networking::UserAuthModel> userAuthModel,
    std::shared_ptr<ui::PlayerSettingsViewEntrySystem> playerSettingsViewEntrySystem,
    std::shared_ptr<settings::IPlayerSettingsSystem> playerSettingsSystem,
    std::shared_ptr<settings::IPlayerSettingsData> playerSettingsData,
    std::shared_ptr<services::localisation::IMeasurementProvider> measurementProvider,
    std::shared_ptr<services::ads::IAdsService> adsService)
    : _localUserData(std::move(localUserData)),
      _balancing(std::move(balancing)),
      _qualityManager(std::move(qualityManager)),
      _localisation(std::move(localisation)),
      _language(std::move(language)),
      _audioSystem(std::move(audioSystem)),
      _popupNavigator(std::move(popupNavigator)),
      _userAuthModel(std::move(userAuthModel)),
      _playerSettingsViewEntrySystem(std::move(playerSettingsViewEntrySystem)),
      _playerSettingsSystem(std::move(playerSettingsSystem)),
      _playerSettingsData(std::move(playerSettingsData)),
      _measurementProvider(std::move(measurementProvider)),
      _adsService(std::move(adsService)) {}

SettingsPopupPresenter::~SettingsPopupPresenter() { Unsubscribe(); }

// Takes a snapshot at each start. Of these fields, the login state and user id are read again
// after an account deletion; the links stay as they were until the next start.
void SettingsPopupPresenter::BuildModel() {
  _model.privatePolicyUrl = _balancing->GetPrivatePolicyLink();
  _model.termsOfServiceUrl = _balancing->GetTermsOfUseLink();
  _model.userId = std::to_string(_localUserData->UserId().Value());
  _model.isLoggedIn = _userAuthModel->IsAuthorized();
}

void SettingsPopupPresenter::Refresh() {
  // A deletion can finish when no popup is attached, so an empty Popup is let through without an
  // update.
  if (Popup) Popup->UpdateModel(_model);
}

void SettingsPopupPresenter::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks,
                                   std::shared_ptr<ui::SettingsPopup> popup) {
  PopupStatePresenter::Start(std::move(callbacks), std::move(popup));
  // Starting again without an Exit would otherwise double each handler, and a doubled toggle would
  // cancel itself out.
  Unsubscribe();
  BuildModel();
  // The first update runs before any handler is attached, so an event the view might raise while
  // being filled does not come back as a player's choice.
  Refresh();
  auto& view = *Popup;
  auto add = [this](platform::DisposablePtr subscription) { _subscriptions.push_back(std::move(subscription)); };
  add(view.OnCloseButtonPressed.Add([this] { Close(); }));
  add(view.OnGraphicsDropdownValueChanged.Add([this](int value) { GraphicsChanged(value); }));
  add(view.OnUserFeedbackButtonPressed.Add([this] {
    ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupNavigator, ui::QuellbayPopups::UserFeedback);
  }));
  add(view.OnMusicButtonPressed.Add([this] { ToggleAudioGroup(MusicGroup); }));
  add(view.OnSoundsButtonPressed.Add([this] { ToggleAudioGroup(SoundGroup); }));
  add(view.OnVibrationsButtonPressed.Add([this] {
    _playerSettingsSystem->ToggleUseVibrations();
    Refresh();
  }));
  add(view.OnLanguageValueChanged.Add([this](int value) { LanguageChanged(value); }));
  add(view.OnMeasureButtonPressed.Add([this] { ToggleMeasure(); }));
  // The link is read from _model at the press, not copied into the handler, so it follows the
  // model.
  add(view.OnPrivatePolicyButtonPressed.Add([this] { platform::sdk::UrlOpener::OpenURL(_model.privatePolicyUrl); }));
  add(view.OnTermsOfServiceButtonPressed.Add([this] { platform::sdk::UrlOpener::OpenURL(_model.termsOfServiceUrl); }));
  add(view.OnTestSuiteButtonPressed.Add([this] { TestSuitePressed(); }));
  add(view.OnTestRewardedAdButtonPressed.Add([this] { TestRewardedAdPressed(); }));
  add(view.OnDeleteAccButtonPressed.Add([this] { DeleteAccount(); }));
}

void SettingsPopupPresenter::Exit() {
  // After the base has exited, the handlers go and then the settings entry is hidden. Callbacks
  // already under way are not cancelled by this; their own checks deal with them.
  PopupStatePresenter::Exit();
  Unsubscribe();
  _playerSettingsViewEntrySystem->HidePlayerSettings();
}

void SettingsPopupPresenter::Unsubscribe() {
  // Swapping the list out first means that a handle is disposed once, even when Exit is followed
  // by the destructor.
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
}

// The two test-ad buttons are for developers only.
void SettingsPopupPresenter::TestSuitePressed() {
#if ORV_DEVELOPER_TOOLS
  // Compiled in for developer builds alone. In other builds the handler is still attached, but a
  // press has no effect.
  _adsService->LaunchTestSuite();
#endif
}

void SettingsPopupPresenter::TestRewardedAdPressed() {
#if ORV_DEVELOPER_TOOLS
  // The coroutine is left to run unawaited, so it must check for itself that the presenter still
  // exists after each wait.
  TestRewardedAd().Forget();
#endif
}

void SettingsPopupPresenter::Close() {
  // Leaving the state is the normal way out. If that throws, the popup is hidden directly so that
  // the player is not stuck behind it; the exception goes no further.
  try {
    _callbacks->ExitState();
  } catch (...) {
    if (Popup) Popup->Hide(false);
  }
}

void SettingsPopupPresenter::GraphicsChanged(int value) {
  // Read before storing: the analytics want the level the player left.
  const int previous = static_cast<int>(_playerSettingsData->GraphicsSettings().Value());
  // The dropdown's index is cast straight to the enum with no range check, so the options must be
  // listed in the order of the enum's values.
  _playerSettingsSystem->SetGraphicsSettings(static_cast<GraphicsSettings>(value));
  // Raised after the choice is stored but before the quality level is applied; a listener that
  // reads the quality manager here still finds the old level.
  OnGraphicsValueChanged(previous, value);
  _qualityManager->SetQualityLevel(static_cast<GraphicsSettings>(value));
}

void SettingsPopupPresenter::ToggleAudioGroup(const char* group) {
  // The new state is worked out once and given to both the audio system and the settings. If the
  // group is muted now, both receive false. Toggling each on its own could leave them opposite if
  // they had ever differed.
  const bool muted = !_audioSystem->GetMuteForGroup(group);
  _audioSystem->MuteAudioGroup(group, muted);
  _playerSettingsSystem->SetAudioGroupMute(group, muted);
  Refresh();
}

void SettingsPopupPresenter::LanguageChanged(int value) {
  // The same dropdown index serves as the provider's language number and as the settings enum, so
  // all three orders must agree. The provider's copy is narrowed to 0 to 255: 256 would arrive
  // there as 0.
  _language->SetCurrentLanguage(static_cast<uint8_t>(value));
  _playerSettingsSystem->SetLanguageSettings(static_cast<settings::LanguageSettings>(value));
  Refresh();
}

void SettingsPopupPresenter::ToggleMeasure() {
  // After the switch, the value is read back from the provider for both the settings and the
  // event, so they carry what the provider actually holds rather than what was asked of it.
  _measurementProvider->SetUseMetric(!_measurementProvider->UseMetric());
  _playerSettingsSystem->SetUseMetrics(_measurementProvider->UseMetric());
  Refresh();
  OnMeasureValueChanged(_measurementProvider->UseMetric());
}

void SettingsPopupPresenter::ShowResult(std::string header, std::string text) {
  ShowGenericMessage(*_popupNavigator, std::move(header), std::move(text));
}

// Two waits, one for availability and one for the ad itself, each followed by a life check,
// because ShowResult uses the navigator held by this object.
Task<> SettingsPopupPresenter::TestRewardedAd() {
  const std::weak_ptr<char> alive = _alive;
  const auto& placement = services::ads::AdvertisementPlacements::BuyCurrencies;
  const auto availability = co_await _adsService->CheckAvailableAsync(placement, {}, true);
  if (alive.expired()) co_return;
  if (availability != services::ads::AdAvailabilityState::Available) {
    ShowResult("TEST AD", "Test AD is not available at the moment");
    co_return;
  }
  const auto result = co_await _adsService->ShowRewardedAsync(placement, {});
  if (alive.expired()) co_return;
  if (result == services::ads::AdShowState::Completed) {
    ShowResult("TEST AD", "You have been rewarded for watching a test AD: +1 rice bowl, +1 neko wife");
    co_return;
  }
  // Reached for every outcome but Completed. Failed is named as such, and whatever else remains is
  // reported as Canceled.
  ShowResult("TEST AD", platform::FormatText(
                            "Result:{0}<br>You have not been rewarded for watching a test AD: -999999 social rating",
                            result == services::ads::AdShowState::Failed ? "Failed" : "Canceled"));
}

void SettingsPopupPresenter::DeleteAccount() {
  ShowGenericConfirmation(
      *_popupNavigator, *_localisation, "DELETE YOUR ACCOUNT?",
      "You will lose all your progress.\n There will be no way to restore the progress.", "DELETE",
      [this, alive = std::weak_ptr<char>(_alive)] {
        // The token is checked when the player confirms and again in each callback, since the
        // presenter can go away both while the question is open and while the request is running.
        if (alive.expired()) return;
        _userAuthModel->DeleteAccount(
            [this, alive] {
              if (alive.expired()) return;
              // Only the two fields that deletion affects are read again, and from their sources
              // instead of being assumed. The view is refreshed before the settings entry is
              // hidden.
              _model.isLoggedIn = _userAuthModel->IsAuthorized();
              _model.userId = std::to_string(_localUserData->UserId().Value());
              Refresh();
              _playerSettingsViewEntrySystem->HidePlayerSettings();
            },
            [this, alive] {
              // A failed deletion leaves the model and the popup as they were, and reports just
              // the failure.
              if (!alive.expired()) ShowResult("Delete account failed", "");
            });
      });
}

}  // namespace game::fishing
