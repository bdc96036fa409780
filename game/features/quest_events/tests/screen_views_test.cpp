// The quest events screen: the quest items' texts and fills, the chapter
// tabs, the quest list's rebuild and teardown with their click windows, the
// two flights and the close animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/quest_events/views/anchored_progress_component.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/features/quest_events/views/quest_events_flying_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_progress_bar.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "game/features/quest_events/views/quest_events_quest_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "game/player_state/item_consts.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/localisation/measurement_provider.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {
namespace {

using services::app_services::IVibrationSystem;
using services::app_services::testing::RecordingVibrationSystem;

namespace engine = platform::engine;
using Condition = QuestConditionType;
using ::Common::Base::Types::Enums::ItemType;

// Defaults describe a closed fishing quest, so a test names only what it checks. The target does
// double duty: it is the right side of the progress label and the number put in place of [X]. The
// fixed 15 is the reward amount that the reward label shows.
QuestDataPtr Quest(uint8_t chapter, uint8_t quest, float progress = 0, int32_t target = 10,
                   RewardStatus status = RewardStatus::Closed, std::string description = "Catch [X] fish",
                   Condition condition = Condition::CatchXFishInPVE, int32_t yValue = 0) {
  return std::make_shared<QuestData>(int16_t{1}, ChapterIndexQuestIndex{chapter, quest}, condition, std::move(description), 15,
                                     status, progress, target, yValue);
}

// The chapter's own quest list stays empty, because the tests hand the quests to UpdateQuestsAsync
// as a separate argument.
QuestEventChapterDataPtr Chapter(uint8_t index, int32_t points, bool hidden = false) {
  return std::make_shared<QuestEventChapterData>(EventIdChapterIndex{1, index}, hidden, points, std::vector<QuestDataPtr>{}, true);
}

// The lookup result is dereferenced straight away, so this is only for parts whose own object
// carries an Animator, such as quest items and tabs.
const platform::ui::Animator& AnimatorOf(const engine::Component& part) {
  return *part.gameObject().GetComponent<platform::ui::Animator>();
}

// Builds the whole screen by hand, without a container. The order matters: build, construct the
// parts, shorten the animations, then activate, so that the view wakes with its services and
// durations already in place. The tests then advance time themselves, and their step lengths are
// chosen around the durations set here.
class ScreenViews : public ui::testing::UiTest {
 protected:
  ScreenViews() {
    view = BuildQuestEventsScreenLayout(nullptr);
    // Injected before it wakes, as its container does.
    view->Construct(nullptr, coroutines, haptics);
    Chapters().Construct(localisation, questFactory);
    Progress().Construct(localisation, haptics);
    // Every bar gets the reward factory, not just the active one, so SetProgressType can pick any
    // of them afterwards.
    for (const auto& bar : Progress()._progressBar.All()) bar->Construct(rewardFactory);
    // Stands in for the container's factory: it clones the template and injects the clone.
    // Chapters() already holds this factory through a shared pointer, so setting the provider
    // after its Construct still takes effect, as long as it happens before the first rebuild.
    questFactory->SetProvider([this](std::shared_ptr<QuestEventsQuestView> viewTemplate) {
      auto made = engine::Instantiate(*viewTemplate);
      made->Construct(localisation);
      return made;
    });
    // Clones copy this value from the template. The tests step to 0.2 s to be inside the opening
    // or closing and to 0.35 s to be past it; changing the value means changing those steps too.
    Chapters()._questViewTemplate->_openCloseAnimationDuration = 0.3f;
    view->_hideAnimationDuration = 0.4f;
    view->_delayBeforeFlyingChapter = 0.5f;
    // With equal minimum and maximum, each flight lasts exactly one second. The 0.05 s delay
    // spaces the releases, so a group of icons is fully released well before its first icon lands.
    for (const auto& mover : {view->_pointsMover, view->_chapterMover}) {
      mover->_minAnimDuration = mover->_maxAnimDuration = 1;
      mover->_delayItemMove = 0.05f;
    }
    view->gameObject().SetActive(true);
    // Selects the bar that ActiveBar() returns, which the points flight needs as its destination.
    Progress().SetProgressType(ProgressType::Basic);
  }
  QuestEventsChaptersView& Chapters() { return *view->ChaptersView(); }
  QuestEventsProgressView& Progress() { return *view->ProgressView(); }
  std::vector<std::shared_ptr<QuestEventsChapterButtonView>> Tabs() { return Chapters().ChapterButtons(); }
  // The quest items in list order.
  std::vector<std::shared_ptr<QuestEventsQuestView>> Listed() {
    // The template sits under the same parent as its clones, so it has to be left out here.
    // Objects already marked destroyed are skipped as well.
    std::vector<std::shared_ptr<QuestEventsQuestView>> items;
    auto& list = *Chapters()._questViewTemplate->transform().parent();
    for (int i = 0; i < list.childCount(); ++i) {
      auto item = list.GetChild(i).gameObject().GetComponent<QuestEventsQuestView>();
      if (item && item != Chapters()._questViewTemplate && !item->gameObject().IsDestroyed()) items.push_back(item);
    }
    return items;
  }
  // Makes a lone item without the factory or the list's bookkeeping, so it never appears in
  // Quests(). It must be activated by hand because the template it copies is inactive.
  std::shared_ptr<QuestEventsQuestView> Item() {
    auto item = engine::Instantiate(*Chapters()._questViewTemplate);
    item->Construct(localisation);
    item->gameObject().SetActive(true);
    return item;
  }
  // Passes the whole time as a single engine step. Tests that depend on several releases or
  // landings call it repeatedly with short times instead of once with a long one.
  void Seconds(float seconds) { engine.Step(1, seconds); }

