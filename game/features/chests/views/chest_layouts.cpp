/*
 * Builds the object trees of the chest strip, the chest slots screen and the chest popups in code,
 * and stores each part in the field of the view that drives it. Small helpers make single parts,
 * the slot builders combine them into items, and the strip, screen and popup builders put those
 * under a root. Child order matters, since a later sibling covers an earlier one. The screen's
 * timings start from built-in defaults, may be replaced from JSON, and are copied into the views
 * during layout. The finished roots are left inactive for their owners to show, and two of the
 * templates are registered by address.
 */
#include "game/features/chests/views/chest_layouts.h"

#include <nlohmann/json.hpp>

#include "game/features/chests/views/chest_popup_controller.h"
#include "game/features/chests/views/chest_slot_view.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/features/chests/views/segmented_radial_progress_bar.h"
#include "game/ui/chest_contents/chest_contents_views.h"
#include "game/ui/popup_service.h"
#include "game/ui/popups/positioned_popup.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/game_utils/scene_components.h"
#include "game/features/chests/views/layout_parts.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::chests {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;
using layout::PartOn;
using layout::TunedValue;
using layout::UiObject;

// A button with its label on a child.
std::shared_ptr<widgets::Button> LabelledButton(const std::string& name, Transform* parent,
                                                std::shared_ptr<widgets::Text>* label = nullptr) {
  // The label is handed back only when the caller passes a place for it; otherwise the text is
  // still made, but the caller gets no pointer to it.
  auto button = PartOn<widgets::Button>(name, parent);
  auto text = PartOn<widgets::Text>("Label", &button->transform());
  if (label) *label = std::move(text);
  return button;
}

// A graphic coloured with the others of its group.
std::shared_ptr<ui::ColorSharedGraphics> ColouredGlow(GameObject& glow) {
  // The group component and its image share the glow object, so switching that object on or off
  // takes both along.
  auto graphics = glow.AddComponent<ui::ColorSharedGraphics>();
  graphics->_graphics.push_back(glow.AddComponent<widgets::Image>());
  return graphics;
}

// An animator whose show clip ends with the "OnComplete" event of the
// object's animation events.
std::shared_ptr<Quellbay::Utils::AnimationEvents> ShowAnimation(GameObject& object, float length) {
  auto animator = object.AddComponent<widgets::Animator>();
  widgets::Animator::Clip show;
  show.length = length;
  // The event sits at the clip's very end: with a length of 0.5 it is due at 0.5 s, as the
  // animator goes on to "Shown". That state is added below without a clip, so the animator rests
  // there.
  show.events.push_back({length, "OnComplete"});
  show.next = "Shown";
  animator->SetClip("Show", show);
  animator->AddState("Shown");
  return object.AddComponent<Quellbay::Utils::AnimationEvents>();
}

// Makes one hole object per mark, named Mark0 upwards, after the fill so that they lie over it. A
// count of zero or less gives a bar without marks. No position or angle is set for them here.
std::shared_ptr<SegmentedRadialProgressBar> RadialBar(const std::string& name, Transform* parent, int32_t marks) {
  auto bar = PartOn<SegmentedRadialProgressBar>(name, parent);
  bar->_fill = PartOn<widgets::Image>("Fill", &bar->transform());
  bar->_fill->type = widgets::ImageType::Filled;
  for (int32_t i = 0; i < marks; ++i) bar->_holes.push_back(UiObject("Mark" + std::to_string(i), &bar->transform()));
  return bar;
}

// The controller, the button and its animator share one object, while the disabled look is a child
// that starts hidden and can be switched on its own.
std::shared_ptr<ChestOpenButtonController> OpenButton(const std::string& name, Transform* parent) {
  auto object = UiObject(name, parent);
  auto button = object->AddComponent<ChestOpenButtonController>();
  button->_button = object->AddComponent<widgets::Button>();
  button->_animator = object->AddComponent<widgets::Animator>();
  button->_disabledState = UiObject("Disabled", &object->transform(), false);
  button->_text = PartOn<widgets::Text>("Label", &object->transform());
  return button;
}

}  // namespace

