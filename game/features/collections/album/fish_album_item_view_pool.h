#pragma once
// The album's pool of fish cells: copies of the cell prototype made under
// the pool's parent. A cell given back goes inactive under that parent
// again and keeps its red dot for its next use.
#include <cstddef>
#include <memory>

#include "game/ui/collections/fish_album_item_view.h"
#include "platform/di/memory_pool.h"

namespace platform::engine {
class Transform;
}

namespace game::features::collections::album {

class FishAlbumItemViewPool final : public platform::di::MemoryPool<ui::FishAlbumItemView> {
 protected:
  void OnCreated(ui::FishAlbumItemView& cell) override;
  void OnDespawned(ui::FishAlbumItemView& cell) override;

 private:
  std::weak_ptr<platform::engine::Transform> _home;
};

inline constexpr std::size_t FishAlbumItemViewPoolInitialSize = 20;

// The pool, `initialSize` cells made when the container first creates it and
// further ones one at a time, each injected by the container.
void BindFishAlbumItemViewPool(platform::di::DiContainer& container, std::shared_ptr<ui::FishAlbumItemView> prototype,
                               std::shared_ptr<platform::engine::Transform> parent,
                               std::size_t initialSize = FishAlbumItemViewPoolInitialSize);

}  // namespace game::features::collections::album
