// The duel's lure cards on the in-duel interface: the Master switch between
// the two duel lures, the upgrade button of the current card, cards replaced
// in the player's collection, the lures lesson's shake, and the radar round's
// single card.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/features/cards_menu/card_stats_view.h"
#include "game/features/cards_menu/lure_upgrade_controller.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/features/duels/screens/duel_interface_controller.h"
#include "game/features/duels/screens/duel_interface_layouts.h"
#include "game/features/duels/screens/duel_lure_cards.h"
#include "game/features/duels/screens/simple_lure_selection_screen.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/testing/popup_test_support.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {
namespace {

namespace engine = platform::engine;
namespace ps = player_state;
namespace loc = services::localisation;
using ps::LureCardPtr;
using Op = Orvendal::Logger::CapturingLogWriter::Op;

// Both ends of the points range follow from the level, so a test can tell a replaced card by its
// numbers: level 1 gives 10 to 20, level 2 gives 20 to 40. The delta stays 0 unless asked for, and
// the card is immutable once made, so a change of level means a new object.
LureCardPtr Card(int16_t id, int32_t level = 1, int32_t deltaMax = 0) {
  ps::LureStatsRange stats;
  stats.PointsMin = 10 * level;
  stats.PointsMax = 20 * level;
  stats.PointsDeltaMax = deltaMax;
  return std::make_shared<const ps::LureCardData>(0, id, ps::ItemRarity::Common, "", "", "", "", true, false, level, 1, nullptr, 0,
                                                   std::to_string(level), "", ps::LureUpgradeInfo{}, stats, ps::LureHighScoresInfo{},
                                                   ps::LureFishingZoneInfo{});
}

// One object stands in for both the cards system and the collection data, so the controllers read
// the same dictionary through either interface. A test replaces a card by setting its entry in
// `lures`.
class GivenCards final : public ps::ICardsSystem, public ps::ILureCardsData {
 public:
  platform::async::Task<void> FetchCards() override { co_return; }
  // An unknown id yields a fresh level 1 card instead of null. That card is not stored, so two
  // lookups of the same missing id return different objects.
  LureCardPtr GetLureCardById(int16_t lureId) override { return lures.ContainsKey(lureId) ? lures.At(lureId) : Card(lureId); }
  LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override { return GetLureCardById(id.ItemId); }
  const ps::LureCardDictionary& Lures() const override { return lures; }
  platform::reactive::ReactiveDictionary<int16_t, LureCardPtr> lures;
};

// The upgrade hands back the very card it was given. It neither changes the collection nor raises
// OnCardUpgraded, so a test plays the server's part in those steps itself and can check the view
// between them.
class CountedUpgrades final : public ps::testing::FakeCardsUpgradeSystem {
 public:
  // The callback parameter is unnamed because it is not called here.
  platform::async::Task<LureCardPtr> UpgradeLureCard(LureCardPtr card, std::function<void()>) override {
    upgraded.push_back(card->ItemId);
    co_return card;
  }
  std::vector<int16_t> upgraded;
};

// The base is built over null, and the upgrade sound is overridden with nothing, so an upgrade can
// run with no audio behind it.
class QuietAudio final : public fishing::FishingGameUiAudioSystem {
 public:
  QuietAudio() : FishingGameUiAudioSystem(nullptr) {}
  void PlayRodUpgrade() override {}
};

class NoBooking final : public ps::IUpgradeCurrencyAccountingModel {
 public:
  void OnCardUpgradedInCardMenu(const ps::LureCardData&) override {}
  void OnLureUpgradedInFishing(const ps::LureCardData&) override {}
};

class DuelLureCards : public ui::testing::UiTest {
 protected:
  // The delta of 4 matters: with a delta of zero, an empty next value in the statistics would say
  // nothing about whether the upgrade is affordable.
  DuelLureCards() {
    for (const int16_t id : {5, 7, 9}) cards->lures.Add(id, Card(id, 1, 4));
  }
  // Copies the layout, takes the lure controller out of its interface and injects it. `T` must be
  // the controller that this layout holds, or the cast gives null. The last Construct argument is
  // the selection screen, absent here; the flight test passes a real one.
  template <class T>
  std::shared_ptr<T> LaidOut(std::shared_ptr<engine::GameObject> made) {
    objects.push_back(engine::Instantiate(*made));
    auto view = std::dynamic_pointer_cast<T>(objects.back()->GetComponent<DuelInterfaceController>()->_duelLureCardsController);
    view->Construct(upgrades, cards, cards, upgradeController, routines, localisation, nullptr);
    // Activation comes after Construct, so whatever runs on activation finds its services in
    // place.
    objects.back()->SetActive(true);
    return view;
  }
  std::shared_ptr<InGameLureSelectionController> Switcher() {
    return LaidOut<InGameLureSelectionController>(MakeMasterDuelUILayout(nlohmann::json::object()));
  }
  std::shared_ptr<SimpleDuelLureCardController> Single() {
    return LaidOut<SimpleDuelLureCardController>(MakeSimpleDuelUILayout(nlohmann::json::object()));
  }
  static bool ButtonShown(const BaseDuelLureCardController& view) { return view._upgradeButton->gameObject().activeSelf(); }
  // A view without data reads as 0, so 0 must not be used as a lure id in these tests.
  static int16_t Shown(const ui::BaseCardView& card) {
    return card.BaseCardData() ? card.BaseCardData()->ItemId : static_cast<int16_t>(0);
  }
  // Joins the whole history in order, so one string comparison checks which triggers fired, how
  // often and in what sequence.
  static std::string Triggers(const platform::ui::Animator& animator) {
    std::string all;
    for (const auto& trigger : animator.TriggerHistory()) all += (all.empty() ? "" : " ") + trigger;
    return all;
  }

