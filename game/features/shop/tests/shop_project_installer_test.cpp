// The shop's application-lifetime bindings over the services they take, and
// the lure shop's card as the designer lays it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/features/shop/ads_currencies/buy_ads_currencies_data.h"
#include "game/features/shop/ads_currencies/buy_ads_currencies_system.h"
#include "game/features/shop/lure_shop/lure_shop_data.h"
#include "game/features/shop/lure_shop/lure_shop_system.h"
#include "game/features/shop/shop_project_installer.h"
#include "game/features/shop/tests/ads_shop_rigs.h"
#include "game/features/shop/tests/shop_fixture.h"
#include "game/features/shop/views/lure_shop_ads_tab_item_view.h"
#include "game/features/shop/views/lure_shop_asd_tab_item_presenter.h"
#include "game/features/shop/views/lure_shop_layouts.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/game_utils/coroutine_manager.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"

namespace game::features::shop::testing {
namespace {

class ShopProjectInstallerTest : public ShopTest {};

// The test binds the outside services itself and leaves the rest to Install, so whatever is
// resolved below that the test did not bind comes from the installer.
TEST_F(ShopProjectInstallerTest, BindsTheSystemsAndTheCardPresenterOnceEachAlsoAsDisposablesAndTheDataOnDemand) {
  Build();
  auto container = std::make_shared<platform::di::DiContainer>();
  container->Bind<platform::async::CancellationTokenSource>().FromInstance(std::make_shared<platform::async::CancellationTokenSource>());
  container->Bind<services::ads::IAdsService>().FromInstance(std::make_shared<ScriptedAds>());
  container->Bind<services::ads::IAdsLimitService>().FromInstance(std::make_shared<ScriptedLimits>());
  container->Bind<fishing::IShopService>().FromInstance(std::make_shared<EventsShopService>());
  container->Bind<networking::IShopNetworking>().FromInstance(networking);
  container->Bind<OffersService>().FromInstance(offers);
  container->Bind<player_state::OffersModel>().FromInstance(offersModel);
  container->Bind<startup::AppEventsData>().FromInstance(std::make_shared<startup::AppEventsData>());
  container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
  container->Bind<Quellbay::Utils::ICrossSceneProvider<ui::InputLockController>>().FromInstance(
      std::make_shared<Quellbay::Utils::CrossSceneProvider<ui::InputLockController>>());
  container->Install<ShopProjectInstaller>();

  // The disposables are collected before the concrete types are asked for. Finding the same
  // pointers in this list afterwards shows that both routes lead to one instance, not to a second
  // one made for the concrete type.
  const auto disposables = container->ResolveAll<platform::IDisposable>();
  const auto presenter = container->Resolve<LureShopAsdTabItemPresenter>();
  const auto lureShop = container->Resolve<LureShopSystem>();
  const auto adsCurrencies = container->Resolve<BuyAdsCurrenciesSystem>();
  // The three are the card presenter and the two systems. Binding another class of the installer
  // as a disposable changes this count.
  EXPECT_EQ(disposables.size(), 3u);
  // The casts give the list one element type, and the search then compares the IDisposable
  // pointers themselves.
  for (const std::shared_ptr<platform::IDisposable>& single :
       {std::shared_ptr<platform::IDisposable>(presenter), std::shared_ptr<platform::IDisposable>(lureShop),
        std::shared_ptr<platform::IDisposable>(adsCurrencies)})
    EXPECT_NE(std::find(disposables.begin(), disposables.end(), single), disposables.end());
  EXPECT_EQ(container->Resolve<LureShopSystem>(), lureShop);
  // The countdown is read through a separately resolved LureShopData, so it is only seen if the
  // system and the container share one data object. 12 * 3600 is 43200, twelve hours in seconds.
  lureShop->StartTimer();
  EXPECT_EQ(container->Resolve<LureShopData>()->TimeToRefresh.Value(), 12 * 3600) << "the resolved system counts down";
  EXPECT_EQ(container->Resolve<LureShopData>(), container->Resolve<LureShopData>());
  // The concrete type and its interface must name the same object, or readers of the interface
  // would miss what is written to the data. The cast makes both sides the same pointer type for
  // the comparison.
  EXPECT_EQ(std::static_pointer_cast<fishing::IBuyAdsCurrenciesData>(container->Resolve<BuyAdsCurrenciesData>()),
            container->Resolve<fishing::IBuyAdsCurrenciesData>());
  // The timer was started above, so the test ends by disposing all three itself.
  for (const auto& disposable : disposables) disposable->Dispose();
}

// Builds the card from the shipped JSON, clones it, and then drives only the clone to show that
// the two share no widgets or events.
TEST(LureShopAdsCardLayout, TheShippedCardAndItsCopiesRaiseTheirOwnRefreshPresses) {
  std::ifstream file(std::string(ORV_SHOP_LAYOUTS) + "/ShopTabLures.json");
  // A fatal check, because parsing a stream that did not open would throw and hide the real
  // reason. A file without the _adsCard key makes at() throw.
  ASSERT_TRUE(file) << "the designer values ship";
  const auto values = nlohmann::json::parse(file).at("_adsCard");
  auto parent = platform::engine::GameObject::Create("LuresTab");
  auto card = BuildLureShopAdsCard(&parent->transform(), values);
  EXPECT_EQ(card->gameObject().name(), "LureShopAdsCard");
  EXPECT_EQ(card->transform().parent(), &parent->transform());
  EXPECT_FALSE(card->gameObject().activeSelf()) << "the tab activates it when it places it";
  // Both widgets are dereferenced further down, so a card built without them stops the test here.
  ASSERT_TRUE(card->_timerText && card->_refreshButton);

  // The clone has to refer to its own button. If it kept the pointer to the card's button, a press
  // on one would be raised by the other.
  auto copy = platform::engine::Instantiate(card->gameObject(), &parent->transform())->GetComponent<LureShopAdsTabItemView>();
  ASSERT_NE(copy->_refreshButton, card->_refreshButton);
  // Two counters tell the senders apart: a press that reached the wrong view would leave 0 and 1
  // instead of 1 and 0.
  int originalPresses = 0, copyPresses = 0;
  auto original = card->OnRefreshButtonPress.Add([&] { ++originalPresses; });
  auto copied = copy->OnRefreshButtonPress.Add([&] { ++copyPresses; });
  // The card was built inactive, so the clone is switched on before it is pressed while the
  // original stays off.
  copy->gameObject().SetActive(true);
  ASSERT_TRUE(copy->_refreshButton->Click());
  EXPECT_EQ(copyPresses, 1);
  EXPECT_EQ(originalPresses, 0);
  // Disabling the clone must leave the original pressable, which again fails if they share a
  // button.
  copy->SetButtonEnability(false);
  EXPECT_FALSE(copy->_refreshButton->interactable());
  EXPECT_TRUE(card->_refreshButton->interactable());
  copy->SetTimer("1h 2m");
  EXPECT_EQ(copy->_timerText->text(), "1h 2m");
  // The card and its clone both hang under the parent, so destroying the parent takes them along.
  platform::engine::Object::Destroy(parent.get());
}

}  // namespace
}  // namespace game::features::shop::testing
