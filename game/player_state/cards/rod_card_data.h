#pragma once
// One rod as the player sees it: what it is, where it can be used and where
// it is equipped, whether the player owns it, the level of each of its four
// parts with every upgrade step of each part, and its catch statistics.
// Published as std::shared_ptr<const RodCardData>; a change publishes an
// edited copy (With) that shares the step arrays and the area list.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "game/player_state/cards/base_card_data.h"
#include "game/player_state/rod_part_upgrades.h"

namespace game::player_state {

using RodParameterType = ::Common::Base::Types::Enums::RodParameterType;

struct RodStatisticsData {
  int16_t BestCaughtFishId = 0;
  uint8_t BestFishStars = 0;
  double BestFishPoint = 0;
  int32_t BestFishWeight = 0;
  int32_t TotalFishCaught = 0;
  bool operator==(const RodStatisticsData&) const = default;
  std::string ToString() const;
};

// A step of any of the four parts, as the by-type lookups hand it out.
using RodPartUpgrade = std::variant<RodPoleUpgrade, RodReelUpgrade, RodHandleUpgrade, RodLineUpgrade>;
const RodPartData& PartData(const RodPartUpgrade& upgrade);

using LocationIdSet = std::set<int16_t>;
template <class Step>
using RodSteps = std::shared_ptr<const std::vector<Step>>;

class RodCardData final : public BaseCardData {
 public:
  RodCardData(int16_t itemId, ItemRarity rarityEnum, std::string iconPath, std::string itemName, std::string description,
              std::string rarity, bool equipped, bool itemLocked, std::shared_ptr<const LocationIdSet> locationsId,
              LocationIdSet equippedLocationsId, bool favorite, int32_t poleLevel, int32_t handleLevel, int32_t reelLevel,
              int32_t lineLevel, RodSteps<RodPoleUpgrade> poleUpgrades, RodSteps<RodHandleUpgrade> handleUpgrades,
              RodSteps<RodReelUpgrade> reelUpgrades, RodSteps<RodLineUpgrade> lineUpgrades,
              std::optional<RodStatisticsData> rodStatistics);
  RodCardData(const RodCardData&) = default;
  RodCardData& operator=(const RodCardData&) = default;

  // Shared between copies; never null (an empty list for none).
  std::shared_ptr<const LocationIdSet> LocationsId;
  // Compared by content: the rods system rebuilds it on every area change.
  LocationIdSet EquippedLocationsId;
  bool Favorite = false;
  // A part at level n stands on its step n, element n - 1 of its array.
  int32_t PoleLevel = 1;
  int32_t HandleLevel = 1;
  int32_t ReelLevel = 1;
  int32_t LineLevel = 1;
  // Shared between copies, compared by identity; never null.
  RodSteps<RodPoleUpgrade> PoleUpgrades;
  RodSteps<RodHandleUpgrade> HandleUpgrades;
  RodSteps<RodReelUpgrade> ReelUpgrades;
  RodSteps<RodLineUpgrade> LineUpgrades;
  std::optional<RodStatisticsData> RodStatistics;

  bool UsableIn(int16_t location) const { return LocationsId->count(location) != 0; }

  // IndexOutOfRangeException "Rod #{id} has {n} pole upgrade levels, can not
  // get upgrade at index {level - 1}" when the level lies outside the steps.
  const RodPoleUpgrade& GetCurrentPoleUpgrade() const;
  const RodHandleUpgrade& GetCurrentHandleUpgrade() const;
  const RodReelUpgrade& GetCurrentReelUpgrade() const;
  const RodLineUpgrade& GetCurrentLineUpgrade() const;
  // None at the last step.
  std::optional<RodPoleUpgrade> GetNextPoleUpgrade() const;
  std::optional<RodHandleUpgrade> GetNextHandleUpgrade() const;
  std::optional<RodReelUpgrade> GetNextReelUpgrade() const;
  std::optional<RodLineUpgrade> GetNextLineUpgrade() const;
  // IndexOutOfRangeException for a part without steps.
  const RodPoleUpgrade& GetMaxPoleUpgrade() const;
  const RodHandleUpgrade& GetMaxHandleUpgrade() const;
  const RodReelUpgrade& GetMaxReelUpgrade() const;
  const RodLineUpgrade& GetMaxLineUpgrade() const;
  // Power: pole, Speed: reel, BoosterBonus: handle, Combo: line; any other
  // value is an ArgumentOutOfRangeException naming "type".
  RodPartUpgrade GetCurrentUpgrade(RodParameterType type) const;
  std::optional<RodPartUpgrade> GetNextUpgrade(RodParameterType type) const;
  // The level field a parameter type sets; the same exception for others.
  int32_t& LevelOf(RodParameterType type);
  int32_t LevelOf(RodParameterType type) const { return const_cast<RodCardData&>(*this).LevelOf(type); }

  std::shared_ptr<const RodCardData> With(const std::function<void(RodCardData&)>& edit) const {
    auto copy = std::make_shared<RodCardData>(*this);
    edit(*copy);
    return copy;
  }

  bool Equals(const BaseCardData& other) const override;
  size_t Hash() const override;
  std::string ToString() const override;
};

using RodCardPtr = std::shared_ptr<const RodCardData>;

}  // namespace game::player_state

template <>
struct std::hash<game::player_state::RodCardData> {
  size_t operator()(const game::player_state::RodCardData& card) const { return card.Hash(); }
};