  // Declared first so that the in-memory preferences are in place before the services below are
  // built, and are removed only after those are gone.
  platform::storage::ScopedPreferences scopedPreferences{std::make_shared<platform::storage::MemoryPreferences>()};
  // No texts are supplied, so a key comes back as its own text. That is why the tests expect
  // labels such as QuestEventsGo.
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  std::shared_ptr<RecordingVibrationSystem> haptics = std::make_shared<RecordingVibrationSystem>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<QuestEventsQuestView::Factory> questFactory = std::make_shared<QuestEventsQuestView::Factory>();
  std::shared_ptr<QuestEventsRewardView::Factory> rewardFactory = std::make_shared<QuestEventsRewardView::Factory>();
  // Declared last, so the fixture lets go of the view before it lets go of the services the view
  // was given.
  std::shared_ptr<QuestEventsView> view;
};

TEST_F(ScreenViews, TheProgressLabelRoundsHalvesToEvenAndTheFillDividesUnlessTheTargetIsNotPositive) {
  struct Case {
    float progress;
    int32_t target;
    const char* label;
    float fill;
  };
  // Ties go to the even neighbour: 2.5 shows as 2, 3.5 as 4 and 0.5 as 0. The fill uses the
  // unrounded progress, so 0.5 of 4 is 0.125 although the label reads 0/4. It is not capped
  // either: 7 of 5 gives 1.4. A target of zero or less skips the division and counts as full.
  const Case cases[] = {
      {2.5f, 10, "2/10", 0.25f}, {3.5f, 10, "4/10", 0.35f}, {0.5f, 4, "0/4", 0.125f}, {7, 5, "7/5", 1.4f},
      {0, 0, "0/0", 1.0f},       {3, 0, "3/0", 1.0f},       {2, -4, "2/-4", 1.0f},
  };
  auto item = Item();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    item->SetPoints(c.progress, c.target);
    EXPECT_EQ(item->_progressTextLabel->text(), c.label);
    EXPECT_FLOAT_EQ(item->_progressComponent->GetValue(), c.fill);
    // Drawn at once.
    EXPECT_FLOAT_EQ(item->_progressComponent->RenderedValue(), c.fill);
  }
}

