/*
 * Builds the surroundings in which a shop details window can be created and shown: balancing
 * tables, a canvas with the currencies bar, the presenters of purchased items and a container with
 * the window's dependencies. SetUp prepares these in dependency order and ends by binding the
 * window factory. A test then makes a model with Item or Offer and a window with MakeWindow, which
 * resolves that factory. Presenters, services and window share the inventory, localisation and
 * host that come from the base fixture.
 */
#include "game/features/shop/tests/details_window_rig.h"

#include "game/features/chests/chest_scene_mechanics.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/engine/container_contexts.h"

namespace game::features::shop::testing {

using services::balancing::testing::ShippedRows;

void DetailsWindowTest::SetUp() {
  ShopTest::SetUp();
  json tables = ShopTables();
  // The extra tables have to be in place before Build takes the set, because the balancing facade
  // used by the presenters and the chests service is fetched right after it.
  for (const char* table : {"ChestGSI", "ChestRewardsGSI", "CurrencyItemGSI", "BoosterGSI"}) tables[table] = ShippedRows(table, {});
  Build(tables);
  balancing = Facade();
  // A lure's picture: "lure_<fish>" in the area's atlas.
  cardViews = std::make_unique<ui::testing::CardViewServices>(
      ui::testing::CardViewServices::Atlases{{"area1LureTextures.spriteatlas", {"lure_0", "lure_1"}}});

  canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  bar = ui::testing::MakeCurrenciesBar(&canvas->transform());
  // The icons share their height and differ in x, 500 against 700, so the target of a coin flight
  // tells which currency it belongs to.
  bar->_softCurrencyIcon->SetPosition({500, 900, 0});
  bar->_hardCurrencyIcon->SetPosition({700, 900, 0});
  bar->gameObject().SetActive(false);

  itemsList = BuildItemsListPurchasedItemPresenter(&canvas->transform(), json::object());
  itemsList->Init(rewardCards, balancing, flights);
  coins = BuildCurrencyPurchasedItemPresenter(&canvas->transform(), json::object());
  coins->Construct(bar, host, nullptr, nullptr);
  chestsService = std::make_shared<chests::ChestsService>(inventory, host, localisation, nullptr, balancing, nullptr, nullptr);
  chestPresenter = std::make_shared<ChestPurchasedItemPresenter>(chestPopupClosed, chestsService, bar);

  cardViews->Bind(*container);
  contents = std::make_shared<RecordingContents>(cardViews->settings);
  // The cast gives the container a pointer of the type being bound, so a request for the base
  // factory is answered by the recording one. The same pattern serves the sprite providers and
  // cards below.
  container->Bind<ui::ChestContentModelFactory>().FromInstance(std::static_pointer_cast<ui::ChestContentModelFactory>(contents));
  container->Bind<da::IChestInfoSpriteProvider>().FromInstance(
      std::static_pointer_cast<da::IChestInfoSpriteProvider>(std::make_shared<ui::testing::ImmediateChestInfoSprites>()));
  container->Bind<da::AddressablesRodPartsRarityMaterialFactory>().FromInstance(
      std::make_shared<da::AddressablesRodPartsRarityMaterialFactory>(nullptr, nullptr));
  container->Bind<player_state::UserInventory>().FromInstance(inventory);
  container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
  container->Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
  container->Bind<da::ShopItemSpriteProvider>().FromInstance(std::static_pointer_cast<da::ShopItemSpriteProvider>(shopSprites));
  container->Bind<da::ItemSpriteProvider>().FromInstance(std::static_pointer_cast<da::ItemSpriteProvider>(itemSprites));
  container->Bind<player_state::ICardsSystem>().FromInstance(std::static_pointer_cast<player_state::ICardsSystem>(lureCards));
  container->Bind<ItemsListPurchasedItemPresenter>().FromInstance(itemsList);
  container->Bind<CurrencyPurchasedItemPresenter>().FromInstance(coins);
  container->Bind<ChestPurchasedItemPresenter>().FromInstance(chestPresenter);
  BindShopDetailsWindowFactory(*container);
}

// The chest presenter goes before the service it was given, and the canvas with its children goes
// before the base fixture takes down what they were built on.
void DetailsWindowTest::TearDown() {
  chestPresenter.reset();
  chestsService.reset();
  canvas.reset();
  ShopTest::TearDown();
}

std::shared_ptr<ShopDetailsWindow> DetailsWindowTest::MakeWindow(ShopItemType section, const nlohmann::json& values) {
  // The template is kept in the fixture, so it outlives the call and stays alive beside the window
  // made from it.
  templates.push_back(MakeShopDetailsWindowTemplate(section, values));
  auto window = container->Resolve<ShopDetailsWindow::PlaceholderFactory>()->Create(templates.back());
  window->transform().SetParent(&canvas->transform(), false);
  return window;
}

// Name and sprite follow from the id: id 3 gives "Item 3" and "shop_3". A price of 250 is stored
// both as the number and as the text "250", so the two agree.
std::shared_ptr<ShopItemModel> DetailsWindowTest::Item(ShopItemType category, std::vector<ItemValue> payload,
                                                       PriceType priceType, int64_t price, int16_t id) {
  auto item = std::make_shared<ShopItemModel>();
  item->Id = id;
  item->Category = category;
  item->Name = "Item " + std::to_string(id);
  item->SpriteId = "shop_" + std::to_string(id);
  item->Payload = std::move(payload);
  item->Price.Type = priceType;
  item->Price.Value = player_state::FixedDecimal::FromInt(price);
  item->Price.ValueString = std::to_string(price);
  return item;
}

// A free offer that runs out in an hour. Its price is left at the model's default, and the id is
// fixed at 7, so two offers from here share id and sprite.
std::shared_ptr<OfferShopItemModel> DetailsWindowTest::Offer(std::vector<ItemValue> payload, float discount) {
  auto offer = std::make_shared<OfferShopItemModel>();
  offer->Id = 7;
  offer->Category = ShopItemType::Offers;
  offer->Name = "Offer";
  offer->SpriteId = "offer_7";
  offer->Payload = std::move(payload);
  offer->Discount = discount;
  offer->ExpiresAt = Now() + 3600;
  offer->PurchaseType = player_state::PurchaseType::Free;
  return offer;
}

// Equal minimum and maximum leave no spread in the duration, so a flight takes 0.1 with no delay
// before it. It changes the movers of the presenter made in SetUp, so call it before the flight
// starts.
void DetailsWindowTest::QuickCoins() {
  for (const auto& mover : {coins->_softCurrencyMover, coins->_hardCurrencyMover}) {
    mover->_delayItemMove = 0;
    mover->_minAnimDuration = mover->_maxAnimDuration = 0.1f;
    mover->_maxAmount = 20;
  }
}

}  // namespace game::features::shop::testing
