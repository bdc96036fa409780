/*
 * Checks how the rod and lure strategies put red dots on the cards of an open menu and take them
 * away again. A test fills the fake menus and upgrade systems, calls Entry, then raises list,
 * upgrade or unload events by hand and reads the result from Dots() and the fake dot service. The
 * two strategies differ at the start: the rod one marks the cards already bound when Entry runs,
 * while the lure one waits for the first list update.
 */
#include "game/fishing/hub/card_menu_red_dot_strategies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/red_dot_test_support.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/ui/cards/base_card_view.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace game::fishing::testing {
namespace {

namespace ps = game::player_state;
namespace engine = platform::engine;
using platform::engine::LogType;

// Setting binding raises nothing; a test has to call OnCardListViewsUpdated itself to announce a
// list, and can pass one that differs from binding.
class CardList final : public ui::ICardListViews {
 public:
  ui::CardViewBinding Binding() const override { return binding; }
  ui::CardViewBinding binding;
};

class OpenMenus final : public ui::ICardsMenuPopups {
 public:
  std::shared_ptr<ui::ICardListViews> LuresMenuCardList() const override { return lures; }
  std::shared_ptr<ui::ICardListViews> RodsMenuCardList() const override { return rods; }
  std::shared_ptr<CardList> lures = std::make_shared<CardList>();
  std::shared_ptr<CardList> rods = std::make_shared<CardList>();
};

enum class CardKind { Lure, Rod, Other };

class CardMenuDots : public ::testing::Test {
 protected:
  // Turned cards of one kind, each on its own object.
  ui::CardViewBinding Cards(CardKind kind, std::vector<int16_t> ids) {
    ui::CardViewBinding binding;
    for (const auto id : ids) {
      auto card = engine::GameObject::Create("Card");
      // The 30 degree tilt gives the upright check something to detect: without it, a strategy
      // that left the rotation alone would pass.
      card->AddComponent<engine::RectTransform>()->SetLocalEulerAngles({0, 0, 30});
      cards.push_back(card);
      std::shared_ptr<const ps::BaseCardData> record;
      if (kind == CardKind::Lure) record = ps::testing::MakeLureCard(id);
      if (kind == CardKind::Rod) record = ps::testing::MakeRodCard(id);
      // This record is a plain BaseCardData, so its id can match an affordable lure while its type
      // does not.
      if (kind == CardKind::Other)
        record = std::make_shared<const ps::BaseCardData>(id, ps::ItemRarity::Common, "", "", "", "", false, false);
      binding.emplace_back(std::move(record), card->AddComponent<ui::BaseCardView>());
    }
    return binding;
  }

