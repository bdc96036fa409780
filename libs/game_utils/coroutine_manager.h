#pragma once
// The routine host. Plain classes without a place in the frame loop start,
// group and stop their routines here; routines registered for it are stopped
// when the location scene starts unloading; and code on other threads hands
// work to the main thread through RunInMainThread, which queues it on the
// frame loop's main-thread queue, the one task completions go through. The
// host's routines end with it; what it queued does not.
#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "libs/game_utils/coroutine_utils.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/game_object.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace Quellbay::Utils {

using IMainThreadRunner = platform::engine::IMainThreadRunner;

class ICoroutineHandler {
 public:
  virtual ~ICoroutineHandler() = default;
  // The runner's own handle of the routine.
  virtual const std::any& NativeHandler() const = 0;
};

template <class T>
class GenericCoroutineHandler : public ICoroutineHandler {
 public:
  explicit GenericCoroutineHandler(T handler) : nativeHandler_(std::move(handler)) {}
  const std::any& NativeHandler() const override { return nativeHandler_; }

 private:
  const std::any nativeHandler_;
};

class CoroutineHandler final : public GenericCoroutineHandler<RoutineHandle> {
 public:
  explicit CoroutineHandler(RoutineHandle handle) : GenericCoroutineHandler(std::move(handle)) {}
};

class ICoroutineManager {
 public:
  virtual ~ICoroutineManager() = default;
  virtual std::shared_ptr<ICoroutineHandler> IRunCoroutine(Routine routine) = 0;
  // InvalidCastException when the handler does not hold an engine routine handle.
  virtual void ITerminateCoroutine(const std::shared_ptr<ICoroutineHandler>& routine) = 0;
};

// A component, so the composition root can add it to the project container's
// object; it also works on its own (tests, tools).
class CoroutineManager : public platform::engine::Component, public IMainThreadRunner, public ICoroutineManager {
 public:
  using Callback = std::function<void()>;

  // On the current frame loop; InvalidOperationException without one.
  CoroutineManager();
  ~CoroutineManager() override;

  // Called once, on the main thread, right after creation.
  void Construct(platform::Event<>& onLocationSceneUnloadingStart);
  template <class AppEventsData>
    requires requires(AppEventsData& data) { data.OnLocationSceneUnloadingStart; }
  void Construct(AppEventsData& appEventsData) {
    Construct(appEventsData.OnLocationSceneUnloadingStart);
  }

  RoutineHandle RunCoroutine(Routine routine);
  // The handle is the wrapper's: stopping it stops `routine` and skips the
  // callback. An empty routine makes the wrapper wait one frame.
  RoutineHandle RunCoroutine(Routine routine, Callback completeCallback);
  std::vector<RoutineHandle> RunCoroutinesParallel(std::vector<Routine> routines);
  void RunCoroutinesParallel(Callback onComplete, std::vector<Routine> routines);
  platform::engine::WaitUntil RunCoroutinesParallelRoutine(std::vector<Routine> routines);
  Routine RunCoroutinesParallelRoutine(Callback onComplete, std::vector<Routine> routines);
  // An empty entry costs one frame.
  RoutineHandle RunCoroutinesSequential(std::vector<Routine> routines);
  RoutineHandle RunCoroutinesSequential(Callback completeCallback, std::vector<Routine> routines);
  void TerminateCoroutine(const RoutineHandle& routine);

  // Starts `routine` on the host and waits for it; stopping this one leaves
  // the separate routine running.
  Routine RunSeparateRoutine(Routine routine);
  static Routine WaitForSeconds(float duration);
  static Routine RunMethodWithCompleteCallback(std::function<void(Callback)> method);
  template <class T>
  static Routine RunMethodWithCompleteCallback(T param,
                                               std::type_identity_t<std::function<void(T, Callback)>> method) {
    return RunMethodWithCompleteCallback(
        [param = std::move(param), method = std::move(method)](Callback complete) { method(param, complete); });
  }
  static Routine WaitAndCall(float seconds, Callback action) {
    return CoroutineUtils::WaitAndCall(seconds, std::move(action));
  }
  static Routine CallOnNextFrame(Callback action);
  RoutineHandle DelayedCall(float seconds, Callback action);
  RoutineHandle DelayedCall(Callback action);

  // Any thread: runs at once on the main thread, else in the frame loop's
  // next drain, in posting order.
  void RunInMainThread(std::function<void()> action) override;
  void RegisterCoroutineForStopOnLocationSwitch(RoutineHandle handler);

  std::shared_ptr<ICoroutineHandler> IRunCoroutine(Routine routine) override;
  void ITerminateCoroutine(const std::shared_ptr<ICoroutineHandler>& routine) override;

 private:
  void OnLocationSwitch();

  std::vector<RoutineHandle> _switchLocationHandles;
  platform::DisposablePtr locationSwitchSubscription_;
};

}  // namespace Quellbay::Utils
