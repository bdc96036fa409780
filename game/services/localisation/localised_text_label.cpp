#include "game/services/localisation/localised_text_label.h"

#include "game/services/localisation/localisation_data_provider.h"
#include "platform/ui/widgets.h"

namespace game::services::localisation {

// A copy made from a layout carries the id only: it finds its own text
// element and is set up by whoever builds it.
LocalisedTextLabel::LocalisedTextLabel(const LocalisedTextLabel& other) : Component(other), _localisationId(other._localisationId) {}

LocalisedTextLabel::~LocalisedTextLabel() { Unsubscribe(); }

void LocalisedTextLabel::Awake() { _tmp = gameObject().GetComponent<platform::ui::Text>(); }

void LocalisedTextLabel::Setup(std::shared_ptr<LocalisationDataProvider> localisationDataProvider) {
  _localisationDataProvider = std::move(localisationDataProvider);
  if (_postSetupQuery) {
    auto query = std::move(_postSetupQuery);
    _postSetupQuery = nullptr;
    query();
  }
}

void LocalisedTextLabel::OnEnable() {
  if (_localisationDataProvider) PostSetupQuery();
  else _postSetupQuery = [this] { PostSetupQuery(); };
}

void LocalisedTextLabel::OnDisable() {
  // A query left pending would subscribe at Setup, and the next enable again.
  _postSetupQuery = nullptr;
  Unsubscribe();
}

void LocalisedTextLabel::PostSetupQuery() {
  QueryText();
  Unsubscribe();
  _languageSubscription = _localisationDataProvider->OnLanguageChangedEvent().Add([this] { QueryText(); });
}

void LocalisedTextLabel::QueryText() {
  if (_tmp) _tmp->SetText(_localisationDataProvider->GetTutorialText(_localisationId));
}

void LocalisedTextLabel::Unsubscribe() {
  if (auto subscription = std::move(_languageSubscription)) subscription->Dispose();
}

}  // namespace game::services::localisation
