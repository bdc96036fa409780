/*
 * Starts, chains and stops routines on the host's frame loop. Many calls wrap the caller's
 * routines in small helper routines that wait for them and then run a callback, and hand the
 * result to StartRoutine. Routines registered for a location switch are kept as handles and
 * stopped when the unloading event fires; Construct makes that subscription and empties the list,
 * so it has to come before any registration. Destruction ends the subscription, then stops what
 * still runs.
 */
#include "libs/game_utils/coroutine_manager.h"

#include "platform/async/scheduler.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils {

using platform::engine::FrameLoop;
using platform::engine::WaitUntil;

namespace {

// The callback runs only after the yielded routine has finished; if this wrapper is stopped first,
// it is not called.
Routine RunThenCall(Routine routine, CoroutineManager::Callback completeCallback) {
  co_yield std::move(routine);
  if (completeCallback) completeCallback();
}

// The vector is taken by value so that it lives in the coroutine frame between yields; a reference
// could dangle once the caller returns.
Routine RunInSequence(std::vector<Routine> routines, CoroutineManager::Callback completeCallback) {
  for (auto& routine : routines) co_yield std::move(routine);
  if (completeCallback) completeCallback();
}

}  // namespace

CoroutineManager::CoroutineManager() {
  if (!FrameLoop::Current()) throw platform::InvalidOperationException("No frame loop is running.");
}

CoroutineManager::~CoroutineManager() {
  // The location event may outlive the host; its handler must not.
  if (locationSwitchSubscription_) locationSwitchSubscription_->Dispose();
  // Before the members go: routines of the host may refer to them.
  StopAllRoutines();
}

void CoroutineManager::Construct(platform::Event<>& onLocationSceneUnloadingStart) {
  _switchLocationHandles.clear();
  locationSwitchSubscription_ =
      onLocationSceneUnloadingStart.Add(platform::Action(this, &CoroutineManager::OnLocationSwitch));
}

RoutineHandle CoroutineManager::RunCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }

RoutineHandle CoroutineManager::RunCoroutine(Routine routine, Callback completeCallback) {
  return StartRoutine(RunThenCall(std::move(routine), std::move(completeCallback)));
}

std::vector<RoutineHandle> CoroutineManager::RunCoroutinesParallel(std::vector<Routine> routines) {
  std::vector<RoutineHandle> handles;
  handles.reserve(routines.size());
  for (auto& routine : routines) handles.push_back(StartRoutine(std::move(routine)));
  return handles;
}

void CoroutineManager::RunCoroutinesParallel(Callback onComplete, std::vector<Routine> routines) {
  StartRoutine(RunCoroutinesParallelRoutine(std::move(onComplete), std::move(routines)));
}

WaitUntil CoroutineManager::RunCoroutinesParallelRoutine(std::vector<Routine> routines) {
  return CoroutineUtils::RunCoroutinesParallelRoutine(*this, std::move(routines));
}

Routine CoroutineManager::RunCoroutinesParallelRoutine(Callback onComplete, std::vector<Routine> routines) {
  co_yield RunCoroutinesParallelRoutine(std::move(routines));
  if (onComplete) onComplete();
}

RoutineHandle CoroutineManager::RunCoroutinesSequential(std::vector<Routine> routines) {
  return StartRoutine(RunInSequence(std::move(routines), {}));
}

RoutineHandle CoroutineManager::RunCoroutinesSequential(Callback completeCallback, std::vector<Routine> routines) {
  // An empty callback is refused here, although RunInSequence accepts one and the overload without
  // a callback passes it.
  if (!completeCallback) throw platform::ArgumentNullException("completeCallback");
  return StartRoutine(RunInSequence(std::move(routines), std::move(completeCallback)));
}

void CoroutineManager::TerminateCoroutine(const RoutineHandle& routine) { StopRoutine(routine); }

// The inner routine is started on the manager by itself, so stopping the returned one does not
// stop it. The flag is shared because either may end first.
Routine CoroutineManager::RunSeparateRoutine(Routine routine) {
  auto completed = std::make_shared<bool>(false);
  RunCoroutine(std::move(routine), [completed] { *completed = true; });
  co_yield detail::WaitForFlag(completed);
}

Routine CoroutineManager::WaitForSeconds(float duration) { co_yield platform::engine::WaitForSeconds{duration}; }

Routine CoroutineManager::RunMethodWithCompleteCallback(std::function<void(Callback)> method) {
  auto completed = std::make_shared<bool>(false);
  // The method may call back at once, before the wait begins; the flag is then already true.
  method([completed] { *completed = true; });
  co_yield detail::WaitForFlag(completed);
}

Routine CoroutineManager::CallOnNextFrame(Callback action) {
  co_yield nullptr;
  action();
}

RoutineHandle CoroutineManager::DelayedCall(float seconds, Callback action) {
  // Checked before the routine starts, so an empty action fails at the caller and not on a later
  // frame.
  if (!action) throw platform::ArgumentNullException("action");
  return StartRoutine(WaitAndCall(seconds, std::move(action)));
}

RoutineHandle CoroutineManager::DelayedCall(Callback action) {
  if (!action) throw platform::ArgumentNullException("action");
  return StartRoutine(CallOnNextFrame(std::move(action)));
}

void CoroutineManager::RunInMainThread(std::function<void()> action) {
  platform::async::RunInMainThread(std::move(action));
}

// The handle stays listed after its routine ends, until the next switch or Construct.
void CoroutineManager::RegisterCoroutineForStopOnLocationSwitch(RoutineHandle handler) {
  _switchLocationHandles.push_back(std::move(handler));
}

std::shared_ptr<ICoroutineHandler> CoroutineManager::IRunCoroutine(Routine routine) {
  return std::make_shared<CoroutineHandler>(RunCoroutine(std::move(routine)));
}

void CoroutineManager::ITerminateCoroutine(const std::shared_ptr<ICoroutineHandler>& routine) {
  if (!routine) throw platform::NullReferenceException();
  // The pointer form of any_cast yields null for another type, which turns a foreign handler into
  // InvalidCastException.
  const auto* handle = std::any_cast<RoutineHandle>(&routine->NativeHandler());
  if (!handle) throw platform::InvalidCastException();
  TerminateCoroutine(*handle);
}

void CoroutineManager::OnLocationSwitch() {
  // Taken out first: stopping a routine may register another one, which
  // belongs to the next switch.
  auto handles = std::move(_switchLocationHandles);
  // A moved-from vector has unspecified content, so it is emptied explicitly before new
  // registrations arrive.
  _switchLocationHandles.clear();
  for (const auto& handle : handles) StopRoutine(handle);
}

}  // namespace Quellbay::Utils
