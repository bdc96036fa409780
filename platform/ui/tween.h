#pragma once
// The tween engine: values moved over seconds on the frame clock. A tween
// moves at each frame's update after the one it was made in (a tween made
// between frames moves in the next one), by that frame's scaled delta (unscaled with SetUpdate(true)). Its delay counts
// first; its start value is read when the delay is over. Eases are any curve
// on [0, 1] (the easing table's functions, a keyframed curve); the default
// is linear. A tween whose target object is destroyed is killed quietly.
//
//   auto t = Tweens::Move(transform, {0, 5, 0}, 0.5f);
//   t->SetEase(curve).SetDelay(0.1f).SetLoops(2, LoopType::Yoyo).OnComplete([] { ... });
//   t->Kill(true);   // jumps to the end and calls OnComplete
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/object.h"
#include "platform/engine/value_types.h"

namespace platform::engine {
class Transform;
class RectTransform;
}  // namespace platform::engine

namespace platform::ui {

class CanvasGroup;
class Graphic;

enum class LoopType { Restart, Yoyo };
// How a rotation reaches its end angles: Fast takes the shorter way round on
// each axis, never a whole turn or more.
enum class RotateMode { Fast };
using EaseFunction = std::function<float(float)>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(EaseFunction ease);
  Tween& SetEase(const engine::AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // -1 loops forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUpdate(bool ignoreTimeScale);
  Tween& SetTarget(const std::shared_ptr<engine::Object>& target);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // With `complete` the tween first jumps to its end and calls OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && !paused_ && started_; }
  bool IsComplete() const { return completed_; }
  float Delay() const { return delay_; }
  float Duration() const { return duration_; }
  // Delay plus every loop; -1 when looping forever.
  float FullDuration() const;
  int CompletedLoops() const { return stepsFired_; }
  bool HasTarget(const engine::Object& target) const;

 protected:
  explicit Tween(float duration);
  // Starting values are read here, once.
  virtual void Capture() {}
  // Shows the tween at `fraction` of one loop (already eased).
  virtual void Render(float fraction) = 0;
  bool eases_ = true;
  float duration_;

 private:
  friend class Sequence;
  friend class TweenEngine;
  // Moves to `position` on the tween's own timeline (delay included).
  void Goto(double position);
  // One frame for a tween driven by the engine; false once it is over.
  bool Step();
  bool TargetGone() const;

  EaseFunction ease_;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool ignoreTimeScale_ = false;
  bool hasTarget_ = false;
  std::weak_ptr<engine::Object> target_;
  std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
  // Float frame deltas summed in double: in float, 120 frames of 1/60 s fall
  // short of 2 s by more than the rounding the end allows for.
  double position_ = 0;
  int stepsFired_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool nested_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

// Tweens and callbacks laid out on one timeline; nested tweens are driven by
// the sequence only.
class Sequence final : public Tween {
 public:
  Sequence() : Tween(0) { eases_ = false; }
  Sequence& Append(const TweenPtr& tween);
  // Starts with the last appended tween.
  Sequence& Join(const TweenPtr& tween);
  Sequence& Insert(float at, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 protected:
  void Render(float fraction) override;

 private:
  void Add(float at, const TweenPtr& tween);
  struct Item {
    float at;
    TweenPtr tween;
    std::function<void()> callback;
  };
  std::vector<Item> items_;
  float lastAppend_ = 0;
  float shown_ = -1;
};

class Tweens {
 public:
  // The generic form: a value from `getter`'s reading at the start to `end`.
  static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static TweenPtr To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
                     engine::Vector2 end, float duration);
  static TweenPtr To(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                     engine::Vector3 end, float duration);
  static TweenPtr To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                     engine::Color end, float duration);
  // A value from `from` to `to`, handed to `setter`.
  static TweenPtr Float(float from, float to, float duration, std::function<void(float)> setter);
  static TweenPtr Value2(engine::Vector2 from, engine::Vector2 to, float duration,
                         std::function<void(engine::Vector2)> setter);

  static TweenPtr Move(engine::Transform& target, engine::Vector3 end, float duration);
  static TweenPtr LocalMove(engine::Transform& target, engine::Vector3 end, float duration);
  static TweenPtr Scale(engine::Transform& target, engine::Vector3 end, float duration);
  static TweenPtr Scale(engine::Transform& target, float end, float duration);
  static TweenPtr AnchorPos(engine::RectTransform& target, engine::Vector2 end, float duration);
  // The world rotation to the Euler angles `end`, in degrees.
  static TweenPtr Rotate(engine::Transform& target, engine::Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
  static TweenPtr Fade(CanvasGroup& target, float end, float duration);
  static TweenPtr Fade(Graphic& target, float end, float duration);
  // Rocks the local rotation about its start by a decaying random offset of
  // at most `strength` degrees per axis, `vibrato` swings over the duration,
  // each swing's size drawn within `randomness` degrees of the full one, and
  // ends back on the start rotation. With `fadeOut` the swings shrink to
  // nothing; without, they keep their size until the end.
  static TweenPtr ShakeRotation(engine::Transform& target, float duration, engine::Vector3 strength, int vibrato = 10,
                                float randomness = 90, bool fadeOut = true);
  static std::shared_ptr<Sequence> MakeSequence();

  // Kills the tweens of `target`; how many.
  static int Kill(const engine::Object& target, bool complete = false);
  static int KillAll(bool complete = false);
  static int ActiveCount();
};

}  // namespace platform::ui
