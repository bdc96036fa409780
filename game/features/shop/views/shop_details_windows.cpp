/*
 * Draws each section's item over the base window's buttons and reacts when that item is bought.
 * UpdateVisuals sets the texts at once, while a thumbnail arrives later and is applied if no newer
 * load has begun. The purchase handler stays on the shown item until the next Open or the window's
 * destruction, so it still runs after a buy click has closed the window. After a purchase some
 * windows hand the item to a presenter, the lure window redraws and closes, and the currency
 * window does both the handing over and a delayed close.
 */
#include "game/features/shop/views/shop_details_windows.h"

#include "game/features/shop/shop_item_texts.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/features/shop/views/purchased_item_presenters.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/player_state/shop_items.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/chest_contents/chest_content_model.h"
#include "game/ui/chest_contents/chest_contents_views.h"
#include "libs/game_utils/installer_fields.h"
#include "libs/game_utils/string_extensions.h"

namespace game::features::shop {

namespace engine = platform::engine;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

namespace {

// Holds the image and the counter weakly, so a slow load does not keep a destroyed window's parts
// alive. The ticket is the counter's value when the load started: if loads 1 and 2 are under way
// and 1 ends last, the counter reads 2 and picture 1 is dropped.
platform::async::Task<> PutPicture(std::weak_ptr<platform::ui::Image> image, ThumbnailLoad::SpriteTask load,
                                   std::weak_ptr<uint64_t> latest, uint64_t ticket) {
  std::shared_ptr<engine::Sprite> sprite;
  try {
    sprite = co_await load;
  } catch (...) {
    // The texts are set already; the previous picture stays.
    co_return;
  }
  const auto current = latest.lock();
  const auto target = image.lock();
  if (!current || *current != ticket || !target || target->IsDestroyed()) co_return;
  target->SetSprite(std::move(sprite));
}

void SetText(const std::shared_ptr<platform::ui::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void SetShown(const std::shared_ptr<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A price that cannot be worded gives an empty text, which clears the price of the item shown
// before.
std::string PriceText(const player_state::ShopItemModel& model, const services::localisation::LocalisationDataProvider* localisation) {
  return LocalizePrice(model, localisation).value_or(std::string());
}

// "x{0}" of the first payload entry.
std::string AmountText(const player_state::ShopItemModel& model, const services::localisation::LocalisationDataProvider* localisation) {
  if (model.Payload.empty()) return {};
  const int32_t value = model.Payload.front().Value;
  // Without localisation a value of 5 reads x5.
  return localisation ? localisation->GetLocalisedAmount(value, "x{0}") : "x" + std::to_string(value);
}

// Injects the laid-out view from the container that resolves it.
template <class TView>
std::shared_ptr<TView> Injected(platform::di::DiContainer& from, std::shared_ptr<TView> view) {
  platform::di::detail::Arguments none;
  engine::InjectGameObject(from, view->gameObject(), none, nullptr);
  return view;
}

}  // namespace

void ThumbnailLoad::Start(const std::shared_ptr<platform::ui::Image>& image, SpriteTask load) {
  // Counted up even without an image, so a load still under way cannot put up its outdated picture
  // later.
  const uint64_t ticket = ++*_latest;
  if (!image) {
    load.Forget();
    return;
  }
  PutPicture(image, std::move(load), _latest, ticket).Forget();
}

// ---- the shown item's purchase ----

void PurchaseFollowingDetailsWindow::SubscribeToModel() {
  // A leftover subscription goes first, so that one purchase is not handled twice; the field is
  // emptied before Dispose runs.
  if (_purchased) std::exchange(_purchased, nullptr)->Dispose();
  if (!_model) return;
  // The handler captures the bare window pointer, so the subscription must end before the window
  // does; OnDestroy ends it through UnsubscribeFromModel. The event's argument is ignored, as the
  // handlers read _model.
  _purchased = _model->Purchased.Add([this](const player_state::ShopItemModel&) { OnItemPurchased(); });
}

void PurchaseFollowingDetailsWindow::UnsubscribeFromModel() {
  if (_purchased) std::exchange(_purchased, nullptr)->Dispose();
}

engine::Routine PurchaseFollowingDetailsWindow::CloseAfter(float seconds) {
  co_yield engine::WaitForSeconds{seconds};
  Close();
}

// ---- boosters ----

void BoosterDetailsWindow::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // The base takes the inventory first; without it ShopDetailsWindow::UpdateVisuals leaves the
  // buttons as they are. The kinds below follow the same two steps.
  ShopDetailsWindow::Inject(container, arguments);
  engine::InjectMethod(*this, &BoosterDetailsWindow::Construct, container, arguments);
}

void BoosterDetailsWindow::Construct(std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> itemSprites,
                                     std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                     std::shared_ptr<ItemsListPurchasedItemPresenter> presenter) {
  _itemSprites = std::move(itemSprites);
  _localisation = std::move(localisation);
  _purchasedItemPresenter = std::move(presenter);
}

void BoosterDetailsWindow::OnCloned(const engine::CloneMap& map) {
  ShopDetailsWindow::OnCloned(map);
  map.Remap(_nameText);
  map.Remap(_amountText);
  map.Remap(_priceText);
  map.Remap(_descriptionText);
  map.Remap(_thumbnail);
}

void BoosterDetailsWindow::UpdateVisuals() {
  ShopDetailsWindow::UpdateVisuals();
  if (!_model) return;
  SetText(_nameText, _model->Name);
  SetText(_amountText, AmountText(*_model, _localisation.get()));
  SetText(_priceText, PriceText(*_model, _localisation.get()));
  SetText(_descriptionText, Quellbay::Utils::StringExtensions::FixSpecialCharacters(_model->Description));
  if (_model->Payload.empty() || !_itemSprites) return;
  const ItemValue& first = _model->Payload.front();
  _thumbnailLoad.Start(_thumbnail, _itemSprites->GetAssetAsync(ItemTypeItemId{first.Type, first.Id}));
}

void BoosterDetailsWindow::OnBuyButtonClicked() {
  // The event goes out before the window hides. Closing keeps _model and its purchase
  // subscription, so a purchase confirmed later still reaches OnItemPurchased and the presenter.
  ShopDetailsWindow::OnBuyButtonClicked();
  Close();
}

void BoosterDetailsWindow::OnItemPurchased() {
  if (_purchasedItemPresenter) ui::ModelUpdaterUtils::ShowAndUpdate(*_purchasedItemPresenter, _model);
}

// ---- lures ----

void LureDetailsWindow::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  ShopDetailsWindow::Inject(container, arguments);
  engine::InjectMethod(*this, &LureDetailsWindow::Construct, container, arguments);
}

void LureDetailsWindow::Construct(std::shared_ptr<player_state::ICardsSystem> lureCards,
                                  std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings,
                                  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  _lureCards = std::move(lureCards);
  _cardsSettings = std::move(cardsSettings);
  _localisation = std::move(localisation);
}

void LureDetailsWindow::OnCloned(const engine::CloneMap& map) {
  ShopDetailsWindow::OnCloned(map);
  map.Remap(_cardView);
  map.Remap(_priceText);
  map.Remap(_amountText);
}

void LureDetailsWindow::UpdateVisuals() {
  ShopDetailsWindow::UpdateVisuals();
  if (!_model) return;
  if (!_model->Payload.empty() && _lureCards) {
    const ItemValue& first = _model->Payload.front();
    // Asked anew at each draw, so the second draw in RedrawAndClose can show the card as the
    // purchase left it.
    auto card = _lureCards->GetLureData(ItemTypeItemId{first.Type, first.Id});
    if (_cardView) _cardView->UpdateVisuals(std::move(card));
  }
  SetText(_priceText, PriceText(*_model, _localisation.get()));
  SetText(_amountText, AmountText(*_model, _localisation.get()));
}

// No presenter is involved: the window itself shows the result and must stay open for it, so the
// buy click does not close this kind.
void LureDetailsWindow::OnItemPurchased() { StartRoutine(RedrawAndClose()); }

engine::Routine LureDetailsWindow::RedrawAndClose() {
  // The bought card's state reaches the cards a frame after the purchase.
  co_yield engine::WaitForNextFrame{};
  UpdateVisuals();
  co_yield engine::WaitForSeconds{_closeDelay};
  Close();
}

// ---- currency purchases ----

void PurchaseDetailsWindow::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  ShopDetailsWindow::Inject(container, arguments);
  engine::InjectMethod(*this, &PurchaseDetailsWindow::Construct, container, arguments);
}

