/*
 * Binds an UpgradeButtonModel to the labels, button and effects on screen. Construct assigns a
 * fresh model and hooks the click; SubscribeToModel turns each model value into a change of its
 * widget, and UnsubscribeFromModel releases those subscriptions. Screens write to the model and
 * listen to OnClick.
 */
#include "game/features/cards_menu/widgets/upgrade_button.h"

#include "game/ui/widgets/button_effects.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;

UpgradeButtonController::UpgradeButtonController(const UpgradeButtonController& other)
    : ModelViewController(other),
      _upgradeLabel(other._upgradeLabel),
      _priceLabel(other._priceLabel),
      _button(other._button),
      _upgradeEffect(other._upgradeEffect),
      _buttonEffects(other._buttonEffects) {
  // Drops any data the base copy took over, so the copy does not follow its source's model;
  // Construct assigns a new one.
  ClearData();
}

void UpgradeButtonController::OnCloned(const engine::CloneMap& map) {
  ModelViewController::OnCloned(map);
  map.Remap(_upgradeLabel);
  map.Remap(_priceLabel);
  map.Remap(_button);
  map.Remap(_upgradeEffect);
  map.Remap(_buttonEffects);
}

void UpgradeButtonController::Inject(platform::di::DiContainer&, platform::di::detail::Arguments&) { Construct(); }

void UpgradeButtonController::Construct() {
  AssignData(std::make_shared<UpgradeButtonModel>());
  if (_button) _button->onClick += platform::Action(this, &UpgradeButtonController::RaiseClick);
}

// Needs an assigned model, since the pointer is dereferenced without a check.
void UpgradeButtonController::SubscribeToModel() {
  const auto& model = *Model();
  _headerSubscription = model.HeaderText.Subscribe([this](const std::string& text) {
    if (_upgradeLabel) _upgradeLabel->SetText(text);
  });
  _priceSubscription = model.PriceText.Subscribe([this](const std::string& text) {
    if (_priceLabel) _priceLabel->SetText(text);
  });
  _interactableSubscription = model.Interactable.Subscribe([this](bool interactable) {
    // Set before the test for effects, so that a button without them still changes its state.
    if (_button) _button->SetInteractable(interactable);
    if (!_buttonEffects) return;
    if (interactable)
      _buttonEffects->Enable();
    else
      _buttonEffects->Disable();
  });
  _visibleSubscription =
      model.Visible.Subscribe([this](bool visible) { ui::IShowHideAnimatableUtils::ToggleAppearance(*this, visible); });
  _glowSubscription = model.GlowVisible.Subscribe([this](bool visible) {
    if (_upgradeEffect) _upgradeEffect->SetActive(visible);
  });
  _priceVisibleSubscription = model.PriceVisible.Subscribe([this](bool visible) {
    // Hides the label's whole object; PriceText is still written meanwhile, so the label has the
    // current price when it is shown again.
    if (_priceLabel) _priceLabel->gameObject().SetActive(visible);
  });
}

void UpgradeButtonController::UnsubscribeFromModel() {
  // The list holds addresses because the loop must clear the members themselves. Once they are
  // null, a second call does nothing.
  for (auto* subscription : {&_headerSubscription, &_priceSubscription, &_interactableSubscription, &_visibleSubscription,
                             &_glowSubscription, &_priceVisibleSubscription}) {
    if (*subscription) (*subscription)->Dispose();
    *subscription = nullptr;
  }
}

}  // namespace game::features::cards_menu
