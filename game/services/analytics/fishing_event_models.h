/*
 * Declares the event models as plain holders of public fields, each with a nested Factory that
 * fills them from the game's shared state. Create returns a finished model, whose name and
 * parameters can then be asked for through IAnalyticsSdkModel. The factories derive privately from
 * PlayerStateFactoryBase, so they can use its sources_ while callers see only the factory's own
 * public members. Each Dependencies list stands in the same order as the constructor's parameters,
 * and the two have to change together.
 */
#pragma once
// The three events of a fishing round: the rod thrown after the radar, the
// fishing started once the server accepted the cast, and the fishing ended
// once the pull's result is processed. Each carries the fishing additions
// after its own parameters.
#include <cstdint>
#include <memory>
#include <string>

#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/item_event_models.h"
#include "game/services/analytics/user_inventory_properties.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
// Forward declarations suffice because the factories below hold these types in shared_ptr; the
// source file includes the full definitions.
class FishingStateModel;
class ITensionData;
}  // namespace game::player_state

namespace game::services::analytics {

class IRadarProbabilityData;
class IFinishFishingAnalyticsTrackerData;

// Has no second name of its own.
class FishingStartAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  std::string GetName() const override { return "gp_fishingStart"; }
  // The empty list leaves only what WithUserInventoryParams adds for the model.
  SdkParameters GetParameters() const override { return WithUserInventoryParams({}, *this); }

  class Factory final : PlayerStateFactoryBase {
   public:
    using Dependencies =
        platform::di::Deps<player_state::DuelStateModel, player_state::UserInventory,
                           player_state::IEquippedLureCardsData, player_state::IEquippedRodCardsData,
                           player_state::IBoostersService, player_state::ICardsSystem>;
    Factory(std::shared_ptr<player_state::DuelStateModel> duelState,
            std::shared_ptr<player_state::UserInventory> inventory,
            std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
            std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
            std::shared_ptr<player_state::IBoostersService> boosters,
            std::shared_ptr<player_state::ICardsSystem> cards);
    // Changes nothing in the factory: repeated calls give separate models, each with the
    // player-state set attached anew.
    std::shared_ptr<FishingStartAnalyticModel> Create() const;
  };
};

class RodThrowedAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  std::string GetName() const override { return "gp_rodThrow"; }
  // A second name beside GetName. The SDK interface does not require it, since the fishing start
  // model above is complete without one.
  std::string GetEventName() const { return "throwing_force"; }
  SdkParameters GetParameters() const override;

  // The radar's probability in whole percent, truncated.
  int32_t ThrowProbability = 0;
  int32_t ThrowMultiplier = 0;

  class Factory final : PlayerStateFactoryBase {
   public:
    using Dependencies =
        platform::di::Deps<player_state::DuelStateModel, player_state::UserInventory,
                           player_state::IEquippedLureCardsData, player_state::IEquippedRodCardsData,
                           player_state::IBoostersService, player_state::ICardsSystem, IRadarProbabilityData>;
    Factory(std::shared_ptr<player_state::DuelStateModel> duelState,
            std::shared_ptr<player_state::UserInventory> inventory,
            std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
            std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
            std::shared_ptr<player_state::IBoostersService> boosters, std::shared_ptr<player_state::ICardsSystem> cards,
            std::shared_ptr<IRadarProbabilityData> radar);
    // The mini-game's duration is not sent.
    std::shared_ptr<RodThrowedAnalyticModel> Create(float duration) const;

   private:
    // Read at each Create, not when the factory is built, so one factory can serve round after
    // round.
    std::shared_ptr<IRadarProbabilityData> radar_;
  };
};

// Carries three texts that hold JSON beside plain numbers and a flag. The factory fills each field
// before it hands the model out; the defaults here stand only for a model made without it.
class FinishFishingAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  std::string GetName() const override { return "gp_fishingEnd"; }
  std::string GetEventName() const { return "fish_amount"; }
  SdkParameters GetParameters() const override;

  int32_t FishId = 0;
  // The same number as the first entry of Score; GetParameters does not send it separately.
  int32_t Points = 0;
  bool IsSuccess = false;
  // [points, combo bonus].
  std::string Score;
  // {"Min":..,"Max":..,"Average":..} at 3 places; {} without a sample.
  std::string Tension;
  // Copied from the tracker in the same Create as EnergySum, so both describe the same pull.
  int32_t PowerMoveActivations = 0;
  float EnergySum = 0;
  int32_t Stars = 0;
  int32_t NewStars = 0;
  // Storage id -> amount of each activated booster.
  std::string UsedBoosters;

  class Factory final : PlayerStateFactoryBase {
   public:
    using Dependencies =
        platform::di::Deps<player_state::FishingStateModel, IFinishFishingAnalyticsTrackerData,
                           player_state::IBoostersService, player_state::DuelStateModel, player_state::UserInventory,
                           player_state::IEquippedLureCardsData, player_state::ICardsSystem,
                           player_state::IEquippedRodCardsData, player_state::ITensionData>;
    Factory(std::shared_ptr<player_state::FishingStateModel> fishingState,
            std::shared_ptr<IFinishFishingAnalyticsTrackerData> tracker,
            std::shared_ptr<player_state::IBoostersService> boosters,
            std::shared_ptr<player_state::DuelStateModel> duelState,
            std::shared_ptr<player_state::UserInventory> inventory,
            std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
            std::shared_ptr<player_state::ICardsSystem> cards,
            std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
            std::shared_ptr<player_state::ITensionData> tension);
    // isSuccess is the caller's verdict and is stored unchanged; it is not derived from the
    // fishing state. The other values are read during the call, from the state of the pull that
    // has ended.
    std::shared_ptr<FinishFishingAnalyticModel> Create(bool isSuccess) const;

   private:
    std::shared_ptr<player_state::FishingStateModel> fishingState_;
    std::shared_ptr<IFinishFishingAnalyticsTrackerData> tracker_;
    // May have no sample yet; the factory then writes an empty JSON object instead of zeros, which
    // would look like measured values.
    std::shared_ptr<player_state::ITensionData> tension_;
  };
};

}  // namespace game::services::analytics
