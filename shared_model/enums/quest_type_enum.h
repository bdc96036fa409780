/*
 * Numbers quest kinds, quest conditions and Telegram tasks as three separate one-byte
 * enumerations. Their codecs come from the list in shared_enums.cpp, so an enumeration added here
 * has to be entered there as well. Only QuestTypeEnum has a None at 0; the other two start at 1,
 * and a zeroed field of those types names no entry.
 */
#pragma once
// Quests and tasks.
// Values and widths are shared with the server and the stored balance data: never renumber.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Common::Base::Types::Enums {

// Quest types and condition types overlap in subject but not in number: WinDuelsInRow is 14 here,
// while WinXDuelsInRow is 8 in QuestConditionType. Convert by name, never by casting. The values
// run from 0 to 29 without a gap, so a new type takes 30.
ORV_ENUM(QuestTypeEnum, uint8_t, "Common.Base.Types.Enums", None = 0, CatchSoloFishes = 1, OpenChests = 2,
         PerformPerfectCastingRods = 3, OpenAccumulationChest = 4, PerformPowerMoves = 5, GetCombos = 6,
         CatchCertainFish = 7, SpentTimeFishing = 8, EnterGameDuringDay = 9, EarnSoftCurrency = 10,
         SpendCurrencyOnUpgrades = 11, BreakStarRecordForFish = 12, CatchFishWithoutPowerMove = 13,
         WinDuelsInRow = 14, CatchLargerFish = 15, GetNewLureCard = 16, CatchFishesInRow = 17, WinDuelWithFish = 18,
         GetStarBonus = 19, UpgradeLureForFish = 20, UpgradeFishingRod = 21, UpgradeLures = 22,
         WinDuelOvertakingPoints = 23, WinDuelWithOneFish = 24, UseBoosters = 25, WinDuelsWithoutBoosters = 26,
         WinDuelWithoutPowerMove = 27, GetNewLevel = 28, CatchFishesInOrder = 29)

ORV_ENUM(QuestConditionType, uint8_t, "Common.Base.Types.Enums", CatchXFishWithYId = 1,
         CatchXFishWithYOrMoreStars = 2, CatchXFishWithYOrMorePoints = 3, CatchXFishInPVE = 4, UnlockXLocations = 5,
         ParticipateInXDuels = 6, WinXDuels = 7, WinXDuelsInRow = 8, OpenXLureboxes = 9, OpenXDuelWinsLureboxes = 10,
         UseXBoosters = 11, UseXBoostersWithYId = 12, GetXComboCountOrMore = 13, EarnXUnitsOfYCurrency = 14,
         SpendXUnitsOfYCurrency = 15, SpendXCoinsForLureUpgrade = 16, UpgradeXLuresToYLevel = 17,
         UpgradeLureToXLevelWithYId = 18, UpgradeAnyRodParameterXTimes = 19, UnlockLocationWithYId = 20,
         UpgradeRodParameterWithYTypeXTimes = 21)

ORV_ENUM(UserTelegramTaskTypeEnum, uint8_t, "Common.Base.Types.Enums", LureUpgrade = 1, AdsWatched = 2,
         CollectStars = 3)

}  // namespace Common::Base::Types::Enums
