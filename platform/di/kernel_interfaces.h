#pragma once
// What a container's kernel drives: objects bound under these contracts are
// initialised, ticked and disposed in binding order (disposal in reverse).
#include "platform/system/disposable.h"

namespace platform::di {

using platform::IDisposable;

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

// Disposed after every IDisposable of its container.
class ILateDisposable {
 public:
  virtual ~ILateDisposable() = default;
  virtual void LateDispose() = 0;
};

}  // namespace platform::di
