/*
 * Turns a popup identifier into text, which a PopupManager over these identifiers hands to the
 * screens data when a popup is shown.
 */
#include "game/ui/popup_ids.h"

#include <array>
#include <string_view>

namespace game::ui {

std::string ToString(QuellbayPopups id) {
  // The enum's number is the index, so the order and the size must match QuellbayPopups: RateUs is
  // 33, the last of 34.
  static constexpr std::array<std::string_view, 34> kNames = {
      "Generic",
      "Settings",
      "ChestReward",
      "ChestPopup",
      "ChestSlots",
      "Positioned",
      "ChestPositioned",
      "UserFeedback",
      "Survey",
      "Profile",
      "AreaSelector",
      "DailyChallengeReward",
      "Quests",
      "StarProgress",
      "Maintenance",
      "NewAreaRewards",
      "DailyChallenge",
      "FishAlbum",
      "FishDemonstration",
      "LuresMenu",
      "RodsMenu",
      "ResourcesGroup",
      "RewardsClaim",
      "BoostersRewardsClaim",
      "CurrenciesRewardsClaim",
      "SingleCardRewardsClaim",
      "MultipleCardsRewardsClaim",
      "ChestRewardsClaim",
      "QuestEvents",
      "QuestEventsRewards",
      "RewardsTest",
      "Championships",
      "ChampionshipsRewardsTournament",
      "RateUs",
  };
  const auto index = static_cast<int32_t>(id);
  // A cast can produce numbers outside the table: 34 gives "34" and -1 gives "-1".
  if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
  return std::string(kNames[static_cast<size_t>(index)]);
}

}  // namespace game::ui
