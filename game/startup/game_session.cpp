/*
 * Moves the game session between its states and logs each value the session holder publishes. The
 * system keeps no session of its own: every operation derives a new value and hands it to the
 * holder, whose subscribers then react. Suspending and resuming share one guarded path that
 * refuses a failed session, while starting and invalidating replace the value without looking at
 * the state.
 */
#include "game/startup/game_session.h"

#include "libs/foundation/log.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace game::startup {

using Orvendal::Logger::Log;

GameSessionSystem::GameSessionSystem(std::shared_ptr<GameSessionData> gameSessionData)
    : gameSessionData_(std::move(gameSessionData)) {
  // The callback captures nothing, so logging does not depend on this object's members.
  subscription_ = gameSessionData_->CurrentSession().Subscribe([](const GameSession& session) {
    switch (session.State) {
      case GameSessionState::Starting: Log::Warn("[GameSessionSystem] Session Starting\r\n\t{0}", session); break;
      case GameSessionState::Active: Log::Warn("[GameSessionSystem] Session Activated\r\n\t{0}", session); break;
      case GameSessionState::Suspended: Log::Warn("[GameSessionSystem] Session Suspended\r\n\t{0}", session); break;
      case GameSessionState::Failed: Log::Warn("[GameSessionSystem] Session Failed\r\n\t{0}", session); break;
    }
  });
}

GameSessionSystem::~GameSessionSystem() { Dispose(); }

void GameSessionSystem::Dispose() {
  if (subscription_) subscription_->Dispose();
}

// Not guarded, so this also leads out of the Failed state.
void GameSessionSystem::NewSession() { gameSessionData_->UpdateSession(GameSession::GetNewGameSession()); }

void GameSessionSystem::SuspendSession() {
  MoveUnlessFailed(GameSessionState::Suspended, &GameSession::WithSuspendTime,
                   "[GameSessionSystem]  Can not suspend a session; Session is already Failed, Last Fatal Exception: {0}");
}

void GameSessionSystem::ResumeSession() {
  MoveUnlessFailed(GameSessionState::Active, &GameSession::WithResumeTime,
                   "[GameSessionSystem]  Can not resume a session; Session is already Failed, Last Fatal Exception: {0}");
}

void GameSessionSystem::MoveUnlessFailed(GameSessionState state, WithTime withTime, std::string_view failedLine) {
  const GameSession current = gameSessionData_->CurrentSession().Value();
  if (current.State == GameSessionState::Failed) {
    Log::Error(failedLine, current.LastFatalException);
    // A session may fail without an exception, and rethrowing a null one is undefined. In that
    // case the call ends after the log line and the session stays as it is.
    if (current.LastFatalException) std::rethrow_exception(current.LastFatalException);
    return;
  }
  // For a suspend this is WithState(Suspended) followed by WithSuspendTime(now). State and time go
  // out in one update, so no subscriber sees one without the other.
  gameSessionData_->UpdateSession((current.WithState(state).*withTime)(platform::DeviceClock::Now()));
}

// Invalidating a session that has already failed replaces its stored exception with the new one.
void GameSessionSystem::InvalidateSession(std::exception_ptr exception) {
  gameSessionData_->UpdateSession(
      gameSessionData_->CurrentSession().Value().WithState(GameSessionState::Failed).WithFatalException(std::move(exception)));
}

}  // namespace game::startup
