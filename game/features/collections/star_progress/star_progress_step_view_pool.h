#pragma once
// The pool of the star track's entry views. Each item is a new copy of the
// entry template, injected by the container, placed under the track's
// content at unit scale and kept inactive until it is taken. The track takes
// its entries once and never returns them.
#include <cstddef>
#include <memory>

#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "platform/di/memory_pool.h"

namespace platform::engine {
class RectTransform;
}

namespace game::features::collections::star_progress {

class StarProgressStepViewPool final : public platform::di::MemoryPool<StarProgressStepView> {
 protected:
  void OnSpawned(StarProgressStepView& view) override;
};

inline constexpr std::size_t StarProgressStepViewPoolDefaultSize = 100;

// Binds the pool; its `initialSize` items are made when the container first
// creates it, further ones one at a time.
void BindStarProgressStepViewPool(platform::di::DiContainer& container, std::shared_ptr<StarProgressStepView> stepTemplate,
                                  std::shared_ptr<platform::engine::RectTransform> content,
                                  std::size_t initialSize = StarProgressStepViewPoolDefaultSize);

}  // namespace game::features::collections::star_progress
