#include "game/features/quest_events/views/quest_events_views_layout.h"

#include <string>

#include "game/features/quest_events/views/async_image.h"
#include "game/features/quest_events/views/quest_event_claim_view.h"
#include "game/features/quest_events/views/quest_event_reward_icon.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/tween_widgets.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;

std::shared_ptr<engine::GameObject> UiObject(const std::string& name, engine::Transform* parent, bool active = true) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(active);
  return object;
}

template <class T>
std::shared_ptr<T> PartOn(const std::string& name, engine::Transform* parent, bool active = true) {
  return UiObject(name, parent, active)->template AddComponent<T>();
}

std::shared_ptr<AsyncImage> AsyncImageOn(const std::string& name, engine::Transform* parent) {
  auto object = UiObject(name, parent);
  object->AddComponent<widgets::Image>();
  return object->AddComponent<AsyncImage>();
}

}  // namespace

std::shared_ptr<QuestEventsButtonView> BuildQuestEventsButtonLayout(engine::Transform* parent) {
  // Filled while inactive: the view connects its button when it wakes.
  auto root = UiObject(QuestEventsButtonObjectName, parent, false);
  auto* at = &root->transform();
  auto view = root->AddComponent<QuestEventsButtonView>();
  view->_button = root->AddComponent<widgets::Button>();
  view->_animator = root->AddComponent<widgets::Animator>();
  view->_eventBackground = AsyncImageOn("Background", at);
  view->_eventIcon = AsyncImageOn("Icon", at);
  view->_eventName = PartOn<widgets::Text>("EventName", at);
  view->_timerPrefix = PartOn<widgets::Text>("TimerPrefix", at);
  auto timer = PartOn<ui::TimerView>("Timer", at, false);
  timer->_timerText = timer->gameObject().AddComponent<widgets::Text>();
  view->_timer = timer;
  view->_redDotParent = UiObject("QuestEventsButtonRedDot", at)->GetComponent<engine::RectTransform>();
  root->SetActive(true);
  return view;
}

std::shared_ptr<QuestEventRewardIcon> BuildQuestEventRewardIconLayout(engine::Transform* parent) {
  auto root = UiObject("RewardIcon", parent, false);
  auto* at = &root->transform();
  auto icon = root->AddComponent<QuestEventRewardIcon>();
  icon->_icon = PartOn<widgets::Image>("Icon", at, false);
  icon->_lureCard = PartOn<ui::LureCardView>("LureCard", at, false);
  icon->_rodCard = PartOn<ui::RodCardView>("RodCard", at, false);
  icon->_rodPartCard = PartOn<ui::RodPartCardController>("RodPartCard", at, false);
  icon->_rodPartCard->_amountText = PartOn<widgets::Text>("Amount", &icon->_rodPartCard->transform());
  auto glow = UiObject("Glow", at, false);
  icon->_glowImage = glow->AddComponent<widgets::Image>();
  icon->_glowAnimator = glow->AddComponent<widgets::Animator>();
  icon->_shineObject = UiObject("Shine", at, false);
  root->SetActive(true);
  return icon;
}

std::shared_ptr<QuestEventClaimView> BuildQuestEventClaimLayout(engine::Transform* parent, std::size_t slots) {
  auto root = UiObject("QuestEventClaimView", parent, false);
  auto* at = &root->transform();
  auto view = root->AddComponent<QuestEventClaimView>();
  view->_eventName = PartOn<widgets::Text>("EventName", at);
  view->_backgroundImage = AsyncImageOn("Background", at);
  view->_iconImage = AsyncImageOn("EventIcon", at);
  auto* rewards = &UiObject("Rewards", at)->transform();
  for (std::size_t i = 0; i < slots; ++i) {
    auto slot = PartOn<QuestEventClaimRewardView>("Reward" + std::to_string(i), rewards);
    slot->_rewardIcon = BuildQuestEventRewardIconLayout(&slot->transform());
    view->_claimRewards.push_back(slot);
  }
  auto loader = PartOn<ui::WaitableLoaderButton>("ClaimAll", at);
  view->_claimAllButton = loader->gameObject().AddComponent<widgets::Button>();
  loader->_button = view->_claimAllButton;
  loader->_buttonContent = UiObject("Content", &loader->transform());
  loader->_loaderContent = UiObject("Loader", &loader->transform(), false);
  view->_loadingButton = loader;
  root->SetActive(true);
  return view;
}

}  // namespace game::features::quest_events