TEST_F(ScreenViews, TheDescriptionReplacesEveryPlaceholderTheStoredTextHolds) {
  struct Case {
    const char* description;
    int32_t x, y;
    const char* shown;
  };
  // A text without placeholders ignores both values, a repeated placeholder is replaced each time
  // (so [Y][Y] with 20 becomes 2020), and matching is case sensitive, which leaves [x] alone.
  const Case cases[] = {
      {"Open lure boxes", 3, 4, "Open lure boxes"},
      {"Catch [X] fish, [X] in a row", 5, 0, "Catch 5 fish, 5 in a row"},
      {"Catch [X] fish of [Y] stars", 12, 3, "Catch 12 fish of 3 stars"},
      {"[Y][Y]", 1, 20, "2020"},
      {"[x] stays", 1, 2, "[x] stays"},
  };
  auto item = Item();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    // The value for [X] travels as the quest's target, while [Y] has a field of its own.
    item->SetDescription(Quest(1, 0, 0, c.x, RewardStatus::Closed, c.description, Condition::CatchXFishInPVE, c.y));
    EXPECT_EQ(item->_questNameLabel->text(), c.shown);
  }
}

TEST_F(ScreenViews, TheGoLabelNamesWhereTheQuestIsProgressed) {
  // Conditions are given by number, so the table also pins the enum's values. Here 2 to 4 and 11
  // to 13 lead to fishing, 6 to 8 to duels, and the others listed get the general label.
  const std::pair<uint8_t, const char*> cases[] = {
      {1, "QuestEventsGo"},      {2, "QuestEventsFishing"}, {3, "QuestEventsFishing"}, {4, "QuestEventsFishing"},
      {5, "QuestEventsGo"},      {6, "QuestEventsDuel"},    {7, "QuestEventsDuel"},    {8, "QuestEventsDuel"},
      {9, "QuestEventsGo"},      {10, "QuestEventsGo"},     {11, "QuestEventsFishing"}, {12, "QuestEventsFishing"},
      {13, "QuestEventsFishing"}, {14, "QuestEventsGo"},    {21, "QuestEventsGo"},
  };
  auto item = Item();
  for (const auto& [condition, key] : cases) {
    SCOPED_TRACE(condition);
    EXPECT_EQ(item->GetGoText(static_cast<Condition>(condition)), key);
  }
}

TEST_F(ScreenViews, RedrawFillsTheItemAndSetsForceBeforeTheStatus) {
  auto item = Item();
  // The target of 8 shows up twice, in the description as "Win 8 duels" and in the label as 4/8,
  // where 3.5 has been rounded to the even 4.
  item->Redraw(Quest(2, 1, 3.5f, 8, RewardStatus::Opened, "Win [X] duels", Condition::WinXDuels), true);
  EXPECT_EQ(item->Index(), (ChapterIndexQuestIndex{2, 1}));
  EXPECT_EQ(item->_questNameLabel->text(), "Win 8 duels");
  EXPECT_EQ(item->_goButtonTextLabel->text(), "QuestEventsDuel");
  EXPECT_EQ(item->_progressTextLabel->text(), "4/8");
  // The icon text is fetched from the same provider the item uses, so the expectation below does
  // not depend on how an icon is written.
  const std::string icon = localisation->GetIcon(services::localisation::ItemTypeItemId(ItemType::Currency, 3));
  // The format's rich-text tags reach the label as they are.
  EXPECT_EQ(item->_rewardTextLabel->text(), "<voffset=0.2em>QuestEventsReward</voffset> <size=42> " + icon +
                                                "</size> <size=32><b><voffset=0.1em>15</voffset></b></size>");
  const auto& animator = AnimatorOf(*item);
  EXPECT_EQ(animator.GetInteger("Status"), 1);
  EXPECT_TRUE(animator.GetBool("Force"));
  // Force is written on each call rather than only raised: this false has to clear the true that
  // Redraw left in the animator.
  item->SetStatus(RewardStatus::Claimed, false);
  EXPECT_EQ(animator.GetInteger("Status"), 2);
  EXPECT_FALSE(animator.GetBool("Force"));
  item->SetStatus(RewardStatus::Closed, true);
  EXPECT_EQ(animator.GetInteger("Status"), 0);
}

