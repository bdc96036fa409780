/*
 * Builds three object trees of the fishing screen in code: the hub, the result banner and the
 * current lure card. Each Build function makes a root, switches it off and only then adds the
 * controller, whose fields are filled with the parts as they are created. Children are made
 * through UiObject, so all of them carry a RectTransform. Clips whose end matters hold an event
 * placed exactly at their length, and that event is how an animation tells its owner it has
 * finished.
 */
#include "game/fishing/hud/hud_layouts.h"

#include <string>

#include "game/fishing/hud/current_lure_card.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/fishing_result.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

namespace {

using platform::engine::GameObject;
using platform::engine::Transform;

// The RectTransform is added here rather than by the callers, because later code looks it up on
// the finished object, as the hub does for its start button.
std::shared_ptr<GameObject> UiObject(const std::string& name, Transform* parent) {
  auto object = GameObject::Create(name, parent);
  object->AddComponent<platform::engine::RectTransform>();
  return object;
}

// Hands back the component, not the object; callers reach the object again through the button's
// transform() or gameObject() to hang children or more components on it.
std::shared_ptr<platform::ui::Button> ButtonOn(const std::string& name, Transform* parent) {
  return UiObject(name, parent)->AddComponent<platform::ui::Button>();
}

// An animator whose "Show" clip ends with the "OnComplete" event of the
// object's animation events.
std::shared_ptr<Quellbay::Utils::AnimationEvents> ShowAnimation(GameObject& object) {
  // An animator already on the object is reused: the start button brings its own, which then gets
  // the "Show" clip, while the regular group has none and gets a new one here.
  auto animator = object.GetComponent<platform::ui::Animator>();
  if (!animator) animator = object.AddComponent<platform::ui::Animator>();
  platform::ui::Animator::Clip show;
  // Length and event time come from the same constant, 0.25 seconds, so the event stays at the
  // clip's end when the constant is changed.
  show.length = HubShowClipLength;
  show.events.push_back({HubShowClipLength, "OnComplete"});
  animator->SetClip("Show", show);
  return object.AddComponent<Quellbay::Utils::AnimationEvents>();
}

}  // namespace

std::shared_ptr<FishingGameInterfaceController> BuildFishingGameInterface(Transform* parent) {
  auto root = UiObject("FishingGameInterface", parent);
  // Switched off before the hub is added, and still off on return: the caller sets the remaining
  // parts and then activates the object.
  root->SetActive(false);
  auto hub = root->AddComponent<FishingGameInterfaceController>();
  LayOutFishingGameInterface(*hub);
  return hub;
}

