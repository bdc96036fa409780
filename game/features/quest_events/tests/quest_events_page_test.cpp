// The quest events page: where each quest's go button leads, the main page
// before the close, reactions run when the screen has closed, the duel only
// when unlocked, and the rewards screen taking over the quest screen's slot.
#include <gtest/gtest.h>

#include "game/features/quest_events/quest_events_page.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/testing/screens_test_rig.h"

namespace game::features::quest_events {
namespace {

using ui::testing::Log;
using P = ui::QuellbayPopups;
using T = ui::ScreenPageType;
using Q = QuestConditionType;

// One object plays seven roles and writes them into a single log. The page watcher writes to that
// same log, so a test can check the order between a model call and a page change, not merely that
// both happened. The log is held by reference and must outlive the recorder.
class Recorder final : public ui::IShopModel,
                       public ILuresMenuModel,
                       public IRodsMenuModel,
                       public ui::testing::StillDuelFlowManager,
                       public IDuelUnlockStates,
                       public IDuelUnlockStateTracker,
                       public IMainDuelTypeProvider {
 public:
  explicit Recorder(Log& log) : _log(log) {}
  ui::ShopCategory InitialCategory() const override { return {}; }
  void SetInitialCategory(ui::ShopCategory category) override {
    _log.push_back("shop category " + std::to_string(static_cast<int>(category.Type)));
  }
  // An empty optional is logged as "none", which keeps it apart from a real id of 0: the table
  // below expects "requested none" for condition 16 and "requested 0" for condition 19.
  void SetRequestedItemId(std::optional<int16_t> itemId) override {
    _log.push_back("requested " + (itemId ? std::to_string(*itemId) : std::string("none")));
  }
  void RequestBeginDuel() override { _log.push_back("duel requested"); }
  platform::async::Task<void> BeginDuelWheneverPossible(DuelType duelType, ui::DuelStartSource source) override {
    _log.push_back("duel " + std::to_string(static_cast<int>(duelType)) + " from " + std::to_string(static_cast<int>(source)));
    return platform::async::Task<void>::CompletedTask();
  }
  // The aliasing constructor with an empty owner gives a pointer that owns nothing. It neither
  // deletes the recorder nor keeps it alive, so it is valid only as long as the fixture's own
  // pointer is. The button type is ignored, so the Unlocked flag answers for whichever button is
  // asked about.
  std::shared_ptr<IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType) override {
    return std::shared_ptr<IDuelUnlockStateTracker>(std::shared_ptr<void>(), this);
  }
  bool IsUnlocked() const override { return Unlocked; }
  DuelType MainDuelType() const override { return DuelType::Master; }
  bool Unlocked = true;

 private:
  Log& _log;
};

// A quest of the event as the converter builds it.
std::shared_ptr<const IQuestData> Quest(Q condition, int32_t y) {
  // The last argument is the quest's own parameter. The navigation test passes 7, and for
  // condition 1 it comes back as "requested 7".
  return std::make_shared<QuestData>(int16_t{1}, ChapterIndexQuestIndex{1, 0}, condition, "", 5, RewardStatus::Closed, 0.0f, 3, y);
}

class QuestEvents : public ui::testing::UiTest {
 protected:
  QuestEvents() {
    // These pages are watched so that their changes reach the log. The quest events page is added
    // below without a watch, so the expected logs name just the pages a quest leads to.
    for (T type : {T::MainGame, T::CardsMenu, T::FishAlbum}) {
      auto page = std::make_shared<ui::testing::TestPage>(type);
      rig.layer->AddPage(page);
      rig.Watch(log, page);
    }
    page = std::make_shared<QuestEventsPageData>(rewards, quests);
    rig.layer->AddPage(page);
    system = std::make_shared<QuestEventsPageSystem>(rig.layer, rig.service, questSystem, rewardsSystem, rig.model, recorder,
                                                     recorder, recorder, recorder, chestSlotsSystem, luresSystem, rodsSystem,
                                                     recorder, recorder);
    system->Init();
    screen = MakeView<ui::testing::AsyncView>("quests");
    screen->ShowAnimationInjection = animations.Injection();
    screen->HideAnimationInjection = animations.Injection();
    rewardsView = MakeView<ui::testing::TestView>("rewards");
    rig.popups.Provide(P::QuestEvents, screen);
    rig.popups.Provide(P::QuestEventsRewards, rewardsView);
    // The screen is opened in full before a test body runs: page active, show animation finished,
    // two frames stepped. Clearing the log last means that a test's first line is caused by the
    // test itself.
    rig.model->ActivatePage(T::QuestEvents);
    system->ShowQuestEventsScreen();
    animations.CompleteAll();
    engine.Step(2);
    log.clear();
  }
  // Lets the close animation end.
  void Close() {
    // This does not request a close. Something must already have hidden the screen; here its
    // animation is finished and three frames let the queued reactions run.
    animations.CompleteAll();
    engine.Step(3);
  }
  // Returns the log without the view's own "quests " lines, the "current popup" lines and those
  // with the given prefix. With "show " as prefix, page changes and recorder calls remain, in
  // their original order.
  std::vector<std::string> Without(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (!line.starts_with(prefix) && !line.starts_with("quests ") && !line.starts_with("current popup")) out.push_back(line);
    return out;
  }