void PurchaseDetailsWindow::Construct(std::shared_ptr<services::dynamic_assets::ShopItemSpriteProvider> shopSprites,
                                      std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                      std::shared_ptr<CurrencyPurchasedItemPresenter> presenter) {
  _shopSprites = std::move(shopSprites);
  _localisation = std::move(localisation);
  // The origin is set before the move below, which leaves presenter empty. The cast needs no
  // runtime check, as the object is this very window.
  if (presenter && HasOwner())
    presenter->SetOriginWindow(std::static_pointer_cast<PurchaseDetailsWindow>(engine::SharedOf(*this)));
  _purchasedItemPresenter = std::move(presenter);
}

engine::Vector3 PurchaseDetailsWindow::IconPosition() const {
  if (_iconPoint) return _iconPoint->position();
  return HasOwner() ? transform().position() : engine::Vector3{};
}

void PurchaseDetailsWindow::OnCloned(const engine::CloneMap& map) {
  ShopDetailsWindow::OnCloned(map);
  map.Remap(_nameText);
  map.Remap(_amountText);
  map.Remap(_priceText);
  map.Remap(_thumbnail);
  map.Remap(_iconPoint);
}

void PurchaseDetailsWindow::UpdateVisuals() {
  ShopDetailsWindow::UpdateVisuals();
  if (!_model) return;
  SetText(_nameText, _model->Name);
  if (!_model->Payload.empty()) {
    const ItemValue& first = _model->Payload.front();
    SetText(_amountText, _localisation ? _localisation->GetLocalisedAmountWithIcon(first, "x{0}")
                                       : "x" + std::to_string(first.Value));
  }
  SetText(_priceText, PriceText(*_model, _localisation.get()));
  if (_shopSprites) _thumbnailLoad.Start(_thumbnail, _shopSprites->GetAssetAsync(_model));
}

