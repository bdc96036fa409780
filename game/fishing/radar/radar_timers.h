#pragma once
// One-shot timers of the radar: every target's move to a new place and the
// splashes on the water. The server-synced timer counts on the game clock
// (the device clock shifted to server time), so it keeps counting through
// slow motion and while the application is suspended; the engine-synced one
// counts scaled engine time. A period ends no earlier than the next frame;
// the running routine is cleared before TimeIsUp, so a handler may start the
// timer again at once.
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/event.h"

namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::fishing::radar {

class ITimer {
 public:
  virtual ~ITimer() = default;
  platform::Event<> TimeIsUp;
  // Seconds; restarts a running period.
  virtual void Start(float duration) = 0;
  // Ends a running period without TimeIsUp; nothing when idle.
  virtual void Stop() = 0;
};

// The waiting routine runs on the project's routine host.
class RoutineTimer : public ITimer {
 public:
  using Dependencies = platform::di::Deps<Quellbay::Utils::CoroutineManager>;
  explicit RoutineTimer(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~RoutineTimer() override;
  RoutineTimer(const RoutineTimer&) = delete;
  RoutineTimer& operator=(const RoutineTimer&) = delete;

  void Start(float duration) override;
  void Stop() override;

 protected:
  // Waits out `duration`; the period ends when it returns.
  virtual platform::engine::Routine WaitFor(float duration) = 0;
  // Whether Stop may reach a host the engine has destroyed.
  virtual bool StopsOnDestroyedHost() const = 0;

 private:
  platform::engine::Routine Run(float duration);
  bool HostExists() const;

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  platform::engine::RoutineHandle _runningRoutine;
};

class ServerSyncedTimer final : public RoutineTimer {
 public:
  using RoutineTimer::RoutineTimer;

 protected:
  platform::engine::Routine WaitFor(float duration) override;
  bool StopsOnDestroyedHost() const override { return true; }

 private:
  double _completionTime = 0;
};

class EngineSyncedTimer final : public RoutineTimer {
 public:
  using Interfaces = platform::di::Contracts<ITimer>;
  using RoutineTimer::RoutineTimer;

 protected:
  platform::engine::Routine WaitFor(float duration) override;
  bool StopsOnDestroyedHost() const override { return false; }
};

}  // namespace game::fishing::radar