TEST_F(ScreenViews, TabsAreSetByPositionAndFoundByTheirIndex) {
  // The table of expected values further down has five rows and is indexed by tab, so a different
  // number of tabs needs a matching change there.
  ASSERT_EQ(Tabs().size(), QuestEventsScreenTabs);
  for (std::size_t i = 0; i < Tabs().size(); ++i) EXPECT_EQ(Tabs()[i]->Index(), static_cast<int32_t>(i + 1));
  Tabs()[1]->_isTop = true;

  Chapters().SetChapterButtons({{ChapterStatus::Opened, false}, {ChapterStatus::Selected, false}, {ChapterStatus::Closed, true}},
                               true);
  struct Expected {
    bool active;
    int status;
    bool hidden;
    bool allowUnlock;
  };
  // The first three rows answer the three entries passed above, with Opened, Selected and Closed
  // reaching the animator as 1, 2 and 0. The last two tabs got no entry, so they are switched off.
  const Expected expected[] = {{true, 1, false, false}, {true, 2, false, true}, {true, 0, true, true}, {false, 0, false, false}, {false, 0, false, false}};
  for (std::size_t i = 0; i < Tabs().size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Tabs()[i]->gameObject().activeSelf(), expected[i].active);
    // Only the active flag is compared for a tab without an entry; the other columns of its row
    // are fillers.
    if (!expected[i].active) continue;
    const auto& animator = AnimatorOf(*Tabs()[i]);
    EXPECT_EQ(animator.GetInteger("Status"), expected[i].status);
    EXPECT_TRUE(animator.GetBool("IsForced"));
    EXPECT_EQ(animator.GetBool("HiddenAfterUnlock"), expected[i].hidden);
    EXPECT_EQ(animator.GetBool("AllowUnlock"), expected[i].allowUnlock);
  }

  // More entries than tabs: the surplus is ignored.
  Chapters().SetChapterButtons(std::vector<ChapterButtonData>(QuestEventsScreenTabs + 2, {ChapterStatus::Opened, false}), false);
  // This includes the two tabs that the shorter call before had switched off, so a longer list
  // brings tabs back.
  for (const auto& tab : Tabs()) EXPECT_TRUE(tab->gameObject().activeSelf());

  // The lookups go by the tab's own index, not its place in the row.
  Chapters().SetChapterButtons({{ChapterStatus::Opened, false}}, false);
  // The fourth tab now answers to 9 and no tab answers to 4, which gives the checks below both a
  // hit away from its place in the row and a miss.
  Tabs()[3]->SetIndex(9);
  EXPECT_EQ(Chapters().GetChapterButton(9), Tabs()[3]);
  EXPECT_EQ(Chapters().GetChapterRect(9), Tabs()[3]->Rect());
  EXPECT_EQ(Chapters().GetChapterButton(4), nullptr);
  EXPECT_EQ(Chapters().GetChapterRect(4), nullptr);
  // The one-entry call above had switched this tab off. Updating it by index turns it on again,
  // and does so without forcing the animator.
  Chapters().UpdateChapterButton(9, ChapterStatus::Selected);
  EXPECT_TRUE(Tabs()[3]->gameObject().activeSelf());
  EXPECT_EQ(AnimatorOf(*Tabs()[3]).GetInteger("Status"), 2);
  EXPECT_FALSE(AnimatorOf(*Tabs()[3]).GetBool("IsForced"));
  Chapters().AllowChapterUnlock(9, true);
  EXPECT_TRUE(AnimatorOf(*Tabs()[3]).GetBool("AllowUnlock"));
  // An index that no tab has is ignored by the setters, whereas the two getters above answer it
  // with null.
  EXPECT_NO_THROW(Chapters().AllowChapterUnlock(4, true));
  EXPECT_NO_THROW(Chapters().UpdateChapterButton(4, ChapterStatus::Opened));

  // A click reports the index the tab holds at that time, so the fourth tab sends 9 and not its
  // position.
  std::vector<int32_t> clicked;
  Chapters().OnChapterButtonClicked() += [&clicked](int32_t index) { clicked.push_back(index); };
  Tabs()[0]->GetComponent<platform::ui::Button>()->Click();
  Tabs()[3]->GetComponent<platform::ui::Button>()->Click();
  EXPECT_EQ(clicked, (std::vector<int32_t>{1, 9}));
}

