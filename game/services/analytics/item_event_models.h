#pragma once
// The events of the player's items: a lure upgraded, a chest opened (its
// timer done and its rewards received), and the rod screen's favourite and
// hide toggles. The upgrade and chest events carry the full player state
// after their own parameters.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/user_inventory_properties.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/item_type.h"

namespace game::player_state {
class ICardMenuAnalyticsData;
class IChestRewardAnalyticsData;
class ILocationsData;
class LureCardData;
class ChestData;
enum class ChestSource : int32_t;
}  // namespace game::player_state

namespace game::services::analytics {

// The factories of the events with the full player state hold what the set
// reads, in the order their constructors take it.
class PlayerStateFactoryBase {
 protected:
  explicit PlayerStateFactoryBase(PlayerStateSources sources) : sources_(std::move(sources)) {}
  PlayerStateSources sources_;
};

class ItemUpgradeAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  using ItemType = ::Common::Base::Types::Enums::ItemType;

  std::string GetName() const override { return "gp_itemUpgrade"; }
  std::string GetEventName() const { return "lure_upgrade"; }
  SdkParameters GetParameters() const override;

  int32_t ItemId = 0;
  // The enumerator's name, as "Lure".
  std::string ItemTypeName;
  // The soft price of the upgrade that reached the card's level.
  int32_t CoinsPrice = 0;
  // The cards the next level needs.
  int32_t CardsPrice = 0;
  int32_t CardsPlayerAmount = 0;
  int32_t ItemLevel = 0;
  // The screen the upgrade was made on; missing when no screen is known.
  std::optional<std::string> Source;
  // The cards menu's openings in all and in the player's current location.
  int32_t OpenNum = 0;
  int32_t OpenLocationNum = 0;

  class Factory final : PlayerStateFactoryBase {
   public:
    using Dependencies =
        platform::di::Deps<player_state::UserInventory, player_state::IEquippedLureCardsData,
                           player_state::IEquippedRodCardsData, player_state::ICardMenuAnalyticsData,
                           player_state::IBoostersService, player_state::DuelStateModel, player_state::ICardsSystem>;
    Factory(std::shared_ptr<player_state::UserInventory> inventory,
            std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
            std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
            std::shared_ptr<player_state::ICardMenuAnalyticsData> cardMenuData,
            std::shared_ptr<player_state::IBoostersService> boosters,
            std::shared_ptr<player_state::DuelStateModel> duelState, std::shared_ptr<player_state::ICardsSystem> cards);
    std::shared_ptr<ItemUpgradeAnalyticModel> Create(const player_state::LureCardData& card,
                                                     std::optional<std::string> source, ItemType itemType) const;

   private:
    std::shared_ptr<player_state::ICardMenuAnalyticsData> cardMenuData_;
  };
};

// The two chest events' factories: the full player state and the chest-open
// counters.
class ChestEventFactoryBase : protected PlayerStateFactoryBase {
 public:
  using Dependencies =
      platform::di::Deps<player_state::UserInventory, player_state::IEquippedLureCardsData,
                         player_state::IEquippedRodCardsData, player_state::IChestRewardAnalyticsData,
                         player_state::IBoostersService, player_state::DuelStateModel, player_state::ICardsSystem>;
  ChestEventFactoryBase(std::shared_ptr<player_state::UserInventory> inventory,
                        std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                        std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                        std::shared_ptr<player_state::IChestRewardAnalyticsData> chestData,
                        std::shared_ptr<player_state::IBoostersService> boosters,
                        std::shared_ptr<player_state::DuelStateModel> duelState,
                        std::shared_ptr<player_state::ICardsSystem> cards);

 protected:
  std::shared_ptr<player_state::IChestRewardAnalyticsData> chestData_;
};

// A chest whose opening completed: its timer and the hard currency it took.
class ChestOpenEndAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  std::string GetName() const override { return "gp_chestOpeningCompleted"; }
  std::string GetEventName() const { return "pack_completed"; }
  SdkParameters GetParameters() const override;

  std::optional<std::string> ChestName;
  int32_t ChestOpenNum = 0;
  // Openings of this source and chest name.
  int32_t ChestOpenNumName = 0;
  // Seconds still to wait when the event was made.
  int32_t AcceleratedTime = 0;
  int32_t TimeToFinish = 0;
  int32_t BucksUsed = 0;

  class Factory final : public ChestEventFactoryBase {
   public:
    using ChestEventFactoryBase::ChestEventFactoryBase;
    std::shared_ptr<ChestOpenEndAnalyticModel> Create(const player_state::ChestData& chest,
                                                      player_state::ChestSource source) const;

  };
};

