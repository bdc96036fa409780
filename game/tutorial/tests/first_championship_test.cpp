// The first championship lesson: when it comes, the banner hint on the hub
// and its removal there, and the championship screen's two panels with
// their waits for a touch, the pass and the lock lifted at the end.
#include <gtest/gtest.h>

#include "game/features/championship/championship_views.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/features/championship/data/championship_data.h"
#include "libs/game_utils/time_formatter.h"
#include "game/tutorial/lessons/first_championship.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/ui/popup_service.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/toolkit/tap_points.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/input.h"

namespace game::tutorial::testing {
namespace {

namespace champ = features::championship;
using champ::ChampionshipStatus;
using platform::engine::Input;

// Each test starts with a running championship and 20 catches, at the ceremonies before the hub.
// The lesson is not there yet: a test adjusts the conditions, calls AddLesson, and then either
// advances to ReadyToFishing for the banner hint or uses MakeScreen and OpenScreen for the two
// panels.
class FirstChampionship : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    popups = std::make_shared<ui::QbPopupService>(rig.stack, rig.manager, rig.manager, rig.manager, nullptr, rig.layers);
    auto& bannerButton = *hub->_championshipsButton;
    // The hub's button gets the banner view, and below it a size and a place, so that the arrow
    // has a definite rect to point at.
    bannerButton.gameObject().AddComponent<ui::ChampionshipBannerViewBase>();
    bannerRect = bannerButton.gameObject().GetComponent<platform::engine::RectTransform>();
    bannerRect->SetSizeDelta({300, 120});
    bannerRect->SetPosition({300, 800, 0});
    SetStatus(ChampionshipStatus::InProgress);
    scene.RespondCatches(20);
    scene.Advance(S::PreFishingCeremonies);
  }
  void TearDown() override {
    // The pointer is static state shared by the whole process. A test that stops on a failed
    // assertion while pressing would otherwise leave the touch held for the next one.
    Input::ReleasePointer();
    // Null when a test ends before AddLesson. The lesson is let go ahead of the base's tear-down,
    // while the scene it works on is still there.
    if (activation) activation->Dispose();
    activation.reset();
    presenter.reset();
    LessonTest::TearDown();
  }

  // The default equals the 20 catches from SetUp, so the lesson is added at once. A further call
  // overwrites `activation` without disposing it, which is left to the caller.
  void AddLesson(int32_t fishesNeeded = 20) {
    balancingProvider = LoadTutorialConfig({{"CountFishingToShowChampionshipTutorial", {{"Value", fishesNeeded}}}});
    auto companion =
        std::make_shared<FirstChampionshipReadyToFishingStateStrategy>(hub, toolkit->dimming, toolkit->guide, localisation);
    presenter = std::make_shared<FirstChampionshipTutorialPresenter>(toolkit->shadow, toolkit->lock, localisation, Model());
    // The companion is copied into the closure and lives as long as the factory does, while the
    // presenter is read through the fixture at the moment a configurator is made.
    auto factory = std::make_shared<MakingFactory<FirstChampionshipConfigurator>>([this, companion] {
      return std::make_shared<FirstChampionshipConfigurator>(scene.machine, companion, presenter, popups);
    });
    activation = std::make_shared<FirstChampionshipActivationStrategy>(factory, balancingProvider, Model(), championship);
    activation->Init();
  }
  // The championship screen with its sub-views registered in its own
  // container, as the screen's installer does; `without` leaves one out.
  std::shared_ptr<champ::ChampionshipsView> MakeScreen(std::optional<std::type_index> without = std::nullopt) {
    auto root = platform::engine::GameObject::Create("ChampionshipEventScreen");
    // Inactive until shown, so that its context runs with the sub-views bound.
    root->SetActive(false);
    root->AddComponent<platform::engine::RectTransform>();
    auto screen = root->AddComponent<champ::ChampionshipsView>();
    targets = SubView<champ::ChampionshipMultiTargetsView>("Targets", {800, 300}, {960, 700}, *root);
    players = SubView<champ::ChampionshipPlayersView>("Players", {800, 300}, {960, 300}, *root);
    tutorialView = SubView<champ::ChampionshipTutorialView>("Tutorial", {800, 100}, {960, 540}, *root);
    tutorialView->TargetsRect = toolkit->MakeRect("TargetsHint", {400, 80}, {960, 560});
    tutorialView->LeaderboardRect = toolkit->MakeRect("LeaderboardHint", {400, 80}, {960, 480});
    tutorialView->gameObject().SetActive(false);
    // Shared because the installer below keeps its own reference and uses the list after this
    // function's locals are gone.
    auto binders = std::make_shared<std::vector<ui::SubViewInfoToViewBinder>>();
    // typeid on a reference gives the view's concrete class, which is what `without` names. An
    // empty `without` equals no type, so by default all three views are bound.
    for (const std::shared_ptr<ui::BaseViewController>& view :
         {std::static_pointer_cast<ui::BaseViewController>(targets), std::static_pointer_cast<ui::BaseViewController>(players),
          std::static_pointer_cast<ui::BaseViewController>(tutorialView)})
      if (const ui::BaseViewController& shown = *view; std::type_index(typeid(shown)) != without)
        binders->push_back({ui::PresenterSubViewInfo{std::nullopt, std::nullopt, std::type_index(typeid(shown))}, view});
    auto context = root->AddComponent<platform::engine::GameObjectContextComponent>();
    context->AddInstaller([binders](platform::di::DiContainer& container) {
      container.Bind<ui::SubviewsProvider>().FromInstance(std::make_shared<ui::SubviewsProvider>(binders));
    });
    // Runs only after the installer has been added; the context's parent is a new, empty
    // container, so the sub-views come from this screen alone.
    context->RunUnder(std::make_shared<platform::di::DiContainer>());
    rig.Provide(ui::QuellbayPopups::Championships, screen);
    return screen;
  }
  template <class T>
  std::shared_ptr<T> SubView(const std::string& name, platform::engine::Vector2 size, platform::engine::Vector2 at,
                             platform::engine::GameObject& root) {
    return toolkit->MakeRect(name, size, at, &root.transform())->gameObject().template AddComponent<T>();
  }
  // The extra frame gives whatever starts with the screen a chance to run before the test looks.
  void OpenScreen() {
    rig.Show(ui::QuellbayPopups::Championships);
    scene.engine.Step();
  }
  bool Added() const { return activation->OverrideAdded().Value(); }
  // Counts over everything the scene has sent, as this fixture does not clear the calls. A lesson
  // that passed twice would show up as 2.
  int Passes() const {
    return static_cast<int>(std::count(scene.network->calls.begin(), scene.network->calls.end(), "PassTutorial 8"));
  }