TEST_F(ScreenViews, QuestItemsForwardClicksOnlyBetweenTheirOpeningAndTheirClosing) {
  std::vector<std::string> clicks;
  auto note = [&clicks](const char* what) {
    return [&clicks, what](ChapterIndexQuestIndex index) {
      clicks.push_back(std::string(what) + " " + std::to_string(index.ChapterIndex) + "." + std::to_string(index.QuestIndex));
    };
  };
  Chapters().OnQuestClaimButtonClicked() += note("claim");
  Chapters().OnQuestGoButtonClicked() += note("go");
  // Clones start out inactive like their template, so the rebuild must switch each one on.
  EXPECT_FALSE(Chapters()._questViewTemplate->gameObject().activeSelf());

  auto chapter = Chapter(2, 30);
  auto built = Chapters().UpdateQuestsAsync(chapter, {Quest(2, 0, 1, 3), Quest(2, 1, 2.5f, 10, RewardStatus::Opened)});
  // Every item exists, filled and opening, before the call first yields.
  auto items = Listed();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->Index(), (ChapterIndexQuestIndex{2, 0}));
  EXPECT_EQ(items[1]->Index(), (ChapterIndexQuestIndex{2, 1}));
  EXPECT_EQ(items[1]->_progressTextLabel->text(), "2/10");
  EXPECT_TRUE(AnimatorOf(*items[1]).GetBool("Force"));
  EXPECT_EQ(items[0]->_chapterTextLabel->text(), localisation->GetLocalisedKeyWithFormattedData("QuestEventsChapter", 2));
  for (const auto& item : items) {
    EXPECT_TRUE(item->gameObject().activeSelf());
    EXPECT_TRUE(AnimatorOf(*item).GetBool("Open"));
  }
  EXPECT_EQ(Chapters().Quests().size(), 2u);
  // The two steps reach 0.2 s of the 0.3 s opening. Clicks made in that span are dropped, not
  // queued: the list of clicks checked after the opening holds only the two later ones.
  Seconds(0.1f);
  items[1]->_claimButton->Click();
  items[0]->_goButton->Click();
  Seconds(0.1f);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(built.IsCompleted());
  // Brings the total to 0.35 s, past the opening. From here on the call is complete and clicks get
  // through.
  Seconds(0.15f);
  ASSERT_TRUE(built.IsCompletedSuccessfully());
  items[1]->_claimButton->Click();
  items[0]->_goButton->Click();
  EXPECT_EQ(clicks, (std::vector<std::string>{"claim 2.1", "go 2.0"}));

  // The lookups reach shown items only.
  Chapters().UpdateQuestPoints(Quest(2, 0, 3, 3));
  EXPECT_EQ(items[0]->_progressTextLabel->text(), "3/3");
  // Later status changes are animated, so Force is cleared, unlike during the rebuild, which sets
  // it.
  Chapters().UpdateQuestStatus(Quest(2, 0, 3, 3, RewardStatus::Opened));
  EXPECT_EQ(AnimatorOf(*items[0]).GetInteger("Status"), 1);
  EXPECT_FALSE(AnimatorOf(*items[0]).GetBool("Force"));
  // The loader replaces the claim button's function until the status changes: the button stops
  // being interactable, which keeps a second claim from being sent.
  Chapters().ShowClaimLoading({2, 1});
  EXPECT_TRUE(items[1]->_loadingButton->LoaderActive());
  EXPECT_FALSE(items[1]->_claimButton->interactable());
  EXPECT_EQ(Chapters().GetPointsStartPoint({2, 1}), items[1]->_iconsFlyTarget);
  EXPECT_NO_THROW(Chapters().UpdateQuestPoints(Quest(3, 0)));
  EXPECT_NO_THROW(Chapters().UpdateQuestStatus(Quest(3, 0)));
  EXPECT_NO_THROW(Chapters().ShowClaimLoading({3, 0}));
  // Updates for a quest that is not shown are ignored, but a start point has no harmless
  // substitute, so this lookup throws. FlyPoints passes that failure on through its task.
  EXPECT_THROW(Chapters().GetPointsStartPoint({3, 0}), platform::KeyNotFoundException);

  // Closing disconnects the clicks first and destroys each item after its animation.
  clicks.clear();
  // The lookup table is emptied at once while the objects live on for their closing animation, so
  // from this moment the items can be reached only through pointers taken earlier.
  auto hidden = Chapters().HideAsync();
  EXPECT_TRUE(Chapters().Quests().empty());
  for (const auto& item : items) EXPECT_FALSE(AnimatorOf(*item).GetBool("Open"));
  items[0]->_goButton->Click();
  EXPECT_TRUE(clicks.empty());
  // At 0.2 s the closing is still running and the items must exist; the next step takes it to 0.35
  // s.
  Seconds(0.2f);
  EXPECT_FALSE(hidden.IsCompleted());
  EXPECT_FALSE(items[0]->gameObject().IsDestroyed());
  Seconds(0.15f);
  ASSERT_TRUE(hidden.IsCompletedSuccessfully());
  // Destruction takes effect at the end of a frame, so one more short step is needed before the
  // list is read.
  Seconds(0.01f);
  EXPECT_TRUE(Listed().empty());
}

