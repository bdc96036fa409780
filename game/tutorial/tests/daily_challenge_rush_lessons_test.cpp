// The daily challenge's rush lessons on the duel result screens: shown at
// once when armed on a result screen, held by a lock nobody else may lift
// until the first tap or the end of the result, the step both record, and
// the lesson coming again when armed again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "game/features/daily_challenge/data/daily_challenge_tutorial_data.h"
#include "game/features/daily_challenge/trackers/daily_challenge_trackers.h"
#include "game/features/daily_challenge/trackers/daily_challenge_tutorial_system.h"
#include "game/networking/local_user_data.h"
#include "game/player_state/item_consts.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/testing/daily_challenge_doubles.h"
#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/tutorial/lessons/daily_challenge_rush_lessons.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"

namespace game::tutorial::testing {
namespace {

using D = state_machine::DuelGameStates;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;
namespace dc = features::daily_challenge;

// Only its badge is read here.
class ResultScreen final : public features::duels::IDuelResultScreenView {
 public:
  void AssignData(std::shared_ptr<player_state::DuelStateModel>) override {}
  void Show() override {}
  void Hide() override {}
  void ClearData() override {}
  float CloseAnimationDuration() const override { return 0; }
  std::shared_ptr<features::duels::IDuelResultChestView> Chest() override { return nullptr; }
  std::shared_ptr<ui::DailyChallengeBadgeViewBase> DailyChallengeBadgeView() const override { return badge; }
  // Set in SetUp before the container is built, and null until then.
  std::shared_ptr<ui::testing::RecordingDailyChallengeBadge> badge;
};

// Which lesson a case arms, and what that lesson shows and logs.
enum class Lesson { FirstPlace, RushMechanic };
// The texts tell the two lessons apart, so comparing the guide with them also checks that the
// right lesson is showing.
const char* TextOf(Lesson lesson) {
  return lesson == Lesson::FirstPlace ? "<DailyChallengeFirstPlace>" : "<RushMechanicVictory>";
}

// Both lessons are wired through a container, and the tests steer them by arming them and by
// moving the duel machine. The tutorial system behind the arming sits behind two virtual methods,
// so a derived fixture can run the same lessons on another one.
class DailyChallengeRushLessons : public LessonTest {
 protected:
  // The badge is attached to the screen before the container is built, so the lessons find it
  // whenever they ask the screen for it. The two activation strategies are taken out after the
  // scene has been announced as loaded.
  void SetUp() override {
    LessonTest::SetUp();
    badgeRect = toolkit->MakeRect("DailyChallengeBadge", {200, 200}, {1500, 800});
    screen->badge = badgeRect->gameObject().AddComponent<ui::testing::RecordingDailyChallengeBadge>();
    auto& container = scene.BuildGameScene([this](platform::di::DiContainer& c) {
      // Bound as existing instances, so the lock, shadow and guide the lessons drive are the very
      // objects the tests look at.
      c.Bind<ui::InputLockController>().FromInstance(toolkit->lock);
      c.Bind<ui::ShadowsUiHighlightController>().FromInstance(toolkit->shadow);
      c.Bind<ui::TutorialNpcController>().FromInstance(toolkit->guide);
      c.Bind<networking::ILocalisationDataProvider>().To<services::localisation::LocalisationDataProvider>().FromInstance(
          localisation);
      c.Bind<features::duels::IDuelResultScreenView>().To<ResultScreen>().FromInstance(screen);
      // A virtual call, made here and not in a constructor, so a derived fixture's override is the
      // one that runs.
      BindTutorialSystem(c);
      c.Bind<DailyChallengeFirstPlaceDuelResultStateStrategy>().AsSingle();
      c.Bind<DailyChallengeRushMechanicDuelResultStateStrategy>().AsSingle();
      // Ties an activation strategy to its configurator. Each arming that takes hold makes a
      // configurator of its own, which the last test of this fixture counts through the disposal
      // log.
      Ext::BindRemoteOverridableActivationStrategy<DailyChallengeFirstPlaceActivationStrategy,
                                                   DailyChallengeFirstPlaceConfigurator>(c);
      Ext::BindRemoteOverridableActivationStrategy<DailyChallengeRushMechanicActivationStrategy,
                                                   DailyChallengeRushMechanicConfigurator>(c);
    });
    scene.AnnounceSceneLoaded();
    firstPlace = container.Resolve<DailyChallengeFirstPlaceActivationStrategy>();
    rushMechanic = container.Resolve<DailyChallengeRushMechanicActivationStrategy>();
  }

