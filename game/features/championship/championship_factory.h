#pragma once
// Assembles a championship from what the start takes of the server's record
// and the balance tables.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/features/championship/championship_records.h"
#include "platform/di/dependencies.h"

namespace game::networking {
class IUserData;
}
namespace game::features::daily_challenge {
class IDailyChallengePlayerInfoBlock;
}

namespace game::features::championship {

class ChampionshipFactory {
 public:
  using Dependencies = platform::di::Deps<networking::IUserData, daily_challenge::IDailyChallengePlayerInfoBlock>;
  ChampionshipFactory(std::shared_ptr<networking::IUserData> userData,
                      std::shared_ptr<daily_challenge::IDailyChallengePlayerInfoBlock> playerInfoBlock);

  // A bot number given twice throws; a score without its bot is ignored.
  Championship CreateChampionship(uint8_t eventId, int64_t uniqueIdentifier, std::string eventName, platform::DateTime startedAt,
                                  platform::DateTime finishedAt, const std::vector<int16_t>& fishesId,
                                  const std::vector<ItemValue>& prizes, const std::vector<std::pair<uint8_t, UserInfoBlock>>& bots,
                                  const std::vector<std::pair<uint8_t, int32_t>>& scores, int32_t playerScore,
                                  const std::vector<std::pair<int16_t, int32_t>>& playerFishStats) const;

 private:
  const std::shared_ptr<networking::IUserData> _userData;
  const std::shared_ptr<daily_challenge::IDailyChallengePlayerInfoBlock> _playerInfoBlock;
};

}  // namespace game::features::championship
