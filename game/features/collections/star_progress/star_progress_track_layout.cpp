/*
 * Builds the object trees of the star track in code: the reward view, the entry template that
 * contains one, and the scrolling track with its bar. Each builder creates the objects, adds the
 * components and fills the fields that the views read later, so a part missing here reaches the
 * view as a null pointer. Sizes come from the StarTrackLayout passed in, and the entry and the
 * track must be given the same one, because the milestones and the bar line up only when both use
 * the same step height.
 */
#include "game/features/collections/star_progress/star_progress_track_layout.h"

#include <string>

#include "game/features/collections/star_progress/reward_icon.h"
#include "game/features/collections/star_progress/rewards_milestone_indicator.h"
#include "game/features/collections/star_progress/star_progress_bar.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/features/collections/star_progress/star_reward_view.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/widgets/small_widgets.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::star_progress {

namespace engine = platform::engine;
namespace widgets = platform::ui;

namespace {

// The milestone's height in an entry, the bar's in the content: 30 above
// the entry's bottom.
constexpr float BarAboveBottom = 30;
constexpr float BarHeight = 20;
constexpr engine::Vector2 MilestoneSize{40, 40};

std::shared_ptr<engine::GameObject> TrackObject(const std::string& name, engine::Transform* parent, bool active = true) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(active);
  return object;
}

// Returns the component instead of its object; callers reach the object through the component.
template <class T>
std::shared_ptr<T> TrackPart(const std::string& name, engine::Transform* parent, bool active = true) {
  return TrackObject(name, parent, active)->template AddComponent<T>();
}

// The slot is active but its container is not, so the picture stays hidden until the container is
// switched on.
std::shared_ptr<RewardIcon> IconSlot(const std::string& name, engine::Transform* parent) {
  auto icon = TrackPart<RewardIcon>(name, parent);
  icon->Container = TrackObject("Container", &icon->transform(), false);
  icon->Icon = TrackPart<widgets::Image>("Icon", &icon->Container->transform());
  return icon;
}

// Left-middle anchors and pivot: the local x origin at the left end.
void AnchorLeft(engine::RectTransform& rect, engine::Vector2 position, engine::Vector2 size) {
  rect.SetAnchorMin({0, 0.5f});
  rect.SetAnchorMax({0, 0.5f});
  // With the pivot at the left end, a later change of width extends the rectangle to the right
  // only: at position 0 and width 600 it covers 0 to 600, where a centred pivot would cover -300
  // to 300.
  rect.SetPivot({0, 0.5f});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
}

}  // namespace

std::shared_ptr<StarRewardView> BuildStarRewardViewLayout(engine::Transform* parent) {
  // Kept inactive until its parts are in place, then switched on at the end. The three cards stay
  // off individually.
  auto root = TrackObject("StarRewardView", parent, false);
  auto* at = &root->transform();
  auto view = root->AddComponent<StarRewardView>();
  view->_locationRewardIcon = IconSlot("LocationReward", at);
  view->_currencyRewardIcon = IconSlot("CurrencyReward", at);
  view->_chestRewardIcon = IconSlot("ChestReward", at);
  view->_boosterRewardIcon = IconSlot("BoosterReward", at);
  auto lure = TrackObject("LureCard", at, false);
  // The card builders add to an object that already exists, so its name, parent and inactive state
  // are settled first.
  view->_lureCard = ui::BuildLureCardView(*lure);
  auto rod = TrackObject("RodCard", at, false);
  view->_rodCard = ui::BuildRodCardView(*rod);
  view->_rodPartCard = TrackPart<ui::RodPartCardController>("RodPartCard", at, false);
  view->_rodPartCard->_icon = TrackPart<widgets::Image>("Icon", &view->_rodPartCard->transform());
  view->_rodPartCard->_background = TrackPart<widgets::Image>("Background", &view->_rodPartCard->transform());
  view->_rodPartCard->_amountText = TrackPart<widgets::Text>("Amount", &view->_rodPartCard->transform());
  root->SetActive(true);
  return view;
}