  // The arming and the ready flags the lessons read.
  virtual void BindTutorialSystem(platform::di::DiContainer& c) {
    // Both interfaces lead to one object, so an arming through the system is seen by the lessons
    // that read the data.
    c.Bind<ui::IDailyChallengeTutorialData>().To<ui::testing::FakeDailyChallengeTutorialSystem>().FromInstance(system);
    c.Bind<ui::IDailyChallengeTutorialSystem>().To<ui::testing::FakeDailyChallengeTutorialSystem>().FromInstance(system);
  }
  virtual ui::IDailyChallengeTutorialSystem& Arming() { return *system; }

  // The names do not match one to one: the first place lesson is armed as the rush mechanic's
  // start tutorial, and the rush mechanic lesson as its victory tutorial.
  void Arm(Lesson lesson) {
    if (lesson == Lesson::FirstPlace)
      Arming().ArmRushMechanicStartTutorial();
    else
      Arming().ArmRushMechanicVictoryTutorial();
  }
  bool Added(Lesson lesson) const {
    return (lesson == Lesson::FirstPlace ? firstPlace->OverrideAdded() : rushMechanic->OverrideAdded()).Value();
  }
  // On along the duel to `target`; the duel ends through CleanUp.
  void DuelTo(D target) {
    // Going to Idle passes through CleanUp, where an open lesson closes and records its step. If
    // the machine is already in CleanUp it is not entered twice, so DuelTo(CleanUp) followed by
    // DuelTo(Idle) records a single step.
    if (target == D::CleanUp || target == D::Idle) {
      if (scene.duelMachine->State() != D::CleanUp) scene.EnterDuelState(D::CleanUp);
      if (target == D::Idle) scene.EnterDuelState(D::Idle);
      return;
    }
    // Enters the listed states that lie after the current one and not beyond the target, which
    // relies on the enum ranking them in this order. From Matchmaking to DuelResult, for example,
    // that means LuresSelection, Duel and DuelResult.
    for (const auto state : {D::Prepare, D::Matchmaking, D::LuresSelection, D::Duel, D::DuelResult})
      if (state > scene.duelMachine->State() && state <= target) scene.EnterDuelState(state);
    // DuelWon and DuelLost are not in the list and are entered here. A target from the list has
    // been reached by the loop, so it is not entered again.
    if (scene.duelMachine->State() != target) scene.EnterDuelState(target);
  }
  std::string GuideText() const { return toolkit->GuideShown() ? toolkit->guide->_text->text() : ""; }
  std::vector<std::string> Warnings() const { return scene.engineLog->Texts(platform::engine::LogType::Warning); }
  // A running total over the scene, so a test compares it with an earlier reading or clears the
  // calls first.
  int Recorded() const {
    return static_cast<int>(std::count(scene.network->calls.begin(), scene.network->calls.end(), "DailyChallengeTutorialSteps 1"));
  }
  // Well away from the badge at (1500, 800), since a tap at any place is meant to close the
  // lesson.
  void TapAnywhere() { TutorialToolkit::Tap({400, 300}); }
  // What the lesson leaves once it is over: an unlocked, inactive lock that
  // another part may take again.
  void ExpectLockReleased() {
    EXPECT_FALSE(toolkit->lock->IsActive());
    // A refused Deactivate logs a warning, so an unchanged count shows that the lock was free and
    // did not just look inactive. The lock is left inactive again.
    const auto warnings = Warnings().size();
    toolkit->lock->Activate();
    EXPECT_TRUE(toolkit->lock->IsActive());
    toolkit->lock->Deactivate();
    EXPECT_FALSE(toolkit->lock->IsActive());
    EXPECT_EQ(Warnings().size(), warnings);
  }

