#pragma once
// Equips a lure card: asks the server to select it and announces the newly
// equipped card. The equipped lure itself changes through the reply's state
// delta, not here. A failure is logged and reported, never thrown on.
#include <cstdint>
#include <memory>

#include "game/networking/game_network_fwd.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace game::player_state {
class IEquippedLureCardsData;
class ILureCardsData;
class LureCardData;
}  // namespace game::player_state

namespace game::fishing {

class CardEquipmentNetworkHandler {
 public:
  using Dependencies = platform::di::Deps<networking::GameNetwork>;

  explicit CardEquipmentNetworkHandler(std::shared_ptr<networking::GameNetwork> customNetwork)
      : _customNetwork(std::move(customNetwork)) {}
  virtual ~CardEquipmentNetworkHandler() = default;

  // Fails with the server's coded exception.
  virtual platform::async::Task<> EquipLure(int16_t lureStorageID);

 private:
  std::shared_ptr<networking::GameNetwork> _customNetwork;
};

class CardEquipmentModel final {
 public:
  using Dependencies = platform::di::Deps<player_state::IEquippedLureCardsData, player_state::ILureCardsData,
                                          CardEquipmentNetworkHandler>;

  CardEquipmentModel(std::shared_ptr<player_state::IEquippedLureCardsData> equippedLureCardsData,
                     std::shared_ptr<player_state::ILureCardsData> lureCardsData,
                     std::shared_ptr<CardEquipmentNetworkHandler> networkHandler)
      : _equippedLureCardsData(std::move(equippedLureCardsData)),
        _lureCardsData(std::move(lureCardsData)),
        _networkHandler(std::move(networkHandler)) {}

  platform::Event<std::shared_ptr<const player_state::LureCardData>> CardEquipped;

  // The lure already equipped sends nothing.
  platform::async::Task<> SetActiveLure(int16_t lureId);

 private:
  std::shared_ptr<player_state::IEquippedLureCardsData> _equippedLureCardsData;
  std::shared_ptr<player_state::ILureCardsData> _lureCardsData;
  std::shared_ptr<CardEquipmentNetworkHandler> _networkHandler;
};

}  // namespace game::fishing
