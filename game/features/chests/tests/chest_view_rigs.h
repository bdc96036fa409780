#pragma once
// The chest views' layouts as their tests reach them: a sprite provider
// whose loads the test finishes one by one, a bar that counts its redraws
// and the parts of a slot item.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/views/chest_layouts.h"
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

// Hands the test's sprites to every chest picture of a layout.
inline void ProvideSprites(engine::GameObject& root, const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites) {
  for (const auto& picture : root.GetComponentsInChildren<ChestSpriteController>(true)) picture->Construct(sprites);
}

// A picture of the layouts, its image on a child object of its own.
inline std::shared_ptr<ChestSpriteController> MakePicture(std::shared_ptr<ChestSpriteController::SpriteProvider> sprites,
                                                          engine::Transform* parent = nullptr) {
  auto picture = BuildChestPicture("ChestPicture", parent);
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
  std::shared_ptr<UiShiny> shiny;
};

// A strip item of the layout, constructed and awake.
struct StripItemRig : ItemRig<ChestSlotViewController> {
  explicit StripItemRig(const std::shared_ptr<ChestSpriteController::SpriteProvider>& sprites, int32_t slotId = 1,
                        engine::Transform* parent = nullptr)
      : ItemRig(BuildChestStripItem(slotId, parent)) {
    ProvideSprites(*root, sprites);
    item->Construct(Localisation());
    Wake();
  }
};

}  // namespace game::features::chests::testing