void PurchaseDetailsWindow::OnItemPurchased() {
  if (_purchasedItemPresenter) ui::ModelUpdaterUtils::ShowAndUpdate(*_purchasedItemPresenter, _model);
  StartRoutine(CloseAfter(_closeDelay));
}

// ---- offers and packs ----

void OfferPackDetailsWindow::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  ShopDetailsWindow::Inject(container, arguments);
  engine::InjectMethod(*this, &OfferPackDetailsWindow::Construct, container, arguments);
}

// Neither presenter goes into _purchasedItemPresenter yet: the window serves chests and other
// items alike, so OnItemPurchased chooses. Until the first purchase PurchasedItemPresenter()
// returns null.
void OfferPackDetailsWindow::Construct(std::shared_ptr<ui::ChestContentModelFactory> contentsFactory,
                                       std::shared_ptr<services::dynamic_assets::ShopItemSpriteProvider> shopSprites,
                                       std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                       std::shared_ptr<ChestPurchasedItemPresenter> chestPresenter,
                                       std::shared_ptr<ItemsListPurchasedItemPresenter> itemsListPresenter) {
  _contentsFactory = std::move(contentsFactory);
  _shopSprites = std::move(shopSprites);
  _localisation = std::move(localisation);
  _chestPresenter = std::move(chestPresenter);
  _itemsListPresenter = std::move(itemsListPresenter);
}

void OfferPackDetailsWindow::OnCloned(const engine::CloneMap& map) {
  ShopDetailsWindow::OnCloned(map);
  map.Remap(_nameText);
  map.Remap(_priceText);
  map.Remap(_thumbnail);
  map.Remap(_descriptionText);
  map.Remap(_discountText);
  map.Remap(_discountRoot);
  map.Remap(_offerTimer);
  map.Remap(_timerRoot);
  map.Remap(_regularContentRoot);
  map.Remap(_chestContentRoot);
  map.Remap(_chestContents);
  map.Remap(_animator);
}

