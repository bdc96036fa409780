/*
 * Builds the widget trees of the two result screens in code and offers them as addressable
 * templates. Registration ties each address to a Make function, which creates a template root,
 * builds the inactive view under it and adds an installer that points at the view. On a clone the
 * installer remaps that pointer, then binds the view both as its own type and as the interface the
 * round uses. The LayOut helpers fill the views' public fields, so a field they skip keeps its
 * default. Object names and nesting matter too, since parts are grouped to be shown or hidden
 * together.
 */
#include "game/features/reward_screens/results/result_screens_installers.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/reward_screens/results/fishing_result_screens.h"
#include "game/fishing/states/successful_fishing_state_strategy.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/audio/audio_system.h"
#include "game/ui/results/fishing_result_fa_badge.h"
#include "game/ui/results/fishing_result_stars.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/result_tags.h"
#include "game/ui/results/stars_list_controller.h"
#include "game/ui/results/upper_combo_counter.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/tween_widgets.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/assets/addressables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;

// Used for the star rows of both screens, so a change here alters the two together.
constexpr int32_t StarSlots = 3;
constexpr float StarSlotWidth = 100;
// The number of labels built, however many tags a fish turns out to have.
constexpr int32_t TagSlots = 3;
// Seconds of the badge's and the stars' own animations.
constexpr float WidgetAnimationSeconds = 0.3f;

// Every object gets its RectTransform here, and later steps rely on that when they fetch it with
// GetComponent from slots, bar, star icon and combo target.
std::shared_ptr<GameObject> UiObject(const std::string& name, Transform* parent) {
  auto object = GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  return object;
}

template <class T>
std::shared_ptr<T> PartOn(const std::string& name, Transform* parent) {
  // Only the component is returned; callers that also need the object itself use UiObject and add
  // the component themselves.
  return UiObject(name, parent)->template AddComponent<T>();
}

// For parts that mark a state, such as star faces, record icons and loaders: they start inactive
// and appear only when something switches them on.
std::shared_ptr<GameObject> Hidden(const std::string& name, Transform* parent) {
  auto object = UiObject(name, parent);
  object->SetActive(false);
  return object;
}

// The show state plays on each activation and ends with the completion call.
std::shared_ptr<widgets::Animator> ShowAnimator(GameObject& root) {
  auto animator = root.AddComponent<widgets::Animator>();
  animator->AddState("Idle");
  widgets::Animator::Clip show;
  show.length = ResultScreenShowSeconds;
  // The event sits exactly at the clip's length, so the show completes as the clip ends. The view
  // turns it into TriggerShown; without it the clip would play and report nothing.
  show.events.push_back({ResultScreenShowSeconds, FishingResultController::ShowAnimationEndEvent});
  animator->SetClip(FishingResultController::ShowAnimationState, show);
  return animator;
}

// Takes the base class so that both LayOut overloads can share it, and fills the four widget
// fields that FishingResultController declares.
void LayOutFishPart(FishingResultController& view, Transform* root) {
  view._name = PartOn<widgets::Text>("Name", root);
  auto rarity = UiObject("Rarity", root);
  view._rarity = ui::BuildRarityTag(*rarity);
  auto tags = UiObject("Tags", root);
  view._tagsList = tags->AddComponent<ui::TagsListController>();
  for (int i = 0; i < TagSlots; ++i) {
    auto tag = UiObject("Tag" + std::to_string(i), &tags->transform());
    auto text = tag->AddComponent<ui::ResizableText>();
    // The label is a child of the tag object, while the ResizableText that drives it sits on the
    // tag itself.
    text->_text = PartOn<widgets::Text>("Label", &tag->transform());
    view._tagsList->_tags.push_back(text);
  }
  // The animator goes on the root, the same object that carries the view, which is the receiver of
  // the clip's event.
  view._showAnimator = ShowAnimator(root->gameObject());
}

