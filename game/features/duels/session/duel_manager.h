#pragma once
// The client's session with the game server for the current duel: it finds
// the opponent, fetches and selects the duel's lures, starts, locks,
// finishes or cancels the duel, restores an unfinished one at start-up and
// tells listeners when a duel has started, resumed and ended. What the
// server answers goes into the duel state model. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/services/analytics/duel_session_analytics_data.h"
#include "libs/game_utils/decorators_and_guards.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace Common::Protocol::Data {
struct DuelDTO;
}
namespace game::networking {
class IDuelControlNetworkHandler;
class IDuelLureNetworkHandler;
class IGameSessionSystem;
class IMatchmakingNetworkHandler;
}  // namespace game::networking
namespace game::player_state {
class DuelStateModel;
}
namespace game::features::cards {
class BoostersService;
}
namespace game::features::chests {
class ChestsService;
}

namespace game::features::duels {

using DuelDTO = ::Common::Protocol::Data::DuelDTO;

// What start-up hands the duel session: the start-up data's open duel.
class ILastDuelInfoReceiver {
 public:
  virtual ~ILastDuelInfoReceiver() = default;
  // `duelState` is null when the server holds no unfinished duel. Sends
  // nothing; done when it returns.
  virtual void FetchLastDuelInfoAsync(const std::shared_ptr<DuelDTO>& duelState) = 0;
};

// The lure slot a selection writes.
enum class SelectedLureOrigin : int32_t { PlayerSelected = 0, OpponentSelected = 1 };

class DuelManager final : public ILastDuelInfoReceiver, public services::analytics::IDuelSessionAnalyticsData {
 public:
  using Dependencies =
      platform::di::Deps<player_state::DuelStateModel, cards::BoostersService, networking::IMatchmakingNetworkHandler,
                         networking::IDuelLureNetworkHandler, networking::IDuelControlNetworkHandler, chests::ChestsService,
                         networking::IGameSessionSystem>;
  using Interfaces = platform::di::Contracts<ILastDuelInfoReceiver, services::analytics::IDuelSessionAnalyticsData>;
  using BoostersCount = services::analytics::IDuelSessionAnalyticsData::BoostersCount;

  static constexpr const char* LogPrefix = "Duel";
  // Further sends of one operation a chain of server refusals may cost.
  static constexpr int RepeatLimit = 1000;

  DuelManager(std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<cards::BoostersService> boostersService,
              std::shared_ptr<networking::IMatchmakingNetworkHandler> matchmakingNetworkHandler,
              std::shared_ptr<networking::IDuelLureNetworkHandler> duelLureNetworkHandler,
              std::shared_ptr<networking::IDuelControlNetworkHandler> duelControlNetworkHandler,
              std::shared_ptr<chests::ChestsService> chestsService, std::shared_ptr<networking::IGameSessionSystem> gameSession);
  ~DuelManager() override;
  DuelManager(const DuelManager&) = delete;
  DuelManager& operator=(const DuelManager&) = delete;

  // After the duel's start reply, or the resumed duel's first start.
  platform::Event<> OnDuelStarted;
  platform::Event<> OnDuelResumed;
  // Once the duel is finished; listeners still see a resumed duel's
  // LastDuelWasNotFinished.
  platform::Event<> OnDuelResult;

  // A reply that comes after `token` was cancelled is dropped and fails the
  // task with the cancellation; every failure reaches the caller.
  platform::async::Task<> FetchOpponentDataAsync(platform::async::CancellationToken token = {});
  // The duel's lures; a failure is logged and, without the flag, gives none.
  platform::async::Task<std::vector<int16_t>> GetLuresAsync(bool throwException);
  // Reports the player's lure and keeps the opponent's; a failure is logged
  // and passed on only with the flag.
  platform::async::Task<> LureSelectedAsync(bool throwException);
  // A resumed duel sends nothing. Failures are logged and passed on.
  platform::async::Task<> StartDuelProcessAsync();
  void LockDuel();
  // Ends with the duel Finished and its result raised, or fails; a finish
  // that cannot be sent ends the game session instead.
  platform::async::Task<> FinishDuelAsync();
  void FetchLastDuelInfoAsync(const std::shared_ptr<DuelDTO>& duelState) override;
  // By booster storage id, the amount spent between the last start and
  // finish; empty for a resumed duel and before any start.
  BoostersCount GetUsedBoostersInLastDuel() const override;
  // The duel state's sides as the duels feature builds them; a side of
  // another kind reads as a rank of 0, difficulty 0 and no catches.
  int32_t GetOpponentRank() const override;
  BotDifficultyEnum GetOpponentDifficulty() const override;
  std::optional<services::analytics::DuelLureCatches> GetLureCatches(services::analytics::DuelSide side,
                                                                     int16_t lureId) const override;
  void ResetDuelState();

 private:
  // False when the finish could not be sent and the session was ended.
  platform::async::Task<bool> SendFinishAsync();
  platform::async::Task<> SendCancelAsync();

  const std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  const std::shared_ptr<cards::BoostersService> _boostersService;
  const std::shared_ptr<networking::IMatchmakingNetworkHandler> _matchmakingNetworkHandler;
  const std::shared_ptr<networking::IDuelLureNetworkHandler> _duelLureNetworkHandler;
  const std::shared_ptr<networking::IDuelControlNetworkHandler> _duelControlNetworkHandler;
  const std::shared_ptr<chests::ChestsService> _chestsService;
  const std::shared_ptr<networking::IGameSessionSystem> _gameSession;

  Quellbay::Utils::RecursionGuard _getLuresGuard;
  Quellbay::Utils::RecursionGuard _lureSelectedGuard;
  Quellbay::Utils::RecursionGuard _finishDuelGuard;
  BoostersCount _boostersOnStartDuel;
  BoostersCount _boostersOnFinishDuel;
};

}  // namespace game::features::duels
