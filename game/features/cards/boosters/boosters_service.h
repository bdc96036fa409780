#pragma once
// The one holder of booster state: a record per booster type whose amount
// follows the inventory and whose activation mark follows the server, the
// switch requests, the fishing cancel of the sonar area and the Chance
// booster's rule about equipment changes; and the effect of an active
// booster for the round through the equipped rod's handle.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/cards/boosters/boosters_settings.h"
#include "game/features/cards/boosters/networking_boosters_handler.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::player_state {
class UserInventory;
}
namespace game::networking {
class IGameSessionSystem;
}
namespace game::startup {
class AppEventsData;
}
namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::features::cards {

using player_state::BoosterData;
using player_state::BoosterDataPtr;
using player_state::BoosterTypeEnum;

// One booster table row as the service needs it.
struct BoosterRow {
  int16_t StorageId = 0;
  BoosterTypeEnum Type = BoosterTypeEnum::None;
  std::string Name;
};

class BoostersService final : public player_state::IBoostersService, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<BoostersSettings, player_state::UserInventory, NetworkingBoostersHandler,
                                          startup::AppEventsData, networking::IGameSessionSystem>;
  using Interfaces = platform::di::Contracts<player_state::IBoostersService, platform::IDisposable>;
  using ErrorCode = ::Common::Protocol::CustomErrorCode;
  static constexpr const char* LogTag = "[BoostersService]";
  // The five types in the order the records are kept.
  static const std::vector<BoosterTypeEnum>& Types();

  // `rows` reads the booster table once the storage has synced; without it
  // the shipped table is read.
  BoostersService(std::shared_ptr<BoostersSettings> settings, std::shared_ptr<player_state::UserInventory> inventory,
                  std::shared_ptr<NetworkingBoostersHandler> network, std::shared_ptr<startup::AppEventsData> appEvents,
                  std::shared_ptr<networking::IGameSessionSystem> session,
                  std::function<std::vector<BoosterRow>()> rows = {});
  ~BoostersService() override { Dispose(); }
  BoostersService(const BoostersService&) = delete;
  BoostersService& operator=(const BoostersService&) = delete;

  const std::map<BoosterTypeEnum, BoosterDataPtr>& Boosters() const override { return _boosters; }
  const std::map<int32_t, BoosterDataPtr>& BoostersById() const { return _boostersById; }

  // The start-up data's activation marks, then the inventory's amounts.
  void Setup(const std::optional<std::vector<::Common::Protocol::Data::BoosterDTO>>& boosterItems);
  platform::async::Task<> ActivateBoosterAsync(int32_t storageId);
  platform::async::Task<> DeactivateBoosterAsync(int32_t storageId, std::function<void(ErrorCode)> onHandledError = {});
  platform::async::Task<> RadarCancelFishing();
  // Before an equipment change: switches Chance off when `lureId` is not 0.
  platform::async::Task<> DisableChanceBoosterIfRodAsync(int32_t lureId);
  void HandleChanceBoosterInDuel(bool isInDuel);
  void BoosterDeactivationApproved(int32_t storageId);
  // Clears every mark locally; sends nothing.
  void DeactivateBoosters();

  bool CheckBoosterActivated(BoosterTypeEnum type) const override { return Record(type).Activated(); }
  bool CheckBoosterActivated(int32_t storageId) const { return Record(storageId).Activated(); }
  BoosterTypeEnum GetBoosterType(int32_t storageId) const override { return Record(storageId).BoosterType(); }
  int32_t GetBoosterIdByType(BoosterTypeEnum type) const override { return Record(type).BoosterStorageId(); }
  std::vector<BoosterDataPtr> GetActivatedBoosters() const override;
  std::map<int32_t, int32_t> GetBoostersCount() const override;
  std::map<int32_t, int32_t> GetActivatedBoostersCount() const override;
  // Ordered by the settings' index, equal positions keeping their order; a
  // type missing from the index is a KeyNotFoundException.
  std::vector<BoosterTypeEnum> SortBoosters(std::vector<BoosterTypeEnum> types) const;

  void Dispose() override;

 private:
  void CreateRecords();
  void OnAmountChanged(int16_t storageId, int32_t amount);
  void SetMark(BoosterData& record, int32_t mark);
  // KeyNotFoundException for a type or id without a record.
  BoosterData& Record(BoosterTypeEnum type) const;
  BoosterData& Record(int32_t storageId) const;
  // Invalidates the session for a coded failure or a failure of another
  // kind, then throws it on; an uncoded operation failure is only thrown on.
  [[noreturn]] void Fail(std::exception_ptr failure);

  std::shared_ptr<BoostersSettings> _settings;
  std::shared_ptr<player_state::UserInventory> _inventory;
  std::shared_ptr<NetworkingBoostersHandler> _network;
  std::shared_ptr<startup::AppEventsData> _appEvents;
  std::shared_ptr<networking::IGameSessionSystem> _session;
  std::function<std::vector<BoosterRow>()> _rows;
  std::map<BoosterTypeEnum, BoosterDataPtr> _boosters;
  std::map<int32_t, BoosterDataPtr> _boostersById;
  // Never set: nothing tells that Chance was on before a duel.
  bool _chanceWasActiveBeforeDuel = false;
  std::function<void()> _onSynced;
  std::shared_ptr<bool> _onSyncedAlive;
  platform::DisposablePtr _amountSubscription;
  bool _disposed = false;
};

// The effect of an active booster: the booster table's value times the
// factor the equipped rod's current handle step gives that booster.
class RodsBoostersService final : public player_state::IRodBoostersService {
 public:
  using Dependencies =
      platform::di::Deps<player_state::IBoostersService, player_state::IEquippedRodCardsData, services::balancing::GameBalancingProvider>;
  using Interfaces = platform::di::Contracts<player_state::IRodBoostersService>;

  // `effectValue` gives a booster row's effect value by storage id; without
  // it the balancing's is read.
  RodsBoostersService(std::shared_ptr<player_state::IBoostersService> boosters,
                      std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                      std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                      std::function<float(int32_t)> effectValue = {});

  // A type without a record (before the storage syncs, or without a table
  // row) is not active: the round goes on without it.
  bool IsBoosterActive(BoosterTypeEnum type) const override;
  bool TryGetTotalBoosterEffect(BoosterTypeEnum type, float& total) const override;
  bool TryGetBoosterEffect(BoosterTypeEnum type, float& effect) const override;
  bool TryGetBoosterValue(BoosterTypeEnum type, float& value) const override;

 private:
  std::shared_ptr<player_state::IBoostersService> _boosters;
  std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRod;
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  std::function<float(int32_t)> _effectValue;
};

}  // namespace game::features::cards
