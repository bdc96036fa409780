#pragma once
// The session system over the game session (game/networking/game_session.h).
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "game/networking/game_session.h"
#include "game/networking/game_session_system.h"
#include "platform/di/dependencies.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"

namespace game::startup {

// The session's value and holder live below the interface framework.
using networking::GameSession;
using networking::GameSessionData;
using networking::GameSessionDataExtensions;
using networking::GameSessionState;
using networking::ToString;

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