std::shared_ptr<ui::FishingResultStarList> LayOutResultStars(Transform* parent) {
  auto root = UiObject("Stars", parent);
  auto list = root->AddComponent<ui::FishingResultStarList>();
  for (int i = 0; i < StarSlots; ++i) {
    auto slot = UiObject("Star" + std::to_string(i), &root->transform());
    auto rect = slot->GetComponent<engine::RectTransform>();
    // Both anchors lie at the left edge, halfway up, so the slot keeps a fixed size and its
    // position is measured from the row's left middle.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetSizeDelta({StarSlotWidth, StarSlotWidth});
    // With a centred pivot this is the slot's middle: half a width plus one width per index. For a
    // width of 100 the slots stand at 50, 150 and 250 and touch without a gap.
    rect->SetAnchoredPosition({StarSlotWidth / 2 + StarSlotWidth * static_cast<float>(i), 0});
    auto star = slot->AddComponent<ui::FishingResultStar>();
    star->_reached = Hidden("Reached", &slot->transform());
    star->_available = Hidden("Available", &slot->transform());
    star->_locked = Hidden("Locked", &slot->transform());
    star->_animator = slot->AddComponent<widgets::Animator>();
    star->_animator->AddState(ui::FishingResultStar::IdleState);
    // Only the length is given and the other clip members stay empty, so this clip has no event at
    // its end.
    star->_animator->SetClip(ui::FishingResultStar::NewBestStarState, {WidgetAnimationSeconds, {}, {}, {}});
    // The list's order is the order from left to right, since the index also sets the position.
    list->_stars.push_back(star);
  }
  auto bar = UiObject("ProgressBar", &root->transform());
  auto barRect = bar->GetComponent<engine::RectTransform>();
  barRect->SetAnchorMin({0, 0.5f});
  barRect->SetAnchorMax({0, 0.5f});
  // With the pivot on the left edge the bar grows to the right as its width increases. It starts
  // with a width of 0, so no progress shows at first.
  barRect->SetPivot({0, 0.5f});
  barRect->SetSizeDelta({0, 20});
  list->_progressBar = barRect;
  // A group on the bar lets its alpha be changed as a whole, apart from the stars.
  list->_progressBarGroup = bar->AddComponent<widgets::CanvasGroup>();
  // The template stays hidden itself, and its tween and image come along with whatever is copied
  // from it.
  auto flyStar = Hidden("FlyingStar", &root->transform());
  flyStar->AddComponent<widgets::Image>();
  list->_flyStarTemplate = flyStar->AddComponent<ui::TweenPosition>();
  return list;
}

std::shared_ptr<ui::FishingResultFABadge> LayOutBadge(Transform* parent) {
  auto root = UiObject("StarProgressBadge", parent);
  auto badge = root->AddComponent<ui::FishingResultFABadge>();
  badge->_starProgressText = PartOn<widgets::Text>("Progress", &root->transform());
  // Fetched and not added, because UiObject has already put a RectTransform on the object.
  badge->_starIcon = UiObject("StarIcon", &root->transform())->GetComponent<engine::RectTransform>();
  badge->_animator = root->AddComponent<widgets::Animator>();
  badge->_animator->AddState(ui::FishingResultFABadge::HideState);
  badge->_animator->SetClip(ui::FishingResultFABadge::HideState, {WidgetAnimationSeconds, {}, {}, {}});
  badge->_animator->SetClip(ui::FishingResultFABadge::ShowState, {WidgetAnimationSeconds, {}, {}, {}});
  return badge;
}

