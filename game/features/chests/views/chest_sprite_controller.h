#pragma once
// The chest picture of every chest view: the chest's sprite, found by its
// sprite id in the folder of the wanted picture variation. A load is never
// awaited by the caller; when loads overlap, the one asked for last shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/services/dynamic_assets/asset_provider_base.h"
#include "game/services/dynamic_assets/chest_variation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::features::chests {

using services::dynamic_assets::ChestVariation;

class ChestSpriteController : public platform::engine::Component {
 public:
  using SpriteProvider = services::dynamic_assets::IAssetProvider<platform::engine::Sprite,
                                                                  services::dynamic_assets::AssetIdentifier>;

  ChestSpriteController() = default;
  // A copy (Instantiate) has the layout's image and no load of its own.
  ChestSpriteController(const ChestSpriteController& other) : Component(other), _chestIcon(other._chestIcon) {}

  // Set in the layout.
  std::shared_ptr<platform::ui::Image> _chestIcon;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // The atlas sprite provider, through its provider face.
  void Construct(std::shared_ptr<SpriteProvider> atlasSpriteProvider) { _atlasSpriteProvider = std::move(atlasSpriteProvider); }

  // Starts the load; failures are logged, reported and hide the picture.
  void SetSprite(const std::optional<std::string>& spriteId, ChestVariation variation);
  void SetActiveness(bool value);
  const std::shared_ptr<platform::ui::Image>& GetChestImage() const { return _chestIcon; }

  // The sprite folder of a variation; ArgumentOutOfRangeException on "variation" otherwise.
  static std::string FolderOf(ChestVariation variation);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_chestIcon); }

 private:
  static platform::async::Task<> LoadAsync(std::shared_ptr<ChestSpriteController> self, std::string spriteId,
                                           ChestVariation variation, uint64_t request);
  platform::engine::GameObject* PictureObject() const;

  std::shared_ptr<SpriteProvider> _atlasSpriteProvider;
  // Counts the requests: only the latest one may touch the picture.
  uint64_t _lastRequest = 0;
};

}  // namespace game::features::chests
