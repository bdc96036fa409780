#pragma once
// The rod side of the player's cards: at start-up a card for every rod of
// the game with the player's own rods laid over it and the rod equipped in
// each area marked; afterwards the cards follow the server's state deltas
// (rods, part levels, catch statistics) and the inventory's equipped rod of
// each area and current area. Every pass that reads and rewrites records
// holds one gate, so no two interleave across their awaits. It also sends
// the three rod operations players start. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/cards/rod_card_data_factory.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rods_network_handler.h"
#include "libs/protocol_client/callback_list.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {
class UserInventory;
}
namespace game::networking {
class ApiOperationHandlerBinding;
}
namespace game::startup {
class AppEventsData;
}
namespace game::services::balancing {
class IRodBalancingProvider;
}

namespace game::features::cards {

// The rod requests a player starts outside the rods tab: equipping and the
// favourite mark, each answered through the state delta.
class IRodCardsSystem {
 public:
  virtual ~IRodCardsSystem() = default;
  virtual platform::async::Task<> EquipRodAsync(int16_t rodId) = 0;
  virtual platform::async::Task<> SetRodFavoriteStatusAsync(int16_t rodId, bool isFavorite) = 0;
};

class RodCardsSystem final : public IRodCardsSystem, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<RodCardsData, services::balancing::IRodBalancingProvider, RodCardDataFactory, IRodsNetworkHandler,
                         player_state::UserInventory, networking::ApiOperationHandlerBinding, startup::AppEventsData,
                         platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<IRodCardsSystem, platform::IDisposable>;
  using RodInfoDTO = ::Common::Protocol::Data::RodInfoDTO;
  using ChangePropertiesDTO = ::Common::Protocol::Data::ChangePropertiesDTO;
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;

  RodCardsSystem(std::shared_ptr<RodCardsData> rodCardsData, std::shared_ptr<services::balancing::IRodBalancingProvider> rods,
                 std::shared_ptr<RodCardDataFactory> factory, std::shared_ptr<IRodsNetworkHandler> network,
                 std::shared_ptr<player_state::UserInventory> inventory,
                 std::shared_ptr<networking::ApiOperationHandlerBinding> binding, std::shared_ptr<startup::AppEventsData> appEvents,
                 std::shared_ptr<platform::async::CancellationTokenSource> lifetime);
  ~RodCardsSystem() override { Dispose(); }
  RodCardsSystem(const RodCardsSystem&) = delete;
  RodCardsSystem& operator=(const RodCardsSystem&) = delete;

  platform::Event<int16_t> RodEquipped;

  platform::async::Task<> InitialiseRodsAsync(const std::optional<std::vector<RodInfoDTO>>& userRods);
  // Raises RodEquipped as soon as the request is under way.
  platform::async::Task<> EquipRodAsync(int16_t rodId) override;
  platform::async::Task<> UpgradeRodPartAsync(int16_t rodId, ::Common::Base::Types::Enums::RodParameterType part);
  platform::async::Task<> SetRodFavoriteStatusAsync(int16_t rodId, bool isFavorite) override;
  bool Initialised() const { return _initialised; }
  void Dispose() override;

 private:
  // Holds the gate for the handler's whole pass, released however it ends.
  template <class Pass>
  platform::async::Task<> UnderGate(Pass pass);
  platform::async::Task<> OnCurrentAreaChanged(int16_t area);
  platform::async::Task<> OnLocationRodAdded(ItemValue value);
  platform::async::Task<> OnLocationRodRemoved(ItemValue value);
  platform::async::Task<> OnLocationRodReplaced(ItemValue oldValue, ItemValue newValue);
  void ApplyDeltaLater(const ChangePropertiesDTO& delta);
  platform::async::Task<> OnDelta(ChangePropertiesDTO delta);
  void ApplyDelta(const ChangePropertiesDTO& delta);
  // The record with the area added to or taken from its set, Equipped recomputed.
  RodCardPtr WithArea(const RodCardData& rod, int16_t area, bool add, int16_t current) const;
  int16_t CurrentArea() const;
  const RodCardPtr* Find(int16_t rodId) const { return _rodCardsData->Rods().Find(rodId); }
  void Run(platform::async::Task<> task);

  const std::shared_ptr<RodCardsData> _rodCardsData;
  const std::shared_ptr<services::balancing::IRodBalancingProvider> _rods;
  const std::shared_ptr<RodCardDataFactory> _factory;
  const std::shared_ptr<IRodsNetworkHandler> _network;
  const std::shared_ptr<player_state::UserInventory> _inventory;
  const std::shared_ptr<networking::ApiOperationHandlerBinding> _binding;
  const std::shared_ptr<startup::AppEventsData> _appEvents;
  const std::shared_ptr<platform::async::CancellationTokenSource> _lifetime;
  // Cancelled by Dispose, so that no wait outlives the system.
  platform::async::CancellationTokenSource _disposal;
  platform::async::AsyncSemaphore _gate{1};
  std::unique_ptr<Quellbay::Utils::ReactiveDictionaryObserver<::Common::Base::Types::Structs::ItemTypeItemId, ItemValue>>
      _locationRodTracker;
  std::shared_ptr<platform::reactive::IReadOnlyReactiveProperty<ItemValue>> _currentArea;
  platform::DisposablePtr _currentAreaSubscription;
  Orvendal::Protocol::Client::OperationProcessHandler<ChangePropertiesDTO> _deltaHook;
  bool _initialised = false;
  bool _disposed = false;
};

}  // namespace game::features::cards