void LayOut(SuccessfulFishingController& view, Transform* root) {
  root->gameObject().AddComponent<widgets::CanvasGroup>();
  auto tweener = root->gameObject().AddComponent<ui::TweenAlpha>();
  // Alpha runs from 1 to 0, so this tween fades the whole screen out, not in.
  tweener->_from = 1;
  tweener->_to = 0;
  LayOutFishPart(view, root);
  auto stats = UiObject("Stats", root);
  auto* statsRoot = &stats->transform();
  view._statsAnimator = stats->AddComponent<widgets::Animator>();
  // A clip of length zero gives the stats a resting state that can be played by name to end the
  // glow.
  view._statsAnimator->SetClip(SuccessfulFishingController::IdleState, {0, {}, {}, {}});
  view._statsAnimator->SetClip(SuccessfulFishingController::StatsGlowState, {WidgetAnimationSeconds, {}, {}, {}});
  view._weightText = PartOn<widgets::Text>("Weight", statsRoot);
  view._coinsText = PartOn<widgets::Text>("Coins", statsRoot);
  view._pointsText = PartOn<widgets::Text>("Points", statsRoot);
  view._starsText = PartOn<widgets::Text>("StarsCount", statsRoot);
  view._weightTextGlow = PartOn<widgets::Text>("WeightGlow", statsRoot);
  view._coinsTextGlow = PartOn<widgets::Text>("CoinsGlow", statsRoot);
  view._starsTextGlow = PartOn<widgets::Text>("StarsCountGlow", statsRoot);
  view._newFishIcon = Hidden("NewFish", root);
  view._newBestWeight = Hidden("NewBestWeight", root);
  // The object's name differs from the field's, so a search through the object tree has to use
  // NewStars.
  view._bestFishIcon = Hidden("NewStars", root);
  auto claim = UiObject("ClaimButton", root);
  view._claimButton = claim->AddComponent<widgets::Button>();
  view._claimButtonLoader = claim->AddComponent<ui::WaitableLoaderButton>();
  // The loader gets the very button the view holds, so blocking through either one concerns the
  // same widget.
  view._claimButtonLoader->_button = view._claimButton;
  view._claimButtonLoader->_buttonContent = UiObject("Content", &claim->transform());
  view._claimButtonLoader->_loaderContent = Hidden("Loader", &claim->transform());
  // The caption hangs under Content and not under the button, so it disappears together with
  // Content while the loader is shown.
  PartOn<widgets::Text>("Text", &view._claimButtonLoader->_buttonContent->transform())->SetText("Claim");
  view._faBadge = LayOutBadge(root);
  view._starsList = LayOutResultStars(root);
  view._coinsMover = ui::BuildIconMover("CoinsMover", root);
  view._pointsMover = ui::BuildIconMover("PointsMover", root);
  auto pointsBadge = UiObject("PointsBadge", root);
  view._pointsBadgeAnimator = pointsBadge->AddComponent<widgets::Animator>();
  view._pointsBadgeAnimator->AddState("Idle");
  view._pointsBadgeAnimator->SetClip("Show", {WidgetAnimationSeconds, {}, {}, {}});
  // The second argument is the target state and the third the trigger. Both read "Show", but
  // changing the constant renames the trigger alone, and the clip above keeps its name.
  view._pointsBadgeAnimator->AddTransition("Idle", "Show", SuccessfulFishingController::PointsBadgeShowTrigger);
  view._comboItemFlyingTarget = UiObject("ComboTarget", root)->GetComponent<engine::RectTransform>();
}

// Builds only the object tree: unlike the success row, the slots get no anchors, sizes or
// animators here. Each star has four faces, all hidden at first.
std::shared_ptr<ui::StarsListController> LayOutFishStars(Transform* parent) {
  auto root = UiObject("Stars", parent);
  auto list = root->AddComponent<ui::StarsListController>();
  for (int i = 0; i < StarSlots; ++i) {
    auto slot = UiObject("Star" + std::to_string(i), &root->transform());
    auto star = slot->AddComponent<ui::StarController>();
    star->_active = Hidden("Active", &slot->transform());
    star->_activeNew = Hidden("ActiveNew", &slot->transform());
    star->_inactive = Hidden("Inactive", &slot->transform());
    star->_locked = Hidden("Locked", &slot->transform());
    list->_stars.push_back(star);
  }
  return list;
}

// Suits a button whose caption is settled when the layout is built. The retry button is laid out
// separately because the view holds its text and its loader.
std::shared_ptr<widgets::Button> LayOutButton(const std::string& name, const std::string& caption, Transform* parent) {
  auto object = UiObject(name, parent);
  object->AddComponent<widgets::Image>();
  auto button = object->AddComponent<widgets::Button>();
  PartOn<widgets::Text>("Text", &object->transform())->SetText(caption);
  return button;
}

