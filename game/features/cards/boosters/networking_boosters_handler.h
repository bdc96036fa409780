#pragma once
// Sends the four booster operations and hands back their results; a failed
// reply becomes the server's coded exception. What a code means is left to
// the boosters service.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/networking/game_network_fwd.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "shared_model/protocol/data/inventory_records.h"

namespace game::features::cards {

class NetworkingBoostersHandler {
 public:
  using Dependencies = platform::di::Deps<networking::GameNetwork>;
  using BoosterDTO = ::Common::Protocol::Data::BoosterDTO;

  explicit NetworkingBoostersHandler(std::shared_ptr<networking::GameNetwork> customNetwork)
      : _customNetwork(std::move(customNetwork)) {}
  virtual ~NetworkingBoostersHandler() = default;

  virtual platform::async::Task<std::vector<BoosterDTO>> BoostersListGet();
  // Null when the reply carries no booster.
  virtual platform::async::Task<std::shared_ptr<BoosterDTO>> BoosterActivate(int16_t boosterIndex);
  virtual platform::async::Task<std::shared_ptr<BoosterDTO>> BoosterDeactivate(int16_t boosterIndex);
  virtual platform::async::Task<> RunRadarCancelFishing();

 private:
  std::shared_ptr<networking::GameNetwork> _customNetwork;
};

}  // namespace game::features::cards
