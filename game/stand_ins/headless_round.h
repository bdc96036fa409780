#pragma once
// The headless round's stand-ins for the radar, until its subsystem lands: a
// radar that ends at the first shot on one of three targets. It draws from a
// generator of its own, seeded by the client's seed: the engine random is
// drawn a timing-dependent number of times, so its stream would not repeat.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/stand_ins/radar_scene_services.h"
#include "platform/engine/game_object.h"

namespace game::stand_ins {

class HeadlessRandom {
 public:
  static void Reseed(uint64_t seed);
  // [0, 1).
  static double Next();
};

// Three targets, in a row across the radar.
class HeadlessTargetsCollectionData final : public ITargetsCollectionData {
 public:
  static constexpr int32_t kTargets = 3;
  std::optional<platform::engine::Vector2> TryGetTarget(int32_t index) const override;
};

// The first shot hits one of the three targets with a probability drawn in
// [0.5, 1): Perfect from 0.9, Great from 0.75, else Nice.
class HeadlessRadarSystem final : public IRadarSystem {
 protected:
  MinigameResult ShotResult() override;
};

}  // namespace game::stand_ins