void LayOut(UnsuccessfulFishingController& view, Transform* root) {
  LayOutFishPart(view, root);
  view._fishImage = PartOn<widgets::Image>("FishImage", root);
  view._chance = PartOn<widgets::Text>("Chance", root);
  auto retry = UiObject("RetryButton", root);
  retry->AddComponent<widgets::Image>();
  view._retryButton = retry->AddComponent<widgets::Button>();
  view._retryButtonLoader = retry->AddComponent<ui::WaitableLoaderButton>();
  view._retryButtonLoader->_button = view._retryButton;
  view._retryButtonLoader->_buttonContent = UiObject("Content", &retry->transform());
  view._retryButtonLoader->_loaderContent = Hidden("Loader", &retry->transform());
  // Left without a caption, since the view keeps this text in a field of its own. It sits under
  // Content, so the loader replaces it along with the rest.
  view._retryText = PartOn<widgets::Text>("Text", &view._retryButtonLoader->_buttonContent->transform());
  view._giveUpButton = LayOutButton("GiveUpButton", "Give up", root);
  view._starsList = LayOutFishStars(root);
  auto starsText = UiObject("StarsText", root);
  view._starsText = starsText->AddComponent<ui::StarsTextController>();
  // The controller and the ResizableText share one object, and the actual Text is a child of it.
  // All three links must be set for the star text to reach the screen.
  view._starsText->_text = starsText->AddComponent<ui::ResizableText>();
  view._starsText->_text->_text = PartOn<widgets::Text>("Label", &starsText->transform());
}

// Overwrites only fields whose key is present with the right JSON type. Given
// "_progressbarMoveDuration" as 2 and "_delayBeforeComboAdd" as the text "3", the first becomes 2
// and the second keeps its default of 1. The keys are plain strings, so renaming a field does not
// rename its key.
void ApplyTuning(SuccessfulFishingController& view, const nlohmann::json& values) {
  // Null, an array or a bare value leaves every default in place.
  if (!values.is_object()) return;
  // The field arrives by reference, so its type has the reference removed before it is used as the
  // type to read from the JSON.
  const auto read = [&](const char* key, auto& field) {
    if (const auto found = values.find(key); found != values.end() && found->is_number())
      field = found->get<std::remove_reference_t<decltype(field)>>();
  };
  read("_countReachedAnimDuration", view._countReachedAnimDuration);
  read("_progressbarMoveDuration", view._progressbarMoveDuration);
  read("_delayBeforeComboAdd", view._delayBeforeComboAdd);
  read("_countComboApplyAnimDuration", view._countComboApplyAnimDuration);
  read("_delayBeforeUpperComboHide", view._delayBeforeUpperComboHide);
  read("_delayBeforeProgressBarHide", view._delayBeforeProgressBarHide);
  read("_delayBeforeFABadgeDisapear", view._delayBeforeFABadgeDisapear);
  // The one whole-number field among these: a fraction in the values is cut off on conversion, so
  // 7.9 gives 7.
  read("_amountOfComboItemFlying", view._amountOfComboItemFlying);
  if (const auto found = values.find("_starsFormat"); found != values.end() && found->is_string())
    view._starsFormat = found->get<std::string>();
}

// The movers take their services from the container that serves the screen.
void ConstructMovers(platform::di::DiContainer& from, SuccessfulFishingController& view) {
  const auto routines = from.TryResolve<Quellbay::Utils::CoroutineManager>();
  // Without a coroutine manager the movers stay unconstructed. Audio and vibration are not
  // required here, and a null for either is passed on as it is.
  if (!routines) return;
  const auto audio = from.TryResolve<services::audio::IAudioPlayer>();
  const auto vibrations = from.TryResolve<services::app_services::IVibrationSystem>();
  for (const auto& mover : {view._coinsMover, view._pointsMover})
    if (mover) mover->Construct(routines, audio, vibrations);
}

}  // namespace

std::shared_ptr<SuccessfulFishingController> BuildSuccessfulFishingLayout(Transform* parent) {
  auto root = UiObject("SuccessfullFishing", parent);
  // Switched off before the view is added, so the view is never active while its widget fields are
  // still empty.
  root->SetActive(false);
  auto view = root->AddComponent<SuccessfulFishingController>();
  LayOut(*view, &root->transform());
  return view;
}

