/*
 * Fills in the offer and lure rows of the shop from their item model. In both views Awake
 * subscribes to the model's EnabledChanged, UpdateVisuals writes texts and parts, and
 * ApplyEnabledState decides whether the row stays. An offer row goes as soon as its model is
 * disabled, while a lure row that has been bought stays and shows its bought layout. Services
 * arrive through Construct and are not carried over by copying.
 */
#include "game/features/shop/views/shop_item_views.h"

#include <utility>

#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/shop_items.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/cards/base_card_view.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::features::shop {

namespace engine = platform::engine;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

// Copies the layout parts and the price format only. The services and the subscription stay empty
// in the copy, which gets its own through Construct and Awake.
OfferShopItemView::OfferShopItemView(const OfferShopItemView& other)
    : TextsShopItemView(other),
      _priceCurrencylessFormat(other._priceCurrencylessFormat),
      _timer(other._timer),
      _discountText(other._discountText),
      _discountRoot(other._discountRoot) {}

void OfferShopItemView::OnCloned(const engine::CloneMap& map) {
  TextsShopItemView::OnCloned(map);
  // After copying, these pointers still refer to the source's parts; the map turns them to the
  // matching parts of the clone.
  map.Remap(_timer);
  map.Remap(_discountText);
  map.Remap(_discountRoot);
}

void OfferShopItemView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                  std::shared_ptr<ShopItemSprites> shopItemSprites) {
  _localisation = std::move(localisation);
  _shopItemSprites = std::move(shopItemSprites);
}

void OfferShopItemView::Awake() {
  // The timer is handed the offer once every part of the copy has its
  // services: the timer is injected after this view.
  if (_timer) {
    if (auto offer = std::dynamic_pointer_cast<player_state::OfferShopItemModel>(_model))
      _timer->AssignData(std::shared_ptr<player_state::ITimeTrackable>(std::move(offer)));
  }
  TextsShopItemView::Awake();
  if (_model) _enabledSubscription = _model->EnabledChanged.Add([this] { ApplyEnabledState(); });
}

void OfferShopItemView::OnDestroy() {
  // The handler captures this, so the subscription must not outlive the view.
  if (_enabledSubscription) std::exchange(_enabledSubscription, nullptr)->Dispose();
  TextsShopItemView::OnDestroy();
}

void OfferShopItemView::UpdateVisuals() {
  // Calls ShopItemView directly, passing over TextsShopItemView, because the texts are set below
  // in this view's own way.
  ShopItemView::UpdateVisuals();
  if (!_model) return;
  SetText(_nameText, _model->Name);
  // The remaining steps are handed over as a callback, so price, discount and enabled state are
  // applied when the thumbnail step calls it, not necessarily before this method returns.
  ShowShopItemThumbnail([this] {
    SetText(_priceText, platform::FormatText(_priceCurrencylessFormat, PriceText()));
    if (const auto* offer = dynamic_cast<const player_state::OfferShopItemModel*>(_model.get())) {
      // A discount of 0 hides the badge and 15 shows it; the text is written in both cases.
      if (_discountRoot) _discountRoot->SetActive(offer->Discount > 0);
      if (_localisation) SetText(_discountText, _localisation->GetLocalisedDiscount(offer->Discount));
    }
    ApplyEnabledState();
  });
}

void OfferShopItemView::ApplyEnabledState() {
  if (_model && !_model->Enabled()) RemoveView();
}

LureShopItemView::LureShopItemView(const LureShopItemView& other)
    : TextsShopItemView(other), _lureCardView(other._lureCardView), _boughtLayout(other._boughtLayout) {}

void LureShopItemView::OnCloned(const engine::CloneMap& map) {
  TextsShopItemView::OnCloned(map);
  map.Remap(_lureCardView);
  map.Remap(_boughtLayout);
}

void LureShopItemView::Construct(std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                                 std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings,
                                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  _lureCardsSystem = std::move(lureCardsSystem);
  _cardsSettings = std::move(cardsSettings);
  _localisation = std::move(localisation);
}

void LureShopItemView::Awake() {
  TextsShopItemView::Awake();
  if (_model) _enabledSubscription = _model->EnabledChanged.Add([this] { ApplyEnabledState(); });
}

void LureShopItemView::OnDestroy() {
  if (_enabledSubscription) std::exchange(_enabledSubscription, nullptr)->Dispose();
  TextsShopItemView::OnDestroy();
}

void LureShopItemView::UpdateVisuals() {
  ShopItemView::UpdateVisuals();
  if (!_model) return;
  if (!_model->Payload.empty()) {
    // Only the first payload entry is shown: it gives both the card's lure and the amount. An
    // empty payload leaves card and amount as they were, and the price is still written.
    const auto& lure = _model->Payload.front();
    if (_lureCardView && _lureCardsSystem) {
      _lureCardView->AllowAsyncIconDownload = true;
      _lureCardView->UpdateVisuals(_lureCardsSystem->GetLureData(static_cast<ItemTypeItemId>(lure)));
    }
    SetText(_amountText, AmountText(lure.Value));
  }
  SetText(_priceText, PriceText());
  ApplyEnabledState();
}

// Works from the model alone, so it can run after UpdateVisuals as well as on each EnabledChanged.
void LureShopItemView::ApplyEnabledState() {
  if (!_model) return;
  const bool purchased = _model->IsPurchased();
  if (_boughtLayout) _boughtLayout->SetActive(purchased);
  if (_selectButton) _selectButton->SetInteractable(!purchased);
  if (_buyButton) {
    _buyButton->gameObject().SetActive(!purchased);
    // Affordability is checked only once an inventory is there; until then the button keeps its
    // earlier interactable state.
    if (_inventory) _buyButton->SetInteractable(_model->CanBuyWithMoneyOrResources(*_inventory));
  }
  // A disabled model removes the row only if it was not purchased: disabled and purchased keeps
  // the bought layout, disabled and not purchased takes the row away.
  if (!_model->Enabled() && !purchased) RemoveView();
}

}  // namespace game::features::shop
