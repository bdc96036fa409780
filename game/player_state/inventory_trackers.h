#pragma once
// The card amounts and the two currencies as reactive values, over the
// inventory's trackers and events; the card services read them.
#include <memory>

#include "game/player_state/user_inventory.h"
#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::player_state {

class IInventoryCardsTracker {
 public:
  virtual ~IInventoryCardsTracker() = default;
  // The latest changed card; kind None, id 0, value 0 until one changes.
  virtual const platform::reactive::IReadOnlyReactiveProperty<ItemValue>& CardAmount() const = 0;
  virtual void BuyCardUpgradeLocal(ItemType itemType, int16_t itemId, int16_t cardId, int32_t cardsSpent,
                                   int32_t softCurrencySpent, int32_t hardCurrencySpent) = 0;
};

class InventoryCardsTracker final : public IInventoryCardsTracker, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<UserInventory>;
  using Interfaces = platform::di::Contracts<IInventoryCardsTracker, platform::IDisposable>;

  // Cards already stored are not replayed.
  explicit InventoryCardsTracker(std::shared_ptr<UserInventory> userInventory);
  ~InventoryCardsTracker() override { Dispose(); }

  const platform::reactive::IReadOnlyReactiveProperty<ItemValue>& CardAmount() const override { return _cardAmount; }
  void BuyCardUpgradeLocal(ItemType itemType, int16_t itemId, int16_t cardId, int32_t cardsSpent,
                           int32_t softCurrencySpent, int32_t hardCurrencySpent) override {
    _userInventory->BuyCardUpgradeLocal(itemType, itemId, cardId, cardsSpent, softCurrencySpent, hardCurrencySpent);
  }
  void Dispose() override { _disposables.Dispose(); }

 private:
  platform::reactive::ReactiveProperty<ItemValue> _cardAmount{ItemValue(ItemType::None, int16_t{0}, int32_t{0})};
  std::shared_ptr<UserInventory> _userInventory;
  platform::CompositeDisposable _disposables;
};

class IInventoryCurrencyTracker {
 public:
  virtual ~IInventoryCurrencyTracker() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SoftCurrency() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& HardCurrency() const = 0;
};

class InventoryCurrencyTracker final : public IInventoryCurrencyTracker {
 public:
  using Dependencies = platform::di::Deps<UserInventory>;
  using Interfaces = platform::di::Contracts<IInventoryCurrencyTracker>;

  // Starts at the stored amounts; its handlers stay with the inventory.
  explicit InventoryCurrencyTracker(const std::shared_ptr<UserInventory>& userInventory);

  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SoftCurrency() const override { return *_softCurrency; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& HardCurrency() const override { return *_hardCurrency; }

 private:
  std::shared_ptr<platform::reactive::ReactiveProperty<int32_t>> _softCurrency;
  std::shared_ptr<platform::reactive::ReactiveProperty<int32_t>> _hardCurrency;
};

// Binds both trackers, one shared instance each, to themselves and their
// interfaces, created on first resolution.
class InventoryTrackersInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::player_state
