#pragma once
// Fills the fish card's data for each fish the collections select: its lure
// card, the record its star row reads, the area's name, the size ruler's
// marks and the currency items of its first-catch reward, then the fish
// itself. Steps through the area's fish and claims the selected fish's
// first-catch reward for the card.
//
// The ruler runs from zero in even steps of one of the allowed lengths of
// the player's unit system, chosen so that it holds about the tuned number
// of steps, and ends at the fish's own length.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/collections/fish_card/fish_demonstration_data.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class ICardsSystem;
}
namespace game::services::balancing {
class IFishDemonstrationBalancingProvider;
class IFishDemonstrationConfig;
}  // namespace game::services::balancing
namespace game::services::collection_rewards {
class ICollectionRewardsModel;
}
namespace game::services::localisation {
class IMeasurementProvider;
}

namespace game::features::collections {

class IFishCollectionsData;
class IFishCollectionsModel;

class IFishDemonstrationModel {
 public:
  virtual ~IFishDemonstrationModel() = default;
  virtual void SelectNextFish() = 0;
  virtual void SelectPreviousFish() = 0;
  // Claims the selected fish's first-catch reward; completes with whether it
  // was granted, never faulting.
  virtual platform::async::Task<bool> ClaimReward() = 0;
};

class FishDemonstrationModel final : public IFishDemonstrationModel, public platform::IDisposable {
 public:
  // Centimetres of leftover beyond the last whole step that still count as none.
  static constexpr float Epsilon = 0.001f;

  using Dependencies =
      platform::di::Deps<IFishDemonstrationMutableData, services::collection_rewards::ICollectionRewardsModel,
                         IFishCollectionsModel, IFishCollectionsData, player_state::ICardsSystem,
                         services::balancing::IFishDemonstrationBalancingProvider, services::localisation::IMeasurementProvider>;
  using Interfaces = platform::di::Contracts<IFishDemonstrationModel, platform::IDisposable>;

  // Fills the data for the fish selected now and follows the selection.
  FishDemonstrationModel(std::shared_ptr<IFishDemonstrationMutableData> data,
                         std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel,
                         std::shared_ptr<IFishCollectionsModel> collectionsModel,
                         std::shared_ptr<IFishCollectionsData> collectionsData,
                         std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                         const std::shared_ptr<services::balancing::IFishDemonstrationBalancingProvider>& balancingProvider,
                         std::shared_ptr<services::localisation::IMeasurementProvider> measurementProvider);
  ~FishDemonstrationModel() override;
  FishDemonstrationModel(const FishDemonstrationModel&) = delete;
  FishDemonstrationModel& operator=(const FishDemonstrationModel&) = delete;

  void SelectNextFish() override;
  void SelectPreviousFish() override;
  platform::async::Task<bool> ClaimReward() override;
  void Dispose() override;

  void OnSelectedFishChanged(const CollectionsFishData& fish);

  // The marks for a length: 0, one step, two steps ... up to the last whole
  // step within it, then the length itself. A last whole step too close to
  // the end has no label. A length of 0, or a unit system without a step
  // above 0, gives the two marks 0 and the length, with an error line.
  std::vector<RulerPointData> GenerateRulerPoints(float totalLengthInCm) const;
  // The current unit system's steps in centimetres, in table order; steps
  // of 0 or less are left out.
  std::vector<float> GetAllowedRulerSteps() const;
  // The first allowed step longer than the length over the tuned count,
  // else the last one; none without steps.
  std::optional<float> GetStep(float totalLengthInCm) const;
  static std::vector<RulerPointData> CreateRulerPoints(float totalLength, float step, int32_t totalSteps,
                                                       bool lastRegularStepHasLabel, int32_t lastStepDigits);

 private:
  std::shared_ptr<IFishDemonstrationMutableData> _data;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> _collectionRewardsModel;
  std::shared_ptr<IFishCollectionsModel> _collectionsModel;
  std::shared_ptr<IFishCollectionsData> _collectionsData;
  std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<const services::balancing::IFishDemonstrationConfig> _config;
  std::shared_ptr<services::localisation::IMeasurementProvider> _measurementProvider;
  platform::DisposablePtr _selectedFishSubscription;
};

}  // namespace game::features::collections
