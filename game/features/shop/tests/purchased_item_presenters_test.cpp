// The purchased-item presenters: the granted items' cards and their flight
// to the interface, the coins of a currency purchase under a screen blocker,
// and the number of coins an amount flies.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/features/shop/tests/details_window_rig.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/engine/log_console.h"

namespace game::features::shop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ItemTypeEnum = ::Common::Base::Types::Enums::ItemType;
using platform::engine::LogType;

// The currency's enum value doubles as the item id, which is 16 bits wide, hence the cast.
ItemValue Currency(CurrencyItemType currency, int32_t amount) {
  return {ItemTypeEnum::Currency, static_cast<int16_t>(currency), amount};
}
ItemValue Booster(int16_t id, int32_t amount) { return {ItemTypeEnum::Boosters, id, amount}; }

// Tests reach the presenters either through a window, by opening an item and marking it purchased,
// or directly with UpdateModel and Present. The second way leaves out the window's part in the
// hand-over.
class PurchasedItemPresenters : public DetailsWindowTest {
 protected:
  // The ids and counts of the cards shown.
  std::vector<std::pair<ItemTypeItemId, int32_t>> ShownCards() const {
    std::vector<std::pair<ItemTypeItemId, int32_t>> shown;
    // The pool holds cards for items that were not granted too, so the active flag is what marks a
    // card as shown. The result follows the pool's order and not the order granted, which is why
    // tests with several cards compare without order.
    for (const auto& [item, card] : itemsList->Cards())
      if (card->gameObject().activeSelf()) shown.emplace_back(item, card->Count());
    return shown;
  }
  // Gives the pack the same items as its payload and as its purchase result, but does not mark it
  // purchased; a test that needs the purchase event sets that itself.
  std::shared_ptr<ShopItemModel> Bought(std::vector<ItemValue> granted) {
    auto pack = Item(ShopItemType::Packs, granted);
    // Moved last, since the pack above is built from the same vector.
    pack->PurchasedItems = std::move(granted);
    return pack;
  }
};

// Compares type, id and the count passed separately; the amount inside the item is not looked at.
MATCHER_P2(Card, item, count, "") { return arg.first.ItemType == item.Type && arg.first.ItemId == item.Id && arg.second == count; }

TEST_F(PurchasedItemPresenters, ThePoolHoldsACardForEveryCurrencyAndBoosterOfTheBalanceData) {
  const auto expected = balancing->GetItems(std::vector{ItemTypeEnum::Currency, ItemTypeEnum::Boosters});
  // An empty balance table would make the size comparisons below pass with zero cards.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(itemsList->Cards().size(), expected.size());
  for (const auto& [item, card] : itemsList->Cards()) {
    EXPECT_TRUE(item.ItemType == ItemTypeEnum::Currency || item.ItemType == ItemTypeEnum::Boosters);
    EXPECT_EQ(card->transform().parent(), itemsList->_itemsParent.get());
  }
  // Built once.
  itemsList->Init(rewardCards, balancing, flights);
  EXPECT_EQ(rewardCards->made.size(), expected.size());
}

TEST_F(PurchasedItemPresenters, APackShowsTheCardsOfWhatItGrantedAndTheClaimFliesThem) {
  const auto soft = Currency(CurrencyItemType::Soft, 500);
  const auto booster = Booster(1, 2);
  auto window = MakeWindow(ShopItemType::Packs);
  auto pack = Bought({soft, booster});
  // The window has to be showing the pack before it is marked purchased, because it is the window
  // that passes the bought item to the list.
  window->Open(pack);
  pack->SetIsPurchased(true);

  ASSERT_TRUE(Shown(*itemsList));
  EXPECT_THAT(ShownCards(), UnorderedElementsAre(Card(soft, 500), Card(booster, 2)));
  EXPECT_THAT(itemsList->_animator->TriggerHistory(), ElementsAre(ItemsListPurchasedItemPresenter::ShowTrigger));

  engine.Step(60);
  itemsList->_claimButton->Click();
  // One flight per granted item is recorded within the click, with no frame stepped in between.
  ASSERT_EQ(flights->flights.size(), 2u);
  for (const auto& flight : flights->flights) {
    EXPECT_EQ(flight.EffectConfigVariant, services::balancing::FlyToResourceGroupEffectVariant::ProgressionPopup);
    EXPECT_TRUE(flight.TryUseIconOverride);
    ASSERT_NE(flight.ItemPrototype, nullptr);
    // The flight takes its look from the card, so the card must still be active when the flight is
    // requested.
    EXPECT_TRUE(flight.ItemPrototype->gameObject().activeSelf());
  }
  // The hide clip's end hides the list.
  EXPECT_EQ(itemsList->_animator->TriggerHistory().back(), ItemsListPurchasedItemPresenter::HideTrigger);
  // The hide trigger alone does not hide the list, so frames are stepped until it goes, with 600
  // as the limit that turns a hang into a failure.
  ASSERT_TRUE(engine.StepUntil([&] { return !Shown(*itemsList); }, 600));
}