  std::shared_ptr<platform::engine::RectTransform> badgeRect;
  std::shared_ptr<ResultScreen> screen = std::make_shared<ResultScreen>();
  std::shared_ptr<ui::testing::FakeDailyChallengeTutorialSystem> system = std::make_shared<ui::testing::FakeDailyChallengeTutorialSystem>();
  std::shared_ptr<DailyChallengeFirstPlaceActivationStrategy> firstPlace;
  std::shared_ptr<DailyChallengeRushMechanicActivationStrategy> rushMechanic;
};

// Covers both lessons on both result screens, with and without a mask on the badge, in one scene.
// Each case ends in Idle, so the next one walks through a whole duel again.
TEST_F(DailyChallengeRushLessons, ArmedOnAResultScreenTheLessonShowsAtOnceAndOnlyTheFirstTapLiftsItsLock) {
  struct Case {
    const char* name;
    Lesson lesson;
    D result;
    bool badgeHasMask;
  };
  // Kept across the cases: none in the first, made for the second, reused in the third and
  // destroyed for the fourth.
  std::shared_ptr<platform::engine::RectTransform> maskRect;
  for (const auto& c : {Case{"rush start, won", Lesson::FirstPlace, D::DuelWon, false},
                        Case{"rush start, lost, masked badge", Lesson::FirstPlace, D::DuelLost, true},
                        Case{"rush victory, won, masked badge", Lesson::RushMechanic, D::DuelWon, true},
                        Case{"rush victory, lost", Lesson::RushMechanic, D::DuelLost, false}}) {
    SCOPED_TRACE(c.name);
    if (c.badgeHasMask && !maskRect) {
      maskRect = toolkit->MakeRect("BadgeMask", {150, 150}, {1500, 800}, badgeRect.get());
      maskRect->gameObject().AddComponent<ui::MaskHolder>();
    } else if (!c.badgeHasMask && maskRect) {
      // Destroyed at once, not at the end of the frame, because the lesson is shown further down
      // without a frame in between and would still find the mask.
      platform::engine::Object::DestroyImmediate(&maskRect->gameObject());
      maskRect.reset();
    }
    const auto recorded = Recorded();
    // The result screen is reached before the arming, so the lesson has to appear without any
    // further state change, and it is checked without running a frame.
    DuelTo(c.result);
    Arm(c.lesson);
    EXPECT_TRUE(Added(c.lesson));
    EXPECT_EQ(GuideText(), TextOf(c.lesson));
    EXPECT_TRUE(toolkit->ShadowShown());
    // The cut-out takes the mask's shape where the badge has one.
    EXPECT_NE(toolkit->shadow->CutOutOf(c.badgeHasMask ? *maskRect : *badgeRect), nullptr);
    EXPECT_TRUE(scene.Tutorial().DailyChallengeRushTutorialStart.Value());

    // Nobody else takes the lock away meanwhile.
    ASSERT_TRUE(toolkit->lock->IsActive());
    // The call has to be refused: the lock stays active, and the warning checked below is the sign
    // that its state is held.
    toolkit->lock->Deactivate();
    EXPECT_TRUE(toolkit->lock->IsActive());
    ASSERT_FALSE(Warnings().empty());
    EXPECT_EQ(Warnings().back(), "Trying to deactivate input lock controller but its state is locked");

    // The guide goes within the tap itself, while the dimming needs time to fade.
    TapAnywhere();
    EXPECT_FALSE(toolkit->GuideShown());
    // The dimming fades out.
    Seconds(0.5f);
    EXPECT_FALSE(toolkit->ShadowShown());
    ExpectLockReleased();
    // The tap frees the screen but records nothing; the step goes out when the duel reaches
    // CleanUp.
    EXPECT_EQ(Recorded(), recorded);

    DuelTo(D::CleanUp);
    EXPECT_EQ(Recorded(), recorded + 1);
    // Closing also takes the override away, so the next case has to arm its lesson itself.
    EXPECT_FALSE(Added(c.lesson));
    EXPECT_TRUE(scene.Tutorial().DailyChallengeRushTutorialEnd.Value());
    DuelTo(D::Idle);
  }
  EXPECT_TRUE(scene.Errors().empty());
  EXPECT_TRUE(scene.unhandled.empty());
}

// No tap is made while the lesson is up, so leaving the result has to do both jobs: release the
// overlays and record the step.
TEST_F(DailyChallengeRushLessons, LeavingTheResultBeforeATapLiftsTheLockAndBothLessonsRecordTheFirstPlaceStep) {
  for (const auto lesson : {Lesson::FirstPlace, Lesson::RushMechanic}) {
    SCOPED_TRACE(TextOf(lesson));
    // Emptied for each lesson, so that the whole list of calls can be compared below and an extra
    // or doubled call would fail.
    scene.network->calls.clear();
    // Armed away from the result screens, the lesson waits for one.
    Arm(lesson);
    // DuelResult comes before the won or lost screen, and the armed lesson stays hidden there
    // until DuelWon is entered.
    DuelTo(D::DuelResult);
    EXPECT_FALSE(toolkit->GuideShown());
    DuelTo(D::DuelWon);
    EXPECT_EQ(GuideText(), TextOf(lesson));

    DuelTo(D::CleanUp);
    EXPECT_FALSE(toolkit->GuideShown());
    Seconds(0.5f);
    EXPECT_FALSE(toolkit->ShadowShown());
    ExpectLockReleased();
    EXPECT_EQ(scene.network->calls, Strings{"DailyChallengeTutorialSteps 1"});
    // Holds after the rush mechanic lesson too, because both lessons share this one step.
    EXPECT_TRUE(scene.Tutorial().DailyChallengeFirstPlaceTutorCompleted().Value());
    EXPECT_FALSE(Added(lesson));

    // A late tap finds nothing to release, and the next result shows nothing.
    TapAnywhere();
    DuelTo(D::Idle);
    DuelTo(D::DuelLost);
    EXPECT_FALSE(toolkit->GuideShown());
    EXPECT_FALSE(toolkit->lock->IsActive());
    DuelTo(D::Idle);
  }
  const auto lines = scene.EngineLines();
  // One line for each round of the loop: the rush mechanic lesson logs the first place message as
  // well.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "[TutorialStateModel] Daily challenge first place tutor shown"), 2);
  EXPECT_TRUE(scene.unhandled.empty());
}

// Closing a lesson disarms it, so each round depends on its own Arm call, and each leaves behind a
// configurator to be disposed.
TEST_F(DailyChallengeRushLessons, ArmedAgainTheLessonComesAgainAndTheSceneEndDisposesEveryConfigurator) {
  for (int round = 0; round < 2; ++round) {
    Arm(Lesson::FirstPlace);
    DuelTo(D::DuelLost);
    EXPECT_EQ(GuideText(), TextOf(Lesson::FirstPlace));
    TapAnywhere();
    DuelTo(D::Idle);
  }
  // Armed in Idle and not shown before the scene ends. Its configurator exists all the same, which
  // is why one disposal is expected for it below.
  Arm(Lesson::RushMechanic);
  // One step for each of the two rounds; arming alone has added none.
  EXPECT_EQ(Recorded(), 2);
  scene.DestroyGameScene();
  // Read after the scene is destroyed, so the lines logged during its teardown are included.
  const auto lines = scene.EngineLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "[DailyChallengeFirstPlaceConfigurator] disposed"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "[DailyChallengeRushMechanicConfigurator] disposed"), 1);
}

