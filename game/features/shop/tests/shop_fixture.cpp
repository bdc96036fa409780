/*
 * Stands in for the shop backend and assembles the shop services a test runs against. Build loads
 * the tables and raises the storage-synced event, then constructs the inventory, shop service,
 * offers service and items provider, each from objects made before it. The gateway, the models and
 * the purchases provider are shared between those services, so a test sets answers in one place
 * and reads the outcome from the models or the recorded calls. SetUp has to run before Build,
 * which hands the routine host to the offers service. TearDown takes the services apart and fails
 * the test if an error reached the sink.
 */
#include "game/features/shop/tests/shop_fixture.h"

#include <fmt/format.h>

#include "game/networking/api_protocol.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/foundation/custom_date.h"
#include "libs/serializer/enum_decl.h"
#include "platform/async/cancellation.h"
#include "platform/async/error_sink.h"
#include "platform/engine/game_object.h"
#include "platform/engine/main_thread_queue.h"

namespace game::features::shop::testing {

using platform::async::Task;
using services::balancing::testing::ShippedRows;

Task<std::vector<LureOfferDTO>> ScriptedShopNetworking::GetLureOffers() {
  // Recorded before the error is looked at, so a failing call still shows up in the list.
  calls.push_back("GetLureOffers");
  if (lureOffersError) return Task<std::vector<LureOfferDTO>>::FromException(lureOffersError);
  return Task<std::vector<LureOfferDTO>>::FromResult(lureOffers);
}

Task<std::vector<UserOfferDTO>> ScriptedShopNetworking::GetUserOffers() {
  calls.push_back("GetUserOffers");
  if (userOffersError) return Task<std::vector<UserOfferDTO>>::FromException(userOffersError);
  return Task<std::vector<UserOfferDTO>>::FromResult(userOffers);
}

Task<std::vector<ItemValue>> ScriptedShopNetworking::BuyShopItem(int16_t storageId, ShopItemType category) {
  calls.push_back(fmt::format("BuyShopItem {} {}", storageId, Orvendal::EnumToString(category)));
  if (purchaseError) return Task<std::vector<ItemValue>>::FromException(purchaseError);
  return Task<std::vector<ItemValue>>::FromResult(granted);
}

Task<void> ScriptedShopNetworking::BuyLureOffer(int16_t storageId) {
  calls.push_back(fmt::format("BuyLureOffer {}", storageId));
  // Written as a coroutine, unlike its neighbours: awaiting the faulted task throws here and so
  // faults the returned task. Without an error the body just ends, and nothing from `granted` is
  // handed back.
  if (purchaseError) co_await Task<void>::FromException(purchaseError);
}

Task<std::vector<LureOfferDTO>> ScriptedShopNetworking::UserLureOffersRegenerate() {
  calls.push_back("UserLureOffersRegenerate");
  if (regenerateError) return Task<std::vector<LureOfferDTO>>::FromException(regenerateError);
  // Answers with the same list as GetLureOffers, so a test that wants different lures after a
  // regeneration has to change `lureOffers` before the call.
  return Task<std::vector<LureOfferDTO>>::FromResult(lureOffers);
}

Task<std::vector<ItemValue>> ScriptedShopNetworking::BuyRegularOffer(int16_t storageId, std::string receipt) {
  // The quotes keep an empty receipt visible: storage id 2 without a receipt is recorded as
  // "BuyRegularOffer 2 ''".
  calls.push_back(fmt::format("BuyRegularOffer {} '{}'", storageId, receipt));
  if (purchaseError) return Task<std::vector<ItemValue>>::FromException(purchaseError);
  return Task<std::vector<ItemValue>>::FromResult(granted);
}

json ShopTables(const json& shopConfigRows) {
  // Nested braces around a key and a value make a JSON object, so the name "Gift" is stored as
  // {"EN": "Gift"} and its description as {"EN": "Gift text"}.
  const auto purchase = [](const std::string& name, double price, bool enabled) {
    return json{{"Name", {{"EN", name}}}, {"Description", {{"EN", name + " text"}}}, {"Type", "Offer"},
                {"Resources", {"Chests,5,1", "Currency,2,50"}}, {"Price", price}, {"Enabled", enabled},
                {"Discount", 0.25}, {"SpriteId", "sprite_" + name}};
  };
  const auto offer = [](int priority) { return json{{"Priority", priority}}; };
  const auto lure = [](const std::string& name) {
    return json{{"Name", {{"EN", name}}}, {"Description", {{"EN", name + " text"}}}};
  };
  return {
      {"PurchaseGSI", Rows({{"1", purchase("Gift", 0, true)},
                            {"2", purchase("Priced", 1.99, true)},
                            {"3", purchase("Off", 0, false)},
                            {"4", purchase("First", 0, true)}})},
      {"OfferGSI", Rows({{"1", offer(2)}, {"2", offer(1)}, {"3", offer(1)}, {"4", offer(1)}})},
      {"LureGSI", Rows({{"1", lure("Red Spoon")}, {"2", lure("Silver Minnow")}})},
      {"ShopLureOfferGSI", ShippedRows("ShopLureOfferGSI", {})},
      {"ShopConfigGSI", shopConfigRows},
  };
}

ShopTest::ShopTest() = default;
ShopTest::~ShopTest() = default;

void ShopTest::SetUp() {
  BalancingTest::SetUp();
  // The sink captures this fixture, so TearDown has to replace it before the fixture is destroyed.
  platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  host = platform::engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
}

void ShopTest::TearDown() {
  // Users go before what they were given: the offers service holds the shop service and the
  // inventory, so both are released after it.
  itemsProvider.reset();
  offers.reset();
  shopService.reset();
  inventory.reset();
  // One more frame while the sink is still in place, so an error raised during it is collected and
  // counted below. A test that expects a stray error must clear `unhandled` before it ends.
  engine.Step();
  platform::async::SetErrorSink({});
  EXPECT_TRUE(unhandled.empty());
  BalancingTest::TearDown();
}

void ShopTest::Build(const json& tables) {
  Load(tables);
  auto facade = Facade();
  appEvents_->OnStorageSynced.Trigger();
  itemConsts = std::make_shared<player_state::ItemConsts>(appEvents_, facade);
  localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
      itemConsts, std::make_shared<services::localisation::StorageLocalisationProvider>(), facade,
      std::make_shared<services::localisation::MeasurementProvider>(), facade);
  validator = std::make_shared<player_state::CustomFishValidator>(itemConsts);
  binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  // The main thread runner is passed through the aliasing constructor with an empty owner: the
  // pointer is valid but owns nothing. The frame driver is a member of the fixture and must
  // outlive the inventory, which TearDown resets first.
  inventory = std::make_shared<player_state::UserInventory>(
      binding, facade, validator, appEvents_, std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  // An optional that holds an empty list, which is not the same as an absent one: the inventory is
  // told that there are no resources.
  inventory->UserResourcesItemsGot(std::optional<std::vector<::Common::Protocol::Data::ResourcesItemDTO>>(
      std::vector<::Common::Protocol::Data::ResourcesItemDTO>{}));
  // Both services get the same gateway, so `calls` holds their requests in one sequence.
  shopService = std::make_shared<ShopService>(purchases, networking);
  offers = std::make_shared<OffersService>(offersModel, shopService, purchases, networking, inventory, host, session);
  itemsProvider = std::make_shared<ShopItemsProvider>(shopModel, offersModel, purchases);
}

UserOfferDTO ShopTest::Offer(int16_t id, std::optional<int32_t> expireAt, bool bought) {
  UserOfferDTO offer;
  offer.OfferStorageId = id;
  offer.ExpireAt = expireAt;
  // Counted back from the clock at the time of this call, so a later Advance makes the purchase
  // older.
  if (bought) offer.BoughtAt = Now() - 60;
  return offer;
}

LureOfferDTO ShopTest::Lure(uint8_t index, int16_t lureId, bool bought) {
  LureOfferDTO offer;
  offer.Index = index;
  offer.Rarity = Rarity::Common;
  offer.LureId = lureId;
  offer.LureCount = 5;
  offer.CreatedAt = Now();
  if (bought) offer.BoughtAt = Now() - 60;
  return offer;
}

int32_t ShopTest::Now() { return Orvendal::Common::CustomDate::Now(); }

// Moves the clock and steps no frame; a test that waits for a routine also has to step the engine.
void ShopTest::Advance(int32_t seconds) { clock->Advance(platform::TimeSpan::FromSeconds(seconds)); }

std::string ItemText(const ShopItemModel& item) {
  return fmt::format("{} {}", Orvendal::EnumToString(item.Category), item.Id);
}

Strings ShopTest::OfferItems() const {
  Strings items;
  // Keeps the model's order, so comparing the result checks the ranking as well as the contents.
  for (const auto& item : offersModel->ShopItems) items.push_back(ItemText(*item));
  return items;
}

Strings ShopTest::CatalogueItems() const {
  Strings items;
  for (const auto& item : shopModel->Items()) items.push_back(ItemText(*item));
  return items;
}

Strings ShopTest::EngineLines(platform::engine::LogType type) const { return console->Texts(type); }

}  // namespace game::features::shop::testing
