/*
 * Declares the numbered names for duels, duel bots and the daily challenge. Each ORV_ENUM gives
 * the name, the stored width, the namespace as text and then the members with explicit values.
 * ButtonType is four bytes wide and the others are one byte, which caps their values at 255.
 */
#pragma once
// Duels, their bots and the daily challenge.
// Values and widths are shared with the server and the stored balance data: never renumber.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Common::Base::Types::Enums {

// DuelType and DailyChallengeTutorialSteps name zero as None; the other enumerations here start at
// 1, so a zeroed field matches none of their members. DuelConfigs runs from 1 to 58 without gaps,
// so a new key can take 59 and leave the existing ones alone. DailyChallengeTutorialSteps is a set
// of bits: a further step would take 2, then 4, up to 128 in its single byte, and steps are
// combined with a bitwise or, not by counting upwards.
ORV_ENUM(DuelType, uint8_t, "Common.Base.Types.Enums", None = 0, Simple = 1, Master = 2)

ORV_ENUM(DuelStateEnum, uint8_t, "Common.Base.Types.Enums", Init = 1, LureSelected = 2, Started = 3, Finished = 4,
         Locked = 5)

ORV_ENUM(DuelConfigs, uint8_t, "Common.Base.Types.Enums", RealPVPEnabled = 1, DuelsPerCycleCount = 2, WinRate = 3,
         PlayerRankLowerLimit = 4, PlayerRankUpperLimit = 5, DuelStepCoefficient = 6, EnergyDrinkEffect = 7,
         SpeedEffect = 8, SonarEffectMin = 9, SonarEffectMax = 10, FailTimeLowerLimit = 11, FailChance = 12,
         DuelDuration = 13, StartLureCount = 14, BotRodSkill = 15, BotRodSpeed = 16, FishIdleTimeMin = 17,
         FishIdleTimeMax = 18, MatchMakingRankDiffMin = 19, MatchMakingRankDiffMax = 20, BotGenerateBatchAmount = 21,
         BotSurrenderChance = 22, BotSurrenderMinTime = 23, BotSurrenderMaxTime = 24, BotNextThrowDelayMinTime = 25,
         BotNextThrowDelayMaxTime = 26, OpponentFishShowTimeMin = 27, OpponentFishShowTimeMax = 28,
         LureSelectTime = 29, LureSelectTimeDeviation = 30, BotMinLurePercent = 31, BotMaxLurePercent = 32,
         MinPossiblePlayerDifficulty = 33, MaxPossiblePlayerDifficulty = 34, PlayerDifficultyLooserBotActivated = 35,
         LooserLureLevelDiff = 36, BotMinLureLevel = 37, BotSpeedTimeTillTheEnd = 38, BotNoFishTimeTillTheEnd = 39,
         BotSpeedChance = 40, DuelsCountInformAnotherLureCard = 41, CountOfLures = 42, BotLureDelayMinTime = 43,
         BotLureDelayMaxTime = 44, DuelPopUpCallFirstTime = 45, DuelPopUpCallTime = 46, DuelPopupCallFishings = 47,
         DuelPopupTrackingFishings = 48, BotStartingPauseMinTime = 49, BotStartingPauseMaxTime = 50,
         GiveUpButton = 51, GiveUpButtonTime = 52, DuelsCountPlayerCanNotSurrender = 53,
         FishingCountBotCatchFishOfLure = 54, DuelsCountAfterFishBonusActivate = 55, LureSelectRotateMinTime = 56,
         LureSelectRotateMaxTime = 57, DuelFinishDeltaTimeInSeconds = 58)

ORV_ENUM(BotDifficultyEnum, uint8_t, "Common.Base.Types.Enums", Easy = 1, Normal = 2, Hard = 3, Extreme = 4)

ORV_ENUM(ButtonType, int32_t, "Common.Base.Types.Enums", MainButton = 1, SecondaryButton = 2)

ORV_ENUM(DailyChallengeBotType, uint8_t, "Common.Base.Types.Enums", Outcast = 1, Lazy = 2, Rival = 3)

// Flags.
ORV_ENUM(DailyChallengeTutorialSteps, uint8_t, "Common.Base.Types.Enums", None = 0, WinFirstPlace = 1)

}  // namespace Common::Base::Types::Enums
