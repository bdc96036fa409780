/*
 * Turns the current championship's start and finish times into timed start, finish and progress
 * events. A subscription to the current championship leads to ScheduleChampionship, which fills
 * three slots with jobs that can be cancelled separately. The jobs are static coroutines that wait
 * on the clock timers and then post to the main thread, where the Local methods re-evaluate the
 * status and raise the events. Initialise makes the subscription; Dispose cancels the system
 * token, which is not renewed, so nothing is scheduled after it.
 */
#include "game/features/championship/systems/championship_scheduling_system.h"

#include <mutex>
#include <utility>

#include "libs/foundation/log.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/clock_timers.h"
#include "platform/async/scheduler.h"

namespace game::features::championship {

using Orvendal::Logger::Log;
using platform::DateTime;
using platform::TimeSpan;
using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::Task;

namespace {

DateTime Now() { return Quellbay::Utils::CustomDateTimeUtils::Now(); }

// A wait on the device-clock timers that completes on the main thread: the
// timer's callback only posts the completion. A cancelled token ends it as
// cancelled and stops the timer.
Task<void> PostedDelay(platform::async::IClockTimers& timers, TimeSpan span, const CancellationToken& token) {
  // This is a plain function, not a coroutine: the timer is started within the call, and token,
  // held by reference, is not used after the return.
  platform::async::TaskCompletionSource<void> source;
  if (token.IsCancellationRequested()) {
    source.TrySetCanceled();
    return source.Task();
  }
  // Shared between this function and the cancellation callback, which may run on another thread;
  // the mutex guards the handover of the timer.
  struct State {
    std::mutex mutex;
    bool done = false;
    platform::DisposablePtr timer;
  };
  auto state = std::make_shared<State>();
  auto timer = timers.StartTimer(span, TimeSpan::Zero(), [source] {
    platform::async::Scheduler::Post([source] { source.TrySetResult(); });
  });
  {
    std::lock_guard lock(state->mutex);
    if (!state->done) state->timer = timer;
  }
  auto registration = std::make_shared<platform::async::CancellationTokenRegistration>(token.Register([source, state] {
    platform::DisposablePtr running;
    {
      std::lock_guard lock(state->mutex);
      state->done = true;
      // Taken out under the lock but disposed after it, so that the timer's Dispose does not run
      // while the mutex is held.
      running = std::move(state->timer);
    }
    if (running) running->Dispose();
    source.TrySetCanceled();
  }));
  Task<void> task = source.Task();
  // Once the wait is over its registration has nothing left to do.
  task.OnCompleted([registration] { registration->Unregister(); }, true);
  return task;
}

// `replaced`: the job's own source was cancelled, a rescheduling; a job
// cancelled only with the application (a quit or a reload) is no error.
void CheckTaskStatus(const Task<void>& task, const std::string& tag, bool replaced) {
  switch (task.Status()) {
    case platform::async::TaskStatus::Succeeded:
      Log::Debug("Scheduled Event task " + tag + " finished successfully");
      break;
    case platform::async::TaskStatus::Canceled:
      if (replaced)
        Log::Error("Scheduled Event task " + tag + " was cancelled");
      else
        Log::Debug("Scheduled Event task " + tag + " was cancelled with the application");
      break;
    case platform::async::TaskStatus::Faulted:
      Log::Error("Scheduled Event task {0} failed with exception: {1}", tag, task.Exception());
      break;
    case platform::async::TaskStatus::Pending:
      Log::Error("Scheduled Event task {0} finished with status {1}", tag, "Pending");
      break;
  }
}

Task<void> WatchJob(Task<void> job, std::string tag, std::shared_ptr<CancellationTokenSource> local) {
  // Waiting for completion rather than for the job itself lets the status be read for a cancelled
  // or failed job as well.
  co_await job.WhenCompleted();
  // ScheduledEvent::Dispose cancels and then disposes the local source, so either state marks a
  // replacement.
  CheckTaskStatus(job, tag, !local || local->IsDisposed() || local->IsCancellationRequested());
}

}  // namespace

double ChampionshipProgressAt(const ChampionshipInfo& info, DateTime at) {
  const TimeSpan duration = info.FinishedAt - info.StartedAt;
  // A championship without length would divide by zero, so it counts as complete.
  if (duration == TimeSpan::Zero()) return 1.0;
  // The value is not clamped: with a start at 0 s and a finish at 200 s, 50 s gives 0.25, 201 s
  // gives 1.005, and a moment before the start gives a negative number.
  return static_cast<double>((at - info.StartedAt).Ticks) / static_cast<double>(duration.Ticks);
}

// ---- ScheduledEvent ----

ChampionshipSchedulingSystem::ScheduledEvent::ScheduledEvent(DateTime scheduledAt, std::string tag, Task<void> scheduledTask,
                                                             std::shared_ptr<CancellationTokenSource> localCancellation,
                                                             std::array<std::shared_ptr<CancellationTokenSource>, 2> disposables)
    : ScheduledAt(scheduledAt),
      Tag(std::move(tag)),
      ScheduledTask(std::move(scheduledTask)),
      _localCancellation(std::move(localCancellation)),
      _disposables(std::move(disposables)) {
  // The watcher gets its own copies of the task, tag and source, so it can still log the outcome
  // after this object is gone.
  WatchJob(ScheduledTask, Tag, _localCancellation).Forget();
}

void ChampionshipSchedulingSystem::ScheduledEvent::Cancel() {
  if (_localCancellation && !_localCancellation->IsDisposed() && !_localCancellation->IsCancellationRequested())
    _localCancellation->Cancel();
}

void ChampionshipSchedulingSystem::ScheduledEvent::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Cancelling comes before the disposal below, since Cancel does nothing to a disposed source.
  Cancel();
  for (const auto& source : _disposables)
    if (source) source->Dispose();
}

