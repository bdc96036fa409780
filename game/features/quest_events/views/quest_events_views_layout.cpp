/*
 * Builds the object trees of the quest events views in code and fills the fields their headers
 * mark as set in the layout. Each public builder creates its root inactive, adds the parts, and
 * then either switches the root on or returns it inactive, as the quest item, the reward view and
 * the screen are. Larger layouts are put together from smaller ones: the screen holds chapter
 * tabs, a quest template and the track, the track holds two bars, and each bar holds a checkpoint
 * template and a reward template. The order matters because views connect their buttons when they
 * wake, so the fields must be filled by then.
 */
#include "game/features/quest_events/views/quest_events_views_layout.h"

#include <string>

#include "game/features/quest_events/views/async_image.h"
#include "game/features/quest_events/views/quest_event_claim_view.h"
#include "game/features/quest_events/views/quest_event_reward_icon.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/features/quest_events/views/anchored_progress_component.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/features/quest_events/views/quest_events_flying_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_progress_bar.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "game/features/quest_events/views/quest_events_quest_view.h"
#include "game/features/quest_events/views/quest_events_reward_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/tween_widgets.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;

// The active flag is set before the caller adds anything more, so parts added to an object created
// inactive wait until it is switched on.
std::shared_ptr<engine::GameObject> UiObject(const std::string& name, engine::Transform* parent, bool active = true) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(active);
  return object;
}

// The component is added after the object's active flag is set and its fields are still empty at
// that point, which is why the builders work under an inactive root.
template <class T>
std::shared_ptr<T> PartOn(const std::string& name, engine::Transform* parent, bool active = true) {
  return UiObject(name, parent, active)->template AddComponent<T>();
}

std::shared_ptr<AsyncImage> AsyncImageOn(const std::string& name, engine::Transform* parent) {
  auto object = UiObject(name, parent);
  // The Image goes on first, so it is already there when AsyncImage is added to the same object.
  object->AddComponent<widgets::Image>();
  return object->AddComponent<AsyncImage>();
}

// A button inside its loader: the spinner hidden, the content shown.
std::shared_ptr<ui::WaitableLoaderButton> LoaderButton(const std::string& name, engine::Transform* parent) {
  auto loader = PartOn<ui::WaitableLoaderButton>(name, parent);
  // The button sits on the loader's own object, while content and spinner are separate children,
  // so either can be hidden without switching off the button's object.
  loader->_button = loader->gameObject().AddComponent<widgets::Button>();
  loader->_buttonContent = UiObject("Content", &loader->transform());
  loader->_loaderContent = UiObject("Loader", &loader->transform(), false);
  return loader;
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
  // Starts hidden, unlike the timer on the track, which is created active.
  auto timer = PartOn<ui::TimerView>("Timer", at, false);
  // The text shares the timer's object, so hiding the timer hides its text as well.
  timer->_timerText = timer->gameObject().AddComponent<widgets::Text>();
  view->_timer = timer;
  // The lookup finds a component because UiObject puts a RectTransform on whatever it creates.
  view->_redDotParent = UiObject("QuestEventsButtonRedDot", at)->GetComponent<engine::RectTransform>();
  // Comes last, so the view wakes with its button and all other parts in place.
  root->SetActive(true);
  return view;
}

// Every visual directly under the root starts inactive, so a new icon shows nothing until one of
// them is switched on. The amount text is active but sits inside the hidden rod part card.
std::shared_ptr<QuestEventRewardIcon> BuildQuestEventRewardIconLayout(engine::Transform* parent) {
  auto root = UiObject("RewardIcon", parent, false);
  auto* at = &root->transform();
  auto icon = root->AddComponent<QuestEventRewardIcon>();
  icon->_icon = PartOn<widgets::Image>("Icon", at, false);
  icon->_lureCard = PartOn<ui::LureCardView>("LureCard", at, false);
  icon->_rodCard = PartOn<ui::RodCardView>("RodCard", at, false);
  icon->_rodPartCard = PartOn<ui::RodPartCardController>("RodPartCard", at, false);
  icon->_rodPartCard->_amountText = PartOn<widgets::Text>("Amount", &icon->_rodPartCard->transform());
  // Image and animator share one object, so switching the glow on or off affects both.
  auto glow = UiObject("Glow", at, false);
  icon->_glowImage = glow->AddComponent<widgets::Image>();
  icon->_glowAnimator = glow->AddComponent<widgets::Animator>();
  icon->_shineObject = UiObject("Shine", at, false);
  root->SetActive(true);
  return icon;
}

