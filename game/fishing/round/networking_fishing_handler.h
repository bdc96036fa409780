#pragma once
// The handler of every round the scripted schedule does not cover: the
// server decides the fish, the sonar fish, the retry and the rewards. Each
// operation is one request; a refusal throws its coded exception. The state
// delta of each reply is applied by the protocol client, not here.
#include <memory>

#include "game/fishing/round/fishing_handlers.h"
#include "game/networking/game_network_fwd.h"
#include "platform/di/dependencies.h"

namespace game::fishing {

class NetworkingFishingHandler final : public IFishingHandler {
 public:
  using Dependencies = platform::di::Deps<networking::GameNetwork>;
  using Interfaces = platform::di::Contracts<IOptionalFishHandler, IRodCastHandler, IRodPullHandler, IRodPullReporter,
                                             ISonarCastHandler>;

  explicit NetworkingFishingHandler(std::shared_ptr<networking::GameNetwork> customNetwork)
      : _customNetwork(std::move(customNetwork)) {}

  platform::async::Task<bool> CanHandleFish(int32_t successfulFishingsCount) override;
  platform::async::Task<player_state::FishStats> GetFish(int32_t successfulFishingsCount, float probability,
                                                         bool resetSonar) override;
  platform::async::Task<> RodThrowRetry() override;
  platform::async::Task<player_state::FishRewards> RodPull(int32_t successfulFishingsCount, bool isCompleted,
                                                           double combo, int32_t powerMoveCount,
                                                           float probability) override;
  // The networking road reports nothing after a pull: the pull itself went to the server.
  platform::async::Task<> ReportRodPull(int32_t successfulFishingsCount, bool isCompleted, int32_t powerMoveCount,
                                        double combo, float probability) override;
  platform::async::Task<player_state::FishRadarStats> GetFishSonar(int32_t successfulFishingsCount, bool isNextFish,
                                                                   float probability) override;

 private:
  std::shared_ptr<networking::GameNetwork> _customNetwork;
};

}  // namespace game::fishing