void OfferPackDetailsWindow::UpdateVisuals() {
  ShopDetailsWindow::UpdateVisuals();
  if (!_model) return;
  SetText(_nameText, _model->Name);
  SetText(_priceText, PriceText(*_model, _localisation.get()));
  // One window is reused for offers, packs and chests, so the optional roots are switched both on
  // and off at each draw; otherwise parts of the last item would stay visible.
  const bool isOffer = _model->Category == player_state::ShopItemType::Offers;
  if (isOffer) {
    // An item of the offers category that is not an OfferShopItemModel counts as discount 0: its
    // timer is cleared and the discount root hidden. A discount of 25 would show the root.
    const auto offer = std::dynamic_pointer_cast<player_state::OfferShopItemModel>(_model);
    const float discount = offer ? offer->Discount : 0;
    if (_offerTimer) {
      if (offer)
        _offerTimer->AssignData(offer);
      else
        _offerTimer->ClearData();
    }
    if (_localisation) SetText(_discountText, _localisation->GetLocalisedDiscount(discount));
    SetShown(_discountRoot, discount > 0);
  } else {
    SetShown(_discountRoot, false);
  }
  SetShown(_timerRoot, isOffer);
  const bool isChest = _model->IsChest();
  SetShown(_chestContentRoot, isChest);
  SetShown(_regularContentRoot, !isChest);
  if (isChest) {
    // The first payload entry's id names the chest, so an item that reports IsChest must have at
    // least one entry.
    if (_chestContents && _contentsFactory)
      ui::ModelUpdaterUtils::ShowAndUpdate(*_chestContents, _contentsFactory->Create(_model->Payload.front().Id));
  } else {
    SetText(_descriptionText, LocalizePayload(*_model, _localisation.get()));
  }
  if (_shopSprites) _thumbnailLoad.Start(_thumbnail, _shopSprites->GetAssetAsync(_model));
}

void OfferPackDetailsWindow::OnBuyButtonClicked() {
  ShopDetailsWindow::OnBuyButtonClicked();
  Close();
}

void OfferPackDetailsWindow::OnItemPurchased() {
  if (!_model) return;
  if (_model->IsChest())
    _purchasedItemPresenter = _chestPresenter;
  else
    _purchasedItemPresenter = _itemsListPresenter;
  if (_purchasedItemPresenter) ui::ModelUpdaterUtils::ShowAndUpdate(*_purchasedItemPresenter, _model);
}

void OfferPackDetailsWindow::Close() {
  ShopDetailsWindow::Close();
  // The closed window keeps its item, so the timer has to be told separately to let go of the
  // offer. The next draw of an offer assigns it again.
  if (_offerTimer) _offerTimer->ClearData();
}

void OfferPackDetailsWindow::StartHideAnimation(bool skipAnimation) {
  // A hide already waiting is dropped, so a second close restarts the wait instead of leaving two
  // routines to hide the window.
  StopPendingHide();
  if (!skipAnimation && _animator) {
    _animator->SetTrigger(AnimationTriggerClose);
    // The wait is taken from the clip itself: a clip of 0.5 seconds puts the base hide off by 0.5
    // seconds. Without an animator or that clip, or when the animation is skipped, the base hide
    // runs straight away.
    if (const auto* clip = _animator->FindClip(ClosingAnimationName)) {
      _pendingHide = StartRoutine(HideAfter(clip->length));
      return;
    }
  }
  ShopDetailsWindow::StartHideAnimation(skipAnimation);
}

void OfferPackDetailsWindow::StartShowAnimation() {
  // Otherwise a hide begun by the last close would run out and hide the window just shown.
  StopPendingHide();
  ShopDetailsWindow::StartShowAnimation();
}

void OfferPackDetailsWindow::StopPendingHide() {
  if (_pendingHide) StopRoutine(*std::exchange(_pendingHide, std::nullopt));
}

engine::Routine OfferPackDetailsWindow::HideAfter(float seconds) {
  co_yield engine::WaitForSeconds{seconds};
  // The routine forgets its own handle first, as nothing is pending any more and a later
  // StopPendingHide must not stop a finished routine.
  _pendingHide.reset();
  // The base version must be named: the override here would set the trigger and start another
  // wait, again and again.
  ShopDetailsWindow::StartHideAnimation(false);
}

void OfferPackDetailsInstaller::InstallBindings() {
  auto window = Quellbay::Utils::Filled(_offerPackDetailsWindow, "OfferPackDetailsInstaller", "_offerPackDetailsWindow");
  // The lambda holds the window by shared pointer, so the binding does not depend on the installer
  // staying alive. As a single binding it injects the window once, and later resolves get the same
  // window.
  Container()
      .Bind<OfferPackDetailsWindow>()
      .FromMethod([window](platform::di::InjectContext& context) { return Injected(*context.Container, window); })
      .AsSingle();
}

}  // namespace game::features::shop
