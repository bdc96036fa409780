#include "game/features/quest_events/views/quest_events_views_layout.h"

#include <string>

#include "game/features/quest_events/views/async_image.h"
#include "game/features/quest_events/views/quest_event_claim_view.h"
#include "game/features/quest_events/views/quest_event_reward_icon.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/features/quest_events/views/anchored_progress_component.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_progress_bar.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "game/features/quest_events/views/quest_events_reward_view.h"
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

namespace game::features::quest_events {

namespace {
namespace engine = platform::engine;
namespace widgets = platform::ui;
}  // namespace

std::shared_ptr<QuestEventsChapterButtonView> BuildQuestEventsChapterButtonLayout(engine::Transform* parent, bool isTop) {
  auto root = UiObject("ChapterButton", parent, false);
  auto view = root->AddComponent<QuestEventsChapterButtonView>();
  root->AddComponent<widgets::Button>();
  root->AddComponent<widgets::Animator>();
  view->_numberLabel = PartOn<widgets::Text>("Number", &root->transform());
  view->_isTop = isTop;
  root->SetActive(true);
  return view;
}

std::shared_ptr<QuestEventsRewardView> BuildQuestEventsRewardViewLayout(engine::Transform* parent) {
  auto root = UiObject("RewardView", parent, false);
  auto* at = &root->transform();
  auto view = root->AddComponent<QuestEventsRewardView>();
  root->AddComponent<widgets::Animator>();
  view->_rewardIcon = BuildQuestEventRewardIconLayout(at);
  view->_pointsText = PartOn<widgets::Text>("Points", at);
  auto amount = UiObject("Amount", at);
  view->_amountLabelParent = amount;
  view->_amountLabel = PartOn<widgets::Text>("AmountLabel", &amount->transform());
  auto loader = PartOn<ui::WaitableLoaderButton>("Claim", at);
  view->_claimButton = loader->gameObject().AddComponent<widgets::Button>();
  loader->_button = view->_claimButton;
  loader->_buttonContent = UiObject("Content", &loader->transform());
  loader->_loaderContent = UiObject("Loader", &loader->transform(), false);
  view->_loadingButton = loader;
  return view;
}

std::shared_ptr<QuestEventsProgressBarContainer> BuildQuestEventsProgressBarLayout(engine::Transform* parent, const char* name) {
  auto root = UiObject(name, parent, false);
  auto* at = &root->transform();
  auto bar = root->AddComponent<QuestEventsProgressBarContainer>();
  bar->_progressComponent = PartOn<AnchoredProgressComponent>("Fill", at);
  bar->_progressBarTip = UiObject("Tip", at)->GetComponent<engine::RectTransform>();
  bar->_tipHighlight = PartOn<widgets::Image>("TipHighlight", at);
  bar->_tipHighlight->SetAlpha(0);
  bar->_progressBarHighlight = PartOn<widgets::Image>("BarHighlight", at);
  bar->_progressBarHighlight->type = widgets::ImageType::Filled;
  bar->_progressBarHighlight->SetAlpha(0);
  bar->_pointsValueLabel = PartOn<widgets::Text>("PointsValue", at);
  bar->_pointsImage = UiObject("PointsIcon", at)->GetComponent<engine::RectTransform>();
  bar->_filledImage = PartOn<widgets::Image>("Filled", at);
  bar->_filledImage->type = widgets::ImageType::Filled;
  auto* checkpoints = &UiObject("Checkpoints", at)->transform();
  bar->_chapterViewTemplate = BuildQuestEventsChapterButtonLayout(checkpoints, false);
  auto* rewards = &UiObject("Rewards", at)->transform();
  bar->_rewardViewTemplate = BuildQuestEventsRewardViewLayout(rewards);
  root->SetActive(true);
  return bar;
}

std::shared_ptr<QuestEventsProgressView> BuildQuestEventsProgressLayout(engine::Transform* parent) {
  auto root = UiObject("QuestEventsProgressView", parent, false);
  auto* at = &root->transform();
  auto view = root->AddComponent<QuestEventsProgressView>();
  view->_eventNameLabel = PartOn<widgets::Text>("EventName", at);
  auto timer = PartOn<ui::TimerView>("Timer", at);
  timer->_timerText = timer->gameObject().AddComponent<widgets::Text>();
  view->_timer = timer;
  view->_progressBar._classicBar = BuildQuestEventsProgressBarLayout(at, "ClassicBar");
  view->_progressBar._rodBar = BuildQuestEventsProgressBarLayout(at, "RodBar");
  root->SetActive(true);
  return view;
}

}  // namespace game::features::quest_events
