// The leaderboard list on its headless layout, with its pools bound as a
// screen binds them: where each row starts and ends, the arrival effects,
// the scroll that follows the player, rewards, resizing and visibility.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/features/daily_challenge/screens/daily_challenge_list_items.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/ui/cards/simple_rod_card_view.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/layout_sprite_controller.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/async/cancellation.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {
namespace {

using services::app_services::IVibrationSystem;
using services::app_services::testing::RecordingVibrationSystem;

namespace engine = platform::engine;
namespace pui = platform::ui;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Structs::ItemValue;

// Answers every picture request with nothing, remembering what was asked.
class NoLayoutSprites final : public ui::LayoutSpriteController::ILayoutSpriteProvider {
 public:
  using Asset = std::pair<std::shared_ptr<engine::Sprite>, services::dynamic_assets::LayoutDefinition>;
  platform::async::Task<std::shared_ptr<Asset>> GetAssetAsync(
      std::pair<std::string, ui::LayoutSpriteController::ItemTypeItemId> key) override {
    // Remembering the requests lets a test count them: five rewards must lead to five requests,
    // and places without a reward to none.
    items.push_back(key.second);
    return platform::async::Task<std::shared_ptr<Asset>>::FromResult(nullptr);
  }
  void Dispose() override {}
  std::vector<ui::LayoutSpriteController::ItemTypeItemId> items;
};

// A unique name for each place lets RowNamed() find a row by the text it shows, wherever it
// currently sits.
std::string Name(int32_t place) { return "P" + std::to_string(place); }

// Points fall as the place rises, so the entries come already in order: place 1 has 999 points and
// place 2 has 998.
std::vector<DailyChallengeLeaderboardItem> Entries(int32_t count) {
  std::vector<DailyChallengeLeaderboardItem> entries;
  for (int32_t place = 1; place <= count; ++place)
    entries.emplace_back(Name(place), nullptr, nullptr, std::nullopt, 1000 - place, place);
  return entries;
}

class ListViewTest : public ui::testing::UiTest {
 protected:
  // The order matters: services and interfaces are bound first, the layout is built, the pools are
  // bound from its templates, and only then is the list injected, since injection resolves those
  // bindings. The final frame lets the new objects start before a test uses them.
  ListViewTest() {
    services.Bind(container);
    container.Bind<IVibrationSystem>().FromInstance(std::static_pointer_cast<IVibrationSystem>(vibration));
    container.Bind<platform::async::CancellationTokenSource>().FromInstance(globalCancellation);
    layout = BuildDailyChallengeListLayout(*screen);
    container.Bind<ui::LayoutSpriteController::ILayoutSpriteProvider>().FromInstance(
        std::static_pointer_cast<ui::LayoutSpriteController::ILayoutSpriteProvider>(sprites));
    BindDailyChallengeListPools(container, layout.PlayerItemTemplate, layout.PlaceItemTemplate, layout.PoolParent);
    list = Quellbay::Utils::Injected(container, layout.List);
    movementStarted = list->OnUserItemMovementStarted.Add([this] { ++movementsStarted; });
    visibility = list->OnUserItemVisibilityChanged.Add([this](bool visible) { visibilityReports.push_back(visible); });
    engine.Step();
  }

  // The place must lie within 1 and count, because it indexes the entries. A previous place of -1
  // stands for none. The first reward has an amount of 1 and the others 25, which the count text
  // shows differently.
  void Update(int32_t count, int32_t place, int32_t previous, bool scrollToPos = false, size_t rewards = 0) {
    auto entries = Entries(count);
    std::vector<DailyChallengeRewardItem> rewardItems;
    for (size_t i = 0; i < rewards; ++i)
      rewardItems.push_back({ItemValue(CurrencyItemType::Soft, static_cast<int32_t>(i == 0 ? 1 : 25))});
    // The task is not awaited. The call places the rows, and the pause, move and arrival then
    // follow as the test steps frames.
    list->UpdateLeaderboard(entries[static_cast<size_t>(place - 1)], entries, rewardItems, previous, scrollToPos)
        .Forget();
  }

