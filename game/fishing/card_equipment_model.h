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

namespace game::stand_ins {
class EquippedLureCardsData;
class LureCardsData;
struct LureCardData;
}  // namespace game::stand_ins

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
  using Dependencies = platform::di::Deps<stand_ins::EquippedLureCardsData, stand_ins::LureCardsData,
                                          CardEquipmentNetworkHandler>;

  CardEquipmentModel(std::shared_ptr<stand_ins::EquippedLureCardsData> equippedLureCardsData,
                     std::shared_ptr<stand_ins::LureCardsData> lureCardsData,
                     std::shared_ptr<CardEquipmentNetworkHandler> networkHandler)
      : _equippedLureCardsData(std::move(equippedLureCardsData)),
        _lureCardsData(std::move(lureCardsData)),
        _networkHandler(std::move(networkHandler)) {}

  platform::Event<std::shared_ptr<const stand_ins::LureCardData>> CardEquipped;

  // The lure already equipped sends nothing.
  platform::async::Task<> SetActiveLure(int16_t lureId);

 private:
  std::shared_ptr<stand_ins::EquippedLureCardsData> _equippedLureCardsData;
  std::shared_ptr<stand_ins::LureCardsData> _lureCardsData;
  std::shared_ptr<CardEquipmentNetworkHandler> _networkHandler;
};

}  // namespace game::fishing
