/*
 * Turns confirmed game actions into journal entries. A recorder picks the amount, the cause and,
 * for an outlay, what it was spent on, then calls the central model. The model adds the current
 * inventory amount and location and appends the entry to the spending or earning collection.
 * Filtering belongs to the recorders, since the model appends whatever it is given.
 */
#include "game/player_state/currency_accounting.h"

#include <algorithm>

#include "game/player_state/cards/boosters_faces.h"

namespace game::player_state {

namespace {


ItemValue Soft(int32_t amount) { return ItemValue(CurrencyItemType::Soft, amount); }
ItemValue Hard(int32_t amount) { return ItemValue(CurrencyItemType::Hard, amount); }

// Soft and every price type not named here fall to PurchaseByCoins.
ActionType PurchaseAction(PriceType priceType) {
  switch (priceType) {
    case PriceType::Hard:
      return ActionType::PurchaseByBucks;
    case PriceType::NoCurrency:
      return ActionType::PurchaseByReal;
    default:
      return ActionType::PurchaseByCoins;
  }
}

// Chooses both the spend type and the kind of value held in Id, which readers must take out by the
// matching type. Item types without a case become Unknown with an empty string.
SpendData SpendDataOf(const ItemValue& item) {
  switch (item.Type) {
    case ItemType::Currency:
      return {SpendType::Currency, static_cast<CurrencyItemType>(item.Id)};
    case ItemType::Rod:
      return {SpendType::Rod, item.Id};
    case ItemType::Lure:
      return {SpendType::Lure, item.Id};
    case ItemType::Chests:
      return {SpendType::Chest, item.Id};
    case ItemType::Boosters:
      return {SpendType::Booster, player_state::BoostersExtensions::ParseAsBooster(item.Id)};
    default:
      return {SpendType::Unknown, std::string()};
  }
}

}  // namespace

void CurrencyAccountingModel::AccountSpentCurrency(ItemValue currency, ActionType actionType, SpendData spendData) {
  // The balance is read at this call, so whether it already includes the movement depends on when
  // the caller reports it.
  const int32_t total = _userInventory->GetInventoryAmount(currency.Type, currency.Id);
  _data->SpendingEntries().Add({currency, total, actionType, std::move(spendData), _locationsData->CurrentLocation().Value()});
}

void CurrencyAccountingModel::AccountEarnedCurrency(ItemValue currency, ActionType actionType) {
  const int32_t total = _userInventory->GetInventoryAmount(currency.Type, currency.Id);
  _data->EarningEntries().Add({currency, total, actionType, _locationsData->CurrentLocation().Value()});
}

void CurrencyRecorder::EarnCurrencies(const std::vector<ItemValue>& rewards, ActionType actionType, bool positiveOnly) const {
  for (const ItemValue& reward : rewards)
    if (reward.Type == ItemType::Currency && (!positiveOnly || reward.Value > 0)) _model->AccountEarnedCurrency(reward, actionType);
}

void ChestsCurrencyAccountingModel::OnChestAccelerated(const player_state::ChestData& chest) {
  // The id stored is the chest's Id, not its table row StorageId. The price is recorded without a
  // check for 0.
  _model->AccountSpentCurrency(Hard(chest.AcceleratePrice), ActionType::AccelerateDuelChest, {SpendType::Chest, chest.Id});
}

void CoreGameCurrencyAccountingModel::OnFishPulled(const FishRewards& rewards) {
  // A catch without gold leaves no entry.
  if (rewards.Gold < 1) return;
  _model->AccountEarnedCurrency(Soft(rewards.Gold),
                                _duelStateModel->IsInDuel().Value() ? ActionType::DuelFishing : ActionType::Fishing);
}

// A non-booster payload of three items bought for 100 leaves three spending entries of 100, so
// adding up entries does not give the amount paid.
void ShopCurrencyAccountingModel::OnItemBought(const ShopItemModel& shopItem) {
  const auto& price = shopItem.Price;
  const auto& payload = shopItem.Payload;
  // Free items and prices in other types skip the outlay but still reach the gains below.
  if (price.Value > FixedDecimal() && (price.Type == PriceType::Soft || price.Type == PriceType::Hard)) {
    // The fraction is dropped: a price of 4.75 is recorded as 4.
    const int32_t amount = price.Value.TruncateToInt();
    const ItemValue spent = price.Type == PriceType::Soft ? Soft(amount) : Hard(amount);
    const ActionType action = PurchaseAction(price.Type);
    // The empty check is needed because all_of is true for an empty range.
    const bool boosterPack =
        shopItem.Category == ShopItemType::Packs && !payload.empty() &&
        std::all_of(payload.begin(), payload.end(), [](const ItemValue& item) { return item.Type == ItemType::Boosters; });
    if (boosterPack) {
      // A pack holding nothing but boosters gets one entry under the shop item's name instead of
      // one per booster.
      _model->AccountSpentCurrency(spent, action, {SpendType::Booster, shopItem.Name});
    } else if (payload.empty()) {
      _model->AccountSpentCurrency(spent, action, {SpendType::Unknown, std::string()});
    } else {
      // Each payload item with the full price: the analytics format counts per item.
      for (const ItemValue& item : payload) _model->AccountSpentCurrency(spent, action, SpendDataOf(item));
    }
  }

  // The cause follows the price unless the first payload item is a chest; later items are not
  // looked at.
  ActionType gain = PurchaseAction(price.Type);
  if (!payload.empty() && payload.front().Type == ItemType::Chests) {
    gain = shopItem.PurchaseType == PurchaseType::Free ? ActionType::DailyFreeLureChest : ActionType::ShopChest;
  }
  EarnCurrencies(shopItem.PurchasedItems, gain);
}

void UpgradeCurrencyAccountingModel::OnLureUpgradedInFishing(const LureCardData& cardData) {
  RecordPrice(cardData, _duelStateModel->IsDuelUiActive.Value() ? ActionType::DuelUpgrade : ActionType::FishingUpgrade);
}

void UpgradeCurrencyAccountingModel::RecordPrice(const LureCardData& cardData, ActionType actionType) const {
  // A card with both prices above 0 gives two entries that share this spend data.
  const SpendData spendData{SpendType::Lure, cardData.ItemId};
  if (cardData.UpgradeInfo.PreUpgradeSoftPrice > 0)
    _model->AccountSpentCurrency(Soft(cardData.UpgradeInfo.PreUpgradeSoftPrice), actionType, spendData);
  if (cardData.UpgradeInfo.PreUpgradeHardPrice > 0)
    _model->AccountSpentCurrency(Hard(cardData.UpgradeInfo.PreUpgradeHardPrice), actionType, spendData);
}

}  // namespace game::player_state
