#pragma once
// Turns the current championship's start and finish times into main-thread
// events: the start, a progress tick at every whole percent, and the finish.
// Three jobs wait on the device-clock timers, whose callbacks only post;
// the jobs' steps and the raised events run on the main thread. The jobs
// follow the published championship: same run and times keep them, moved
// times replace the jobs concerned, another run or none cancels them all.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"
#include "platform/system/exceptions.h"

namespace platform::async {
class IClockTimers;
}

namespace game::features::championship {

class ChampionshipSchedulingSystem final : public IChampionshipSchedulingSystem,
                                           public ISystemInitialisable,
                                           public platform::IDisposable,
                                           public std::enable_shared_from_this<ChampionshipSchedulingSystem> {
 public:
  // The cancellation source is the application-lifetime one.
  using Dependencies =
      platform::di::Deps<IChampionshipData, platform::async::IClockTimers, platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<IChampionshipSchedulingSystem, ISystemInitialisable, platform::IDisposable>;

  class OutOfTicksException : public platform::Exception {
   public:
    OutOfTicksException() : platform::Exception("Championship is finished, can not tick anymore") {}
  };

  class ScheduledEvent {
   public:
    ScheduledEvent(platform::DateTime scheduledAt, std::string tag, platform::async::Task<void> scheduledTask,
                   std::shared_ptr<platform::async::CancellationTokenSource> localCancellation,
                   std::array<std::shared_ptr<platform::async::CancellationTokenSource>, 2> disposables);
    ~ScheduledEvent() { Dispose(); }
    ScheduledEvent(const ScheduledEvent&) = delete;
    ScheduledEvent& operator=(const ScheduledEvent&) = delete;

    const platform::DateTime ScheduledAt;
    const std::string Tag;
    const platform::async::Task<void> ScheduledTask;

    void Cancel();
    void Dispose();

   private:
    std::shared_ptr<platform::async::CancellationTokenSource> _localCancellation;
    std::array<std::shared_ptr<platform::async::CancellationTokenSource>, 2> _disposables;
    bool _disposed = false;
  };

  ChampionshipSchedulingSystem(std::shared_ptr<IChampionshipData> championshipData, std::shared_ptr<platform::async::IClockTimers> timers,
                               std::shared_ptr<platform::async::CancellationTokenSource> appLifetime);
  ~ChampionshipSchedulingSystem() override;

  void Initialise() override;
  void Dispose() override;

 private:
  // What a job needs to post into the scheduler without keeping it alive.
  struct JobContext {
    std::weak_ptr<ChampionshipSchedulingSystem> scheduler;
    std::shared_ptr<platform::async::IClockTimers> timers;
    std::shared_ptr<platform::async::CancellationTokenSource> systemToken;
  };

  void OnCurrentChampionshipChanged(const OptionalChampionship& championship);
  void UnscheduleChampionship();
  void ScheduleChampionship(const Championship& championship);
  std::unique_ptr<ScheduledEvent> ScheduleNewStartEvent(const Championship& championship);
  std::unique_ptr<ScheduledEvent> ScheduleNewFinishEvent(const Championship& championship);
  // The start and the finish: a job waiting for `at`, linked to the
  // application's, its own and the scheduler's sources.
  using TimedJob = platform::async::Task<void> (*)(JobContext, ChampionshipInfo, platform::TimeSpan, platform::async::CancellationToken);
  std::unique_ptr<ScheduledEvent> ScheduleAt(const ChampionshipInfo& info, platform::DateTime at, std::string tag, TimedJob job);
  std::unique_ptr<ScheduledEvent> ScheduleNewTickEvents(const Championship& championship);
  JobContext Context();

  static platform::async::Task<void> StartJob(JobContext context, ChampionshipInfo info, platform::TimeSpan delay,
                                              platform::async::CancellationToken token);
  static platform::async::Task<void> FinishJob(JobContext context, ChampionshipInfo info, platform::TimeSpan delay,
                                               platform::async::CancellationToken token);
  static platform::async::Task<void> TicksScheduleInner(JobContext context, ChampionshipInfo info,
                                                        platform::async::CancellationToken token);
  static void Post(const JobContext& context, void (ChampionshipSchedulingSystem::*handler)());
  static void PostTick(const JobContext& context, double progress);

  void StartChampionshipLocal();
  void FinishChampionshipLocal();
  void TickChampionshipLocal(double progress);

  const std::shared_ptr<IChampionshipData> _championshipData;
  const std::shared_ptr<platform::async::IClockTimers> _timers;
  const std::shared_ptr<platform::async::CancellationTokenSource> _appLifetime;
  // Shared with the jobs, which test it after their waits.
  const std::shared_ptr<platform::async::CancellationTokenSource> _systemToken;
  platform::DisposablePtr _disposables;
  std::optional<int64_t> _scheduledChampionshipUniqueIdentifier;
  std::unique_ptr<ScheduledEvent> _scheduledStartEvent;
  std::unique_ptr<ScheduledEvent> _scheduledFinishEvent;
  std::unique_ptr<ScheduledEvent> _scheduledTickEvent;
};

// The share of the championship's run that lies behind `at`: 0 at the
// start, 1 at the finish. A run without length is over from its start on.
double ChampionshipProgressAt(const ChampionshipInfo& info, platform::DateTime at);

}  // namespace game::features::championship