// The number of reward slots is fixed here. With slots = 3 the objects are Reward0 to Reward2, in
// the same order as in _claimRewards; with 0 the list stays empty.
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
    // Each slot gets a full icon tree of its own. The icon's builder switches its own root on, but
    // the claim view's root above it is still inactive.
    slot->_rewardIcon = BuildQuestEventRewardIconLayout(&slot->transform());
    view->_claimRewards.push_back(slot);
  }
  auto loader = LoaderButton("ClaimAll", at);
  // The claim button is the one inside the loader, so clicks and the loading state belong to the
  // same object.
  view->_claimAllButton = loader->_button;
  view->_loadingButton = loader;
  root->SetActive(true);
  return view;
}

// The button and the animator are added but not stored in a field of the view, so they have to
// stay on the same object as the view.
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

// The root stays inactive because this tree serves as a template: its Awake has not run, and the
// claim button has no listener from it. The animator is not stored here either, since the view
// finds it on its own object at first use.
std::shared_ptr<QuestEventsRewardView> BuildQuestEventsRewardViewLayout(engine::Transform* parent) {
  auto root = UiObject("RewardView", parent, false);
  auto* at = &root->transform();
  auto view = root->AddComponent<QuestEventsRewardView>();
  root->AddComponent<widgets::Animator>();
  view->_rewardIcon = BuildQuestEventRewardIconLayout(at);
  view->_pointsText = PartOn<widgets::Text>("Points", at);
  auto amount = UiObject("Amount", at);
  view->_amountLabelParent = amount;
  // The label is a child of the object that SetRewardAmount switches, so an amount of 1 hides the
  // label together with its surroundings.
  view->_amountLabel = PartOn<widgets::Text>("AmountLabel", &amount->transform());
  auto loader = LoaderButton("Claim", at);
  view->_claimButton = loader->_button;
  view->_loadingButton = loader;
  return view;
}

// Used for both bars of the track, which differ only in the object name passed in.
std::shared_ptr<QuestEventsProgressBarContainer> BuildQuestEventsProgressBarLayout(engine::Transform* parent, const char* name) {
  auto root = UiObject(name, parent, false);
  auto* at = &root->transform();
  auto bar = root->AddComponent<QuestEventsProgressBarContainer>();
  bar->_progressComponent = PartOn<AnchoredProgressComponent>("Fill", at);
  bar->_progressBarTip = UiObject("Tip", at)->GetComponent<engine::RectTransform>();
  bar->_tipHighlight = PartOn<widgets::Image>("TipHighlight", at);
  // The highlight object is active but fully transparent, so showing it is a matter of alpha; the
  // bar highlight below starts the same way.
  bar->_tipHighlight->SetAlpha(0);
  bar->_progressBarHighlight = PartOn<widgets::Image>("BarHighlight", at);
  // Filled lets the image be drawn in part, as the progress needs; the Filled image below gets the
  // same type.
  bar->_progressBarHighlight->type = widgets::ImageType::Filled;
  bar->_progressBarHighlight->SetAlpha(0);
  bar->_pointsValueLabel = PartOn<widgets::Text>("PointsValue", at);
  bar->_pointsImage = UiObject("PointsIcon", at)->GetComponent<engine::RectTransform>();
  bar->_filledImage = PartOn<widgets::Image>("Filled", at);
  bar->_filledImage->type = widgets::ImageType::Filled;
  auto* checkpoints = &UiObject("Checkpoints", at)->transform();
  bar->_chapterViewTemplate = BuildQuestEventsChapterButtonLayout(checkpoints, false);
  auto* rewards = &UiObject("Rewards", at)->transform();
  // The reward template comes back inactive from its builder and stays so when the bar's root is
  // switched on.
  bar->_rewardViewTemplate = BuildQuestEventsRewardViewLayout(rewards);
  root->SetActive(true);
  return bar;
}

