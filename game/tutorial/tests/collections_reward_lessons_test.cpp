// The collection reward lessons on the hub, over the real tutorial state and
// pending rewards: when each override is in force (duels, the forced quest
// screen, the pending rewards read but not watched), the dimmed collections
// button and its one arming press, leaving the hub part-way, and the album's
// own tutorial that the press hands over to.
#include <gtest/gtest.h>

#include "game/features/collections/album/fish_album_layout.h"
#include "game/features/collections/album/fish_album_tutorial_presenters.h"
#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/album/rewards_button_view.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/tutorial/lessons/collections_reward_lessons.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/ui/view_entries.h"

namespace game::tutorial::testing {
namespace {

using DuelState = ::Common::Base::Types::Enums::DuelStateEnum;

using features::collections::FishCollectionsTutorialData;
using features::collections::FishCollectionsTutorialModel;
using services::collection_rewards::CollectionRewardsData;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

// The first-reward lesson's threshold is the fishing count the scene starts
// with; the location lesson's is never reached, so the tests set its flag.
class Thresholds final : public services::balancing::ICollectionTutorialBalancingProvider {
 public:
  // The test reads the live fishing count into this field in SetUp, so the first lesson counts as
  // reached from the start and its ready flag depends on the pending star steps alone.
  int32_t GetFirstRewardFishingsThreshold() const override { return first; }
  int32_t GeLocationRewardFishingsThreshold() const override { return 1'000'000; }
  int32_t first = 0;
};

// A star track without steps: lookups answer -1, an empty optional, an empty list or null. The
// rewards model is built over it, so the pending step the lessons depend on is put into the
// rewards data by hand.
class EmptyTrack final : public services::balancing::ICollectionRewardsBalancingProvider {
 public:
  int32_t GetStarStepByStarsCount(int32_t) const override { return -1; }
  std::optional<std::vector<ItemValue>> GetUnlockedFishRewards(int16_t) const override { return std::nullopt; }
  std::vector<std::shared_ptr<const services::balancing::IUserStarProgressionStep>> GetStarProgressionStepsList() const override {
    return {};
  }
  std::shared_ptr<const services::balancing::IUserStarProgressionStep> GetStarProgressionStep(int16_t) const override {
    return nullptr;
  }
};

// Both lessons run over one shared tutorial data, duel state and quest data. Neither activation
// strategy exists until a test calls AddFirstReward or AddLocationReward, so a test chooses
// whether the flags, the hub entry or the lesson comes first.
class CollectionsLessons : public LessonTest {
 protected:
  // The base SetUp has to run first, because the inventory, the hub and the toolkit used below
  // come from it. The rewards data, the rewards model and the tutorial model then follow in the
  // order they depend on each other.
  void SetUp() override {
    LessonTest::SetUp();
    rewards = std::make_shared<CollectionRewardsData>(scene.inventory);
    // Waiting before the tutorial model exists: the model hears later changes only.
    rewards->PendingRewardStarStepsAccess().Add({1});
    // Reads the current count rather than a constant: with 5 successes the threshold is 5, so no
    // extra fishing has to be played to reach it.
    thresholds->first = Model()->FishingSuccess().Value();
    rewardsModel = std::make_shared<services::collection_rewards::CollectionRewardsModel>(
        rewards, nullptr, std::make_shared<EmptyTrack>(), nullptr, std::make_shared<services::collection_rewards::AchievementsData>());
    model = std::make_shared<FishCollectionsTutorialModel>(Model(), thresholds, data, rewards, rewardsModel, scene.inventory, nullptr);
    // The button gets an image and a 160 by 160 rect at (200, 900). The outside tap at (1500, 500)
    // used later falls far from it.
    auto& button = *hub->_collectionsButton;
    button.gameObject().AddComponent<platform::ui::Image>();
    auto rect = button.gameObject().GetComponent<platform::engine::RectTransform>();
    rect->SetSizeDelta({160, 160});
    rect->SetPosition({200, 900, 0});
    // Counts the presses that reach the hub itself, which lets a test tell a press that opens the
    // album from one that also arms a lesson.
    hub->OnCollectionsButtonPressed += [this] { ++albumOpened; };
    // Starts one state short of the hub, so ReadyToFishing is entered when a test calls EnterHub,
    // before or after it adds its lesson.
    scene.Advance(S::PreFishingCeremonies);
  }
  // The strategies go before the tutorial model, and the base teardown comes last, since the
  // lessons use its hub, overlays and scene.
  void TearDown() override {
    // Either pointer may be null, as most tests add one lesson only. The casts give the two
    // unrelated strategy types a common type for the list.
    for (auto* strategy : {static_cast<platform::IDisposable*>(first.get()), static_cast<platform::IDisposable*>(location.get())})
      if (strategy) strategy->Dispose();
    first.reset();
    location.reset();
    model->Dispose();
    model.reset();
    rewardsModel.reset();
    rewards.reset();
    LessonTest::TearDown();
  }

