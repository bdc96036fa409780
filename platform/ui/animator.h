#pragma once
// A state-machine animator: it records the parameters it is given, moves
// between named states on triggers (a trigger with no transition from the
// current state stays set until one consumes it or it is reset), reports the
// layer-0 state as a stable hash of its name, follows bool parameters on
// transitions that wait for a value, fires state-enter and
// state-exit callbacks, and delivers clip events by name to the receivers on
// its object. A state may carry a timed clip: its length, named events at
// times and an optional float parameter that multiplies its speed; the frame
// clock steps it by the scaled frame time times `speed` (0 pauses it), and a
// clip with a next state moves there at its end. Disabled, it returns to the
// start of its default state and clears its parameters unless
// keepAnimatorStateOnDisable is set.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/system/event.h"

namespace platform::ui {

struct AnimatorStateInfo {
  int32_t shortNameHash = 0;
  bool IsName(std::string_view name) const;
};

// Components that receive clip events (called by function name).
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view functionName) = 0;
};

class Animator final : public engine::Component {
 public:
  Animator() = default;
  // A copy (a template's instance) has the states, clips and parameters, not
  // the original's callbacks.
  Animator(const Animator& other);

  // FNV-1a of the UTF-8 text, as a signed 32-bit number.
  static int32_t StringToHash(std::string_view name);

  // The first state added is the default one.
  void AddState(std::string name);
  void AddTransition(const std::string& from, const std::string& to, const std::string& trigger);
  // Taken whenever the current state is `from` and the bool `parameter` is
  // `value`: at once when the parameter is set, and on entering `from`.
  void AddBoolTransition(const std::string& from, const std::string& to, const std::string& parameter, bool value);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  // Every SetTrigger call, in order.
  const std::vector<std::string>& TriggerHistory() const { return history_; }

  struct ClipEvent {
    float time = 0;
    std::string functionName;
  };
  struct Clip {
    float length = 0;
    std::vector<ClipEvent> events;
    // The float parameter that multiplies the clip's speed; empty: none.
    std::string speedParameter;
    // Entered when the clip ends; empty: the clip holds its last frame.
    std::string next;
  };
  // Gives `state` a timed clip (the state is added when new).
  void SetClip(const std::string& state, Clip clip);
  // The clip of `state`, none when it has no clip.
  const Clip* FindClip(const std::string& state) const {
    const auto found = clips_.find(state);
    return found == clips_.end() ? nullptr : &found->second;
  }
  // Seconds into the current state's clip.
  float ClipTime() const { return clipTime_; }
  // The playback speed of every clip; 0 pauses.
  float speed = 1;

  // Enters `state` at once (ArgumentException for an unknown one).
  void Play(const std::string& state);
  // Enters `state` with its clip at `normalizedTime` of its length (1: its
  // last frame), without the clip events before that point. The one layer
  // answers to every layer number, -1 ("any") included.
  void Play(const std::string& state, int layer, float normalizedTime);
  // Back to the start of the default state; the parameters stay.
  void Rebind();
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  const std::string& CurrentStateName() const { return current_; }

  // Layers above the base one (0) hold only a name and a weight; the base
  // layer's weight is 1 and cannot change.
  int AddLayer(std::string name, float weight = 0);
  // -1 for a name no layer has.
  int GetLayerIndex(std::string_view name) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  bool keepAnimatorStateOnDisable = false;
  Event<int32_t> OnStateEnter;
  Event<int32_t> OnStateExit;

  // A clip event: every receiver on this object gets it, in component order.
  void FireEvent(std::string_view functionName);

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  // Advances the current clip by `dt` seconds of clip time, firing the
  // events it passes; stops at an event that paused playback.
  void StepClip(float dt);

  void Enter(const std::string& state);
  void TryTransitions();

  struct Transition {
    // A trigger's name, or the bool parameter's when `onBool`.
    std::string from, to, trigger;
    bool onBool = false;
    bool value = false;
  };
  std::vector<std::string> states_;
  std::vector<Transition> transitions_;
  std::string current_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::map<std::string, float> floats_;
  std::vector<std::string> history_;
  std::map<std::string, Clip> clips_;
  float clipTime_ = 0;
  struct Layer {
    std::string name;
    float weight = 0;
  };
  std::vector<Layer> layers_;
};

}  // namespace platform::ui
