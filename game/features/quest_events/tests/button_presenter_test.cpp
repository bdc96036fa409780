// The main screen's quest events button presenter over the real button view,
// the real system data and the pending-reward markers: what the button shows
// for each status and as the status moves on, what a press opens, the glow
// and the red-dot flag as markers come and go, and how the hub's red dot and
// its dimming read the button the presenter drives.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/testing/table_texts.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/presenters/quest_events_button_installer.h"
#include "game/features/quest_events/presenters/quest_events_button_presenter.h"
#include "game/features/quest_events/views/async_image.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/fishing/hub/hub_button_red_dot_strategies.h"
#include "game/fishing/hub/quest_event_reward_tutorial_dimming_presenter.h"
#include "game/fishing/tests/fishing_test_support.h"
#include "game/fishing/tests/red_dot_test_support.h"
#include "game/networking/localisation_data_provider.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/services/collection_rewards/testing/marker_sets.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"
#include "game/ui/screens_model.h"
#include "game/ui/testing/overlay_test_support.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/di/assert_exception.h"
#include "platform/di/di_container.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {
namespace {

namespace pa = platform::async;
namespace da = services::dynamic_assets;
using platform::TimeSpan;
using Sprite = platform::engine::Sprite;
using SpritePtr = std::shared_ptr<Sprite>;
using S = state_machine::FishingGameStates;

// Answers every picture at once with a sprite named after its id.
class NamedEventPictures final : public da::QuestEventsSpriteProvider {
 public:
  // The base gets a null source, which is enough because the override below answers without it.
  NamedEventPictures() : QuestEventsSpriteProvider(nullptr) {}
  // The second half of the key serves as both the logged request and the sprite's name, so a test
  // can tell which picture was asked for and which one is on show. The task is already complete
  // when returned, so no frame has to pass before the picture arrives.
  pa::Task<SpritePtr> GetAssetAsync(da::QuestEventSpriteKey key) override {
    requested.push_back(key.second);
    return pa::Task<SpritePtr>::FromResult(std::make_shared<Sprite>(key.second, platform::engine::Vector2{8, 8}));
  }
  std::vector<std::string> requested;
};

// Logs page activations in order instead of switching pages. The types are stored as plain ints,
// so a whole run compares with a list such as {7}, and an empty list means that nothing was
// opened.
class RecordingScreens final : public ui::IScreensModel {
 public:
  void ActivatePage(ui::ScreenPageType pageType) override { pages.push_back(static_cast<int>(pageType)); }
  void RemovePage(ui::ScreenPageType) override {}
  std::vector<int> pages;
};

// The first three ids differ, so the name of the shown sprite reveals which slot it came from.
const QuestEventResourceIds Pictures{"regular", "featuring", "extra", "", ""};

// One chapter of one quest and one points reward, starting and finishing
// `start` and `finish` seconds from now; its status is up to date.
std::shared_ptr<QuestEventData> Event(int start, int finish, std::string name = "Spring Run") {
  // Read once, so both ends are measured from the same moment: Event(90, 1800) starts in 90
  // seconds and then runs for 1710.
  const platform::DateTime now = Quellbay::Utils::CustomDateTimeUtils::Now();
  std::vector<QuestDataPtr> quests = {std::make_shared<QuestData>(int16_t{1}, ChapterIndexQuestIndex{1, 0},
                                                                  QuestConditionType::CatchXFishInPVE, "", 10,
                                                                  RewardStatus::Closed, 3.0f, 0, 0)};
  auto event = std::make_shared<QuestEventData>(
      uint8_t{4}, std::move(name), Pictures, 0, 0, false, now + TimeSpan::FromSeconds(start), now + TimeSpan::FromSeconds(finish),
      std::vector<QuestEventRewardDataPtr>{std::make_shared<QuestEventRewardData>(int16_t{1}, uint8_t{4}, true, 10,
                                                                                  std::vector<ItemValue>{},
                                                                                  RewardStatus::Closed, false, false, false)},
      std::vector<QuestEventChapterDataPtr>{
          std::make_shared<QuestEventChapterData>(EventIdChapterIndex{4, 1}, false, 0, std::move(quests), true)});
  // The status follows from the dates, so it is worked out before the event is handed over; the
  // tests read it straight after SetActiveQuest.
  event->UpdateStatus();
  return event;
}

// Both markers carry the numbers used in Event(): event 4 with chapter 1 and quest 0 here, and
// event 4 with reward 1 below. Change them together.
const services::collection_rewards::QuestCompletedAchievementData QuestMarker{4, {1, 0}};
const services::collection_rewards::QuestEventPointReachedAchievementData RewardMarker{4, 1};

// Puts a real button view, system data and entry system around the presenter, and fakes the clock,
// the pictures, the page switching and the markers. The presenter is left to each test, so that a
// test can choose what exists before it.
class ButtonPresenterTest : public ui::testing::OverlayTest {
 protected:
  ButtonPresenterTest() {
    // No container runs in most of these tests, so the view and its timer are given their
    // dependencies by hand. The members are already built when the constructor body runs.
    button->Construct(pictures);
    button->_timer->Construct(localisation);
  }
  // The fixture keeps no reference to the presenter, so a test has to hold the result for as long
  // as the button should follow the event.
  static std::shared_ptr<QuestEventsButtonPresenter> MakePresenter(ButtonPresenterTest& t) {
    return std::make_shared<QuestEventsButtonPresenter>(t.button, t.screens, t.entrySystem, t.system, t.achievements, t.texts);
  }
  // An image without a sprite reads as an empty name, so a picture that did not arrive fails the
  // comparison and does not crash the test.
  std::string Picture() const {
    const auto& sprite = button->_eventBackground->Image()->sprite();
    return sprite ? sprite->name() : "";
  }
  std::string Icon() const {
    const auto& sprite = button->_eventIcon->Image()->sprite();
    return sprite ? sprite->name() : "";
  }
  // Reads the timer object's own flag, so a hidden parent does not make it count as hidden.
  bool TimerShown() const { return button->_timer->gameObject().activeSelf(); }
  std::string Countdown() {
    // The view is ticked first, so the text matches the clock as it stands after any Advance.
    button->Tick();
    return button->_timer->_timerText->text();
  }
  // What the countdown reads with `seconds` left, under an hour.
  std::string CountdownOf(int seconds) const {
    // Uses the same localisation object as the timer, so the tests compare the time left and do
    // not fix the wording of a countdown.
    return localisation->GetLocalisedTimeSpan(TimeSpan::FromSeconds(seconds), false, false, true, true);
  }
  int Glows() const {
    int glows = 0;
    // Counts over the animator's whole history, so the number does not fall when the glow stops.
    // Tests compare it before and after a wait. Each match adds 1, as the comparison converts from
    // bool.
    for (const auto& trigger : button->_animator->TriggerHistory()) glows += trigger == "BannerGlow";
    return glows;
  }
  // Frames of a quarter second, past the glow's interval.
  void FiveSeconds() {
    // 20 frames of 0.25 seconds make 5 seconds.
    for (int i = 0; i < 20; ++i) engine.Step(1, 0.25f);
  }
  bool Opened() const { return entryData->State().Value().Enabled; }