std::shared_ptr<StarProgressStepView> BuildStarProgressStepLayout(engine::Transform* parent, const StarTrackLayout& layout) {
  // The root is left inactive on return, unlike the track's, because it is a template. Visibility
  // is switched on the Content child below it, so the root keeps its place in the row and its
  // edges can still be measured while the entry is out of sight.
  auto root = TrackObject("StarProgressStep", parent, false);
  // This width is what the track later reads to place the entries side by side.
  root->GetComponent<engine::RectTransform>()->SetSizeDelta(layout.StepSize);
  auto view = root->AddComponent<StarProgressStepView>();
  // Off until the entry's block is first seen.
  auto content = TrackObject("Content", &root->transform(), false);
  auto* at = &content->transform();
  content->GetComponent<engine::RectTransform>()->SetSizeDelta(layout.StepSize);
  view->_content = content;
  view->_starGoal = TrackPart<widgets::Text>("StarGoal", at);
  view->_rewardAmount = TrackPart<widgets::Text>("RewardAmount", at);
  view->_stepRewardView = BuildStarRewardViewLayout(at);
  view->_availableTint = TrackObject("AvailableTint", at, false);
  view->_claimedTint = TrackObject("ClaimedTint", at, false);
  view->_firstStepText = TrackObject("FirstStepText", at, false);
  // An empty object that marks the entry's centre, the fallback when the reward view offers no
  // rectangle.
  view->_centerRect = TrackObject("Center", at)->GetComponent<engine::RectTransform>();
  auto loader = TrackPart<ui::WaitableLoaderButton>("ClaimButton", at, false);
  // The button sits on the loader's own object, so hiding the claim button by its object hides the
  // loader with it.
  loader->_button = loader->gameObject().AddComponent<widgets::Button>();
  loader->_buttonContent = TrackObject("Content", &loader->transform());
  loader->_loaderContent = TrackObject("Loader", &loader->transform(), false);
  view->_claimButton = loader->_button;
  view->_waitableLoaderButton = loader;
  auto milestone = TrackPart<RewardsMilestoneIndicator>("Milestone", at);
  auto milestoneRect = milestone->RectTransform();
  milestoneRect->SetSizeDelta(MilestoneSize);
  // Measured from the entry's centre: for a step 400 high, -200 + 30 puts the milestone at y -170.
  // The bar uses the same formula inside a content of the same height, which keeps the two level.
  milestoneRect->SetAnchoredPosition({0, -layout.StepSize.y / 2 + BarAboveBottom});
  auto animator = milestone->gameObject().AddComponent<widgets::Animator>();
  // The state names are the indicator's own constants, so the animator and the component that
  // plays them can't drift apart.
  animator->AddState(RewardsMilestoneIndicator::MilestoneEmptyStateName);
  animator->AddState(RewardsMilestoneIndicator::MilestoneReachAnimState);
  animator->AddState(RewardsMilestoneIndicator::MilestoneReachedStateName);
  milestone->_animator = animator;
  view->MilestoneInidcator = milestone;
  return view;
}

std::shared_ptr<StarProgressStepsView> BuildStarProgressStepsLayout(engine::Transform* parent, const StarTrackLayout& layout) {
  // Inactive during assembly and switched on as the last step, after the view's fields are set.
  auto root = TrackObject("StarProgressSteps", parent, false);
  root->GetComponent<engine::RectTransform>()->SetSizeDelta(layout.ViewportSize);
  auto view = root->AddComponent<StarProgressStepsView>();
  auto scrollObject = TrackObject("ScrollView", &root->transform());
  scrollObject->GetComponent<engine::RectTransform>()->SetSizeDelta(layout.ViewportSize);
  auto scroll = scrollObject->AddComponent<widgets::ScrollRect>();
  scroll->horizontal = true;
  scroll->vertical = false;
  auto viewport = TrackObject("Viewport", &scrollObject->transform())->GetComponent<engine::RectTransform>();
  viewport->SetSizeDelta(layout.ViewportSize);
  auto content = TrackObject("Content", viewport.get())->GetComponent<engine::RectTransform>();
  // The width starts at 0 and is set by SetData to the sum of the entries' widths. The left pivot
  // makes local x 0 the content's left end, which the entries' placement and the visibility test
  // rely on.
  AnchorLeft(*content, {0, 0}, {0, layout.StepSize.y});
  scroll->viewport = viewport;
  scroll->content = content;

  // A child of the content, so the bar scrolls together with the entries.
  auto barObject = TrackObject("ProgressBar", content.get());
  AnchorLeft(*barObject->GetComponent<engine::RectTransform>(), {0, -layout.StepSize.y / 2 + BarAboveBottom},
             {0, BarHeight});
  auto bar = barObject->AddComponent<StarProgressBar>();
  bar->_progressBar = TrackObject("Fill", &barObject->transform())->GetComponent<engine::RectTransform>();
  // The fill starts with no width at the bar's left end, so any width it is given later extends to
  // the right.
  AnchorLeft(*bar->_progressBar, {0, 0}, {0, BarHeight});
  bar->_starsTotalText = TrackPart<widgets::Text>("StarsTotal", &barObject->transform());

  view->_progressBar = bar;
  view->_viewPort = viewport;
  view->_scrollRect = scroll;
  // Must be the same object as the scroll view's content: the track moves and sizes this one but
  // reads the position from the scroll view's.
  view->_content = content;
  root->SetActive(true);
  return view;
}

}  // namespace game::features::collections::star_progress
