// The guide over the landed fish's stars: which catch counts get which
// line, what the hint waits for, the tap that ends it, and leaving the
// screen while she speaks.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "game/fishing/states/result_screens.h"
#include "game/tutorial/lessons/success_hint_lessons.h"
#include "game/tutorial/tests/lesson_round_parts.h"
#include "game/tutorial/tests/lesson_test_support.h"

namespace game::tutorial::testing {
namespace {

using services::balancing::testing::ShippedRows;

// The success screen as far as the hint reads it: the test says when the
// result is presented.
class ResultScreen final : public fishing::SuccessfulFishingController {
 public:
  // The hint works from StarsRect and IsResultPresented, both inherited, so these overrides have
  // nothing to do.
  void ShowAndUpdate(const player_state::FishingStateModel&) override {}
  void Hide() override {}
  void BlockClaimButton() override {}
  void UnblockClaimButton() override {}
  bool StarsAnimationPlayed() const override { return false; }
  void MoveCoins(platform::engine::RectTransform*, int32_t) override {}
  void MovePoints(platform::engine::RectTransform*, int32_t) override {}
};

// The four hint flags of the tutorial state.
struct Flags {
  // The cases below fill this by position: {true, false, true, false} means the first hint was
  // both shown and confirmed, and the second neither.
  bool firstShown, secondShown, firstConfirmed, secondConfirmed;
  bool operator==(const Flags&) const = default;
};
// Lets a failed comparison print readable flags, such as "shown 10 confirmed 10" for a first hint
// shown and confirmed.
std::ostream& operator<<(std::ostream& out, const Flags& f) {
  return out << "shown " << f.firstShown << f.secondShown << " confirmed " << f.firstConfirmed << f.secondConfirmed;
}

class StarsHint : public LessonTest {
 protected:
  void SetUp() override {
    // This only edits the tables. A test that changes the counts later must call LoadTables before
    // it makes the lesson, as the first test does.
    SetStarCounts(2, 4);
    LessonTest::SetUp();
    auto iconsObject = platform::engine::GameObject::Create("Icons", toolkit->content.get());
    iconsObject->AddComponent<platform::engine::RectTransform>();
    // The tests read this canvas to tell whether the icons have given way to the hint.
    iconsCanvas = iconsObject->AddComponent<platform::ui::Canvas>();
    icons = iconsObject->AddComponent<ui::SpecialTutorialIconsController>();
    icons->_roundArrows = toolkit->MakeRect("RotateArrows", {40, 40}, {100, 100}, &iconsObject->transform());
    icons->Construct();
    screen->StarsRect = toolkit->MakeRect("Stars", {400, 100}, {960, 700});
  }
  void TearDown() override {
    // The lesson refers to the toolkit and the scene, so it goes before the base takes those down.
    DropLesson();
    LessonTest::TearDown();
  }

  void SetStarCounts(int first, int second) {
    tables["TutorialConfigGSI"] = ShippedRows(
        "TutorialConfigGSI", {{"BrennaEndFishingStarOne", {{"Value", first}}}, {"BrennaEndFishingStarTwo", {{"Value", second}}}});
  }
  void AddLesson() {
    const auto balancing = Facade();
    companion = std::make_shared<SuccessfulFishingStateTutorialNpcStrategy>(
        fishingState, toolkit->guide, toolkit->lock, toolkit->shadow, icons, screen, localisation, Model(), balancing);
    // The factory holds its own pointer to this companion. It keeps handing out the same one even
    // after DropLesson has cleared the member or a new lesson has replaced it.
    auto made = companion;
    auto factory = std::make_shared<MakingFactory<SuccessFishingStarsHintConfigurator>>(
        [this, made] { return std::make_shared<SuccessFishingStarsHintConfigurator>(scene.machine, made); });
    activation = std::make_shared<SuccessFishingStarsHintActivationStrategy>(Model(), factory, balancing);
    // Init makes the first check, so a catch count that already matches adds the override inside
    // this call.
    activation->Init();
  }
  void DropLesson() {
    // Makes a second call harmless: TearDown runs this whether or not the test added a lesson.
    if (!activation) return;
    // Removed before disposal, so that the hint is off the machine when the next lesson is added
    // to the same scene.
    activation->RemoveOverride();
    activation->Dispose();
    activation.reset();
    companion.reset();
  }
  // The round up to its success screen, with the pull reported and the
  // result presented or not.
  void LandFish(bool pullReported, bool presented) {
    // Both conditions are set before the machine moves, so the entry already finds them. With both
    // true the guide speaks without a further frame.
    fishingState->PullReported = pullReported;
    screen->IsResultPresented.SetValue(presented);
    scene.Advance(S::SuccessfulFishing);
  }
  // Gives an empty string when the guide is hidden as well as when it has no text, which lets the
  // row without a hint compare against "".
  std::string GuideText() const { return toolkit->GuideShown() && toolkit->guide->_text ? toolkit->guide->_text->text() : ""; }
  size_t TapListeners() const { return toolkit->lock->OnOuterAreaClick.Count(); }
  // The stars lie around x 960 and are 400 wide, so a tap at x 200 misses them and shows that the
  // hint does not need a hit on the stars.
  void TapAnywhere() { TutorialToolkit::Tap({200, 900}); }
  // The screen is the player's again: no lock, dimmer or guide, the icons back.
  void ExpectReleased() {
    // Thirty frames leave time for anything that closes gradually before the checks look at it.
    scene.engine.Step(30);
    EXPECT_FALSE(toolkit->lock->IsActive());
    EXPECT_FALSE(toolkit->ShadowShown());
    EXPECT_FALSE(toolkit->GuideShown());
    EXPECT_TRUE(iconsCanvas->enabled());
  }
  Flags Recorded() {
    auto& tutorial = scene.Tutorial();
    return {tutorial.FirstStarsHintShown.Value(), tutorial.SecondStarsHintShown.Value(),
            tutorial.FirstStarsHintConfirmed.Value(), tutorial.SecondStarsHintConfirmed.Value()};
  }

