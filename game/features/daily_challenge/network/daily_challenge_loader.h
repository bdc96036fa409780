#pragma once
// Loads the current challenge from the server, asking it to start the next
// one first when it holds none, and turns the record into the challenge's
// configuration with each rival's score ranges from the tuning values.
#include <memory>

#include "game/features/daily_challenge/daily_challenge_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace Common::Protocol::Data {
struct DailyChallengeDTO;
}
namespace game::services::balancing {
class IRodBalancingProvider;
}

namespace game::features::daily_challenge {

class IDailyChallengeConfigsProvider;
class IDailyChallengeNetworkHandler;

class DailyChallengeLoader {
 public:
  using Dependencies =
      platform::di::Deps<services::balancing::IRodBalancingProvider, IDailyChallengeConfigsProvider, IDailyChallengeNetworkHandler>;

  DailyChallengeLoader(std::shared_ptr<services::balancing::IRodBalancingProvider> rodBalancingProvider,
                       std::shared_ptr<IDailyChallengeConfigsProvider> configsProvider,
                       std::shared_ptr<IDailyChallengeNetworkHandler> networkHandler);

  // A missing challenge on the first fetch (and only that) sends the state
  // update and fetches again; every other failure reaches the caller. Each
  // load checks the configured spans and writes an error line for one that
  // is empty (the rivals then gain nothing from it).
  platform::async::Task<DailyChallengeConfiguration> LoadAsync();
  platform::async::Task<void> ForceUpdateStateAsync();

  DailyChallengeConfiguration DailyChallengeDtoAsConfiguration(const ::Common::Protocol::Data::DailyChallengeDTO& challenge) const;

 private:
  void ReportEmptySpans() const;

  const std::shared_ptr<services::balancing::IRodBalancingProvider> _rodBalancingProvider;
  const std::shared_ptr<IDailyChallengeConfigsProvider> _configsProvider;
  const std::shared_ptr<IDailyChallengeNetworkHandler> _networkHandler;
};

}  // namespace game::features::daily_challenge
