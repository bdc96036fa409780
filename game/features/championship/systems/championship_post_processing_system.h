/*
 * Declares the link between the API operation handler binding and the three championship systems
 * that act on its deltas. Once Initialise has been called, deltas arrive through _postProcess,
 * until Dispose or the destructor ends the flow.
 */
#pragma once
// Reads the championship parts of every reply's state delta and hands them
// to the finish, scores and rewards systems, in one fixed order.
#include <memory>

#include "game/features/championship/systems/championship_system_faces.h"
#include "game/networking/api_protocol.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::features::championship {

class ChampionshipPostProcessingSystem final : public IChampionshipPostProcessingSystem, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<networking::ApiOperationHandlerBinding, IChampionshipFinishSystem, IChampionshipScoresSystem,
                                          IChampionshipRewardsSystem>;
  using Interfaces = platform::di::Contracts<IChampionshipPostProcessingSystem, platform::IDisposable>;

  ChampionshipPostProcessingSystem(std::shared_ptr<networking::ApiOperationHandlerBinding> apiOperationHandlerBinding,
                                   std::shared_ptr<IChampionshipFinishSystem> finishSystem,
                                   std::shared_ptr<IChampionshipScoresSystem> scoresSystem,
                                   std::shared_ptr<IChampionshipRewardsSystem> rewardsSystem);
  ~ChampionshipPostProcessingSystem() override;
  // _postProcess is built with a pointer to this object, so a copied handler would still point at
  // the original.
  ChampionshipPostProcessingSystem(const ChampionshipPostProcessingSystem&) = delete;
  ChampionshipPostProcessingSystem& operator=(const ChampionshipPostProcessingSystem&) = delete;

  void Initialise() override;
  void Dispose() override;

 private:
  void PostProcessHandler(const networking::ChangePropertiesDTO& delta);

  // Shared ownership keeps the binding alive until the destructor has unsubscribed.
  const std::shared_ptr<networking::ApiOperationHandlerBinding> _apiOperationHandlerBinding;
  const std::shared_ptr<IChampionshipFinishSystem> _finishSystem;
  const std::shared_ptr<IChampionshipScoresSystem> _scoresSystem;
  const std::shared_ptr<IChampionshipRewardsSystem> _rewardsSystem;
  // The same object is passed to subscribe and to unsubscribe, so it must stay in place for the
  // whole registration.
  Orvendal::Protocol::Client::OperationProcessHandler<networking::ChangePropertiesDTO> _postProcess;
  // True between a subscribe and its unsubscribe; it lets Dispose be called by an owner and again
  // by the destructor.
  bool _subscribed = false;
};

}  // namespace game::features::championship
