/*
 * Fills in the tiles of the shop sections. Each redraw first lets ShopItemView set the buy button,
 * stops if there is no item, then writes the texts and starts a picture load that finishes on its
 * own. The shared base supplies null-tolerant text setting, price and amount wording and the load
 * itself, while each kind chooses what the amount means and which sprite provider is asked.
 */
#include "game/features/shop/views/shop_item_views.h"

#include <exception>
#include <utility>

#include "game/features/shop/shop_item_texts.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/player_state/shop_items.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "platform/engine/log_console.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::features::shop {

namespace {

namespace engine = platform::engine;
using SpritePtr = std::shared_ptr<engine::Sprite>;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

// Held by the load, so the view stays readable until it ends; a view
// destroyed meanwhile takes nothing.
platform::async::Task<> ShowWhenLoaded(std::shared_ptr<engine::Component> view, std::shared_ptr<platform::ui::Image> thumbnail,
                                       std::function<platform::async::Task<SpritePtr>()> load, std::function<void()> then) {
  // The parameters are taken by value so that they live in the coroutine and outlast the caller,
  // which does not wait.
  std::exception_ptr failure;
  try {
    SpritePtr sprite = co_await load();
    // Leaves before `then` as well, so no follow-up runs on a destroyed tile.
    if (view->IsDestroyed()) co_return;
    if (thumbnail) thumbnail->SetSprite(std::move(sprite));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    engine::EngineLog::LogError(platform::FormatText("{0}", failure));
    co_return;
  }
  // Runs outside the try block, so an error in the follow-up is not logged as a failed load. It
  // also runs when the tile has no thumbnail part.
  if (then) then();
}

}  // namespace

// Copies the layout parts only; the localisation and sprite provider stay null until the copy is
// injected.
TextsShopItemView::TextsShopItemView(const TextsShopItemView& other)
    : ShopItemView(other),
      _nameText(other._nameText),
      _priceText(other._priceText),
      _amountText(other._amountText),
      _thumbnail(other._thumbnail) {}

void TextsShopItemView::OnCloned(const engine::CloneMap& map) {
  // The base remaps the two buttons; leaving this call out would keep them on the template's.
  ShopItemView::OnCloned(map);
  map.Remap(_nameText);
  map.Remap(_priceText);
  map.Remap(_amountText);
  map.Remap(_thumbnail);
}

void TextsShopItemView::SetText(const std::shared_ptr<platform::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Dereferences the model unchecked, so callers test _model first, as the redraws here do.
std::string TextsShopItemView::PriceText() const { return LocalizePrice(*_model, _localisation.get()).value_or(""); }

// Without localisation, 5 becomes "x5"; with it, the provider shapes the number within the same
// format.
std::string TextsShopItemView::AmountText(int32_t amount) const {
  constexpr const char* format = "x{0}";
  return _localisation ? _localisation->GetLocalisedAmount(amount, format) : platform::FormatText(format, amount);
}

void TextsShopItemView::ShowThumbnail(std::function<platform::async::Task<SpritePtr>()> load, std::function<void()> then) {
  ShowWhenLoaded(engine::SharedOf(*this), _thumbnail, std::move(load), std::move(then)).Forget();
}

void TextsShopItemView::ShowShopItemThumbnail(std::function<void()> then) {
  ShowThumbnail(
      [sprites = _shopItemSprites, model = std::shared_ptr<const player_state::ShopItemModel>(_model)]() {
        // Checked inside the load, so a missing provider ends as a logged failure in
        // ShowWhenLoaded and does not throw out of the redraw.
        if (!sprites) throw platform::NullReferenceException("The shop item view has no shop item sprites");
        return sprites->GetAssetAsync(model);
      },
      std::move(then));
}

void TextsShopItemView::RemoveView() {
  // A tile already destroyed, or one without an owning object, has nothing to remove.
  if (IsDestroyed() || !HasOwner()) return;
  gameObject().SetActive(false);
  engine::Object::Destroy(&gameObject());
}

// Sets the item sprites only. _shopItemSprites stays null for boosters, so this kind must not use
// ShowShopItemThumbnail.
void BoosterShopItemView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                    std::shared_ptr<ItemSprites> itemSprites) {
  _localisation = std::move(localisation);
  _itemSprites = std::move(itemSprites);
}

void BoosterShopItemView::UpdateVisuals() {
  ShopItemView::UpdateVisuals();
  if (!_model) return;
  SetText(_nameText, _model->Name);
  // Only the first payload entry counts: a value of 3 shows "x3". With an empty payload the old
  // amount text stays, the price is still written, and no picture is loaded.
  if (!_model->Payload.empty()) SetText(_amountText, AmountText(_model->Payload.front().Value));
  SetText(_priceText, PriceText());
  if (_model->Payload.empty()) return;
  // The cast copies just the identity out of the entry, so the load does not depend on the payload
  // later.
  ShowThumbnail([sprites = _itemSprites, item = static_cast<ItemTypeItemId>(_model->Payload.front())]() {
    if (!sprites) throw platform::NullReferenceException("The booster item view has no item sprites");
    return sprites->GetAssetAsync(item);
  });
}

void PackShopItemView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                 std::shared_ptr<ShopItemSprites> shopItemSprites) {
  _localisation = std::move(localisation);
  _shopItemSprites = std::move(shopItemSprites);
}

// Entries worth 5, 10 and 1 give "x3", not "x16", and an empty pack gives "x0".
void PackShopItemView::UpdateVisuals() {
  ShopItemView::UpdateVisuals();
  if (!_model) return;
  SetText(_nameText, _model->Name);
  SetText(_priceText, PriceText());
  // The pack counts its entries, whatever each one holds.
  SetText(_amountText, AmountText(static_cast<int32_t>(_model->Payload.size())));
  ShowShopItemThumbnail();
}

PurchaseShopItemView::PurchaseShopItemView(const PurchaseShopItemView& other)
    : TextsShopItemView(other), _priceCurrencylessFormat(other._priceCurrencylessFormat), _timer(other._timer) {}

void PurchaseShopItemView::OnCloned(const engine::CloneMap& map) {
  TextsShopItemView::OnCloned(map);
  // Only the timer needs remapping; the price format is a plain string and was copied by value.
  map.Remap(_timer);
}

void PurchaseShopItemView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                     std::shared_ptr<ShopItemSprites> shopItemSprites) {
  _localisation = std::move(localisation);
  _shopItemSprites = std::move(shopItemSprites);
}

void PurchaseShopItemView::UpdateVisuals() {
  ShopItemView::UpdateVisuals();
  if (!_model) return;
  SetText(_nameText, _model->Name);
  if (!_model->Payload.empty()) {
    const auto& currency = _model->Payload.front();
    // With localisation the whole entry is passed, since the icon depends on which currency it is;
    // the fallback writes the number alone.
    SetText(_amountText, _localisation ? _localisation->GetLocalisedAmountWithIcon(currency, "x{0}") : AmountText(currency.Value));
  }
  // The finished price is put into the designer's format: a price of "4.99" with the format "Buy
  // {0}" reads "Buy 4.99".
  SetText(_priceText, platform::FormatText(_priceCurrencylessFormat, PriceText()));
  ShowShopItemThumbnail();
}

// Level 12 is written as "12", without the localisation service; a layout without the text part is
// left as it is.
void LockedLureShopItemModelViewController::UpdateModel(int32_t level) {
  if (_levelText) _levelText->SetText(std::to_string(level));
}

}  // namespace game::features::shop