// Starts from the struct's defaults and overrides them key by key. Input that is not an object,
// such as null or an array, returns the defaults untouched. Each TunedValue call passes the
// field's current value as the fallback.
ChestSlotsScreenTuning ChestSlotsScreenTuning::FromJson(const nlohmann::json& values) {
  ChestSlotsScreenTuning tuning;
  if (!values.is_object()) return tuning;
  tuning.ShakeAnimDelay = TunedValue(values, "_shakeAnimDelay", tuning.ShakeAnimDelay);
  tuning.SlotShakeAnimDelay = TunedValue(values, "_slotShakeAnimDelay", tuning.SlotShakeAnimDelay);
  tuning.HintDuration = TunedValue(values, "_hintDuration", tuning.HintDuration);
  tuning.HintShowDuration = TunedValue(values, "_hintShowDuration", tuning.HintShowDuration);
  tuning.ReturnAnimDuration = TunedValue(values, "_returnAnimDuration", tuning.ReturnAnimDuration);
  tuning.ShowClipLength = TunedValue(values, "_showClipLength", tuning.ShowClipLength);
  // DesignerValue is given no fallback here, so the key is checked first and the default count
  // stays when it is absent.
  if (values.contains("_progressMarks")) tuning.ProgressMarks = platform::assets::DesignerValue<int32_t>(values, "_progressMarks");
  return tuning;
}

// The icon sits on a child, which leaves the picture's own object free to carry animators; the
// slot layouts add theirs there.
std::shared_ptr<ChestSpriteController> BuildChestPicture(const std::string& name, Transform* parent) {
  auto picture = PartOn<ChestSpriteController>(name, parent);
  picture->_chestIcon = PartOn<widgets::Image>("Icon", &picture->transform());
  return picture;
}

// Fills an item that already exists, so the strip's plain items and the screen's ChestSlotView
// items get the same base parts. The state objects and the timer start hidden.
void LayOutChestSlotItem(ChestSlotViewController& item, int32_t slotId) {
  auto& root = item.gameObject();
  // A rectangle replaces the object's transform: it comes first.
  if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
  // Taken only once the rectangle is in place, because a pointer fetched earlier would refer to
  // the transform that was replaced.
  auto* at = &root.transform();
  root.GetComponent<engine::RectTransform>()->SetSizeDelta({ChestStripItemWidth, ChestStripItemHeight});
  item._slotId = slotId;
  item._button = root.AddComponent<widgets::Button>();
  item._uiShiny = root.AddComponent<ui::UiShiny>();
  item._emptyChest = UiObject("Empty", at, false);
  item._shiningChest = UiObject("Shining", at, false);
  item._shiningChestAnimation = UiObject("ShiningAnimation", at, false);
  item._chestSpriteController = BuildChestPicture("ChestPicture", at);
  item._iconAnimator = item._chestSpriteController->gameObject().AddComponent<widgets::Animator>();
  // Starts disabled, so code that wants the icon animated has to enable it first.
  item._iconAnimator->SetEnabled(false);
  // This is the icon's own rectangle, not the picture's: moving it leaves the picture's object
  // where it is.
  item.IconTransform = item._chestSpriteController->_chestIcon->gameObject().GetComponent<engine::RectTransform>();
  item._timerObject = UiObject("Timer", at, false);
  item._timerText = PartOn<widgets::Text>("Text", &item._timerObject->transform());
}

// The item is created inactive and laid out before the caller switches it on, so nothing that runs
// on activation meets unset fields.
std::shared_ptr<ChestSlotViewController> BuildChestStripItem(int32_t slotId, Transform* parent) {
  auto item = UiObject("ChestSlot" + std::to_string(slotId), parent, false)->AddComponent<ChestSlotViewController>();
  LayOutChestSlotItem(*item, slotId);
  return item;
}