TEST_F(ScreenViews, ARebuildRemovesThePreviousItemsAtOnce) {
  auto first = Chapters().UpdateQuestsAsync(Chapter(1, 0), {Quest(1, 0), Quest(1, 1), Quest(1, 2)});
  Seconds(0.35f);
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  // These shared pointers keep the components alive after their objects are destroyed, which is
  // what allows HasOwner to be asked below.
  const auto previous = Listed();
  ASSERT_EQ(previous.size(), 3u);

  auto second = Chapters().UpdateQuestsAsync(Chapter(2, 30), {Quest(2, 0)});
  // Gone at the frame's end, without a closing animation.
  for (const auto& item : previous) EXPECT_TRUE(AnimatorOf(*item).GetBool("Open"));
  Seconds(0.01f);
  for (const auto& item : previous) EXPECT_FALSE(item->HasOwner());
  auto now = Listed();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0]->Index(), (ChapterIndexQuestIndex{2, 0}));
  EXPECT_EQ(Chapters().Quests().size(), 1u);

  // No quests: the list is empty at once and the call is done.
  auto empty = Chapters().UpdateQuestsAsync(Chapter(3, 60), {});
  EXPECT_TRUE(empty.IsCompletedSuccessfully());
  EXPECT_TRUE(Chapters().Quests().empty());
  Seconds(0.01f);
  EXPECT_TRUE(Listed().empty());
  // The second rebuild was still opening its item when the empty one removed it. Its wait must
  // nevertheless end normally once the 0.3 s are over, without leaving an error in the unhandled
  // list.
  Seconds(0.5f);
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(ScreenViews, PointsFlyTenIconsFromTheQuestToTheTrackAndTheCallbackWaitsForTheLastLanding) {
  view->_pointsMover->_maxAmount = 20;
  auto built = Chapters().UpdateQuestsAsync(Chapter(1, 0), {Quest(1, 0, 10, 10, RewardStatus::Opened)});
  Seconds(0.35f);
  ASSERT_TRUE(built.IsCompletedSuccessfully());
  auto item = Listed().at(0);
  // A spot away from the origin, so that the start position checked below cannot match by
  // accident.
  item->_iconsFlyTarget->SetPosition({40, -20, 0});
  auto& bar = Progress()._progressBar.ActiveBar();

  int completed = 0;
  // The first icon is launched within the call itself, before any step, already attached to the
  // bar's points image but still placed at the quest's spot.
  auto flight = view->FlyPoints({1, 0}, [&completed] { ++completed; });
  const auto launched = view->_pointsMover->GetMovingIcons();
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0]->transform().parent(), bar._pointsImage.get());
  EXPECT_NEAR(launched[0]->transform().position().x, 40, 1e-3);
  EXPECT_NEAR(launched[0]->transform().position().y, -20, 1e-3);
  // The counter is shared by both loops: the release may take up to 100 steps, and the landings
  // must be over by 200 in total. A flight that hangs then fails the test instead of blocking it.
  int frames = 0;
  while (!flight.IsCompleted() && frames++ < 100) Seconds(0.05f);
  ASSERT_TRUE(flight.IsCompletedSuccessfully());
  // Released, not landed.
  EXPECT_EQ(view->_pointsMover->GetMovingIcons().size() + view->_pointsMover->IdleCount(), 10u);
  // Ten releases spaced 0.05 s apart take about half a second, while one flight lasts a full
  // second. The task therefore completes before any icon has landed.
  EXPECT_EQ(completed, 0);
  while (!view->_pointsMover->GetMovingIcons().empty() && frames++ < 200) Seconds(0.05f);
  // The callback belongs to the whole group, so it runs once and not ten times.
  EXPECT_EQ(completed, 1);
  // Each landing bounced the tip, and the highlight stays for the presenter to end.
  EXPECT_GT(bar._progressBarTip->localScale().x, 1.0f);
  Seconds(0.1f);
  EXPECT_GT(bar._tipHighlight->color().a, 0.0f);
  // The bar's highlight is not part of the flight. It is switched on and off by these two calls,
  // and the finishing call fades the tip's highlight along with it.
  view->ProgressBarAnimationStarted();
  Seconds(0.1f);
  EXPECT_GT(bar._progressBarHighlight->color().a, 0.0f);
  view->ProgressBarAnimationFinished();
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(bar._tipHighlight->color().a, 0.0f);
  EXPECT_FLOAT_EQ(bar._progressBarHighlight->color().a, 0.0f);

  // A quest that is not shown has no spot to fly from.
  auto missing = view->FlyPoints({1, 5}, [&completed] { ++completed; });
  // The failed lookup is delivered through the task and not thrown out of the call. It comes
  // before any icon is launched, so the mover stays empty.
  ASSERT_TRUE(missing.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(missing.Exception()), platform::KeyNotFoundException);
  EXPECT_TRUE(view->_pointsMover->GetMovingIcons().empty());
}