  // Declared ahead of the rig, which is initialised from it: members are built in the order of
  // their declaration.
  ui::testing::Log uiLog;
  ui::testing::PopupRig rig{uiLog};
  std::shared_ptr<ui::QbPopupService> popups;
  std::shared_ptr<services::balancing::GameBalancingProvider> balancingProvider;
  // The running championship's status follows its times around the clock's now.
  void SetStatus(ChampionshipStatus status) {
    const platform::DateTime now = Quellbay::Utils::CustomDateTimeUtils::Now();
    const double hour = 3600;
    // In hours from now, a pending championship runs from +1 to +2, one in progress from -1 to +1,
    // and any other status from -2 to -1. Every bound is at least an hour away, so the seconds a
    // test lets pass do not cross one.
    const double start = status == ChampionshipStatus::Pending ? hour : status == ChampionshipStatus::InProgress ? -hour : -2 * hour;
    champ::Championship running;
    running.ChampionshipInfo.StartedAt = now.AddSeconds(start);
    running.ChampionshipInfo.FinishedAt = now.AddSeconds(start + hour + (status == ChampionshipStatus::InProgress ? hour : 0));
    championship->SetCurrentChampionship(running);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(championship->CurrentChampionshipStatus().Value(), status);
  }
  std::shared_ptr<champ::ChampionshipData> championship = std::make_shared<champ::ChampionshipData>();
  std::shared_ptr<platform::engine::RectTransform> bannerRect;
  std::shared_ptr<champ::ChampionshipMultiTargetsView> targets;
  std::shared_ptr<champ::ChampionshipPlayersView> players;
  std::shared_ptr<champ::ChampionshipTutorialView> tutorialView;
  std::shared_ptr<FirstChampionshipTutorialPresenter> presenter;
  std::shared_ptr<FirstChampionshipActivationStrategy> activation;
};

// Each case is checked twice: first with its own status, then with the championship running, which
// leaves the catches alone to decide.
TEST_F(FirstChampionship, ComesWithARunningChampionshipOnceEnoughFishAreCaught) {
  struct Case {
    const char* name;
    int32_t fishesNeeded;
    int32_t catches;
    ChampionshipStatus status;
    bool added;
  };
  for (const auto& c : {Case{"enough catches", 20, 20, ChampionshipStatus::InProgress, true},
                        Case{"one short", 20, 19, ChampionshipStatus::InProgress, false},
                        Case{"count 0", 0, 5, ChampionshipStatus::InProgress, false},
                        Case{"count negative", -1, 5, ChampionshipStatus::InProgress, false},
                        Case{"no catch yet", 1, 0, ChampionshipStatus::InProgress, false},
                        Case{"championship pending", 20, 20, ChampionshipStatus::Pending, false}}) {
    SCOPED_TRACE(c.name);
    // The previous round's strategy is disposed before AddLesson replaces the pointer, so that it
    // stops following the scene. In the first round there is none.
    if (activation) activation->Dispose();
    scene.RespondCatches(c.catches);
    SetStatus(c.status);
    AddLesson(c.fishesNeeded);
    EXPECT_EQ(Added(), c.added);
    // The pending case turns true here, since 20 catches meet the 20 needed. The one with 19 stays
    // out, as do those with a count of 0 or -1, although 5 catches would exceed either.
    SetStatus(ChampionshipStatus::InProgress);
    EXPECT_EQ(Added(), c.fishesNeeded > 0 && c.catches > 0 && c.catches >= c.fishesNeeded)
        << "a count of 0 or less tracks nothing";
    activation->RemoveOverride();
  }
}

