// The quest events screen's presenters on the real views, model, display
// system and installer, with the server calls and the claim flows recorded
// and frames stepped by hand: which chapter opens, tab clicks, quest and
// reward claims with the screen operations they hold, chapter unlocks,
// closing, failures reaching the error sink, and the chapter tabs' red dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/features/quest_events/presenters/quest_chapters_red_dot_configurator.h"
#include "game/features/quest_events/presenters/quest_events_chapter_presenter.h"
#include "game/features/quest_events/presenters/quest_events_presenter.h"
#include "game/features/quest_events/presenters/quest_events_progress_presenter.h"
#include "game/features/quest_events/presenters/quest_events_view_installer.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/features/quest_events/tests/screen_presenters_rig.h"
#include "game/services/collection_rewards/testing/marker_sets.h"
#include "game/features/quest_events/views/quest_event_reward_icon.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/features/quest_events/views/quest_events_flying_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_progress_bar.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "game/features/quest_events/views/quest_events_quest_view.h"
#include "game/features/quest_events/views/quest_events_reward_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/player_state/chest_records.h"
#include "platform/async/cancellation.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/screens_model.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {
namespace {

namespace pa = platform::async;
namespace engine = platform::engine;
using namespace screen_rig;
using Op = QuestEventsAsyncLockOperation;
using S = RewardStatus;

// The fixture collects errors that no code caught in `unhandled`. Tests that run several cases
// clear it for each one, because the fixture lives for the whole test while a new Rig is made per
// case.
class ScreenPresenters : public ui::testing::UiTest {
 protected:
  // Keeps the order in which the errors arrived, so a test can check both their number and their
  // text; an empty result means that no handler failed.
  std::vector<std::string> Failures() const {
    std::vector<std::string> messages;
    for (const auto& error : unhandled) messages.push_back(Message(error));
    return messages;
  }
};

using C = ChapterStatus;

TEST_F(ScreenPresenters, TheInstallerServesTheScreenForItsPopupAndTiesThePresentersToItsLifeCycle) {
  // Alone, `engine` is the fixture's frame driver. Before `::` only namespaces, types and
  // templates are looked up, so `engine::Vector2` further down still finds the namespace alias.
  Rig t(engine);
  t.Build();
  const auto providers = t.container->ResolveAll<ui::IPopupProvider>();
  ASSERT_EQ(providers.size(), 1u);
  EXPECT_EQ(providers[0]->PopupId(), static_cast<int>(ui::QuellbayPopups::QuestEvents));
  // The popup must be the very view the rig built, not another of the same type. The chapters and
  // progress views below are likewise compared by pointer with the parts of that view.
  EXPECT_EQ(std::dynamic_pointer_cast<QuestEventsView>(providers[0]->Provide()), t.view);
  EXPECT_EQ(t.container->Resolve<QuestEventsChaptersView>(), t.view->ChaptersView());
  EXPECT_EQ(t.container->Resolve<QuestEventsProgressView>(), t.view->ProgressView());

  t.Open();
  // The default event shows 20 points and its chapters open from 0, 10 and 100, so chapter 2 is
  // the highest opened. An index counts chapters from 1 and quests from 0.
  EXPECT_EQ(t.Listed(), (std::vector<Index>{{2, 0}, {2, 1}}));
  ASSERT_TRUE(t.ProgressView().RewardViews().has_value());
  EXPECT_EQ(t.ProgressView().RewardViews()->size(), 3u);
  EXPECT_TRUE(t.model->OnStartQuestAnimation.HasSubscribers());
  t.Close();
  // Closing has to undo what opening did: the selection, the listed items and the subscription to
  // the model. The check for a subscriber before the close keeps the one after it from passing
  // merely because nothing ever subscribed.
  EXPECT_EQ(t.chapters->SelectedChapter(), nullptr);
  EXPECT_TRUE(t.ChaptersView().Quests().empty());
  EXPECT_FALSE(t.model->OnStartQuestAnimation.HasSubscribers());
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, OpeningShowsTheHighestOpenedChapterAndWithoutOneTriesTheFirst) {
  struct Case {
    const char* name;
    int32_t points;
    std::vector<Index> listed;
    std::vector<C> tabs;
    std::optional<uint8_t> selected;
  };
  // With thresholds of 0, 10 and 100, 20 points pass two of them, 100 meets the third exactly,
  // which is enough to open it, and -1 falls short even of the first.
  const Case cases[] = {
      {"chapters 1 and 2 opened", 20, {{2, 0}, {2, 1}}, {C::Opened, C::Selected, C::Closed}, 2},
      {"every chapter opened", 100, {{3, 0}, {3, 1}}, {C::Opened, C::Opened, C::Selected}, 3},
      // Chapter 1 needs points too here: nothing is selected or listed.
      {"none opened", -1, {}, {C::Closed, C::Closed, C::Closed}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops what an earlier case left behind, so that a failure is counted only under the case
    // that caused it.
    unhandled.clear();
    Rig t(engine);
    t.Build(EventShape().Points(c.points));
    t.Open();
    EXPECT_EQ(t.Listed(), c.listed);
    EXPECT_EQ(t.TabStatuses(), c.tabs);
    if (c.selected) {
      ASSERT_NE(t.chapters->SelectedChapter(), nullptr);
      EXPECT_EQ(t.chapters->SelectedChapter()->Key().ChapterIndex, *c.selected);
    } else {
      EXPECT_EQ(t.chapters->SelectedChapter(), nullptr);
    }
    // Holds for the case without a chapter too: an opening that finds nothing to select must still
    // give back its locks and the touches.
    EXPECT_TRUE(t.Locks().empty());
    EXPECT_FALSE(t.inputLock->IsActive());
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, TabClicksSwitchOpenedChaptersAndTheSelectedOneIsRebuiltUnderTheSwitchLock) {
  Rig t(engine);
  t.Build();
  t.Open();
  // Kept to tell a rebuilt list from an untouched one. The same pointer later means the item was
  // left alone, a different one that the list was made again, even though the quests in it are the
  // same.
  const auto shown = t.Item({2, 0});

  // Tab positions count from 0, so this is chapter 3, which needs 100 points while the event has
  // 20.
  t.ClickTab(2);  // closed
  t.Settle();
  EXPECT_EQ(t.Item({2, 0}), shown);
  EXPECT_EQ(t.TabStatuses(), (std::vector<C>{C::Opened, C::Selected, C::Closed}));

  // The selected tab: the list is made anew and its fills (nothing to fill)
  // hold the switch, and the touches, for their second.
  t.ClickTab(1);
  EXPECT_TRUE(t.Locked(Op::SwitchToChapter));
  EXPECT_NE(t.Item({2, 0}), shown);
  // Sixty frames. The switch is still held here and is gone after sixty more, so the test places
  // its end between the two without fixing the exact frame.
  t.Seconds(1.0f);
  EXPECT_TRUE(t.Locked(Op::SwitchToChapter));
  EXPECT_TRUE(t.inputLock->IsActive());
  t.Seconds(1.0f);
  EXPECT_TRUE(t.Locks().empty());
  EXPECT_FALSE(t.inputLock->IsActive());

  t.ClickTab(0);
  t.Settle();
  EXPECT_EQ(t.Listed(), (std::vector<Index>{{1, 0}, {1, 1}}));
  EXPECT_EQ(t.TabStatuses(), (std::vector<C>{C::Selected, C::Opened, C::Closed}));
  // Compared with the event's own chapter object, so the selection is the live chapter and not a
  // copy with an equal key.
  EXPECT_EQ(t.chapters->SelectedChapter(), t.questEvent->Chapters()[0]);
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, AQuestClaimHoldsItsLockThroughTheClaimAndTheFillThenPointsFlyAndTheBarFills) {
  Rig t(engine);
  t.Build(EventShape().Quest({2, 0}, S::Opened));
  t.Open();
  struct Moment {
    std::set<Op> locks;
    bool inputLocked;
  };
  // The locks are copied inside the handlers, at the moment each event is raised. Looking after
  // the frames have run would be too late, since the bar's lock is already gone when the wait
  // ends.
  std::vector<Moment> landed, ended;
  auto started = t.model->OnProgressAnimationStarted.Add([&] { landed.push_back({t.Locks(), t.inputLock->IsActive()}); });
  // The wait further down ends on this event and not on Settle, which would return in the gap
  // where no lock is held, before the bar has begun to fill.
  auto finished = t.model->OnProgressAnimationFinished.Add([&] { ended.push_back({t.Locks(), t.inputLock->IsActive()}); });

  // The fake now answers only on Release, which lets the test look at the screen between the click
  // and the server's answer.
  t.network->hold = true;
  t.Item({2, 0})->_claimButton->Click();
  EXPECT_EQ(t.network->calls, (std::vector<std::string>{"quest 2.0"}));
  EXPECT_EQ(t.Locks(), (std::set<Op>{Op::ClaimAnimation}));
  EXPECT_TRUE(t.inputLock->IsActive());
  t.Seconds(0.5f);
  // Half a second without an answer changes nothing: the lock waits for the server and does not
  // run out by itself.
  EXPECT_EQ(t.Locks(), (std::set<Op>{Op::ClaimAnimation}));

  // The answer starts the flight before the claim's task ends.
  t.network->Release();
  EXPECT_TRUE(t.Locked(Op::FlyPoints));
  EXPECT_TRUE(t.Locked(Op::ClaimAnimation));
  // The item shows the claim only once its fill has run.
  t.Seconds(0.9f);
  // 54 frames after the answer the item still shows the old status, and 12 frames later it shows
  // the claim. The lock goes in the same window, so the item cannot be touched while it shows a
  // claim that is not yet visible.
  EXPECT_EQ(t.ItemStatus({2, 0}), S::Opened);
  EXPECT_TRUE(t.Locked(Op::ClaimAnimation));
  t.Seconds(0.2f);
  EXPECT_EQ(t.ItemStatus({2, 0}), S::Claimed);
  EXPECT_FALSE(t.Locked(Op::ClaimAnimation));

  // Between the flight letting its last icon go and that icon landing no
  // lock is held.
  ASSERT_TRUE(t.engine.StepUntil([&] { return !ended.empty(); }, 600));
  // The bar's lock begins as the last icon lands, when the flight has let
  // its icons go, and ends with the tween.
  ASSERT_EQ(landed.size(), 1u);
  EXPECT_EQ(landed[0].locks, (std::set<Op>{Op::Progress}));
  EXPECT_TRUE(landed[0].inputLocked);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_TRUE(ended[0].locks.empty());
  // The shown 20 points plus the quest's 10 make 30, exactly the first reward's threshold, so
  // filling the bar also turns that reward claimable.
  EXPECT_EQ(t.questEvent->Points().Value(), 30);
  EXPECT_EQ(t.questEvent->Rewards()[0]->Status().Value(), S::Opened);
  EXPECT_FALSE(t.inputLock->IsActive());
  EXPECT_GE(t.haptics->Haptics.size(), 1u);
  // The handlers refer to locals of this test. The vectors are declared after the rig and so are
  // destroyed before it, which is why the subscriptions end here and not with the scope.
  started->Dispose();
  finished->Dispose();
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, TheOpeningFillTakesNoBarLockOrHighlightButItsEndStillClearsThem) {
  Rig t(engine);
  // The bar starts at 20 and has 20 more to show, as if those points had been earned while the
  // screen was closed.
  t.Build(EventShape().Points(20).ServerPoints(40));
  // Show and not Open, because Open settles the screen and the fill could then no longer be caught
  // under way.
  t.Show();
  t.engine.Step(10);
  // Under way.
  EXPECT_GT(t.questEvent->Points().Value(), 20);
  // Strictly between start and end, which proves that the fill is running when the missing lock is
  // checked. Otherwise that check could pass before the start or after the end.
  EXPECT_LT(t.questEvent->Points().Value(), 40);
  EXPECT_FALSE(t.Locked(Op::Progress));
  // Set by hand, since this fill does not set it. Without it, a highlight cleared at the end could
  // not be told from one that was never there.
  t.ProgressView().HighlightTip(true);
  t.Seconds(0.5f);
  // Half a second on, the tip has lit up from the call above while the bar's own highlight has
  // stayed at zero, so the fill itself lit nothing.
  EXPECT_FLOAT_EQ(t.BarHighlight(), 0.0f);
  EXPECT_GT(t.TipHighlight(), 0.5f);
  t.Settle();
  t.Seconds(1.0f);
  EXPECT_EQ(t.questEvent->Points().Value(), 40);
  // The end of the fill clears the tip's highlight although the fill did not put it there.
  EXPECT_FLOAT_EQ(t.TipHighlight(), 0.0f);
  EXPECT_FALSE(t.Locked(Op::Progress));
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, AChapterOpenedWhileOnScreenUnlocksItsTabAtOnceOnlyWhenItHidesItsRequirements) {
  struct Case {
    bool hides;
    bool allowedWhenOpened;
    const char* badge;
  };
  // The badge is the number expected on the flying button. For the chapter that hides its
  // requirements it is not used: that case expects the text from before the screen was shown.
  const Case cases[] = {{true, true, ""}, {false, false, "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hides);
    unhandled.clear();
    Rig t(engine);
    // Going from 20 to 120 points passes the 100 that opens chapter 3 while the screen is up.
    t.Build(EventShape().Points(20).ServerPoints(120).ThirdHidesRequirements(c.hides));
    const std::string badgeBefore = t.view->_flyingChapterButton->_numberLabel->text();
    // Empty until the chapter opens, so a handler that never ran is not mistaken for one that
    // found the unlock refused.
    std::optional<bool> allowedWhenOpened;
    // A subscriber is first handed the present value, here that the chapter is closed; Skip(1)
    // drops it. The handler then reads the tab during the change itself, before later frames can
    // allow the unlock.
    auto opened = t.questEvent->Chapters()[2]->IsOpened().Skip(1).Subscribe([&](bool) { allowedWhenOpened = t.UnlockAllowed(2); });
    t.Show();
    EXPECT_EQ(t.UnlockAllowed(2), c.hides) << "as the tabs were set";
    ASSERT_TRUE(t.engine.StepUntil([&] { return allowedWhenOpened.has_value(); }, 120));
    EXPECT_EQ(*allowedWhenOpened, c.allowedWhenOpened);
    // Long enough for the chapter with visible requirements to catch up. Its tab is refused at the
    // moment of opening and allowed by now, and the flying button has meanwhile taken the number
    // 3.
    t.Seconds(3.0f);
    EXPECT_TRUE(t.UnlockAllowed(2));
    EXPECT_EQ(t.view->_flyingChapterButton->_numberLabel->text(), c.hides ? badgeBefore : std::string(c.badge));
    opened->Dispose();
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, ATrackRewardIsClaimedOnlyWhenClaimableAndShownByItsKind) {
  struct Case {
    int16_t key;
    std::vector<std::string> calls;
    std::string shown;
    int chestSource;
  };
  const Case cases[] = {
      {1, {"reward 1"}, Text({Boosters}), -1},
      // The server granted the chest's contents: its own chest goes first.
      {2, {"reward 2"}, Text({Chest, Cards}), static_cast<int>(player_state::ChestSource::QuestEventsRewardChest)},
      {3, {}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    unhandled.clear();
    Rig t(engine);
    // Rewards stand at 30, 60 and 150, so with 60 points the first two can be claimed and the
    // third cannot.
    t.Build(EventShape().Points(60));
    // For the chest the server grants only the cards inside. The claim flow is still expected to
    // get the chest and then the cards, so the screen has to add the chest itself.
    t.network->grant = c.key == 2 ? Items{Cards} : Items{Boosters};
    t.Open();
    const auto reward = t.RewardView(c.key);
    ASSERT_NE(reward, nullptr);
    // Raised as the track raises a claim, claimable or not.
    t.ProgressView().OnRewardClaimed().Invoke(reward->Data(), reward->Rect());
    t.Settle();
    EXPECT_EQ(t.network->calls, c.calls);
    // For the refused reward only the absence of a call, of a claim flow and of the claimed
    // animation counts; the last two columns of its row are not compared.
    if (c.calls.empty()) {
      EXPECT_TRUE(t.claims->shows.empty());
      EXPECT_FALSE(Rig::AnimatorOf(*reward).GetBool(QuestEventsRewardView::ClaimedKey));
    } else {
      ASSERT_EQ(t.claims->shows.size(), 1u);
      EXPECT_EQ(t.claims->shows[0].items, c.shown);
      EXPECT_EQ(t.claims->shows[0].chestSource, c.chestSource);
      // The flow starts from the rectangle of the reward that was claimed, so the items appear to
      // come out of it.
      EXPECT_EQ(t.claims->shows[0].from, reward->Rect());
    }
    // No lock: a claim from the track leaves the touches free.
    EXPECT_FALSE(t.inputLock->IsActive());
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, ClosingWhileTheTrackWaitsForItsRewardViewsLeavesItUnsubscribed) {
  for (const bool closeEarly : {true, false}) {
    SCOPED_TRACE(closeEarly);
    unhandled.clear();
    Rig t(engine);
    t.Build(EventShape().Points(60));
    t.Show();
    // No frame has been stepped since Show, so the close arrives while the track is still waiting
    // for its reward views.
    if (closeEarly) t.Close();
    // Runs in both cases, so that a wait which outlived the close would have had time to finish
    // and subscribe.
    t.Seconds(1.0f);
    const std::string label = t.Bar()._pointsValueLabel->text();
    t.questEvent->SetPoints(75);
    // Changing the points is the probe: the label follows them only while the track is subscribed.
    // The case that stays open shows that the probe does work.
    EXPECT_EQ(t.Bar()._pointsValueLabel->text() != label, !closeEarly);
    EXPECT_EQ(t.ProgressView().OnRewardClaimed().HasSubscribers(), !closeEarly);
    EXPECT_EQ(t.ProgressView().OnCheatPoints().HasSubscribers(), !closeEarly);
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, TheScreenClosesToTheMainMenuOnItsButtonAndWhenTheEventEndsWhileOpen) {
  struct Case {
    const char* name;
    bool open;
    std::function<void(Rig&)> act;
    bool enabled;
    ui::Destination destination;
  };
  const auto end = [](Rig& t) {
    // Moving the fake clock goes together with UpdateStatus, which makes the event look at the
    // time again; both are needed for the end to be noticed within this call.
    t.clock->Advance(platform::TimeSpan::FromHours(48));
    t.questEvent->UpdateStatus();
  };
  const Case cases[] = {
      {"close button", true, [](Rig& t) { t.view->_closeButton->Click(); }, false, ui::Destination::MainMenu},
      {"event ended while open", true, end, false, ui::Destination::MainMenu},
      {"event ended while closed", false, end, false, ui::Destination::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unhandled.clear();
    Rig t(engine);
    t.Build();
    // Brings the event to InProgress first, so that the end is a real change of status while the
    // screen watches it.
    t.questEvent->UpdateStatus();
    ASSERT_EQ(t.systemData->Status().Value(), QuestEventStatus::InProgress);
    if (c.open) t.Open();
    c.act(t);
    EXPECT_EQ(t.Enabled(), c.enabled);
    // The screen that was never opened is not enabled either way, so only the destination tells
    // that case apart: None means that the event's end led nowhere.
    EXPECT_EQ(t.Destination(), c.destination);
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, AFailingHandlerReachesTheErrorSinkOnceAndReleasesItsLock) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> act;
    std::string failure;
  };
  const Case cases[] = {
      {"go without an event",
       [](Rig& t) {
         // The item stays on screen after the active event is taken away, so its button can still
         // be clicked and the handler finds no event.
         t.systemData->SetActiveQuest(nullptr);
         t.Item({2, 0})->_goButton->Click();
       },
       "OnQuestGoButtonClickedHandler try to get ActiveQuest"},
      {"quest claim refused",
       [](Rig& t) {
         // A call is named as the fake records it, the kind followed by chapter and quest, so this
         // refuses the claim of quest 0 in chapter 2 and no other.
         t.network->failing = "quest 2.0";
         t.Item({2, 0})->_claimButton->Click();
       },
       "refused"},
      {"reward claim refused",
       [](Rig& t) {
         t.network->failing = "reward 1";
         const auto reward = t.RewardView(1);
         t.ProgressView().OnRewardClaimed().Invoke(reward->Data(), reward->Rect());
       },
       "refused"},
      {"no such tab", [](Rig& t) { t.ChaptersView().OnChapterButtonClicked().Invoke(7); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unhandled.clear();
    Rig t(engine);
    // Both the quest and the first reward, at 30 points, are claimable here, so the claims do
    // reach the server and its refusal is what fails.
    t.Build(EventShape().Points(30).Quest({2, 0}, S::Opened));
    t.Open();
    c.act(t);
    t.Settle();
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 1u);
    // For the tab that does not exist only the number of failures is fixed, not the text of the
    // error.
    if (!c.failure.empty()) {
      EXPECT_EQ(failures[0], c.failure);
    }
    EXPECT_FALSE(t.inputLock->IsActive());
    EXPECT_TRUE(t.claims->shows.empty());
    EXPECT_TRUE(t.Enabled());
    // A refused claim leaves the screen open, shows no reward and moves no points. The rig keeps
    // its own pointer to the event, so this can be read even after the active one was cleared.
    EXPECT_EQ(t.questEvent->Points().Value(), 30);
  }
}

TEST_F(ScreenPresenters, TheGoButtonLeavesForWhereTheQuestIsProgressed) {
  Rig t(engine);
  t.Build();
  t.Open();
  // This quest has not been finished, so the item is used through its go button and not the claim
  // button.
  t.Item({2, 1})->_goButton->Click();
  EXPECT_FALSE(t.Enabled());
  // Unlike the close button, which leads to the main menu, this one leaves for fishing.
  EXPECT_EQ(t.Destination(), ui::Destination::Fishing);
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, ANewEventWhileOpenLeavesTheItemsFollowingOnlyTheRefilledDisplayQuests) {
  Rig t(engine);
  t.Build();
  t.Open();
  // A copy of the shared pointer, so the old quest lives on after the display has replaced it and
  // can still be changed below.
  const QuestDataPtr before = *t.displayData->Quests().Find({2, 0});
  t.systemData->SetActiveQuest(MakeEvent(EventShape()));
  t.engine.Step(2);
  const QuestDataPtr after = *t.displayData->Quests().Find({2, 0});
  // The new event has a quest under the same index but as another object; otherwise the two
  // progress changes below would prove nothing.
  ASSERT_NE(after, before);
  const auto& label = *t.Item({2, 0})->_progressTextLabel;
  // An item still bound to the old quest would now read 7/10. It stays at the new quest's 4/10 and
  // follows only the change to 6.
  before->SetProgress(7);
  EXPECT_EQ(label.text(), "4/10");
  after->SetProgress(6);
  EXPECT_EQ(label.text(), "6/10");
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, TheCheatHookMovesTheServerPointsOnFromTheShownOnes) {
  Rig t(engine);
  t.Build();
  t.Open();
  // Earned but not yet shown.
  t.questEvent->SetServerPoints(25);
  // The sum starts from the 20 points shown, not from the 25 on the server: 20 + 15 gives the 35
  // expected below, where the server's own count would have given 40.
  t.ProgressView().OnCheatPoints().Invoke(15);
  EXPECT_EQ(t.questEvent->ServerPoints().Value(), 35);
  // The hook writes its line at error level, so this also checks that no other error was logged.
  EXPECT_EQ(Lines(ui::testing::CapturingLogWriter::Op::Error), std::vector<std::string>{"Cheat: 15"});
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, AScreenClosedBeforeItsOpeningFrameKeepsNoHandlersAndNoInputLockLink) {
  // In the first case the close comes before any frame has run, while the opening is still
  // pending; in the second the screen has opened fully. Both must end in the same state.
  for (const bool beforeTheFrame : {true, false}) {
    SCOPED_TRACE(beforeTheFrame);
    unhandled.clear();
    Rig t(engine);
    t.Build();
    t.Show();
    if (!beforeTheFrame) t.Settle();
    t.Close();
    // Lets operations that still hold a lock finish before the handlers are counted.
    t.Settle();
    EXPECT_FALSE(t.model->OnStartQuestAnimation.HasSubscribers());
    EXPECT_FALSE(t.model->OnProgressAnimationFinished.HasSubscribers());
    EXPECT_FALSE(t.model->OnProgressAnimationStarted.HasSubscribers());
    EXPECT_FALSE(t.ChaptersView().OnQuestClaimButtonClicked().HasSubscribers());
    // The display system goes on working without the screen. A lock taken by hand must no longer
    // reach the input lock, or touches would be blocked by a screen that is not there. It is taken
    // back afterwards so that none is left held.
    t.displaySystem->AddAsyncLockOperation(Op::ClaimAll);
    EXPECT_FALSE(t.inputLock->IsActive());
    t.displaySystem->RemoveAsyncLockOperation(Op::ClaimAll);
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, AChapterTabHasADotWhileItsOpenedChapterWaitsForAClaimAndIsNotOnDisplay) {
  Rig t(engine);
  // Chapters 1 and 3 each have a quest waiting for its claim. With 20 points the screen shows
  // chapter 2, which has none.
  t.Build(EventShape().Quest({1, 0}, S::Opened).Quest({3, 0}, S::Opened));
  t.Open();
  // Chapter 3 is closed: never a dot.
  EXPECT_EQ(t.DottedTabs(), std::vector<std::size_t>{0});
  const auto& dot = ui::testing::Fake(t.strategy->RedDots().at(t.questEvent->Chapters()[0]));
  EXPECT_EQ(dot.parent, t.Tab(0)->Rect().get());
  // At the tab's corner, moved by the settings' offset.
  const auto unmoved = ui::IRedDotServiceUtils::MarkRectTransform(*t.dots, t.Tab(0)->Rect().get(), engine::Vector2{0, 0});
  EXPECT_FLOAT_EQ(dot.delta.x - ui::testing::Fake(unmoved).delta.x, 3.0f);
  EXPECT_FLOAT_EQ(dot.delta.y - ui::testing::Fake(unmoved).delta.y, 4.0f);
  t.dots->dots.pop_back();

  t.ClickTab(0);
  t.Settle();
  // Chapter 1 is now the one on display, so its dot goes although its quest still waits.
  EXPECT_TRUE(t.DottedTabs().empty());
  // A quest of chapter 2 finishes: its marker brings the dot.
  t.questEvent->Chapters()[1]->Quests()[1]->SetStatus(S::Opened);
  t.achievements->QuestCompleted().AddItem({1, {2, 1}});
  EXPECT_EQ(t.DottedTabs(), std::vector<std::size_t>{1});

  const std::size_t made = t.dots->dots.size();
  t.Close();
  EXPECT_TRUE(t.strategy->RedDots().empty());
  // Every dot made so far is despawned by the close, hidden ones included.
  EXPECT_EQ(t.dots->despawned.size(), made);
  t.questEvent->Chapters()[0]->Quests()[0]->SetStatus(S::Claimed);
  t.achievements->QuestCompleted().AddItem({1, {1, 1}});
  // A changed status and a new marker make no dot after the close, so the strategy no longer
  // listens.
  EXPECT_EQ(t.dots->dots.size(), made);

  // Made anew on the next opening, which shows chapter 2.
  t.Open();
  EXPECT_GT(t.dots->dots.size(), made);
  // Chapter 1's quest was claimed in the meantime and chapter 2 is on display, so neither tab has
  // a dot. Once chapter 1 is selected, the quest still waiting in chapter 2 shows again.
  EXPECT_TRUE(t.DottedTabs().empty());
  t.ClickTab(0);
  t.Settle();
  EXPECT_EQ(t.DottedTabs(), std::vector<std::size_t>{1});
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, AChapterWithoutATabGetsNoDot) {
  Rig t(engine);
  // With 100 points chapter 3 is opened and has a quest to claim, but the layout has only two
  // tabs.
  t.Build(EventShape().Points(100).Quest({3, 0}, S::Opened), 2);
  t.Open();
  // Moves the display away from chapter 3. It would have no dot while shown in any case, so only
  // now is the missing tab the reason.
  t.ClickTab(0);
  t.Settle();
  EXPECT_EQ(t.strategy->RedDots().count(t.questEvent->Chapters()[2]), 0u);
  EXPECT_TRUE(t.DottedTabs().empty());
  EXPECT_TRUE(Failures().empty());
}

}  // namespace
}  // namespace game::features::quest_events
