/*
 * Carries a survey invitation from the data's shown flag to the generic popup, and the player's
 * choice back to the model. The constructor subscribes, ShowInvitation builds the texts and
 * buttons, and a button's callback ends in Answer. The _alive token ties those callbacks to the
 * presenter's life.
 */
#include "game/analytics/surveys/survey_presenter.h"

#include <any>
#include <optional>
#include <utility>
#include <vector>

#include "game/networking/generic_popup_model.h"
#include "game/networking/localisation_data_provider.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"
#include "platform/system/exceptions.h"

namespace game::analytics::surveys {

namespace net = networking;
using ui::QuellbayPopups;

SurveyPresenter::SurveyPresenter(std::shared_ptr<ISurveyModel> model, std::shared_ptr<ISurveyData> data,
                                 std::shared_ptr<ui::IQbPopupService> popupService,
                                 std::shared_ptr<net::ILocalisationDataProvider> localisation)
    : _model(std::move(model)),
      _data(std::move(data)),
      _popupService(std::move(popupService)),
      _localisation(std::move(localisation)) {
  // The value current now is not an invitation.
  _subscription = _data->Shown().Skip(1).Subscribe([this](bool shown) {
    // A change back to false, as Reset makes, leaves the popup as it is.
    if (shown) ShowInvitation();
  });
}

SurveyPresenter::~SurveyPresenter() { Dispose(); }

// Ends both ways in: no new invitation arrives, and buttons already handed out find the token gone
// and do nothing.
void SurveyPresenter::Dispose() {
  platform::DisposeOf(_subscription);
  _alive.reset();
}

void SurveyPresenter::OnPermissionAccepted(bool) {}

void SurveyPresenter::ShowInvitation() {
  // Held weakly, since a strong copy in the callbacks would keep the token alive after Dispose.
  std::weak_ptr<char> alive = _alive;
  auto button = [this, alive](const char* key, bool accepted) {
    auto model = std::make_shared<net::GenericButtonModel>();
    model->Text = _localisation->GetLocalisedKey(key);
    model->Callback = [this, alive, accepted] {
      // Checked before the captured this is used, which may be destroyed by then.
      if (alive.lock()) Answer(accepted);
    };
    return model;
  };
  auto model = std::make_shared<net::GenericPopupModel>(
      _localisation->GetLocalisedKey(HeaderKey), _localisation->GetLocalisedKey(TextKey), false,
      net::GenericPopupModel::Buttons{button(DeclineKey, false), button(EnterKey, true)});

  if (auto shown = ui::IPopupToIdBinderExtensions::GetFirstOrDefault<QuellbayPopups>(*_popupService, QuellbayPopups::Generic)) {
    auto* setup = dynamic_cast<ui::IPopupModelSetup*>(shown.get());
    if (!setup) throw platform::InvalidCastException("The generic popup on screen takes no model.");
    setup->UpdateModel(std::any(model));
    // Kept in both branches, so that Answer can close a reused popup just like a new one.
    _popup = std::move(shown);
    return;
  }
  _popup = ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupService, QuellbayPopups::Generic, std::nullopt,
                                                          std::any(model), false, false, PopupLayer, true);
}

void SurveyPresenter::Answer(bool accepted) {
  // The answer goes in before the end, so whoever follows the hidden stage can already read the
  // response.
  _model->OnResponded(accepted);
  _model->Hide();
  // The member is emptied before the popup hides, so an Answer run from within Hide finds nothing
  // left to close.
  if (auto popup = std::exchange(_popup, nullptr)) popup->Hide(false);
}

}  // namespace game::analytics::surveys
