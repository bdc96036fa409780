#pragma once
// The location scene's rate-us popup: the view as the scene lays it out,
// bound as the single instance of its popup id with its presenter, and the
// root that shows it whenever its entry state wants it. An empty view field
// fails the scene's build and names itself.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::features::system_popups {

class RateUsView;

class RateUsViewInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<RateUsView> _chestsRewardView;
};

}  // namespace game::features::system_popups
