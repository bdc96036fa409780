/*
 * Checks the two hub red dots whose state comes from elsewhere: the new-location dot, backed by a
 * set of ids stored as text in the preferences, and the free-offer dot, fed by shop items and an
 * ads flag. For the first, a location change removes the id and rewrites the stored text, and a
 * restart is played by building a second strategy over the same preferences. For the second, item
 * and flag changes must update the dot between Entry and Exit and not after.
 */
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/hub/hub_red_dot_strategies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/red_dot_test_support.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/player_state/testing/fake_shop.h"
#include "game/fishing/shop_faces.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"

namespace game::fishing::testing {
namespace {

using Log = std::vector<std::string>;

class NewLocationDot : public player_state::testing::PlayerStateTest {
 protected:
  std::unique_ptr<AvailableNewLocationRedDotStrategy> Make() {
    return std::make_unique<AvailableNewLocationRedDotStrategy>(dots, priorities, inventory, appEvents, deltas);
  }
  // Reads the raw text, so tests see what is really saved and not just the strategy's set in
  // memory.
  std::string Stored() const { return preferences->GetString(AvailableNewLocationRedDotStrategy::PrefsAvailableLocationHashSetName); }

  std::shared_ptr<platform::storage::MemoryPreferences> preferences = std::make_shared<platform::storage::MemoryPreferences>();
  // Needs the preferences object, so it must stay declared after it; members are initialised in
  // order of declaration.
  platform::storage::ScopedPreferences scoped{preferences};
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<KeepingRedDots> dots = std::make_shared<KeepingRedDots>();
  std::shared_ptr<LoggingPriorities> priorities = std::make_shared<LoggingPriorities>();
  std::shared_ptr<ui::RedDotDeltasSettings> deltas = std::make_shared<ui::RedDotDeltasSettings>();
  std::shared_ptr<player_state::UserInventory> inventory = MakeInventory();
};

TEST_F(NewLocationDot, AVisitedLocationLeavesTheSetForGoodAcrossARestart) {
  preferences->SetString(AvailableNewLocationRedDotStrategy::PrefsAvailableLocationHashSetName, "2, , 3");
  auto strategy = Make();
  EXPECT_EQ(strategy->NewLocations(), (std::set<int16_t>{2, 3}));
  strategy->Entry(nullptr);
  EXPECT_TRUE(dots->dots.back()->Shown());
  // Entry takes its priority out before putting it in again, in that order.
  EXPECT_EQ(priorities->log, (Log{"Unregister 7", "Register 7"}));

  // Location 5 is not in the set, so nothing is written and even the blank entry stays. Removing 2
  // rewrites the text from the parsed set, which drops the blank and leaves 3.
  inventory->LocationChanged(5);
  EXPECT_EQ(Stored(), "2, , 3");
  inventory->LocationChanged(2);
  EXPECT_EQ(Stored(), "3");
  EXPECT_TRUE(dots->dots.back()->Shown());
  inventory->LocationChanged(3);
  EXPECT_EQ(Stored(), "");
  EXPECT_FALSE(dots->dots.back()->Shown());
  strategy->Exit();
  EXPECT_EQ(dots->despawned, 1);

  // The text is now empty, so the new strategy starts with no ids and its dot stays hidden on
  // Entry.
  strategy = Make();
  EXPECT_TRUE(strategy->NewLocations().empty());
  strategy->Entry(nullptr);
  EXPECT_FALSE(dots->dots.back()->Shown());
}

TEST_F(NewLocationDot, AnEntryThatIsNoLocationIdIsSkippedAndKeptUntilTheSetShrinks) {
  // 70000 does not fit a 16-bit id, whose maximum is 32767, so it is skipped with a warning just
  // like the word. Loading leaves the text as it is; the bad entries go only when 4 is removed and
  // the set is written back as 6.
  preferences->SetString(AvailableNewLocationRedDotStrategy::PrefsAvailableLocationHashSetName, "4, lake, 70000, 6");
  auto strategy = Make();
  EXPECT_EQ(strategy->NewLocations(), (std::set<int16_t>{4, 6}));
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Warning),
            (Log{"[ANRDS] skipped 'lake': not a location id", "[ANRDS] skipped '70000': not a location id"}));
  EXPECT_EQ(Stored(), "4, lake, 70000, 6");
  inventory->LocationChanged(4);
  EXPECT_EQ(Stored(), "6");
}

// The chest flag selects only the type of the single payload entry; category and amounts are the
// same for each offer.
std::shared_ptr<player_state::ShopItemModel> Offer(bool chest, int64_t price, bool enabled = true) {
  auto item = std::make_shared<player_state::ShopItemModel>();
  item->Category = player_state::ShopItemType::Offers;
  item->Payload = {{chest ? ::Common::Base::Types::Enums::ItemType::Chests : ::Common::Base::Types::Enums::ItemType::Currency, 1, 1}};
  item->Price.Value = player_state::FixedDecimal::FromInt(price);
  item->SetEnabled(enabled);
  return item;
}

class SettableAdsCurrencies final : public IBuyAdsCurrenciesData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<bool>& AdsEnabled() const override { return Enabled; }
  platform::reactive::ReactiveProperty<bool> Enabled{false};
};

TEST(FreeOfferDot, OnlyFreeEnabledChestOffersCountAndTheAdOfferShowsTheDotAlone) {
  auto dots = std::make_shared<KeepingRedDots>();
  auto shop = std::make_shared<player_state::testing::FakeShopModel>();
  auto ads = std::make_shared<SettableAdsCurrencies>();
  // Only the first item counts: the second costs 50, the third is currency, and the fourth is a
  // free chest but disabled.
  shop->items = {Offer(true, 0), Offer(true, 50), Offer(false, 0), Offer(true, 0, false)};
  FreeOfferRedDotReadyToFishingStateStrategy strategy(dots, std::make_shared<LoggingPriorities>(), shop, ads,
                                                      game::fishing::testing::MakeHub(),
                                                      std::make_shared<ui::RedDotDeltasSettings>());
  EXPECT_FALSE(Fake(strategy.Dot()).Active);
  strategy.Entry();
  EXPECT_EQ(strategy.Model()->Amount, 1);
  EXPECT_TRUE(strategy.Dot()->Shown());

  shop->items[3]->SetEnabled(true);
  EXPECT_EQ(strategy.Model()->Amount, 2);
  // A purchased offer no longer counts, and neither does a disabled one, so the amount falls from
  // 2 to 0.
  shop->items[0]->SetIsPurchased(true);
  shop->items[3]->SetEnabled(false);
  EXPECT_EQ(strategy.Model()->Amount, 0);
  EXPECT_FALSE(Fake(strategy.Dot()).Active);

  // The ad offer shows the dot without adding to the amount, which stays 0.
  ads->Enabled.SetValue(true);
  EXPECT_EQ(strategy.Model()->Amount, 0);
  EXPECT_TRUE(Fake(strategy.Dot()).Active);
  strategy.Exit();
  EXPECT_FALSE(Fake(strategy.Dot()).Active);
  // Turned off first so that turning it on again is a real change; after Exit it must not bring
  // the dot back.
  ads->Enabled.SetValue(false);
  ads->Enabled.SetValue(true);
  EXPECT_FALSE(Fake(strategy.Dot()).Active);
}

}  // namespace
}  // namespace game::fishing::testing
