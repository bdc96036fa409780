#pragma once
// The bot of a custom duel: the design tables script how it fishes and the
// client generates its throws while the duel runs. Throw after throw it
// picks the lure and an unused scripted fish row, has the shared builder
// roll the throw, queues it for the bot's replay, waits for its end, decides
// whether the bot landed the fish and reports the throw to the server. It
// stops 3 seconds before the duel's projected finish. One per location
// scene; main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/networking/game_network_fwd.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/structs/duel_keys.h"

namespace game::player_state {
class DuelStateModel;
class ItemConsts;
class UserInventory;
}  // namespace game::player_state
namespace game::startup {
class AppEventsData;
}
namespace Common::Storage::GridStorageItems::Bot {
class DuelBotCustomFishGRSI;
}

namespace game::features::duels {

class BotDuelParticipantModel;
class DuelManager;
class PlayerDuelParticipantModel;

using DuelLureFishIndex = ::Common::Base::Types::Structs::DuelLureFishIndex;

class CustomBotInputStrategy {
 public:
  using Dependencies =
      platform::di::Deps<BotDuelParticipantModel, PlayerDuelParticipantModel, player_state::DuelStateModel, DuelManager,
                         player_state::UserInventory, networking::GameNetwork, startup::AppEventsData, player_state::ItemConsts,
                         Quellbay::Utils::CoroutineManager>;

  static constexpr int32_t DefaultPause = 2;
  static constexpr int32_t SecondsBeforeEndToStopBehaviour = 3;
  static constexpr int16_t BotRodId = 1;

  CustomBotInputStrategy(std::shared_ptr<BotDuelParticipantModel> botModel,
                         std::shared_ptr<PlayerDuelParticipantModel> playerModel,
                         std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                         std::shared_ptr<DuelManager> duelManager,
                         std::shared_ptr<player_state::UserInventory> userInventory,
                         std::shared_ptr<networking::GameNetwork> customNetwork,
                         std::shared_ptr<startup::AppEventsData> appEventsData,
                         std::shared_ptr<player_state::ItemConsts> itemConsts,
                         std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~CustomBotInputStrategy();
  CustomBotInputStrategy(const CustomBotInputStrategy&) = delete;
  CustomBotInputStrategy& operator=(const CustomBotInputStrategy&) = delete;

  bool DuelIsNearFinish() const;
  // The stored start of the next throw; unset, now + the default pause, stored.
  int32_t NextStartTime();
  bool IsCycling() const { return _cycling; }
  // A finished throw's report is under way.
  bool IsReporting() const { return _reporting; }
  const std::vector<DuelLureFishIndex>& UsedCustomActions() const { return _usedCustomActions; }

 private:
  void Subscribe();
  void Unsubscribe();
  void OnDuelStarted();
  void OnDuelResult();
  void StopCycle();
  // A resumed duel: the rows its generated throws used, and the next start
  // after the last of them.
  void AccountPreviousActions();
  platform::engine::Routine CycleRoutine();
  // Queued at the back of the bot's replay, with its end left open until
  // the cycle has decided the catch.
  bool CreateNewAction();
  // The throw's outcome, now; the report of it comes back as a task.
  platform::async::Task<> FinishCurrentAction();
  platform::async::Task<> ReportAsync(::Common::Protocol::Data::DuelRodThrowDTO action);

  int16_t ChooseLure() const;
  uint8_t LureLevel(int16_t lureId) const;
  uint8_t LureOrderIndex(int16_t lureId) const;
  std::optional<DuelLureFishIndex> ChooseCustomAction(uint8_t orderIndex) const;
  int16_t DefaultFish() const;

  std::shared_ptr<BotDuelParticipantModel> _botModel;
  std::shared_ptr<PlayerDuelParticipantModel> _playerModel;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<DuelManager> _duelManager;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<networking::GameNetwork> _customNetwork;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<player_state::ItemConsts> _itemConsts;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;

  bool _botAlwaysCatches = false;
  int16_t _currentDuelNumber = 0;
  std::optional<Quellbay::Utils::RoutineHandle> _cycleRoutine;
  bool _cycling = false;
  bool _reporting = false;
  std::map<int16_t, uint8_t> _lureLevels;
  std::vector<DuelLureFishIndex> _usedCustomActions;
  DuelLureFishIndex _currentAction{};
  bool _currentActionInProcess = false;
  // The end the builder gave the throw in process; its queued copy stays
  // open until the catch is decided.
  int32_t _plannedEndTime = 0;
  int32_t _nextStartTime = 0;

  platform::DisposablePtr _initialStateEntered;
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::duels
