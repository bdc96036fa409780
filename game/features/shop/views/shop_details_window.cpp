/*
 * Shows one shop item at a time in a window with buy, plus and close buttons, and turns the buy
 * and plus clicks into events. Injection supplies the inventory, which decides whether the buy
 * button responds and whether the plus button appears. Open moves the window from one item to the
 * next, and the overridable hooks it calls let each kind of window follow and draw its own item.
 */
#include "game/features/shop/views/shop_details_window.h"

#include "game/player_state/shop_items.h"
#include "game/player_state/user_inventory.h"
#include "platform/engine/container_contexts.h"

namespace game::features::shop {

void ShopDetailsWindow::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &ShopDetailsWindow::Construct, container, arguments);
}

void ShopDetailsWindow::Construct(std::shared_ptr<player_state::UserInventory> inventory) {
  _inventory = std::move(inventory);
}

void ShopDetailsWindow::Awake() {
  if (_buyButton) _buyButton->onClick += [this] { OnBuyButtonClicked(); };
  if (_plusButton) _plusButton->onClick += [this] { OnPlusButtonClicked(); };
  if (_closeButton) _closeButton->onClick += [this] { Close(); };
}

void ShopDetailsWindow::OnDestroy() {
  if (_model) UnsubscribeFromModel();
}

void ShopDetailsWindow::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_buyButton);
  map.Remap(_plusButton);
  map.Remap(_closeButton);
}

void ShopDetailsWindow::Open(ModelPtr model) {
  // The old item is let go while _model still holds it, and the new one is stored before
  // SubscribeToModel and UpdateVisuals run, as they take no argument and read _model.
  if (_model) UnsubscribeFromModel();
  _model = std::move(model);
  SubscribeToModel();
  UpdateVisuals();
  Show();
  ItemPreview(_model);
}

void ShopDetailsWindow::Close() { Hide(false); }

void ShopDetailsWindow::UpdateVisuals() {
  if (!_model || !_inventory) return;
  if (_buyButton) _buyButton->SetInteractable(_model->CanBuyWithMoneyOrResources(*_inventory));
  if (_plusButton) _plusButton->gameObject().SetActive(_model->CanBuyResources(*_inventory));
}

void ShopDetailsWindow::OnBuyButtonClicked() { BuyButtonClicked(_model); }

void ShopDetailsWindow::OnPlusButtonClicked() {
  // The price's own type picks the currency to lead to; the window closes even when there is no
  // listener.
  if (PlusButtonClicked.HasSubscribers() && _model)
    PlusButtonClicked(static_cast<CurrencyItemType>(player_state::ShopPriceModel::ItemTypeFromPriceType(_model->Price.Type)));
  Close();
}

void BindShopDetailsWindowFactory(platform::di::DiContainer& container) {
  container.BindFactory<ShopDetailsWindow::PlaceholderFactory>().FromMethod(
      [](platform::di::DiContainer& c, std::shared_ptr<platform::engine::GameObject> windowTemplate) {
        return platform::engine::InstantiatePrefabForComponent<ShopDetailsWindow>(c, *windowTemplate, nullptr);
      });
}

}  // namespace game::features::shop
