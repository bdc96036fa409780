#pragma once
// The upgrade button as its screens describe it: a model of six values
// (header, price, interactable, visible, glow, price shown) and the button
// that follows them.
#include <memory>
#include <string>

#include "game/ui/model_view_controllers.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::ui {
class ButtonEffects;
}

namespace game::features::cards_menu {

class UpgradeButtonModel final {
 public:
  platform::reactive::ReactiveProperty<std::string> HeaderText;
  platform::reactive::ReactiveProperty<std::string> PriceText;
  platform::reactive::ReactiveProperty<bool> Interactable;
  platform::reactive::ReactiveProperty<bool> Visible;
  platform::reactive::ReactiveProperty<bool> GlowVisible;
  platform::reactive::ReactiveProperty<bool> PriceVisible;

  void Setup(std::string header, std::string price, bool interactable, bool visible, bool glowVisible, bool priceVisible) {
    HeaderText.SetValue(std::move(header));
    PriceText.SetValue(std::move(price));
    Interactable.SetValue(interactable);
    Visible.SetValue(visible);
    GlowVisible.SetValue(glowVisible);
    PriceVisible.SetValue(priceVisible);
  }
};

class UpgradeButtonController final : public ui::ModelViewController<std::shared_ptr<UpgradeButtonModel>> {
 public:
  UpgradeButtonController() = default;
  // A copy (Instantiate) starts with no model and no listeners.
  UpgradeButtonController(const UpgradeButtonController& other);

  // Editor-set; the effect object and the button effects may be absent.
  std::shared_ptr<platform::ui::Text> _upgradeLabel;
  std::shared_ptr<platform::ui::Text> _priceLabel;
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::engine::GameObject> _upgradeEffect;
  std::shared_ptr<ui::ButtonEffects> _buttonEffects;

  platform::Event<> OnClick;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // A model of its own, and the button's clicks raised as OnClick.
  void Construct();

 protected:
  void SubscribeToModel() override;
  void UnsubscribeFromModel() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void RaiseClick() { OnClick(); }

  platform::DisposablePtr _headerSubscription;
  platform::DisposablePtr _priceSubscription;
  platform::DisposablePtr _interactableSubscription;
  platform::DisposablePtr _visibleSubscription;
  platform::DisposablePtr _glowSubscription;
  platform::DisposablePtr _priceVisibleSubscription;
};

}  // namespace game::features::cards_menu