TEST_F(ScreenViews, TheChapterBadgeFliesFromItsCheckpointToItsTabWithItsNumber) {
  // The fourth chapter is the hidden one and is used for the failing flight at the end.
  Progress().CreateCheckpoints({Chapter(1, 0), Chapter(2, 30), Chapter(3, 60), Chapter(4, 90, true)});
  // The two checkpoints differ in position, so the second round can tell that its badge started
  // from its own checkpoint and not from the first one's.
  Progress().GetChapterRect(2)->SetPosition({-50, 10, 0});
  Progress().GetChapterRect(3)->SetPosition({-70, 10, 0});
  Chapters().GetChapterRect(2)->SetPosition({200, 300, 0});

  // Two rounds through the same mover show that the number, start point and parent are set anew
  // for each flight.
  for (const uint8_t chapter : {uint8_t{2}, uint8_t{3}}) {
    SCOPED_TRACE(chapter);
    int landed = 0;
    auto flight = view->FlyChapter(chapter, [&landed] { ++landed; });
    // Still inside the 0.5 s delay, so no badge may exist yet; the next step passes it at 0.55 s.
    Seconds(0.45f);
    EXPECT_TRUE(view->_chapterMover->GetMovingIcons().empty());
    Seconds(0.1f);
    const auto badges = view->_chapterMover->GetMovingIcons();
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0]->GetComponent<QuestEventsFlyingChapterButtonView>()->_numberLabel->text(), std::to_string(chapter));
    EXPECT_NEAR(badges[0]->transform().position().x, chapter == 2 ? -50 : -70, 1e-3);
    EXPECT_EQ(badges[0]->transform().parent(), Chapters().GetChapterRect(chapter).get());
    // As with the points, the task ends on release and the callback on landing. The twelve steps
    // that follow add 1.2 s, enough for the one-second flight.
    Seconds(0.1f);
    ASSERT_TRUE(flight.IsCompletedSuccessfully());
    EXPECT_EQ(landed, 0);
    for (int i = 0; i < 12; ++i) Seconds(0.1f);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(view->_chapterMover->GetMovingIcons().empty());
  }
  // The view's own badge also carries the number and keeps that of the last chapter flown.
  EXPECT_EQ(view->_flyingChapterButton->_numberLabel->text(), "3");

  // A chapter with hidden requirements has no checkpoint to fly from.
  auto hidden = view->FlyChapter(4, [] {});
  // Steps past the delay before looking at the task, since a flight normally waits that long
  // before launching.
  Seconds(0.55f);
  ASSERT_TRUE(hidden.IsFaulted());
  EXPECT_TRUE(view->_chapterMover->GetMovingIcons().empty());
}

