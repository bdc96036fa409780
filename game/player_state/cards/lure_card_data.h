#pragma once
// One lure as the player sees it, computed once per build by the lure card
// factory: what it is, what the player has of it, what its next upgrade costs
// and gives, its point and weight ranges now and after the upgrade, the best
// catch with it and its fishing zones. Published as
// std::shared_ptr<const LureCardData>; an inventory change publishes an
// edited copy (With) that shares the tag array.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/player_state/cards/base_card_data.h"

namespace game::player_state {

struct LureUpgradeInfo {
  int32_t Progress = 0;
  int32_t PreUpgradeHardPrice = 0;
  int32_t PreUpgradeSoftPrice = 0;
  int32_t NextLevelProgress = 0;
  int32_t UpgradeHardPrice = 0;
  int32_t UpgradeSoftPrice = 0;
  int32_t UpgradeCardsPrice = 0;
  int32_t AreaPoint = 0;
  int32_t AreaPointDelta = 0;
  int32_t NextAreaPoint = 0;
  bool CanReachNextLevel = false;
  bool operator==(const LureUpgradeInfo&) const = default;
  std::string ToString() const;
};

struct LureStatsRange {
  int32_t PointsMin = 0;
  int32_t PointsMax = 0;
  int32_t NextPointsMin = 0;
  int32_t NextPointsMax = 0;
  int32_t PointsDeltaMin = 0;
  int32_t PointsDeltaMax = 0;
  int32_t WeightMin = 0;
  int32_t WeightMax = 0;
  int32_t NextWeightMin = 0;
  int32_t NextWeightMax = 0;
  int32_t WeightDeltaMin = 0;
  int32_t WeightDeltaMax = 0;
  bool operator==(const LureStatsRange&) const = default;
  std::string ToString() const;
};

struct LureHighScoresInfo {
  float BiggestWeightCaught = 0;
  uint8_t BiggestFishStars = 0;
  int32_t BiggestFishPoints = 0;
  bool operator==(const LureHighScoresInfo&) const = default;
  std::string ToString() const;
};

struct LureFishingZoneInfo {
  float FishingZoneText = 0;
  float FishingZoneTextDelta = 0;
  float FishingDiameterZone = 0;
  float FishingDiameterZoneDelta = 0;
  float MaxFishingDiameterZone = 0;
  float FishingDiameterZoneZero = 0;
  float FishingDiameterZoneZeroDelta = 0;
  float MaxFishingDiameterZoneZero = 0;
  float FishingDiameterDeadZone = 0;
  float FishingDiameterDeadZoneDelta = 0;
  float MaxFishingDiameterDeadZone = 0;
  bool operator==(const LureFishingZoneInfo&) const = default;
  std::string ToString() const;
};

class LureCardData final : public BaseCardData {
 public:
  LureCardData(int16_t cardId, int16_t itemId, ItemRarity rarityEnum, std::string iconPath, std::string itemName,
               std::string description, std::string rarity, bool equipped, bool itemLocked, int32_t intLevel,
               int32_t locationId, TagList tags, int32_t amount, std::string level, std::string location,
               LureUpgradeInfo upgradeInfo, LureStatsRange statsRange, LureHighScoresInfo highScoresInfo,
               LureFishingZoneInfo fishingZoneInfo)
      : BaseCardData(itemId, rarityEnum, std::move(iconPath), std::move(itemName), std::move(description),
                     std::move(rarity), equipped, itemLocked),
        CardId(cardId),
        IntLevel(intLevel),
        LocationId(locationId),
        Tags(std::move(tags)),
        Amount(amount),
        Level(std::move(level)),
        Location(std::move(location)),
        UpgradeInfo(upgradeInfo),
        StatsRange(statsRange),
        HighScoresInfo(highScoresInfo),
        FishingZoneInfo(fishingZoneInfo) {}
  LureCardData(const LureCardData&) = default;
  LureCardData& operator=(const LureCardData&) = default;

  int16_t CardId = 0;
  int32_t IntLevel = 0;
  int32_t LocationId = 0;
  TagList Tags;
  int32_t Amount = 0;
  std::string Level;
  std::string Location;
  LureUpgradeInfo UpgradeInfo;
  LureStatsRange StatsRange;
  LureHighScoresInfo HighScoresInfo;
  LureFishingZoneInfo FishingZoneInfo;

  // A new record: a copy (sharing the tag array) with `edit` applied.
  std::shared_ptr<const LureCardData> With(const std::function<void(LureCardData&)>& edit) const {
    auto copy = std::make_shared<LureCardData>(*this);
    edit(*copy);
    return copy;
  }

  bool Equals(const BaseCardData& other) const override;
  size_t Hash() const override;
  std::string ToString() const override;
};

using LureCardPtr = std::shared_ptr<const LureCardData>;

}  // namespace game::player_state

template <>
struct std::hash<game::player_state::LureCardData> {
  size_t operator()(const game::player_state::LureCardData& card) const { return card.Hash(); }
};
