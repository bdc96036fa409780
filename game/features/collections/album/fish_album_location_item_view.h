#pragma once
// One option row of the album's area list: only the place its red dot sits.
#include <memory>

#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}

namespace game::features::collections::album {

class FishAlbumLocationItemView final : public platform::engine::Component {
 public:
  FishAlbumLocationItemView() = default;
  FishAlbumLocationItemView(const FishAlbumLocationItemView& other) : Component(other), _redDotParent(other._redDotParent) {}

  // Set in the layout.
  std::shared_ptr<platform::engine::RectTransform> _redDotParent;

  const std::shared_ptr<platform::engine::RectTransform>& RedDotParent() const { return _redDotParent; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_redDotParent); }
};

}  // namespace game::features::collections::album
