/*
 * Shows a two-button survey popup once per device, after the start-up flow has finished and if the
 * global configuration asks for it. Construct receives the services and subscribes Initialize,
 * which decides between showing and hiding and records a showing in the local preferences. Each
 * button raises its own event and then hides the popup. The start-up subscription holds a raw
 * pointer, so LeaveStartupFlow is called on every path that ends its use.
 */
#include "game/features/system_popups/survey/survey_popup_controller.h"

#include "game/networking/global_config.h"
#include "game/networking/local_preferences.h"
#include "game/networking/localisation_data_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace game::features::system_popups {

// Copies the layout fields only. The services are left out, so a clone has no start-up
// subscription until its own Construct runs.
SurveyPopupController::SurveyPopupController(const SurveyPopupController& other)
    : BaseViewController(other),
      _duelsButton(other._duelsButton),
      _fishingButton(other._fishingButton),
      _messageText(other._messageText),
      _duelsButtonText(other._duelsButtonText),
      _fishingButtonText(other._fishingButtonText) {}

// Repeats the work of OnDestroy for an object that is destroyed without that call.
SurveyPopupController::~SurveyPopupController() { LeaveStartupFlow(); }

// Redirects the copied widget pointers to the clone's own widgets; otherwise its clicks and texts
// would go to the source popup.
void SurveyPopupController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_duelsButton);
  map.Remap(_fishingButton);
  map.Remap(_messageText);
  map.Remap(_duelsButtonText);
  map.Remap(_fishingButtonText);
}

void SurveyPopupController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &SurveyPopupController::Construct, container, arguments);
}

// Leaves the previous event before the services are replaced, so a second injection does not leave
// a subscription behind on the old object. The subscription comes last because Initialize may run
// at once and needs the preferences and the configuration.
void SurveyPopupController::Construct(std::shared_ptr<networking::IGlobalConfigBalancingProvider> gameBalancingProvider,
                                      std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                      std::shared_ptr<startup::AppEventsData> appEventsData,
                                      std::shared_ptr<networking::LocalPreferences> preferences) {
  LeaveStartupFlow();
  _balancingProvider = std::move(gameBalancingProvider);
  _localisation = std::move(localisation);
  _appEventsData = std::move(appEventsData);
  _preferences = std::move(preferences);
  // Latched: after Play this runs at once.
  _appEventsData->OnFinishStartupFlow.Action += platform::Action(this, &SurveyPopupController::Initialize);
}

void SurveyPopupController::Awake() {
  if (_duelsButton) _duelsButton->onClick += platform::Action(this, &SurveyPopupController::OnDuelsButtonClicked);
  if (_fishingButton) _fishingButton->onClick += platform::Action(this, &SurveyPopupController::OnFishingButtonClicked);
}

void SurveyPopupController::OnDestroy() { LeaveStartupFlow(); }

void SurveyPopupController::LeaveStartupFlow() {
  // The pointer is null until Construct has run, for example in a clone destroyed before its
  // injection.
  if (_appEventsData) _appEventsData->OnFinishStartupFlow.Action -= platform::Action(this, &SurveyPopupController::Initialize);
}

void SurveyPopupController::Initialize() {
  LeaveStartupFlow();
  auto& preferences = _preferences->Plain();
  // Any stored value counts as shown. With the survey switched off nothing is stored, so a later
  // start with the switch on can still show it.
  if (preferences.HasKey(ShownKey) || !_balancingProvider->GlobalConfig()->Survey()) {
    Hide();
    return;
  }
  Show();
  // Marked on showing, not on answering: a player who quits with the popup open is not asked
  // again.
  preferences.SetInt(ShownKey, 1);
  preferences.Save();
}

void SurveyPopupController::Show() {
  BaseViewController::Show();
  // Falls back to the key itself when Show is called before Construct has supplied the
  // localisation.
  const auto localised = [this](const char* key) { return _localisation ? _localisation->GetLocalisedKey(key) : std::string(key); };
  if (_messageText) _messageText->SetText(localised(MessageLocalisationKey));
  if (_duelsButtonText) _duelsButtonText->SetText(localised(DuelsLocalisationKey));
  if (_fishingButtonText) _fishingButtonText->SetText(localised(FishingLocalisationKey));
}

// The duels button is reported as yes and the fishing button as no. Listeners are told before the
// popup hides.
void SurveyPopupController::OnDuelsButtonClicked() {
  YesClicked();
  Hide();
}

void SurveyPopupController::OnFishingButtonClicked() {
  NoClicked();
  Hide();
}

}  // namespace game::features::system_popups