// Adds to the base item the parts that only the full screen has, such as glows, action buttons and
// a hint. The base layout must run first, since the lines below use its picture controller.
std::shared_ptr<ChestSlotView> BuildChestSlotView(int32_t slotId, Transform* parent, const ChestSlotsScreenTuning& tuning) {
  auto item = UiObject("ChestSlot" + std::to_string(slotId), parent, false)->AddComponent<ChestSlotView>();
  LayOutChestSlotItem(*item, slotId);
  auto* at = &item->transform();
  item->_readyToOpenGlowObject = UiObject("ReadyGlow", at, false);
  item->_chestGlowColorSharedGraphics = ColouredGlow(*item->_readyToOpenGlowObject);
  item->_availableGlowObject = UiObject("AvailableGlow", at, false);
  item->_chestSimpleGlowColorSharedGraphics = ColouredGlow(*item->_availableGlowObject);
  // A second animator on the picture's object, beside _iconAnimator. That one starts disabled, so
  // the two do not both drive the picture from the start.
  item->_chestAnimator = item->_chestSpriteController->gameObject().AddComponent<widgets::Animator>();
  // The reflection has its own controller and icon image, so it does not follow the main picture
  // by itself.
  item->_chestReflectionSpriteController = BuildChestPicture("Reflection", at);
  item->_timerInactiveObject = UiObject("TimerInactive", at, false);
  item->_timerInactiveText = PartOn<widgets::Text>("Text", &item->_timerInactiveObject->transform());
  item->_redDotObject = UiObject("RedDot", at, false);
  item->_duelButton = LabelledButton("Duel", at);
  item->_claimButton = LabelledButton("Claim", at);
  item->_tapToOpenButton = LabelledButton("TapToOpen", at);
  item->_claimPriceButton = LabelledButton("ClaimPrice", at, &item->_claimPriceText);
  // LabelledButton makes active buttons, so these four are hidden here. A further button that
  // should start hidden has to join this list.
  for (const auto& button : {item->_duelButton, item->_claimButton, item->_tapToOpenButton, item->_claimPriceButton})
    button->gameObject().SetActive(false);
  item->_hintAnimator = PartOn<widgets::Animator>("Hint", at);
  item->_hintMessage = PartOn<widgets::Text>("Message", &item->_hintAnimator->transform());
  item->_hintShowDuration = tuning.HintShowDuration;
  item->_shakeAnimDelay = tuning.SlotShakeAnimDelay;
  return item;
}

std::shared_ptr<ChestsSlotsViewController> BuildChestsSlotsStrip(Transform* parent) {
  auto root = UiObject("ChestsSlots", parent, false);
  auto strip = root->AddComponent<ChestsSlotsViewController>();
  strip->_holder = UiObject("Holder", &root->transform())->GetComponent<engine::RectTransform>();
  // Exactly as wide as the items side by side, without gaps: four items 100 wide, for example,
  // would give 400.
  strip->_holder->SetSizeDelta({ChestStripItemWidth * ChestSlotItemsCount, ChestStripItemHeight});
  for (int32_t slotId = 0; slotId < ChestSlotItemsCount; ++slotId) {
    auto item = BuildChestStripItem(slotId, strip->_holder.get());
    item->gameObject().SetActive(true);
    // Items are added in slot order, so the index in _controllers equals the slot id. The code
    // below relies on this when it takes front() as slot 0, the accumulative chest.
    strip->_controllers.push_back(item);
  }
  // The accumulative chest's progress rings its item.
  auto* accumulative = &strip->_controllers.front()->transform();
  // The strip receives no tuning, so the number of marks is the default one; a "_progressMarks"
  // value given to the screen does not change it. As a child of the first item, the bar is hidden
  // whenever that item is.
  strip->_accumulativeProgressBar = RadialBar("AccumulativeProgress", accumulative, ChestSlotsScreenTuning{}.ProgressMarks);
  strip->_accumulativeText = PartOn<widgets::Text>("AccumulativeCount", accumulative);
  strip->_openChestSlotsScreenButton = PartOn<widgets::Button>("OpenChestSlotsScreenButton", &root->transform());
  return strip;
}

