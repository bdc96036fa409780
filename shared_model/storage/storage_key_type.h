/*
 * Gives each balance table a number and turns such a number into a storage key. Table classes
 * return the same numbers from GridKey(), row keys carry them in their low byte, and
 * StorageHelper::Types() sorts by what GridKey() returns. One id therefore has to mean the same
 * table in all three places. The enum also has a codec, declared at the end and defined in
 * storage_helper.cpp.
 */
#pragma once
// The one-byte table ids: the first byte of the storage key of a table and of
// each of its rows. 11, 20, 21, 22, 73 and 84 belong to no table: never reuse them.
#include <cstdint>

#include "libs/serializer/enum_decl.h"
#include "libs/serializer/record_decl.h"
#include "libs/storage/storage_key.h"

namespace Common::Storage {

// The values are written out because they are part of the keys: renumbering a member would make
// existing keys point to another table or to none. Table classes return plain literals, so nothing
// ties the two together at compile time; Offers = 41 and the 41 in OfferGSI::GridKey() must be
// changed as a pair. A new id has to be unused and fit in one byte, 255 at most.
ORV_ENUM(StorageKeyType, uint8_t, "Common.Storage",
         GlobalConfig = 1, DefaultResourcesItems = 2, CurrencyItems = 3, PersonalItems = 4, Rods = 5, Lures = 6,
         Fishes = 7, Licenses = 8, Cards = 9, Locations = 10, LureUpgrades = 12, CollectionItems = 13,
         FishingConfig = 14, UserLevelProgression = 15, Chests = 16, ChestRewards = 17, Collections = 18,
         ShopConfig = 19, RarityCoefs = 23, LurePercents = 24, FishStarsPercentage = 25, FishTags = 26,
         DuelConfig = 27, BotDifficulty = 28, BotLureLevelConfiguration = 29, BotBoost = 30, BotBaitBonus = 31,
         BotNames = 32, Avatars = 33, Countries = 34, BaitRadar = 35, DuelRewards = 36, DuelSkillBonuses = 37,
         DuelAccumulativeRewards = 38, Purchases = 39, Boosters = 40, Offers = 41, Localization = 42,
         ShopLureOffers = 43, ShopLureOfferCellConfig = 44, ShopLureOfferConsts = 45, TutorialSteps = 46,
         FishScheduler = 47, TutorialFishings = 48, TutorialDuels = 49, TutorialDoneConditions = 50,
         TutorialConfig = 51, RodModifiers = 52, LoadingHints = 53, CustomFishes = 54, BotLureDelta = 55,
         RodTensions = 56, WellDoneTexts = 57, FishRarityTexts = 58, UserStarProgression = 59,
         DuelChestScheduler = 60, ComboConfig = 61, Combo = 62, DuelHints = 63, BotCountries = 64,
         LureProbabilityConfig = 65, DuelBotScheduler = 66, MiniGameBoosters = 67, DuelPopUps = 68, ChestTimers = 69,
         FreeChestTimerScheduler = 70, BotComboConfiguration = 71, AvatarConfig = 72, PurchaseConfig = 74,
         UserBattlePassProgression = 75, FreeBattlePassRewards = 76, GoldenBattlePassRewards = 77,
         DuelBotStartingFishes = 78, DuelBotCustomFishes = 79, StickWithRodMovingConfig = 80, Duels = 81,
         AIFishPullerConfig = 82, ChestConfig = 83, FishTensionBehaviours = 85, LongHoldMechanicsConfig = 86,
         DuelAccumulativeRewardConfig = 87, PlayerFishList = 88, TutorialTensionLimitPullingStateSettings = 89,
         TutorialState2Settings = 90, TutorialStep3Settings = 91, UserScoreProgression = 92, AnalyticsConfig = 93,
         HardcodeFishingScheduler = 94, DailyChallengeReward = 95, DailyChallengeConfig = 96,
         DailyChallengeBotsConfig = 97, DailyChallengeStartBotPoints = 98, DailyChallengeEnemyInfo = 99,
         BotProbabilityConfig = 100, AimConfig = 101, ControlledFishingRandomConfig = 102, FishRulers = 103,
         FishRulerConfig = 104, QuestEventRewards = 105, QuestEventChapters = 106, QuestEvents = 107, Quests = 108,
         RodPowerUpgrades = 109, RodComboUpgrades = 110, RodSpeedUpgrades = 111, RodBoosterBonusUpgrades = 112,
         DailyChallengeRodLimits = 113, RodConfig = 114, RarityTypes = 115, BotRods = 116, RodTypes = 117,
         ChampionshipEvents = 118, ChampionshipEventLeaderboards = 119, ChampionshipEventRewards = 120,
         ChampionshipEventRodLimits = 121, AdsConfig = 122)

// The storage key of a bare table id: its 64-bit key is the id.
class SimpleStorageKey final : public Orvendal::BalanceStorage::StorageKey<> {
 public:
  // Offers gives the key 41, or 0x29, with the upper seven bytes zero; a row key has its inner key
  // there. The constructor is explicit, so a table id does not turn into a key unnoticed.
  explicit SimpleStorageKey(StorageKeyType type) : StorageKey<>(static_cast<int64_t>(type)) {}
};

// The name must match the one given to ORV_DEFINE_CODECS in storage_helper.cpp.
ORV_CODEC_FAMILY(StorageKeyTypes);

}  // namespace Common::Storage
