/*
 * Mirrors inventory changes into reactive values: card changes pass through the inventory's
 * reactive card dictionary into one latest-change property, and currency changes arrive through
 * its events into two others.
 */
#include "game/player_state/inventory_trackers.h"

namespace game::player_state {

InventoryCardsTracker::InventoryCardsTracker(std::shared_ptr<UserInventory> userInventory)
    : _userInventory(std::move(userInventory)) {
  const auto cards = _userInventory->GetReactiveTypeDictionary(ItemType::Card);
  // A replacement equal to the old value is dropped. The lambda captures this, so the subscription
  // sits in _disposables, which the destructor disposes before the members go.
  _disposables.Add(cards->ObserveReplace()
                       .Where([](const auto& change) { return !(change.OldValue == change.NewValue); })
                       .Subscribe([this](const auto& change) { _cardAmount.SetValue(change.NewValue); }));
  _disposables.Add(cards->ObserveAdd().Subscribe([this](const auto& added) { _cardAmount.SetValue(added.Value); }));
}

InventoryCurrencyTracker::InventoryCurrencyTracker(const std::shared_ptr<UserInventory>& userInventory)
    : _softCurrency(std::make_shared<platform::reactive::ReactiveProperty<int32_t>>(userInventory->GetSoftCurrency())),
      _hardCurrency(std::make_shared<platform::reactive::ReactiveProperty<int32_t>>(userInventory->GetHardCurrency())) {
  // Captures the shared property instead of this: the handler is never removed, so it may run
  // after the tracker is destroyed and still needs a live target.
  userInventory->OnSoftCurrencyChanged += [soft = _softCurrency](int32_t amount) { soft->SetValue(amount); };
  userInventory->OnHardCurrencyChanged += [hard = _hardCurrency](int32_t amount) { hard->SetValue(amount); };
}

void InventoryTrackersInstaller::InstallBindings() {
  Container().BindInterfacesAndSelfTo<InventoryCardsTracker>().AsSingle();
  Container().BindInterfacesAndSelfTo<InventoryCurrencyTracker>().AsSingle();
}

}  // namespace game::player_state
