#pragma once
// The daily challenge's two clocks on the device-clock timers, following
// the published challenge: each new challenge id replaces both timers.
// Ticks come in on a timer thread and only post to the main thread, where
// the events are raised.
#include <cstdint>
#include <memory>

#include "game/features/daily_challenge/timers/daily_challenge_scheduler_face.h"
#include "platform/di/dependencies.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"

namespace platform::async {
class IClockTimers;
}

namespace game::features::daily_challenge {

class DailyChallenge;
class IDailyChallengeConfigsProvider;
class IDailyChallengeData;

class DailyChallengeTimerScheduler final : public IDailyChallengeScheduler {
 public:
  using Dependencies = platform::di::Deps<IDailyChallengeConfigsProvider, IDailyChallengeData, platform::async::IClockTimers>;
  using Interfaces = platform::di::Contracts<IDailyChallengeScheduler, platform::IDisposable>;

  static constexpr platform::TimeSpan kFinishCheckRepeat = platform::TimeSpan::FromMinutes(2);

  DailyChallengeTimerScheduler(std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider,
                               std::shared_ptr<IDailyChallengeData> data, std::shared_ptr<platform::async::IClockTimers> timers);
  ~DailyChallengeTimerScheduler() override;

  void Dispose() override;

 private:
  void ScheduleDailyChallenge(const DailyChallenge& challenge);
  void DisposeTimers();
  void OnFinishTick(const platform::DisposablePtr& timer);

  const std::shared_ptr<IDailyChallengeConfigsProvider> _configsProvider;
  const std::shared_ptr<platform::async::IClockTimers> _timers;
  // Posted ticks check it on the main thread, so none reaches a destroyed scheduler.
  std::shared_ptr<char> _alive = std::make_shared<char>();
  platform::DisposablePtr _subs;
  int64_t _lastScheduledDailyChallenge = -1;
  platform::DisposablePtr _timer;
  platform::DisposablePtr _finishTimer;
};

}  // namespace game::features::daily_challenge
