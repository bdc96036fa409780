#pragma once
// The game's popup identifiers. Which provider serves each one is decided
// by the installers: the application's lazy popups, the location scene's two
// menus, and the features' single-instance and interface-built views.
// Quests and RewardsTest have none, so showing them fails.
#include <cstdint>
#include <string>

namespace game::ui {

enum class QuellbayPopups : int32_t {
  Generic = 0,
  Settings = 1,
  ChestReward = 2,
  ChestPopup = 3,
  ChestSlots = 4,
  Positioned = 5,
  ChestPositioned = 6,
  UserFeedback = 7,
  Survey = 8,
  Profile = 9,
  AreaSelector = 10,
  DailyChallengeReward = 11,
  Quests = 12,
  StarProgress = 13,
  Maintenance = 14,
  NewAreaRewards = 15,
  DailyChallenge = 16,
  FishAlbum = 17,
  FishDemonstration = 18,
  LuresMenu = 19,
  RodsMenu = 20,
  ResourcesGroup = 21,
  RewardsClaim = 22,
  BoostersRewardsClaim = 23,
  CurrenciesRewardsClaim = 24,
  SingleCardRewardsClaim = 25,
  MultipleCardsRewardsClaim = 26,
  ChestRewardsClaim = 27,
  QuestEvents = 28,
  QuestEventsRewards = 29,
  RewardsTest = 30,
  Championships = 31,
  ChampionshipsRewardsTournament = 32,
  RateUs = 33,
};

// The member's name; the number for a value outside the enumeration.
std::string ToString(QuellbayPopups id);

}  // namespace game::ui