  std::shared_ptr<ResultScreen> screen = std::make_shared<ResultScreen>();
  std::shared_ptr<platform::ui::Canvas> iconsCanvas;
  std::shared_ptr<ui::SpecialTutorialIconsController> icons;
  std::shared_ptr<SuccessfulFishingStateTutorialNpcStrategy> companion;
  std::shared_ptr<SuccessFishingStarsHintActivationStrategy> activation;
};

TEST_F(StarsHint, EachStarsCountGetsItsLineTheTapEndsItAndLeavingConfirmsIt) {
  struct Case {
    const char* name;
    int first, second, catches;
    bool added;
    const char* line;
    Flags afterTap, afterLeaving;
  };
  // With counts 2 and 4, catch 2 gets the first line, catch 4 the second and catch 3 none. With
  // both set to 3, catch 3 matches both and takes the first.
  for (const auto& c : {
           Case{"first count", 2, 4, 2, true, "<TutorialSuccessfulSecondFishing>", {true, false, false, false},
                {true, false, true, false}},
           Case{"second count", 2, 4, 4, true, "<TutorialSuccessfulLastFishing>", {false, true, false, false},
                {false, true, false, true}},
           Case{"equal counts: the first wins", 3, 3, 3, true, "<TutorialSuccessfulSecondFishing>",
                {true, false, false, false}, {true, false, true, false}},
           Case{"neither count", 2, 4, 3, false, "", {}, {}},
       }) {
    SCOPED_TRACE(c.name);
    // All rows share one scene, so the previous lesson is removed before the flags and tables it
    // reads are changed.
    DropLesson();
    for (auto* flag : {&scene.Tutorial().FirstStarsHintShown, &scene.Tutorial().SecondStarsHintShown,
                       &scene.Tutorial().FirstStarsHintConfirmed, &scene.Tutorial().SecondStarsHintConfirmed})
      flag->SetValue(false);
    SetStarCounts(c.first, c.second);
    LoadTables();
    scene.RespondCatches(c.catches);
    // Made after the tables and the count are in place, because the check straight after this
    // reads the result of Init.
    AddLesson();
    EXPECT_EQ(activation->OverrideAdded().Value(), c.added);

    LandFish(true, true);
    EXPECT_EQ(GuideText(), c.line) << "all ready: the guide speaks in the entry's frame";
    EXPECT_EQ(toolkit->lock->IsActive(), c.added);
    EXPECT_EQ(toolkit->ShadowShown(), c.added);
    EXPECT_EQ(iconsCanvas->enabled(), !c.added) << "the rotate arrows give way";
    // The lock leaves no hole, so the whole screen counts as outside and a tap anywhere ends the
    // hint.
    EXPECT_EQ(toolkit->lock->HoleCount(), 0);

    // In the row without a hint the tap must do nothing, so all four flags stay false.
    TapAnywhere();
    EXPECT_EQ(Recorded(), c.afterTap);
    ExpectReleased();
    // The tap records the hint as shown and leaving the screen records it as confirmed, so the
    // flags are compared once after each step.
    scene.Advance(S::ReadyToFishing);
    EXPECT_EQ(Recorded(), c.afterLeaving);
  }
}

TEST_F(StarsHint, TheHintWaitsForThePullReportThenLocksAndWaitsForTheResult) {
  scene.RespondCatches(2);
  AddLesson();
  LandFish(false, false);
  scene.engine.Step(3);
  EXPECT_FALSE(toolkit->lock->IsActive()) << "no pull report yet";
  EXPECT_TRUE(iconsCanvas->enabled());

  fishingState->PullReported = true;
  // The pull report is noticed on the next frame, hence the step. The presented result further
  // down takes effect inside SetValue and needs none.
  scene.engine.Step();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "locked while the result comes in";
  EXPECT_FALSE(iconsCanvas->enabled());
  EXPECT_FALSE(toolkit->GuideShown());
  TapAnywhere();
  EXPECT_FALSE(scene.Tutorial().FirstStarsHintShown.Value()) << "a tap before the guide speaks counts for nothing";

  screen->IsResultPresented.SetValue(true);
  EXPECT_EQ(GuideText(), "<TutorialSuccessfulSecondFishing>") << "at once, not a frame later";
  TapAnywhere();
  EXPECT_TRUE(scene.Tutorial().FirstStarsHintShown.Value());
  ExpectReleased();
}

TEST_F(StarsHint, ReEnteringTheScreenCancelsTheHintStillWaitingAndStartsOneNew) {
  scene.RespondCatches(2);
  AddLesson();
  // Taken before any hint runs, so the test does not depend on who else listens to the lock.
  const size_t listeners = TapListeners();
  // The result is already presented, so the missing pull report is all that holds the hint back.
  LandFish(false, true);
  scene.engine.Step(2);
  scene.Advance(S::ReadyToFishing);
  LandFish(false, true);
  // This is the third entry: the first was ended by leaving the screen, and this call must replace
  // the second, which is still waiting.
  companion->Entry();  // again, without leaving: only the last one runs
  fishingState->PullReported = true;
  scene.engine.Step();
  EXPECT_EQ(GuideText(), "<TutorialSuccessfulSecondFishing>");
  // A waiting hint that had survived would add a listener of its own and make the difference
  // larger than one.
  EXPECT_EQ(TapListeners(), listeners + 1) << "one hint waits for the tap";
  TapAnywhere();
  EXPECT_EQ(TapListeners(), listeners);
  ExpectReleased();
}

TEST_F(StarsHint, LeavingWhileTheGuideSpeaksOrWhileTheResultComesInGivesTheScreenBack) {
  struct Case {
    const char* name;
    bool presented;
    bool byCatch;  // the override goes in the screen instead
  };
  for (const auto& c : {Case{"leaving the screen, guide up", true, false}, Case{"leaving the screen, result pending", false, false},
                        Case{"the catch count moves on, guide up", true, true}}) {
    SCOPED_TRACE(c.name);
    DropLesson();
    // Only the first pair of flags is reset, since a count of 2 concerns the first hint alone.
    scene.Tutorial().FirstStarsHintShown.SetValue(false);
    scene.Tutorial().FirstStarsHintConfirmed.SetValue(false);
    scene.RespondCatches(2);
    AddLesson();
    LandFish(true, c.presented);
    // The hint must really be running, or the checks for a released screen would prove nothing.
    ASSERT_TRUE(toolkit->lock->IsActive());
    if (c.byCatch) {
      // Three matches neither 2 nor 4, so the override is removed while the machine is still on
      // the success screen.
      scene.RespondCatches(3);
      EXPECT_FALSE(activation->OverrideAdded().Value());
    } else {
      scene.Advance(S::ReadyToFishing);
    }
    ExpectReleased();
    // Going through false makes the next line a real change even where the result was already
    // presented. A subscription left behind by the ended hint would bring the guide back here.
    screen->IsResultPresented.SetValue(false);
    screen->IsResultPresented.SetValue(true);
    TapAnywhere();
    EXPECT_FALSE(toolkit->GuideShown());
    EXPECT_FALSE(scene.Tutorial().FirstStarsHintShown.Value()) << "the hint was never tapped away";
    EXPECT_EQ(scene.Tutorial().FirstStarsHintConfirmed.Value(), !c.byCatch)
        << "the exit confirms the hint of the count it finds";
    // The other rows have already left the success screen; this one leaves it now, so that all of
    // them end in the same state.
    if (c.byCatch) scene.Advance(S::ReadyToFishing);
  }
}

TEST_F(StarsHint, AddedOnTheScreenItStartsThere) {
  // One catch matches neither star count, so the screen is entered with no hint attached.
  scene.RespondCatches(1);
  AddLesson();
  LandFish(true, true);
  EXPECT_FALSE(toolkit->GuideShown());
  // The override is added with the machine already in the state and both conditions met, so the
  // guide speaks inside this call without an engine step.
  scene.RespondCatches(2);
  EXPECT_EQ(GuideText(), "<TutorialSuccessfulSecondFishing>");
  TapAnywhere();
  ExpectReleased();
}

}  // namespace
}  // namespace game::tutorial::testing
