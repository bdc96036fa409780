/*
 * Carries one tile from copy to click. The factory copies a template and injects the item and
 * inventory, Awake wires the buttons, and OnEnable and OnDisable bracket the currency
 * subscriptions that trigger redraws. A click on either button ends in OnClicked, which raises the
 * event with the item.
 */
#include "game/features/shop/views/shop_item_view.h"

#include "game/player_state/shop_items.h"
#include "game/player_state/user_inventory.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"

namespace game::features::shop {

using platform::engine::EngineLog;

// Arg marks the model as coming from the caller's extra arguments, while the inventory comes from
// the container. The null Deps pointer only passes the type list and is not read here.
void ShopItemView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<platform::di::Arg<ModelPtr>, player_state::UserInventory>;
  platform::engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &ShopItemView::Construct, container,
                                     arguments);
}

void ShopItemView::Construct(ModelPtr model, std::shared_ptr<player_state::UserInventory> inventory) {
  _model = std::move(model);
  _inventory = std::move(inventory);
}

void ShopItemView::Awake() {
  if (_selectButton) _selectButton->onClick += [this] { OnClicked(); };
  if (_buyButton) _buyButton->onClick += [this] { OnClicked(); };
  UpdateVisuals();
}

void ShopItemView::OnEnable() {
  Subscribe();
  UpdateVisuals();
}

void ShopItemView::OnDisable() { Unsubscribe(); }

void ShopItemView::OnDestroy() {
  Unsubscribe();
  _clicked.Clear();
}

// Without this, a copy would still point at the template's buttons and listen to those instead of
// its own.
void ShopItemView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_selectButton);
  map.Remap(_buyButton);
}

// Drops earlier subscriptions first, so calling it twice does not redraw twice per change.
void ShopItemView::Subscribe() {
  Unsubscribe();
  if (!_inventory) return;
  // UpdateVisuals is virtual, so a currency change runs the derived tile's whole redraw, not just
  // the button check.
  _currencySubscriptions.push_back(_inventory->OnHardCurrencyChanged.Add([this](int32_t) { UpdateVisuals(); }));
  _currencySubscriptions.push_back(_inventory->OnSoftCurrencyChanged.Add([this](int32_t) { UpdateVisuals(); }));
}

void ShopItemView::Unsubscribe() {
  // The list is emptied before anything is disposed, so OnDestroy can repeat what OnDisable did
  // without effect.
  for (const auto& subscription : std::exchange(_currencySubscriptions, {})) subscription->Dispose();
}

void ShopItemView::UpdateVisuals() {
  if (_model && _inventory && _buyButton) _buyButton->SetInteractable(_model->CanBuyWithMoneyOrResources(*_inventory));
}

void ShopItemView::SetBuyButtonInteractable(bool interactable) {
  if (_buyButton) _buyButton->SetInteractable(interactable);
}

void ShopItemView::OnClicked() {
  if (!_model) {
    EngineLog::LogError("The data was not set!");
    return;
  }
  _clicked(_model);
}

void BindShopItemViewFactory(platform::di::DiContainer& container) {
  container.BindFactory<ShopItemView::PlaceholderFactory>().FromMethod(
      [](platform::di::DiContainer& c, std::shared_ptr<platform::engine::GameObject> itemTemplate,
         ShopItemView::ModelPtr model) {
        // The base class is requested, so the template decides which kind of tile comes back.
        return platform::engine::InstantiatePrefabForComponent<ShopItemView>(c, *itemTemplate, nullptr,
                                                                             std::move(model));
      });
}

}  // namespace game::features::shop
