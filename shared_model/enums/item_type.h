/*
 * Sorts the game's items by a one-byte kind and, for kinds such as Currency, Counter and Personal,
 * numbers the ids that exist under that kind. An item is therefore found by the pair:
 * fish_item_helper.cpp builds an ItemTypeItemId from ItemType::Rod and a rod id. The id alone is
 * ambiguous, since 1 is Soft as a currency, Fishing as a counter and Level as a personal item.
 * PersonalItemType skips 16, 19 and 25, so code must not assume that its values run without gaps.
 */
#pragma once
// Item kinds, the item ids under each kind, and the enumerations of item state and rod tuning.
// Values and widths are shared with the server and the stored balance data: never renumber.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Common::Base::Types::Enums {

// Kind numbers hold in this enumeration alone: a rod is 2 and a lure 3 here, while CardType has
// Lure = 1 and Rod = 2, so going from one to the other needs a mapping, not a cast.
// BoosterTypeEnum is a bit set: Weight with Speed is 1 + 4 = 5, and the next free bit is 32.
// CurrencyItemType, LureStatus, RodParameterType and ModifierType have no entry for 0, so a
// value-initialised field of those types matches none of their names.
ORV_ENUM(ItemType, uint8_t, "Common.Base.Types.Enums", None = 0, Currency = 1, Rod = 2, Lure = 3, Fish = 4,
         License = 5, Card = 6, Personal = 7, CollectionItem = 8, Chests = 9, Boosters = 10, Counter = 11,
         LocationLure = 12, QuestReward = 13, LocationReward = 14, LocationRod = 15, ReelRodPart = 16,
         PoleRodPart = 17, HandleRodPart = 18, LineRodPart = 19)

ORV_ENUM(CurrencyItemType, uint8_t, "Common.Base.Types.Enums", Soft = 1, Hard = 2, QuestPoints = 3, Pearl = 4, Ad = 5)

ORV_ENUM(CounterItemType, uint8_t, "Common.Base.Types.Enums", None = 0, Fishing = 1, FishingSuccess = 2,
         FishingLoss = 3, Duel = 4, DuelWins = 5, DuelLoss = 6, TutorialStep = 7, DuelProgress = 8, SimpleDuel = 9,
         SimpleDuelWins = 10, SimpleDuelLoss = 11, SimpleDuelProgress = 12, EasyQuest = 13, MediumQuest = 14,
         HardQuest = 15, QuestsSet = 16, DailyChallengeRewardsSum = 17, DailyChallengeTotalRewardsSum = 18,
         DailyChallengesSum = 19, FishLureCaughtInRow = 20, LureOfferRefresh = 21)

ORV_ENUM(PersonalItemType, uint8_t, "Common.Base.Types.Enums", None = 0, Level = 1, Experience = 2,
         CurrentLocation = 3, SelectedRod = 4, SelectedLure = 5, SelectedLicense = 6, LastQuestGenerationTime = 7,
         ReRollCountPerDay = 8, LastReRollDate = 9, PlayerDifficulty = 10, Rank = 11, CycleDuelsCount = 12,
         CycleDuelsWins = 13, AvatarId = 14, CountryId = 15, DuelWinsCount = 17,
         DuelAccumulateRewardsReceivedCount = 18, VIPBonus = 20, LureMenuVisited = 21, TutorialPassed = 22,
         LooserBotActivated = 23, Stars = 24, StepStars = 26, StarsTutorialPassed = 27, DuelHintShown = 28,
         LastEasyQuestIndex = 29, LastMediumQuestIndex = 30, LastHardQuestIndex = 31, HasQuestReward = 32,
         ChestAvailable = 33, HasQuestGreatReward = 34, FreeChestAvailable = 35, LureUpgradeTutorialPassed = 36,
         QuestTutorialPassed = 37, DailyChallengeRewardAvailable = 38, DailyChallengeTutorialPass = 39,
         DailyChallengePoints = 40, DailyChallengeRushProgress = 41, LastViewedStarsInProgressBar = 42,
         TutorialProgress = 43, RerollResource = 44)

ORV_ENUM(ItemRarity, uint8_t, "Common.Base.Types.Enums", None = 0, Common = 1, Uncommon = 2, Rare = 3,
         Exceptional = 4, Legendary = 5)

ORV_ENUM(CardType, uint8_t, "Common.Base.Types.Enums", None = 0, Lure = 1, Rod = 2)

ORV_ENUM(LureStatus, uint8_t, "Common.Base.Types.Enums", Current = 1, ReadyToUpgrade = 2, Locked = 3)

ORV_ENUM(RodParameterType, uint8_t, "Common.Base.Types.Enums", Power = 1, Speed = 2, BoosterBonus = 3, Combo = 4)

ORV_ENUM(ModifierType, uint8_t, "Common.Base.Types.Enums", Override = 1, Multiply = 2, Add = 3)

// Flags.
ORV_ENUM(BoosterTypeEnum, int16_t, "Common.Base.Types.Enums", None = 0, Weight = 1, Chance = 2, Speed = 4, Sonar = 8,
         Luck = 16)

ORV_ENUM(AchievementType, uint8_t, "Common.Base.Types.Enums", None = 0, NewUnlockedFish = 1, StepStars = 2)

}  // namespace Common::Base::Types::Enums
