#pragma once
// One picture slot of a star reward: the object switched on while it shows
// and the image that takes the loaded sprite.
#include <memory>

#include "platform/engine/game_object.h"

namespace platform::ui {
class Image;
}

namespace game::features::collections::star_progress {

class RewardIcon final : public platform::engine::Component {
 public:
  // Set in the layout.
  std::shared_ptr<platform::engine::GameObject> Container;
  std::shared_ptr<platform::ui::Image> Icon;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::collections::star_progress