  GuideOverlays Overlays() const { return {toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide}; }
  // Init looks at the flags as they stand: the tests set them beforehand and read OverrideAdded
  // right after this call, with no frame in between. The strategy also receives the rewards data,
  // because pending star steps are one of its conditions.
  void AddFirstReward() {
    auto companion = std::make_shared<CollectionsTutorialFirstRewardReadyToFishingStrategy>(
        hub, model, data, scene.host, localisation, toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide);
    // The companion is captured by value, so the factory keeps it alive and hands the same one to
    // each configurator it makes.
    auto factory = std::make_shared<MakingFactory<CollectionsTutorialFirstRewardStatesConfigurator>>([this, companion] {
      return std::make_shared<CollectionsTutorialFirstRewardStatesConfigurator>(scene.machine, companion);
    });
    first = std::make_shared<CollectionsTutorialFirstRewardStatesActivationStrategy>(factory, data, duel, quests, rewards);
    first->Init();
  }
  // Unlike the first reward's strategy, this one takes the priority manager and no rewards data. A
  // frame is run after Init, before the caller reads OverrideAdded.
  void AddLocationReward() {
    auto companion = std::make_shared<CollectionsTutorialLocationRewardReadyToFishingStrategy>(
        hub, model, data, scene.host, localisation, toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide);
    auto factory = std::make_shared<MakingFactory<CollectionsTutorialLocationRewardStatesConfigurator>>([this, companion] {
      return std::make_shared<CollectionsTutorialLocationRewardStatesConfigurator>(scene.machine, companion);
    });
    location = std::make_shared<CollectionsTutorialLocationRewardStatesActivationStrategy>(scene.priorityManager, factory, data,
                                                                                          duel, quests);
    location->Init();
    scene.engine.Step();
  }
  std::shared_ptr<platform::engine::RectTransform> CollectionsRect() const {
    return hub->_collectionsButton->gameObject().GetComponent<platform::engine::RectTransform>();
  }
  // The hub's dimming with the arrow and the lock on the collections button.
  bool HintShown() const { return toolkit->ShadowShown() && toolkit->ArrowAt(*CollectionsRect()) && toolkit->lock->IsActive(); }
  // An empty string stands for a hidden guide as well as for a guide without a text, so comparing
  // with "" covers both.
  std::string GuideText() const { return toolkit->GuideShown() && toolkit->guide->_text ? toolkit->guide->_text->text() : ""; }
  // The frame after the state change gives the lesson's routines their turn; the hint is checked
  // only after it.
  void EnterHub() {
    scene.Advance(S::ReadyToFishing);
    scene.engine.Step();
  }
  // Matches whole lines, so a log line that merely contains the text is not counted.
  int AddedLines(const char* line) const {
    const auto lines = scene.EngineLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  // The album with its two tutorials on the toolkit's overlays; the press
  // of the collections button opens it, as the collections page would.
  struct Album {
    features::collections::album::FishAlbumLayout layout;
    std::shared_ptr<ui::FishAlbumViewEntryData> entry = std::make_shared<ui::FishAlbumViewEntryData>();
    std::shared_ptr<features::collections::album::FishAlbumFirstTutorialPresenter> first;
    std::shared_ptr<features::collections::album::FishAlbumTutorialPresenter> location;
    // The subscription to the hub's press. It lasts as long as the album, so an album left over
    // from one case cannot be opened by a press in the next.
    platform::DisposablePtr opening;
    // The subscription is dropped first, so no press can reach the presenters once they are
    // disposed. Both presenters are used without a null check, which means an Album has to be
    // filled by OpenedByThePress.
    ~Album() {
      platform::DisposeOf(opening);
      first->Dispose();
      location->Dispose();
    }
  };
  // Both presenters share one view, one entry and the toolkit's overlays, and both hear the same
  // opening. Which of them runs is decided by the armed flags in the shared tutorial data.
  std::unique_ptr<Album> OpenedByThePress() {
    auto album = std::make_unique<Album>();
    album->layout = features::collections::album::BuildFishAlbumLayout(toolkit->content.get());
    album->first = std::make_shared<features::collections::album::FishAlbumFirstTutorialPresenter>(
        album->layout.View, album->entry, data, scene.host, toolkit->shadow, localisation, toolkit->lock, toolkit->guide,
        toolkit->arrows);
    album->location = std::make_shared<features::collections::album::FishAlbumTutorialPresenter>(
        album->layout.View, album->entry, data, scene.host, toolkit->shadow, localisation, toolkit->lock, toolkit->guide,
        toolkit->arrows);
    // The view is switched on before the entry's state is written, so whoever hears the state
    // finds the view already active. The handler captures copies of the two handles, not the album
    // itself.
    album->opening = hub->OnCollectionsButtonPressed.Add([view = album->layout.View, entry = album->entry] {
      view->gameObject().SetActive(true);
      entry->WriteState().SetValue({true});
    });
    return album;
  }

  // A tap as a finger's reaches the game: in a frame's input phase, before
  // its updates and routines.
  void TapInAFrame(const platform::engine::RectTransform& rect) {
    // Subscribed for exactly one frame: without the Dispose below, each later Step would tap
    // again. Holding the rect by reference is enough, because Step returns before this method
    // does.
    auto tap = scene.engine.OnInput.Add([&rect] { TutorialToolkit::Tap(rect); });
    scene.engine.Step();
    tap->Dispose();
  }

  // Created with the fixture, so it is ready when SetUp hands it to the tutorial model. The same
  // object goes to the lessons and the album's presenters, which is how an arming on the hub
  // reaches the album.
  std::shared_ptr<FishCollectionsTutorialData> data = std::make_shared<FishCollectionsTutorialData>();
  std::shared_ptr<Thresholds> thresholds = std::make_shared<Thresholds>();
  std::shared_ptr<CollectionRewardsData> rewards;
  std::shared_ptr<services::collection_rewards::CollectionRewardsModel> rewardsModel;
  std::shared_ptr<FishCollectionsTutorialModel> model;
  std::shared_ptr<features::quest_events::QuestEventsSystemData> quests =
      std::make_shared<features::quest_events::QuestEventsSystemData>();
  // Null until AddFirstReward runs, hence the check in TearDown; the location strategy below works
  // the same way.
  std::shared_ptr<CollectionsTutorialFirstRewardStatesActivationStrategy> first;
  std::shared_ptr<CollectionsTutorialLocationRewardStatesActivationStrategy> location;
  int albumOpened = 0;
};

// Each blocker is switched on and off alone, with the ready flag left on throughout, so a lost
// override can be put down to that one blocker and its return shows that nothing has to be armed
// again.
TEST_F(CollectionsLessons, TheFirstRewardLessonKeepsOffDuelsAndAForcedQuestScreenAndComesBackAfterThem) {
  data->SetFirstTutorialReady(true);
  AddFirstReward();
  EXPECT_TRUE(first->OverrideAdded().Value());
  EXPECT_GT(AddedLines(CollectionsTutorialFirstRewardStatesActivationStrategy::AddOverrideLog), 0);

  struct Case {
    const char* name;
    std::function<void(bool)> set;
  };
  for (const auto& c : {Case{"duel interface", [this](bool on) { duel->IsDuelUiActive.SetValue(on); }},
                        Case{"duel running",
                             [this](bool on) {
                               // The off value is Finished, so the case also shows that a duel
                               // which has ended no longer holds the lesson back. This is the one
                               // blocker followed by a frame before the check.
                               duel->CurrentDuelState.SetValue(on ? DuelState::Started : DuelState::Finished);
                               scene.engine.Step();
                             }},
                        Case{"quest screen forced", [this](bool on) { quests->SetForcePlayerEnterScreenRequired(on); }}}) {
    SCOPED_TRACE(c.name);
    c.set(true);
    EXPECT_FALSE(first->OverrideAdded().Value());
    c.set(false);
    EXPECT_TRUE(first->OverrideAdded().Value());
  }
  // No blocker is on at this point and the test does not clear the ready flag itself, so the
  // removal comes from the completion.
  data->SetFirstTutorialCompleted();
  EXPECT_FALSE(first->OverrideAdded().Value());
}

TEST_F(CollectionsLessons, PendingRewardsAreReadAtTheNextTrackedChangeOnly) {
  // Takes away the step SetUp added. The ready flag is set after this, because the model withdraws
  // it when the last pending step goes, as the end of the test shows.
  rewards->PendingRewardStarStepsAccess().Clear();
  data->SetFirstTutorialReady(true);
  AddFirstReward();
  EXPECT_FALSE(first->OverrideAdded().Value());
  // At the threshold the model keeps the lesson ready: the flag does not
  // change, so only the pending list did.
  rewards->PendingRewardStarStepsAccess().Add({1});
  // A frame is run so that the check below also rules out a re-check that is merely delayed.
  scene.engine.Step();
  EXPECT_TRUE(data->FirstRewardTutorialReady().Value());
  EXPECT_FALSE(first->OverrideAdded().Value()) << "a change of the pending rewards alone re-checks nothing";
  // The flag ends where it began; what matters is the change. At true the strategy is still
  // blocked, and at false it checks its conditions again and now finds the step added above.
  quests->SetForcePlayerEnterScreenRequired(true);
  quests->SetForcePlayerEnterScreenRequired(false);
  EXPECT_TRUE(first->OverrideAdded().Value());
  // Here no toggling is needed: the model clears the ready flag, which the strategy does track,
  // and the override goes within the same call.
  rewards->PendingRewardStarStepsAccess().Remove({1});
  EXPECT_FALSE(data->FirstRewardTutorialReady().Value());
  EXPECT_FALSE(first->OverrideAdded().Value()) << "with no step left the model takes the lesson back";
}

TEST_F(CollectionsLessons, TheHubDimsAroundTheCollectionsButtonWhoseOnePressArmsTheAlbumLesson) {
  data->SetFirstTutorialReady(true);
  AddFirstReward();
  EnterHub();
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(GuideText(), "<CollectionFirstRewardInit>");
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);

