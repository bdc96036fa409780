/*
 * Awake ties the button's click to a handler, and each press builds the popup's text and placement
 * anew, so a changed message or id counts from the next press. The navigator and the text provider
 * arrive through Construct. The click subscription lives in _press, from Awake until OnDestroy or
 * the destructor.
 */
#include "game/features/cards_menu/widgets/info_popup_view.h"

#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

// _press is left out because its handler captured the source's this; the copy subscribes for
// itself in its own Awake.
InfoPopupView::InfoPopupView(const InfoPopupView& other)
    : Component(other),
      _infoButton(other._infoButton),
      _infoMessage(other._infoMessage),
      _localisationId(other._localisationId),
      _customTargetPadding(other._customTargetPadding),
      _customDirection(other._customDirection),
      _popupNavigator(other._popupNavigator),
      _localisation(other._localisation) {}

InfoPopupView::~InfoPopupView() {
  // Covers an object that goes away without OnDestroy; after OnDestroy the pointer is null and
  // nothing is disposed twice.
  if (_press) _press->Dispose();
}

void InfoPopupView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &InfoPopupView::Construct, container, arguments);
}

void InfoPopupView::Construct(std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
                              std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  _popupNavigator = std::move(popupNavigator);
  _localisation = std::move(localisation);
}

void InfoPopupView::Awake() {
  // The handler holds a raw this, so the subscription must end with the object. The check on
  // _press keeps a second Awake from adding a second handler.
  if (_infoButton && !_press) _press = _infoButton->onClick.Add([this] { OnInfoButtonPressed(); });
}

void InfoPopupView::OnDestroy() {
  if (_press) _press->Dispose();
  _press = nullptr;
}

void InfoPopupView::Toggle(bool visible) {
  if (_infoButton) _infoButton->gameObject().SetActive(visible);
}

std::string InfoPopupView::PopupText() const {
  // An id of 3 without a provider still falls back to the message.
  if (_localisationId != 0 && _localisation) return _localisation->GetTutorialText(_localisationId);
  return _infoMessage;
}

void InfoPopupView::OnInfoButtonPressed() {
  if (!_popupNavigator) return;
  ui::PopupPositionModel placement(transform().position());
  placement.CustomTargetPadding = _customTargetPadding;
  placement.CustomDirection = _customDirection;
  placement.BackAlpha = 0;
  // A hint over the menu: the popup stack and the fishing state stay.
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupNavigator, ui::QuellbayPopups::Positioned, std::nullopt,
                                                 ui::PositionedPopupModel(PopupText(), true, placement), false, false, 0,
                                                 true);
}

}  // namespace game::features::cards_menu
