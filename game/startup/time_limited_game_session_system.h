/*
 * Declares a session watcher that works through its subscription alone: construction starts it,
 * and Dispose or destruction ends it, with no call needed in between.
 */
#pragma once
// Expires an active session whose last pause lasted longer than the
// configured session duration.
#include <memory>

#include "game/startup/game_session.h"
#include "game/networking/global_config.h"

namespace game::startup {

class TimeLimitedGameSessionSystem final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<networking::IGlobalConfig, IGameSessionSystem, GameSessionData>;

  TimeLimitedGameSessionSystem(std::shared_ptr<networking::IGlobalConfig> globalConfig,
                               std::shared_ptr<IGameSessionSystem> gameSessionSystem,
                               const std::shared_ptr<GameSessionData>& gameSessionData);
  ~TimeLimitedGameSessionSystem() override;
  void Dispose() override;

 private:
  void OnSession(const GameSession& session);

  std::shared_ptr<networking::IGlobalConfig> globalConfig_;
  std::shared_ptr<IGameSessionSystem> gameSessionSystem_;
  // Its callback captures a raw pointer to this object, so the subscription must be disposed
  // before the object goes; the destructor sees to that.
  platform::DisposablePtr subscription_;
};

}  // namespace game::startup
