/*
 * Builds shop tiles for a test and holds their sprite requests open until the test decides how
 * they end. SetUp binds the controlled providers, the inventory and the localisation into a
 * container, and Make has the factory create a tile from a fresh template. The tile's picture
 * requests then queue up in two load lists, where the test finishes or fails them by index. The
 * effect of an ended load appears once the frame loop has run, so checks go through Shows or step
 * the frames themselves. TearDown ends what is still open and steps the loop before the members
 * go.
 */
#pragma once
// Shop tiles as the shop tab makes them: a copy of the section's template
// made by the tile factory over a container that holds a real inventory and
// localisation, pictures the test finishes one by one, fresh lure cards and
// a routine host for the countdowns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/shop/views/shop_item_layouts.h"
#include "game/features/shop/views/shop_item_views.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/shop_items.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::features::shop::testing {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::ShopItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using player_state::OfferShopItemModel;
using player_state::PriceType;
using player_state::ShopItemModel;
using SpritePtr = std::shared_ptr<engine::Sprite>;

// Loads the test ends by hand, in any order.
template <class TKey>
struct SpriteLoads {
  // The key stays beside the completion so that a test can check what the tile asked for.
  struct Load {
    TKey key;
    platform::async::TaskCompletionSource<SpritePtr> completion;
  };
  // The returned task stays pending until Finish, Fail or EndAll reaches its entry. Indices follow
  // the order of the requests, so the newest load is at size() - 1.
  platform::async::Task<SpritePtr> Start(TKey key) {
    loads.push_back({std::move(key), {}});
    return loads.back().completion.Task();
  }
  void Finish(size_t index, const std::string& name) {
    // The sprite's name is what Shows later compares. An index past the end throws from at() and
    // so fails the test.
    loads.at(index).completion.SetResult(std::make_shared<engine::Sprite>(name, engine::Vector2{10, 10}));
  }
  void Fail(size_t index) {
    loads.at(index).completion.TrySetException(std::make_exception_ptr(platform::KeyNotFoundException("no such sprite")));
  }
  // A pending load holds its tile: every load ends before the test does.
  void EndAll() {
    // Passes over loads that a test has already ended, hence the Try form. A null result is a
    // picture that came back empty, not an error, so a redraw waiting for it goes on. The loop
    // needs continuations to run later on the frame loop: one that started a new load in here
    // would grow the vector during the walk.
    for (auto& load : loads) load.completion.TrySetResult(nullptr);
  }
  std::vector<Load> loads;
};

class ControlledItemSprites final : public da::ItemSpriteProvider {
 public:
  // The base gets null for its dependencies because the override below answers without them. Base
  // behaviour that needs them can't be used through this class.
  ControlledItemSprites() : ItemSpriteProvider(nullptr, nullptr, nullptr, nullptr) {}
  platform::async::Task<SpritePtr> GetAssetAsync(ItemTypeItemId key) override { return loads.Start(key); }
  SpriteLoads<ItemTypeItemId> loads;
};

class ControlledShopItemSprites final : public da::ShopItemSpriteProvider {
 public:
  ControlledShopItemSprites() : ShopItemSpriteProvider(nullptr) {}
  platform::async::Task<SpritePtr> GetAssetAsync(da::ShopItemKey key) override { return loads.Start(std::move(key)); }
  SpriteLoads<da::ShopItemKey> loads;
};

// An item of `section` priced `price` of `currency`.
inline std::shared_ptr<ShopItemModel> PricedItem(std::shared_ptr<ShopItemModel> item, ShopItemType section, std::string name,
                                                 std::vector<ItemValue> payload, PriceType currency, int32_t price) {
  // Fills in the object it was given and returns the same pointer, so a derived model keeps its
  // type behind the caller's own pointer.
  item->Category = section;
  item->Name = std::move(name);
  item->Payload = std::move(payload);
  item->Price.Type = currency;
  item->Price.Value = player_state::FixedDecimal::FromInt(price);
  return item;
}
inline std::shared_ptr<ShopItemModel> Item(ShopItemType section, std::string name, std::vector<ItemValue> payload,
                                           int32_t softPrice) {
  return PricedItem(std::make_shared<ShopItemModel>(), section, std::move(name), std::move(payload), PriceType::Soft,
                    softPrice);
}
inline std::shared_ptr<OfferShopItemModel> Offer(std::string name, float discount, int32_t softPrice = 10) {
  auto offer = std::make_shared<OfferShopItemModel>();
  // The result is dropped on purpose: it is a base pointer to the object `offer` already holds,
  // and the discount can be set only through the derived type.
  PricedItem(offer, ShopItemType::Offers, std::move(name), {ItemValue(CurrencyItemType::Soft, 500)}, PriceType::Soft,
             softPrice);
  offer->Discount = discount;
  return offer;
}

class ShopItemViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
    container->Bind<player_state::UserInventory>().FromInstance(inventory);
    // Bound under the base type, since that is the type the container is asked for.
    container->Bind<da::ItemSpriteProvider>().FromInstance(std::static_pointer_cast<da::ItemSpriteProvider>(itemSprites));
    container->Bind<da::ShopItemSpriteProvider>().FromInstance(
        std::static_pointer_cast<da::ShopItemSpriteProvider>(shopItemSprites));
    container->Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
    container->Bind<player_state::ICardsSystem>().FromInstance(
        std::static_pointer_cast<player_state::ICardsSystem>(std::make_shared<player_state::testing::FakeCardsSystem>()));
    // Provides the factory that Make resolves.
    BindShopItemViewFactory(*container);
  }
  void TearDown() override {
    // Ending the loads only queues their continuations; the two frames below let them run while
    // the container, the log and the tiles' services still exist.
    itemSprites->loads.EndAll();
    shopItemSprites->loads.EndAll();
    frames.Step(2);
  }

  // The tab's copy of the section's template for `item`, shown.
  template <class TView>
  std::shared_ptr<TView> Make(ShopItemType section, std::shared_ptr<ShopItemModel> item,
                              const nlohmann::json& designerValues = {{"_priceCurrencylessFormat", "[{0}]"}}) {
    // Kept for the whole test, so that a test can compare the copy's parts with those of its
    // template.
    templates.push_back(MakeShopItemViewTemplate(section, designerValues));
    // The item may be null, which gives a tile without data.
    auto view = container->Resolve<ShopItemView::PlaceholderFactory>()->Create(templates.back(), std::move(item));
    view->gameObject().SetActive(true);
    auto typed = std::dynamic_pointer_cast<TView>(view);
    // A function that returns a value can't use ASSERT, so a wrong view type records a failure and
    // returns null. Callers that go on to use the view should assert on it first.
    EXPECT_TRUE(typed) << "the tile of section " << static_cast<int>(section) << " holds another view";
    return typed;
  }
  // Sets the balance and does not add to it: SetSoft(100) followed by SetSoft(99) leaves 99.
  void SetSoft(int32_t amount) { inventory->UpdateItemCount({ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Soft)}, amount); }
  std::vector<std::string> Errors() const { return log->Texts(engine::LogType::Error); }
  static std::string SpriteName(const std::shared_ptr<platform::ui::Image>& image) {
    return image->sprite() ? image->sprite()->name() : "";
  }
  // Continuations of finished loads run on the frame loop.
  bool Shows(const std::shared_ptr<platform::ui::Image>& image, const std::string& name) {
    // Gives up after 10 frames and returns false, so a picture that never arrives fails the check
    // and does not hang the test.
    return frames.StepUntil([&] { return SpriteName(image) == name; }, 10);
  }

  // Members are built in this order and destroyed in reverse, so the preferences and the frame
  // loop are in place before the inventory and the host are made, and are still there when those
  // go.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>();
  // A real inventory with null for everything but the binding; the rig uses it only to hold and
  // change item counts.
  std::shared_ptr<player_state::UserInventory> inventory = std::make_shared<player_state::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  std::shared_ptr<ControlledItemSprites> itemSprites = std::make_shared<ControlledItemSprites>();
  std::shared_ptr<ControlledShopItemSprites> shopItemSprites = std::make_shared<ControlledShopItemSprites>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host =
      engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  std::vector<std::shared_ptr<engine::GameObject>> templates;
};

}  // namespace game::features::shop::testing