TEST_F(PurchasedItemPresenters, ALaterPurchaseShowsOnlyItsOwnCards) {
  // Leaves the soft currency and booster cards active. The next model has to switch them off
  // again, as the cards are reused and not rebuilt.
  itemsList->UpdateModel(Bought({Currency(CurrencyItemType::Soft, 500), Booster(1, 2)}));
  Present(*itemsList, Bought({Currency(CurrencyItemType::Hard, 20)}));
  EXPECT_THAT(ShownCards(), ElementsAre(Card(Currency(CurrencyItemType::Hard, 20), 20)));
}

TEST_F(PurchasedItemPresenters, AGrantedItemWithoutACardIsLeftOutWithOneWarning) {
  const auto soft = Currency(CurrencyItemType::Soft, 500);
  // The pool is built from currencies and boosters only, so a chest has no card. It must not keep
  // the soft currency behind it from being shown.
  itemsList->UpdateModel(Bought({{ItemTypeEnum::Chests, 3, 1}, soft}));
  EXPECT_THAT(ShownCards(), ElementsAre(Card(soft, 500)));
  const auto warnings = EngineLines(LogType::Warning);
  // Checked as an assertion because the next line reads the first element.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], ::testing::HasSubstr("Chests 3"));
}

TEST_F(PurchasedItemPresenters, CoinsFlyToTheBarsCurrencyIconWhileTheScreenIsBlocked) {
  struct Row {
    CurrencyItemType currency;
    int32_t amount;
    // The coin counts are those of GetParticlesCount: 100 gives 6 and 1000 gives 10.
    size_t coins;
  };
  for (const Row& row : {Row{CurrencyItemType::Soft, 100, 6}, Row{CurrencyItemType::Hard, 1000, 10}}) {
    SCOPED_TRACE(row.amount);
    QuickCoins();
    // Long flights: every coin is launched before the first lands.
    for (const auto& each : {coins->_softCurrencyMover, coins->_hardCurrencyMover}) each->_minAnimDuration = each->_maxAnimDuration = 1;
    // Each of the two currencies has its own mover, and the icons must be counted on the one that
    // flies them.
    const auto& mover = row.currency == CurrencyItemType::Soft ? coins->_softCurrencyMover : coins->_hardCurrencyMover;
    Present(*coins, Item(ShopItemType::Currencies, {Currency(row.currency, row.amount)}));
    EXPECT_EQ(coins->_moversTarget->position(), bar->GetCurrencyIconPosition(row.currency));
    EXPECT_TRUE(coins->_screenBlocker->activeSelf());
    // The peak equals the number launched only because no coin lands before the last has started;
    // with shorter flights it could come out lower.
    size_t mostInFlight = 0;
    // The condition samples the icons before it looks at the blocker, so the count is taken on
    // each check up to the release.
    ASSERT_TRUE(engine.StepUntil(
        [&] {
          mostInFlight = std::max(mostInFlight, mover->GetMovingIcons().size());
          return !coins->_screenBlocker->activeSelf();
        },
        600));
    EXPECT_EQ(mostInFlight, row.coins);
    EXPECT_TRUE(mover->GetMovingIcons().empty()) << "released before the last coin landed";
    EXPECT_FALSE(Shown(*coins));
  }
}

