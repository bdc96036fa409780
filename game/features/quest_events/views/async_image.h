#pragma once
// An image whose sprite or material arrives from a load: of each kind only
// the latest request is put on the image; an earlier load runs on and its
// result is dropped.
#include <memory>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"

namespace platform::engine {
class Material;
class Sprite;
}  // namespace platform::engine
namespace platform::ui {
class Image;
}

namespace game::features::quest_events {

class AsyncImage final : public platform::engine::Component {
 public:
  using SpriteTask = platform::async::Task<std::shared_ptr<platform::engine::Sprite>>;
  using MaterialTask = platform::async::Task<std::shared_ptr<platform::engine::Material>>;
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<>;

  // The image on the same object, looked up on first use.
  const std::shared_ptr<platform::ui::Image>& Image();
  // A failed load faults the returned task and leaves the image as it was.
  platform::async::Task<> SetSpriteAsync(SpriteTask spriteTask);
  platform::async::Task<> SetMaterialAsync(MaterialTask materialTask);

 private:
  static std::shared_ptr<platform::async::CancellationTokenSource> Renew(
      std::shared_ptr<platform::async::CancellationTokenSource>& latest);
  static platform::async::Task<> ApplySprite(std::shared_ptr<AsyncImage> self,
                                             std::shared_ptr<platform::async::CancellationTokenSource> source, SpriteTask task);
  static platform::async::Task<> ApplyMaterial(std::shared_ptr<AsyncImage> self,
                                               std::shared_ptr<platform::async::CancellationTokenSource> source,
                                               MaterialTask task);

  std::shared_ptr<platform::ui::Image> _image;
  std::shared_ptr<platform::async::CancellationTokenSource> _spriteCts;
  std::shared_ptr<platform::async::CancellationTokenSource> _materialCts;
};

}  // namespace game::features::quest_events
