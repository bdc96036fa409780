/*
 * Expands one macro list twice, so that a key's name and its row id are written in a single place.
 * The first expansion gives string constants that calling code uses to ask for a text; the second
 * gives a constexpr table that StorageLocalisationProvider::IdOf scans from the front to turn such
 * a string into the id it reads from the tutorial table. Both are built at compile time, so there
 * is no start-up order to respect and nothing to lock. The list macro is undefined at the end, so
 * an includer sees the struct and the array but cannot expand the list again.
 */
#pragma once
// The keys that name the tutorial and hint texts, and the row of the tutorial
// text table that holds each. A key's constant is named as its text:
// LocalisationKeys::TapToContinue is "TapToContinue".
#include <array>
#include <cstdint>
#include <string_view>

namespace game::services::localisation {

// Every key with its row id, in id order; the ids 21, 141 to 144, 151 and
// 152 have no key.
#define ORV_LOCALISATION_KEYS(X) \
  X(TutorialBigFish, 1) \
  X(TutorialImpressiveFish, 2) \
  X(TutorialGreatResult, 3) \
  X(TutorialNiceCatch, 4) \
  X(TutorialBeatOpponent, 5) \
  X(TutorialOpenChest, 6) \
  X(TutorialBoosters, 7) \
  X(TutorialLineTensionHint, 8) \
  X(TutorialTapAndHoldHint, 9) \
  X(TutorialKeepFishInZoneHint, 10) \
  X(TutorialReleaseHint, 11) \
  X(TutorialHoldReleaseHint, 12) \
  X(TutorialTensionTooLowHint, 13) \
  X(TutorialTensionTooHighHint, 14) \
  X(TutorialHoldReelHint, 15) \
  X(TutorialKeepInZoneHint, 16) \
  X(TutorialSwipeUpHint, 17) \
  X(TutorialEnergyBarFull, 18) \
  X(TutorialAimHint, 19) \
  X(TutorialBiggerFish, 20) \
  X(TutorialLuresAreaHere, 22) \
  X(TutorialLuresSwipe, 23) \
  X(TutorialLuresInfoBlockHeader, 24) \
  X(TutorialLuresInfoBlockChanse, 25) \
  X(FishPointsHintMessage, 26) \
  X(TutorialLuresInfoBlockWeight, 27) \
  X(TutorialLuresInfoBlockXp, 28) \
  X(TutorialLuresRotate, 29) \
  X(TutorialLuresInfoButton, 30) \
  X(TutorialLuresFishDescription, 31) \
  X(SwipeUp, 32) \
  X(TapBoosters, 33) \
  X(TapFreeRetry, 34) \
  X(TapToContinue, 35) \
  X(TapLures, 36) \
  X(CollectStars, 37) \
  X(LuresReceived, 38) \
  X(UpgradeLure, 39) \
  X(EquipLure, 40) \
  X(DuelTutorialScreenHeader, 41) \
  X(DuelTutorialScreenFirstSegmentTitle, 42) \
  X(DuelTutorialScreenSecondSegmentTitle, 43) \
  X(DuelTutorialScreenThirdSegmentTitle, 44) \
  X(DuelTutorialScreenFirstSegmentBody, 45) \
  X(DuelTutorialScreenSecondSegmentBody, 46) \
  X(DuelTutorialScreenThirdSegmentBody, 47) \
  X(DuelTutorialScreenTimerTitle, 48) \
  X(TutorialScreenTapToContinue, 49) \
  X(WinADuel, 50) \
  X(SelectLureForDuel, 51) \
  X(NetworkExceptionPopupText, 52) \
  X(StarTutorialScreenHeader, 53) \
  X(StarTutorialScreenFirstSegmentTitle, 54) \
  X(StarTutorialScreenSecondSegmentTitle, 55) \
  X(StarTutorialScreenThirdSegmentTitle, 56) \
  X(ExpTutorialScreenHeader, 57) \
  X(ExpTutorialScreenFirstSegmentTitle, 58) \
  X(ExpTutorialScreenSecondSegmentTitle, 59) \
  X(ExpTutorialScreenThirdSegmentTitle, 60) \
  X(TutorialMinigameMissShot, 61) \
  X(UpgradeLureToLevelUp, 62) \
  X(TutorialReachLevel, 63) \
  X(TutorialSuccessfulSecondFishing, 64) \
  X(TutorialSuccessfulLastFishing, 65) \
  X(TutorialNotForceFirstDuel, 66) \
  X(TutorialQuests, 67) \
  X(UpgradeHintLockedArea, 68) \
  X(UpgradeHintCardNotEnough, 69) \
  X(UpgradeHintCoinsNotEnough, 70) \
  X(AreaPointsHintMessage, 71) \
  X(RodSpeedHintMessage, 72) \
  X(UnlockNewArea, 73) \
  X(DailyChallengeFirstPlace, 74) \
  X(RushMechanicLockedState, 75) \
  X(RushMechanicOneDuelLeft, 76) \
  X(RushMechanicTwoDuelsLeft, 77) \
  X(RushMechanicThreeDuelsLeft, 78) \
  X(RushMechanicVictory, 79) \
  X(UpgradeInMinigameInit, 80) \
  X(UpgradeInMinigameUpgrade, 81) \
  X(UpgradeInMinigameCast, 82) \
  X(MainScreenLureCardEquippedLure, 83) \
  X(MainScreenLureCardTapToChange, 84) \
  X(MainScreenRewards, 85) \
  X(AreaSelectorNextArea, 86) \
  X(FishAlbumTitle, 87) \
  X(FishAlbumRewardButton, 88) \
  X(ChestScreenAccumulativeChestHint, 89) \
  X(ChestScreenChestHint, 90) \
  X(CollectionFirstRewardInit, 91) \
  X(CollectionFirstRewardFishAlbumClaim, 92) \
  X(CollectionLocationRewardInit, 93) \
  X(LureMenuEquipHint, 94) \
  X(LureMenuEquip, 95) \
  X(LureMenuStarsHint, 96) \
  X(AreaUnlockProgressHint, 97) \
  X(RodMenuEquip, 98) \
  X(ChanceBoosterHint, 99) \
  X(LureMenuBestHint, 100) \
  X(ChestWillBeGoneText, 101) \
  X(NoEmptySlotsNotificationText, 102) \
  X(QuestEventsClaim, 103) \
  X(QuestEventsClaimAll, 104) \
  X(QuestEventsChapter, 105) \
  X(QuestEventsGo, 106) \
  X(QuestEventsDuel, 107) \
  X(QuestEventsFishing, 108) \
  X(QuestEventsStarts, 109) \
  X(QuestEventsEnds, 110) \
  X(QuestEventsFinished, 111) \
  X(QuestEventsMotivationText, 112) \
  X(QuestEventsReward, 113) \
  X(QuestEventsChapters, 114) \
  X(ChoseRodText, 115) \
  X(PowerRodParameterInfo, 116) \
  X(SpeedRodParameterInfo, 117) \
  X(BoosterPowerParameterInfo, 118) \
  X(MaxComboParameterInfo, 119) \
  X(RodSelectorRodsButton, 120) \
  X(RodSelectorFishingButton, 121) \
  X(RodSelectorEquipFishingButton, 122) \
  X(PowerRodParameterValue, 123) \
  X(SpeedRodParameterValue, 124) \
  X(BoosterPowerParameterValue, 125) \
  X(MaxComboParameterValue, 126) \
  X(EquippedState, 127) \
  X(RodMenuRodsTab, 128) \
  X(RodMenuLuresTab, 129) \
  X(RodMenuRodPartsTitle, 130) \
  X(RodPartUpgrade, 131) \
  X(RodLocked, 132) \
  X(MainMenuFishingButton, 133) \
  X(ChampionshipName, 134) \
  X(ChampionshipEnds, 135) \
  X(ChampionshipTargets, 136) \
  X(ChampionshipHint, 137) \
  X(ChampionshipBegun, 138) \
  X(ChampionshipTutorFishes, 139) \
  X(ChampionshipTutorLeaderboard, 140) \
  X(Retry, 145) \
  X(BadConnection, 146) \
  X(NewVersion, 147) \
  X(Maintenance, 148) \
  X(VersionDeprecated, 149) \
  X(VersionOld, 150) \
  X(DoublesLeft, 153) \
  X(DoublesRenew, 154)

// Used as a scope for names: it has static members and no state. A misspelt constant fails to
// compile, whereas a misspelt string literal would get as far as IdOf and throw there.
struct LocalisationKeys {
// The # operator turns the identifier itself into the text, so renaming an entry renames the
// string that is looked up as well. The id is ignored in this expansion. A static constexpr member
// is implicitly inline, so the header can be included in many source files without duplicate
// definitions.
#define ORV_LOCALISATION_KEY_CONSTANT(name, id) static constexpr std::string_view name = #name;
  // Two entries with the same name would stop the build here, as a member cannot be declared
  // twice. Nothing compares the ids, so a repeated id would compile and give two keys the same
  // row.
  ORV_LOCALISATION_KEYS(ORV_LOCALISATION_KEY_CONSTANT)
#undef ORV_LOCALISATION_KEY_CONSTANT
};

// One pair of the look-up table. It stays an aggregate so that the braces in the list expansion
// can fill it in member order, key first and id second.
struct LocalisationKeyRow {
  // Views a string literal, which lives as long as the program, so a copied row or key does not
  // dangle.
  std::string_view Key;
  // One byte, as the provider's id look-ups take. The largest id is 154; a constant above 255
  // would be a narrowing error inside the braces of the expansion and would not wrap silently. No
  // entry uses 0, which StorageLocalisationProvider answers with "Not found".
  uint8_t Id;
};

// Element type and length are deduced from the list, so a new entry needs no count to be updated
// here. TapToContinue, for example, becomes LocalisationKeyRow{"TapToContinue", 35}. The index is
// not the id: the array starts at 0 and the ids have gaps, so rows have to be searched by key.
inline constexpr std::array LocalisationKeyRows = {
#define ORV_LOCALISATION_KEY_ROW(name, id) LocalisationKeyRow{#name, id},
    ORV_LOCALISATION_KEYS(ORV_LOCALISATION_KEY_ROW)
#undef ORV_LOCALISATION_KEY_ROW
};

#undef ORV_LOCALISATION_KEYS

}  // namespace game::services::localisation
