#pragma once
// The game session: whether the game can go on. An immutable value in one
// reactive holder; a service that meets an error it cannot recover from
// invalidates the session, and the hard reload answers the failed session.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/networking/game_session_system.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"

namespace game::startup {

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

// Below the request pipeline, which ends the game through it.
using networking::IGameSessionSystem;

// Logs every session value at warning level. Suspending or resuming a failed
// session logs an error and throws its fatal error again.
class GameSessionSystem final : public IGameSessionSystem, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<GameSessionData>;
  using Interfaces = platform::di::Contracts<IGameSessionSystem, platform::IDisposable>;

  explicit GameSessionSystem(std::shared_ptr<GameSessionData> gameSessionData);
  ~GameSessionSystem() override;

  void NewSession() override;
  void SuspendSession() override;
  void ResumeSession() override;
  void InvalidateSession(std::exception_ptr exception) override;
  void Dispose() override;

 private:
  using WithTime = GameSession (GameSession::*)(std::optional<platform::DateTime>) const;
  // `state` at the current time, set through `withTime`; a failed session
  // logs `failedLine` and throws its error again.
  void MoveUnlessFailed(GameSessionState state, WithTime withTime, std::string_view failedLine);

  std::shared_ptr<GameSessionData> gameSessionData_;
  platform::DisposablePtr subscription_;
};

}  // namespace game::startup
