/*
 * Builds the object trees of the main screen's bars in code: the level bar, the player info, the
 * stars bar and the resources group that holds them beside the currencies. The Build functions
 * share one order: create an inactive root, let the helpers add components and fill in their
 * references, then activate the root. The helpers ending in On work on an object they are given,
 * so the same part can stand alone or inside the group. Animators are set up here too, and the
 * event names in their clips are what the components wait for.
 */
#include "game/ui/main_screen/main_screen_layouts.h"

#include <string>

#include "game/ui/main_screen/level_progress_bar.h"
#include "game/ui/main_screen/player_info_controller.h"
#include "game/ui/main_screen/resources_model_view_controller.h"
#include "game/ui/main_screen/stars_bar.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;

std::shared_ptr<GameObject> Part(const std::string& name, Transform* parent, engine::Vector2 at = {}, engine::Vector2 size = {100, 100}) {
  auto object = GameObject::Create(name, parent);
  auto rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return object;
}

// Takes no size, so these parts have Part's default of 100 by 100; one that needs another size
// goes through Part itself.
template <class T>
std::shared_ptr<T> PartWith(const std::string& name, Transform* parent, engine::Vector2 at = {}) {
  return Part(name, parent, at)->AddComponent<T>();
}

std::shared_ptr<widgets::Button> ButtonPart(const std::string& name, Transform* parent, engine::Vector2 at) {
  auto object = Part(name, parent, at, {64, 64});
  auto button = object->AddComponent<widgets::Button>();
  // The image is added to the same object and made the button's target graphic, so the button's
  // states show on it.
  button->targetGraphic = object->AddComponent<widgets::Image>();
  return button;
}

// Idle until `trigger`, then a clip of `length` that fires `event` at its
// end and goes back to idle.
void OneShot(widgets::Animator& animator, const std::string& trigger, float length, const std::string& event) {
  animator.AddState("Idle");
  // The trigger's name is also the name of the state it leads to, which is why SetClip below takes
  // the same string.
  animator.AddTransition("Idle", trigger, trigger);
  widgets::Animator::Clip clip;
  clip.length = length;
  // The event's time is the clip's own length: a clip of 0.5 fires it at 0.5, just before going
  // back to Idle.
  if (!event.empty()) clip.events.push_back({length, event});
  clip.next = "Idle";
  animator.SetClip(trigger, std::move(clip));
}

// Built inactive and switched on at the end, so that every part wakes with
// its references set.
std::shared_ptr<GameObject> Root(const std::string& name, Transform* parent, engine::Vector2 at, engine::Vector2 size) {
  // Inactivity covers the whole tree, so components added to children do not wake either. The
  // caller has to activate the root once the last reference is set.
  auto root = Part(name, parent, at, size);
  root->SetActive(false);
  return root;
}

// The object must be inactive in the scene when it comes here. The bar subscribes to _vfx in
// Awake, and _vfx is assigned last; on an active object Awake would find none, and the end of a
// level-up would never reach the bar.
std::shared_ptr<LevelProgressBar> LevelBarOn(GameObject& object, const MainScreenBarsLayout& layout) {
  auto* at = &object.transform();
  auto bar = object.AddComponent<LevelProgressBar>();
  bar->_timeToChangeValue = layout.TimeToChangeValue;
  bar->_fillImage = PartWith<widgets::Image>("Fill", at);
  // The fill amount has an effect only on an image of the Filled type.
  bar->_fillImage->type = widgets::ImageType::Filled;
  bar->_fillImage->SetFillAmount(0);
  bar->_progressText = PartWith<widgets::Text>("Progress", at);
  bar->_infoButton = ButtonPart("InfoButton", at, {180, 0});

  auto effects = Part("Effects", at);
  auto vfx = effects->AddComponent<LevelProgressBarVFX>();
  auto levelUp = Part("LevelUp", &effects->transform());
  vfx->_levelUpEffect = levelUp->AddComponent<LevelUpEffectController>();
  vfx->_levelUpEffect->_animator = levelUp->AddComponent<widgets::Animator>();
  // The event must carry exactly this name, since OnAnimationEvent compares it with
  // AnimationEndedEvent. With another name the effect would play, but the bar would neither start
  // again from empty nor report the level-up.
  OneShot(*vfx->_levelUpEffect->_animator, LevelUpEffectController::FullProgressTrigger, layout.LevelUpClipLength,
          BaseProgressBarEffectController::AnimationEndedEvent);
  auto twinkle = Part("Twinkle", &effects->transform());
  vfx->_experienceEffect = twinkle->AddComponent<ExperienceEffectController>();
  auto& twinkleAnimator = *(vfx->_experienceEffect->_animator = twinkle->AddComponent<widgets::Animator>());
  twinkleAnimator.AddState("Idle");
  // Unlike a OneShot, the twinkle has no clip that leads back to Idle: it goes on until the bar's
  // fill is complete and StopExperience sets the stop trigger.
  twinkleAnimator.AddTransition("Idle", ExperienceEffectController::TwinkleTrigger, ExperienceEffectController::TwinkleTrigger);
  twinkleAnimator.AddTransition(ExperienceEffectController::TwinkleTrigger, "Idle", ExperienceEffectController::_stopTrigger);
  // A stop with nothing playing is used up, not kept for the next twinkle.
  twinkleAnimator.AddTransition("Idle", "Idle", ExperienceEffectController::_stopTrigger);
  bar->_vfx = vfx;
  return bar;
}

