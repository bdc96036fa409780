/*
 * Supplies small in-memory implementations of the interfaces that the configurators and event
 * factories depend on. Calls that would do work either finish without side effects or return fixed
 * values, so what a test sees comes from the events it raises and the fields it sets.
 * RigPlayerState gathers the readable sources in one object that the rig owns for its whole life
 * and binds again into each container. The location loader, upgrades and shop stay outside it
 * because they are remade on each restart.
 */
#pragma once
// The rig's stand-ins: the location loader, the upgrade and shop services
// reduced to their events, and the player-state sources the event
// factories read. Shared by the rig's units only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/shop_faces.h"
#include "game/player_state/cards/card_menu_analytics_data.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_analytics_data.h"
#include "game/player_state/testing/boosters.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/location_loading/location_loading_strategy.h"

namespace game::analytics::configurator_testing {

namespace ps = player_state;

class RigLocationLoading final : public services::location_loading::ILocationLoadingStrategy {
 public:
  // Returns the public member itself, so raising loaded from the rig reaches those who subscribed
  // through the interface.
  platform::Event<>& OnSceneLoaded() override { return loaded; }
  bool SceneLoaded() const override { return sceneLoaded; }
  void SetSceneLoaded(bool value) override { sceneLoaded = value; }
  int32_t LevelInProgress() const override { return level; }
  // Starts nothing: the result is a null task and the completion callback is not called. Code that
  // waits on the task or the callback cannot be driven through this fake.
  std::shared_ptr<startup::IProgressStateTask> LoadLevelAsync(int32_t, std::function<void()>, bool) override {
    return nullptr;
  }

  platform::Event<> loaded;
  // A plain flag, independent of the loaded event. A test that needs both must set the flag and
  // raise the event.
  bool sceneLoaded = false;
  int32_t level = 1;
};

// Only the upgrade event is raised here; the operations finish at once.
class RigUpgrades final : public ps::ICardsUpgradeSystem {
 public:
  // Hands back the card it was given, with its level unchanged, and ignores the callback. No
  // upgrade event follows from calling this; a test raises it on the rig's upgrades field.
  platform::async::Task<ps::LureCardPtr> UpgradeLureCard(ps::LureCardPtr card, std::function<void()>) override {
    co_return card;
  }
  platform::async::Task<ps::RodCardPtr> UpgradeRodCard(ps::RodCardPtr card, std::function<void()>) override {
    co_return card;
  }
  platform::async::Task<void> CheckMultipleLureCardsForAutoUpgradeAsync(std::vector<ps::LureCardPtr>) override { co_return; }
  platform::async::Task<void> CheckMultipleRodCardsForAutoUpgrade(std::vector<ps::RodCardPtr>) override { co_return; }
  platform::async::Task<void> CheckLureCardForAutoUpgradeAsync(ps::LureCardPtr) override { co_return; }
  platform::async::Task<void> CheckRodCardForAutoUpgradeAsync(ps::RodCardPtr) override { co_return; }
  // The purchase and card-count checks accept any card, so a refused upgrade cannot be reproduced
  // with this fake.
  bool CanPurchaseUpgrade(const ps::LureCardData&) const override { return true; }
  bool HasEnoughCards(const ps::LureCardData&) const override { return true; }
  bool CanPurchaseUpgrade(const ps::RodCardData&) const override { return true; }
};

// Both operations complete without raising a shop event or changing the inventory, so a purchase
// has to be simulated by raising the event directly.
class RigShop final : public fishing::IShopService {
 public:
  platform::async::Task<> BuyItem(std::shared_ptr<ps::ShopItemModel>) override { co_return; }
  platform::async::Task<> ClaimFreeItem(std::shared_ptr<ps::ShopItemModel>) override { co_return; }
};


class RigCards final : public ps::ICardsSystem {
 public:
  platform::async::Task<void> FetchCards() override { co_return; }
  // Builds a card for whatever id is asked for, so a lookup does not fail for an unknown lure.
  ps::LureCardPtr GetLureCardById(int16_t lureId) override { return ps::testing::MakeLureCard(lureId); }
  ps::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override {
    // Only the item id counts. Two identifiers with different item types and the same ItemId, say
    // 4, both lead to a card for lure 4.
    return GetLureCardById(id.ItemId);
  }
};

class RigEquippedRod final : public ps::IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<ps::RodCardPtr>& EquippedRod() const override { return rod; }
  // Starts as null, meaning no rod is equipped until a test assigns one. EquippedRod exposes this
  // same property read-only, so later assignments are visible to holders of the reference.
  platform::reactive::ReactiveProperty<ps::RodCardPtr> rod{nullptr};
};

// Each counter is 0 whatever location, source or name is asked for, so a number derived from them
// does not grow between events.
class RigCounters final : public ps::ICardMenuAnalyticsData, public ps::IChestRewardAnalyticsData {
 public:
  int32_t GetLocationCounter(int32_t) const override { return 0; }
  int32_t GetGeneralCounter() const override { return 0; }
  int32_t GetSourceAndNameCounter(ps::ChestSource, const std::optional<std::string>&) const override { return 0; }
  int32_t GetSourceCounter(ps::ChestSource) const override { return 0; }
};

class RigDuelStart final : public ps::IDuelAnalyticsData {
 public:
  // The method has the same name as its return type, so inside the class the type must be written
  // with ps:: to be found. The value is the value-initialised one, the same on each call.
  ps::DuelStartSource DuelStartSource() const override { return ps::DuelStartSource{}; }
};


// The player-state sources the factories read; the same across restarts.
struct RigPlayerState {
  // These members are created with the struct and shared with the container by pointer. Changing
  // the object a pointer refers to is seen at once; replacing the pointer is seen only after the
  // next Restart binds it.
  std::shared_ptr<ps::testing::FakeGameBalancingProvider> balancing = std::make_shared<ps::testing::FakeGameBalancingProvider>();
  std::shared_ptr<ps::testing::FakeEquippedLureCardsData> equippedLure = std::make_shared<ps::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<RigEquippedRod> equippedRod = std::make_shared<RigEquippedRod>();
  std::shared_ptr<RigCards> cards = std::make_shared<RigCards>();
  std::shared_ptr<ps::testing::FakeBoostersService> boosters = std::make_shared<ps::testing::FakeBoostersService>();
  std::shared_ptr<RigCounters> counters = std::make_shared<RigCounters>();
  std::shared_ptr<RigDuelStart> duelStart = std::make_shared<RigDuelStart>();
  std::shared_ptr<ps::testing::FakeChestsService> chestEntries = std::make_shared<ps::testing::FakeChestsService>();
};

}  // namespace game::analytics::configurator_testing
