/*
 * Measures each listed fish by transforming its mesh vertices to world space and taking their
 * extent along the axes, then logs the depth.
 */
#include "game/ui/widgets/fishes_size_check_controller.h"

#if ORV_DEVELOPER_TOOLS
#include <algorithm>

#include <fmt/format.h>

#include "libs/foundation/log.h"
#include "platform/engine/transform.h"
#include "platform/ui/render_pipeline.h"

namespace game::ui {

namespace engine = platform::engine;

namespace {

// The world box of the mesh's vertices as the renderer's object places them.
engine::Vector3 WorldBoundsSize(const platform::ui::SkinnedMeshRenderer& renderer) {
  // No mesh or no vertices gives a zero size, which also protects the front() call below.
  if (!renderer.sharedMesh || renderer.sharedMesh->vertices.empty()) return {};
  const auto toWorld = renderer.transform().localToWorldMatrix();
  // Starting from a real vertex keeps the origin out of the box: vertices at x 2 and 5 give a
  // width of 3, not 5.
  auto low = toWorld.MultiplyPoint3x4(renderer.sharedMesh->vertices.front());
  auto high = low;
  for (const auto& vertex : renderer.sharedMesh->vertices) {
    const auto world = toWorld.MultiplyPoint3x4(vertex);
    low = {std::min(low.x, world.x), std::min(low.y, world.y), std::min(low.z, world.z)};
    high = {std::max(high.x, world.x), std::max(high.y, world.y), std::max(high.z, world.z)};
  }
  return {high.x - low.x, high.y - low.y, high.z - low.z};
}

}  // namespace

void FishesSizeCheckController::ReturnFishesSize() {
  for (const auto& fish : fishes) {
    const auto renderer = fish->GetComponentInChildren<platform::ui::SkinnedMeshRenderer>(true);
    // A fish without a skinned renderer is still logged, with 0.000.
    size = renderer ? WorldBoundsSize(*renderer) : engine::Vector3{};
    Orvendal::Logger::Log::Info("{0}", fmt::format("{} - {:.3f}", fish->name(), size.z));
  }
}

}  // namespace game::ui
#endif
