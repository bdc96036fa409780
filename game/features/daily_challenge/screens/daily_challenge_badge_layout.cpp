/*
 * Builds the badge's object tree in code: each step creates a named child object, adds a component
 * to it and stores the pointer in the owning view's field. The badge builder makes the three place
 * views, the rolling number, the two fires and the timer, and the overload taking a parent first
 * creates the object and then hands over to the one taking an object. The place tween builder also
 * works alone, under whatever parent it is given.
 */
#include "game/features/daily_challenge/screens/daily_challenge_badge_layout.h"

#include <string>

#include "game/features/daily_challenge/screens/daily_challenge_badge_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_layout_parts.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"
#include "game/ui/points_vfx_controller.h"
#include "game/ui/widgets/tween_widgets.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using layout::PartOn;
using layout::UiObject;
using ui::ViewVariant;

// How far above and below the window the rolling numbers wait.
constexpr float RollDistance = 60.0f;

// The text sits on the counter's own object and is shared by `_points` and `_playerScore`, so
// counted and direct score writes reach the same label. Without a streak `_playerStreak` stays
// null, which SetStreak skips.
std::shared_ptr<DailyChallengePlayerPlaceView> PlaceView(const std::string& name, engine::Transform* parent, bool withStreak,
                                                         bool active) {
  auto view = PartOn<DailyChallengePlayerPlaceView>(name, parent, active);
  auto* at = &view->transform();
  view->_scorePoint = engine::SharedOf(UiObject("ScorePoint", at)->transform());
  auto counter = PartOn<ui::PointsVfxController>("Score", at);
  counter->_points = counter->gameObject().AddComponent<widgets::Text>();
  view->_pointsVfxController = counter;
  view->_playerScore = counter->_points;
  if (withStreak) view->_playerStreak = PartOn<widgets::Text>("Streak", at);
  return view;
}

// `y` is local to the parent, so the markers move with the tween.
std::shared_ptr<engine::Transform> Marker(const std::string& name, engine::Transform* parent, float y) {
  auto marker = UiObject(name, parent);
  marker->transform().SetLocalPosition({0, y, 0});
  return engine::SharedOf(marker->transform());
}

}  // namespace

// The markers stand at local heights 60, 0 and -60. Both containers name their children "Number"
// and "Shadow", so a search by name has to start from the container.
std::shared_ptr<DailyChallengeViewPlaceTween> BuildDailyChallengePlaceTweenLayout(engine::Transform* parent,
                                                                                  const std::string& name) {
  auto tween = PartOn<DailyChallengeViewPlaceTween>(name, parent);
  auto* at = &tween->transform();
  tween->_upperPosition = Marker("UpperPosition", at, RollDistance);
  tween->_startPosition = Marker("StartPosition", at, 0);
  tween->_downerPosition = Marker("DownerPosition", at, -RollDistance);
  tween->_textContainerUpper = UiObject("Upper", at);
  tween->_textUpper = PartOn<widgets::Text>("Number", &tween->_textContainerUpper->transform());
  tween->_textUpperShadow = PartOn<widgets::Text>("Shadow", &tween->_textContainerUpper->transform());
  tween->_textContainerLower = UiObject("Lower", at);
  tween->_textDowner = PartOn<widgets::Text>("Number", &tween->_textContainerLower->transform());
  tween->_textDownerShadow = PartOn<widgets::Text>("Shadow", &tween->_textContainerLower->transform());
  return tween;
}

std::shared_ptr<DailyChallengeBadgeView> BuildDailyChallengeBadgeLayout(engine::Transform* parent, ViewVariant variant) {
  return BuildDailyChallengeBadgeLayout(*UiObject(DailyChallengeBadgeObjectName, parent), variant);
}

std::shared_ptr<DailyChallengeBadgeView> BuildDailyChallengeBadgeLayout(engine::GameObject& object, ViewVariant variant) {
  auto* root = &object;
  auto* at = &root->transform();
  auto badge = root->AddComponent<DailyChallengeBadgeView>();
  // The variant is stored directly, not through ChangeViewVariant, so the active flags passed
  // below must match it: for Medium only "PlayerPlaceMedium" starts active.
  badge->_viewVariant = variant;
  badge->_animator = root->AddComponent<widgets::Animator>();
  badge->_animator->AddLayer("DCLong");
  badge->_animator->AddLayer("DCMedium");
  badge->playerPlaceLongView = PlaceView("PlayerPlaceLong", at, true, variant == ViewVariant::Long);
  badge->playerPlaceMediumView = PlaceView("PlayerPlaceMedium", at, true, variant == ViewVariant::Medium);
  badge->playerPlaceShortView = PlaceView("PlayerPlaceShort", at, false, variant == ViewVariant::Short);
  badge->_dailyChallengeViewPlaceTween = BuildDailyChallengePlaceTweenLayout(at);
  // The same rule as in UpdateData: the lit fire belongs to Long alone.
  badge->_fireFXEnable = UiObject("FireFXEnable", at, variant == ViewVariant::Long);
  badge->_fireFXDisable = UiObject("FireFXDisable", at, false);
  auto timer = PartOn<ui::TimerView>("Timer", at);
  timer->_timerText = timer->gameObject().AddComponent<widgets::Text>();
  badge->_timer = timer;
  return badge;
}

}  // namespace game::features::daily_challenge
