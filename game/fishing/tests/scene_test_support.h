#pragma once
// Scene anchors for the round's tests.
#include <memory>

#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "platform/engine/game_object.h"
#include "platform/ui/render_quality.h"

namespace game::fishing::testing {

// A cast area over the unit square: the radar's relative point (x, y) lands
// at (x, 0, y).
inline std::shared_ptr<CastArea> UnitCastArea() {
  auto area = platform::engine::GameObject::Create("CastArea")->AddComponent<CastArea>();
  area->_targetArea = {{0.5f, 0, 0}, 1, 0, 1, 1};
  return area;
}

// A splash with one particle effect, off until it splashes.
inline std::shared_ptr<SplashController> MadeSplash(const char* name) {
  auto object = platform::engine::GameObject::Create(name);
  object->SetActive(false);
  auto splash = object->AddComponent<SplashController>();
  splash->_particles = {platform::engine::GameObject::Create("Particles", &object->transform())
                            ->AddComponent<platform::ui::ParticleSystem>()};
  return splash;
}

}  // namespace game::fishing::testing
