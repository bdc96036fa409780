#pragma once
// The one writer of the scores inside the current championship: the bots'
// scores, the player's points per target fish with their sum, and the
// player's own leaderboard face. It computes no points of its own.
#include <memory>
#include <vector>

#include "game/features/championship/systems/championship_system_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::features::daily_challenge {
class IDailyChallengePlayerInfoBlock;
}

namespace game::features::championship {

class IChampionshipData;

class ChampionshipScoresSystem final : public IChampionshipScoresSystem, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IChampionshipData, daily_challenge::IDailyChallengePlayerInfoBlock>;
  using Interfaces = platform::di::Contracts<IChampionshipScoresSystem, platform::IDisposable>;

  ChampionshipScoresSystem(std::shared_ptr<IChampionshipData> championshipData,
                           std::shared_ptr<daily_challenge::IDailyChallengePlayerInfoBlock> playerInfoBlock);
  ~ChampionshipScoresSystem() override;
  ChampionshipScoresSystem(const ChampionshipScoresSystem&) = delete;
  ChampionshipScoresSystem& operator=(const ChampionshipScoresSystem&) = delete;

  void UpdateBotsScores(const std::vector<BotScoreLookup>& scoresLookups) override;
  void UpdateBotScore(BotScoreLookup scoreLookup) override;
  void UpdatePlayerFishesStats(const std::vector<ChampionshipFishStats>& fishesStats) override;
  void UpdatePlayerFishStats(ChampionshipFishStats fishStats) override;
  void Dispose() override;

 private:
  void OnPlayerInfo(const UserInfoBlock& userInfo);

  const std::shared_ptr<IChampionshipData> _championshipData;
  const std::shared_ptr<daily_challenge::IDailyChallengePlayerInfoBlock> _playerInfoBlock;
  platform::CompositeDisposable _disposables;
};

}  // namespace game::features::championship
