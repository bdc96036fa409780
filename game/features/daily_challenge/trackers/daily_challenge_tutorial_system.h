#pragma once
// Decides when each rush lesson of the duel result screens is ready: the
// result screens arm them, the lessons disarm them once shown. How often they
// are offered per installation is counted in a local preference.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/features/daily_challenge/daily_challenge_records.h"
#include "game/ui/daily_challenge_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::networking {
class LocalPreferences;
}

namespace game::features::daily_challenge {

class IDailyChallengeData;
class IDailyChallengePlayerStats;
class IDailyChallengeTutorialDataWriter;

class DailyChallengeTutorialSystem final : public ui::IDailyChallengeTutorialSystem, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IDailyChallengeData, IDailyChallengePlayerStats, IDailyChallengeTutorialDataWriter,
                                          networking::LocalPreferences>;
  using Interfaces = platform::di::Contracts<ui::IDailyChallengeTutorialSystem, platform::IDisposable>;

  static constexpr const char* RushWinTutorialViewCountKey = "RushWinTutorialViewCount";

  DailyChallengeTutorialSystem(std::shared_ptr<IDailyChallengeData> data, std::shared_ptr<IDailyChallengePlayerStats> playerStats,
                               std::shared_ptr<IDailyChallengeTutorialDataWriter> tutorialData,
                               std::shared_ptr<networking::LocalPreferences> preferences);
  ~DailyChallengeTutorialSystem() override;

  void ArmRushMechanicStartTutorial() override;
  void DisarmRushMechanicStartTutorial() override;
  void ArmRushMechanicVictoryTutorial() override;
  void DisarmRushMechanicVictoryTutorial() override;
  void Dispose() override;

  // The number of offers per installation; 0 from the table's default row.
  int32_t GetRushWinTutorialViewCount() const;

 private:
  void OnDailyChallengeChanged(const DailyChallenge& challenge);
  int32_t ViewCount() const;
  void Evaluate();

  const std::shared_ptr<IDailyChallengePlayerStats> _playerStats;
  const std::shared_ptr<IDailyChallengeTutorialDataWriter> _tutorialData;
  const std::shared_ptr<networking::LocalPreferences> _preferences;
  bool _rushStartTutorialArmed = false;
  bool _rushVictoryTutorialArmed = false;
  DailyChallenge _challenge = DailyChallenge::Empty();
  std::optional<DailyChallengePlayerStatsContainer> _stats;
  platform::DisposablePtr _subscription;
};

}  // namespace game::features::daily_challenge
