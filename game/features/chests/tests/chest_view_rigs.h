#pragma once
// Small layouts of the chest views for their tests: a sprite provider whose
// loads the test finishes one by one, a bar that counts its redraws, strip
// and screen items with every part set, the strip, the chest slots screen
// and the chest details popup.
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/features/chests/views/chest_popup_controller.h"
#include "game/features/chests/views/chest_slot_view.h"
#include "game/features/chests/views/chest_slot_view_controller.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/chests/views/chest_sprite_controller.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/stand_ins/shop_services.h"
#include "game/ui/widgets/progress_bar.h"
#include "libs/game_utils/scene_components.h"
#include "platform/async/task.h"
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
  platform::async::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(da::AssetIdentifier key) override {
    requests.push_back({std::move(key), {}});
    return requests.back().completion.Task();
  }
  void Dispose() override {}
  void Finish(size_t index, const std::string& spriteName) {
    requests.at(index).completion.SetResult(std::make_shared<engine::Sprite>(spriteName, engine::Vector2{10, 10}));
  }
  void Fail(size_t index) {
    requests.at(index).completion.TrySetException(std::make_exception_ptr(platform::KeyNotFoundException("no such sprite")));
  }
  // A pending load holds its picture, which holds this provider: the test
  // ends every load before it goes.
  void EndAll() {
    for (auto& request : requests) request.completion.TrySetResult(nullptr);
  }
  std::vector<Request> requests;
};

class RecordingProgressBar final : public ui::ProgressBar {
 public:
  int redraws = 0;

 protected:
  void UpdateVisualsInternal() override { ++redraws; }
};

