/*
 * Moves between named states on triggers, bools and clip ends. SetBool, SetTrigger and Play hand
 * over to TryTransitions, which follows the transitions out of the current state in the order they
 * were added, and Enter makes each move with its callbacks. Each frame Update passes the frame
 * time to StepClip, which fires the clip's events and may itself enter the next state. Receivers
 * and state callbacks run in the middle of these calls, so code after one cannot assume the state
 * is unchanged.
 */
#include "platform/ui/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"

namespace platform::ui {

int32_t Animator::StringToHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  // Unsigned, so that a byte of 0x80 or more is not sign-extended into the upper bits of the hash.
  // An empty name gives the start value, -2128831035 once signed.
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

// The trigger history starts empty too, while the current state and clip time carry over, so a
// copy goes on from the same moment.
Animator::Animator(const Animator& other)
    : engine::Component(other),
      speed(other.speed),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      states_(other.states_),
      transitions_(other.transitions_),
      current_(other.current_),
      triggers_(other.triggers_),
      bools_(other.bools_),
      ints_(other.ints_),
      floats_(other.floats_),
      clips_(other.clips_),
      clipTime_(other.clipTime_),
      layers_(other.layers_) {}

// Layer 0 is not stored, so the layer at vector index i has number i + 1 and the first one added
// returns 1.
int Animator::AddLayer(std::string name, float weight) {
  layers_.push_back(Layer{std::move(name), weight});
  return static_cast<int>(layers_.size());
}

int Animator::GetLayerIndex(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == name) return static_cast<int>(i + 1);
  return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 1 && layer <= static_cast<int>(layers_.size())) layers_[layer - 1].weight = weight;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer == 0) return 1;
  if (layer >= 1 && layer <= static_cast<int>(layers_.size())) return layers_[layer - 1].weight;
  return 0;
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return shortNameHash == Animator::StringToHash(name); }

void Animator::AddState(std::string name) {
  if (std::find(states_.begin(), states_.end(), name) != states_.end()) return;
  states_.push_back(std::move(name));
  if (current_.empty()) current_ = states_.front();
}

void Animator::AddTransition(const std::string& from, const std::string& to, const std::string& trigger) {
  AddState(from);
  AddState(to);
  transitions_.push_back({from, to, trigger});
}

void Animator::AddBoolTransition(const std::string& from, const std::string& to, const std::string& parameter, bool value) {
  AddState(from);
  AddState(to);
  // A parameter never set reads as false, so a transition that waits for false can be taken before
  // any SetBool.
  transitions_.push_back({from, to, parameter, true, value});
}

void Animator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
  TryTransitions();
}

void Animator::SetTrigger(const std::string& name) {
  history_.push_back(name);
  triggers_[name] = true;
  TryTransitions();
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

bool Animator::IsTriggerSet(const std::string& name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}
int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}
float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Animator::Play(const std::string& state) {
  if (std::find(states_.begin(), states_.end(), state) == states_.end())
    throw ArgumentException("Animator has no state '" + state + "'.");
  Enter(state);
  TryTransitions();
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
  if (std::find(states_.begin(), states_.end(), state) == states_.end())
    throw ArgumentException("Animator has no state '" + state + "'.");
  Enter(state);
  // Enter has just rewound the clip, so the position must be set after it: 0.25 of a 2-second clip
  // gives 0.5.
  if (const Clip* clip = FindClip(state)) clipTime_ = std::clamp(normalizedTime, 0.0f, 1.0f) * clip->length;
  TryTransitions();
}

void Animator::Rebind() {
  if (states_.empty()) return;
  if (current_ != states_.front()) Enter(states_.front());
  clipTime_ = 0;
}

void Animator::Enter(const std::string& state) {
  // Exit handlers still see the old state as the current one; enter handlers see the new one at
  // clip time 0.
  if (!current_.empty()) OnStateExit(StringToHash(current_));
  current_ = state;
  clipTime_ = 0;
  OnStateEnter(StringToHash(current_));
}

void Animator::TryTransitions() {
  // One transition per trigger; a chain stops when no trigger or bool
  // applies; a loop of bool transitions stops after as many steps as there
  // are transitions.
  for (size_t guard = 0; guard <= transitions_.size(); ++guard) {
    auto it = std::find_if(transitions_.begin(), transitions_.end(), [&](const Transition& t) {
      return t.from == current_ && (t.onBool ? GetBool(t.trigger) == t.value : IsTriggerSet(t.trigger));
    });
    if (it == transitions_.end()) return;
    // Erased before Enter, so one SetTrigger takes one step: with A to B and B to C both on the
    // same trigger, it stops in B.
    if (!it->onBool) triggers_.erase(it->trigger);
    Enter(it->to);
  }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer != 0) throw IndexOutOfRangeException("The animator has one layer.");
  return {current_.empty() ? 0 : StringToHash(current_)};
}

void Animator::FireEvent(std::string_view functionName) {
  const auto components = gameObject().Components();
  for (const auto& c : components)
    if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c.get())) receiver->OnAnimationEvent(functionName);
}

void Animator::SetClip(const std::string& state, Clip clip) {
  AddState(state);
  // StepClip relies on time order; events at equal times keep the order they were given in.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  clips_[state] = std::move(clip);
}

void Animator::Update() { StepClip(engine::Time::deltaTime()); }

void Animator::StepClip(float dt) {
  const auto found = clips_.find(current_);
  if (found == clips_.end()) return;
  const std::string state = current_;
  const Clip& clip = found->second;
  // A speed parameter never set reads as 0, which holds the clip still until SetFloat gives it a
  // positive value.
  const float multiplier = clip.speedParameter.empty() ? 1.0f : GetFloat(clip.speedParameter);
  const float step = dt * speed * multiplier;
  if (step <= 0) return;
  const float from = clipTime_;
  // Time past the end is dropped, not carried into the next clip: at 0.9 of a 1-second clip, a
  // step of 0.3 ends at 1.0.
  const float to = std::min(from + step, clip.length);
  for (const auto& event : clip.events) {
    // An event at time 0 fires on the clip's first step.
    const bool passed = (event.time > from || (from == 0 && event.time == 0)) && event.time <= to;
    if (!passed) continue;
    // A receiver that reads ClipTime sees the event's own time, not the end of the frame's step.
    clipTime_ = event.time;
    FireEvent(event.functionName);
    if (current_ != state) return;  // an event moved the state on
    if (speed == 0) {
      // Paused at the event: the next step resumes just after it.
      clipTime_ = std::nextafter(event.time, clip.length + 1.0f);
      return;
    }
  }
  clipTime_ = to;
  if (to >= clip.length && !clip.next.empty()) {
    Enter(clip.next);
    TryTransitions();
  }
}

void Animator::OnDisable() {
  if (keepAnimatorStateOnDisable) return;
  triggers_.clear();
  bools_.clear();
  ints_.clear();
  floats_.clear();
  // Set directly and not through Enter, so disabling fires no state callbacks.
  current_ = states_.empty() ? std::string() : states_.front();
  // Enabled again, the default state's clip plays from its start.
  clipTime_ = 0;
}

}  // namespace platform::ui