// Works on the object the hub already sits on and leaves its active state alone. Every call
// creates new children and components, so it is meant to run once for a hub.
void LayOutFishingGameInterface(FishingGameInterfaceController& view) {
  auto* root = &view.gameObject();
  auto* at = &root->transform();
  auto* hub = &view;
  hub->_mainScreenAnimator = root->AddComponent<platform::ui::Animator>();
  hub->_mainScreenAnimator->AddState("Shown");
  hub->_animationEventsAggregator = root->AddComponent<Quellbay::Utils::AnimationEventsAggregator>();

  auto regular = UiObject("RegularGameUI", at);
  hub->_regularGameUIParent = regular;
  auto* group = &regular->transform();
  hub->_luresButton = ButtonOn("LuresButton", group);
  hub->_luresButtonFade = UiObject("Fade", &hub->_luresButton->transform());
  hub->_luresButtonFade->SetActive(false);
  auto lureCard = UiObject("CurrentLureCard", &hub->_luresButton->transform());
  hub->_lureCardCanvasGroup = lureCard->AddComponent<platform::ui::CanvasGroup>();
  // Only the canvas group component is disabled; the card's object itself stays active.
  hub->_lureCardCanvasGroup->SetEnabled(false);
  hub->_shopButton = ButtonOn("ShopButton", group);
  hub->_offerButton = ButtonOn("OfferButton", group);
  hub->_freeChestButton = ButtonOn("FreeChestButton", group);
  hub->_duelsButton = ButtonOn("DuelsButton", group);
  hub->_masterDuelsButton = ButtonOn("MasterDuelsButton", group);
  hub->_settingsButton = ButtonOn("SettingsButton", group);
  hub->_locationsButton = ButtonOn("LocationsButton", group);
  hub->_locationButtonAnimator = hub->_locationsButton->AddComponent<platform::ui::Animator>();
  hub->_locationText = UiObject("LocationName", &hub->_locationsButton->transform())->AddComponent<platform::ui::Text>();
  hub->_dailyChallengeBadgeButton = ButtonOn("DailyChallengeBadgeButton", group);
  hub->_collectionsButton = ButtonOn("CollectionsButton", group);
  hub->_championshipsButton = ButtonOn("ChampionshipsButton", group);
  // A child of the root beside the regular group, not inside it, so switching that group off does
  // not take the shadow with it.
  hub->_overlayShadowGameUI = UiObject("OverlayShadow", at);

  auto container = UiObject("StartFishingButtonContainer", at);
  // Only the container is off. The button inside keeps its own active flag, so activating the
  // container is enough to bring it up.
  container->SetActive(false);
  hub->_startFishingButtonContainerWithAnimator = container;
  hub->_startFishingButton = ButtonOn("StartFishingButton", &container->transform());
  hub->_fishingButtonRectTransform = hub->_startFishingButton->gameObject().GetComponent<platform::engine::RectTransform>();
  // Has to exist before ShowAnimation is called for this button below. In the opposite order
  // ShowAnimation would add an animator of its own, and the "Show" clip would sit on a different
  // one than this field holds.
  hub->_startFishingButtonAnimator = hub->_startFishingButton->AddComponent<platform::ui::Animator>();
  hub->fishingButtonRegularPos = {0, -420, 0};
  hub->fishingButtonDuelPos = {0, -300, 0};

  // The regular group and the start button report the end of their show.
  hub->_animationEventsAggregator->_animationEvents = {ShowAnimation(*regular), ShowAnimation(hub->_startFishingButton->gameObject())};
}

std::shared_ptr<FishingResultController> BuildFishingResult(Transform* parent) {
  auto root = UiObject("FishingResult", parent);
  root->SetActive(false);
  auto banner = root->AddComponent<FishingResultController>();
  banner->_text = UiObject("Text", &root->transform())->AddComponent<platform::ui::Text>();
  banner->_textVfx = UiObject("TextVfx", &root->transform())->AddComponent<platform::ui::Text>();
  auto animator = root->AddComponent<platform::ui::Animator>();
  platform::ui::Animator::Clip show;
  show.length = FishingResultClipLength;
  // The name is a plain string that nothing here checks, so it has to change together with the
  // handler that receives it.
  show.events.push_back({FishingResultClipLength, "AnimationComplete"});
  animator->SetClip("Show", show);
  return banner;
}

std::shared_ptr<CurrentLureCardView> BuildCurrentLureCard(Transform* parent) {
  auto root = UiObject("CurrentLureCard", parent);
  root->SetActive(false);
  auto card = root->AddComponent<CurrentLureCardView>();
  card->_animator = root->AddComponent<platform::ui::Animator>();
  // The show state gets a default clip without events; of the two states, only hiding reports its
  // end, 0.3 seconds in.
  card->_animator->SetClip(CurrentLureCardView::ShowState, {});
  platform::ui::Animator::Clip hide;
  hide.length = CurrentLureCardHideClipLength;
  hide.events.push_back({CurrentLureCardHideClipLength, "OnHideAnimationEnd"});
  card->_animator->SetClip(CurrentLureCardView::HideState, hide);
  card->_sortingOrderOverrider = root->AddComponent<Quellbay::Utils::SortingOrderOverrider>();
  return card;
}

}  // namespace game::fishing