inline std::shared_ptr<services::localisation::LocalisationDataProvider> Localisation() {
  return std::make_shared<services::localisation::LocalisationDataProvider>(
      nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
}

// A picture whose image sits on a child object of its own.
inline std::shared_ptr<ChestSpriteController> MakePicture(std::shared_ptr<ChestSpriteController::SpriteProvider> sprites,
                                                          engine::Transform* parent = nullptr) {
  auto object = engine::GameObject::Create("ChestPicture", parent);
  auto picture = object->AddComponent<ChestSpriteController>();
  auto icon = engine::GameObject::Create("Icon", &object->transform());
  icon->AddComponent<engine::RectTransform>();
  picture->_chestIcon = icon->AddComponent<platform::ui::Image>();
  picture->Construct(std::move(sprites));
  return picture;
}

inline player_state::ChestData ChestOf(int32_t id, player_state::ChestState state, std::optional<std::string> spriteId,
                                       int32_t secondsLeft) {
  player_state::ChestData chest(id, spriteId && !spriteId->empty() ? 1 : 0);
  chest.State = state;
  chest.SpriteId = std::move(spriteId);
  chest.CurrentTotalUnlockTime = secondsLeft;
  return chest;
}

inline constexpr float StripItemWidth = 150;

// Built inactive, woken once its parts are set, as a layout is.
template <class TItem = ChestSlotViewController>
struct ItemRig {
  explicit ItemRig(std::shared_ptr<ChestSpriteController::SpriteProvider> sprites, int32_t slotId = 1,
                   engine::Transform* parent = nullptr) {
    root = engine::GameObject::Create("Slot" + std::to_string(slotId), parent);
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({StripItemWidth, 100});
    item = root->AddComponent<TItem>();
    item->_slotId = slotId;
    button = root->AddComponent<platform::ui::Button>();
    item->_button = button;
    timerObject = engine::GameObject::Create("Timer", &root->transform());
    timerText = timerObject->AddComponent<platform::ui::Text>();
    item->_timerObject = timerObject;
    item->_timerText = timerText;
    picture = MakePicture(sprites, &root->transform());
    item->_chestSpriteController = picture;
    item->IconTransform = picture->GetChestImage()->gameObject().template GetComponent<engine::RectTransform>();
    shining = engine::GameObject::Create("Shining", &root->transform());
    shiningAnimation = engine::GameObject::Create("ShiningAnimation", &root->transform());
    item->_shiningChest = shining;
    item->_shiningChestAnimation = shiningAnimation;
    shiny = root->AddComponent<UiShiny>();
    item->_uiShiny = shiny;
    item->_iconAnimator = root->AddComponent<platform::ui::Animator>();
    empty = engine::GameObject::Create("Empty", &root->transform());
    item->_emptyChest = empty;
  }
  void Wake() { root->SetActive(true); }

  std::shared_ptr<engine::GameObject> root, timerObject, shining, shiningAnimation, empty;
  std::shared_ptr<TItem> item;
  std::shared_ptr<platform::ui::Button> button;
  std::shared_ptr<platform::ui::Text> timerText;
  std::shared_ptr<ChestSpriteController> picture;
  std::shared_ptr<UiShiny> shiny;
};

// A strip item, constructed and awake.
struct StripItemRig : ItemRig<> {
  explicit StripItemRig(std::shared_ptr<ChestSpriteController::SpriteProvider> sprites, int32_t slotId = 1,
                        engine::Transform* parent = nullptr)
      : ItemRig(std::move(sprites), slotId, parent) {
    item->Construct(Localisation());
    Wake();
  }
};

// A child object with a UI rectangle.
inline std::shared_ptr<engine::GameObject> Child(const std::string& name, engine::GameObject& parent) {
  auto object = engine::GameObject::Create(name, &parent.transform());
  object->AddComponent<engine::RectTransform>();
  return object;
}

inline std::shared_ptr<platform::ui::Button> ChildButton(const std::string& name, engine::Transform& parent) {
  auto object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<platform::ui::Button>();
}

// The main-screen strip with its items given out of slot order, as a layout
// may list them, fitted to `slotsCount` slots.
struct StripRig {
  explicit StripRig(std::shared_ptr<ChestSpriteController::SpriteProvider> sprites, int32_t slotsCount = 4,
                    std::vector<int32_t> ids = {3, 0, 4, 1, 2}) {
    stripObject = engine::GameObject::Create("ChestsSlots");
    strip = stripObject->AddComponent<ChestsSlotsViewController>();
    strip->_holder = engine::GameObject::Create("Holder", &stripObject->transform())->AddComponent<engine::RectTransform>();
    strip->_holder->SetSizeDelta({1000, 120});
    strip->_openChestSlotsScreenButton = stripObject->AddComponent<platform::ui::Button>();
    strip->_accumulativeText = stripObject->AddComponent<platform::ui::Text>();
    strip->_accumulativeProgressBar = stripObject->AddComponent<RecordingProgressBar>();
    for (const int32_t id : ids) {
      items.push_back(std::make_unique<StripItemRig>(sprites, id, strip->_holder.get()));
      strip->_controllers.push_back(items.back()->item);
    }
    strip->Construct(std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(
        networking::testing::GlobalConfigValues{.ChestsSlotsCount = slotsCount}));
  }
  StripItemRig& Slot(int32_t id) {
    for (auto& item : items)
      if (item->item->SlotId() == id) return *item;
    throw std::out_of_range("slot");
  }

  std::shared_ptr<engine::GameObject> stripObject;
  std::shared_ptr<ChestsSlotsViewController> strip;
  std::vector<std::unique_ptr<StripItemRig>> items;
};

// A screen item with every part of the screen's layout.
struct ScreenItemRig : ItemRig<ChestSlotView> {
  ScreenItemRig(std::shared_ptr<ChestSpriteController::SpriteProvider> sprites, int32_t slotId, engine::Transform* parent)
      : ItemRig(sprites, slotId, parent) {
    auto& at = root->transform();
    item->_duelButton = ChildButton("Duel", at);
    item->_claimButton = ChildButton("Claim", at);
    item->_tapToOpenButton = ChildButton("TapToOpen", at);
    item->_claimPriceButton = ChildButton("ClaimPrice", at);
    item->_claimPriceText = item->_claimPriceButton->gameObject().AddComponent<platform::ui::Text>();
    item->_readyToOpenGlowObject = engine::GameObject::Create("ReadyGlow", &at);
    item->_availableGlowObject = engine::GameObject::Create("AvailableGlow", &at);
    item->_redDotObject = engine::GameObject::Create("RedDot", &at);
    item->_timerInactiveObject = engine::GameObject::Create("TimerInactive", &at);
    item->_timerInactiveText = item->_timerInactiveObject->AddComponent<platform::ui::Text>();
    item->_chestReflectionSpriteController = MakePicture(sprites, &at);
    item->_chestAnimator = engine::GameObject::Create("ChestAnimator", &at)->AddComponent<platform::ui::Animator>();
    item->_hintAnimator = engine::GameObject::Create("Hint", &at)->AddComponent<platform::ui::Animator>();
    item->_hintMessage = item->_hintAnimator->gameObject().AddComponent<platform::ui::Text>();
    item->_hintShowDuration = 1;
    item->_shakeAnimDelay = 0.1f;
  }
  std::vector<std::shared_ptr<platform::ui::Button>> ActionButtons() const {
    return {item->_duelButton, item->_claimButton, item->_tapToOpenButton, item->_claimPriceButton};
  }
  std::vector<std::string> ShownActionButtons() const {
    std::vector<std::string> shown;
    for (const auto& button : ActionButtons())
      if (button->gameObject().activeSelf()) shown.push_back(button->gameObject().name());
    return shown;
  }
  size_t Jumps() const {
    const auto& history = item->_chestAnimator->TriggerHistory();
    return static_cast<size_t>(std::count(history.begin(), history.end(), std::string(ChestSlotView::AnimTriggerJump)));
  }
};

// The chest slots screen under a canvas, its items out of slot order and
// awake, constructed with `unlockStates`; the screen itself is left inactive.
struct ScreenRig {
  ScreenRig(std::shared_ptr<ChestSpriteController::SpriteProvider> sprites, std::shared_ptr<ui::IDuelUnlockStates> unlockStates) {
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    screenObject = engine::GameObject::Create("ChestSlotsScreen", &canvas->transform());
    screenObject->SetActive(false);
    screenObject->AddComponent<engine::RectTransform>();
    screen = screenObject->AddComponent<ChestSlotsView>();
    screen->_closeButton = ChildButton("Close", screenObject->transform());
    screen->_duelButton = ChildButton("DuelButton", screenObject->transform());
    screen->_accumulativeText = screenObject->AddComponent<platform::ui::Text>();
    screen->_accumulativeProgressBar = screenObject->AddComponent<RecordingProgressBar>();
    screen->_screenBlocker = engine::GameObject::Create("Blocker", &screenObject->transform());
    screen->_screenBlocker->SetActive(false);
    screen->_duelHintAnimator = engine::GameObject::Create("DuelHint", &screenObject->transform())->AddComponent<platform::ui::Animator>();
    screen->_shakeAnimDelay = 0.5f;
    for (const int32_t id : {2, 0, 4, 1, 3}) {
      items.push_back(std::make_unique<ScreenItemRig>(sprites, id, &screenObject->transform()));
      items.back()->Wake();
      screen->_controllers.push_back(items.back()->item);
    }
    screen->Construct(nullptr, Localisation(), std::move(unlockStates), nullptr);
  }
  ScreenItemRig& Slot(int32_t id) {
    for (auto& item : items)
      if (item->item->SlotId() == id) return *item;
    throw std::out_of_range("slot");
  }
  bool InputLocked() const { return screen->_screenBlocker->activeSelf(); }

  std::shared_ptr<engine::GameObject> canvas, screenObject;
  std::shared_ptr<ChestSlotsView> screen;
  std::vector<std::unique_ptr<ScreenItemRig>> items;
};

inline std::shared_ptr<ChestOpenButtonController> MakeOpenButton(const std::string& name, engine::GameObject& parent) {
  auto object = Child(name, parent);
  auto button = object->AddComponent<ChestOpenButtonController>();
  button->_button = object->AddComponent<platform::ui::Button>();
  button->_animator = object->AddComponent<platform::ui::Animator>();
  button->_disabledState = Child("Disabled", *object);
  button->_text = Child("Label", *object)->AddComponent<platform::ui::Text>();
  return button;
}

// The details popup as a layout builds it: inactive until its parts are
// set, then active.
struct PopupRig {
  explicit PopupRig(std::shared_ptr<ChestSpriteController::SpriteProvider> sprites) {
    root = engine::GameObject::Create("ChestPopup");
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    popup = root->AddComponent<ChestPopupController>();
    popup->_headerText = Child("Header", *root)->AddComponent<platform::ui::Text>();
    popup->_descriptionText = Child("Description", *root)->AddComponent<platform::ui::Text>();
    popup->_chestSpriteController = MakePicture(std::move(sprites), &root->transform());
    popup->_glowContainer = Child("Glow", *root);
    popup->_openButton = MakeOpenButton("Open", *root);
    popup->_adAccelerateButton = MakeOpenButton("AdSpeedUp", *root);
    popup->_plusButton = Child("Plus", *root)->AddComponent<platform::ui::Button>();
    popup->_timerText = Child("Timer", *root)->AddComponent<platform::ui::Text>();
    popup->_timerLabel = Child("TimerLabel", *root)->AddComponent<platform::ui::Text>();
    popup->_chestContents = Child("Contents", *root)->AddComponent<stand_ins::ShopChestContentsController>();
    popup->_backgroundCloseButton = Child("Back", *root)->AddComponent<platform::ui::Button>();
    popup->_closeButton = Child("Close", *root)->AddComponent<platform::ui::Button>();
    popup->_inputBlocker = Child("Blocker", *root);
    popup->_overflowChestHint = Child("OverflowHint", *root);
    popup->_animator = root->AddComponent<platform::ui::Animator>();
    popup->Construct(Localisation(), std::make_shared<stand_ins::ChestContentModelFactory>());
    root->SetActive(true);
  }

  bool Shown(const std::shared_ptr<engine::Component>& part) const { return part->gameObject().activeSelf(); }
  const std::string& OpenText() const { return popup->_openButton->_text->text(); }
  bool OpenInteractable() const { return popup->_openButton->_button->interactable(); }
  bool InputLocked() const { return popup->_inputBlocker->activeSelf(); }
  bool AdButtonShown() const { return Shown(popup->AdAccelerateButton()); }

  std::shared_ptr<engine::GameObject> root;
  std::shared_ptr<ChestPopupController> popup;
};

}  // namespace game::features::chests::testing