  // Members are built in the order written, so the clock exists before the scope that installs it,
  // and both are in place before the objects further down. Time stands still until a test calls
  // Advance, which makes exact countdowns possible.
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 3, 4, 10, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  // An in-memory store, set up before the localisation provider below is built, keeps stored
  // values from passing between tests.
  platform::storage::ScopedPreferences scopedPreferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  // The trailing spaces belong to the texts, and the expected prefixes in the tests repeat them.
  std::shared_ptr<networking::testing::TableTexts> texts =
      std::make_shared<networking::testing::TableTexts>(std::map<std::string, std::string>{
          {"QuestEventsStarts", "Starts in "}, {"QuestEventsEnds", "Ends in "}});
  std::shared_ptr<NamedEventPictures> pictures = std::make_shared<NamedEventPictures>();
  std::shared_ptr<QuestEventsButtonView> button = BuildQuestEventsButtonLayout(canvas.get());
  std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
  // Shared with the entry system below, so Opened() sees what the presenter's call to that system
  // did.
  std::shared_ptr<ui::QuestEventsViewEntryData> entryData = std::make_shared<ui::QuestEventsViewEntryData>();
  std::shared_ptr<ui::QuestEventsViewEntrySystem> entrySystem = std::make_shared<ui::QuestEventsViewEntrySystem>(entryData);
  std::shared_ptr<QuestEventsSystemData> system = std::make_shared<QuestEventsSystemData>();
  std::shared_ptr<services::collection_rewards::testing::MarkerSets> achievements = std::make_shared<services::collection_rewards::testing::MarkerSets>();
};

// One row per event status. The start and finish are seconds from now, negative for the past, and
// secondsLeft is read only when a prefix is given.
struct StatusCase {
  const char* name;
  int start, finish;
  QuestEventStatus status;
  const char* prefix;  // none: no countdown
  int secondsLeft;
  const char* picture;
  bool opens;
};

class ButtonStatus : public ButtonPresenterTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ButtonStatus, ShowsTheEventsCountdownAndPictureAndOpensTheScreenOnlyWhileItRuns) {
  const StatusCase& c = GetParam();
  const auto presenter = MakePresenter(*this);
  // The event arrives after the presenter was made, so the button has to pick it up from the
  // system's change.
  system->SetActiveQuest(Event(c.start, c.finish));
  // An assertion that stops the test: with another status, the expectations below would fail for a
  // misleading reason.
  ASSERT_EQ(system->Status().Value(), c.status);
  EXPECT_TRUE(button->ButtonActive());
  EXPECT_EQ(button->_eventName->text(), "Spring Run");
  EXPECT_EQ(TimerShown(), c.prefix != nullptr);
  if (c.prefix) {
    EXPECT_EQ(button->_timerPrefix->text(), c.prefix);
    // A pending event counts down to its start and a running one to its finish. The clock has not
    // moved since the event was made, so the full number of seconds is left.
    EXPECT_EQ(Countdown(), CountdownOf(c.secondsLeft));
  }
  EXPECT_EQ(Picture(), c.picture);
  EXPECT_EQ(Icon(), "extra");