  DailyChallengeListViewPlaceItem& Slot(int32_t place) const {
    return *list->PlaceItems().at(static_cast<size_t>(place - 1));
  }
  // The place whose row container holds `row`; 0 for none.
  int32_t SlotOf(const DailyChallengeListViewPlayerItem& row) const {
    const auto& places = list->PlaceItems();
    // Compares parents rather than positions, so a row counts as being in its slot as soon as it
    // is attached, even while it is still sliding there.
    for (size_t i = 0; i < places.size(); ++i)
      if (row.BaseRect().parent() == places[i]->ContainerForPlayerItem().get()) return static_cast<int32_t>(i) + 1;
    return 0;
  }
  const DailyChallengeListViewPlayerItem* RowNamed(const std::string& name) const {
    // Searches opponents only. The player's row is held separately as _userItem, so asking for the
    // player's name gives null.
    for (const auto& row : list->PlayerItems())
      if (row->_playerName->text() == name) return row.get();
    return nullptr;
  }
  // Every opponent and the player sit in the slot of their place, at rest.
  void ExpectEveryRowHome(int32_t count, int32_t place) const {
    EXPECT_EQ(SlotOf(*list->_userItem), place);
    EXPECT_EQ(list->_userItem->_playerName->text(), Name(place));
    // A failed ASSERT leaves this helper but not the calling test. There is one row fewer than
    // entries because the player's row is not counted here.
    ASSERT_EQ(list->PlayerItems().size(), static_cast<size_t>(count - 1));
    for (int32_t p = 1; p <= count; ++p) {
      if (p == place) continue;
      const auto* row = RowNamed(Name(p));
      ASSERT_NE(row, nullptr) << p;
      EXPECT_EQ(SlotOf(*row), p) << Name(p);
      // The parent alone would not do: a row in mid-move already belongs to its slot but is offset
      // from it, and a zero local position means it has arrived.
      EXPECT_EQ(row->BaseRect().localPosition(), (engine::Vector3{0, 0, 0})) << Name(p);
    }
    EXPECT_EQ(list->_userItem->BaseRect().localPosition(), (engine::Vector3{0, 0, 0}));
  }
  // The slot's row container's height in the scroll view: 0 at its origin.
  float ScrollOffsetOf(int32_t place) const {
    const auto& view = list->_scrollView->transform();
    // Converting to the scroll view's own space makes the result independent of where the screen
    // lies. It nears 0 once scrolling has brought the slot to the view's origin.
    return view.InverseTransformPoint(Slot(place).ContainerForPlayerItem()->position()).y;
  }
  int Triggers(const pui::Animator& animator, const std::string& trigger) const {
    int n = 0;
    for (const auto& t : animator.TriggerHistory()) n += t == trigger;
    return n;
  }
  // Looks only at the preset podium places, because the pooled slots below them are not part of
  // this check.
  std::vector<int32_t> Shining() const {
    std::vector<int32_t> places;
    for (size_t i = 0; i < list->_presetPlaces.size(); ++i)
      if (list->_presetPlaces[i]->EffectShown()) places.push_back(static_cast<int32_t>(i) + 1);
    return places;
  }
  // Long enough for the pause, the moves and the arrival effects used here to finish. Tests that
  // look at the middle of a move step fewer frames.
  void Settle() { engine.Step(150); }

