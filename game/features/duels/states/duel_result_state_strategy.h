#pragma once
// After the duel: the result state only picks the won or the lost screen;
// each screen stays until the player claims and can open the daily
// challenge's leaderboard, and the won one upgrades its chest for an ad.
#include <memory>

#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/state_machine/base_game_state.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class DuelStateModel;
}
namespace game::features::chests {
class ChestsService;
}
namespace game::ui {
class DailyChallengeViewEntrySystem;
}  // namespace game::ui

namespace game::features::duels {

class IDuelResultScreenView;

class DuelResultStateStrategy final : public state_machine::BaseGameState<DuelResultStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::DuelStateModel>;
  explicit DuelResultStateStrategy(std::shared_ptr<player_state::DuelStateModel> duelStateModel)
      : _duelStateModel(std::move(duelStateModel)) {}
  void Start(std::shared_ptr<DuelResultStateCallbacks> callbacks) override;

 private:
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
};

class DuelWonStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::DuelStateModel, IDuelResultScreenView, Quellbay::Utils::CoroutineManager,
                                          ui::DailyChallengeViewEntrySystem, chests::ChestsService>;
  DuelWonStateStrategy(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                       std::shared_ptr<IDuelResultScreenView> duelResultScreenView,
                       std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                       std::shared_ptr<ui::DailyChallengeViewEntrySystem> dailyChallengeViewEntrySystem,
                       std::shared_ptr<chests::ChestsService> chestsService);
  ~DuelWonStateStrategy() override;
  DuelWonStateStrategy(const DuelWonStateStrategy&) = delete;
  DuelWonStateStrategy& operator=(const DuelWonStateStrategy&) = delete;

  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) override;
  void Exit() override;

 private:
  void OnClaim();
  // A refused upgrade leaves the chest as it was and the screen open.
  platform::async::Task<> OnAdWatched();

  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<IDuelResultScreenView> _duelResultScreenView;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<ui::DailyChallengeViewEntrySystem> _dailyChallengeViewEntrySystem;
  std::shared_ptr<chests::ChestsService> _chestsService;
  platform::CompositeDisposable _subscriptions;
  // The claim's wait for the close animation; a second claim meanwhile is
  // the same claim.
  platform::engine::RoutineHandle _claim;
  std::shared_ptr<void> _alive = std::make_shared<char>();
};

class DuelLostStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::DuelStateModel, IDuelResultScreenView, ui::DailyChallengeViewEntrySystem>;
  DuelLostStateStrategy(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                        std::shared_ptr<IDuelResultScreenView> duelResultScreenView,
                        std::shared_ptr<ui::DailyChallengeViewEntrySystem> dailyChallengeViewEntrySystem);

  // A resumed duel that had run out is not shown as lost again.
  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) override;
  void Exit() override;

 private:
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<IDuelResultScreenView> _duelResultScreenView;
  std::shared_ptr<ui::DailyChallengeViewEntrySystem> _dailyChallengeViewEntrySystem;
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::features::duels
