/*
 * Names the tutorial settings, the steps of the tutorial and the parts a player has passed.
 * Settings and steps are plain numbers of which a field holds one, while TutorialPassingType is a
 * bit set that can hold several at once. For example, FirstRewardClaim with UpgradeRodParts is 1 +
 * 4 = 5, and a further flag would take 16.
 */
#pragma once
// Tutorial configuration keys, steps and passing flags.
// Values and widths are shared with the server and the stored balance data: never renumber.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Common::Base::Types::Enums {

// The numbers are keys, not the settings' values: FishingNumberDuelUnlock = 1 identifies the
// setting and does not say that duels unlock after one fishing. The keys run from 1 to 40 with no
// entry for 0, so a zeroed key names no setting, and a new one takes 41.
ORV_ENUM(TutorialConfigs, uint8_t, "Common.Base.Types.Enums", FishingNumberDuelUnlock = 1,
         FishingNumberThrowTheBaitMiniGameUnlock = 2, DuelNumberOffersUnlock = 3, FishingNumberButtonsUnlock = 4,
         FishingNumberEnergyTutor = 5, FishingNumberEnergyTutorRedZone = 6, LazyDeff = 7, FailsDeff = 8, Arrow = 9,
         DuelArrow = 10, PowerValueToBrokeLineImmediately = 11, FishingNumberEnergyUnlock = 12, DuelBoostersTip = 13,
         LureMenuHint = 14, LureHintDuration = 15, TimeToBreakTheLine = 16, FirstOfferId = 17, ForceOpenChestId = 18,
         CardId = 19, FishingNumberLureScreenUnlock = 20, DuelNumberAfterChestTutorialStarts = 21,
         DuelNumberBoosterTutorial = 22, LureUpgradeHint = 23, FishingNumberFreeChestUnlock = 24,
         FishingNumberLureUpgradeTutor = 25, BrennaFishing1 = 26, BrennaEndFishingStarOne = 27,
         BrennaEndFishingStarTwo = 28, DuelsAmountForChestShowing = 29, FishingNumberBoostersMiniGameUnlock = 30,
         FishingNumberCastingTutor = 31, CastingTutorResult = 32, FishingNumberUpgradeTutor = 33,
         FishingNumberChanceBoosterTutor = 34, FishingNumberFirstRewardClaim = 35,
         FishingNumberLocationRewardClaim = 36, DuelFirstWinHint = 37, UnlockedRodsNumberRodTutorStarts = 38,
         RodIdInSelectorRodTutor = 39, CountFishingToShowChampionshipTutorial = 40)

ORV_ENUM(TutorialDoneConditionType, uint8_t, "Common.Base.Types.Enums", FinishedDuelsCount = 1)

// Flags.
ORV_ENUM(TutorialPassingType, uint16_t, "Common.Base.Types.Enums", None = 0, FirstRewardClaim = 1,
         SelectorRodPopUp = 2, UpgradeRodParts = 4, ChampionshipEvent = 8)

ORV_ENUM(TutorialStepsEnum, uint8_t, "Common.Base.Types.Enums", EndFishing1 = 1, EndFishing2 = 2, EndFishing3 = 3,
         EndFishing4 = 4, EndDuel1 = 5, EndDuel2 = 6, OpenChest = 7, EndFishingWithBoosters = 8, EndDuel3 = 9,
         EndDuel4 = 10, LureMenuVisited = 11, DuelHint = 12)

}  // namespace Common::Base::Types::Enums