TEST_F(ScreenViews, HidingPlaysTheCloseAnimationBeforeTheViewGoesAndTheCloseButtonIsForwarded) {
  int pressed = 0;
  view->OnCloseButtonPressed() += [&pressed] { ++pressed; };
  // The click only notifies; the screen does not close itself. The trigger history checked after
  // Hide holds a single ScreenClose, so the click alone played nothing.
  view->_closeButton->Click();
  EXPECT_EQ(pressed, 1);

  std::vector<std::string> steps;
  view->OnStartHide() += [&steps] { steps.push_back("start hide"); };
  // Records the active state at the moment of the event, which pins the order: the object is
  // switched off first and OnClose is raised after that.
  view->OnClose() += [&steps, this] {
    steps.push_back(view->gameObject().activeSelf() ? "close (active)" : "close (inactive)");
  };
  view->Hide(false);
  EXPECT_EQ(steps, std::vector<std::string>{"start hide"});
  EXPECT_EQ(view->_animator->TriggerHistory(), std::vector<std::string>{"ScreenClose"});
  EXPECT_TRUE(view->IsAnimating());
  // At 0.3 s the 0.4 s close animation is still running and the screen stays visible; the next
  // step passes its end at 0.45 s.
  Seconds(0.3f);
  EXPECT_TRUE(view->gameObject().activeSelf());
  Seconds(0.15f);
  EXPECT_EQ(steps, (std::vector<std::string>{"start hide", "close (inactive)"}));
  EXPECT_FALSE(view->IsAnimating());
}

TEST_F(ScreenViews, TheScreenAndItsQuestItemsTakeTheirServicesFromTheContainer) {
  platform::di::DiContainer container;
  container.Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
  // Bound under the interface, because the view asks for IVibrationSystem and not for the
  // recording class.
  container.Bind<IVibrationSystem>().FromInstance(std::static_pointer_cast<IVibrationSystem>(haptics));
  container.Bind<Quellbay::Utils::CoroutineManager>().FromInstance(coroutines);
  container.Bind<services::dynamic_assets::DirectMaterialProvider>().FromInstance(
      std::make_shared<services::dynamic_assets::DirectMaterialProvider>(nullptr));
  BindQuestEventsQuestViewFactory(container);
  // The track's reward templates ask for the card services; the track is
  // injected by hand here.
  auto screen = BuildQuestEventsScreenLayout(nullptr, 3);
  platform::di::detail::Arguments none;
  // The screen and its chapters view are injected one by one, and both before activation, the same
  // order as in the fixture.
  screen->Inject(container, none);
  screen->ChaptersView()->Inject(container, none);
  screen->ProgressView()->Construct(localisation, haptics);
  screen->gameObject().SetActive(true);
  auto& chapters = *screen->ChaptersView();
  ASSERT_EQ(chapters.ChapterButtons().size(), 3u);
  EXPECT_EQ(chapters.ChapterButtons()[2]->Index(), 3);

  auto built = chapters.UpdateQuestsAsync(Chapter(1, 0), {Quest(1, 0, 4, 4, RewardStatus::Opened)});
  ASSERT_EQ(chapters.Quests().size(), 1u);
  const auto item = chapters.Quests().begin()->second;
  // The item comes from the container's factory, so it must be a clone and must have been placed
  // in the template's list, not left without a parent.
  EXPECT_NE(item, chapters._questViewTemplate);
  EXPECT_EQ(item->transform().parent(), chapters._questViewTemplate->transform().parent());
  EXPECT_EQ(item->_goButtonTextLabel->text(), "QuestEventsFishing");
  EXPECT_EQ(item->_progressTextLabel->text(), "4/4");

  // The flyers run on the container's routines.
  screen->ProgressView()->SetProgressType(ProgressType::Rod);
  int landed = 0;
  // The rebuild has not been awaited. The flight can still find its start point because items are
  // registered before UpdateQuestsAsync first yields.
  auto flight = screen->FlyPoints({1, 0}, [&landed] { ++landed; });
  EXPECT_GT(FramesUntilDone(flight), 0);
  // This screen keeps its default durations, so the loop waits for the landing itself, with 120
  // steps as the limit, and not for a fixed time.
  for (int i = 0; i < 120 && landed == 0; ++i) engine.Step();
  EXPECT_EQ(landed, 1);
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::features::quest_events
