#pragma once
// The championship's one road to the server: one request at a time, a failed
// reply raised as its coded exception, and bot score uploads that pile up
// behind a request under way merged into one, keeping each bot's highest.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "game/features/championship/systems/championship_system_faces.h"
#include "game/networking/game_network_fwd.h"
#include "platform/async/async_semaphore.h"
#include "platform/di/dependencies.h"

namespace game::features::championship {

class ChampionshipNetworkHandler final : public IChampionshipNetworkHandler {
 public:
  using Dependencies = platform::di::Deps<networking::GameNetwork>;
  using Interfaces = platform::di::Contracts<IChampionshipNetworkHandler>;

  explicit ChampionshipNetworkHandler(std::shared_ptr<networking::GameNetwork> customNetwork);
  ChampionshipNetworkHandler(const ChampionshipNetworkHandler&) = delete;
  ChampionshipNetworkHandler& operator=(const ChampionshipNetworkHandler&) = delete;

  platform::async::Task<::Common::Protocol::Data::ChampionshipEventDataDTO> StartChampionshipAsync(uint8_t championshipEventId) override;
  platform::async::Task<void> UpdateChampionshipBotsAsync(uint8_t championshipEventId, std::vector<BotScoreLookup> points) override;
  platform::async::Task<void> CompleteChampionshipAsync(uint8_t championshipEventId) override;
  platform::async::Task<std::vector<ItemValue>> GetChampionshipRewardAsync(uint8_t championshipEventId) override;
#if ORV_DEVELOPER_TOOLS
  platform::async::Task<void> CheatFinishChampionshipAsync(uint8_t championshipEventId) override;
  platform::async::Task<void> CheatSetPlayerPointsAsync(uint8_t championshipEventId, int16_t fishId, int32_t points) override;
#endif

 private:
  platform::async::Task<void> SendBotsPoints(uint8_t championshipEventId, const std::vector<BotScoreLookup>& points);
  void BufferScores(const std::vector<BotScoreLookup>& scoresUpdated);
  std::optional<std::vector<BotScoreLookup>> UnbufferScoresAndClear();

  const std::shared_ptr<networking::GameNetwork> _customNetwork;
  platform::async::AsyncSemaphore _networkSemaphore{1};
  std::mutex _scoresBufferLock;
  std::map<uint8_t, int32_t> _scoresBuffer;
};

}  // namespace game::features::championship
