#pragma once
// Sends the server the rivals whose score or progress changed since the
// last report, so that the next load starts from them. The baseline moves
// on with every report, whether or not the server accepts it.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/features/daily_challenge/daily_challenge_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::networking {
class IUserData;
}

namespace game::features::daily_challenge {

class IDailyChallengeNetworkHandler;

class DailyChallengeScoreReporter {
 public:
  using Dependencies = platform::di::Deps<networking::IUserData, IDailyChallengeNetworkHandler>;
  DailyChallengeScoreReporter(std::shared_ptr<networking::IUserData> user, std::shared_ptr<IDailyChallengeNetworkHandler> networkHandler);
  ~DailyChallengeScoreReporter();

  void SetInitialData(DailyChallenge challenge);
  // Sent also when nothing changed.
  platform::async::Task<void> ReportScoreChangedAsync(DailyChallenge challenge);

 private:
  struct ScoreDelta {
    int64_t Id = 0;
    int32_t Points = 0;
    std::optional<int32_t> Progress;
    std::string ToString() const;
  };
  std::vector<ScoreDelta> GetDelta(const DailyChallenge& challenge);

  const std::shared_ptr<networking::IUserData> _user;
  const std::shared_ptr<IDailyChallengeNetworkHandler> _networkHandler;
  std::mutex _lastDataLock;
  std::optional<DailyChallenge> _lastDailyChallengeData;
};

}  // namespace game::features::daily_challenge