  // The tap lands outside the only hole, so it closes the guide's text while the button stays the
  // one way on.
  TutorialToolkit::Tap({1500, 500});
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_TRUE(HintShown()) << "an outside tap keeps the dimming, the arrow and the lock";
  EXPECT_EQ(albumOpened, 0);

  // The press opens the album and arms the lesson within the tap; the overlays are checked after
  // one more frame.
  TutorialToolkit::Tap(*CollectionsRect());
  EXPECT_EQ(albumOpened, 1);
  EXPECT_TRUE(data->FirstRewardTutorialArmed().Value());
  scene.engine.Step();
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(toolkit->lock->IsActive());

  // The album leaves its lesson armed; the next press is the hub's own.
  data->SetFirstTutorialArmed(false);
  // The flag was cleared just before, as otherwise the true left by the first press would hide
  // whether this press arms again.
  TutorialToolkit::Tap(*CollectionsRect());
  EXPECT_EQ(albumOpened, 2);
  EXPECT_FALSE(data->FirstRewardTutorialArmed().Value()) << "a second press arms nothing";
}

// The ready flag is on and a step is pending, so the armed flag is the one difference from the
// test above, where the hint does appear.
TEST_F(CollectionsLessons, AnArmedLessonShowsNothingOnLaterHubEntries) {
  data->SetFirstTutorialReady(true);
  data->SetFirstTutorialArmed(true);
  AddFirstReward();
  EnterHub();
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(toolkit->GuideShown());
}

// The lesson is added once only. The second hint therefore comes from entering the hub again, and
// a hole count of 0 shows that the first hint left nothing behind in the lock.
TEST_F(CollectionsLessons, LeavingTheHubBeforeThePressTakesTheHintDownAndTheNextEntryShowsItAgain) {
  data->SetFirstTutorialReady(true);
  AddFirstReward();
  EnterHub();
  EXPECT_TRUE(HintShown());
  scene.Advance(S::BaitThrowingMiniGame);
  scene.engine.Step();
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_EQ(toolkit->lock->HoleCount(), 0);
  EnterHub();
  EXPECT_TRUE(HintShown());
}

// The hub is entered before the lesson exists, so the lesson has to act on the state the machine
// is already in instead of waiting for an entry.
TEST_F(CollectionsLessons, TheLocationRewardLessonIsAddedThroughThePriorityManagerAndShownAtOnceOnTheHub) {
  EnterHub();
  data->SetLocationTutorialReady(true);
  AddLocationReward();
  EXPECT_TRUE(location->OverrideAdded().Value());
  EXPECT_GT(AddedLines(CollectionsTutorialLocationRewardStatesActivationStrategy::AddOverrideLog), 0);
  scene.engine.Step();
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(GuideText(), "<CollectionLocationRewardInit>");

  // No frame is run before the checks: the removal has to clear the hint within the same call.
  quests->SetForcePlayerEnterScreenRequired(true);
  EXPECT_FALSE(location->OverrideAdded().Value());
  EXPECT_FALSE(HintShown()) << "a removal on the hub takes the hint down";
  EXPECT_FALSE(toolkit->lock->IsActive());

  quests->SetForcePlayerEnterScreenRequired(false);
  // Coming back is slower than going: two frames are run before the hint is expected again.
  scene.engine.Step();
  scene.engine.Step();
  EXPECT_TRUE(HintShown());
  TutorialToolkit::Tap(*CollectionsRect());
  EXPECT_TRUE(data->LocationRewardTutorialArmed().Value());
  EXPECT_FALSE(data->FirstRewardTutorialArmed().Value());
  // With no blocker on, withdrawing the ready flag is enough to remove the override, even after
  // the press has armed the lesson.
  data->SetLocationTutorialReady(false);
  EXPECT_FALSE(location->OverrideAdded().Value());
}

// Each hub lesson's press opens the album on a lock it lets go of, and the
// album's tutorial of the same reward takes over a frame later: the dimming,
// the arrow and the only hole over the rewards button, the guide with the
// first reward's only, and the lock's state held for the star screen by the
// first reward's only; the rewards button's press ends it with the lock left
// on for that screen.
TEST_F(CollectionsLessons, EachHubLessonsPressHandsOverToTheAlbumsTutorialOfItsReward) {
  // Both cases run in one scene, with the first case's strategy still alive during the second, so
  // the cleanup at the end of the loop is part of what makes the second case valid.
  for (const CollectionsReward kind : {CollectionsReward::FirstReward, CollectionsReward::LocationReward}) {
    const bool firstReward = kind == CollectionsReward::FirstReward;
    SCOPED_TRACE(firstReward ? "first reward" : "location reward");
    const auto album = OpenedByThePress();
    if (firstReward) {
      data->SetFirstTutorialReady(true);
      AddFirstReward();
      EnterHub();
    } else {
      // The location lesson is added while already on the hub, the first reward's before entering
      // it, so the handover is tried from both ways of showing the hint.
      EnterHub();
      data->SetLocationTutorialReady(true);
      AddLocationReward();
      scene.engine.Step();
    }
    ASSERT_TRUE(HintShown());
    TapInAFrame(*CollectionsRect());
    EXPECT_EQ(firstReward ? data->FirstRewardTutorialArmed().Value() : data->LocationRewardTutorialArmed().Value(), true);
    // The matching presenter runs in the very frame of the tap, while its overlays are looked at
    // one frame later, after the hub's hint has let go of them.
    EXPECT_EQ(album->first->IsRunning(), firstReward);
    EXPECT_EQ(album->location->IsRunning(), !firstReward);

    scene.engine.Step();
    // Inside the loop this name means the highlighted rect of the rewards button and hides the
    // fixture's rewards data of the same name.
    const auto rewards = ui::HighlightRectHolderUtils::GetHighlightRect(*album->layout.View->RewardsButtonView());
    EXPECT_TRUE(toolkit->lock->IsActive());
    EXPECT_EQ(toolkit->lock->HoleCount(), 1);
    // Together with the count of 1 above, this shows that the hub's hole is gone and has been
    // replaced, not joined by a second one.
    EXPECT_TRUE(toolkit->lock->ActiveRects() && toolkit->lock->ActiveRects()->Find(*rewards));
    EXPECT_TRUE(toolkit->ShadowShown());
    EXPECT_TRUE(toolkit->ArrowAt(*rewards));
    EXPECT_FALSE(toolkit->ArrowAt(*CollectionsRect()));
    EXPECT_EQ(GuideText(), firstReward ? "<StarTutorialScreenSecondSegmentTitle>" : "");
    EXPECT_EQ(toolkit->lock->IsStateLocked(), firstReward);

    TapInAFrame(*rewards);
    EXPECT_FALSE(album->first->IsRunning());
    EXPECT_FALSE(album->location->IsRunning());
    Seconds(1);
    EXPECT_FALSE(toolkit->ShadowShown()) << "faded out";
    EXPECT_EQ(toolkit->lock->HoleCount(), 0);
    EXPECT_TRUE(toolkit->lock->IsActive()) << "left on for the star progress screen";

    // What one case leaves is not the next one's.
    data->SetFirstTutorialReady(false);
    // Both strategies outlive their case, so the cleared ready flags are what keep their overrides
    // out of the next one.
    data->SetLocationTutorialReady(false);
    // The held state is released before the lock is switched off, since a lock whose state is held
    // refuses to be deactivated. The first reward's case leaves it held.
    toolkit->lock->ToggleLockState(false);
    toolkit->lock->RemoveHolesAndDeactivate();
    // Leaves the hub, so that EnterHub in the next case is a real entry.
    scene.Advance(S::BaitThrowingMiniGame);
    scene.engine.Step();
  }
}

}  // namespace
}  // namespace game::tutorial::testing
