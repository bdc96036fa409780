#pragma once
// The main screen's free chest: the server names the chest, the second from
// which it opens for free and the price of opening it before; the model
// keeps that offer with its record, decides how an opening is paid, opens
// the chest through the server and hands the rewards to the opening model.
// It counts the openings on this device for the analytics. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/player_state/chest_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/enums/shop_item_type.h"
#include "shared_model/structs/item_keys.h"

namespace platform::async {
class CancellationTokenSource;
}
namespace game::networking {
class IGameSessionSystem;
}
namespace game::player_state {
class UserInventory;
class IChestsCurrencyAccountingModel;
}  // namespace game::player_state
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::services::ads {
class IAdsService;
}

namespace game::features::chests {

class FreeChestSettings;
class IFreeChestNetworkHandler;

using FreeChestOpenType = ::Common::Base::Types::Enums::FreeChestOpenType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

class IFreeChestModel {
 public:
  virtual ~IFreeChestModel() = default;
  // At start-up: the offer of the start-up data when it names a chest and a
  // time; from then on the inventory's free-chest counter drives it.
  virtual void Setup(int16_t chestId, int32_t availableAt, const std::optional<std::vector<ItemValue>>& price) = 0;
  // Asks the server for the current offer; a failure is logged, and with
  // the flag also ends the session and is passed on.
  virtual platform::async::Task<> FreeChestGetTimerAsync(bool throwException) = 0;
  // Opens the offered chest the way GetFreeChestOpenType says; a failure is the caller's.
  virtual platform::async::Task<> FreeChestOpenAsync(bool throwException) = 0;
  virtual FreeChestOpenType GetFreeChestOpenType() const = 0;
};

class FreeChestModel final : public IFreeChestModel, public platform::IDisposable {
 public:
  static constexpr const char* LogPrefix = "[FreeChest]";
  static constexpr const char* LastOpenTimeKey = "FreeChestLastOpenTime";
  static constexpr const char* OpensTotalKey = "OpensTotal";

  using Dependencies =
      platform::di::Deps<IFreeChestNetworkHandler, player_state::UserInventory, player_state::IChestRewardModel, FreeChestSettings,
                         services::localisation::LocalisationDataProvider, services::balancing::GameBalancingProvider,
                         networking::IGameSessionSystem, player_state::IChestsCurrencyAccountingModel, services::ads::IAdsService,
                         platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<IFreeChestModel>;

  // Loads the device's counters.
  FreeChestModel(std::shared_ptr<IFreeChestNetworkHandler> networkHandler, std::shared_ptr<player_state::UserInventory> userInventory,
                 std::shared_ptr<player_state::IChestRewardModel> chestRewardModel, std::shared_ptr<FreeChestSettings> settings,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                 std::shared_ptr<networking::IGameSessionSystem> gameSession,
                 std::shared_ptr<player_state::IChestsCurrencyAccountingModel> currencyAccounting,
                 std::shared_ptr<services::ads::IAdsService> adsService,
                 std::shared_ptr<platform::async::CancellationTokenSource> cancellation);
  ~FreeChestModel() override;

  void Setup(int16_t chestId, int32_t availableAt, const std::optional<std::vector<ItemValue>>& price) override;
  platform::async::Task<> FreeChestGetTimerAsync(bool throwException) override;
  platform::async::Task<> FreeChestOpenAsync(bool throwException) override;
  FreeChestOpenType GetFreeChestOpenType() const override;
  // Shows the free chest's rewarded ad; true when it was watched to the end.
  platform::async::Task<bool> FreeChesAccelerateWIthAdsAsync();
  void Dispose() override;

  // Raised when an update starts and when it ends, and when the offer is withdrawn.
  platform::Event<> OnChestAvailable;
  platform::Event<> OnChestOpened;

  bool IsChestAvailable() const { return _isChestAvailable; }
  int16_t ChestId() const { return _chestId; }
  int32_t AvailableAt() const { return _availableAt; }
  const std::optional<std::vector<ItemValue>>& Price() const { return _price; }
  const std::optional<std::vector<ItemValue>>& Rewards() const { return _rewards; }
  int32_t LastOpenTime() const { return _lastOpenTime; }
  int32_t OpensTotal() const { return _opensTotal; }
  // The offer's record; the last one built stays when the offer is withdrawn.
  const player_state::ChestData& ChestData() const { return _chestData; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsAdAvailable() const { return _isAdAvailable; }

 private:
  // Runs detached; the last update to end wins.
  platform::async::Task<> ChestUpdate(int16_t chestId, int32_t availableAt, std::optional<std::vector<ItemValue>> price);
  void UserInventoryOnFreeChestAvailable(int32_t value);
  void ChestOpened(std::vector<ItemValue> rewards);
  void GenerateChestData();
  void LoadLocalData();
  void SaveLocalData();

  std::shared_ptr<IFreeChestNetworkHandler> _networkHandler;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<player_state::IChestRewardModel> _chestRewardModel;
  std::shared_ptr<FreeChestSettings> _settings;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  std::shared_ptr<networking::IGameSessionSystem> _gameSession;
  std::shared_ptr<player_state::IChestsCurrencyAccountingModel> _currencyAccounting;
  std::shared_ptr<services::ads::IAdsService> _adsService;
  std::shared_ptr<platform::async::CancellationTokenSource> _cancellation;

  bool _isChestAvailable = false;
  int16_t _chestId = 0;
  int32_t _availableAt = 0;
  std::optional<std::vector<ItemValue>> _price;
  std::optional<std::vector<ItemValue>> _rewards;
  int32_t _lastOpenTime = 0;
  int32_t _opensTotal = 0;
  player_state::ChestData _chestData;
  platform::reactive::ReactiveProperty<bool> _isAdAvailable{false};
  platform::DisposablePtr _counterSubscription;
};

}  // namespace game::features::chests