std::shared_ptr<PlayerInfoController> PlayerInfoOn(GameObject& object, const MainScreenBarsLayout& layout) {
  auto* at = &object.transform();
  auto info = object.AddComponent<PlayerInfoController>();
  auto avatar = Part("Avatar", at, {-160, 0}, {96, 96});
  info->_avatar = avatar->AddComponent<widgets::Image>();
  info->_avatarButton = avatar->AddComponent<widgets::Button>();
  // The avatar picture doubles as the button's graphic, so the picture itself is what the player
  // presses.
  info->_avatarButton->targetGraphic = info->_avatar;
  info->_nameText = PartWith<widgets::Text>("Name", at, {0, 30});
  auto rank = Part("Rank", at, {-90, -30});
  info->_rankText = rank->AddComponent<widgets::Text>();
  // A child of Rank, so its offset of -30 is measured from the rank text and it moves along with
  // it.
  info->_rankIcon = Part("RankIcon", &rank->transform(), {-30, 0}, {40, 40})->GetComponent<engine::RectTransform>();
  // The bar is one more object in this tree, still asleep with the rest until the caller activates
  // the root.
  info->_progressBar = LevelBarOn(*Part("LevelBar", at, {40, -30}, {240, 30}), layout);
  return info;
}

std::shared_ptr<StarsBar> StarsBarOn(GameObject& object, const MainScreenBarsLayout& layout) {
  auto* at = &object.transform();
  auto stars = object.AddComponent<StarsBar>();
  stars->_progressLabel = PartWith<widgets::Text>("Progress", at);
  stars->StartIconRect = Part("StarIcon", at, {-60, 0}, {48, 48})->GetComponent<engine::RectTransform>();
  stars->_revealRewardButton = ButtonPart("RevealRewardButton", at, {0, -60});
  stars->_infoButton = ButtonPart("InfoButton", at, {60, 0});
  stars->_collisionEffect = Part("CollisionEffect", at);
  stars->_collisionEffect->SetActive(false);
  // The reward stars play on the bar's own object, where the bar hears
  // their explosion.
  auto animator = object.AddComponent<widgets::Animator>();
  animator->AddState("Idle");
  animator->AddState("Shown");
  animator->AddState("Shaking");
  // Stars go from Idle to Shown and from there to Shaking; the show trigger also brings them back
  // from Shaking to Shown.
  animator->AddTransition("Idle", "Shown", StarsBar::ShowStarTrigger);
  animator->AddTransition("Shown", "Shaking", StarsBar::EndlessShaking);
  animator->AddTransition("Shaking", "Shown", StarsBar::ShowStarTrigger);
  // A reveal can start from Shown or Shaking. Idle has no transition for it, so stars that have
  // not been shown cannot be revealed.
  animator->AddTransition("Shown", StarsBar::RevealRewardTrigger, StarsBar::RevealRewardTrigger);
  animator->AddTransition("Shaking", StarsBar::RevealRewardTrigger, StarsBar::RevealRewardTrigger);
  // RevealExploded is timed at the clip's full length, so the explosion is heard when the reveal
  // ends; then the animator is back in Idle for the next reward.
  animator->SetClip(StarsBar::RevealRewardTrigger, {layout.RevealClipLength, {{layout.RevealClipLength, "RevealExploded"}}, {}, "Idle"});
  stars->_rewardStarsAnimator = animator;
  return stars;
}

