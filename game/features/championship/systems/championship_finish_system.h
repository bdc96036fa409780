#pragma once
// The end of a championship: at the scheduled finish the server is told the
// championship is complete and ranks the player; a championship that earned
// nothing is cleared, one with a reward stays until the claim.
#include <memory>

#include "game/features/championship/systems/championship_system_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::features::championship {

class IChampionshipData;

class ChampionshipFinishSystem final : public IChampionshipFinishSystem {
 public:
  using Dependencies = platform::di::Deps<IChampionshipData, IChampionshipSchedulingSystem, IChampionshipNetworkHandler>;
  using Interfaces = platform::di::Contracts<IChampionshipFinishSystem>;

  ChampionshipFinishSystem(std::shared_ptr<IChampionshipData> championshipData,
                           std::shared_ptr<IChampionshipSchedulingSystem> schedulingSystem,
                           std::shared_ptr<IChampionshipNetworkHandler> networkHandler);
  ~ChampionshipFinishSystem() override;
  ChampionshipFinishSystem(const ChampionshipFinishSystem&) = delete;
  ChampionshipFinishSystem& operator=(const ChampionshipFinishSystem&) = delete;

  void SetChampionshipFinishTime(platform::DateTime finishTime) override;
  platform::async::Task<void> FinishChampionship() override;
  void RemoveCompletedChampionship() override;

 private:
  platform::async::Task<void> FinishCurrentChampionship();

  const std::shared_ptr<IChampionshipData> _championshipData;
  const std::shared_ptr<IChampionshipSchedulingSystem> _schedulingSystem;
  const std::shared_ptr<IChampionshipNetworkHandler> _networkHandler;
  platform::DisposablePtr _finishSubscription;
};

}  // namespace game::features::championship