TEST_F(PurchasedItemPresenters, NoCoinsToFlyReleaseTheScreenAtOnce) {
  struct Row {
    const char* name;
    ItemValue payload;
    // The first two rows have a mover but too small an amount: 2 gives 0 coins and 1 gives -1, and
    // neither is worth a warning. Quest points would earn 6 coins for 100 but have nothing to fly
    // them, which is warned about once.
    size_t warnings;
  };
  const Row rows[] = {
      {"two coins", Currency(CurrencyItemType::Soft, 2), 0},
      {"one gem", Currency(CurrencyItemType::Hard, 1), 0},
      {"a currency without coins", Currency(CurrencyItemType::QuestPoints, 100), 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    console->Clear();
    Present(*coins, Item(ShopItemType::Currencies, {row.payload}));
    // No frame is stepped after Present, so the blocker must be released within the same call;
    // otherwise the screen would stay blocked with no coin left to release it.
    EXPECT_FALSE(coins->_screenBlocker->activeSelf());
    EXPECT_FALSE(Shown(*coins));
    EXPECT_EQ(EngineLines(LogType::Warning).size(), row.warnings);
  }
}

TEST_F(PurchasedItemPresenters, CoinsStartAtTheOriginWindowsIcon) {
  QuickCoins();
  auto window = std::static_pointer_cast<PurchaseDetailsWindow>(MakeWindow(ShopItemType::Currencies));
  // Set after the window is made and before the coins are presented, so the position has to be
  // read at presentation and not remembered from construction.
  window->_iconPoint->SetPosition({40, 60, 0});
  // Removes the random scatter around the start, which would otherwise blur the comparison with 40
  // and 60.
  coins->_softCurrencyMover->_spread = 0;
  Present(*coins, Item(ShopItemType::Currencies, {Currency(CurrencyItemType::Soft, 100)}));
  // Read before any frame is stepped, while the coins are still where they started.
  const auto moving = coins->_softCurrencyMover->GetMovingIcons();
  ASSERT_FALSE(moving.empty());
  const auto start = moving.front()->transform().position();
  EXPECT_NEAR(start.x, 40, 1e-3);
  EXPECT_NEAR(start.y, 60, 1e-3);
}

// The scene may instantiate the presenters from their templates: a copy's
// parts are its own.
TEST_F(PurchasedItemPresenters, ACopiedPresenterKeepsItsOwnParts) {
  auto itemsRoot = engine::GameObject::CreateTemplate("ItemsLayout");
  BuildItemsListPurchasedItemPresenter(&itemsRoot->transform(), json::object());
  auto items = engine::Instantiate(*itemsRoot)->GetComponentInChildren<ItemsListPurchasedItemPresenter>(true);
  auto* copy = &items->transform();
  // A reference copied as it stands would still point into the template, and the copy would then
  // move the template's parts.
  EXPECT_TRUE(items->_itemsParent->IsChildOf(*copy));
  // The animator may sit on the presenter's own object or below it; both belong to the copy.
  EXPECT_TRUE(items->_animator->transform().IsChildOf(*copy) || &items->_animator->transform() == copy);
  EXPECT_TRUE(items->_claimButton->transform().IsChildOf(*copy));

  auto coinsRoot = engine::GameObject::CreateTemplate("CoinsLayout");
  BuildCurrencyPurchasedItemPresenter(&coinsRoot->transform(), json{{"_hardCurrencyMover", {{"_maxAmount", 7}}}});
  auto currency = engine::Instantiate(*coinsRoot)->GetComponentInChildren<CurrencyPurchasedItemPresenter>(true);
  // The same pointer now stands for the second presenter, so the checks below measure against the
  // coins' copy.
  copy = &currency->transform();
  for (const auto* part : {&currency->_screenBlocker->transform(), &currency->_softCurrencyMover->transform(),
                           &currency->_hardCurrencyMover->transform(), currency->_moversTarget.get()})
    EXPECT_TRUE(part->IsChildOf(*copy));
  // A designer value has to survive both the building of the template and the copying.
  EXPECT_EQ(currency->_hardCurrencyMover->_maxAmount, 7);
}

// Each tenfold amount adds four coins: 6, 10, 14. Zero has no logarithm and must give 0. An amount
// of 1 gives -1, so callers have to treat anything below one as no coins and not merely test for
// zero.
TEST(CurrencyParticles, TheCountGrowsWithTheLogarithmOfTheAmount) {
  struct Row {
    int32_t amount;
    int32_t count;
  };
  for (const Row& row : {Row{100, 6}, Row{1000, 10}, Row{10000, 14}, Row{1, -1}, Row{2, 0}, Row{0, 0}})
    EXPECT_EQ(CurrencyPurchasedItemPresenter::GetParticlesCount(row.amount), row.count) << row.amount;
}

}  // namespace
}  // namespace game::features::shop::testing
