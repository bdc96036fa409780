#pragma once
// The first state of every duel: loads the avatar and flag atlases behind the
// server-response loader, then sends the duel on. A duel the server still
// holds open goes straight into the duel while its time lasts, else it is
// finished here and goes to its result; a duel whose opponent is known skips
// matchmaking; every other duel goes to matchmaking.
#include <memory>

#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/state_machine/base_game_state.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::fishing {
class MixedAudioSystem;
}
namespace game::networking {
class IGameSessionSystem;
}
namespace game::player_state {
class DuelStateModel;
class ICoreGameCurrencyAccountingModel;
}  // namespace game::player_state
namespace game::ui {
class IAvatarProvider;
class IFlagProvider;
class ServerResponseLoaderPresenter;
}  // namespace game::ui

namespace game::features::duels {

class DuelManager;

class PrepareStateStrategy final : public state_machine::BaseGameState<PrepareStateCallbacks> {
 public:
  static constexpr const char* LogPrefix = "[Duel]";
  using Dependencies =
      platform::di::Deps<DuelManager, player_state::DuelStateModel, ui::IAvatarProvider, ui::IFlagProvider,
                         ui::ServerResponseLoaderPresenter, Quellbay::Utils::CoroutineManager, fishing::MixedAudioSystem,
                         player_state::ICoreGameCurrencyAccountingModel, networking::IGameSessionSystem>;

  PrepareStateStrategy(std::shared_ptr<DuelManager> duelManager, std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                       std::shared_ptr<ui::IAvatarProvider> avatarProvider, std::shared_ptr<ui::IFlagProvider> flagProvider,
                       std::shared_ptr<ui::ServerResponseLoaderPresenter> serverResponseLoader,
                       std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                       std::shared_ptr<fishing::MixedAudioSystem> mixedAudioSystem,
                       std::shared_ptr<player_state::ICoreGameCurrencyAccountingModel> currencyAccounting,
                       std::shared_ptr<networking::IGameSessionSystem> gameSession);
  ~PrepareStateStrategy() override;

  void Start(std::shared_ptr<PrepareStateCallbacks> callbacks) override;
  void Exit() override;

 private:
  platform::engine::Routine StateRoutine();
  // Finishes the open duel whose time has run out; false when it could not be
  // finished and the game session was ended instead.
  platform::engine::Routine FinishResumedDuel(bool& finished);

  const std::shared_ptr<DuelManager> _duelManager;
  const std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  const std::shared_ptr<ui::IAvatarProvider> _avatarProvider;
  const std::shared_ptr<ui::IFlagProvider> _flagProvider;
  const std::shared_ptr<ui::ServerResponseLoaderPresenter> _serverResponseLoader;
  const std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  const std::shared_ptr<fishing::MixedAudioSystem> _mixedAudioSystem;
  const std::shared_ptr<player_state::ICoreGameCurrencyAccountingModel> _currencyAccounting;
  const std::shared_ptr<networking::IGameSessionSystem> _gameSession;
  platform::engine::RoutineHandle _stateRoutine;
};

}  // namespace game::features::duels
