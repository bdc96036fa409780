#pragma once
// The faces every pulling mechanic shows the composite: init once, reset at
// each fight start, and the three per-frame calls, each with its own switch.
#include "platform/reactive/reactive_property.h"

namespace game::fishing::pulling {

using ReactiveBool = platform::reactive::ReactiveProperty<bool>;

class IMechanicsInit {
 public:
  virtual ~IMechanicsInit() = default;
  virtual void InitMechanics() = 0;
};

class IMechanicsReset {
 public:
  virtual ~IMechanicsReset() = default;
  virtual void ResetMechanics() = 0;
};

class IMechanicsUpdate {
 public:
  virtual ~IMechanicsUpdate() = default;
  virtual const ReactiveBool& UpdateEnabled() const = 0;
  virtual void Update() = 0;
};

class IMechanicsPreUpdate {
 public:
  virtual ~IMechanicsPreUpdate() = default;
  virtual const ReactiveBool& PreUpdateEnabled() const = 0;
  virtual void PreUpdate() = 0;
};

class IMechanicsPostUpdate {
 public:
  virtual ~IMechanicsPostUpdate() = default;
  virtual const ReactiveBool& PostUpdateEnabled() const = 0;
  virtual void PostUpdate() = 0;
};

class IMechanicsActivationState {
 public:
  virtual ~IMechanicsActivationState() = default;
  virtual ReactiveBool& Activated() = 0;
};

// Reads a mechanic's tuning for the equipped rod and hands it over.
class IMechanicsBalancingInjector {
 public:
  virtual ~IMechanicsBalancingInjector() = default;
  virtual void InjectConfig() = 0;
};

// The extra mechanics share one switch for activation, pre- and post-update.
class SwitchedMechanics : public IMechanicsActivationState {
 public:
  ReactiveBool& Activated() override { return _activated; }
  const ReactiveBool& PreUpdateEnabled() const { return _activated; }
  const ReactiveBool& PostUpdateEnabled() const { return _activated; }

 protected:
  ReactiveBool _activated{true};
};

}  // namespace game::fishing::pulling