namespace {

// The track's parts under its own object, for the track alone and for the screen.
std::shared_ptr<QuestEventsProgressView> AddQuestEventsProgress(engine::GameObject& root) {
  // Leaves the root's active flag alone: the caller passes an inactive object and decides when it
  // wakes. The view goes on the given root itself, which lets the screen find it among its own
  // components.
  auto* at = &root.transform();
  auto view = root.AddComponent<QuestEventsProgressView>();
  view->_eventNameLabel = PartOn<widgets::Text>("EventName", at);
  auto timer = PartOn<ui::TimerView>("Timer", at);
  timer->_timerText = timer->gameObject().AddComponent<widgets::Text>();
  view->_timer = timer;
  // Both bars are always built, whichever of them an event will use.
  view->_progressBar._classicBar = BuildQuestEventsProgressBarLayout(at, "ClassicBar");
  view->_progressBar._rodBar = BuildQuestEventsProgressBarLayout(at, "RodBar");
  return view;
}

}  // namespace

std::shared_ptr<QuestEventsProgressView> BuildQuestEventsProgressLayout(engine::Transform* parent) {
  auto root = UiObject("QuestEventsProgressView", parent, false);
  auto view = AddQuestEventsProgress(*root);
  root->SetActive(true);
  return view;
}

namespace {

// A flyer whose icons start where they are asked to, on a straight line.
std::shared_ptr<ui::VisualItemMover> Flyer(const std::string& name, engine::Transform* parent,
                                           std::shared_ptr<engine::GameObject> icon, int32_t maxAmount) {
  // The icon may be null if the caller hands one over with each flight, as the chapter flight
  // does.
  auto mover = PartOn<ui::VisualItemMover>(name, parent);
  mover->_animatedCoinTemplate = std::move(icon);
  mover->_maxAmount = maxAmount;
  mover->_amount = maxAmount;
  mover->_audioObjectId = "None";
  // The size stays at 1 for the whole flight, so icons neither grow nor shrink.
  mover->_itemSizeCurve = engine::AnimationCurve::Constant(0, 1, 1);
  // Even pace: at 0.5 of the time an icon has covered 0.5 of the way.
  mover->_itemMovementPaceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  mover->_itemLeftRightMovementOffsetCurve = engine::AnimationCurve::Constant(0, 1, 0);
  return mover;
}

// Adds the chapters view to the given root without switching it on, and fixes the number of tabs.
std::shared_ptr<QuestEventsChaptersView> AddQuestEventsChapters(engine::GameObject& root, std::size_t tabs) {
  auto* at = &root.transform();
  auto view = root.AddComponent<QuestEventsChaptersView>();
  auto* row = &UiObject("ChapterTabs", at)->transform();
  // Counts from 1 because the number is also the chapter index shown. With tabs = 3 the objects
  // are ChapterTab1 to ChapterTab3, and chapter 1 sits at position 0 of _chapterButtons.
  for (std::size_t i = 1; i <= tabs; ++i) {
    auto tab = BuildQuestEventsChapterButtonLayout(row, false);
    // The builder calls each of them ChapterButton, so the new name is what tells the tabs apart.
    tab->gameObject().SetName("ChapterTab" + std::to_string(i));
    tab->SetIndex(static_cast<int32_t>(i));
    view->_chapterButtons.push_back(tab);
  }
  view->_chapterTextLabel = PartOn<widgets::Text>("ChapterText", at);
  // This template is inactive when it comes back, so the list shows no quest of its own.
  view->_questViewTemplate = BuildQuestEventsQuestViewLayout(&UiObject("QuestList", at)->transform());
  return view;
}

}  // namespace

