#pragma once
// The requests of a duel's rounds: the cast and the pull under the duel's
// own operations. A refusal throws its coded exception; the state delta of
// each reply is applied by the protocol client, not here. A duel sends no
// retry and no pull report.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "game/networking/game_network_fwd.h"
#include "game/player_state/fish_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::features::duels {

class DuelFishingHandler {
 public:
  using Dependencies = platform::di::Deps<networking::GameNetwork>;
  // The statistics of the hooked fish and the throw's id.
  using Cast = std::pair<player_state::FishStats, int64_t>;
  // The rewards of the pull and the opponent's points, when the server gives them.
  using Pull = std::pair<player_state::FishRewards, std::optional<double>>;

  explicit DuelFishingHandler(std::shared_ptr<networking::GameNetwork> customNetwork)
      : _customNetwork(std::move(customNetwork)) {}
  virtual ~DuelFishingHandler() = default;
  DuelFishingHandler(const DuelFishingHandler&) = delete;
  DuelFishingHandler& operator=(const DuelFishingHandler&) = delete;

  virtual platform::async::Task<Cast> GetFish(int64_t duelId, int16_t lureId, float probability, bool resetSonar);
  virtual platform::async::Task<Pull> RodPull(bool isCompleted, int64_t throwId, double combo, int32_t powerMoveCount);
  platform::async::Task<> ReportRodPull(bool isCompleted, double combo, int32_t powerMoveCount, float probability);
  platform::async::Task<> RodThrowRetry();

 private:
  std::shared_ptr<networking::GameNetwork> _customNetwork;
};

}  // namespace game::features::duels