// The same lessons on the daily challenge's own tutorial system, whose ready
// flags follow the published challenge and the player's place in it.
class DailyChallengeRushLessonsOnTheTutorialSystem : public DailyChallengeRushLessons {
 protected:
  // Has to differ from 1, the id Publish gives the rival, or the two scores would belong to the
  // same player.
  static constexpr int64_t kPlayer = 7;

  // The id is set before SetUp builds the scene, so the player is known by the time anything there
  // asks for the place in the challenge.
  DailyChallengeRushLessonsOnTheTutorialSystem() { user->SetUserId(kPlayer); }

  // The rush length of 3 agrees with the RushCount in Publish, and the limit of 3 views leaves
  // room for the single victory arming in the test below.
  services::balancing::testing::json LessonTables() const override {
    return {{"DailyChallengeConfigGSI",
             services::balancing::testing::Rows({{"1", {{"RushDuelsCount", 3}, {"RushWinTutorialViewsCount", 3}}}})}};
  }
  // Unlike with the fake, the data and the system are two objects here. They are joined by the
  // system's constructor, which receives this same tutorialData, so the flags it sets are the ones
  // the lessons read.
  void BindTutorialSystem(platform::di::DiContainer& c) override {
    c.Bind<ui::IDailyChallengeTutorialData>().To<dc::DailyChallengeTutorialData>().FromInstance(tutorialData);
    c.Bind<ui::IDailyChallengeTutorialSystem>().To<dc::DailyChallengeTutorialSystem>().FromInstance(tutorialSystem);
  }
  ui::IDailyChallengeTutorialSystem& Arming() override { return *tutorialSystem; }

