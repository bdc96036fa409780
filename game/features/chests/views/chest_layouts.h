#pragma once
// The chest views as the interface designer lays them out, every part a view
// reads set: the main screen's strip, the chest slots screen with its five
// slot items, the chest details popup and the positioned chest popup. Each
// builder makes its view on an inactive object (a template, or an object
// under `parent`); the services come later, from the container that injects
// the view. The slots screen and the positioned popup are popup templates,
// registered under their popup addresses.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::ui {
struct ShopChestContentsLayout;
}

namespace game::features::chests {

class ChestPopupController;
class ChestSlotView;
class ChestSlotViewController;
class ChestSlotsView;
class ChestSpriteController;
class ChestsSlotsViewController;

// Entry 0, the accumulative chest, and the four timed slots.
inline constexpr int32_t ChestSlotItemsCount = 5;
// The strip fits its holder to the items shown, in item widths.
inline constexpr float ChestStripItemWidth = 150;
inline constexpr float ChestStripItemHeight = 120;
// The details popup's close clip, which the hide waits for.
inline constexpr float ChestPopupCloseClipLength = 0.3f;

// The designer's values of the slots screen; the template's JSON may set any
// of them under its member's name ("_shakeAnimDelay", ...).
struct ChestSlotsScreenTuning {
  float ShakeAnimDelay = 2;
  // The wait of a slot item before its chest jumps.
  float SlotShakeAnimDelay = 0.1f;
  float HintDuration = 1;
  float HintShowDuration = 1;
  float ReturnAnimDuration = 0.5f;
  // The show clip, whose end event reports the screen shown.
  float ShowClipLength = 0.35f;
  // Divider marks of the accumulative chest's radial bar.
  int32_t ProgressMarks = 10;

  // Missing keys keep their defaults; a value of the wrong type is a FormatException.
  static ChestSlotsScreenTuning FromJson(const nlohmann::json& values);
};

// A chest picture: the controller on `name`, its image on a child of its own.
std::shared_ptr<ChestSpriteController> BuildChestPicture(const std::string& name, platform::engine::Transform* parent);

// The strip item's parts on an item made already (of a subclass too).
void LayOutChestSlotItem(ChestSlotViewController& item, int32_t slotId);
std::shared_ptr<ChestSlotViewController> BuildChestStripItem(int32_t slotId, platform::engine::Transform* parent);
// A slots screen item: the strip item's parts and the screen's own.
std::shared_ptr<ChestSlotView> BuildChestSlotView(int32_t slotId, platform::engine::Transform* parent,
                                                  const ChestSlotsScreenTuning& tuning = {});

// The main screen's strip, made directly on the scene's object tree.
std::shared_ptr<ChestsSlotsViewController> BuildChestsSlotsStrip(platform::engine::Transform* parent);

// Lays the slots screen out under the object of a screen already made.
void LayOutChestSlotsScreen(ChestSlotsView& screen, const ChestSlotsScreenTuning& tuning = {});
std::shared_ptr<platform::engine::GameObject> MakeChestSlotsScreenTemplate(const ChestSlotsScreenTuning& tuning = {});

// The details popup, made directly; a close clip of length 0 lays it out without one. Its
// contents view has the designer's item counts unless given others.
std::shared_ptr<ChestPopupController> BuildChestPopup(platform::engine::Transform* parent,
                                                      float closeClipLength = ChestPopupCloseClipLength);
std::shared_ptr<ChestPopupController> BuildChestPopup(platform::engine::Transform* parent, float closeClipLength,
                                                      const ui::ShopChestContentsLayout& contents);

std::shared_ptr<platform::engine::GameObject> MakeChestPositionedPopupTemplate();

// "ChestSlotsScreen" (tuned by its designer values), "ChestPositionedPopup" and the chest contents view.
void RegisterChestPopupTemplates();

}  // namespace game::features::chests
