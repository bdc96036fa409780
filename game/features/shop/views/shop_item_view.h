#pragma once
// One tile of a shop tab: the item's name, picture, amount and price, a
// select area and a buy button. Either raises Clicked with the item; the tab
// then opens its details window. The buy button is usable only while the
// player can pay, so the tile redraws whenever soft or hard currency changes.
// One kind per shop section derives from it.
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/widgets/tabs.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::player_state {
class ShopItemModel;
class UserInventory;
}  // namespace game::player_state

namespace game::features::shop {

class ShopItemView : public platform::engine::Component,
                     public ui::IItemView<std::shared_ptr<player_state::ShopItemModel>> {
 public:
  using ModelPtr = std::shared_ptr<player_state::ShopItemModel>;
  // A view made from a template object for one item: the template is copied
  // and the copy injected with the item (BindShopItemViewFactory).
  class PlaceholderFactory
      : public platform::di::PlaceholderFactory<std::shared_ptr<platform::engine::GameObject>, ModelPtr, ShopItemView> {};

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _selectButton;
  std::shared_ptr<platform::ui::Button> _buyButton;

  ShopItemView() = default;
  // A copy (Instantiate) keeps the layout's parts, and no model or listeners.
  ShopItemView(const ShopItemView& other)
      : Component(other), _selectButton(other._selectButton), _buyButton(other._buyButton) {}

  platform::Event<ModelPtr>& Clicked() override { return _clicked; }

  // The item comes as the instantiation's extra argument.
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(ModelPtr model, std::shared_ptr<player_state::UserInventory> inventory);

  const ModelPtr& Model() const { return _model; }
  virtual void UpdateVisuals();
  void SetBuyButtonInteractable(bool interactable);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  virtual void Subscribe();
  virtual void Unsubscribe();

  ModelPtr _model;
  std::shared_ptr<player_state::UserInventory> _inventory;

 private:
  void OnClicked();

  platform::Event<ModelPtr> _clicked;
  std::vector<platform::DisposablePtr> _currencySubscriptions;
};

// Binds ShopItemView::PlaceholderFactory to copies of the template injected by `container`.
void BindShopItemViewFactory(platform::di::DiContainer& container);

}  // namespace game::features::shop
