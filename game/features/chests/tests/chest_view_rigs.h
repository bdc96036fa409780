#pragma once
// The chest views' layouts as their tests reach them: a sprite provider
// whose loads the test finishes one by one, a bar that counts its redraws,
// the parts of a slot item, and the strip, the slots screen and the details
// popup of the layouts. Their bodies are in chest_view_rigs.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/views/chest_layouts.h"
#include "game/features/chests/views/chest_popup_controller.h"
#include "game/features/chests/views/chest_slot_view.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/features/chests/views/chest_slot_view_controller.h"
#include "game/features/chests/views/chest_sprite_controller.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/chest_contents/chest_content_model.h"
#include "game/ui/chest_contents/chest_contents_views.h"
#include "game/ui/widgets/progress_bar.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/engine/transform.h"

namespace game::features::chests::testing {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;

class ControlledSprites final : public ChestSpriteController::SpriteProvider {
 public:
  struct Request {
    da::AssetIdentifier identifier;
    platform::async::TaskCompletionSource<std::shared_ptr<engine::Sprite>> completion;
  };
  platform::async::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(da::AssetIdentifier key) override;
  void Dispose() override {}
  void Finish(size_t index, const std::string& spriteName);
  void Fail(size_t index);
  // A pending load holds its picture, which holds this provider: the test
  // ends every load before it goes.
  void EndAll();
  std::vector<Request> requests;
};

// What every chest view test runs over: the frames, the captured log and
// crash reports, the preferences the localisation reads its language from,
// and pictures the test finishes by hand, all ended at the test's end.
class ChestViewTest : public ::testing::Test {
 protected:
  void TearDown() override {
    sprites->EndAll();
    frames.Step(2);
  }
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  platform::sdk::ScopedCrashReporter crashes;
  std::shared_ptr<ControlledSprites> sprites = std::make_shared<ControlledSprites>();
};

class RecordingProgressBar final : public ui::ProgressBar {
 public:
  using ui::ProgressBar::UpdateVisuals;
  int redraws = 0;
  void UpdateVisuals() override { ++redraws; }
};

std::shared_ptr<services::localisation::LocalisationDataProvider> Localisation();

// Hands the test's sprites to every chest picture of a layout.
void ProvideSprites(engine::GameObject& root, const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites);

// A picture of the layouts, its image on a child object of its own.
std::shared_ptr<ChestSpriteController> MakePicture(std::shared_ptr<ChestSpriteController::SpriteProvider> sprites,
                                                   engine::Transform* parent = nullptr);

player_state::ChestData ChestOf(int32_t id, player_state::ChestState state, std::optional<std::string> spriteId, int32_t secondsLeft);

// The parts of a slot item the layout built, as the tests reach them.
template <class TItem>
struct ItemRig {
  explicit ItemRig(std::shared_ptr<TItem> built)
      : item(std::move(built)),
        root(engine::SharedOf(item->gameObject())),
        timerObject(item->_timerObject),
        shining(item->_shiningChest),
        shiningAnimation(item->_shiningChestAnimation),
        empty(item->_emptyChest),
        button(item->_button),
        timerText(item->_timerText),
        picture(item->_chestSpriteController),
        shiny(item->_uiShiny) {}
  // Layouts are built inactive; the item wakes with its object.
  void Wake() { root->SetActive(true); }

  std::shared_ptr<TItem> item;
  std::shared_ptr<engine::GameObject> root, timerObject, shining, shiningAnimation, empty;
  std::shared_ptr<platform::ui::Button> button;
  std::shared_ptr<platform::ui::Text> timerText;
  std::shared_ptr<ChestSpriteController> picture;
  std::shared_ptr<ui::UiShiny> shiny;
};

// A strip item of the layout, constructed and awake.
struct StripItemRig : ItemRig<ChestSlotViewController> {
  explicit StripItemRig(const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites, int32_t slotId = 1,
                        engine::Transform* parent = nullptr);
};

// Finds the rig of a slot id among rigs listed out of slot order.
template <class TRig>
TRig& SlotRig(std::vector<std::unique_ptr<TRig>>& items, int32_t id) {
  for (auto& item : items)
    if (item->item->SlotId() == id) return *item;
  throw std::out_of_range("slot");
}

// The main screen's strip of the layout, its items listed out of slot order
// as a layout may list them, fitted to `slotsCount` slots, awake.
struct StripRig {
  explicit StripRig(const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites, int32_t slotsCount = 4,
                    const std::vector<int32_t>& ids = {3, 0, 4, 1, 2});
  ItemRig<ChestSlotViewController>& Slot(int32_t id) { return SlotRig(items, id); }

  std::shared_ptr<ChestsSlotsViewController> strip;
  std::shared_ptr<engine::GameObject> stripObject;
  std::vector<std::unique_ptr<ItemRig<ChestSlotViewController>>> items;
};

// A screen item of the layout with the parts the tests reach.
struct ScreenItemRig : ItemRig<ChestSlotView> {
  using ItemRig::ItemRig;
  std::vector<std::shared_ptr<platform::ui::Button>> ActionButtons() const;
  std::vector<std::string> ShownActionButtons() const;
  size_t Jumps() const;
};

// The chest slots screen of the layout under a canvas, its items listed out
// of slot order, constructed with `unlockStates`; awake when `active`, else
// left for a popup service to show.
struct ScreenRig {
  ScreenRig(const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites,
            std::shared_ptr<ui::IDuelUnlockStates> unlockStates, bool active = true);
  ScreenItemRig& Slot(int32_t id) { return SlotRig(items, id); }
  bool InputLocked() const { return screen->_screenBlocker->activeSelf(); }

  std::shared_ptr<engine::GameObject> canvas, screenObject;
  std::shared_ptr<ChestSlotsView> screen;
  std::vector<std::unique_ptr<ScreenItemRig>> items;
};

// A summary of nothing for every chest, where no store is loaded.
class EmptyChestContents final : public ui::ChestContentModelFactory {
 public:
  EmptyChestContents() : ChestContentModelFactory(nullptr) {}
  ui::ChestContentModel Create(int) override { return {}; }
};

// The details popup of the layout, constructed and awake; its contents view
// shows the factory's summaries (none without one), its pictures at once.
struct PopupRig {
  explicit PopupRig(const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites,
                    float closeClipLength = ChestPopupCloseClipLength,
                    std::shared_ptr<ui::ChestContentModelFactory> contents = std::make_shared<EmptyChestContents>());

  bool Shown(const std::shared_ptr<engine::Component>& part) const { return part->gameObject().activeSelf(); }
  const std::string& OpenText() const { return popup->_openButton->_text->text(); }
  bool OpenInteractable() const { return popup->_openButton->_button->interactable(); }
  bool InputLocked() const { return popup->_inputBlocker->activeSelf(); }
  bool AdButtonShown() const { return Shown(popup->AdAccelerateButton()); }

  std::shared_ptr<engine::GameObject> root;
  std::shared_ptr<ChestPopupController> popup;
};

}  // namespace game::features::chests::testing
