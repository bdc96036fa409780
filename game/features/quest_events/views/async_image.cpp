/*
 * Puts loaded sprites and materials on an image, with the latest request of each kind winning. A
 * setter cancels the previous source of its kind, stores a new one and starts a coroutine that
 * checks its own source once the load ends. The two kinds have separate sources, so neither
 * cancels the other.
 */
#include "game/features/quest_events/views/async_image.h"

#include "platform/engine/object.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace pa = platform::async;

const std::shared_ptr<platform::ui::Image>& AsyncImage::Image() {
  if (!_image) _image = GetComponent<platform::ui::Image>();
  return _image;
}

std::shared_ptr<pa::CancellationTokenSource> AsyncImage::Renew(std::shared_ptr<pa::CancellationTokenSource>& latest) {
  if (latest) latest->Cancel();
  latest = std::make_shared<pa::CancellationTokenSource>();
  return latest;
}

pa::Task<> AsyncImage::SetSpriteAsync(SpriteTask spriteTask) {
  return ApplySprite(platform::engine::SharedOf(*this), Renew(_spriteCts), std::move(spriteTask));
}

pa::Task<> AsyncImage::SetMaterialAsync(MaterialTask materialTask) {
  return ApplyMaterial(platform::engine::SharedOf(*this), Renew(_materialCts), std::move(materialTask));
}

// Static with self by value: the coroutine frame then keeps the component alive while the load
// runs.
pa::Task<> AsyncImage::ApplySprite(std::shared_ptr<AsyncImage> self, std::shared_ptr<pa::CancellationTokenSource> source,
                                   SpriteTask task) {
  auto sprite = co_await task;
  // If B is requested while A loads, A stops here, even when it finishes after B.
  if (source->IsCancellationRequested()) co_return;
  if (const auto& image = self->Image()) image->SetSprite(std::move(sprite));
}

pa::Task<> AsyncImage::ApplyMaterial(std::shared_ptr<AsyncImage> self, std::shared_ptr<pa::CancellationTokenSource> source,
                                     MaterialTask task) {
  auto material = co_await task;
  if (source->IsCancellationRequested()) co_return;
  if (const auto& image = self->Image()) image->material = std::move(material);
}

}  // namespace game::features::quest_events
