/*
 * Watches the current game session and invalidates it when the gap between its last suspend and
 * its last resume exceeds the configured number of seconds. There is no timer: the check runs when
 * the subscription delivers a session value, and the limit is read from the configuration anew
 * each time.
 */
#include "game/startup/time_limited_game_session_system.h"

#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"

namespace game::startup {

using Orvendal::Logger::Log;

TimeLimitedGameSessionSystem::TimeLimitedGameSessionSystem(std::shared_ptr<networking::IGlobalConfig> globalConfig,
                                                           std::shared_ptr<IGameSessionSystem> gameSessionSystem,
                                                           const std::shared_ptr<GameSessionData>& gameSessionData)
    : globalConfig_(std::move(globalConfig)), gameSessionSystem_(std::move(gameSessionSystem)) {
  subscription_ = gameSessionData->CurrentSession().Subscribe([this](const GameSession& session) { OnSession(session); });
}

TimeLimitedGameSessionSystem::~TimeLimitedGameSessionSystem() { Dispose(); }

void TimeLimitedGameSessionSystem::Dispose() {
  if (subscription_) subscription_->Dispose();
}

void TimeLimitedGameSessionSystem::OnSession(const GameSession& session) {
  const int32_t duration = globalConfig_->SessionDuration();
  // A duration of zero turns the limit off.
  if (session.State != GameSessionState::Active || duration == 0) return;
  if (!session.LastSuspendTime || !session.LastResumeTime) return;
  // With a duration of 300, a gap of exactly 300 seconds is kept and 301 expires the session. A
  // resume older than the suspend gives a negative gap and is kept too.
  if (*session.LastResumeTime - *session.LastSuspendTime <= platform::TimeSpan::FromSeconds(duration)) return;
  Log::Warn("[TimeLimitedGameSessionSystem] Session Expired due to time limit\r\n\t{0}", session);
  gameSessionSystem_->InvalidateSession(std::make_exception_ptr(platform::Exception("Session expired due to time limit")));
}

}  // namespace game::startup
