/*
 * Builds the model of the generic popup and hands it to the navigator, either as a plain message
 * without buttons or as a question with a cancel and a confirm button.
 */
#include "game/fishing/generic_popups.h"

#include <memory>
#include <vector>

#include "game/networking/localisation_data_provider.h"
#include "game/stand_ins/bad_connection_view_entry.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_service.h"

namespace game::fishing {

namespace si = game::stand_ins;

namespace {
// The generic popup's button styles.
constexpr int32_t GreenButton = 0;
constexpr int32_t BlueButton = 1;
}  // namespace

// Header and text go into the model as given, so the caller passes finished text here, not
// localisation keys as in ShowGenericConfirmation.
void ShowGenericMessage(ui::IQbPopupNavigator& navigator, std::string header, std::string text) {
  auto model = std::make_shared<si::GenericPopupModel>(std::move(header), std::move(text), true,
                                                       std::vector<std::shared_ptr<si::GenericButtonModel>>{});
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(navigator, ui::QuellbayPopups::Generic, std::nullopt, model);
}

void ShowGenericConfirmation(ui::IQbPopupNavigator& navigator, const networking::ILocalisationDataProvider& localisation,
                             const std::string& headerKey, const std::string& textKey, const std::string& confirmKey,
                             std::function<void()> onConfirm) {
  // Cancel is given no callback of its own: declining runs none of the caller's code.
  auto cancel = std::make_shared<si::GenericButtonModel>();
  cancel->Text = localisation.GetLocalisedKey("CANCEL");
  cancel->ButtonType = GreenButton;
  auto confirm = std::make_shared<si::GenericButtonModel>();
  confirm->Text = localisation.GetLocalisedKey(confirmKey);
  confirm->ButtonType = BlueButton;
  // The callback is moved into the model and can run after this function has returned, so whatever
  // it captures must still be alive then.
  confirm->Callback = std::move(onConfirm);
  auto model = std::make_shared<si::GenericPopupModel>(localisation.GetLocalisedKey(headerKey),
                                                       localisation.GetLocalisedKey(textKey), false,
                                                       std::vector<std::shared_ptr<si::GenericButtonModel>>{cancel, confirm});
  model->CloseByAnyCallback = true;
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(navigator, ui::QuellbayPopups::Generic, std::nullopt, model);
}

}  // namespace game::fishing
