#pragma once
// The two message boxes the menu presenters show through the fishing
// screen's navigator: a plain message with a close button, and a question
// with CANCEL and a confirming button, closed by either.
#include <functional>
#include <string>

namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::ui {
class IQbPopupNavigator;
}

namespace game::fishing {

void ShowGenericMessage(ui::IQbPopupNavigator& navigator, std::string header, std::string text);

// Header, text and the confirming button are localisation keys.
void ShowGenericConfirmation(ui::IQbPopupNavigator& navigator, const networking::ILocalisationDataProvider& localisation,
                             const std::string& headerKey, const std::string& textKey, const std::string& confirmKey,
                             std::function<void()> onConfirm);

}  // namespace game::fishing
