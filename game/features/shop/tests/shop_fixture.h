#pragma once
// The shop's services over a written store: the offers, the catalogue with
// its provider and purchasing, a real inventory, a shop gateway whose
// answers the test sets, a game session that counts invalidations, a device
// clock the test moves and a routine host on the frame loop.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/shop/offers_service.h"
#include "game/features/shop/purchases_storage_provider.h"
#include "game/features/shop/shop_catalogue.h"
#include "game/features/shop/shop_items_provider.h"
#include "game/features/shop/shop_service.h"
#include "game/networking/shop_networking.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/player_state/shop_items.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"

namespace game::player_state {
class UserInventory;
class ItemConsts;
class CustomFishValidator;
}  // namespace game::player_state
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::networking {
class ApiOperationHandlerBinding;
}

namespace game::features::shop::testing {

using nlohmann::json;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using Rarity = ::Common::Base::Types::Enums::ItemRarity;
using UserOfferDTO = ::Common::Protocol::Data::UserOfferDTO;
using LureOfferDTO = ::Common::Protocol::Data::LureOfferDTO;
using player_state::OfferShopItemModel;
using player_state::ShopItemModel;
using player_state::ShopItemType;
using Strings = std::vector<std::string>;
using services::balancing::testing::Rows;

// Answers each shop call with what the test set: a result, or the error
// when one is set; records the calls.
class ScriptedShopNetworking final : public networking::IShopNetworking {
 public:
  platform::async::Task<std::vector<LureOfferDTO>> GetLureOffers() override;
  platform::async::Task<std::vector<UserOfferDTO>> GetUserOffers() override;
  platform::async::Task<std::vector<ItemValue>> BuyShopItem(int16_t storageId, ShopItemType category) override;
  platform::async::Task<void> BuyLureOffer(int16_t storageId) override;
  platform::async::Task<std::vector<LureOfferDTO>> UserLureOffersRegenerate() override;
  platform::async::Task<std::vector<ItemValue>> BuyRegularOffer(int16_t storageId, std::string receipt) override;

  std::vector<UserOfferDTO> userOffers;
  std::vector<LureOfferDTO> lureOffers;
  std::vector<ItemValue> granted;
  std::exception_ptr userOffersError, lureOffersError, purchaseError, regenerateError;
  Strings calls;
};

// "Offers 1": an item's section and id.
std::string ItemText(const ShopItemModel& item);

// Purchase rows: 1 a free offer, 2 an offer priced 1.99, 3 a disabled free
// offer, 4 a free offer ranked before 1; lures 1 and 2; the shipped lure
// prices by rarity (Common 100 soft). No shop-config rows unless given.
json ShopTables(const json& shopConfigRows = Rows({}));

class ShopTest : public services::balancing::testing::BalancingTest {
 protected:
  ShopTest();
  ~ShopTest() override;
  void SetUp() override;
  void TearDown() override;

  // Writes the tables and builds the services over them.
  void Build(const json& tables = ShopTables());

  static UserOfferDTO Offer(int16_t id, std::optional<int32_t> expireAt = std::nullopt, bool bought = false);
  static LureOfferDTO Lure(uint8_t index, int16_t lureId = 1, bool bought = false);
  static int32_t Now();
  void Advance(int32_t seconds);
  // Category and id of each offer item, "Offers 1".
  Strings OfferItems() const;
  Strings CatalogueItems() const;
  Strings EngineLines(platform::engine::LogType type) const;

  platform::engine::FrameDriver engine;
  // Noon, so the day's end is twelve hours away.
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 1, 1, 12, 0, 0));
  platform::ScopedDeviceClock clockScope{clock};
  platform::engine::ScopedLogCapture console;
  std::shared_ptr<platform::storage::MemoryPreferences> preferences = std::make_shared<platform::storage::MemoryPreferences>();
  platform::storage::ScopedPreferences preferencesScope{preferences};
  std::vector<std::exception_ptr> unhandled;

  std::shared_ptr<ScriptedShopNetworking> networking = std::make_shared<ScriptedShopNetworking>();
  std::shared_ptr<networking::testing::CountingGameSession> session =
      std::make_shared<networking::testing::CountingGameSession>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  std::shared_ptr<player_state::CustomFishValidator> validator;
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding;
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<PurchasesStorageProvider> purchases = std::make_shared<PurchasesStorageProvider>();
  std::shared_ptr<player_state::OffersModel> offersModel = std::make_shared<player_state::OffersModel>();
  std::shared_ptr<ShopService> shopService;
  std::shared_ptr<OffersService> offers;
  std::shared_ptr<ShopModel> shopModel = std::make_shared<ShopModel>();
  std::shared_ptr<ShopItemsProvider> itemsProvider;
};

}  // namespace game::features::shop::testing