std::shared_ptr<GameObject> MakeSuccessfulFishingLayout(const nlohmann::json& designerValues) {
  auto layout = GameObject::CreateTemplate("SuccessFailScreen");
  layout->AddComponent<engine::RectTransform>();
  auto view = BuildSuccessfulFishingLayout(&layout->transform());
  // Applied to the template's view before the layout is returned, so the values are in place ahead
  // of any cloning.
  ApplyTuning(*view, designerValues);
  layout->AddComponent<SuccessfulFishingPopupInstaller>()->_successfulFishingController = view;
  return layout;
}

std::shared_ptr<UnsuccessfulFishingController> BuildUnsuccessfulFishingLayout(Transform* parent) {
  auto root = UiObject("UnccessfullFishing", parent);
  root->SetActive(false);
  auto view = root->AddComponent<UnsuccessfulFishingController>();
  LayOut(*view, &root->transform());
  return view;
}

// Accepts the designer values only to have the same signature as the success builder; this screen
// reads none of them.
std::shared_ptr<GameObject> MakeUnsuccessfulFishingLayout(const nlohmann::json&) {
  // Both templates carry the same root name, so the name cannot tell them apart; the address and
  // the installer on the root can.
  auto layout = GameObject::CreateTemplate("SuccessFailScreen");
  layout->AddComponent<engine::RectTransform>();
  auto view = BuildUnsuccessfulFishingLayout(&layout->transform());
  layout->AddComponent<UnsuccessfulFishingPopupInstaller>()->_unsuccessfulFishingController = view;
  return layout;
}

// Has to run before either address is loaded, because this is what connects the addresses to their
// builders. It hands over functions, not finished layouts.
void RegisterResultScreensLayouts() {
  platform::assets::Addressables::RegisterTemplate(SuccessfulFishingLayoutAddress, &MakeSuccessfulFishingLayout);
  platform::assets::Addressables::RegisterTemplate(UnsuccessfulFishingLayoutAddress, &MakeUnsuccessfulFishingLayout);
}

// Without the remap a clone's installer would go on binding the template's view in place of the
// clone's own.
void SuccessfulFishingPopupInstaller::OnCloned(const engine::CloneMap& map) {
  map.Remap(_successfulFishingController);
}

void SuccessfulFishingPopupInstaller::InstallBindings() {
  auto& container = Container();
  const auto view =
      Quellbay::Utils::Filled(_successfulFishingController, "SuccessfulFishingPopupInstaller", "_successfulFishingController");
  // The view already exists in the layout, so the binding runs a method that injects and returns
  // it and creates nothing. AsSingle keeps one result, so later resolves do not construct the
  // movers and inject the view again.
  container.Bind<SuccessfulFishingController>()
      .FromMethod([view](platform::di::InjectContext& context) {
        // Runs when the view is resolved, not when bindings are installed, so services bound after
        // this installer can still be found. The movers are ready before the view's own injection.
        ConstructMovers(*context.Container, *view);
        return Quellbay::Utils::Injected(*context.Container, view);
      })
      .AsSingle();
  // Resolves through the binding above, so asking for the interface and asking for the view give
  // the same injected object.
  container.Bind<fishing::SuccessfulFishingController>().To<SuccessfulFishingController>().FromResolve();
  // Bound only if set, so whoever uses the rotator must allow for its absence.
  if (_fishPresentationRotator) container.Bind<fishing::FishPresentationRotator>().FromInstance(_fishPresentationRotator);
}


void UnsuccessfulFishingPopupInstaller::OnCloned(const engine::CloneMap& map) { map.Remap(_unsuccessfulFishingController); }

void UnsuccessfulFishingPopupInstaller::InstallBindings() {
  auto& container = Container();
  const auto view = Quellbay::Utils::Filled(_unsuccessfulFishingController, "UnsuccessfulFishingPopupInstaller",
                                            "_unsuccessfulFishingController");
  // This screen has no movers, so the method has nothing to prepare before the injection.
  container.Bind<UnsuccessfulFishingController>()
      .FromMethod([view](platform::di::InjectContext& context) { return Quellbay::Utils::Injected(*context.Container, view); })
      .AsSingle();
  container.Bind<fishing::UnsuccessfulFishingController>().To<UnsuccessfulFishingController>().FromResolve();
}

}  // namespace game::features::reward_screens