// A chest whose rewards were received, with where it came from.
class ChestRewardReceivedAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  std::string GetName() const override { return "rs_chestOpened"; }
  std::string GetEventName() const { return "pack_completed"; }
  SdkParameters GetParameters() const override;

  // The source's code; a source without one as its enumeration name.
  std::string ChestType;
  std::optional<std::string> ChestName;
  int32_t ChestOpenNum = 0;
  // Openings of this source over all chest names, and of this source and name.
  int32_t ChestOpenNumType = 0;
  int32_t ChestOpenNumName = 0;
  int32_t BucksUsed = 0;

  class Factory final : public ChestEventFactoryBase {
   public:
    using ChestEventFactoryBase::ChestEventFactoryBase;
    // The chest id is the caller's record of the chest; the event does not carry it.
    std::shared_ptr<ChestRewardReceivedAnalyticModel> Create(int16_t chestId, const std::optional<std::string>& chestName,
                                                             player_state::ChestSource source, int32_t price) const;

  };
};

// A toggle of the rod screen: its action text and the rod. The player's
// location is kept, not sent.
class RodToggleAnalyticsModel : public IAnalyticsSdkModel {
 public:
  SdkParameters GetParameters() const override {
    return {TextParam("action", Action), IntParam("rod_id", RodId), TextParam("rod_rarity", RodRarity)};
  }

  const std::string Action;
  const int16_t RodId;
  // The rarity as the player reads it, in the player's language.
  const std::string RodRarity;
  const int16_t CurrentLocation;

  // Makes a `Model` from the toggle's new state and the rod, in the player's
  // current location.
  template <class Model>
  class Factory final {
   public:
    using Dependencies = platform::di::Deps<player_state::ILocationsData>;
    explicit Factory(std::shared_ptr<player_state::ILocationsData> locations) : locations_(std::move(locations)) {}
    std::shared_ptr<Model> Create(bool on, const player_state::RodCardData& rod) const {
      auto read = Read(rod, *locations_);
      return std::make_shared<Model>(on, read.RodId, std::move(read.RodRarity), read.CurrentLocation);
    }

   private:
    std::shared_ptr<player_state::ILocationsData> locations_;
  };

 protected:
  RodToggleAnalyticsModel(std::string action, int16_t rodId, std::string rodRarity, int16_t currentLocation)
      : Action(std::move(action)), RodId(rodId), RodRarity(std::move(rodRarity)), CurrentLocation(currentLocation) {}
  struct ReadValues {
    int16_t RodId;
    std::string RodRarity;
    int16_t CurrentLocation;
  };
  static ReadValues Read(const player_state::RodCardData& rod, const player_state::ILocationsData& locations);
};

// The rod screen's favourite toggle: "on" when marked, "off" when unmarked.
class RodFavoriteAnalyticsModel final : public RodToggleAnalyticsModel {
 public:
  RodFavoriteAnalyticsModel(bool isFavorite, int16_t rodId, std::string rodRarity, int16_t currentLocation)
      : RodToggleAnalyticsModel(isFavorite ? "on" : "off", rodId, std::move(rodRarity), currentLocation) {}
  std::string GetName() const override { return "gp_rodFavourite"; }
  std::string GetEventName() const { return "rod_favourite"; }
  using Factory = RodToggleAnalyticsModel::Factory<RodFavoriteAnalyticsModel>;
};

// The rod screen's interface hidden ("hide") or shown again ("show").
class RodHideUiAnalyticsModel final : public RodToggleAnalyticsModel {
 public:
  RodHideUiAnalyticsModel(bool isHidden, int16_t rodId, std::string rodRarity, int16_t currentLocation)
      : RodToggleAnalyticsModel(isHidden ? "hide" : "show", rodId, std::move(rodRarity), currentLocation) {}
  std::string GetName() const override { return "ui_rodHideUI"; }
  std::string GetEventName() const { return "rod_hide_ui"; }
  using Factory = RodToggleAnalyticsModel::Factory<RodHideUiAnalyticsModel>;
};

}  // namespace game::services::analytics
