#pragma once
// The player-state snapshot most events carry: each property reads its
// values when it is constructed and appends its parameters later, in the
// order the model's factory attached it. The property sets name the groups
// the factories attach.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/analytics/analytics_sdk_model.h"

namespace game::player_state {
class UserInventory;
class IEquippedLureCardsData;
class IEquippedRodCardsData;
class ICardsSystem;
class IBoostersService;
class DuelStateModel;
class RodCardData;
}  // namespace game::player_state

namespace game::services::analytics {

class EventParameters;

class UserInventoryAnalyticsProperty {
 public:
  explicit UserInventoryAnalyticsProperty(const player_state::UserInventory& /*inventory*/) {}
  virtual ~UserInventoryAnalyticsProperty() = default;
};

class IAnalyticsSdkUserInventoryProperty {
 public:
  virtual ~IAnalyticsSdkUserInventoryProperty() = default;
  // Appends; never removes or reorders.
  virtual void PutSelfIntoProperties(SdkParameters& parameters) const = 0;
};

// The bag form, offered by every property but the current-lure and rod-parts ones.
class IEventParametersProperty {
 public:
  virtual ~IEventParametersProperty() = default;
  virtual void PutSelfIntoProperties(EventParameters& parameters) const = 0;
};

using PropertyPtr = std::shared_ptr<const UserInventoryAnalyticsProperty>;

class UserLocationAnalyticsProperty final : public UserInventoryAnalyticsProperty,
                                            public IAnalyticsSdkUserInventoryProperty,
                                            public IEventParametersProperty {
 public:
  explicit UserLocationAnalyticsProperty(const player_state::UserInventory& inventory);
  void PutSelfIntoProperties(SdkParameters& parameters) const override;
  void PutSelfIntoProperties(EventParameters& parameters) const override;
  const int32_t CurrentLocation;
};

// The lure of the moment: in a duel the lure chosen for it, else the one
// equipped in the current location.
class CurrentLureAnalyticsProperty final : public UserInventoryAnalyticsProperty,
                                           public IAnalyticsSdkUserInventoryProperty {
 public:
  CurrentLureAnalyticsProperty(const player_state::UserInventory& inventory,
                               const player_state::IEquippedLureCardsData& equippedLure,
                               const player_state::IEquippedRodCardsData& equippedRod,
                               const player_state::DuelStateModel& duelState, player_state::ICardsSystem& cards);
  void PutSelfIntoProperties(SdkParameters& parameters) const override;
  int32_t LureId = 0;
  int32_t LureLevel = 0;
};

class CurrencyAnalyticsProperty final : public UserInventoryAnalyticsProperty,
                                        public IAnalyticsSdkUserInventoryProperty,
                                        public IEventParametersProperty {
 public:
  explicit CurrencyAnalyticsProperty(const player_state::UserInventory& inventory);
  void PutSelfIntoProperties(SdkParameters& parameters) const override;
  // Writes nothing in the bag form.
  void PutSelfIntoProperties(EventParameters& parameters) const override;
  const int32_t SoftCurrency;
  const int32_t HardCurrency;
};

class PlayerStarsAnalyticsProperty final : public UserInventoryAnalyticsProperty,
                                           public IAnalyticsSdkUserInventoryProperty,
                                           public IEventParametersProperty {
 public:
  explicit PlayerStarsAnalyticsProperty(const player_state::UserInventory& inventory);
  void PutSelfIntoProperties(SdkParameters& parameters) const override;
  void PutSelfIntoProperties(EventParameters& parameters) const override;
  const int32_t Stars;
};

class ActiveBoostersAnalyticsProperty final : public UserInventoryAnalyticsProperty,
                                              public IAnalyticsSdkUserInventoryProperty,
                                              public IEventParametersProperty {
 public:
  ActiveBoostersAnalyticsProperty(const player_state::UserInventory& inventory,
                                  const player_state::IBoostersService& boosters);
  void PutSelfIntoProperties(SdkParameters& parameters) const override;
  void PutSelfIntoProperties(EventParameters& parameters) const override;
  // The JSON array of the activated boosters' codes, in the service's order.
  std::string ActiveBoosters;
};

class PlayerRatingAnalyticsProperty final : public UserInventoryAnalyticsProperty,
                                            public IAnalyticsSdkUserInventoryProperty,
                                            public IEventParametersProperty {
 public:
  explicit PlayerRatingAnalyticsProperty(const player_state::UserInventory& inventory);
  void PutSelfIntoProperties(SdkParameters& parameters) const override;
  void PutSelfIntoProperties(EventParameters& parameters) const override;
  const int32_t Rating;
};

class GeneralFishingAnalyticsProperty final : public UserInventoryAnalyticsProperty,
                                              public IAnalyticsSdkUserInventoryProperty,
                                              public IEventParametersProperty {
 public:
  GeneralFishingAnalyticsProperty(const player_state::UserInventory& inventory,
                                  const player_state::IEquippedLureCardsData& equippedLure,
                                  const player_state::DuelStateModel& duelState, player_state::ICardsSystem& cards);
  void PutSelfIntoProperties(SdkParameters& parameters) const override;
  // Without "fishing_location_num".
  void PutSelfIntoProperties(EventParameters& parameters) const override;
  int32_t FishingNum = 0;
  std::string DuelId;
  std::string ChosenLure;
};

class RodPartsValuesAnalyticsProperty final : public UserInventoryAnalyticsProperty,
                                              public IAnalyticsSdkUserInventoryProperty {
 public:
  // No rod: every one of its parts at 0.0, with one warning.
  RodPartsValuesAnalyticsProperty(const player_state::UserInventory& inventory,
                                  const player_state::RodCardData* equippedRod);
  void PutSelfIntoProperties(SdkParameters& parameters) const override;
  std::string RodPartValues;
};

class PlayerFishingNumberAnalyticsProperty final : public UserInventoryAnalyticsProperty,
                                                   public IAnalyticsSdkUserInventoryProperty,
                                                   public IEventParametersProperty {
 public:
  explicit PlayerFishingNumberAnalyticsProperty(const player_state::UserInventory& inventory);
  void PutSelfIntoProperties(SdkParameters& parameters) const override;
  void PutSelfIntoProperties(EventParameters& parameters) const override;
  const int32_t FishingNum;
};

class PlayerSuccessFishingSessionsAnalyticsProperty final : public UserInventoryAnalyticsProperty,
                                                            public IAnalyticsSdkUserInventoryProperty,
                                                            public IEventParametersProperty {
 public:
  explicit PlayerSuccessFishingSessionsAnalyticsProperty(const player_state::UserInventory& inventory);
  void PutSelfIntoProperties(SdkParameters& parameters) const override;
  void PutSelfIntoProperties(EventParameters& parameters) const override;
  const int32_t SuccessFishingSessions;
};

// What the player-state sets read, as the factories hold it.
struct PlayerStateSources {
  std::shared_ptr<player_state::UserInventory> Inventory;
  std::shared_ptr<player_state::IEquippedLureCardsData> EquippedLure;
  std::shared_ptr<player_state::IEquippedRodCardsData> EquippedRod;
  std::shared_ptr<player_state::DuelStateModel> DuelState;
  std::shared_ptr<player_state::ICardsSystem> Cards;
  std::shared_ptr<player_state::IBoostersService> Boosters;
};

class AnalyticsModelWithUserInventory;

struct PlayerStatePropertySets {
  // Location, current lure, currency, stars, active boosters, rating.
  static void AddFullPlayerState(AnalyticsModelWithUserInventory& model, const PlayerStateSources& sources);
  // The full set, then the general fishing and the rod-parts properties.
  static void AddFishing(AnalyticsModelWithUserInventory& model, const PlayerStateSources& sources);
  static void AddLocation(AnalyticsModelWithUserInventory& model, const player_state::UserInventory& inventory);
  static void AddLocationAndStars(AnalyticsModelWithUserInventory& model,
                                  const player_state::UserInventory& inventory);
};

// A model carrying a player-state snapshot; its parameters are its own ones
// followed by those of its properties.
class AnalyticsModelWithUserInventory {
 public:
  virtual ~AnalyticsModelWithUserInventory() = default;
  void AddProperty(PropertyPtr property) { UserInventoryProperties.push_back(std::move(property)); }
  std::vector<PropertyPtr> UserInventoryProperties;
};

// The properties' parameters, in the order the properties were attached.
SdkParameters GetUserInventorySdkParams(const AnalyticsModelWithUserInventory& model);
// The model's own parameters followed by its properties' ones.
SdkParameters WithUserInventoryParams(SdkParameters own, const AnalyticsModelWithUserInventory& model);

}  // namespace game::services::analytics
