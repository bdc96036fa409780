/*
 * Binds the memory pool that clones the entry template under the track's content and keeps the
 * copies inactive. Taking an entry from the pool switches its object on, while its inner content
 * still waits for the track's visibility check.
 */
#include "game/features/collections/star_progress/star_progress_step_view_pool.h"

#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"

namespace game::features::collections::star_progress {

void StarProgressStepViewPool::OnSpawned(StarProgressStepView& view) { view.gameObject().SetActive(true); }

void BindStarProgressStepViewPool(platform::di::DiContainer& container, std::shared_ptr<StarProgressStepView> stepTemplate,
                                  std::shared_ptr<platform::engine::RectTransform> content, std::size_t initialSize) {
  // The factory captures both pointers by value, so the template and the content live as long as
  // the binding holds the factory.
  container.BindMemoryPool<StarProgressStepViewPool>()
      .WithInitialSize(initialSize)
      .ExpandByOneAtATime()
      .FromMethod([stepTemplate, content](platform::di::DiContainer& c) {
        auto step = platform::engine::InstantiatePrefabForComponent<StarProgressStepView>(c, stepTemplate->gameObject(),
                                                                                         content.get());
        step->transform().SetLocalScale({1, 1, 1});
        step->gameObject().SetActive(false);
        return step;
      });
}

}  // namespace game::features::collections::star_progress
