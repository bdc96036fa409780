#pragma once
// Small layouts of the chest views for their tests: a sprite provider whose
// loads the test finishes one by one, a bar that counts its redraws and a
// strip item with every part set.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/views/chest_slot_view_controller.h"
#include "game/features/chests/views/chest_sprite_controller.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/widgets/progress_bar.h"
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

}  // namespace game::features::chests::testing