// ---- the scheduler ----

ChampionshipSchedulingSystem::ChampionshipSchedulingSystem(std::shared_ptr<IChampionshipData> championshipData,
                                                           std::shared_ptr<platform::async::IClockTimers> timers,
                                                           std::shared_ptr<CancellationTokenSource> appLifetime)
    : _championshipData(std::move(championshipData)),
      _timers(std::move(timers)),
      _appLifetime(std::move(appLifetime)),
      _systemToken(std::make_shared<CancellationTokenSource>()) {}

ChampionshipSchedulingSystem::~ChampionshipSchedulingSystem() {
  // The subscription and system token go first, so that no change can schedule a new job while the
  // slots are emptied.
  Dispose();
  UnscheduleChampionship();
}

void ChampionshipSchedulingSystem::Initialise() {
  if (_disposables) _disposables->Dispose();
  _disposables = _championshipData->CurrentChampionship().Subscribe(
      [this](const OptionalChampionship& championship) { OnCurrentChampionshipChanged(championship); });
}

void ChampionshipSchedulingSystem::Dispose() {
  // The slots stay filled here. Start and finish jobs are linked to this token, so their waits are
  // cancelled; the tick job notices it after its current wait.
  if (!_systemToken->IsCancellationRequested()) _systemToken->Cancel();
  if (_disposables) std::exchange(_disposables, nullptr)->Dispose();
}

void ChampionshipSchedulingSystem::OnCurrentChampionshipChanged(const OptionalChampionship& championship) {
  if (_systemToken->IsCancellationRequested()) return;
  try {
    if (!championship) {
      UnscheduleChampionship();
      return;
    }
    // The same championship with new times keeps its slots, and ScheduleChampionship replaces just
    // the jobs affected.
    if (!_scheduledChampionshipUniqueIdentifier || *_scheduledChampionshipUniqueIdentifier != championship->UniqueIdentifier)
      UnscheduleChampionship();
    ScheduleChampionship(*championship);
  } catch (const OutOfTicksException&) {
    // Comes from ScheduleNewTickEvents when the finish is already past. The start and finish slots
    // are filled by then, so those jobs still run and only the ticks are missing.
    Log::Warn(std::current_exception());
  } catch (...) {
    Log::Error(std::current_exception());
  }
}

void ChampionshipSchedulingSystem::UnscheduleChampionship() {
  // Forgotten before disposed: a cancelled job's end may re-enter.
  for (auto* slot : {&_scheduledStartEvent, &_scheduledFinishEvent, &_scheduledTickEvent})
    if (auto event = std::move(*slot)) event->Dispose();
  _scheduledChampionshipUniqueIdentifier.reset();
}

