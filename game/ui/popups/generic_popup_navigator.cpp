/*
 * Turns a message request into the generic popup's model, shows it through the popup navigator and
 * returns a handle that can hide that message later. The handle holds the popup weakly and the
 * model strongly, and acts only while the two still belong together.
 */
#include "game/ui/popups/generic_popup_navigator.h"

#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popups/generic_popup.h"

namespace game::ui {

namespace da = services::dynamic_assets;

namespace {

// Hides the popup only while it still shows the model it was opened with.
class ShownGenericPopup final : public da::IShownGenericPopup {
 public:
  ShownGenericPopup(std::weak_ptr<GenericPopupController> popup, std::shared_ptr<GenericPopupModel> model)
      : _popup(std::move(popup)), _model(std::move(model)) {}
  void Hide() override {
    auto popup = _popup.lock();
    // Models are compared by pointer, so a popup since given another message is left alone, even
    // if the text is equal. The handle owns its model, so that address can't be reused by a newer
    // one.
    if (popup && popup->Model() == _model && popup->gameObject().activeSelf()) popup->Hide();
  }

 private:
  std::weak_ptr<GenericPopupController> _popup;
  std::shared_ptr<GenericPopupModel> _model;
};

}  // namespace

std::shared_ptr<da::IShownGenericPopup> GenericPopupNavigator::SetupAndShowGenericPopup(da::GenericPopupRequest request) {
  auto navigator = _navigator.lock();
  // The lock fails both when no navigator was supplied and when it has since been destroyed; the
  // caller then gets null instead of a handle.
  if (!navigator) return nullptr;
  GenericPopupModel::Buttons buttons;
  for (auto& button : request.Buttons) {
    auto model = std::make_shared<GenericButtonModel>();
    model->Text = std::move(button.Text);
    model->Callback = std::move(button.Callback);
    buttons.push_back(std::move(model));
  }
  auto model = std::make_shared<GenericPopupModel>(std::move(request.Header), request.Text, request.HaveCloseButton, std::move(buttons));
  auto shown = IQbPopupNavigatorUtils::SetupAndShowPopup<GenericPopupController>(*navigator, QuellbayPopups::Generic, std::nullopt,
                                                                                 model, false, false, request.Layer, true);
  if (!shown) return nullptr;
  return std::make_shared<ShownGenericPopup>(shown, std::move(model));
}

}  // namespace game::ui