  // The player's points against a rival of 50, in a rush of 3 duels.
  void Publish(int32_t points, int32_t rushDuelsStreak) {
    dc::DailyChallenge challenge = dc::DailyChallenge::Empty();
    // Each call publishes a new challenge id, so the second Publish of the test is another
    // challenge by its id, not an update of the first.
    challenge.ChallengeId = ++challengeId;
    challenge.RushCount = 3;
    challenge.RushDuelsStreak = rushDuelsStreak;
    // SetScore hands back the changed challenge, so the calls are chained and the result assigned.
    // With 60 points against 50 the player leads.
    challenge = challenge.SetScore(dc::PlayerScore{1, {}, 50, std::nullopt}, false)
                    .SetScore(dc::PlayerScore{kPlayer, {}, points, 0}, false);
    challengeData->SetDailyChallenge(challenge);
  }
  bool StartReady() const { return tutorialData->IsRushMechanicStartTutorialReady().Value(); }

  // Held apart from the preferences built over it, so a test can read a stored value directly.
  std::shared_ptr<platform::storage::MemoryPreferences> plain = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<networking::LocalPreferences> preferences =
      std::make_shared<networking::LocalPreferences>(plain, std::make_shared<platform::storage::MemoryProtectedStore>());
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(preferences);
  std::shared_ptr<dc::DailyChallengeData> challengeData = std::make_shared<dc::DailyChallengeData>();
  std::shared_ptr<dc::DailyChallengeTutorialData> tutorialData = std::make_shared<dc::DailyChallengeTutorialData>();
  std::shared_ptr<dc::DuelTracker> duelTracker = std::make_shared<dc::DuelTracker>(duel);
  // Has to stay below the members it is built from: members are initialised in the order of their
  // declaration, and an earlier place would pass on pointers that are not set yet.
  std::shared_ptr<dc::DailyChallengeTutorialSystem> tutorialSystem = std::make_shared<dc::DailyChallengeTutorialSystem>(
      challengeData, std::make_shared<dc::DailyChallengePlayerStats>(user, challengeData, duelTracker), tutorialData,
      preferences);
  int64_t challengeId = 0;
};

// The streak counts the rush duels still to play: 3 of 3 means none has been played, 2 means one
// has. The player leads in each challenge published here, so only the streak turns the ready flag
// on and off.
TEST_F(DailyChallengeRushLessonsOnTheTutorialSystem, TheArmedStartLessonShowsForTheLeaderUntilARushDuelIsPlayed) {
  Publish(60, 3);
  Arm(Lesson::FirstPlace);
  EXPECT_TRUE(StartReady());
  Publish(60, 2);
  EXPECT_FALSE(StartReady()) << "a rush duel played";
  // The lesson is still armed but not ready, so the won screen is reached without an override and
  // without a guide.
  DuelTo(D::DuelWon);
  EXPECT_FALSE(Added(Lesson::FirstPlace));
  EXPECT_FALSE(toolkit->GuideShown());

  // The next challenge, not yet begun, makes the armed lesson ready again
  // on the result screen it is on.
  Publish(60, 3);
  // There is no second Arm call: the new challenge alone brings the lesson back, on a result
  // screen that was entered before it was ready.
  EXPECT_TRUE(Added(Lesson::FirstPlace));
  EXPECT_EQ(GuideText(), TextOf(Lesson::FirstPlace));
  TapAnywhere();
  DuelTo(D::CleanUp);
  // The challenge last published still has the player leading with a full streak, so the flag goes
  // off because of the closing.
  EXPECT_FALSE(StartReady()) << "closing the lesson disarms it";
  EXPECT_EQ(Recorded(), 1);
  DuelTo(D::Idle);

  Arm(Lesson::RushMechanic);
  // Arming the victory lesson counts as a view and is stored at once, before the lesson has been
  // shown on a result screen.
  EXPECT_EQ(plain->GetInt(dc::DailyChallengeTutorialSystem::RushWinTutorialViewCountKey), 1);
  DuelTo(D::DuelLost);
  EXPECT_EQ(GuideText(), TextOf(Lesson::RushMechanic));
  // Closed without a tap, which also disarms the victory lesson on this system.
  DuelTo(D::CleanUp);
  EXPECT_FALSE(tutorialData->IsRushMechanicVictoryTutorialReady().Value());
  EXPECT_TRUE(scene.Errors().empty());
  EXPECT_TRUE(scene.unhandled.empty());
}

}  // namespace
}  // namespace game::tutorial::testing
