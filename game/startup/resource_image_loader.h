#pragma once
// An image that fills itself from the built-in resources when it is made.
#include <string>

#include "platform/engine/game_object.h"

namespace game::startup {

class ResourceImageLoader final : public platform::engine::Component {
 public:
  // A picture in the built-in resources, named without its extension.
  std::string SpriteName;

 protected:
  // No such picture leaves the image without a sprite, as the engine's
  // resource load gives none.
  void Awake() override;
};

}  // namespace game::startup