  std::vector<int16_t> VisibleIds(const CardsRedDotCardMenuStateStrategy& strategy) const {
    std::vector<int16_t> ids;
    // Dots() also holds dots that are hidden, so the ids are filtered by visibility. They come out
    // in the order of Dots(), which the expected vectors have to match.
    for (const auto& [id, dot] : strategy.Dots())
      if (Visible(*dot)) ids.push_back(id);
    return ids;
  }

  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<KeepingRedDots> dots = std::make_shared<KeepingRedDots>();
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<OpenMenus> menus = std::make_shared<OpenMenus>();
  std::shared_ptr<ps::testing::FakeCardsUpgradeSystem> upgrades = std::make_shared<ps::testing::FakeCardsUpgradeSystem>();
  std::vector<std::shared_ptr<engine::GameObject>> cards;
  std::shared_ptr<ps::testing::FakeRodCardsRedDotSystem> rodDots = std::make_shared<ps::testing::FakeRodCardsRedDotSystem>();
};

TEST_F(CardMenuDots, TheRodsMenuShowsItsDotsAtOnce) {
  rodDots->Upgradeable.SetValue({2, 7});
  menus->rods->binding = Cards(CardKind::Rod, {1, 2, 7});
  // A height of 40 puts the top middle 20 above the centre, hence the expected offset of (0, 20)
  // below.
  for (auto& card : menus->rods->binding) card.second->RectTransform()->SetSizeDelta({100, 40});
  RodCardsRedDotCardMenuStateStrategy strategy(dots, {}, appEvents, menus, rodDots);
  strategy.Entry();
  EXPECT_EQ(VisibleIds(strategy), (std::vector<int16_t>{2, 7}));
  // Each dot sits on the top middle of its card, which is set upright.
  for (const auto& dot : dots->dots) {
    EXPECT_FLOAT_EQ(dot->delta.x, 0);
    EXPECT_FLOAT_EQ(dot->delta.y, 20);
  }
  EXPECT_EQ(dots->targets.front(), menus->rods->binding.front().second->RectTransform().get());
  EXPECT_EQ(menus->rods->binding.front().second->RectTransform()->localRotation().z, 0.0f);

  // A new list replaces every dot.
  rodDots->Upgradeable.SetValue({1});
  // The new list travels in the event while menus->rods->binding still holds the old three cards.
  // The two dots made from it bring the final despawn count to 3 + 2 = 5; rebuilding from the old
  // binding would give 6.
  menus->rods->OnCardListViewsUpdated(Cards(CardKind::Rod, {1, 3}));
  // Three dots go although two were visible: card 1 had a hidden dot too.
  EXPECT_EQ(dots->despawned, 3);
  EXPECT_EQ(VisibleIds(strategy), (std::vector<int16_t>{1}));

  strategy.Exit();
  EXPECT_TRUE(strategy.Dots().empty());
  EXPECT_EQ(dots->despawned, 5);
}

TEST_F(CardMenuDots, TheLuresMenuShowsItsDotsOnItsFirstListUpdateAndFollowsUpgrades) {
  upgrades->affordable = {4, 9};
  menus->lures->binding = Cards(CardKind::Lure, {4, 5});
  LureCardsRedDotCardMenuStateStrategy strategy(dots, {}, appEvents, menus, upgrades);
  strategy.Entry();
  EXPECT_TRUE(strategy.Dots().empty());

  auto binding = Cards(CardKind::Lure, {4, 5});
  // A card that is not a lure never shows a dot here.
  binding.push_back(Cards(CardKind::Other, {9}).front());
  auto target = engine::GameObject::Create("DotTarget", &binding[1].second->transform())->AddComponent<engine::RectTransform>();
  // Card 5 names its own target, so its dot, the second one made, goes to that child and not to
  // the card's rectangle.
  binding[1].second->_redDotTarget = target;
  menus->lures->OnCardListViewsUpdated(binding);
  EXPECT_EQ(VisibleIds(strategy), (std::vector<int16_t>{4}));
  EXPECT_EQ(dots->targets[1], target.get());

  // The affordable set has to change before the upgrade events, so that handling them finds 5 in
  // it and no longer 4.
  upgrades->affordable = {5};
  upgrades->OnCardLureUpgraded(ps::testing::MakeLureCard(4, 2));
  upgrades->OnCardLureUpgraded(ps::testing::MakeLureCard(5, 2));
  EXPECT_EQ(VisibleIds(strategy), (std::vector<int16_t>{5}));

  strategy.Exit();
  // Both ids are affordable, so a subscription left over from before Exit would show up here as
  // new dots.
  upgrades->affordable = {4, 5};
  menus->lures->OnCardListViewsUpdated(binding);
  EXPECT_TRUE(strategy.Dots().empty());
}

TEST_F(CardMenuDots, UnloadingTheLocationStopsFollowingTheList) {
  rodDots->Upgradeable.SetValue({1});
  RodCardsRedDotCardMenuStateStrategy strategy(dots, {}, appEvents, menus, rodDots);
  strategy.Entry();
  // The list was empty at Entry and Exit is not called, so the dots stay empty only if the unload
  // event itself ended the subscription.
  appEvents->TriggerLocationSceneUnloadingStart();
  menus->rods->OnCardListViewsUpdated(Cards(CardKind::Rod, {1}));
  EXPECT_TRUE(strategy.Dots().empty());
}

TEST_F(CardMenuDots, AMenuThatIsNotOpenMakesNoDots) {
  menus->rods = nullptr;
  menus->lures = nullptr;
  RodCardsRedDotCardMenuStateStrategy rods(dots, {}, appEvents, menus, rodDots);
  LureCardsRedDotCardMenuStateStrategy lures(dots, {}, appEvents, menus, upgrades);
  rods.Entry();
  lures.Entry();
  rods.Exit();
  lures.Exit();
  EXPECT_TRUE(dots->dots.empty());
}

// A dot the service failed to make is reported when the menu closes, and the
// failure itself is logged, not raised out of the list's event.
TEST_F(CardMenuDots, AFailedDotIsLoggedAndReportedMissingOnExit) {
  class FailingDots final : public ui::IRedDotService {
   public:
    std::shared_ptr<ui::IRedDotController> MarkObject(std::shared_ptr<ui::RedDotModel>, platform::engine::RectTransform*,
                                                      platform::engine::Vector2) override {
      throw std::runtime_error("no canvas");
    }
    std::shared_ptr<ui::IRedDotController> DotSpawnAndTrack() override { throw std::runtime_error("no canvas"); }
    void DotDespawn(const std::shared_ptr<ui::IRedDotController>&) override {}
  };
  upgrades->affordable = {4};
  LureCardsRedDotCardMenuStateStrategy strategy(std::make_shared<FailingDots>(), {}, appEvents, menus, upgrades);
  strategy.Entry();
  menus->lures->OnCardListViewsUpdated(Cards(CardKind::Lure, {4}));
  const auto errors = engineLog->Texts(LogType::Error);
  // An assertion that stops the test, because the lines below index errors[0]. The one entry
  // carries the outer message, the card's details and the original exception text together.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Caught exception while creating lures red dots:\r\n"), std::string::npos);
  EXPECT_NE(errors[0].find("Exception occured while creating red dot data for card LureCardData { ItemId = 4,"), std::string::npos);
  EXPECT_NE(errors[0].find("} Card (BaseCardView) :"), std::string::npos);
  EXPECT_NE(errors[0].find("no canvas"), std::string::npos);

  strategy.Exit();
  EXPECT_EQ(engineLog->Texts(LogType::Error).back(), "Lure Red Dot is null on exit");
}

}  // namespace
}  // namespace game::fishing::testing