void ChampionshipSchedulingSystem::ScheduleChampionship(const Championship& championship) {
  _scheduledChampionshipUniqueIdentifier = championship.UniqueIdentifier;
  const ChampionshipInfo& info = championship.ChampionshipInfo;
  const bool startChanged = !_scheduledStartEvent || _scheduledStartEvent->ScheduledAt != info.StartedAt;
  // If the server moves the finish from 12:00 to 12:05, the start job is left alone and no second
  // start event is raised. The finish job is replaced, and the ticks with it, because their
  // instants derive from both times.
  const bool finishChanged = !_scheduledFinishEvent || _scheduledFinishEvent->ScheduledAt != info.FinishedAt;
  if (startChanged) {
    if (auto old = std::move(_scheduledStartEvent)) old->Dispose();
    _scheduledStartEvent = ScheduleNewStartEvent(championship);
  }
  if (finishChanged) {
    if (auto old = std::move(_scheduledFinishEvent)) old->Dispose();
    _scheduledFinishEvent = ScheduleNewFinishEvent(championship);
  }
  if (startChanged || finishChanged) {
    if (auto old = std::move(_scheduledTickEvent)) old->Dispose();
    _scheduledTickEvent = ScheduleNewTickEvents(championship);
  }
}

ChampionshipSchedulingSystem::JobContext ChampionshipSchedulingSystem::Context() {
  // Jobs hold the scheduler weakly but share the timers and the token, so a waiting job does not
  // keep the scheduler alive and can still test the token after it is gone.
  return JobContext{weak_from_this(), _timers, _systemToken};
}

std::unique_ptr<ChampionshipSchedulingSystem::ScheduledEvent> ChampionshipSchedulingSystem::ScheduleNewStartEvent(
    const Championship& championship) {
  return ScheduleAt(championship.ChampionshipInfo, championship.ChampionshipInfo.StartedAt, "Start", &StartJob);
}

std::unique_ptr<ChampionshipSchedulingSystem::ScheduledEvent> ChampionshipSchedulingSystem::ScheduleNewFinishEvent(
    const Championship& championship) {
  return ScheduleAt(championship.ChampionshipInfo, championship.ChampionshipInfo.FinishedAt, "Finish", &FinishJob);
}

std::unique_ptr<ChampionshipSchedulingSystem::ScheduledEvent> ChampionshipSchedulingSystem::ScheduleAt(const ChampionshipInfo& info,
                                                                                                      DateTime at, std::string tag,
                                                                                                      TimedJob job) {
  if (_systemToken->IsCancellationRequested()) return nullptr;
  auto local = std::make_shared<CancellationTokenSource>();
  // Any of the three ends a wait: the application's end, this job's replacement or the scheduler's
  // disposal.
  auto linked = std::make_shared<CancellationTokenSource>(
      CancellationTokenSource::CreateLinkedTokenSource({_appLifetime->Token(), local->Token(), _systemToken->Token()}));
  // The delay is negative for an instant already past, and the jobs then skip their wait. A
  // championship loaded midway therefore still gets its start event.
  Task<void> running = job(Context(), info, at - Now(), linked->Token());
  return std::make_unique<ScheduledEvent>(at, std::move(tag), std::move(running), local,
                                          std::array<std::shared_ptr<CancellationTokenSource>, 2>{local, linked});
}

std::unique_ptr<ChampionshipSchedulingSystem::ScheduledEvent> ChampionshipSchedulingSystem::ScheduleNewTickEvents(
    const Championship& championship) {
  if (_systemToken->IsCancellationRequested()) return nullptr;
  const DateTime now = Now();
  if (now > championship.ChampionshipInfo.FinishedAt) throw OutOfTicksException();
  auto local = std::make_shared<CancellationTokenSource>();
  // Not linked to the scheduler's own source: the job tests it after each wait.
  auto linked = std::make_shared<CancellationTokenSource>(
      CancellationTokenSource::CreateLinkedTokenSource({_appLifetime->Token(), local->Token()}));
  Task<void> job = TicksScheduleInner(Context(), championship.ChampionshipInfo, linked->Token());
  // ScheduledAt is just the present time here; the tick slot is replaced according to the start
  // and finish slots, not by this value.
  return std::make_unique<ScheduledEvent>(now, "Ticks", std::move(job), local,
                                          std::array<std::shared_ptr<CancellationTokenSource>, 2>{local, linked});
}

Task<void> ChampionshipSchedulingSystem::StartJob(JobContext context, ChampionshipInfo info, TimeSpan delay, CancellationToken token) {
  if (delay > TimeSpan::Zero()) {
    co_await PostedDelay(*context.timers, delay, token);
    if (context.systemToken->IsCancellationRequested()) co_return;
  }
  // The start is posted ahead of the tick, which carries the progress at this moment, as the
  // championship may be long under way.
  Post(context, &ChampionshipSchedulingSystem::StartChampionshipLocal);
  PostTick(context, ChampionshipProgressAt(info, Now()));
}

