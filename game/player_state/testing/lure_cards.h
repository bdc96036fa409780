#pragma once
// Lure cards for tests of the modules that read them: a record with only the
// values a test names, and an equipped lure the test sets.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/player_state/cards/cards_faces.h"

namespace game::player_state::testing {

inline LureCardPtr MakeLureCard(int16_t itemId, int32_t level = 1, LureUpgradeInfo upgrade = {}, int32_t locationId = 1) {
  return std::make_shared<const LureCardData>(0, itemId, ItemRarity::Common, "", "", "", "", level > 0, level < 1, level,
                                              locationId, nullptr, upgrade.Progress, std::to_string(level), "", upgrade,
                                              LureStatsRange{}, LureHighScoresInfo{}, LureFishingZoneInfo{});
}

class FakeEquippedLureCardsData final : public IEquippedLureCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<LureCardPtr>& EquippedLure() const override { return Lure; }
  platform::reactive::ReactiveProperty<LureCardPtr> Lure{nullptr};
};

// The lure cards of each area, filled by the test.
class FakeLocationLureCardsData final : public ILocationLureCardsData {
 public:
  using Lures = platform::reactive::ReactiveDictionary<int16_t, LureCardPtr>;
  const LureCardDictionary& GetLocationLures(int32_t location) override { return Of(location); }
  Lures& Of(int32_t location) {
    auto& lures = _lures[location];
    if (!lures) lures = std::make_unique<Lures>();
    return *lures;
  }

 private:
  std::map<int32_t, std::unique_ptr<Lures>> _lures;
};

// The upgradeable lures the test puts in.
class FakeUpgradeableLocationLureCardsData final : public IUpgradeableLocationLureCardsData {
 public:
  const LureCardDictionary& UpgradeableLocationLures() const override { return Lures; }
  platform::reactive::ReactiveDictionary<int16_t, LureCardPtr> Lures;
};

// A fresh level-1 card of any lure asked for; builds nothing.
class FakeCardsSystem final : public ICardsSystem {
 public:
  platform::async::Task<void> FetchCards() override { co_return; }
  LureCardPtr GetLureCardById(int16_t lureId) override { return MakeLureCard(lureId); }
  LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override { return MakeLureCard(id.ItemId); }
};

// Lures in `affordable` can be upgraded; upgrades send nothing and return the
// card; the events are raised by the test.
class FakeCardsUpgradeSystem : public ICardsUpgradeSystem {
 public:
  platform::async::Task<LureCardPtr> UpgradeLureCard(LureCardPtr card, std::function<void()>) override {
    co_return card;
  }
  platform::async::Task<RodCardPtr> UpgradeRodCard(RodCardPtr card, std::function<void()>) override { co_return card; }
  platform::async::Task<void> CheckMultipleLureCardsForAutoUpgradeAsync(std::vector<LureCardPtr>) override { co_return; }
  platform::async::Task<void> CheckMultipleRodCardsForAutoUpgrade(std::vector<RodCardPtr>) override { co_return; }
  platform::async::Task<void> CheckLureCardForAutoUpgradeAsync(LureCardPtr) override { co_return; }
  platform::async::Task<void> CheckRodCardForAutoUpgradeAsync(RodCardPtr) override { co_return; }
  bool CanPurchaseUpgrade(const LureCardData& card) const override { return affordable.count(card.ItemId) != 0; }
  bool HasEnoughCards(const LureCardData& card) const override { return affordable.count(card.ItemId) != 0; }
  bool CanPurchaseUpgrade(const RodCardData&) const override { return false; }

  std::set<int16_t> affordable;
};

}  // namespace game::player_state::testing