TEST_F(FirstChampionship, TheHubDimsAroundTheBannerAtOnceAndARemovalThereTakesTheHintDown) {
  AddLesson();
  ASSERT_TRUE(Added());
  scene.Advance(S::ReadyToFishing);
  EXPECT_TRUE(toolkit->ShadowShown());
  EXPECT_TRUE(toolkit->ArrowAt(*bannerRect));
  EXPECT_EQ(toolkit->guide->_text->text(), "<ChampionshipBegun>");
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);

  // The championship ends while the machine still stands on the hub, so the hint has to be taken
  // down by the removal and not by leaving the state.
  SetStatus(ChampionshipStatus::Completed);
  EXPECT_FALSE(Added());
  // Gives the guide and the shadow time to go before the check.
  scene.engine.Step(30);
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_FALSE(toolkit->ShadowShown());
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 0);
}

// Follows the lesson through both panels. Each stays for at least a second and then goes with a
// touch; the pass is sent between them, and the screen is unlocked only after the second.
TEST_F(FirstChampionship, TheScreenExplainsTargetsThenLeaderboardOneHeldTouchEachAfterASecondAndPasses) {
  AddLesson();
  auto screen = MakeScreen();
  OpenScreen();
  EXPECT_TRUE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 0) << "the whole screen is locked";
  EXPECT_TRUE(tutorialView->gameObject().activeSelf());
  EXPECT_EQ(tutorialView->TargetsHintText, "<ChampionshipTutorFishes>");
  EXPECT_TRUE(tutorialView->TargetsHintShown);
  EXPECT_FALSE(tutorialView->LeaderboardHintShown);
  EXPECT_EQ(toolkit->shadow->CustomAlpha, std::optional<float>(0.9f));
  EXPECT_TRUE(toolkit->ShadowShown());

  // A touch held from before ends the wait as soon as its second is over.
  Input::PressPointer();
  // The checks fall at 0.8 and 1.2 seconds, on either side of the one-second minimum. The pointer
  // stays down throughout, so a touch that is merely held is enough.
  Seconds(0.8f);
  EXPECT_FALSE(tutorialView->LeaderboardHintShown);
  Seconds(0.4f);
  EXPECT_TRUE(tutorialView->LeaderboardHintShown);
  EXPECT_FALSE(tutorialView->TargetsHintShown);
  EXPECT_EQ(tutorialView->LeaderboardHintText, "<ChampionshipTutorLeaderboard>");
  // The pass goes out as the leaderboard panel appears, not at the end, so a player who leaves
  // during the second panel has already completed the lesson.
  EXPECT_EQ(Passes(), 1);
  EXPECT_TRUE(Model()->FirstChampionshipTutorialCompleted().Value());
  EXPECT_FALSE(Added()) << "the pass removes the override while the lesson runs on";

  // With the touch released, two seconds use up the minimum wait, and only the missing touch keeps
  // the second panel open.
  Input::ReleasePointer();
  Seconds(2);
  EXPECT_TRUE(toolkit->ShadowShown()) << "waits for a touch";
  Input::PressPointer();
  // The end comes in two stages: 0.2 seconds after the touch the shadow's own alpha is already
  // dropped but the lock still holds, and by 1.8 seconds lock, shadow and tutorial view are all
  // gone.
  Seconds(0.2f);
  EXPECT_FALSE(toolkit->shadow->CustomAlpha.has_value());
  EXPECT_TRUE(toolkit->lock->IsActive());
  Seconds(1.6f);
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_FALSE(toolkit->ShadowShown());
  EXPECT_FALSE(tutorialView->gameObject().activeSelf());
  Input::ReleasePointer();

  // Hiding the screen and letting a frame pass makes the next OpenScreen a real second showing.
  screen->Hide(true);
  scene.engine.Step();
  OpenScreen();
  EXPECT_FALSE(toolkit->lock->IsActive()) << "later openings show no lesson";
  EXPECT_FALSE(tutorialView->gameObject().activeSelf());
}

// The machine never reaches the hub here, so the lesson is started by the screen's opening and not
// by the banner.
TEST_F(FirstChampionship, AScreenShownAnyOtherWayRunsTheLessonTooButOneWithoutASubViewEndsItWithAnError) {
  AddLesson();
  // The players view is still created, but it is not registered with the provider, so the
  // presenter's lookup is what fails.
  MakeScreen(std::type_index(typeid(champ::ChampionshipPlayersView)));
  OpenScreen();
  const auto errors = scene.Errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), FirstChampionshipTutorialPresenter::MissingSubViewError), 1);
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_FALSE(toolkit->ShadowShown());
  // The error ends this showing only: without a pass the override stays in place.
  EXPECT_TRUE(Added()) << "nothing was passed";
}

}  // namespace
}  // namespace game::tutorial::testing
