/*
 * Resolves a container's locally bound objects once, forwards each tick to the stored lists, and
 * on disposal empties them before the container's disposables run.
 */
#include "platform/di/kernel.h"

namespace platform::di {

void Kernel::Initialize() {
  if (initialized_) return;
  // Set before anything is resolved, so a call from inside an item's Initialize returns at once.
  initialized_ = true;
  auto initializables = container_.ResolveAllLocal<IInitializable>();
  tickables_ = container_.ResolveAllLocal<ITickable>();
  lateTickables_ = container_.ResolveAllLocal<ILateTickable>();
  fixedTickables_ = container_.ResolveAllLocal<IFixedTickable>();
  // The tick lists are already filled here, so a tickable bound during Initialize is not ticked.
  for (const auto& item : initializables) item->Initialize();
}

void Kernel::Tick() {
  if (disposed_) return;
  for (const auto& item : tickables_) item->Tick();
}

void Kernel::LateTick() {
  if (disposed_) return;
  for (const auto& item : lateTickables_) item->LateTick();
}

void Kernel::FixedTick() {
  if (disposed_) return;
  for (const auto& item : fixedTickables_) item->FixedTick();
}

void Kernel::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  tickables_.clear();
  lateTickables_.clear();
  fixedTickables_.clear();
  container_.Disposables().Dispose();
}

void Kernel::LateDispose() {
  if (lateDisposed_) return;
  lateDisposed_ = true;
  container_.Disposables().LateDispose();
}

}  // namespace platform::di
