/*
 * Compares, hashes and prints lure cards. Equals and Hash go over the same fields, the base part
 * through BaseEquals and BaseHash, so that equal cards get equal hashes; a field added to the card
 * belongs in both. The tag array counts by its address in both, not by its content. ToString nests
 * the texts of the four records inside that of the card.
 */
#include "game/player_state/cards/lure_card_data.h"

#include <bit>
#include <functional>

#include "platform/system/format.h"

namespace game::player_state {

// Each placeholder number is the position of an argument, so a field put in the middle shifts the
// numbers of those after it.
std::string LureUpgradeInfo::ToString() const {
  return platform::FormatText(
      "LureUpgradeInfo {{ Progress = {0}, PreUpgradeHardPrice = {1}, PreUpgradeSoftPrice = {2}, NextLevelProgress = {3}, "
      "UpgradeHardPrice = {4}, UpgradeSoftPrice = {5}, UpgradeCardsPrice = {6}, AreaPoint = {7}, AreaPointDelta = {8}, "
      "NextAreaPoint = {9}, CanReachNextLevel = {10} }}",
      Progress, PreUpgradeHardPrice, PreUpgradeSoftPrice, NextLevelProgress, UpgradeHardPrice, UpgradeSoftPrice,
      UpgradeCardsPrice, AreaPoint, AreaPointDelta, NextAreaPoint, CanReachNextLevel);
}

std::string LureStatsRange::ToString() const {
  return platform::FormatText(
      "LureStatsRange {{ PointsMin = {0}, PointsMax = {1}, NextPointsMin = {2}, NextPointsMax = {3}, PointsDeltaMin = {4}, "
      "PointsDeltaMax = {5}, WeightMin = {6}, WeightMax = {7}, NextWeightMin = {8}, NextWeightMax = {9}, "
      "WeightDeltaMin = {10}, WeightDeltaMax = {11} }}",
      PointsMin, PointsMax, NextPointsMin, NextPointsMax, PointsDeltaMin, PointsDeltaMax, WeightMin, WeightMax,
      NextWeightMin, NextWeightMax, WeightDeltaMin, WeightDeltaMax);
}

std::string LureHighScoresInfo::ToString() const {
  // The star count is a uint8_t, a character type, so it is widened to reach the formatter as a
  // number.
  return platform::FormatText(
      "LureHighScoresInfo {{ BiggestWeightCaught = {0}, BiggestFishStars = {1}, BiggestFishPoints = {2} }}",
      BiggestWeightCaught, static_cast<int32_t>(BiggestFishStars), BiggestFishPoints);
}

std::string LureFishingZoneInfo::ToString() const {
  return platform::FormatText(
      "LureFishingZoneInfo {{ FishingZoneText = {0}, FishingZoneTextDelta = {1}, FishingDiameterZone = {2}, "
      "FishingDiameterZoneDelta = {3}, MaxFishingDiameterZone = {4}, FishingDiameterZoneZero = {5}, "
      "FishingDiameterZoneZeroDelta = {6}, MaxFishingDiameterZoneZero = {7}, FishingDiameterDeadZone = {8}, "
      "FishingDiameterDeadZoneDelta = {9}, MaxFishingDiameterDeadZone = {10} }}",
      FishingZoneText, FishingZoneTextDelta, FishingDiameterZone, FishingDiameterZoneDelta, MaxFishingDiameterZone,
      FishingDiameterZoneZero, FishingDiameterZoneZeroDelta, MaxFishingDiameterZoneZero, FishingDiameterDeadZone,
      FishingDiameterDeadZoneDelta, MaxFishingDiameterDeadZone);
}

bool LureCardData::Equals(const BaseCardData& other) const {
  // The exact type is checked first, since the static_cast below is valid only for a LureCardData.
  if (typeid(other) != typeid(LureCardData) || !BaseEquals(other)) return false;
  const auto& o = static_cast<const LureCardData&>(other);
  // Tags compares the two pointers: a copy made by With shares the array and stays equal, while a
  // card with the same tags in another array differs. Floats in the nested records must match
  // exactly, and a NaN there makes a card unequal even to its own copy.
  return CardId == o.CardId && IntLevel == o.IntLevel && LocationId == o.LocationId && Tags == o.Tags &&
         Amount == o.Amount && Level == o.Level && Location == o.Location && UpgradeInfo == o.UpgradeInfo &&
         StatsRange == o.StatsRange && HighScoresInfo == o.HighScoresInfo && FishingZoneInfo == o.FishingZoneInfo;
}

namespace {
// The fold runs left to right, so Mix(s, a, b) is HashCombine(HashCombine(s, hash of a), hash of
// b).
template <class... T>
size_t Mix(size_t seed, const T&... values) {
  ((seed = HashCombine(seed, std::hash<T>()(values))), ...);
  return seed;
}
}  // namespace

size_t LureCardData::Hash() const {
  // Tags.get() hashes the array's address, in step with the pointer comparison in Equals. The
  // result therefore has meaning only within one run of the program and must not be stored.
  size_t seed = Mix(BaseHash(), CardId, IntLevel, LocationId, Tags.get(), Amount, Level, Location);
  const auto& u = UpgradeInfo;
  seed = Mix(seed, u.Progress, u.PreUpgradeHardPrice, u.PreUpgradeSoftPrice, u.NextLevelProgress, u.UpgradeHardPrice,
             u.UpgradeSoftPrice, u.UpgradeCardsPrice, u.AreaPoint, u.AreaPointDelta, u.NextAreaPoint, u.CanReachNextLevel);
  const auto& s = StatsRange;
  seed = Mix(seed, s.PointsMin, s.PointsMax, s.NextPointsMin, s.NextPointsMax, s.PointsDeltaMin, s.PointsDeltaMax,
             s.WeightMin, s.WeightMax, s.NextWeightMin, s.NextWeightMax, s.WeightDeltaMin, s.WeightDeltaMax);
  const auto& h = HighScoresInfo;
  seed = Mix(seed, h.BiggestWeightCaught, h.BiggestFishStars, h.BiggestFishPoints);
  const auto& z = FishingZoneInfo;
  return Mix(seed, z.FishingZoneText, z.FishingZoneTextDelta, z.FishingDiameterZone, z.FishingDiameterZoneDelta,
             z.MaxFishingDiameterZone, z.FishingDiameterZoneZero, z.FishingDiameterZoneZeroDelta,
             z.MaxFishingDiameterZoneZero, z.FishingDiameterDeadZone, z.FishingDiameterDeadZoneDelta,
             z.MaxFishingDiameterDeadZone);
}

std::string LureCardData::ToString() const {
  // A null and an empty tag list both print as "[]"; tags A and B print as "[A, B]".
  std::string tags = "[";
  if (Tags)
    for (size_t i = 0; i < Tags->size(); ++i) tags += (i ? ", " : "") + (*Tags)[i].ToString();
  tags += "]";
  return platform::FormatText(
      "LureCardData {{ {0}, CardId = {1}, IntLevel = {2}, LocationId = {3}, Tags = {4}, Amount = {5}, Level = {6}, "
      "Location = {7}, UpgradeInfo = {8}, StatsRange = {9}, HighScoresInfo = {10}, FishingZoneInfo = {11} }}",
      BaseFields(), CardId, IntLevel, LocationId, tags, Amount, Level, Location, UpgradeInfo.ToString(),
      StatsRange.ToString(), HighScoresInfo.ToString(), FishingZoneInfo.ToString());
}

}  // namespace game::player_state