// Returns the layout group and hands out the icon, the amount and the plus button through the
// references. The caller passes the controller's own fields, which are overwritten, so one helper
// serves both currencies.
std::shared_ptr<widgets::LayoutGroup> CurrencyLayout(const std::string& name, Transform* parent, engine::Vector2 at,
                                                     std::shared_ptr<engine::RectTransform>& icon,
                                                     std::shared_ptr<widgets::Text>& amount,
                                                     std::shared_ptr<widgets::Button>& plus) {
  auto object = Part(name, parent, at, {260, 64});
  auto group = object->AddComponent<widgets::HorizontalLayoutGroup>();
  auto* inside = &object->transform();
  icon = Part("Icon", inside, {-100, 0}, {56, 56})->GetComponent<engine::RectTransform>();
  amount = PartWith<widgets::Text>("Amount", inside);
  plus = ButtonPart("PlusButton", inside, {100, 0});
  return group;
}

}  // namespace

std::shared_ptr<LevelProgressBar> BuildLevelProgressBar(Transform& parent, const MainScreenBarsLayout& layout) {
  auto root = Root("LevelBar", &parent, {}, {240, 30});
  auto bar = LevelBarOn(*root, layout);
  root->SetActive(true);
  return bar;
}

std::shared_ptr<PlayerInfoController> BuildPlayerInfo(Transform& parent, const MainScreenBarsLayout& layout) {
  auto root = Root("PlayerInfo", &parent, {}, {420, 120});
  auto info = PlayerInfoOn(*root, layout);
  root->SetActive(true);
  return info;
}

std::shared_ptr<StarsBar> BuildStarsBar(Transform& parent, const MainScreenBarsLayout& layout) {
  auto root = Root("StarsBar", &parent, {}, {200, 64});
  auto stars = StarsBarOn(*root, layout);
  root->SetActive(true);
  return stars;
}

std::shared_ptr<ResourcesModelViewController> BuildResourcesGroup(Transform* parent, const MainScreenBarsLayout& layout) {
  auto root = Root("ResourcesGroup", parent, {0, -80}, {1080, 160});
  auto* at = &root->transform();
  auto bar = root->AddComponent<ResourcesModelViewController>();
  bar->_canvasGroup = root->AddComponent<widgets::CanvasGroup>();
  // Set while the root is still inactive, so the value is in place at the first enable.
  bar->_updateStarsOnEnable = layout.UpdateStarsOnEnable;

  bar->_softCurrencyLayout = CurrencyLayout("SoftCurrencyLayout", at, {80, 0}, bar->_softCurrencyIcon, bar->_softCurrency,
                                            bar->_softCurrencyPlusButton);
  bar->_hardCurrencyLayout = CurrencyLayout("HardCurrencyLayout", at, {360, 0}, bar->_hardCurrencyIcon, bar->_hardCurrency,
                                            bar->_hardCurrencyPlusButton);

  bar->_avatarsRoot = Part("Avatars", at, {-300, 0}, {420, 120});
  // The one avatar variant built here. It has a player info of its own, with its own level bar, so
  // a further variant would need its own entry in _avatars.
  auto variant = Part("Default", &bar->_avatarsRoot->transform(), {}, {420, 120});
  ResourcesModelViewController::Avatar avatar;
  avatar.AvatarType = AvatarTypes::Default;
  avatar.Root = variant;
  avatar.PlayerInfo = PlayerInfoOn(*variant, layout);
  // Added beside the parts made by PlayerInfoOn, directly under the variant, so it is shown and
  // hidden with the variant.
  avatar.LevelIcon = Part("LevelIcon", &variant->transform(), {-60, -30}, {40, 40})->GetComponent<engine::RectTransform>();
  bar->_avatars.push_back(std::move(avatar));

  // The stars bar gets an animator on its own object, apart from the root's animator, so a reveal
  // and the show or hide of the group run independently.
  bar->_starsBar = StarsBarOn(*Part("StarsBar", at, {300, -70}, {200, 64}), layout);

  // Each activation replays the show; its end reports the bar shown.
  auto animator = root->AddComponent<widgets::Animator>();
  animator->SetClip("Show", {layout.ShowClipLength, {{layout.ShowClipLength, "OnShowAnimationComplete"}}, {}, "Shown"});
  animator->AddState("Shown");
  // Hiding may start while the show is still running. The show's event sits at the very end of its
  // clip, so a show cut off this way does not report completion.
  animator->AddTransition("Show", "Hide", ResourcesModelViewController::_animHide);
  animator->AddTransition("Shown", "Hide", ResourcesModelViewController::_animHide);
  // The end of the clip reports the group hidden. No transition leaves Hidden, so the way back is
  // to deactivate the root and activate it again.
  animator->SetClip("Hide", {layout.HideClipLength, {{layout.HideClipLength, "OnHideAnimationComplete"}}, {}, "Hidden"});
  animator->AddState("Hidden");
  bar->_animator = animator;

  // The whole tree wakes here, with the level bar, stars bar and currency references already set.
  root->SetActive(true);
  return bar;
}

}  // namespace game::ui
