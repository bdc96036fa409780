#pragma once
// The reel's two moving parts: the twist mechanism turns about its x axis,
// the handle about its z axis the other way round; both either accumulate
// increments or follow an absolute angle by a fraction per call.
#include <memory>

#include "game/fishing/rod/game_rod_interfaces.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::fishing {

class ReelTwistMechRotation final : public platform::engine::Component {
 public:
  float _followRate = 0;
  Vector3 _defaultRotationEuler{0, -90, 0};
  void RotateAngleX(float angle);
  void RotateToAngle(float angle);
};

class ReelHandleRotation final : public platform::engine::Component {
 public:
  static constexpr Vector3 _defaultRotationEuler{0, 90, 0};
  float _followRate = 0;
  void RotateAngleZ(float angle);
  void RotateToAngle(float angle);
};

class ReelRotationController final : public platform::engine::Component, public IGameReelRotator {
 public:
  platform::engine::Transform* Transform() const override { return &transform(); }
  void RotateParts(float delta) override;
  void RotateToAngle(float angle) override;

  std::shared_ptr<ReelTwistMechRotation> _reelTwistMechRotation;
  std::shared_ptr<ReelHandleRotation> _reelHandleRotation;
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_reelTwistMechRotation);
    map.Remap(_reelHandleRotation);
  }
};

}  // namespace game::fishing
