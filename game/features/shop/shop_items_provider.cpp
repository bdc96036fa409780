/*
 * Fills the shop's catalogue from two sources, the offers model and the shop configuration table.
 * FetchAllItems builds the full list, while a change of the offers only swaps the offer items and
 * keeps the configured ones already built. Both end in SetItems, which replaces the list and tells
 * its listeners.
 */
#include "game/features/shop/shop_items_provider.h"

#include <algorithm>

#include "game/features/shop/shop_catalogue.h"
#include "game/player_state/shop_items.h"
#include "libs/serializer/enum_decl.h"
#include "platform/engine/log_console.h"
#include "platform/system/format.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::features::shop {

namespace Grids = ::Common::Storage::GridStorageItems;
using player_state::ShopItemModel;
using player_state::ShopItemType;

namespace {

std::string KeyText(const player_state::ShopItemKey& key) {
  return platform::FormatText("({0}, {1})", Orvendal::EnumToString(key.Type), static_cast<int>(key.Index));
}

}  // namespace

ShopItemsProvider::ShopItemsProvider(std::shared_ptr<ShopModel> shopModel, std::shared_ptr<player_state::OffersModel> offersModel,
                                     std::shared_ptr<IPurchasesProvider> purchasesProvider)
    : _shopModel(std::move(shopModel)), _offersModel(std::move(offersModel)), _purchasesProvider(std::move(purchasesProvider)) {
  // Both handlers hold a bare this, so the destructor has to end the subscriptions.
  _subscriptions.push_back(_offersModel->LureOfferShopItemsUpdated.Add([this] { OnOffersUpdated(); }));
  _subscriptions.push_back(_offersModel->RegularOfferShopItemsUpdated.Add([this] { OnOffersUpdated(); }));
}

ShopItemsProvider::~ShopItemsProvider() {
  for (const auto& subscription : _subscriptions) subscription->Dispose();
}

void ShopItemsProvider::FetchAllItems() {
  // Shares the offer objects with the offers model, so an offer disabled there is disabled in the
  // catalogue too.
  std::vector<std::shared_ptr<ShopItemModel>> items(_offersModel->ShopItems.begin(), _offersModel->ShopItems.end());
  std::vector<std::pair<player_state::ShopItemKey, std::shared_ptr<const Grids::ShopConfigGRSI>>> rows;
  for (const auto& [key, row] : Grids::ShopConfigGSI::Instance()->Values())
    if (row && row->Enabled()) rows.emplace_back(key, row);
  // Sorts by Index alone, across all item types; rows with the same Index keep the table's order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first.Index < b.first.Index; });
  for (const auto& [key, row] : rows) {
    const auto& price = row->Price();
    // The try covers a single row, so one that throws is logged and left out while the rest are
    // still sold.
    try {
      // Checked before the model is built, so a row priced in something other than a currency gets
      // its own message and is skipped.
      if (!ShopItemModel::PriceFromItemValue(price)) {
        platform::engine::EngineLog::LogError(platform::FormatText(
            "Shop item {0} is priced in an item that is not a currency; it is not sold", KeyText(key)));
        continue;
      }
      items.push_back(std::make_shared<ShopItemModel>(key, *row));
    } catch (const std::exception& error) {
      platform::engine::EngineLog::LogError(
          platform::FormatText("Shop item {0} is not sold: {1}", KeyText(key), std::string(error.what())));
    }
  }
  _shopModel->SetItems(std::move(items));
}

void ShopItemsProvider::OnOffersUpdated() {
  std::vector<std::shared_ptr<ShopItemModel>> items;
  // Drops the old offers by category, or they would stand beside their replacements. The current
  // ones are added after the kept items, whereas FetchAllItems puts them first.
  for (const auto& item : _shopModel->Items())
    if (item->Category != ShopItemType::Offers && item->Category != ShopItemType::Lures) items.push_back(item);
  items.insert(items.end(), _offersModel->ShopItems.begin(), _offersModel->ShopItems.end());
  _shopModel->SetItems(std::move(items));
}

}  // namespace game::features::shop
