/*
 * Builds the model of a generic popup and hands it to the navigator to show under the Generic id.
 * The plain message takes finished text and has no buttons of its own, while the confirmation
 * looks up its texts by key and carries two buttons.
 */
#include "game/fishing/hub/generic_popups.h"

#include <memory>
#include <vector>

#include "game/networking/localisation_data_provider.h"
#include "game/networking/generic_popup_model.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_service.h"

namespace game::fishing {

void ShowGenericMessage(ui::IQbPopupNavigator& navigator, std::string header, std::string text) {
  auto model = std::make_shared<networking::GenericPopupModel>(std::move(header), std::move(text), true,
                                                       std::vector<std::shared_ptr<networking::GenericButtonModel>>{});
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(navigator, ui::QuellbayPopups::Generic, std::nullopt, model);
}

void ShowGenericConfirmation(ui::IQbPopupNavigator& navigator, const networking::ILocalisationDataProvider& localisation,
                             const std::string& headerKey, const std::string& textKey, const std::string& confirmKey,
                             std::function<void()> onConfirm) {
  // The cancel button is given no callback, so choosing it runs nothing of the caller's.
  auto cancel = std::make_shared<networking::GenericButtonModel>();
  cancel->Text = localisation.GetLocalisedKey("CANCEL");
  cancel->ButtonType = networking::GenericButtonType::Green;
  auto confirm = std::make_shared<networking::GenericButtonModel>();
  confirm->Text = localisation.GetLocalisedKey(confirmKey);
  confirm->ButtonType = networking::GenericButtonType::Blue;
  // The caller's action hangs on this button alone; whatever it captures must stay valid while the
  // popup is open.
  confirm->Callback = std::move(onConfirm);
  auto model = std::make_shared<networking::GenericPopupModel>(localisation.GetLocalisedKey(headerKey),
                                                       localisation.GetLocalisedKey(textKey), false,
                                                       std::vector<std::shared_ptr<networking::GenericButtonModel>>{cancel, confirm});
  // Lets either button close the popup, so onConfirm need not close it itself.
  model->CloseByAnyCallback = true;
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(navigator, ui::QuellbayPopups::Generic, std::nullopt, model);
}

}  // namespace game::fishing
