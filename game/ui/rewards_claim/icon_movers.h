#pragma once
// The flights of reward icons, each a plain object made for one call: to
// one point one icon after another, out to the points of a circle, fanned
// along a line, or scattered into a cloud. A mover starts its tweens and
// returns at once; the flight's callbacks come in the tween engine's frame
// update. An icon whose tween is killed before it lands (its object
// destroyed) counts as arrived without its own callback, so the last
// arrival is always announced.
#include <functional>
#include <vector>

#include "game/player_state/rewards_claim_settings.h"
#include "game/ui/rewards_claim/flying_icon_pools.h"
#include "platform/engine/value_types.h"

namespace game::ui {

using player_state::CircleSpreadSettings;
using player_state::DiagonalSpreadSettings;
using player_state::FlySettings;
using player_state::RandomCircleSpreadSettings;

struct FlyData {
  platform::engine::Vector3 Target;
  player_state::FlySettings FlySettings;
  // Each may be absent.
  std::function<void(const UiObject&)> OnEachFinished;
  std::function<void()> OnAllFinished;
  bool Reversed = false;
};

class BaseIconMover {
 public:
  virtual ~BaseIconMover() = default;
  // Icon i to (scale, scale, 1) over `duration`, after i * `delay`.
  static void ScaleIcons(float scale, float duration, float delay, Quellbay::Utils::EasingFunctions ease,
                         const std::vector<UiObject>& icons);
};

class ToPointMover final : public BaseIconMover {
 public:
  // Reversed turns the caller's list round first. No icons: OnAllFinished
  // at once.
  void Move(const FlyData& flyData, std::vector<UiObject>& icons);
};

class ToCircleMover final {
 public:
  // The circle's points in flight order: the bottom first, then left and
  // right alternately up both sides. An angle of 0 or less is refused with
  // an error line and gives the bottom point alone.
  static std::vector<platform::engine::Vector3> OrderedPoints(const CircleSpreadSettings& settings,
                                                              platform::engine::Vector3 center);
  // All at once, over the flight's duration, linear, no scale change; icons
  // past the last point share it.
  void Move(const CircleSpreadSettings& settings, platform::engine::Vector3 center, const std::vector<UiObject>& icons);
};

class ToDiagonalMover final {
 public:
  // Icon i moves by i * Offset in its parent's space, all at once.
  void Move(const DiagonalSpreadSettings& settings, const std::vector<UiObject>& icons);
};

class ToRandomCircleMover final : public BaseIconMover {
 public:
  using DirectionSource = std::function<platform::engine::Vector3()>;
  // The engine's random point on the unit sphere.
  static platform::engine::Vector3 EngineDirection();

  explicit ToRandomCircleMover(DirectionSource direction = EngineDirection) : _direction(std::move(direction)) {}
  // Each icon by a new random direction times Radius in its parent's space,
  // all at once and linear; only the scale changes are staggered and eased.
  void Move(const RandomCircleSpreadSettings& settings, const std::vector<UiObject>& icons);

 private:
  DirectionSource _direction;
};

}  // namespace game::ui
