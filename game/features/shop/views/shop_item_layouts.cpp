/*
 * Builds the template objects from which the shop's tiles are copied. A registered address leads
 * to MakeShopItemViewTemplate, which picks the builder for the section. The builder creates a Tile
 * with the select area, buy button and price that all kinds share, adds the parts of its own kind,
 * and ends with Finish. The views read these parts through their public fields, so a part built
 * here but not assigned would stay unknown to them.
 */
#include "game/features/shop/views/shop_item_layouts.h"

#include <array>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/features/chests/views/layout_parts.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/features/shop/views/shop_item_views.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::shop {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using ::Common::Base::Types::Enums::ShopItemType;
using chests::layout::PartOn;
using chests::layout::UiObject;
using engine::GameObject;
using engine::Transform;

// Used when the designer values have no "_size".
constexpr engine::Vector2 DefaultTileSize{260, 340};

// The designer's settings for one tile, with defaults for what may be left out. The price format
// matters to currencies and offers only; the other builders ignore it.
struct TileTuning {
  engine::Vector2 Size = DefaultTileSize;
  std::string PriceCurrencylessFormat = "{0}";

  // Reads the optional size and, if currencyless is true, the required price format. For example,
  // {"_size": [300, 400]} gives a booster tile of 300 by 400 and leaves its format at "{0}".
  static TileTuning FromJson(const nlohmann::json& values, bool currencyless) {
    TileTuning tuning;
    // Values that are no JSON object, null included, count as having no keys: a booster gets the
    // defaults, while a currency or offer fails because its format is required.
    if (!values.is_object()) {
      if (currencyless) throw platform::FormatException("the key \"_priceCurrencylessFormat\" is missing");
      return tuning;
    }
    if (values.contains("_size")) {
      const auto size = platform::assets::DesignerValue<std::array<float, 2>>(values, "_size");
      tuning.Size = {size[0], size[1]};
    }
    // Read without a contains check, unlike the size, because this key has no fallback for these
    // sections.
    if (currencyless) tuning.PriceCurrencylessFormat = platform::assets::DesignerValue<std::string>(values, "_priceCurrencylessFormat");
    return tuning;
  }
};

// The template's root, which owns its parts, and its view.
template <class TView>
struct Tile {
  std::shared_ptr<GameObject> root;
  std::shared_ptr<TView> view;

  // The select area behind everything and the buy button, its label the price.
  Tile(const std::string& name, const TileTuning& tuning) : root(GameObject::CreateTemplate(name)) {
    // The size goes on the root; the parts below are its children.
    root->AddComponent<engine::RectTransform>()->SetSizeDelta(tuning.Size);
    view = root->AddComponent<TView>();
    // A plain pointer is enough, since root holds the object for as long as the Tile exists.
    auto* at = &root->transform();
    view->_selectButton = PartOn<widgets::Button>("SelectArea", at);
    view->_selectButton->gameObject().template AddComponent<widgets::Image>();
    view->_buyButton = PartOn<widgets::Button>("BuyButton", at);
    // The price hangs under the buy button and not under the root, so it moves and hides with the
    // button. This field comes from TextsShopItemView, so TView has to derive from that class.
    view->_priceText = PartOn<widgets::Text>("Price", &view->_buyButton->transform());
  }
  // Inactive until the shop tab has given the copy its item.
  std::shared_ptr<GameObject> Finish() {
    root->SetActive(false);
    return root;
  }
};

// Name, picture and amount.
void Texts(TextsShopItemView& view) {
  // The price is not made here, because the Tile constructor has already placed it on the buy
  // button.
  auto* at = &view.transform();
  view._nameText = PartOn<widgets::Text>("Name", at);
  view._thumbnail = PartOn<widgets::Image>("Thumbnail", at);
  view._amountText = PartOn<widgets::Text>("Amount", at);
}

// The caller decides whether the countdown starts visible: a currency tile passes false, an offer
// tile true.
std::shared_ptr<OfferTrackingTimer> Timer(Transform* parent, bool active) {
  auto timer = PartOn<OfferTrackingTimer>("Timer", parent, active);
  timer->_timerText = PartOn<widgets::Text>("Text", &timer->transform());
  return timer;
}

