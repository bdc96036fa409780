#pragma once
// The handler of every round the scripted schedule does not cover: the
// server decides the fish, the sonar fish, the retry and the rewards. Each
// operation is one request; a refusal throws its coded exception. The state
// delta of each reply is applied by the protocol client, not here.
#include <memory>
#include <optional>

#include "game/fishing/round/fishing_handlers.h"
#include "game/networking/game_network_fwd.h"
#include "platform/di/dependencies.h"

namespace Common::Protocol::Data {
struct FishStatsDTO;
struct FishRewardsDTO;
}  // namespace Common::Protocol::Data
namespace Common::Protocol::RequestAndResponse {
struct UserSonarInfoGetResponse;
}  // namespace Common::Protocol::RequestAndResponse

namespace game::fishing {

// What the ordinary and the duel rounds send and read alike.
// UserSonarInfoGet without a bait radar bonus; with a lure it is a duel
// reading. A refusal throws its coded exception.
platform::async::Task<::Common::Protocol::RequestAndResponse::UserSonarInfoGetResponse> SendSonarInfoGetAsync(
    networking::GameNetwork& network, bool isNextFish, float probability, std::optional<int16_t> lureId);
// A reply's fish records as the round keeps them; the empty record for none.
player_state::FishStats StatsOfReply(const std::shared_ptr<::Common::Protocol::Data::FishStatsDTO>& dto);
player_state::FishRewards RewardsOfReply(const std::shared_ptr<::Common::Protocol::Data::FishRewardsDTO>& dto);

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