  ui::testing::CardViewServices services{{{"RodTextures.spriteatlas", {"rod_a"}}}};
  platform::di::DiContainer container;
  std::shared_ptr<RecordingVibrationSystem> vibration = std::make_shared<RecordingVibrationSystem>();
  std::shared_ptr<platform::async::CancellationTokenSource> globalCancellation =
      std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<NoLayoutSprites> sprites = std::make_shared<NoLayoutSprites>();
  // Built in an initialiser so that it already has its rect when the constructor's body builds the
  // list layout on it.
  std::shared_ptr<engine::GameObject> screen = [] {
    auto object = engine::GameObject::Create("Screen");
    object->AddComponent<engine::RectTransform>();
    return object;
  }();
  DailyChallengeListLayout layout;
  std::shared_ptr<DailyChallengeListView> list;
  int movementsStarted = 0;
  std::vector<bool> visibilityReports;
  platform::DisposablePtr movementStarted, visibility;
};

TEST_F(ListViewTest, ARiseFromFiftyToTenSlidesThePassedRowsDownAndScrollsToTheNewPlace) {
  Update(50, 10, 50);
  EXPECT_EQ(SlotOf(*list->_userItem), 50);
  // The player was fiftieth, so those now in 11 to 50 each stood one place higher: the row for 11
  // starts in slot 10 and the row for 50 in slot 49, which leaves slot 50 to the player. Places 1
  // to 9 were not passed and stay put.
  for (int32_t p = 11; p <= 50; ++p) EXPECT_EQ(SlotOf(*RowNamed(Name(p))), p - 1) << p;
  for (int32_t p = 1; p < 10; ++p) EXPECT_EQ(SlotOf(*RowNamed(Name(p))), p) << p;

  // One frame, then the pause before the move.
  engine.Step(6);
  // Six frames are still within the pause and two more end it, so the move begins on the seventh
  // or eighth frame.
  EXPECT_EQ(movementsStarted, 0);
  engine.Step(2);
  ASSERT_EQ(movementsStarted, 1);
  EXPECT_TRUE(list->IsUserItemMoving());
  // During the move both the target slot and the player's row override their sorting. Both must be
  // reset on arrival, which is checked after Settle().
  EXPECT_TRUE(Slot(10)._placeCanvas->overrideSorting());
  EXPECT_TRUE(list->_userItem->_canvas->overrideSorting());
  EXPECT_NE(list->_userItem->BaseRect().localPosition(), (engine::Vector3{0, 0, 0}));

  // The scroll reaches the player's slot over 0.3 s, long before the row lands.
  engine.Step(9);
  EXPECT_GT(std::abs(ScrollOffsetOf(10)), 1.0f);
  engine.Step(12);
  // Twenty-one frames have passed since the start was seen, and 0.3 s is eighteen, so the scroll
  // is done. The missing "Rise" on the slot shows that the row itself has not arrived.
  EXPECT_NEAR(ScrollOffsetOf(10), 0.0f, 0.5f);
  EXPECT_EQ(Triggers(*Slot(10)._animator, "Rise"), 0);

  Settle();
  ExpectEveryRowHome(50, 10);
  EXPECT_FALSE(list->IsUserItemMoving());
  EXPECT_EQ(Triggers(*Slot(10)._animator, "Rise"), 1);
  EXPECT_FALSE(Slot(10)._placeCanvas->overrideSorting());
  EXPECT_FALSE(list->_userItem->_canvas->overrideSorting());
  EXPECT_EQ(list->_userItem->_containerAnimator->TriggerHistory(), std::vector<std::string>{"Rise"});
  // The row for place 11 was passed and shakes once. The row for place 9 never moved and must not
  // shake.
  EXPECT_EQ(Triggers(*RowNamed(Name(11))->_contentAnimator, "Shake"), 1);
  EXPECT_EQ(Triggers(*RowNamed(Name(9))->_contentAnimator, "Shake"), 0);
  EXPECT_EQ(list->_userItem->BaseRect().localScale(), (engine::Vector3{1, 1, 1}));
}

struct MoveCase {
  const char* name;
  int32_t count, place, previous;
  int32_t startSlot;
  // Opponents that start off their own slot, by place, and where.
  std::vector<std::pair<int32_t, int32_t>> shifted;
  // The triggers expected on the player's row. An empty list also means that no move is expected,
  // and the test derives its other counts from that.
  std::vector<std::string> playerTriggers;
};

// Found by GoogleTest through argument lookup, so a failing case is printed by its name and not as
// raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class ListMoves : public ListViewTest, public ::testing::WithParamInterface<MoveCase> {};

// Checks the slots right after the update, before any frame, and again when everything has
// settled. A row not listed as shifted is expected in its own slot both times.
TEST_P(ListMoves, RowsStartWhereThePlayerWasPassedAndEndInTheirOwnSlots) {
  const auto& c = GetParam();
  Update(c.count, c.place, c.previous);
  EXPECT_EQ(SlotOf(*list->_userItem), c.startSlot);
  for (int32_t p = 1; p <= c.count; ++p) {
    if (p == c.place) continue;
    int32_t expected = p;
    for (const auto& [place, slot] : c.shifted)
      if (place == p) expected = slot;
    EXPECT_EQ(SlotOf(*RowNamed(Name(p))), expected) << Name(p);
  }

  Settle();
  ExpectEveryRowHome(c.count, c.place);
  const bool moved = !c.playerTriggers.empty();
  EXPECT_EQ(movementsStarted, moved ? 1 : 0);
  EXPECT_EQ(list->_userItem->_containerAnimator->TriggerHistory(), c.playerTriggers);
  EXPECT_EQ(Triggers(*Slot(c.place)._animator, "Rise"), moved ? 1 : 0);
  for (const auto& [place, slot] : c.shifted)
    EXPECT_EQ(Triggers(*RowNamed(Name(place))->_contentAnimator, "Shake"), 1) << Name(place);
}

// In a fall from 3 to 5 the opponents now third and fourth moved up, so the one placed 3 starts in
// slot 4 and the one placed 4 in slot 5. In a rise the passed rows start one slot higher instead.
// A previous place of 50 in a list of 12 is limited to slot 12, so the rows for 5 to 12 start in 4
// to 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListMoves,
    ::testing::Values(
        MoveCase{"FallFromThreeToFive", 12, 5, 3, 3, {{3, 4}, {4, 5}}, {"Fall"}},
        MoveCase{"SamePlace", 12, 5, 5, 5, {}, {}},
        MoveCase{"NoPreviousPlace", 12, 7, -1, 7, {}, {}},
        // The first opening remembers place 50; the list holds 12.
        MoveCase{"PreviousPlaceBeyondTheList",
                 12,
                 4,
                 50,
                 12,
                 {{5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {12, 11}},
                 {"Rise"}},
        MoveCase{"RiseToFirst", 12, 1, 2, 2, {{2, 1}}, {"Rise"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListViewTest, ASpeedBasedMoveTakesLongerTheFartherTheRowGoes) {
  Update(12, 1, 3);
  // A copy of the row list, so adding the player's row here does not change the list's own.
  auto rows = list->PlayerItems();
  rows.push_back(list->_userItem);
  for (const auto& row : rows) {
    // Set during the pause, before the move starts and uses these values.
    row->_riseAnimationParams.IsSpeedBased = true;
    row->_riseAnimationParams.Duration = 1200;
  }
  ASSERT_TRUE(engine.StepUntil([&] { return list->IsUserItemMoving(); }, 30));
  // One slot at 1200 a second is 0.1 s; the player's two slots take 0.2 s.
  engine.Step(8);
  // Eight frames are past the six that 0.1 s takes, so both opponents are home. The player needs
  // twelve and is still on its way, then lands within the six frames that follow.
  EXPECT_EQ(RowNamed(Name(2))->BaseRect().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(RowNamed(Name(3))->BaseRect().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_TRUE(list->_userItem->IsMoving());
  engine.Step(6);
  EXPECT_FALSE(list->_userItem->IsMoving());
  ExpectEveryRowHome(12, 1);
}

// The previous place equals the new one, so there is no pause and no move, and three frames are
// enough. Place 30 lies below the podium, so the shine from the first update must also go out.
TEST_F(ListViewTest, WithoutAMoveThePodiumShinesAndTheListJumpsToTheSlotAtOnce) {
  Update(50, 2, 2, true);
  engine.Step(3);
  EXPECT_EQ(Shining(), std::vector<int32_t>{2});
  Update(50, 30, 30, true);
  engine.Step(3);
  EXPECT_NEAR(ScrollOffsetOf(30), 0.0f, 0.5f);
  EXPECT_TRUE(Shining().empty());
  EXPECT_EQ(movementsStarted, 0);
}

TEST_F(ListViewTest, ThePodiumShineWaitsForThePlayersArrival) {
  Update(12, 3, 8);
  // Ten frames are past the pause but short of the arrival, so a shine here would be too early.
  engine.Step(10);
  EXPECT_TRUE(Shining().empty());
  Settle();
  EXPECT_EQ(Shining(), std::vector<int32_t>{3});
}

TEST_F(ListViewTest, PlacesBeyondTheRewardsShowNoRewardAndAnAmountOfOneShowsNoCount) {
  Update(12, 6, -1, false, 5);
  for (int32_t p = 1; p <= 12; ++p)
    EXPECT_EQ(Slot(p)._rewarView._layoutSprite->gameObject().activeSelf(), p <= 5) << p;
  EXPECT_EQ(Slot(1)._rewarView._rewardsCountText->text(), "");
  EXPECT_EQ(Slot(2)._rewarView._rewardsCountText->text(), "x25");
  // Only the five rewarded places ask for a picture.
  EXPECT_EQ(sprites->items.size(), 5u);

  // With fewer rewards the third slot must drop the picture left from the update before, while the
  // second keeps its own.
  Update(12, 6, -1, false, 2);
  EXPECT_FALSE(Slot(3)._rewarView._layoutSprite->gameObject().activeSelf());
  EXPECT_TRUE(Slot(2)._rewarView._layoutSprite->gameObject().activeSelf());
}

TEST_F(ListViewTest, ShrinkingReturnsSlotsAndRowsToTheirPoolsAndGrowingNumbersThePlacesWithoutGaps) {
  const auto slotPool = container.Resolve<DailyChallengeListViewPlaceItemPool>();
  const auto rowPool = container.Resolve<DailyChallengeListViewPlayerItemPool>();
  Update(12, 4, -1);
  Settle();
  // The three podium slots belong to the layout and not to the pool, so 12 places take 12 - 3 = 9
  // pooled slots. The player's row is not pooled either, which leaves 11 opponents.
  EXPECT_EQ(slotPool->NumActive(), 9u);
  EXPECT_EQ(rowPool->NumActive(), 11u);

  Update(2, 1, -1);
  Settle();
  EXPECT_EQ(slotPool->NumActive(), 0u);
  EXPECT_EQ(rowPool->NumActive(), 1u);
  // The preset slots stay in the list even when there are fewer entries. The third is switched off
  // instead of being returned.
  EXPECT_EQ(list->PlaceItems().size(), 3u);
  EXPECT_TRUE(list->_presetPlaces[1]->gameObject().activeSelf());
  EXPECT_FALSE(list->_presetPlaces[2]->gameObject().activeSelf());
  ExpectEveryRowHome(2, 1);

  Update(14, 14, -1);
  Settle();
  ASSERT_EQ(list->PlaceItems().size(), 14u);
  for (int32_t p = 1; p <= 14; ++p) {
    EXPECT_TRUE(Slot(p).gameObject().activeInHierarchy()) << p;
    EXPECT_EQ(Slot(p)._place->text(), std::to_string(p));
  }
  // 14 places need 14 - 3 = 11 slots and 13 rows. The totals match these numbers because the 9
  // slots and 11 rows made earlier are used again and just two of each are added.
  EXPECT_EQ(slotPool->NumTotal(), 11u);
  EXPECT_EQ(rowPool->NumTotal(), 13u);
  ExpectEveryRowHome(14, 14);
}

TEST_F(ListViewTest, ThePlayersRowReportsEachChangeOfVisibilityOnceAndNothingWhileItMoves) {
  Update(12, 1, -1);
  Settle();
  auto& content = *list->_scrollView->content;
  const float top = content.anchoredPosition().y;
  // Scrolls relative to the resting position, then steps one frame so that the list can notice the
  // change.
  auto scroll = [&](float by) {
    content.SetAnchoredPosition({0, top + by});
    engine.Step();
  };
  scroll(10);
  scroll(20);
  // Two scrolls that keep the row in view give a single report, and so do the two further down
  // that keep it out of view. Reports come when the state changes, not per scroll.
  EXPECT_EQ(visibilityReports, std::vector<bool>{true});
  scroll(1000);
  scroll(1100);
  EXPECT_EQ(visibilityReports, (std::vector<bool>{true, false}));
  scroll(0);
  EXPECT_EQ(visibilityReports, (std::vector<bool>{true, false, true}));

  visibilityReports.clear();
  // The player now falls from 1 to 12. While its row moves, scrolling far away and back must
  // report nothing, so that listeners are not misled by a row in transit.
  Update(12, 12, 1);
  ASSERT_TRUE(engine.StepUntil([&] { return list->IsUserItemMoving(); }, 30));
  scroll(1000);
  scroll(0);
  EXPECT_TRUE(visibilityReports.empty());
}

struct SecondUpdateCase {
  const char* name;
  // Frames between the two updates, which decides how far the first move has come when the second
  // arrives.
  int framesBetween;
};

void PrintTo(const SecondUpdateCase& c, std::ostream* os) { *os << c.name; }

class ListSecondUpdate : public ListViewTest, public ::testing::WithParamInterface<SecondUpdateCase> {};

// The second update replaces the first one's move, whatever stage it has reached. The player heads
// for place 3, and nothing belonging to the arrival at place 10 may still be played or left
// behind.
TEST_P(ListSecondUpdate, EveryRowEndsInItsOwnSlotAndTheFirstArrivalIsNotPlayed) {
  Update(50, 10, 50);
  engine.Step(GetParam().framesBetween);
  Update(30, 3, 10);
  Settle();
  ExpectEveryRowHome(30, 3);
  EXPECT_FALSE(list->IsUserItemMoving());
  // Slot 10 was the first target. A trigger here would mean that the abandoned move still ran its
  // arrival.
  EXPECT_EQ(Triggers(*Slot(10)._animator, "Rise"), 0);
  EXPECT_EQ(Triggers(*Slot(3)._animator, "Rise"), 1);
  EXPECT_EQ(list->_userItem->_containerAnimator->TriggerHistory(), std::vector<std::string>{"Rise"});
  // In the mid-move case the first update has already raised this slot's sorting, so the second
  // must undo it.
  EXPECT_FALSE(Slot(10)._placeCanvas->overrideSorting());
  EXPECT_EQ(Shining(), std::vector<int32_t>{3});
}

// Zero frames puts both updates in one frame, 4 falls inside the pause, and 30 lies after the
// start of the move, which comes by the eighth frame.
INSTANTIATE_TEST_SUITE_P(Cases, ListSecondUpdate,
                         ::testing::Values(SecondUpdateCase{"SameFrame", 0}, SecondUpdateCase{"DuringThePause", 4},
                                           SecondUpdateCase{"MidMove", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListViewTest, AListCopiedFromAScreenTemplateDrivesTheCopysOwnParts) {
  auto screenTemplate = engine::GameObject::CreateTemplate("ScreenTemplate");
  screenTemplate->AddComponent<engine::RectTransform>();
  BuildDailyChallengeListLayout(*screenTemplate);
  const auto copy = engine::Instantiate(*screenTemplate, &screen->transform());
  // From here the helpers work on the copied list. The event subscriptions made in the constructor
  // stay with the first list, so this test checks slots, shine and picture requests instead of the
  // counters.
  list = Quellbay::Utils::Injected(container, copy->GetComponentInChildren<DailyChallengeListView>());
  const auto& root = copy->transform();
  // Instantiating must redirect references between parts to the copy. A part that is not below the
  // copy's root would still be the template's.
  auto inCopy = [&root](const engine::Component& part) { return part.transform().IsChildOf(root); };
  EXPECT_TRUE(inCopy(*list->_scrollView));
  EXPECT_TRUE(inCopy(*list->_scrollView->content));
  EXPECT_TRUE(inCopy(list->_userItem->BaseRect()));
  EXPECT_TRUE(inCopy(*list->_userItem->_rodCardView));
  EXPECT_TRUE(inCopy(*list->_userItem->_containerAnimator));
  for (const auto& slot : list->_presetPlaces) {
    EXPECT_TRUE(inCopy(*slot->_place));
    EXPECT_TRUE(inCopy(*slot->ContainerForPlayerItem()));
    EXPECT_TRUE(inCopy(*slot->_rewarView._layoutSprite));
    EXPECT_TRUE(slot->_effect->transform().IsChildOf(root));
  }

  // A full update then shows that the copy also works: the row rises from 6 to 2, the podium
  // shines and three rewards ask for three pictures.
  Update(12, 2, 6, false, 3);
  Settle();
  ExpectEveryRowHome(12, 2);
  EXPECT_EQ(Shining(), std::vector<int32_t>{2});
  EXPECT_EQ(sprites->items.size(), 3u);
}

TEST_F(ListViewTest, ARowShowsItsEntryAtOnceAndItsRodCardOnceThePictureLoads) {
  auto entries = Entries(3);
  entries[1].Avatar = std::make_shared<engine::Sprite>("avatar", engine::Vector2{8, 8});
  entries[1].Country = std::make_shared<engine::Sprite>("flag", engine::Vector2{8, 4});
  entries[1].RodInformation = player_state::RodInformation{2, "Willow", "rod_a", ::Common::Base::Types::Enums::ItemRarity::Rare};
  // The first entry is the player, so "P2" is an opponent's row. It is read without stepping a
  // frame, which shows that name, score, avatar and flag are set during the call.
  list->UpdateLeaderboard(entries[0], entries, {}, -1, false).Forget();
  const auto* row = RowNamed("P2");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_score->text(), "998");
  EXPECT_EQ(row->_avatar->sprite(), entries[1].Avatar);
  EXPECT_EQ(row->_country->sprite(), entries[1].Country);
  EXPECT_FALSE(row->IsPlayer());
  EXPECT_TRUE(list->_userItem->IsPlayer());

  auto loaded = [&] {
    // The icon has no sprite until one is assigned, so null is checked before the name is read.
    const auto sprite = row->_rodCardView->_rodIcon->sprite();
    return sprite && sprite->name() == "rod_a";
  };
  // Waits by real time, since the number of frames a load takes is not fixed. StepUntil() returns
  // as soon as the sprite is there or after 1000 frames, and the loop gives up after 30 seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!loaded() && std::chrono::steady_clock::now() < deadline) engine.StepUntil(loaded, 1000);
  // The loop can also end by running out of time, so the result is checked once more.
  EXPECT_TRUE(loaded());
  EXPECT_EQ(SlotOf(*row), 2);
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::features::daily_challenge