std::shared_ptr<GameObject> BoosterTile(const TileTuning& tuning) {
  Tile<BoosterShopItemView> tile("ShopItemBooster", tuning);
  auto& view = tile.view;
  Texts(*view);
  return tile.Finish();
}

std::shared_ptr<GameObject> PackTile(const TileTuning& tuning) {
  Tile<PackShopItemView> tile("ShopItemPack", tuning);
  auto& view = tile.view;
  Texts(*view);
  return tile.Finish();
}

std::shared_ptr<GameObject> CurrencyTile(const TileTuning& tuning) {
  Tile<PurchaseShopItemView> tile("ShopItemCurrency", tuning);
  auto& view = tile.view;
  Texts(*view);
  // The format is stored on the template's view, and the view's copy constructor carries it into
  // each copy.
  view->_priceCurrencylessFormat = tuning.PriceCurrencylessFormat;
  view->_timer = Timer(&view->transform(), false);
  return tile.Finish();
}

std::shared_ptr<GameObject> OfferTile(const TileTuning& tuning) {
  Tile<OfferShopItemView> tile("ShopItemOffer", tuning);
  auto& view = tile.view;
  Texts(*view);
  view->_priceCurrencylessFormat = tuning.PriceCurrencylessFormat;
  view->_timer = Timer(&view->transform(), true);
  view->_discountRoot = UiObject("Discount", &view->transform(), false);
  view->_discountText = PartOn<widgets::Text>("Text", &view->_discountRoot->transform());
  return tile.Finish();
}

// Does not call Texts, since the card stands in for name and picture. _nameText and _thumbnail
// therefore stay null on this tile, and code that uses them has to allow for that.
std::shared_ptr<GameObject> LureTile(const TileTuning& tuning) {
  Tile<LureShopItemView> tile("ShopItemLure", tuning);
  auto& view = tile.view;
  auto* at = &view->transform();
  view->_amountText = PartOn<widgets::Text>("Amount", at);
  auto card = UiObject("LureCard", at);
  auto cardView = ui::BuildLureCardView(*card);
  // The tile's select area takes the taps.
  cardView->DisallowClickable();
  // cardView is empty after this move, so any further setup of the card belongs above this line.
  view->_lureCardView = std::move(cardView);
  view->_boughtLayout = UiObject("Bought", at, false);
  return tile.Finish();
}

}  // namespace

// The tuning is an argument of the builder call and so is read before the builder runs: a bad
// designer value throws before any tile object exists.
std::shared_ptr<GameObject> MakeShopItemViewTemplate(ShopItemType section, const nlohmann::json& designerValues) {
  const bool currencyless = section == ShopItemType::Currencies || section == ShopItemType::Offers;
  switch (section) {
    case ShopItemType::Boosters: return BoosterTile(TileTuning::FromJson(designerValues, currencyless));
    case ShopItemType::Packs: return PackTile(TileTuning::FromJson(designerValues, currencyless));
    case ShopItemType::Currencies: return CurrencyTile(TileTuning::FromJson(designerValues, currencyless));
    case ShopItemType::Offers: return OfferTile(TileTuning::FromJson(designerValues, currencyless));
    case ShopItemType::Lures: return LureTile(TileTuning::FromJson(designerValues, currencyless));
    default: break;
  }
  // Reached only through the default case, as each listed section returns its tile.
  throw platform::ArgumentOutOfRangeException("section");
}

// Each address is paired with its section here; a new kind of tile needs an entry in this table as
// well as a case in MakeShopItemViewTemplate.
void RegisterShopItemViewTemplates() {
  const std::pair<const char*, ShopItemType> tiles[] = {{"ShopItemBooster", ShopItemType::Boosters},
                                                        {"ShopItemPack", ShopItemType::Packs},
                                                        {"ShopItemCurrency", ShopItemType::Currencies},
                                                        {"ShopItemOffer", ShopItemType::Offers},
                                                        {"ShopItemLure", ShopItemType::Lures}};
  // The section is captured by value because the table is local and is gone by the time a template
  // is requested. The designer values arrive with that request, so nothing is parsed during
  // registration.
  for (const auto& [address, section] : tiles)
    platform::assets::Addressables::RegisterTemplate(
        address, [section = section](const nlohmann::json& values) { return MakeShopItemViewTemplate(section, values); });
}

}  // namespace game::features::shop
