#pragma once
// The location scene's part of the star progress screen: the screen's view,
// served for popup StarProgress, its three presenters made at once, and the
// pool the track takes its entries from, copies of the entry template. The
// fields are the layout's; an empty one fails the build and names itself.
// The view is injected by the sub-container that serves it.
#include <cstdint>
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::features::collections::star_progress {

class StarProgressStepView;
class StarProgressView;

// On a scene object, run with InstallInto(the location scene's container).
class StarProgressViewInstaller final : public platform::engine::MonoInstaller {
 public:
  StarProgressViewInstaller() = default;
  StarProgressViewInstaller(const StarProgressViewInstaller& other);

  std::shared_ptr<StarProgressView> _starsProgressView;
  int32_t _stepsPoolInitialSize = 100;
  std::shared_ptr<StarProgressStepView> _starProgressStep;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::collections::star_progress
