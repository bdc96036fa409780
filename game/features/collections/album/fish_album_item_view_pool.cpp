/*
 * Binds a memory pool whose factory copies the cell prototype under a given parent, and whose
 * despawn hook brings used cells back there. The pool is not told that parent directly: it reads
 * it from the cells as they are created.
 */
#include "game/features/collections/album/fish_album_item_view_pool.h"

#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"

namespace game::features::collections::album {

void FishAlbumItemViewPool::OnCreated(ui::FishAlbumItemView& cell) {
  if (auto* parent = cell.transform().parent()) _home = platform::engine::SharedOf(*parent);
}

void FishAlbumItemViewPool::OnDespawned(ui::FishAlbumItemView& cell) {
  cell.gameObject().SetActive(false);
  // If the home transform no longer exists, the cell stays under its current parent, already
  // inactive.
  if (const auto home = _home.lock()) cell.transform().SetParent(home.get(), false);
}

void BindFishAlbumItemViewPool(platform::di::DiContainer& container, std::shared_ptr<ui::FishAlbumItemView> prototype,
                               std::shared_ptr<platform::engine::Transform> parent, std::size_t initialSize) {
  container.BindMemoryPool<FishAlbumItemViewPool>()
      .WithInitialSize(initialSize)
      .ExpandByOneAtATime()
      .FromMethod([prototype, parent](platform::di::DiContainer& c) {
        // The captured shared pointers keep prototype and parent alive for as long as this factory
        // exists.
        auto cell = platform::engine::InstantiatePrefabForComponent<ui::FishAlbumItemView>(c, prototype->gameObject(),
                                                                                          parent.get());
        cell->gameObject().SetActive(false);
        return cell;
      });
}

}  // namespace game::features::collections::album
