#pragma once
// The onboarding funnel's 64 milestones and the step names they are sent and
// stored under. The names are exact texts, letter for letter: three of them
// carry a Cyrillic letter in place of a Latin one, and a few break the
// pattern of their neighbours; none may be "corrected".
#include <cstdint>
#include <map>
#include <string>

namespace game::analytics::first_user_flow {

enum class FirstUserFlowEventType : int32_t {
  SurveyShown = 0,
  SurveyAccepted = 1,
  SurveyDeclined = 2,
  SurveyHidden = 3,
  PlayNowPressed = 4,
  MainScreenReachedForTheFirstTime = 5,
  FirstFishingButtonMissClicked = 6,
  FirstFishingButtonPressed = 7,
  HintAboutTapConfirmed = 8,
  HintAboutHoldShown = 9,
  HintAboutHoldConfirmed = 10,
  HintAboutHoldReleaseShown = 11,
  HintAboutHoldReleaseConfirmed = 12,
  FirstFishingEnded = 13,
  FirstFishingResultClaimed = 14,
  HintAfterFirstFishingShown = 15,
  HintAfterFirstFishingConfirmed = 16,
  HintAboutMinigameConfirmed = 17,
  HintAboutEnergyGainShown = 18,
  HintAboutEnergyGainConfirmed = 19,
  HintAboutFullEnergyShown = 20,
  HintAboutFullEnergyConfirmed = 21,
  PowerMoveTriggered = 22,
  HintAboutStarsShown = 23,
  SecondFishingResultClaimed = 24,
  HintAboutGettingMoreLuresShown = 25,
  HintAboutGettingMoreLuresConfirmed = 26,
  ChampionshipsTutorialPassed = 27,
  StarsRewardShown = 28,
  StarsRewardTap = 29,
  StarsChestClaim = 30,
  StarsTapToOpenChest = 31,
  StarsShowRewardFromChest = 32,
  StarsClaimRewardFromChest = 33,
  HintAboutOpenUpgradeLureWindow = 34,
  HintTapToMainLure = 35,
  HintAboutUpgradeLure = 36,
  HintAboutUpgradeLureTap = 37,
  HintAboutNewAreas = 38,
  HintAboutNewAreasTap = 39,
  LureWindowClosed = 40,
  LevelUpWindowShown = 41,
  LevelUpWindowTap = 42,
  HintAboutOneMoreCatchToUnlockDuel = 43,
  HintAboutOneMoreCatchToUnlockDuelTap = 44,
  MiniGameStart = 45,
  MiniGameCompleted = 46,
  HintAboutStarsBeforeDuelShown = 47,
  HintAboutStarsBeforeDuelConfirmed = 48,
  HintAboutGoToDuel = 49,
  HintAboutGoToDuelCompletedTap = 50,
  CompletedDuelMatchMaking = 51,
  HintChooseLureFirstDuel = 52,
  HintAboutHowToWinDuel = 53,
  HintAboutHowToWinDuelTap = 54,
  FirstDuelCompleted = 55,
  FirstDuelCompletedTap = 56,
  HintAboutDailyQuestsShown = 57,
  HintAboutDailyQuestsConfirmed = 58,
  RushTutorialStart = 59,
  RushTutorialEnd = 60,
  FishingNumberCastingTutorialShow = 61,
  FishingNumberUpgradeTutorialShow = 62,
  FishingNumberChanceboosterTutorialShow = 63,
};

inline constexpr int32_t FirstUserFlowEventTypeCount = 64;

class FirstUserFlowConstants {
 public:
  // Every milestone's step name, built on first use.
  static const std::map<FirstUserFlowEventType, std::string>& EventNames();
  // KeyNotFoundException for a value outside the table.
  static const std::string& GetEventName(FirstUserFlowEventType type);
};

}  // namespace game::analytics::first_user_flow