Task<void> ChampionshipSchedulingSystem::FinishJob(JobContext context, ChampionshipInfo info, TimeSpan delay, CancellationToken token) {
  // The clock is read again after every second rather than trusting one long wait.
  while (info.FinishedAt - Now() > TimeSpan::Zero()) {
    // With 2.5 s left, three waits of one second are made, so the loop ends about 0.5 s after the
    // finish and the tick below can be slightly above 1.0.
    co_await PostedDelay(*context.timers, TimeSpan::FromSeconds(1), token);
    if (context.systemToken->IsCancellationRequested()) co_return;
  }
  PostTick(context, ChampionshipProgressAt(info, Now()));
  // delay was measured when the job was scheduled: a finish that lay ahead then gets one more
  // second between the tick and the finish event, one already past does not.
  if (delay > TimeSpan::Zero()) {
    co_await PostedDelay(*context.timers, TimeSpan::FromSeconds(1), token);
    if (context.systemToken->IsCancellationRequested()) co_return;
  }
  Post(context, &ChampionshipSchedulingSystem::FinishChampionshipLocal);
}

Task<void> ChampionshipSchedulingSystem::TicksScheduleInner(JobContext context, ChampionshipInfo info, CancellationToken token) {
  if (context.systemToken->IsCancellationRequested()) co_return;
  const TimeSpan duration = info.FinishedAt - info.StartedAt;
  if (duration == TimeSpan::Zero()) {
    // One instant, start and finish at once: one final tick.
    const TimeSpan wait = info.FinishedAt - Now();
    if (wait >= TimeSpan::Zero()) {
      co_await PostedDelay(*context.timers, wait, token);
      if (context.systemToken->IsCancellationRequested()) co_return;
    }
    PostTick(context, 1.0);
    co_return;
  }
  bool finalTickPosted = false;
  for (int k = 0; k <= 100; ++k) {
    // The 101 instants run from the start (k = 0) to the exact finish (k = 100). For a 200 s
    // championship they lie 2 s apart; joined at 51 s, k = 0 to 25 are skipped and the first wait
    // is 1 s, up to k = 26. Multiplying before dividing keeps the rounding loss below one tick.
    const DateTime instant = info.StartedAt + TimeSpan::FromTicks(duration.Ticks * k / 100);
    if (instant < Now()) continue;
    co_await PostedDelay(*context.timers, instant - Now(), token);
    if (context.systemToken->IsCancellationRequested()) co_return;
    // Taken from the planned instant, not the clock, so a late timer does not distort the value
    // and k = 100 gives exactly 1.0.
    const double progress = ChampionshipProgressAt(info, instant);
    if (progress >= 1.0) finalTickPosted = true;
    PostTick(context, progress);
  }
  // Needed when the finish passed before k = 100 was tested and that instant was skipped; a
  // closing 1.0 is still posted.
  if (!finalTickPosted) PostTick(context, 1.0);
}

void ChampionshipSchedulingSystem::Post(const JobContext& context, void (ChampionshipSchedulingSystem::*handler)()) {
  platform::async::Scheduler::Post([scheduler = context.scheduler, handler] {
    // The scheduler may be gone by the time the queue runs; the locked pointer also keeps it alive
    // until the handler returns.
    if (auto self = scheduler.lock()) (self.get()->*handler)();
  });
}

void ChampionshipSchedulingSystem::PostTick(const JobContext& context, double progress) {
  platform::async::Scheduler::Post([scheduler = context.scheduler, progress] {
    if (auto self = scheduler.lock()) self->TickChampionshipLocal(progress);
  });
}

void ChampionshipSchedulingSystem::StartChampionshipLocal() {
  // Also tested here: a start queued before a reload must not reach the bots after it.
  if (_systemToken->IsCancellationRequested()) return;
  _championshipData->EvaluateChampionshipStatus();
  ChampionshipStartEvent.Invoke();
}

void ChampionshipSchedulingSystem::FinishChampionshipLocal() {
  if (_systemToken->IsCancellationRequested()) return;
  // The status is evaluated before the event, so listeners such as the finish system run after it
  // is up to date.
  _championshipData->EvaluateChampionshipStatus();
  ChampionshipFinishEvent.Invoke();
}

void ChampionshipSchedulingSystem::TickChampionshipLocal(double progress) {
  if (_systemToken->IsCancellationRequested()) return;
  _championshipData->EvaluateChampionshipStatus();
  // A tick can still be queued when the championship is cleared; it then raises no event.
  if (!_championshipData->CurrentChampionship().Value()) return;
  ChampionshipTickEvent.Invoke(static_cast<float>(progress));
}

}  // namespace game::features::championship