  button->_button->Click();
  // A press on a pending or completed event has to leave both the page list and the entry
  // untouched, so the two are checked in every row.
  EXPECT_EQ(screens->pages, c.opens ? std::vector<int>{7} : std::vector<int>{});
  EXPECT_EQ(Opened(), c.opens);
  EXPECT_TRUE(unhandled.empty());
}

// With 90 and 3600 the start is still ahead, so 90 seconds remain to it. With -60 and 1800 the
// event began a minute ago and 1800 seconds remain to its end. With -7200 and -60 both ends have
// passed, so no countdown is left and the picture is the regular one.
INSTANTIATE_TEST_SUITE_P(
    QuestEventsButton, ButtonStatus,
    ::testing::Values(StatusCase{"Pending", 90, 3600, QuestEventStatus::Pending, "Starts in ", 90, "featuring", false},
                      StatusCase{"InProgress", -60, 1800, QuestEventStatus::InProgress, "Ends in ", 1800, "regular", true},
                      StatusCase{"Completed", -7200, -60, QuestEventStatus::Completed, nullptr, 0, "regular", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The start is a status change of the same event, not a new event.
TEST_F(ButtonPresenterTest, WhenThePendingEventStartsTheCountdownRunsToItsEndWithTheRegularPicture) {
  const auto presenter = MakePresenter(*this);
  const auto event = Event(90, 1800);
  system->SetActiveQuest(event);
  // Pressed while still pending, to show that the same button starts to open the screen once the
  // status changes.
  button->_button->Click();
  EXPECT_TRUE(screens->pages.empty());

  // 120 seconds take the clock past the start at 90 and leave 1800 - 120 = 1680 until the finish.
  clock->Advance(TimeSpan::FromSeconds(120));
  // The test asks the event to work out its status again after moving the clock; SetActiveQuest is
  // not called a second time.
  event->UpdateStatus();
  ASSERT_EQ(system->Status().Value(), QuestEventStatus::InProgress);
  EXPECT_EQ(button->_timerPrefix->text(), "Ends in ");
  EXPECT_EQ(Countdown(), CountdownOf(1680));
  EXPECT_EQ(Picture(), "regular");
  button->_button->Click();
  EXPECT_EQ(screens->pages, std::vector<int>{7});
  EXPECT_TRUE(Opened());

  // The clock is now 120 + 1800 = 1920 seconds on, past the finish at 1800. The countdown goes,
  // but the button stays, since the event is still the active one.
  clock->Advance(TimeSpan::FromSeconds(1800));
  event->UpdateStatus();
  EXPECT_FALSE(TimerShown());
  EXPECT_TRUE(button->ButtonActive());
}

// Separates a system that has had no event yet from one whose event was taken away; the button has
// to look the same in both.
struct NoEventCase {
  const char* name;
  bool hadEvent;
};

class ButtonWithoutEvent : public ButtonPresenterTest, public ::testing::WithParamInterface<NoEventCase> {};

// Before its first event the system reports Pending with no event to count
// down to.
TEST_P(ButtonWithoutEvent, IsHiddenWithNoCountdownAndAPressOpensNothing) {
  const auto presenter = MakePresenter(*this);
  if (GetParam().hadEvent) {
    // The event is shown first and then withdrawn, so the button has to undo what it displayed.
    system->SetActiveQuest(Event(-60, 1800));
    system->SetActiveQuest(nullptr);
  }
  EXPECT_FALSE(button->ButtonActive());
  EXPECT_FALSE(TimerShown());
  // Calls the view's click handler directly and not through the inner button, so the presenter
  // itself has to refuse the press even though the button is hidden.
  button->Clicked()();
  EXPECT_TRUE(screens->pages.empty());
  EXPECT_FALSE(Opened());
  // Markers arriving without an event change nothing.
  achievements->QuestCompleted().AddItem(QuestMarker);
  EXPECT_FALSE(button->RedDotActive());
  EXPECT_TRUE(unhandled.empty());
}

INSTANTIATE_TEST_SUITE_P(QuestEventsButton, ButtonWithoutEvent,
                         ::testing::Values(NoEventCase{"BeforeTheFirstEvent", false}, NoEventCase{"AfterTheEventWent", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Says which markers are added, and whether they are there before the event or come after it.
struct MarkerCase {
  const char* name;
  bool quest, reward;
  bool heldBeforeTheEvent;
};

class ButtonClaimSignal : public ButtonPresenterTest, public ::testing::WithParamInterface<MarkerCase> {
 protected:
  void AddMarkers() {
    if (GetParam().quest) achievements->QuestCompleted().AddItem(QuestMarker);
    if (GetParam().reward) achievements->QuestEventPointReached().AddItem(RewardMarker);
  }
};

TEST_P(ButtonClaimSignal, GlowsAndFlagsWhileAnythingWaitsAndStopsAfterTheLastClaim) {
  const auto presenter = MakePresenter(*this);
  // Markers that exist before the event raise no change afterwards, so the presenter has to look
  // at what is already held when the event arrives.
  if (GetParam().heldBeforeTheEvent) AddMarkers();
  system->SetActiveQuest(Event(-60, 1800));
  if (!GetParam().heldBeforeTheEvent) {
    // With a running event and no markers there is neither a flag nor a glow, so what follows is
    // caused by the markers.
    EXPECT_FALSE(button->RedDotActive());
    FiveSeconds();
    EXPECT_EQ(Glows(), 0);
    AddMarkers();
  }
  EXPECT_TRUE(button->RedDotActive());
  FiveSeconds();
  // Kept as the mark to compare with after the last claim. How many glows fit into five seconds is
  // left open; there has to be at least one.
  const int glows = Glows();
  EXPECT_GT(glows, 0);

  // Claimed one at a time: the flag holds until the last goes.
  if (GetParam().quest) {
    achievements->QuestCompleted().RemoveItem(QuestMarker);
    // With both markers held, removing the quest leaves the reward, so the flag stays on. With the
    // quest alone, it goes off here.
    EXPECT_EQ(button->RedDotActive(), GetParam().reward);
  }
  if (GetParam().reward) achievements->QuestEventPointReached().RemoveItem(RewardMarker);
  EXPECT_FALSE(button->RedDotActive());
  FiveSeconds();
  // Five more seconds add no glow, which shows that the repeating glow has stopped and not just
  // the flag.
  EXPECT_EQ(Glows(), glows);
}

// The last row holds both markers before the event; the other three add theirs while it runs.
INSTANTIATE_TEST_SUITE_P(QuestEventsButton, ButtonClaimSignal,
                         ::testing::Values(MarkerCase{"AFinishedQuest", true, false, false},
                                           MarkerCase{"AReachedReward", false, true, false},
                                           MarkerCase{"BothQuestClaimedFirst", true, true, false},
                                           MarkerCase{"HeldWhenTheEventArrives", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonPresenterTest, AfterDisposeThePresenterNoLongerFollowsTheEventOrThePress) {
  const auto presenter = MakePresenter(*this);
  system->SetActiveQuest(Event(-60, 1800));
  // The presenter object stays alive to the end of the test, so it is Dispose and not destruction
  // that has to end its subscriptions.
  presenter->Dispose();
  achievements->QuestCompleted().AddItem(QuestMarker);
  EXPECT_FALSE(button->RedDotActive());
  button->_button->Click();
  EXPECT_TRUE(screens->pages.empty());
  system->SetActiveQuest(nullptr);
  // Taking the event away would hide a button that is still followed, so staying active proves
  // that the change was not heard.
  EXPECT_TRUE(button->ButtonActive());
}

// The hub's readers of the button, on the button the presenter drives.
TEST_F(ButtonPresenterTest, TheHubsRedDotShowsOnTheButtonWhileTheFlagIsSet) {
  using namespace fishing::testing;
  auto dots = std::make_shared<KeepingRedDots>();
  fishing::QuestEventsButtonRedDotReadyToFishingStateStrategy strategy(dots, std::make_shared<LoggingPriorities>(), button,
                                                              std::make_shared<ui::RedDotDeltasSettings>());
  // The strategy places its dot on the button's rectangle when it is constructed, before any state
  // is entered.
  EXPECT_EQ(dots->targets.back(), button->Rect().get());
  const auto presenter = MakePresenter(*this);
  system->SetActiveQuest(Event(-60, 1800));
  // The flag is changed between an Exit and the next Entry, so each Entry has to read the current
  // value and cannot rely on what an earlier one found.
  strategy.Entry();
  EXPECT_FALSE(Visible(*strategy.Dot()));
  strategy.Exit();
  achievements->QuestEventPointReached().AddItem(RewardMarker);
  strategy.Entry();
  EXPECT_TRUE(Visible(*strategy.Dot()));
  strategy.Exit();
  achievements->QuestEventPointReached().RemoveItem(RewardMarker);
  strategy.Entry();
  EXPECT_FALSE(Visible(*strategy.Dot()));
  strategy.Exit();
}

// The two rows differ in whether an event is active, and so in whether the presenter shows the
// button.
struct DimmingCase {
  const char* name;
  bool activeEvent;
  bool dimmed;
};

class ButtonDimming : public ButtonPresenterTest, public ::testing::WithParamInterface<DimmingCase> {};

TEST_P(ButtonDimming, TheHubDimsAroundTheButtonOnlyWhileThePresenterShowsIt) {
  const auto arrows = MakeArrows();
  const auto lock = MakeLock(std::make_shared<ui::HoleRects>());
  fishing::testing::RecordedRound round;
  const auto presenter = MakePresenter(*this);
  fishing::QuestEventRewardTutorialDimmingPresenter dimming(button, system, MakeDimming(arrows, lock), round.machine);
  if (GetParam().activeEvent) system->SetActiveQuest(Event(-60, 1800));
  // Set in both rows, so the forced entry alone is shown not to be enough: without an event the
  // button is hidden and there is nothing to dim around.
  system->SetForcePlayerEnterScreenRequired(true);
  round.WalkTo(S::ReadyToFishing);
  engine.Step(2);
  // Dimmed means an arrow on the button together with exactly one hole in the lock; the row
  // without an event expects that the two do not occur together.
  EXPECT_EQ(arrows->ArrowOf(*button->Rect()) != nullptr && lock->HoleCount() == 1, GetParam().dimmed);
  round.WalkTo(S::BaitThrowingMiniGame);
  // Leaving the ready state has to take the hole away; in the row without an event the count is
  // simply still 0.
  EXPECT_EQ(lock->HoleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(QuestEventsButton, ButtonDimming,
                         ::testing::Values(DimmingCase{"ARunningEvent", true, true}, DimmingCase{"NoEvent", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonPresenterTest, TheInstallerServesTheLaidOutButtonAndMakesItsPresentersAtOnce) {
  auto container = std::make_shared<platform::di::DiContainer>();
  fishing::testing::RecordedRound round;
  // The casts make each instance known under the interface that is bound, so the presenters find
  // it by that type. The two bindings for `system` lead to the same object.
  container->Bind<ui::IScreensModel>().FromInstance(std::static_pointer_cast<ui::IScreensModel>(screens));
  container->Bind<ui::QuestEventsViewEntrySystem>().FromInstance(entrySystem);
  container->Bind<IQuestEventsSystemData>().FromInstance(std::static_pointer_cast<IQuestEventsSystemData>(system));
  container->Bind<fishing::IQuestEventsState>().FromInstance(std::static_pointer_cast<fishing::IQuestEventsState>(system));
  container->Bind<services::collection_rewards::IAchievementsData>().FromInstance(std::static_pointer_cast<services::collection_rewards::IAchievementsData>(achievements));
  container->Bind<networking::ILocalisationDataProvider>().FromInstance(
      std::static_pointer_cast<networking::ILocalisationDataProvider>(texts));
  container->Bind<da::QuestEventsSpriteProvider>().FromInstance(std::static_pointer_cast<da::QuestEventsSpriteProvider>(pictures));
  container->Bind<ui::TutorialScreenDimmingMechanics>().FromInstance(MakeDimming(MakeArrows(), MakeLock(std::make_shared<ui::HoleRects>())));
  container->Bind<state_machine::FishingGameStateMachine>().FromInstance(round.machine);
  // A second button, separate from the fixture's, so what it shows can come only from the
  // presenters that the installer makes.
  auto laidOut = BuildQuestEventsButtonLayout(canvas.get());
  auto holder = platform::engine::GameObject::Create("Hub");
  auto installer = holder->AddComponent<QuestEventsButtonInstaller>();
  installer->_questEventsButtonView = laidOut;
  installer->Install(*container);
  // Has to come before the event is set: this is where the container makes the objects that are
  // not waiting to be asked for.
  container->ResolveRoots();

  EXPECT_EQ(container->Resolve<ui::IQuestEventsButtonView>().get(), laidOut.get());
  // The view is converted to ITickable before the comparison, because a base subobject can have a
  // different address from the whole object.
  EXPECT_EQ(container->Resolve<platform::di::ITickable>().get(), static_cast<platform::di::ITickable*>(laidOut.get()));
  // Made at once: the button follows the event without anyone asking for the presenter.
  system->SetActiveQuest(Event(90, 1800, "Autumn Run"));
  EXPECT_EQ(laidOut->_eventName->text(), "Autumn Run");
  // A pending event asks for its featuring picture and then for the icon. The list has no further
  // entries, as no presenter drives the fixture's own button.
  EXPECT_EQ(pictures->requested, (std::vector<std::string>{"featuring", "extra"}));
  EXPECT_EQ(laidOut->_timerPrefix->text(), "Starts in ");

  // The field is left empty here, and a fresh container keeps the bindings made above out of the
  // check.
  auto empty = holder->AddComponent<QuestEventsButtonInstaller>();
  platform::di::DiContainer other;
  try {
    empty->Install(other);
    // Reached only if the install did not throw; without it, such a run would pass unnoticed.
    ADD_FAILURE() << "an empty field installed";
  } catch (const platform::di::AssertException& failure) {
    // The message has to name both the installer and the field, so that an unset field can be
    // found from the error alone.
    EXPECT_NE(std::string(failure.what()).find("QuestEventsButtonInstaller._questEventsButtonView"), std::string::npos);
  }
}

}  // namespace
}  // namespace game::features::quest_events
