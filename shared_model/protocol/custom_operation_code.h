/*
 * Identifies the operations a client can ask of the server by a single byte. The codec for the
 * enumeration is defined with the shared enums in shared_enums.cpp. ActionCodes in action_codes.h
 * can list the values of such an enumeration in ascending order, as the expected codes of a
 * registry, so adding a value here also changes what that list contains.
 */
#pragma once
// The one-byte operation codes shared with the server, in ascending order.
// 14, 15, 16, 30, 34, 55 and 58 belong to no operation: never reuse them.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Common::Protocol {

// Related operations are not kept together: duel codes fill 17 to 23, yet DuelBotRodPull is 62, so
// test for named codes and not for a range. There is no entry for 0, and a value-initialised code
// names no operation. A new operation takes 99, the number after the last. Names can recur
// elsewhere with another value: DailyChallengeTutorialPass is 70 here but 39 in PersonalItemType.
ORV_ENUM(CustomOperationCode, uint8_t, "Common.Protocol", Authenticate = 1, SyncStorage = 2, UserResourcesItems = 3,
         RodThrow = 4, RodPull = 5, RodParameterUpgrade = 6, LureSelect = 7, LureUpgrade = 8, LicenseActivate = 9,
         UserRodThrowRetry = 10, FishCollectionItemsListGet = 11, CollectionRewardsGet = 12, LocationChange = 13,
         DuelOpponentFind = 17, DuelLureSelect = 18, DuelStart = 19, DuelRodThrow = 20, DuelRodPull = 21, DuelFinish =
         22, DuelCancel = 23, UserChestSlotsListGet = 24, UserChestUnlock = 25, UserChestOpen = 26, UserChestQuickOpen
         = 27, DuelAccumulativeRewardReceive = 28, LastDuelInfoGet = 29, UserLocationRewardReceive = 31,
         UserBoosterActivate = 32, UserBoostersListGet = 33, UserOffersListGet = 35, OfferBuy = 36, UserInfoUpdate =
         37, UserShopItemBuy = 38, UserBoosterDeactivate = 39, UserShopLureOffersListGet = 40, UserShopLureOfferBuy =
         41, UserSonarInfoGet = 42, FishingCancel = 43, LureMenuVisit = 44, TutorialStepDone = 45, AccountsConnect =
         46, AccountsDisconnect = 47, SendUserFeedback = 48, GenerateCompletedTutorial = 49, ChestGenerate = 50,
         UserStarsRewardReceive = 51, StarsTutorialPass = 52, ShowDuelHint = 53, UserDuelLuresGet = 54,
         UserFreeChestInfoGet = 56, UserFreeChestOpen = 57, QuestComplete = 59, LureUpgradeTutorialPass = 60,
         QuestEventTutorialPass = 61, DuelBotRodPull = 62, LocationUnlock = 63, StorageBranchList = 64,
         StorageBranchGetData = 65, SyncOfflineStorage = 66, HardcodeRodPull = 67, UserLocationRewardUpdate = 68,
         DailyChallengeRewardsReceive = 69, DailyChallengeTutorialPass = 70, DailyChallengeGet = 71,
         DailyChallengeStateUpdate = 72, DailyChallengePointsUpdate = 73, UserStateUpdate = 74, RodSelect = 75,
         NewUnlockedFishRewardsReceive = 76, AchievementsGet = 77, LastViewedStarsUpdate = 78, TutorialPass = 79,
         Startup = 80, QuestPointsRewardsReceive = 81, QuestCompletedRewardsReceive = 82, LastQuestEventGet = 83,
         QuestEventForceComplete = 84, QuestEventCreate = 85, FavoriteRodDeclare = 86, UserRodsGet = 87,
         ChampionshipPointsRewardsReceive = 88, CheatChampionshipComplete = 89, CheatChampionshipUserPointsSet = 90,
         ChampionshipEventCreate = 91, ChampionshipBotPointsUpdate = 92, ChampionshipLeaderboardAchievementCreate =
         93, ChestAdsUpdate = 94, ChestAdsSpeedUp = 95, AddItemToUser = 96, UserLureOffersRegenerate = 97,
         SetUserTelegramId = 98)

}  // namespace Common::Protocol
