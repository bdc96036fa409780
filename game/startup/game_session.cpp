#include "game/startup/game_session.h"

#include "libs/foundation/log.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::startup {

using Orvendal::Logger::Log;

namespace {

std::string TimeText(const std::optional<platform::DateTime>& time) {
  return time ? time->ToRoundTripString() : std::string();
}

std::string ErrorText(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const platform::Exception& e) {
    return ":(" + std::string(e.name()) + ") " + e.Message();
  } catch (const std::exception& e) {
    return std::string(":(Exception) ") + e.what();
  } catch (...) {
    return ":(Exception) ";
  }
}

}  // namespace

std::string ToString(GameSessionState state) {
  switch (state) {
    case GameSessionState::Starting: return "Starting";
    case GameSessionState::Active: return "Active";
    case GameSessionState::Suspended: return "Suspended";
    case GameSessionState::Failed: return "Failed";
  }
  return std::to_string(static_cast<int32_t>(state));
}

GameSession GameSession::GetNewGameSession() {
  GameSession session;
  session.StartTime = platform::DeviceClock::Now();
  return session;
}

GameSession GameSession::WithState(GameSessionState state) const {
  GameSession copy = *this;
  copy.State = state;
  return copy;
}

GameSession GameSession::WithSuspendTime(std::optional<platform::DateTime> suspendTime) const {
  GameSession copy = *this;
  copy.LastSuspendTime = suspendTime;
  return copy;
}

GameSession GameSession::WithResumeTime(std::optional<platform::DateTime> resumeTime) const {
  GameSession copy = *this;
  copy.LastResumeTime = resumeTime;
  return copy;
}

GameSession GameSession::WithFatalException(std::exception_ptr fatalException) const {
  GameSession copy = *this;
  copy.LastFatalException = std::move(fatalException);
  return copy;
}

std::string GameSession::ToString() const {
  return platform::FormatText("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}", "State",
                              game::startup::ToString(State), "StartTime", StartTime.ToRoundTripString(),
                              "LastSuspendTime", TimeText(LastSuspendTime), "LastResumeTime",
                              TimeText(LastResumeTime), "LastFatalException", ErrorText(LastFatalException));
}

platform::DisposablePtr GameSessionDataExtensions::SubscribeFailedSession(
    const GameSessionData& data, std::function<void(const GameSession&)> handler) {
  return data.CurrentSession().Subscribe([handler = std::move(handler)](const GameSession& session) {
    if (session.State == GameSessionState::Failed) handler(session);
  });
}

GameSessionSystem::GameSessionSystem(std::shared_ptr<GameSessionData> gameSessionData)
    : gameSessionData_(std::move(gameSessionData)) {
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
    if (current.LastFatalException) std::rethrow_exception(current.LastFatalException);
    return;
  }
  gameSessionData_->UpdateSession((current.WithState(state).*withTime)(platform::DeviceClock::Now()));
}

void GameSessionSystem::InvalidateSession(std::exception_ptr exception) {
  gameSessionData_->UpdateSession(
      gameSessionData_->CurrentSession().Value().WithState(GameSessionState::Failed).WithFatalException(std::move(exception)));
}

}  // namespace game::startup