// Left inactive for the same reason as the reward view: it is copied, and its buttons should be
// connected on the copies. The view's animator field is private, so only the component is added
// here.
std::shared_ptr<QuestEventsQuestView> BuildQuestEventsQuestViewLayout(engine::Transform* parent) {
  auto root = UiObject("QuestView", parent, false);
  auto* at = &root->transform();
  auto view = root->AddComponent<QuestEventsQuestView>();
  root->AddComponent<widgets::Animator>();
  view->_questNameLabel = PartOn<widgets::Text>("QuestName", at);
  view->_rewardTextLabel = PartOn<widgets::Text>("RewardText", at);
  view->_chapterTextLabel = PartOn<widgets::Text>("ChapterText", at);
  // The fill has a parent of its own, so its anchors are measured against the Progress box and not
  // against the whole item.
  view->_progressComponent = PartOn<AnchoredProgressComponent>("Fill", &UiObject("Progress", at)->transform());
  view->_progressTextLabel = PartOn<widgets::Text>("ProgressText", at);
  view->_iconsFlyTarget = UiObject("IconsFlyTarget", at)->GetComponent<engine::RectTransform>();
  view->_successMarkLabel = UiObject("SuccessMark", at, false);
  view->_goButton = PartOn<widgets::Button>("GoButton", at);
  // A child of the go button, so the text disappears when the button is hidden.
  view->_goButtonTextLabel = PartOn<widgets::Text>("GoText", &view->_goButton->transform());
  auto loader = LoaderButton("ClaimButton", at);
  view->_claimButton = loader->_button;
  view->_loadingButton = loader;
  return view;
}

// The screen is returned inactive, so its close button is not connected until the caller switches
// the root on.
std::shared_ptr<QuestEventsView> BuildQuestEventsScreenLayout(engine::Transform* parent, std::size_t tabs) {
  auto root = UiObject(QuestEventsScreenObjectName, parent, false);
  auto* at = &root->transform();
  auto view = root->AddComponent<QuestEventsView>();
  view->_animator = root->AddComponent<widgets::Animator>();
  view->_backgroundImage = AsyncImageOn("Background", at);
  // Both views go on the root itself, not on children: QuestEventsView looks for them among the
  // components of its own object.
  AddQuestEventsChapters(*root, tabs);
  AddQuestEventsProgress(*root);
  view->_closeButton = PartOn<widgets::Button>("CloseButton", at);

  // Created without a parent, so it is not part of the screen's tree; the mover's shared pointer
  // keeps it alive after this function returns.
  auto pointIcon = engine::GameObject::CreateTemplate("PointIcon");
  pointIcon->AddComponent<engine::RectTransform>();
  pointIcon->AddComponent<widgets::Image>();
  // The maximum of 10 equals the number of icons that FlyPointsAsync asks for.
  view->_pointsMover = Flyer("PointsMover", at, pointIcon, 10);
  // Hidden at rest; FlyChapterAsync sets its number and hands the object to the chapter mover.
  auto badge = UiObject("FlyingChapterButton", at, false);
  view->_flyingChapterButton = badge->AddComponent<QuestEventsFlyingChapterButtonView>();
  view->_flyingChapterButton->_numberLabel = PartOn<widgets::Text>("Number", &badge->transform());
  // No icon is set because the badge comes with each flight, and the maximum is 1 as only one
  // badge flies at a time.
  view->_chapterMover = Flyer("ChapterMover", at, nullptr, 1);
  // A pooled badge would keep the number of the chapter it flew before.
  view->_chapterMover->_usePool = false;
  return view;
}

}  // namespace game::features::quest_events
