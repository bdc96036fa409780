// The daily challenge badge: its layout variant by place, the fire lit once
// the rush window opens, the rolling place number and the presenter that
// keeps every bound badge on the current challenge.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/screens/daily_challenge_badge_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_badge_presenter.h"
#include "game/features/daily_challenge/screens/daily_challenge_badge_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"
#include "game/features/daily_challenge/tests/screens_fixture.h"
#include "game/ui/points_vfx_controller.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {
namespace {

using testing::PlayerId;
using testing::Rival;
using ui::ViewVariant;
using Numbers = std::vector<std::string>;

// Adds a badge builder to the shared screens fixture. The badges are built under the fixture's
// root, and the tests drive them by stepping frames and reading their texts, positions and active
// flags.
class BadgeTest : public testing::ScreensFixture {
 protected:
  std::shared_ptr<DailyChallengeBadgeView> Badge(ViewVariant variant = ViewVariant::Long) {
    return BuildDailyChallengeBadgeLayout(&root->transform(), variant);
  }
  static bool Active(const std::shared_ptr<platform::engine::GameObject>& object) { return object->activeSelf(); }
};

// Checks the choice of layout together with everything that has to follow it: the visible place
// view, the score text, the score point and the fire.
TEST_F(BadgeTest, ThePlaceChoosesTheLayoutAndTheFireUnlessTheBadgeIsShort) {
  struct Case {
    ViewVariant initial;
    int32_t place;
    std::optional<ViewVariant> forced;
    ViewVariant expected;
  };
  // Place 1 gives Long and the other places Medium. A badge built Short keeps its layout whatever
  // the place, and a forced variant wins over the place, as when place 1 with Medium forced ends
  // as Medium.
  const Case cases[] = {
      {ViewVariant::Medium, 1, std::nullopt, ViewVariant::Long},
      {ViewVariant::Long, 2, std::nullopt, ViewVariant::Medium},
      {ViewVariant::Short, 1, std::nullopt, ViewVariant::Short},
      {ViewVariant::Short, 7, std::nullopt, ViewVariant::Short},
      {ViewVariant::Long, 1, ViewVariant::Medium, ViewVariant::Medium},
      {ViewVariant::Medium, 4, ViewVariant::Long, ViewVariant::Long},
  };
  for (const auto& c : cases) {
    auto badge = Badge(c.initial);
    // The default DateTime lies far in the past, so the rush window counts as open and the fire
    // depends on the layout alone.
    badge->UpdateData(c.place, 340, 2, platform::DateTime{}, c.forced);
    const std::string label = "place " + std::to_string(c.place) + " from " + std::to_string(static_cast<int>(c.initial));
    EXPECT_EQ(badge->ViewVariantType(), c.expected) << label;
    EXPECT_EQ(Active(badge->_fireFXEnable), c.expected == ViewVariant::Long) << label;
    const std::vector<std::shared_ptr<DailyChallengePlayerPlaceView>> views = {
        badge->playerPlaceLongView, badge->playerPlaceMediumView, badge->playerPlaceShortView};
    // Compares the index with the enum's number, so the list above must stay in the order of the
    // ViewVariant values.
    for (size_t i = 0; i < views.size(); ++i)
      EXPECT_EQ(views[i]->gameObject().activeSelf(), static_cast<int>(i) == static_cast<int>(c.expected)) << label << " view " << i;
    EXPECT_EQ(badge->CurrentPlaceView()->_playerScore->text(), "340") << label;
    EXPECT_EQ(badge->_dailyChallengeViewPlaceTween->_textUpper->text(), std::to_string(c.place)) << label;
    EXPECT_EQ(badge->ScorePoint(), badge->CurrentPlaceView()->_scorePoint) << label;
    badge->gameObject().SetActive(false);
  }
}

TEST_F(BadgeTest, ALongBadgeLightsItsFireOnlyOnceTheRushStartHasPassed) {
  auto badge = Badge();
  // Updated while inactive and then enabled, so that enabling is what starts the check, with the
  // rush time already known.
  badge->gameObject().SetActive(false);
  badge->UpdateData(1, 10, 3, Now() + platform::TimeSpan::FromSeconds(3), std::nullopt);
  badge->gameObject().SetActive(true);
  EXPECT_TRUE(Active(badge->_fireFXDisable)) << "before the rush time, at once";
  EXPECT_FALSE(Active(badge->_fireFXEnable));

  Advance(3.5f);
  EXPECT_TRUE(Active(badge->_fireFXDisable)) << "checked at the rush time itself, which has not passed";
  // Brings the total to 4.5 s against a rush start at 3 s. The check at 3 s found the time reached
  // but not passed, so the fire has to wait for a later check, which falls within this second.
  Advance(1.0f);
  EXPECT_TRUE(Active(badge->_fireFXEnable));
  EXPECT_FALSE(Active(badge->_fireFXDisable));
  EXPECT_FALSE(badge->RushCheckRunning()) << "the check ends once the window is open";

  // Enabled again after the rush time: lit at once.
  badge->gameObject().SetActive(false);
  // This time no waiting is needed, so enabling lights the fire itself and leaves no check behind.
  badge->gameObject().SetActive(true);
  EXPECT_TRUE(Active(badge->_fireFXEnable));
  EXPECT_FALSE(badge->RushCheckRunning());

  // A Medium badge runs no check.
  auto medium = Badge(ViewVariant::Medium);
  medium->gameObject().SetActive(false);
  // The rush start is 30 s away, so a check, had one been started, would still be running here;
  // its absence is due to the layout and not to an open window.
  medium->UpdateData(3, 10, 3, Now() + platform::TimeSpan::FromSeconds(30), std::nullopt);
  medium->gameObject().SetActive(true);
  EXPECT_FALSE(medium->RushCheckRunning());
}

// What shows in the window: the text of the one container at the start
// marker, the other waiting above or below it, or of both at rest.
std::string Window(const DailyChallengeViewPlaceTween& tween) {
  // Compares positions exactly, so a container counts as being at a marker only once it has been
  // placed there, not while it is close.
  const auto at = [](const std::shared_ptr<platform::engine::GameObject>& container,
                     const std::shared_ptr<platform::engine::Transform>& marker) {
    return container->transform().position() == marker->position();
  };
  const bool upperIn = at(tween._textContainerUpper, tween._startPosition);
  const bool lowerIn = at(tween._textContainerLower, tween._startPosition);
  if (upperIn && at(tween._textContainerLower, tween._downerPosition)) return tween._textUpper->text();
  if (lowerIn && at(tween._textContainerUpper, tween._upperPosition)) return tween._textDowner->text();
  // With both containers at the start marker the window is readable only if both texts agree.
  // Anything else is reported as "between", so a test that expects a number also checks that the
  // roll came to rest.
  if (upperIn && lowerIn && tween._textUpper->text() == tween._textDowner->text()) return tween._textUpper->text();
  return "between";
}

TEST_F(BadgeTest, ThePlaceRollsOneNumberAtATimeAndAnUpwardRollSignalsFourStepsBeforeItsEnd) {
  // eventStep is an index into passing. From 10 to 3 seven numbers pass, and four before the end
  // is index 3, the "6". From 4 to 2 only two pass, so the index is held at 0. Rolls to a larger
  // number, and no roll at all, expect no event.
  struct Case {
    int32_t from, to;
    Numbers passing;  // the numbers sliding into the window, in order
    std::optional<int32_t> eventStep;
  };
  const Case cases[] = {
      {7, 7, {}, std::nullopt},
      {10, 3, {"9", "8", "7", "6", "5", "4", "3"}, 3},
      {4, 2, {"3", "2"}, 0},
      {6, 1, {"5", "4", "3", "2", "1"}, 1},
      {3, 8, {"4", "5", "6", "7", "8"}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.from) + " to " + std::to_string(c.to);
    auto badge = Badge();
    auto& tween = *badge->_dailyChallengeViewPlaceTween;
    badge->UpdateData(c.from, 0, 0, platform::DateTime{}, std::nullopt);
    // Up means towards a better place, so towards a smaller number.
    const bool up = c.to < c.from;
    // The number sliding in is written to the upper text on an upward roll and to the lower one
    // otherwise, so only that text has to be watched.
    const auto& incoming = up ? tween._textUpper : tween._textDowner;
    Numbers passing;
    std::vector<int32_t> events;
    // Stores the index of the last number seen entering when the event comes. An event before the
    // first number would be stored as -1 and fail the comparison.
    auto counted = tween.CounterCompleted.Add([&] { events.push_back(static_cast<int32_t>(passing.size()) - 1); });
    // Starts from the text already there, so the number at rest is not counted as one that passed.
    std::string last = incoming->text();
    tween.SetPlacePosition(c.from, c.to);
    for (int frame = 0; frame < 300; ++frame) {
      engine.Step(1);
      // Sampled once a frame, which catches each number as long as it stays for at least one
      // frame.
      if (incoming->text() != last) passing.push_back(last = incoming->text());
    }
    EXPECT_EQ(passing, c.passing) << label;
    if (c.eventStep)
      EXPECT_EQ(events, std::vector<int32_t>{*c.eventStep}) << label;
    else
      EXPECT_TRUE(events.empty()) << label;
    EXPECT_FALSE(tween.IsRolling()) << label;
    EXPECT_EQ(Window(tween), std::to_string(c.to)) << label;
    EXPECT_EQ(tween._textUpperShadow->text(), tween._textUpper->text()) << label;
    badge->gameObject().SetActive(false);
  }
}

TEST_F(BadgeTest, ASecondRollMidRollEndsOnItsOwnNumber) {
  // The three cases interrupt an upward roll with one in the other direction, one in the same
  // direction, and one that goes nowhere. Even 6 to 6 has to stop the first roll, or the window
  // would end on 3.
  struct Case {
    int32_t secondFrom, secondTo;
  };
  for (const auto& c : {Case{5, 8}, Case{6, 4}, Case{6, 6}}) {
    const std::string label = std::to_string(c.secondFrom) + " to " + std::to_string(c.secondTo);
    auto badge = Badge();
    auto& tween = *badge->_dailyChallengeViewPlaceTween;
    tween.SetPlacePosition(10, 3);
    engine.Step(20);
    // Makes sure the first roll is really under way; otherwise the second call would not be
    // interrupting anything.
    ASSERT_TRUE(tween.IsRolling());
    tween.SetPlacePosition(c.secondFrom, c.secondTo);
    engine.Step(300);
    EXPECT_EQ(Window(tween), std::to_string(c.secondTo)) << label;
    badge->gameObject().SetActive(false);
  }
}

// A badge keeps pointers to its own parts, and after copying these must lead to the copy's parts.
// The test drives the copy through those pointers and then checks where each part lives.
TEST_F(BadgeTest, ACopyOfATemplatesBadgeDrivesItsOwnParts) {
  const auto screen = platform::engine::GameObject::CreateTemplate("ResultScreen");
  BuildDailyChallengeBadgeLayout(&screen->transform(), ViewVariant::Medium);
  const auto copy = platform::engine::Instantiate(*screen, &root->transform());
  // at(0) throws if the copy holds no badge, so a lost component ends the test here and not at a
  // bad pointer later.
  const auto badge = copy->GetComponentsInChildren<DailyChallengeBadgeView>().at(0);
  badge->UpdateData(4, 250, 1, platform::DateTime{}, std::nullopt);
  auto& tween = *badge->_dailyChallengeViewPlaceTween;
  tween.SetPlacePosition(4, 2);
  engine.Step(120);
  EXPECT_EQ(Window(tween), "2");
  // The scene handle tells the copy's parts from those left in the template, and the part's name
  // in the message shows which pointer was not carried over.
  for (const auto* part : {&tween.gameObject(), &badge->CurrentPlaceView()->gameObject(), &badge->_timer->gameObject(),
                           &tween._textUpper->gameObject(), &badge->_fireFXEnable->transform().gameObject()})
    EXPECT_EQ(part->scene().handle(), copy->scene().handle()) << part->name() << " belongs to the copy";
  EXPECT_EQ(badge->CurrentPlaceView()->_playerScore->text(), "250");
  EXPECT_EQ(badge->_animator, badge->gameObject().GetComponent<platform::ui::Animator>());
}

TEST_F(BadgeTest, AnInactiveTweenDoesNotRollAndRaisesNothing) {
  auto badge = Badge();
  auto& tween = *badge->_dailyChallengeViewPlaceTween;
  // Sets the 9 while the badge is still active, so the final check has a known text to find
  // unchanged.
  tween.SetPlacePositionWithOutAnimation(9);
  badge->gameObject().SetActive(false);
  int events = 0;
  auto counted = tween.CounterCompleted.Add([&] { ++events; });
  // From 9 to 2 is an upward roll of seven steps, which would signal on an active badge, so zero
  // events is due to the tween being inactive.
  tween.SetPlacePosition(9, 2);
  engine.Step(200);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(tween._textUpper->text(), "9");
}

TEST_F(BadgeTest, PointsShowInTheLayoutsFormatOrCountUpFromTheCachedValueOverASecond) {
  auto badge = Badge(ViewVariant::Medium);
  auto view = badge->CurrentPlaceView();
  view->_playerScoreFormat = "{0} pts";
  badge->UpdateScore(120, false);
  EXPECT_EQ(view->_playerScore->text(), "120 pts");

  // Sets where the count starts. Half a second later the text is 150, halfway from 100 to 200;
  // after 1.1 s the second is over and the value stops at 200 without running past it.
  badge->UpdateCachedScore(100);
  badge->UpdateScore(200, true);
  Advance(0.5f);
  EXPECT_EQ(view->_playerScore->text(), "150 pts");
  Advance(0.6f);
  EXPECT_EQ(view->_playerScore->text(), "200 pts");
}

TEST_F(BadgeTest, ThePresenterHidesEveryBadgeAndFeedsThemTheCurrentChallenge) {
  auto screenBadge = Badge(ViewVariant::Medium);
  auto hubBadge = Badge(ViewVariant::Short);
  screenBadge->Construct(localisation);
  auto data = std::make_shared<DailyChallengeData>();
  // The screen badge is in both lists and the hub badge in the second only, so the presenter has
  // to cope with the same badge bound twice.
  DailyChallengeBadgePresenter presenter(data, stats, {screenBadge}, {hubBadge, screenBadge});
  EXPECT_FALSE(screenBadge->gameObject().activeSelf());
  EXPECT_FALSE(hubBadge->gameObject().activeSelf());
  EXPECT_EQ(screenBadge->CurrentPlaceView()->_playerScore->text(), "0") << "no challenge yet: place 0 and no points";

  // The player's 400 lies behind the rival's 900 and ahead of 100, which gives place 2. Both
  // badges are inactive at this point, so the texts must be written to hidden badges too.
  data->SetDailyChallenge(Challenge(5, {{Rival, 900}, {PlayerId, 400}, {Rival + 1, 100}}, 2));
  for (const auto& badge : {screenBadge, hubBadge}) {
    EXPECT_EQ(badge->_dailyChallengeViewPlaceTween->_textUpper->text(), "2");
    EXPECT_EQ(badge->CurrentPlaceView()->_playerScore->text(), "400");
  }
  EXPECT_EQ(screenBadge->CurrentPlaceView()->_playerStreak->text(), "2");
  EXPECT_EQ(hubBadge->ViewVariantType(), ViewVariant::Short);

  // Enabling refreshes from the data and writes the time to the end.
  screenBadge->CurrentPlaceView()->_playerScore->SetText("stale");
  screenBadge->_timer->_timerText->SetText("");
  screenBadge->gameObject().SetActive(true);
  EXPECT_EQ(screenBadge->CurrentPlaceView()->_playerScore->text(), "400");
  EXPECT_FALSE(screenBadge->_timer->_timerText->text().empty());

  presenter.Dispose();
  // With 1400 points the player would now lead, so a presenter still listening would change the
  // score; the 400 has to stay.
  data->SetDailyChallenge(Challenge(5, {{Rival, 900}, {PlayerId, 1400}}, 2));
  EXPECT_EQ(screenBadge->CurrentPlaceView()->_playerScore->text(), "400") << "nothing after disposal";
}

}  // namespace
}  // namespace game::features::daily_challenge
