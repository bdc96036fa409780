#pragma once
// The game session: whether the game can go on. An immutable value in one
// reactive holder; a service that meets an error it cannot recover from
// invalidates the session, and the hard reload answers the failed session.
// Below the interface framework, whose popup providers stop parking their
// views once the session has failed.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"

namespace game::networking {

enum class GameSessionState : int32_t { Starting = 0, Active = 1, Suspended = 2, Failed = 3 };

std::string ToString(GameSessionState state);

struct GameSession {
  GameSessionState State = GameSessionState::Starting;
  // Device local time.
  platform::DateTime StartTime;
  std::optional<platform::DateTime> LastSuspendTime;
  std::optional<platform::DateTime> LastResumeTime;
  // The same error object makes the same session.
  std::exception_ptr LastFatalException;

  // Starting, started now.
  static GameSession GetNewGameSession();
  GameSession WithState(GameSessionState state) const;
  GameSession WithSuspendTime(std::optional<platform::DateTime> suspendTime) const;
  GameSession WithResumeTime(std::optional<platform::DateTime> resumeTime) const;
  GameSession WithFatalException(std::exception_ptr fatalException) const;

  bool operator==(const GameSession&) const = default;
  // "State: <state>, StartTime: <time>, ..., LastFatalException: :(<name>) <message>";
  // times in round-trip form, an absent time or error as the empty text.
  std::string ToString() const;
};

class GameSessionData {
 public:
  using Dependencies = platform::di::Deps<>;

  GameSessionData() = default;
  GameSessionData(const GameSessionData&) = delete;
  GameSessionData& operator=(const GameSessionData&) = delete;

  // Announces only values that differ from the current one.
  const platform::reactive::IReadOnlyReactiveProperty<GameSession>& CurrentSession() const { return session_; }
  void UpdateSession(GameSession session) { session_.SetValue(std::move(session)); }

 private:
  platform::reactive::ReactiveProperty<GameSession> session_{GameSession::GetNewGameSession()};
};

struct GameSessionDataExtensions {
  // `handler` hears the failed session values.
  static platform::DisposablePtr SubscribeFailedSession(const GameSessionData& data,
                                                        std::function<void(const GameSession&)> handler);
};

}  // namespace game::networking
