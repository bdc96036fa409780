/*
 * Builds the screen's object tree in code and wires the parts to each other by pointer. Small
 * helpers make the timers, buttons and the rush panel; the list and the badge come from their own
 * builders. The installer is filled last, because it refers to objects made in all the earlier
 * steps. Only the installer is returned, and the rest is reached through its fields.
 */
#include "game/features/daily_challenge/screens/daily_challenge_screen_layout.h"

#include "game/features/daily_challenge/screens/daily_challenge_badge_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_badge_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_layout_parts.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_rush_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_installer.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"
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

// The text sits on the timer's own object, so hiding that object hides both.
std::shared_ptr<ui::TimerView> Timer(const std::string& name, engine::Transform* parent) {
  auto timer = PartOn<ui::TimerView>(name, parent);
  timer->_timerText = timer->gameObject().AddComponent<widgets::Text>();
  return timer;
}

// The image is added to the button's own object and serves as its target graphic.
std::shared_ptr<widgets::Button> Button(const std::string& name, engine::Transform* parent) {
  auto button = PartOn<widgets::Button>(name, parent);
  button->targetGraphic = button->gameObject().AddComponent<widgets::Image>();
  return button;
}

// Each state plays "ShowRush" from its idle state.
std::shared_ptr<widgets::Animator> StateAnimator(engine::GameObject& state) {
  // One constant names both the target state and its trigger, and the rush view sets that same
  // constant. Changing it there changes both sides together, while a literal here would break the
  // link.
  auto animator = state.AddComponent<widgets::Animator>();
  animator->AddState("Idle");
  animator->AddState(DailyChallengeRushView::_showTrigger);
  animator->AddTransition("Idle", DailyChallengeRushView::_showTrigger, DailyChallengeRushView::_showTrigger);
  return animator;
}

// The panel and both of its states are created with the same false flag as the hidden popup.
// DailyChallengeRushView::UpdateData later decides which of them are active.
std::shared_ptr<DailyChallengeRushView> RushPanel(engine::Transform* parent) {
  auto rush = PartOn<DailyChallengeRushView>("RushPanel", parent, false);
  auto* at = &rush->transform();
  rush->_readyState = UiObject("ReadyState", at, false);
  // The animator goes on the state object itself, so each state has its own and the rush view
  // triggers just the one it shows.
  rush->_readyStateAnimator = StateAnimator(*rush->_readyState);
  rush->_duelCount = PartOn<widgets::Text>("DuelCount", &rush->_readyState->transform());
  rush->_rushText = PartOn<widgets::Text>("RushText", &rush->_readyState->transform());
  rush->_lockedState = UiObject("LockedState", at, false);
  rush->_lockedStateAnimator = StateAnimator(*rush->_lockedState);
  rush->_lockedText = Timer("LockedTimer", &rush->_lockedState->transform());
  return rush;
}

}  // namespace

// The order of the calls matters where a later part needs an earlier one: the view component comes
// before its fields, and the list before the installer that takes its pool and templates.
std::shared_ptr<DailyChallengeViewInstaller> BuildDailyChallengeScreenLayout(engine::Transform* parent) {
  auto popup = UiObject(DailyChallengePopupObjectName, parent, false);
  auto* at = &popup->transform();
  auto view = popup->AddComponent<DailyChallengeView>();
  view->_title = PartOn<widgets::Text>("Title", at);
  view->_dailyChallengeTimer = Timer("Timer", at);
  // The list is built on the popup object itself. The result also carries the pool parent and the
  // two item templates, which the view does not keep but the installer needs.
  const DailyChallengeListLayout list = BuildDailyChallengeListLayout(*popup);
  view->_leaderboard = list.List;
  view->_badgeView = BuildDailyChallengeBadgeLayout(at, ui::ViewVariant::Medium);
  view->_closeButton = Button("CloseButton", at);
  view->_duelButton = Button("DuelButton", at);
  // The view has no field for the rush panel, so the installer is the one that gets the pointer.
  auto rush = RushPanel(at);

  // The installer's object is a sibling of the popup, not a child, so the popup's hidden state
  // does not extend to it.
  auto holder = UiObject("DailyChallengeViewInstaller", parent);
  auto installer = holder->AddComponent<DailyChallengeViewInstaller>();
  installer->_dailyChallengeView = view;
  // The same badge object that the view holds, so both work on one instance.
  installer->_dailyChallengeBadgeView = view->_badgeView;
  installer->_dailyChallengeRushView = rush;
  installer->_pool = list.PoolParent;
  installer->_playerItemPrototype = list.PlayerItemTemplate;
  installer->_placeItemPrototype = list.PlaceItemTemplate;
  // A new settings object with its default values, made for this installer alone.
  installer->_placeTweenSettings = std::make_shared<DailyChallengeViewPlaceTweenSettings>();
  return installer;
}

}  // namespace game::features::daily_challenge