  // Declared first, so the in-memory preferences are in place before the members below are built
  // and are removed after those are gone.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<GivenCards> cards = std::make_shared<GivenCards>();
  std::shared_ptr<CountedUpgrades> upgrades = std::make_shared<CountedUpgrades>();
  // Shares `upgrades` with the views, so the lures marked affordable and the upgrades recorded on
  // a click belong to one object.
  std::shared_ptr<cards_menu::LureUpgradeController> upgradeController =
      std::make_shared<cards_menu::LureUpgradeController>(upgrades, std::make_shared<QuietAudio>(), std::make_shared<NoBooking>());
  std::shared_ptr<Quellbay::Utils::CoroutineManager> routines =
      engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<loc::LocalisationDataProvider> localisation = std::make_shared<loc::LocalisationDataProvider>(
      nullptr, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, std::make_shared<loc::MeasurementProvider>(), nullptr);
  // Keeps the copied layouts referenced until the fixture ends, since the tests hold just the
  // controller.
  std::vector<std::shared_ptr<engine::GameObject>> objects;
};

// Only lure 9 is affordable, which makes the upgrade button a witness of the current lure: hidden
// at index 0 (lure 7), shown at index 1 (lure 9), hidden again after the return to 0.
TEST_F(DuelLureCards, EachSwitchReportsItsLureAndRefreshesTheButtonAndTwoReturnToTheFirst) {
  upgrades->affordable = {9};
  auto switcher = Switcher();
  std::vector<int16_t> reported;
  switcher->AssignData({{7, 9}, [&](int16_t id) { reported.push_back(id); }});
  switcher->Show();
  EXPECT_EQ(Shown(*switcher->_firstCard), 7);
  EXPECT_EQ(Shown(*switcher->_secondCard), 9);
  EXPECT_FALSE(ButtonShown(*switcher));

  switcher->_selectButton->Click();
  EXPECT_EQ(switcher->SelectedCardIndex, 1);
  EXPECT_TRUE(ButtonShown(*switcher));
  EXPECT_TRUE(switcher->ButtonModel()->Interactable.Value());
  switcher->_selectButton->Click();
  EXPECT_EQ(switcher->SelectedCardIndex, 0);
  EXPECT_FALSE(ButtonShown(*switcher));
  // Two clicks give two reports. The lure selected at the start is not reported, otherwise the
  // list would open with a 7.
  EXPECT_EQ(reported, (std::vector<int16_t>{9, 7}));
  // Showing poses the first card at once, while the clicks use the animated triggers.
  EXPECT_EQ(Triggers(*switcher->_cardsAnimator), "SelectFirstImmediately SelectSecond SelectFirst");

  // The third click leaves the second card selected. The selection must survive hiding, and the
  // next show must pose that card without replaying the switch.
  switcher->_selectButton->Click();
  switcher->Hide();
  switcher->Show();
  EXPECT_EQ(switcher->_cardsAnimator->TriggerHistory().back(), InGameLureSelectionController::SelectSecondImmediatelyTrigger);
}

TEST_F(DuelLureCards, OnlyTheDuelsCardsFollowTheCollectionAndAnUpgradedCardShowsWithoutASecondRequest) {
  upgrades->affordable = {7};
  auto switcher = Switcher();
  switcher->AssignData({{7, 9}, nullptr});
  switcher->Show();
  // Lure 5 is in the collection but not in this duel, so its jump to level 3 must leave both duel
  // cards at level 1.
  cards->lures.Set(5, Card(5, 3));
  EXPECT_EQ(switcher->Lures()[0]->IntLevel, 1);
  EXPECT_EQ(switcher->Lures()[1]->IntLevel, 1);

  switcher->_upgradeButton->Click();
  EXPECT_EQ(upgrades->upgraded, std::vector<int16_t>{7});
  // The upgrade itself returned the old level 1 card, so the new level can reach the view only
  // through this replacement in the collection.
  cards->lures.Set(7, Card(7, 2));
  EXPECT_EQ(switcher->Lures()[0]->IntLevel, 2);
  // Compares pointers: the view must hold the collection's own object, not merely a card with
  // equal numbers.
  EXPECT_EQ(switcher->_firstCard->BaseCardData(), cards->lures.At(7));
  // Still one entry, so displaying the replaced card did not start another upgrade.
  EXPECT_EQ(upgrades->upgraded, std::vector<int16_t>{7});
}

TEST_F(DuelLureCards, AnUnaffordableUpgradeHidesTheButtonAndTheStatisticsShowNoDelta) {
  upgrades->affordable = {};
  auto single = Single();
  // Card 9 has a delta of 4, so the blank next value below comes from the upgrade being
  // unaffordable and not from a missing delta.
  single->AssignData({{9}, nullptr});
  engine.Step();
  EXPECT_FALSE(ButtonShown(*single));
  EXPECT_FALSE(single->ButtonModel()->Visible.Value());
  EXPECT_EQ(single->_cardStats->_fishPoints->NexValueText->text(), "");

  upgrades->affordable = {9};
  // Assigning the same lure again makes the controller evaluate affordability afresh; the test
  // does not rely on it noticing the changed set by itself.
  single->AssignData({{9}, nullptr});
  engine.Step();
  EXPECT_TRUE(ButtonShown(*single));
  EXPECT_NE(single->_cardStats->_fishPoints->NexValueText->text(), "");
}

TEST_F(DuelLureCards, TheSecondCardShakesOnlyWhileTheFirstIsSelectedAndAHiddenSwitcherShakesWhenItNextShows) {
  auto switcher = Switcher();
  switcher->AssignData({{7, 9}, nullptr});
  switcher->Show();
  // Counts over the whole trigger history, which is not reset between steps. The expected numbers
  // are therefore running totals, and an unchanged total means the request caused no shake.
  const auto shakes = [&] {
    const auto& all = switcher->_cardsAnimator->TriggerHistory();
    return std::count(all.begin(), all.end(), InGameLureSelectionController::CardShakingTrigger);
  };
  switcher->SecondCardShaking();
  EXPECT_EQ(shakes(), 1);
  // Moves to the second card. A shake request is now dropped, not kept for later: the total is
  // still 1 after the first card is selected again.
  switcher->SelectNextCard();
  switcher->SecondCardShaking();
  EXPECT_EQ(shakes(), 1);

  switcher->SelectNextCard();
  switcher->Hide();
  // Asked while hidden with the first card selected, so the request is remembered. The next show
  // plays it (total 2), and the show after that must not repeat it.
  switcher->SecondCardShaking();
  EXPECT_EQ(shakes(), 1);
  switcher->Show();
  EXPECT_EQ(shakes(), 2);
  switcher->Hide();
  switcher->Show();
  EXPECT_EQ(shakes(), 2);

  switcher->Hide();
  switcher->SecondCardShaking();
  // This second Hide cancels the pending shake although the switcher is already hidden, so Hide
  // must not return early before clearing the request.
  switcher->Hide();
  switcher->Show();
  EXPECT_EQ(shakes(), 2) << "hidden again before showing";
}

TEST_F(DuelLureCards, AMasterDuelWithOneLureWritesTheErrorAndHidesTheSwitcher) {
  auto switcher = Switcher();
  // Shown before the data arrives, so the inactive object checked below is the effect of
  // AssignData and not simply the starting state.
  switcher->Show();
  switcher->AssignData({{7}, nullptr});
  EXPECT_FALSE(switcher->gameObject().activeSelf());
  // Must be an ASSERT: with no line written, front() on the empty list would be undefined
  // behaviour.
  ASSERT_EQ(Lines(Op::Error).size(), 1u);
  EXPECT_EQ(Lines(Op::Error).front(), "[Duel] The lure switcher needs exactly two duel lures, got 1.");
}

TEST_F(DuelLureCards, TheRadarRoundsCardShowsTheActiveLureAndItsButtonUpgradesThatLure) {
  upgrades->affordable = {5};
  auto single = Single();
  single->ShowLures({5});
  EXPECT_TRUE(single->gameObject().activeSelf());
  EXPECT_EQ(Shown(*single->_card), 5);
  // ShowLures takes no selection callback, so the model's stays empty and the card must work
  // without one.
  EXPECT_FALSE(single->Model()->OnLureSelected);
  ASSERT_TRUE(ButtonShown(*single));
  single->_upgradeButton->Click();
  EXPECT_EQ(upgrades->upgraded, std::vector<int16_t>{5});
  single->HideAndClear();
  EXPECT_FALSE(single->gameObject().activeSelf());
  EXPECT_TRUE(single->Lures().empty());
}

TEST_F(DuelLureCards, AnUpgradeLocksTheButtonUntilTheEffectEndsAndTheStatisticsShowTheNewCard) {
  upgrades->affordable = {7};
  auto single = Single();
  single->ShowLures({7});
  single->_upgradeButton->Click();
  // The fake upgrade has nothing left to do, yet the lock holds: it is released by the end of the
  // effect, not by the end of the request.
  EXPECT_FALSE(single->ButtonModel()->Interactable.Value()) << "while the server upgrades";
  // The collection gets the new card before the upgrade event fires, so whatever reacts to the
  // event can already find level 2.
  cards->lures.Set(7, Card(7, 2));
  upgrades->OnCardUpgraded();
  EXPECT_EQ(single->_lureUpgradeAnimator->TriggerHistory().back(), SimpleDuelLureCardController::ShowTrigger);
  EXPECT_FALSE(single->ButtonModel()->Interactable.Value()) << "while the effect plays";
  // Raises the end of the effect by hand, as no real animation plays here. Without it the button
  // would stay locked.
  single->_cardUpgradeEvents->OnComplete();
  engine.Step();
  EXPECT_TRUE(single->ButtonModel()->Interactable.Value());
  // The expected range is that of the level 2 card, 10 * 2 to 20 * 2; the old card would show 10
  // to 20.
  EXPECT_EQ(single->_cardStats->_fishPoints->ValueText->text(), localisation->GetLocalisedPoints(20, 40, "0"));
  EXPECT_EQ(upgrades->upgraded, std::vector<int16_t>{7});
}

TEST_F(DuelLureCards, TheCardFliesFromTheSelectionScreensSpotAndLandsBackInItsPlaceAtFullSize) {
  auto screenObject = engine::GameObject::Create("SelectionScreen");
  screenObject->AddComponent<engine::RectTransform>();
  auto screen = screenObject->AddComponent<SimpleLureSelectionScreenController>();
  screen->_selectedCardSpot = engine::GameObject::Create("Spot", &screenObject->transform())->AddComponent<engine::RectTransform>();
  // The spot is placed well away from the origin, so that the card has a real distance to fly.
  screen->_selectedCardSpot->SetPosition({300, -200, 0});
  objects.push_back(engine::Instantiate(*MakeSimpleDuelUILayout(nlohmann::json::object())));
  auto hud = objects.back()->GetComponent<DuelInterfaceController>();
  auto single = std::dynamic_pointer_cast<SimpleDuelLureCardController>(hud->_duelLureCardsController);
  single->Construct(upgrades, cards, cards, upgradeController, routines, localisation, screen);
  single->_cardsVfxMoveTime = 0.5f;
  const auto card = single->_card->RectTransform();
  // Taken before showing, because the flight moves the card to another parent and the original
  // place could no longer be read from it.
  auto* const container = card->parent();
  hud->Show();
  single->Show();
  EXPECT_NE(card->parent(), container) << "in flight under the animation root";
  // A quarter of a second into a flight of half a second, so the card must still be away from its
  // container.
  engine.Step(1, 0.25f);
  EXPECT_NE(card->parent(), container);
  // Brings the total to one second, twice the flight time, which leaves spare frames for the
  // landing to finish.
  engine.Step(3, 0.25f);
  EXPECT_EQ(card->parent(), container);
  EXPECT_EQ(card->localScale().x, 1);
  // Besides the parent, the landing must restore scale and size, or the card would keep the
  // dimensions it had in flight.
  EXPECT_EQ(card->sizeDelta().x, 0);
  EXPECT_NEAR(card->position().x, container->position().x, 1e-3);
}

}  // namespace
}  // namespace game::features::duels
