#pragma once
// What modules below the cards feature read of it: the equipped lure of the
// current area, the player's rods, the one lookup of a lure card, and the
// upgrade check, the upgrade and its events. The cards feature implements
// them.
#include <functional>
#include <memory>
#include <vector>

#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/cards/rod_card_data.h"
#include "platform/async/task.h"
#include "platform/reactive/reactive_dictionary.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {

using LureCardDictionary = platform::reactive::IReadOnlyReactiveDictionary<int16_t, LureCardPtr>;
using RodCardDictionary = platform::reactive::IReadOnlyReactiveDictionary<int16_t, RodCardPtr>;

// Every lure card by lure id, in the card table's order.
class ILureCardsData {
 public:
  virtual ~ILureCardsData() = default;
  virtual const LureCardDictionary& Lures() const = 0;
};

// The player's rod records by rod id.
class IRodCardsData {
 public:
  virtual ~IRodCardsData() = default;
  virtual const RodCardDictionary& Rods() const = 0;
};

// The live lure cards of one area; the same dictionary for every request.
class ILocationLureCardsData {
 public:
  virtual ~ILocationLureCardsData() = default;
  virtual const LureCardDictionary& GetLocationLures(int32_t location) = 0;
};

// The current area's lure cards whose next upgrade can be paid now.
class IUpgradeableLocationLureCardsData {
 public:
  virtual ~IUpgradeableLocationLureCardsData() = default;
  virtual const LureCardDictionary& UpgradeableLocationLures() const = 0;
};

class IEquippedLureCardsData {
 public:
  virtual ~IEquippedLureCardsData() = default;
  // The lure card equipped in the current area; null for none.
  virtual const platform::reactive::IReadOnlyReactiveProperty<LureCardPtr>& EquippedLure() const = 0;
};

// The rod equipped in the current area, and the steps of it the fight reads.
class IEquippedRodCardsData {
 public:
  virtual ~IEquippedRodCardsData() = default;
  // Null while the current area has no equipped rod.
  virtual const platform::reactive::IReadOnlyReactiveProperty<RodCardPtr>& EquippedRod() const = 0;
  // The equipped rod's current reel and line steps; zero values with no rod.
  RodReelUpgrade GetCurrentReelUpgrade() const {
    const auto rod = EquippedRod().Value();
    return rod ? rod->GetCurrentReelUpgrade() : RodReelUpgrade{};
  }
  RodLineUpgrade GetCurrentLineUpgrade() const {
    const auto rod = EquippedRod().Value();
    return rod ? rod->GetCurrentLineUpgrade() : RodLineUpgrade{};
  }
};

class ICardsSystem {
 public:
  virtual ~ICardsSystem() = default;
  // Builds every lure card, then follows the inventory.
  virtual platform::async::Task<void> FetchCards() = 0;
  // Never null: an unknown id gives the default card with a warning.
  virtual LureCardPtr GetLureCardById(int16_t lureId) = 0;
  // A card item stands for its lure; a rod id is an InvalidOperationException.
  virtual LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) = 0;
};

class ICardsUpgradeSystem {
 public:
  virtual ~ICardsUpgradeSystem() = default;
  platform::Event<> OnCardUpgraded;
  platform::Event<const LureCardPtr&> OnCardLureUpgraded;

  // Completes with the rebuilt card, or, after `onFailed`, with the card as it
  // stood when the upgrade failed.
  virtual platform::async::Task<LureCardPtr> UpgradeLureCard(LureCardPtr card, std::function<void()> onFailed) = 0;
  virtual platform::async::Task<RodCardPtr> UpgradeRodCard(RodCardPtr card, std::function<void()> onFailed) = 0;
  virtual platform::async::Task<void> CheckMultipleLureCardsForAutoUpgradeAsync(std::vector<LureCardPtr> cards) = 0;
  virtual platform::async::Task<void> CheckMultipleRodCardsForAutoUpgrade(std::vector<RodCardPtr> cards) = 0;
  virtual platform::async::Task<void> CheckLureCardForAutoUpgradeAsync(LureCardPtr card) = 0;
  virtual platform::async::Task<void> CheckRodCardForAutoUpgradeAsync(RodCardPtr card) = 0;
  virtual bool CanPurchaseUpgrade(const LureCardData& card) const = 0;
  virtual bool HasEnoughCards(const LureCardData& card) const = 0;
  virtual bool CanPurchaseUpgrade(const RodCardData& card) const = 0;
};

}  // namespace game::player_state
