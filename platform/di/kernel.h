#pragma once
// Drives one container's objects: initialises, ticks and disposes what is
// bound locally under the kernel contracts, in binding order (disposal in
// reverse). Objects bound to a tick or initialise contract are created when
// the kernel initialises; disposable ones are disposed only if they were
// created.
#include <memory>
#include <vector>

#include "platform/di/di_container.h"

namespace platform::di {

class Kernel final : public IInitializable,
                     public ITickable,
                     public ILateTickable,
                     public IFixedTickable,
                     public IDisposable,
                     public ILateDisposable {
 public:
  using Dependencies = Deps<DiContainer>;
  explicit Kernel(DiContainer& container) : container_(container) {}

  void Initialize() override;
  void Tick() override;
  void LateTick() override;
  void FixedTick() override;
  void Dispose() override;
  void LateDispose() override;

 private:
  DiContainer& container_;
  bool initialized_ = false;
  bool disposed_ = false;
  bool lateDisposed_ = false;
  std::vector<std::shared_ptr<ITickable>> tickables_;
  std::vector<std::shared_ptr<ILateTickable>> lateTickables_;
  std::vector<std::shared_ptr<IFixedTickable>> fixedTickables_;
};

}  // namespace platform::di
