/*
 * Builds and prints immutable session values, and narrows the session holder's stream to the
 * failed ones. A change goes through a With method, which copies the whole value and replaces one
 * field. Chained calls therefore give a single new value, which GameSessionData::UpdateSession can
 * publish in one step.
 */
#include "game/networking/game_session.h"

#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::networking {

namespace {

std::string TimeText(const std::optional<platform::DateTime>& time) {
  return time ? time->ToRoundTripString() : std::string();
}

// The pointer can't be inspected directly, so the error is rethrown and sorted by type here. A
// std::runtime_error("x") gives ":(Exception) x"; a null pointer returns before the rethrow, which
// needs a real exception.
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
  // Reached by a value outside the four names: a cast 7 prints as "7".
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

// Leaves State alone: SubscribeFailedSession looks only at State, so a failing session needs
// WithState(Failed) as well.
GameSession GameSession::WithFatalException(std::exception_ptr fatalException) const {
  GameSession copy = *this;
  copy.LastFatalException = std::move(fatalException);
  return copy;
}

std::string GameSession::ToString() const {
  return platform::FormatText("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}", "State",
                              networking::ToString(State), "StartTime", StartTime.ToRoundTripString(),
                              "LastSuspendTime", TimeText(LastSuspendTime), "LastResumeTime",
                              TimeText(LastResumeTime), "LastFatalException", ErrorText(LastFatalException));
}

platform::DisposablePtr GameSessionDataExtensions::SubscribeFailedSession(
    const GameSessionData& data, std::function<void(const GameSession&)> handler) {
  // The subscription owns the moved handler. A second failed value that differs from the first,
  // say in its error, calls the handler again.
  return data.CurrentSession().Subscribe([handler = std::move(handler)](const GameSession& session) {
    if (session.State == GameSessionState::Failed) handler(session);
  });
}

}  // namespace game::networking
