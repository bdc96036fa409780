#pragma once
// The headless round's stand-ins for the rod rig, the radar and the fish,
// until their subsystems land: a rod whose cast takes a fixed number of
// frames, a radar that ends at the first shot on one of three targets, a fish
// object that is there the frame after its preload. They draw from a
// generator of their own, seeded by the client's seed: the engine random is
// drawn a timing-dependent number of times, so its stream would not repeat.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/stand_ins/radar_scene_services.h"
#include "game/stand_ins/rod_rig_scene_services.h"
#include "platform/engine/game_object.h"

namespace game::stand_ins {

class HeadlessRandom {
 public:
  static void Reseed(uint64_t seed);
  // [0, 1).
  static double Next();
};

// The cast's frame counts: half cast 10 frames after CastRod, hook flight 10
// after ContinueCastRod, the hook landed 20 after Cast.
inline constexpr int64_t kHalfCastFrames = 10;
inline constexpr int64_t kHookFlightFrames = 10;
inline constexpr int64_t kCastLandingFrames = 20;

class HeadlessRodAnimator final : public IGameRodAnimator {
 public:
  void CastRod(float speedCoefficient) override;
  void ContinueCastRod() override;
  bool RodHalfCast() const override;
  bool HookFlyStarted() const override;
  void SetActiveness(bool active) override {
    if (!_locked) Active = active;
  }
  void LockActiveness(bool locked) override { _locked = locked; }
  bool Active = false;

 private:
  std::optional<int64_t> _castFrame;
  std::optional<int64_t> _continueFrame;
  bool _locked = false;
};

class HeadlessHook final : public IGameHook {
 public:
  void Cast(platform::engine::Vector3 endPosition) override;
  bool IsCastCompleted() const override;

 private:
  std::optional<int64_t> _castFrame;
};

// A rod with every part, on an object of its own.
class HeadlessRod final : public IGameRod {
 public:
  HeadlessRod();
  std::shared_ptr<IGameHook> GameHook() const override { return _hook; }
  std::shared_ptr<IGameRodAnimator> RodAnimator() const override { return _animator; }
  std::shared_ptr<IRodLine> RodLine() const override { return _line; }
  std::shared_ptr<IGameRodRotator> RodRotator() const override { return _rotator; }
  std::shared_ptr<IGameRodDeformer> RodDeformer() const override { return _deformer; }
  std::shared_ptr<IGameReelRotator> ReelRotator() const override { return _reel; }
  std::shared_ptr<IGameRodRings> RodRings() const override { return _rings; }

 private:
  std::shared_ptr<HeadlessHook> _hook = std::make_shared<HeadlessHook>();
  std::shared_ptr<HeadlessRodAnimator> _animator = std::make_shared<HeadlessRodAnimator>();
  std::shared_ptr<IRodLine> _line = std::make_shared<IRodLine>();
  std::shared_ptr<IGameRodRotator> _rotator = std::make_shared<IGameRodRotator>();
  std::shared_ptr<IGameRodDeformer> _deformer = std::make_shared<IGameRodDeformer>();
  std::shared_ptr<IGameReelRotator> _reel = std::make_shared<IGameReelRotator>();
  std::shared_ptr<IGameRodRings> _rings = std::make_shared<IGameRodRings>();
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