// Fills a screen component that already sits on an object. The order of the calls sets what covers
// what, from the background up to the blocker, so a new part has to be inserted at the right
// depth.
void LayOutChestSlotsScreen(ChestSlotsView& screen, const ChestSlotsScreenTuning& tuning) {
  auto& root = screen.gameObject();
  if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
  auto* at = &root.transform();
  screen._showAnimationEvents = ShowAnimation(root, tuning.ShowClipLength);
  UiObject("Background", at);
  screen._closeButton = PartOn<widgets::Button>("CloseButton", at);
  screen._holder = UiObject("Slots", at)->GetComponent<engine::RectTransform>();
  for (int32_t slotId = 0; slotId < ChestSlotItemsCount; ++slotId) {
    auto item = BuildChestSlotView(slotId, screen._holder.get(), tuning);
    item->gameObject().SetActive(true);
    screen._controllers.push_back(item);
  }
  // Between the accumulative chest and the timed slots.
  screen._divider = engine::SharedOf(UiObject("Divider", at)->transform());
  // Here the bar hangs on the screen itself instead of on the first item as in the strip, and its
  // marks follow the tuning.
  screen._accumulativeProgressBar = RadialBar("AccumulativeProgress", at, tuning.ProgressMarks);
  screen._accumulativeText = PartOn<widgets::Text>("AccumulativeCount", at);
  screen._duelButton = LabelledButton("DuelButton", at);
  screen._duelHintAnimator = PartOn<widgets::Animator>("DuelHint", &screen._duelButton->transform());
  // Two states without clips, joined by two triggers: AnimPlayDuelHint leads from "Idle" to
  // "Playing" and AnimStopDuelHint leads back, so the hint plays until it is told to stop.
  screen._duelHintAnimator->AddState("Idle");
  screen._duelHintAnimator->AddState("Playing");
  screen._duelHintAnimator->AddTransition("Idle", "Playing", ChestSlotsView::AnimPlayDuelHint);
  screen._duelHintAnimator->AddTransition("Playing", "Idle", ChestSlotsView::AnimStopDuelHint);
  screen._hintObject = UiObject("AccumulativeHint", at, false);
  auto background = UiObject("Background", &screen._hintObject->transform());
  screen._hintBackground = engine::SharedOf(background->transform());
  // The message is a child of the hint's background, so moving _hintBackground carries the text
  // along.
  screen._hintMessage = PartOn<widgets::Text>("Message", &background->transform());
  // Last, so that it covers everything else.
  screen._screenBlocker = UiObject("ScreenBlocker", at, false);
  screen._hintDuration = tuning.HintDuration;
  screen._returnAnimDuration = tuning.ReturnAnimDuration;
  // This delay is the screen's own. The slots' field of the same name was filled from
  // SlotShakeAnimDelay in BuildChestSlotView, so the two can be tuned apart.
  screen._shakeAnimDelay = tuning.ShakeAnimDelay;
}

std::shared_ptr<GameObject> MakeChestSlotsScreenTemplate(const ChestSlotsScreenTuning& tuning) {
  auto root = GameObject::CreateTemplate("ChestSlotsScreen");
  // Added ahead of the view because it replaces the transform; the layout then finds it and adds
  // no second one.
  root->AddComponent<engine::RectTransform>();
  LayOutChestSlotsScreen(*root->AddComponent<ChestSlotsView>(), tuning);
  root->SetActive(false);
  return root;
}

// Shortcut for the default contents layout; the popup is otherwise the same.
std::shared_ptr<ChestPopupController> BuildChestPopup(Transform* parent, float closeClipLength) {
  return BuildChestPopup(parent, closeClipLength, ui::ShopChestContentsLayout{});
}