  ui::testing::Animations animations;
  ui::testing::ScreensRig rig{log};
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>(log);
  // Default initialisers run in declaration order, so each data object must stay above the system
  // that is built from it. The page and its system are left to the constructor body, which needs
  // the members above them.
  std::shared_ptr<ui::QuestEventsViewEntryData> quests = std::make_shared<ui::QuestEventsViewEntryData>();
  std::shared_ptr<ui::QuestEventsRewardsViewEntryData> rewards = std::make_shared<ui::QuestEventsRewardsViewEntryData>();
  std::shared_ptr<ui::QuestEventsViewEntrySystem> questSystem = std::make_shared<ui::QuestEventsViewEntrySystem>(quests);
  std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> rewardsSystem =
      std::make_shared<ui::QuestEventsRewardsViewEntrySystem>(rewards);
  std::shared_ptr<ui::ChestSlotsViewEntryData> chestSlots = std::make_shared<ui::ChestSlotsViewEntryData>();
  std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlotsSystem = std::make_shared<ui::ChestSlotsViewEntrySystem>(chestSlots);
  std::shared_ptr<ui::LuresMenuViewEntrySystem> luresSystem =
      std::make_shared<ui::LuresMenuViewEntrySystem>(std::make_shared<ui::LuresMenuViewEntryData>());
  std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsSystem =
      std::make_shared<ui::RodsMenuViewEntrySystem>(std::make_shared<ui::RodsMenuViewEntryData>());
  std::shared_ptr<QuestEventsPageData> page;
  std::shared_ptr<QuestEventsPageSystem> system;
  std::shared_ptr<ui::testing::AsyncView> screen;
  std::shared_ptr<ui::testing::TestView> rewardsView;
};

TEST_F(QuestEvents, EachQuestConditionLeadsToItsPlaceOnceTheScreenHasClosed) {
  struct Case {
    int condition;
    Log after;
  };
  // Conditions are written as numbers and cast to the enum. An empty log means that the condition
  // leads nowhere; the loop then expects exactly one entry in unhandled, and none for the other
  // rows.
  const std::vector<Case> cases = {
      {1, {"requested 7", "CardsMenu active"}},
      {2, {"MainGame active"}},
      {5, {"FishAlbum active"}},
      {6, {"MainGame active", "duel requested", "duel 2 from 5"}},
      {9, {"MainGame active"}},
      {15, {"MainGame active", "shop category 3"}},
      {16, {"requested none", "CardsMenu active"}},
      {19, {"requested 0", "CardsMenu active"}},
      {0, {}},
      {22, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.condition);
    // The rounds share one fixture, so the page and screen are opened again here and both records
    // are emptied before the quest is followed.
    rig.layer->ActivatePage(T::QuestEvents);
    system->ShowQuestEventsScreen();
    animations.CompleteAll();
    engine.Step(2);
    unhandled.clear();
    log.clear();
    system->GoByQuest(Quest(static_cast<Q>(c.condition), 7));
    Close();
    // Order matters in this comparison. For condition 1 the item is requested before CardsMenu
    // becomes active, while for condition 6 the main page is active before the duel is requested
    // and begun.
    EXPECT_EQ(Without("show "), c.after);
    EXPECT_EQ(unhandled.size(), c.after.empty() ? 1u : 0u);
    // A row that leads nowhere has not navigated away, so the screen is hidden explicitly and the
    // next round starts from a closed one.
    questSystem->Hide();
    Close();
  }
}

TEST_F(QuestEvents, TheMainMenuComesBackBeforeTheCloseAnimationStarts) {
  // The animations are deliberately not completed here: the main page must already be logged while
  // the screen object is still active.
  questSystem->Hide();
  EXPECT_EQ(log.front(), "MainGame active");
  EXPECT_TRUE(screen->gameObject().activeSelf());
}

TEST_F(QuestEvents, TwoNavigationsBeforeTheCloseRunInTheOrderQueued) {
  system->GoToCollections();
  system->GoToChestsScreen();
  // Neither call may change a page while the screen is still closing. After the close both run, so
  // FishAlbum opens and is then replaced by MainGame, where the chest slots are enabled.
  EXPECT_EQ(Without("show "), Log{});
  Close();
  EXPECT_EQ(Without("show "), (Log{"FishAlbum active", "FishAlbum inactive", "MainGame active"}));
  EXPECT_TRUE(chestSlots->State().Value().Enabled);
}

TEST_F(QuestEvents, ALockedMainDuelOnlyReturnsToTheMainPage) {
  recorder->Unlocked = false;
  // The task is already complete on return, without Close being called, and the log holds no duel
  // line. The main page is back at once because no other destination was asked for.
  auto duel = system->GoToDuel();
  EXPECT_TRUE(duel.IsCompletedSuccessfully());
  EXPECT_EQ(Without("show "), (Log{"MainGame active"}));
}

TEST_F(QuestEvents, TheRewardsScreenResetsTheQuestScreenAndTheOtherWayRound) {
  rewardsSystem->Show();
  // The state is reset as soon as the rewards are shown, and the rewards view is active straight
  // away. The quest screen's object goes inactive only by the time its close animation has ended.
  EXPECT_EQ(quests->State().Value(), (ui::QuestEventsViewEntryState{false, ui::Destination::MainMenu}));
  EXPECT_TRUE(rewardsView->gameObject().activeSelf());
  Close();
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::features::quest_events
