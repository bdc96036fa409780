#pragma once
// The Simple duel's wheel: the lure cards ride a circle seen edge on, the
// front card at the scroller's origin. Spinning turns the circle; stopping
// slows it down so that the chosen card comes to rest at the front.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/features/duels/states/lure_selection_screen_controllers.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"

namespace platform::ui {
class Canvas;
class CanvasGroup;
}  // namespace platform::ui

namespace game::features::duels {

// One card place of the wheel: where it sits, how it turns, grows, sorts and
// fades with its place t in [-1, 1] across the visible part of the wheel.
class PolarPositionController final : public platform::engine::Component {
 public:
  static constexpr float Tau = 6.2831855f;

  PolarPositionController() = default;
  PolarPositionController(const PolarPositionController& other);
  void OnCloned(const platform::engine::CloneMap& map) override;

  void UpdateAngles(float radius, platform::engine::Vector3 centerOffset, float visibleArc, float angle);

  std::shared_ptr<platform::ui::Canvas> _canvas;
  std::shared_ptr<platform::ui::CanvasGroup> _canvasGroup;
  std::shared_ptr<platform::engine::Transform> _rotationPivot;
  platform::engine::AnimationCurve _yRotationCurve;
  platform::engine::AnimationCurve _scaleCurve;
  platform::engine::AnimationCurve _sortingOrderCurve;
  platform::engine::AnimationCurve _alphaCurve;
};

class ICardScroller {
 public:
  virtual ~ICardScroller() = default;
  virtual void SetCardsCount(int32_t count) = 0;
  virtual void ArrangeInStartingPositions() = 0;
  virtual void Spin(int16_t direction) = 0;
  virtual void StopSpin() = 0;
  virtual platform::engine::Routine StopAtIndex(int32_t index) = 0;
};

class CardScroller final : public platform::engine::Component, public ICardScroller {
 public:
  static constexpr float Tau = 6.2831855f;
  static constexpr float CooldownTime = 1;

  CardScroller() = default;
  CardScroller(const CardScroller& other);
  void OnCloned(const platform::engine::CloneMap& map) override;

  void SetCardsCount(int32_t count) override;
  void ArrangeInStartingPositions() override;
  void Spin(int16_t direction) override;
  void StopSpin() override;
  // With no direction the target is put at the front at once.
  platform::engine::Routine StopAtIndex(int32_t index) override;

  float CurrentAngle() const { return _currentAngle; }
  float CurrentSpeed() const { return _currentSpeed; }
  float SpinAngleSpread();
  float Arc();

  // Designer values.
  std::vector<std::shared_ptr<PolarPositionController>> _cardSlots;
  float _trajectoryRadius = 1;
  float _cardsInterval = 1;
  float _spinSpeed = 360;
  float _spinStopSpeed = 90;
  float _spinSpeedSmoothness = 2;
  int32_t _cardsBeforeStop = 2;
  float _visibleCardsCount = 3;

 private:
  platform::engine::Routine SpinRoutine(float targetSpeed, std::function<bool()> condition);
  platform::engine::Routine StopAtIndexRoutine(int32_t index, int32_t cardsBeforeStop);
  void StopRunningSpin();
  void ResetGeometry();
  float ScaleFactor();
  float Radius();
  float VisibleArc();
  platform::engine::Vector3 CenterOffset();
  void ApplyAngles();

  std::vector<std::shared_ptr<PolarPositionController>> _activeSlots;
  platform::engine::RoutineHandle _spinRoutine;
  int32_t _activeCount = 0;
  int16_t _spinDirection = 0;
  platform::engine::Vector3 _centerOffset{};
  // Zero: to be computed on first use.
  float _spinAngleSpread = 0;
  float _currentScaleFactor = 0;
  float _currentArc = 0;
  float _currentVisibleArc = 0;
  float _currentRadius = 0;
  float _currentSpeed = 0;
  float _currentAngle = 0;
  float _currentAngleDelta = 0;
};

}  // namespace game::features::duels
