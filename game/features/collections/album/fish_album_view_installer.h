#pragma once
// The location scene's part of the fish album: the pool of cells copied from
// the cell prototype under the pool's parent, the album's view served for
// popup FishAlbum and injected by the sub-container that serves it, and its
// three presenters made at once. The fields are the layout's; an empty one
// fails the build and names itself.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace platform::engine {
class Transform;
}
namespace game::ui {
class FishAlbumItemView;
}

namespace game::features::collections::album {

class FishAlbumView;

// On a scene object, run with InstallInto(the location scene's container).
class FishAlbumViewInstaller final : public platform::engine::MonoInstaller {
 public:
  FishAlbumViewInstaller() = default;
  FishAlbumViewInstaller(const FishAlbumViewInstaller& other);

  std::shared_ptr<FishAlbumView> _fishAlbumView;
  std::shared_ptr<ui::FishAlbumItemView> _fishAlbumItemViewPrototype;
  std::shared_ptr<platform::engine::Transform> _pool;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::collections::album