std::shared_ptr<ChestPopupController> BuildChestPopup(Transform* parent, float closeClipLength,
                                                      const ui::ShopChestContentsLayout& contents) {
  auto root = UiObject("ChestPopup", parent, false);
  auto* at = &root->transform();
  auto popup = root->AddComponent<ChestPopupController>();
  popup->_animator = root->AddComponent<widgets::Animator>();
  popup->_animator->AddState("Shown");
  // With a length of 0.25, the close clip lasts 0.25 s and CloseTrigger leads into it from
  // "Shown". With zero or less, neither clip nor transition is made, so the trigger has no way out
  // of "Shown".
  if (closeClipLength > 0) {
    widgets::Animator::Clip close;
    close.length = closeClipLength;
    popup->_animator->SetClip(ChestPopupController::CloseClipName, close);
    popup->_animator->AddTransition("Shown", ChestPopupController::CloseClipName, ChestPopupController::CloseTrigger);
  }
  // Made before the window, so it lies behind it. The window has a close button of its own.
  popup->_backgroundCloseButton = PartOn<widgets::Button>("BackgroundClose", at);
  popup->_backgroundCloseButton->gameObject().AddComponent<widgets::Image>();
  auto* window = &UiObject("Window", at)->transform();
  popup->_headerText = PartOn<widgets::Text>("Header", window);
  popup->_closeButton = PartOn<widgets::Button>("CloseButton", window);
  popup->_glowContainer = UiObject("Glow", window);
  popup->_chestSpriteController = BuildChestPicture("ChestPicture", window);
  popup->_descriptionText = PartOn<widgets::Text>("Description", window);
  // The contents argument affects this part alone.
  popup->_chestContents = ui::BuildShopChestContents(window, contents);
  popup->_timerLabel = PartOn<widgets::Text>("TimerLabel", window);
  popup->_timerText = PartOn<widgets::Text>("Timer", window);
  popup->_openButton = OpenButton("OpenButton", window);
  popup->_plusButton = PartOn<widgets::Button>("PlusButton", window);
  // Made by the same helper as the open button, so it has its own animator, label and disabled
  // look.
  popup->_adAccelerateButton = OpenButton("AdSpeedUpButton", window);
  popup->_overflowChestHint = UiObject("OverflowHint", window, false);
  // A child of the root and not of the window, and made last, so that once switched on it covers
  // the background button and the whole window.
  popup->_inputBlocker = UiObject("InputBlocker", at, false);
  return popup;
}

std::shared_ptr<GameObject> MakeChestPositionedPopupTemplate() {
  auto root = GameObject::CreateTemplate("ChestPositionedPopup");
  root->AddComponent<engine::RectTransform>();
  auto popup = root->AddComponent<ChestPositionedPopupController>();
  // Must come first: the next lines reach into the _back and _window it sets up. The back object
  // is expected to carry its button already, as none is added here.
  popup->_positionController = ui::LayOutPopupPosition(*root);
  popup->_backgroundButton = popup->_positionController->_back->GetComponent<widgets::Button>();
  popup->_chestSpriteController = BuildChestPicture("ChestPicture", &popup->_positionController->_window->transform());
  root->SetActive(false);
  return root;
}

// Registers builder functions, not finished objects. The popup from BuildChestPopup is not among
// them: only the slots screen and the positioned popup get an address here.
void RegisterChestPopupTemplates() {
  // The contents view the details popup shows is placed by the shop's windows too.
  ui::RegisterShopChestContentsTemplate();
  platform::assets::Addressables::RegisterTemplate(
      ui::PopupTemplateAddress("ChestSlotsScreen"),
      [](const nlohmann::json& values) { return MakeChestSlotsScreenTemplate(ChestSlotsScreenTuning::FromJson(values)); });
  // The positioned popup has no tuned values, so its builder ignores the JSON it is handed.
  platform::assets::Addressables::RegisterTemplate(ui::PopupTemplateAddress("ChestPositionedPopup"),
                                                   [](const nlohmann::json&) { return MakeChestPositionedPopupTemplate(); });
}

}  // namespace game::features::chests
