// The shop menu page's way to the shop and the resources bar inside menus.
#include <gtest/gtest.h>

#include "game/features/shop/resources_group.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/testing/screens_test_rig.h"

namespace game::features::shop {
namespace {

using ui::testing::Log;
using T = ui::ScreenPageType;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// Writes into the same log as the watched pages, so a test can check the order of category and
// page changes.
class RecordingShop final : public ui::IShopModel {
 public:
  explicit RecordingShop(Log& log) : _log(log) {}
  ui::ShopCategory InitialCategory() const override { return _category; }
  void SetInitialCategory(ui::ShopCategory category) override {
    // The category is logged as its number, so Boosters reads as "category 1".
    _category = category;
    _log.push_back("category " + std::to_string(static_cast<int>(category.Type)));
  }

 private:
  Log& _log;
  ui::ShopCategory _category;
};

class Shop : public ui::testing::UiTest {
 protected:
  // The body runs after the members are built, so the rig is ready to take the pages. Both pages
  // are watched and report to the log when they turn active or inactive.
  Shop() {
    for (T type : {T::MainGame, T::CardsMenu}) {
      auto page = std::make_shared<ui::testing::TestPage>(type);
      rig.layer->AddPage(page);
      rig.Watch(log, page);
    }
  }
  ui::testing::ScreensRig rig{log};
  std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>(log);
};

// Hands out the one presenter, as its container would.
class GivenPresenter final : public ui::IPresenterFactory {
 public:
  explicit GivenPresenter(std::shared_ptr<ui::IPresenter> presenter) : _presenter(std::move(presenter)) {}
  // Every call returns the same presenter, so repeated shows of the bar reuse it and any handler
  // it left behind would pile up.
  std::shared_ptr<ui::IPresenter> Create() override { return _presenter; }

 private:
  std::shared_ptr<ui::IPresenter> _presenter;
};

TEST_F(Shop, TheShopMenuGoesToTheMainPageAndOpensTheShopUnlessItIsOpen) {
  using Tr = state_machine::FishingGameTriggers;
  auto machine = std::make_shared<state_machine::FishingGameStateMachine>();
  // These three triggers bring a new machine to ReadyToFishing, the state from which the shop is
  // opened here. The check below stops the test if they no longer do.
  for (Tr trigger : {Tr::StartGame, Tr::StartGame, Tr::PreFishingCeremoniesCompleted}) machine->Fire(trigger);
  ASSERT_EQ(machine->State(), state_machine::FishingGameStates::ReadyToFishing);
  rig.layer->AddPage(std::make_shared<ShopMenuPageData>());
  ShopMenuPageSystem system(rig.layer, rig.service, rig.model, machine, shop);
  system.Init();
  // Leaving the main page first makes the return to it visible in the log.
  rig.layer->ActivatePage(T::CardsMenu);
  log.clear();
  system.ShowShopMenu({ShopItemType::Boosters});
  // The page changes before the category is set, and the machine ends up in Shop.
  EXPECT_EQ(log, (Log{"CardsMenu inactive", "MainGame active", "category 1"}));
  EXPECT_EQ(machine->State(), state_machine::FishingGameStates::Shop);
  rig.layer->ActivatePage(T::CardsMenu);
  log.clear();
  // The machine is already in Shop, so the call does nothing: CardsMenu stays active and Packs is
  // not recorded.
  system.ShowShopMenu({ShopItemType::Packs});
  EXPECT_EQ(log, Log{});
  system.Dispose();
  // Dispose also takes the system's page out of the layer, so looking it up throws.
  EXPECT_THROW(rig.layer->GetPage<ShopMenuPageData>(T::ShopMenu), platform::KeyNotFoundException);
}

TEST_F(Shop, TheBarShownAndHiddenRepeatedlyKeepsOnePlusHandlerAndADestroyedBarRaisesNothing) {
  ui::testing::LevelTableStore levels;
  auto bar = ui::testing::MakeResourcesBar();
  auto config = std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>();
  config->Config().ShowStars = true;
  // With ShowStars on, the stars belong to the main screen's look, and their return after Hide can
  // be told from never having been shown.
  bar->_starsBar->Construct(nullptr, nullptr, config);
  engine.Step();
  const auto look = [&] {
    return std::string(bar->_avatars[0].Root->activeSelf() ? "avatar" : "no avatar") +
           (bar->_starsBar->gameObject().activeSelf() ? ", stars" : ", no stars");
  };
  rig.popups.Provide(ui::QuellbayPopups::ResourcesGroup, bar);
  auto presenter = std::make_shared<ResourcesGroupGenericPresenter>(shop, rig.model);
  auto data = std::make_shared<ui::ResourcesGroupGenericViewEntryData>();
  ui::ResourcesGroupGenericViewEntrySystem entry(data);
  auto factory = std::make_shared<ResourcesGroupGenericVPFactory>(
      rig.service, std::vector<std::shared_ptr<ui::IPresenterFactory>>{std::make_shared<GivenPresenter>(presenter)});
  // The test never calls the root view directly. The entry system changes the shared data, and the
  // root view answers by showing or hiding the bar.
  ResourcesGroupGenericRootView root(data, factory);
  log.clear();
  // Three rounds of show and hide come before the single press below. A plus handler left over
  // from each round would log the category several times.
  for (int i = 0; i < 3; ++i) {
    entry.Show();
    EXPECT_EQ(look(), "no avatar, no stars") << "the plain currencies over the menus";
    entry.Hide();
    EXPECT_EQ(look(), "avatar, stars") << "back to the main screen's look";
  }
  entry.Show();
  rig.layer->ActivatePage(T::CardsMenu);
  log.clear();
  bar->_hardCurrencyPlusButton->Click();
  // One press gives one category, set before the pages change, which is the reverse of the order
  // in ShowShopMenu.
  EXPECT_EQ(log, (Log{"category 3", "CardsMenu inactive", "MainGame active"}));

  log.clear();
  // The bar is gone at once, without waiting for a frame, while the entry still counts as shown.
  // Hide must then neither throw nor log anything.
  platform::engine::Object::DestroyImmediate(&bar->gameObject());
  EXPECT_NO_THROW(entry.Hide());
  EXPECT_EQ(log, Log{});
}

}  // namespace
}  // namespace game::features::shop
