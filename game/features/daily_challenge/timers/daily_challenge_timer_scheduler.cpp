/*
 * Turns the published challenge into timers, and their ticks into the two events. A new positive
 * id drops the old timers, then either raises the finish check on the spot or starts a periodic
 * and a finish timer. Callbacks only post; the posted work looks at the life token and raises the
 * event. Dispose ends the timers and the subscription, but ticks already posted still arrive.
 */
#include "game/features/daily_challenge/timers/daily_challenge_timer_scheduler.h"

#include <utility>

#include "game/features/daily_challenge/config/daily_challenge_configs_provider_face.h"
#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/clock_timers.h"
#include "platform/async/scheduler.h"

namespace game::features::daily_challenge {

using Orvendal::Logger::Log;

DailyChallengeTimerScheduler::DailyChallengeTimerScheduler(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider,
                                                           std::shared_ptr<IDailyChallengeData> data,
                                                           std::shared_ptr<platform::async::IClockTimers> timers)
    : _configsProvider(std::move(configsProvider)), _timers(std::move(timers)) {
  // The handler uses both members set above, so the subscription comes last.
  _subs = data->DailyChallenge().Subscribe([this](const DailyChallenge& challenge) { ScheduleDailyChallenge(challenge); });
}

DailyChallengeTimerScheduler::~DailyChallengeTimerScheduler() { Dispose(); }

void DailyChallengeTimerScheduler::ScheduleDailyChallenge(const DailyChallenge& challenge) {
  if (challenge.ChallengeId < 1) return;
  if (challenge.ChallengeId == _lastScheduledDailyChallenge) return;
  // Stored before any event is raised, so a handler that publishes the same id again schedules
  // nothing.
  _lastScheduledDailyChallenge = challenge.ChallengeId;

  const platform::TimeSpan remaining = challenge.FinishedAt - Quellbay::Utils::CustomDateTimeUtils::Now();
  const platform::TimeSpan period = _configsProvider->GetBotScoreGainPeriod();
  DisposeTimers();
  if (remaining <= platform::TimeSpan::Zero()) {
    Log::Debug("Finish check on expired time. Raising event immediately");
    FinishCheckEvent.Invoke();
    return;
  }
  Log::Debug("Scheduled new finish check in {0:g} and periodic update each {1:g}", remaining, period);

  // Weak, because a strong copy in a callback would keep the token alive after the scheduler is
  // gone.
  std::weak_ptr<char> alive = _alive;
  // A zero period would tick without end; such a challenge gains nothing by time.
  if (period > platform::TimeSpan::Zero()) {
    _timer = _timers->StartTimer(period, period, [this, alive] {
      platform::async::Scheduler::Post([this, alive] {
        if (alive.lock()) ScheduleEvent.Invoke();
      });
    });
  }
  // The callback needs its own handle, which StartTimer has yet to return, so both share a cell
  // that the return fills.
  auto finishTimer = std::make_shared<platform::DisposablePtr>();
  *finishTimer = _timers->StartTimer(remaining, kFinishCheckRepeat, [this, alive, finishTimer] {
    platform::async::Scheduler::Post([this, alive, finishTimer] {
      if (alive.lock()) OnFinishTick(*finishTimer);
    });
  });
  _finishTimer = *finishTimer;
}

void DailyChallengeTimerScheduler::OnFinishTick(const platform::DisposablePtr& timer) {
  // Only the timer that ticked: a tick of a replaced challenge that was
  // still waiting must not stop the new challenge's finish check.
  if (_finishTimer && _finishTimer == timer) {
    _finishTimer->Dispose();
    _finishTimer = nullptr;
  }
  FinishCheckEvent.Invoke();
}

void DailyChallengeTimerScheduler::DisposeTimers() {
  // Emptied before disposal, so the destructor's second pass after an explicit Dispose finds
  // nothing to do.
  if (_timer) std::exchange(_timer, nullptr)->Dispose();
  if (_finishTimer) std::exchange(_finishTimer, nullptr)->Dispose();
}

void DailyChallengeTimerScheduler::Dispose() {
  DisposeTimers();
  if (_subs) std::exchange(_subs, nullptr)->Dispose();
}

}  // namespace game::features::daily_challenge
