#pragma once
// The reel button as every pulling mechanic reads it, once per frame.
namespace game::fishing::pulling {

class IReelInput {
 public:
  virtual ~IReelInput() = default;
  // Down for longer than TapDuration.
  virtual bool Holding() const = 0;
  // A press started in this frame; cleared late in the frame.
  virtual bool Taped() const = 0;
  // The upward swipe was completed since the last accepted press.
  virtual bool PowerMoveTaped() const = 0;
  // Down right now.
  virtual bool ButtonPressed() const = 0;
  // Seconds of scaled game time a press lasts before it counts as holding.
  virtual float TapDuration() const = 0;
  virtual void SetTapDuration(float seconds) = 0;
};

}  // namespace game::fishing::pulling
