#pragma once
// The one duel the player can be in: kind and ids, timing on the game clock
// with the countdown pause the tutorial screens take, the duel's lure slots,
// the two sides and their standing, how it ended, and its lifecycle state.
// The duel manager drives it with the server's replies. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/structs/item_keys.h"

namespace Common::Protocol::Data {
struct DuelDTO;
}  // namespace Common::Protocol::Data
namespace Common::Protocol::RequestAndResponse {
struct DuelCancelResponse;
struct DuelOpponentFindResponse;
struct DuelStartResponse;
}  // namespace Common::Protocol::RequestAndResponse
namespace game::player_state {

class IDuelParticipantModel;
class IGameRulesBalancing;

using DuelStateEnum = ::Common::Base::Types::Enums::DuelStateEnum;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

class ChestData;

struct DuelFinishData {
  int64_t WinnerId = 0;
  std::vector<ItemValue> Rewards;
  // The reward chest, none when the duel gave none.
  std::shared_ptr<ChestData> Chest;
};

class DuelStateModel {
 public:
  using Participant = IDuelParticipantModel;

  DuelStateModel(std::shared_ptr<Participant> playerModel, std::shared_ptr<Participant> opponentModel,
                 std::shared_ptr<IGameRulesBalancing> gameBalancingProvider);
  ~DuelStateModel();
  DuelStateModel(const DuelStateModel&) = delete;
  DuelStateModel& operator=(const DuelStateModel&) = delete;

  bool LastDuelWasNotFinished = false;
  ::Common::Base::Types::Enums::DuelType DuelType = ::Common::Base::Types::Enums::DuelType::None;
  int64_t DuelId = 0;
  // The player's current throw, from its cast to the next.
  int64_t ThrowId = 0;
  int16_t CustomDuelId = 0;
  int32_t StartTime = 0;
  int32_t FinishTime = 0;
  int32_t ProjectedFinishTime = 0;
  bool PlayerSurrenders = false;
  bool BotSurrenders = false;
  // Absent until an opponent is found or a duel resumed.
  std::optional<std::vector<int16_t>> AvailableLures;
  // 0 while there is no duel.
  platform::reactive::ReactiveProperty<DuelStateEnum> CurrentDuelState{DuelStateEnum{}};
  DuelFinishData FinishData;
  platform::reactive::ReactiveProperty<bool> IsDuelUiActive{false};
  int32_t PauseStartTime = 0;
  bool LostScreenShouldBeSkipped = false;
  bool DuelChestShowRequired = false;
  const std::shared_ptr<Participant> PlayerModel;
  const std::shared_ptr<Participant> OpponentModel;

  // Follows CurrentDuelState at the next frame: it is polled once per frame.
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuel() const { return *_isInDuel; }

  void FindOpponent(const ::Common::Protocol::RequestAndResponse::DuelOpponentFindResponse& reply);
  void StartDuel(const ::Common::Protocol::RequestAndResponse::DuelStartResponse& reply);
  void CancelDuel(const ::Common::Protocol::RequestAndResponse::DuelCancelResponse& reply);
  void SetLastDuelInfo(const ::Common::Protocol::Data::DuelDTO* duel);
  void SetTimings(int32_t duration, int32_t elapsedDuration);
  // IndexOutOfRangeException, changing nothing, when the slot index is below 0.
  void AddLure(int16_t lureId, int32_t origin);
  // With no slot, both sides get the empty list and no lure is selected.
  void UpdateAvailableLures();
  void InitializePoints();
  void ResetDuel();

  bool LocalPlayerWon() const;
  int32_t Duration() const;
  // The latest pause only, not a sum of pauses.
  int32_t PauseDuration();
  bool DuelCountdownPause() const { return _countdownPause; }
  void SetDuelCountdownPause(bool value);

 private:
  void CompareTotals();
  void DisposePointSubscriptions();

  std::shared_ptr<IGameRulesBalancing> _gameBalancingProvider;
  bool _countdownPause = false;
  int32_t _pauseDuration = 0;
  platform::DisposablePtr _playerPoints, _opponentPoints;
  std::unique_ptr<platform::reactive::ReadOnlyReactiveProperty<bool>> _isInDuel;
};

}  // namespace game::player_state
