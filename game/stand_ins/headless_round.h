#pragma once
// The headless round's stand-ins for the radar and the fish, until their
// subsystems land: a radar that ends at the first shot on one of three
// targets, a fish object that is there the frame after its preload. They draw from a
// generator of their own, seeded by the client's seed: the engine random is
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

// The fish object is made the frame after its preload; the last one stays
// until it is unloaded or the next preload.
class HeadlessFishPrefabManager final : public FishPrefabManager {
 public:
  platform::async::Task<> Preload(int16_t fishId) override;
  platform::async::Task<std::shared_ptr<FishController>> GetPreloadedFishInstance() override;
  void UnloadCurrentFish() override;

 private:
  std::shared_ptr<platform::engine::GameObject> _fishObject;
  std::shared_ptr<FishController> _fish;
  bool _preloading = false;
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::stand_ins
