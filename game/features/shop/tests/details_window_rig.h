#pragma once
// The details windows as a shop tab makes them: copies of the laid-out
// templates injected from a container that holds the shop's services, the
// three purchased-item presenters of the scene, a resources bar, pictures
// that load at once, reward cards that the test reads and a fly service
// that records what it was asked to fly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/chests_service.h"
#include "game/features/shop/tests/shop_fixture.h"
#include "game/features/shop/views/purchased_item_presenters.h"
#include "game/features/shop/views/shop_details_layouts.h"
#include "game/features/shop/views/shop_details_windows.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/resources_bar.h"
#include "game/ui/chest_contents/chest_content_model.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/testing/chest_info_sprites.h"
#include "game/ui/testing/recording_flights.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::features::shop::testing {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;
using player_state::PriceType;

inline std::shared_ptr<engine::Sprite> SpriteNamed(const std::string& name) {
  return std::make_shared<engine::Sprite>(name, engine::Vector2{8, 8});
}

// The item's sprite id; "missing" fails as a missing picture does.
class InstantShopSprites final : public da::ShopItemSpriteProvider {
 public:
  InstantShopSprites() : ShopItemSpriteProvider(nullptr) {}
  platform::async::Task<da::SpritePtr> GetAssetAsync(da::ShopItemKey key) override {
    if (key->SpriteId == "missing")
      return platform::async::Task<da::SpritePtr>::FromException(
          std::make_exception_ptr(platform::KeyNotFoundException("no such sprite")));
    return platform::async::Task<da::SpritePtr>::FromResult(SpriteNamed(key->SpriteId));
  }
};

class InstantItemSprites final : public da::ItemSpriteProvider {
 public:
  InstantItemSprites() : ItemSpriteProvider(nullptr, nullptr, nullptr, nullptr) {}
  platform::async::Task<da::SpritePtr> GetAssetAsync(ItemTypeItemId key) override {
    return platform::async::Task<da::SpritePtr>::FromResult(SpriteNamed("item_" + std::to_string(key.ItemId)));
  }
};

// Counts the lure records asked for, which is how often a lure window drew.
class CountingLureCards final : public player_state::ICardsSystem {
 public:
  platform::async::Task<void> FetchCards() override { co_return; }
  player_state::LureCardPtr GetLureCardById(int16_t lureId) override { return player_state::testing::MakeLureCard(lureId); }
  player_state::LureCardPtr GetLureData(const ItemTypeItemId& id) override {
    ++lookups;
    return player_state::testing::MakeLureCard(id.ItemId);
  }
  int lookups = 0;
};

// The real summaries, and the chests asked for.
class RecordingContents final : public ui::ChestContentModelFactory {
 public:
  using ChestContentModelFactory::ChestContentModelFactory;
  ui::ChestContentModel Create(int chestId) override {
    asked.push_back(chestId);
    return ChestContentModelFactory::Create(chestId);
  }
  std::vector<int> asked;
};

// Reward cards on objects of their own, as the card factory's copies are.
class RewardCards final : public ItemsListPurchasedItemPresenter::CardFactory {
 public:
  std::shared_ptr<ui::LevelUpRewardCardController> Create(ItemTypeItemId item) override {
    auto object = engine::GameObject::Create("Card" + std::to_string(item.ItemId));
    object->AddComponent<engine::RectTransform>();
    auto card = object->AddComponent<ui::LevelUpRewardCardController>();
    card->_countText = object->AddComponent<platform::ui::Text>();
    made.push_back(item);
    return card;
  }
  std::vector<ItemTypeItemId> made;
};

class DetailsWindowTest : public ShopTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A window of `section` as its tab makes it from the template.
  std::shared_ptr<ShopDetailsWindow> MakeWindow(ShopItemType section, const nlohmann::json& values = nlohmann::json::object());
  static std::shared_ptr<ShopItemModel> Item(ShopItemType category, std::vector<ItemValue> payload, PriceType priceType = PriceType::Soft,
                                             int64_t price = 100, int16_t id = 1);
  static std::shared_ptr<OfferShopItemModel> Offer(std::vector<ItemValue> payload, float discount);
  // The coins' movers land each coin at once.
  void QuickCoins();
  // Shown, then given the item, as a window hands a purchase on.
  static void Present(IPurchasedItemPresenter& presenter, std::shared_ptr<ShopItemModel> item) {
    ui::ModelUpdaterUtils::ShowAndUpdate(presenter, std::move(item));
  }
  bool Shown(const engine::Component& view) const { return view.gameObject().activeSelf(); }

  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>();
  std::unique_ptr<ui::testing::CardViewServices> cardViews;
  std::shared_ptr<InstantShopSprites> shopSprites = std::make_shared<InstantShopSprites>();
  std::shared_ptr<InstantItemSprites> itemSprites = std::make_shared<InstantItemSprites>();
  std::shared_ptr<CountingLureCards> lureCards = std::make_shared<CountingLureCards>();
  std::shared_ptr<RecordingContents> contents;
  std::shared_ptr<RewardCards> rewardCards = std::make_shared<RewardCards>();
  std::shared_ptr<ui::testing::RecordingFlights> flights = std::make_shared<ui::testing::RecordingFlights>();
  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  std::shared_ptr<engine::GameObject> canvas;
  std::shared_ptr<ui::ResourcesModelViewController> bar;
  std::shared_ptr<ItemsListPurchasedItemPresenter> itemsList;
  std::shared_ptr<CurrencyPurchasedItemPresenter> coins;
  std::shared_ptr<chests::ChestsService> chestsService;
  std::shared_ptr<platform::Event<>> chestPopupClosed = std::make_shared<platform::Event<>>();
  std::shared_ptr<ChestPurchasedItemPresenter> chestPresenter;
  std::vector<std::shared_ptr<engine::GameObject>> templates;
};

}  // namespace game::features::shop::testing
