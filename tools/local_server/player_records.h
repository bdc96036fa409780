#pragma once
// What the server keeps per player, and the account index, as records of
// their own: one file per player, named by the numeric user id.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/serializer/record_decl.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/protocol/data/championship_quest_records.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/structs/item_keys.h"

namespace LocalServer {

namespace Data = Common::Protocol::Data;
namespace Structs = Common::Base::Types::Structs;

// The free chest on offer: from its second it opens for free, before it for the price.
struct FreeChestOffer {
  int16_t ChestId = 0;
  int32_t AvailableAt = 0;
  std::optional<std::vector<Structs::ItemValue>> Price;

  ORV_RECORD(FreeChestOffer, "LocalServer")
  ORV_M(ChestId, 0, Required)
  ORV_M(AvailableAt, 1, Required)
  ORV_M(Price, 2, Optional)
};

// The scheduler row the last offer came from; the next offer is the row after it.
struct FreeChestPlace {
  Structs::FreeChestScheduler Row;

  ORV_RECORD(FreeChestPlace, "LocalServer")
  ORV_M(Row, 0, Required)
};

// The rewarded ads of one UTC day of the game clock; the last times outlive the day.
struct AdCounters {
  // Game seconds / 86400.
  int32_t Day = 0;
  int32_t ChestSpeedups = 0;
  int32_t Doublings = 0;
  int32_t FreeChestsOpened = 0;
  std::optional<int32_t> LastChestSpeedupAt;
  std::optional<int32_t> LastDoubleRewardsAt;
  int32_t LureRefreshes = 0;
  std::optional<int32_t> LastLureRefreshAt;

  ORV_RECORD(AdCounters, "LocalServer")
  ORV_M(Day, 0, Required)
  ORV_M(ChestSpeedups, 1, Optional)
  ORV_M(Doublings, 2, Optional)
  ORV_M(FreeChestsOpened, 3, Optional)
  ORV_M(LastChestSpeedupAt, 4, Optional)
  ORV_M(LastDoubleRewardsAt, 5, Optional)
  ORV_M(LureRefreshes, 6, Optional)
  ORV_M(LastLureRefreshAt, 7, Optional)
};

// The chest the player opened last, as its rewards were listed: the one a
// rewarded ad may double once.
struct OpenedChest {
  int16_t ChestId = 0;
  std::optional<std::vector<Structs::ItemValue>> Rewards;
  bool Doubled = false;

  ORV_RECORD(OpenedChest, "LocalServer")
  ORV_M(ChestId, 0, Required)
  ORV_M(Rewards, 1, Optional)
  ORV_M(Doubled, 2, Optional)
};

// The player's one duel, from the opponent search on; a finished duel keeps
// its result, which a second finish answers again.
struct PlayerDuel {
  int64_t DuelId = 0;
  Common::Base::Types::Enums::DuelType Type{};
  // The played duels of its type + 1 when it was found.
  int16_t Number = 0;
  Common::Base::Types::Enums::DuelStateEnum State{};
  std::shared_ptr<Data::DuelBotDTO> Opponent;
  // Simple: the one lure; Master: the player's, then the bot's.
  std::optional<std::vector<int16_t>> Lures;
  int32_t StartTime = 0;
  int32_t Duration = 0;
  bool IsSurrender = false;
  std::optional<int16_t> CustomDuelStorageId;
  std::optional<std::vector<Data::DuelRodThrowDTO>> UserThrows;
  std::optional<std::vector<Data::DuelRodThrowDTO>> BotThrows;
  // The player's throw on the line, with its fish; a pull takes it.
  std::shared_ptr<Data::DuelRodThrowDTO> PendingThrow;
  std::shared_ptr<Data::FishStatsDTO> PendingFish;
  // The player's throw of the last failed pull, which a retry puts back on the line.
  std::shared_ptr<Data::DuelRodThrowDTO> LostThrow;
  // The tutorial bot's points handed out with the player's pulls, in order.
  std::optional<std::vector<double>> TutorialBotPoints;
  // The result, once finished.
  int64_t WinnerId = 0;
  std::optional<std::vector<Structs::ItemValue>> Rewards;
  std::shared_ptr<Data::ChestSlotDTO> Chest;
  int32_t Rank = 0;
  // The tutorial duel row (duels won + 1 when found); 0: not a tutorial duel.
  int16_t TutorialNumber = 0;

  int32_t FinishTime() const { return StartTime + Duration; }

  ORV_RECORD(PlayerDuel, "LocalServer")
  ORV_M(DuelId, 0, Required)
  ORV_M(Type, 1, Required)
  ORV_M(Number, 2, Required)
  ORV_M(State, 3, Required)
  ORV_M(Opponent, 4, Required)
  ORV_M(Lures, 5, Optional)
  ORV_M(StartTime, 6, Optional)
  ORV_M(Duration, 7, Optional)
  ORV_M(IsSurrender, 8, Optional)
  ORV_M(CustomDuelStorageId, 9, Optional)
  ORV_M(UserThrows, 10, Optional)
  ORV_M(BotThrows, 11, Optional)
  ORV_M(PendingThrow, 12, Optional)
  ORV_M(PendingFish, 13, Optional)
  ORV_M(TutorialBotPoints, 14, Optional)
  ORV_M(WinnerId, 15, Optional)
  ORV_M(Rewards, 16, Optional)
  ORV_M(Chest, 17, Optional)
  ORV_M(Rank, 18, Optional)
  ORV_M(TutorialNumber, 19, Optional)
  ORV_M(LostThrow, 20, Optional)
};

struct PlayerState {
  int64_t UserId = 0;
  // Hex SHA-256 of the device token; the token itself is never kept.
  std::optional<std::string> DeviceTokenHash;
  // Hex SHA-256 of the access tokens handed out, newest last.
  std::optional<std::vector<std::string>> AccessTokenHashes;
  int32_t CreatedAt = 0;
  // Whether the starting state was made (by the first start-up).
  bool Started = false;
  std::optional<std::vector<Data::ResourcesItemDTO>> ResourcesItems;
  std::optional<std::vector<Data::RodInfoDTO>> Rods;
  // Slots 1 to ChestsSlotsCount; files written before held them from 0.
  std::optional<std::vector<Data::ChestSlotDTO>> Slots;
  std::optional<std::vector<Data::ShopItemDTO>> PurchasedShopItems;
  // The name the player chose; absent until then.
  std::optional<std::string> Name;
  // Areas opened by the developer unlock, whatever the player's stars.
  std::optional<std::vector<int16_t>> UnlockedLocations;
  // Feedback messages kept so far; the next one's id is this plus one.
  int32_t FeedbackCount = 0;
  // The fish on the line since the last throw, its lure percent kept for the
  // stars; a pull takes it.
  std::shared_ptr<Data::FishStatsDTO> PendingThrow;
  // The fish of the last failed pull, which a paid retry puts back on the line.
  std::shared_ptr<Data::FishStatsDTO> LostFish;
  // The fish the sonar showed; the next throw gives it unless it resets the sonar.
  std::shared_ptr<Data::FishStatsDTO> SonarFish;
  // The best catch of each fish.
  std::optional<std::vector<Data::UserFishDTO>> CaughtFish;
  // Game-clock second until which the sonar booster answers; 0: never activated.
  int32_t SonarActiveUntil = 0;
  // The boosters switched on, each with its game-clock activation time.
  std::optional<std::vector<Data::BoosterDTO>> Boosters;
  // The current daily challenge as the client is sent it, with the rivals'
  // points and progress the client last reported; none before the first.
  std::shared_ptr<Data::DailyChallengeDTO> DailyChallenge;
  // The start of the closed challenge whose place reward waits to be claimed.
  std::optional<int32_t> DailyChallengeRewardStartedAt;
  // The player's championship from its creation until its reward is claimed
  // (or the next is created): each bot's points are the highest the client
  // reported, each target fish's the player's best catch of it, and once
  // ranked with a reward its achievement waits in it to be claimed.
  std::shared_ptr<Data::ChampionshipEventDataDTO> Championship;
  // Whether the championship's finish has been ranked; once is enough.
  bool ChampionshipRanked = false;
  // The player's quest event with each quest's progress, from its creation
  // until the next is created; none before the first.
  std::shared_ptr<Data::QuestEventDTO> QuestEvent;
  // The quests that reached their goal and the point rewards the quest
  // points reached, each until its rewards are claimed.
  std::optional<std::vector<Data::QuestCompletedAchievementDTO>> QuestCompletedMarkers;
  std::optional<std::vector<Data::QuestEventPointReachedAchievementDTO>> QuestPointMarkers;
  // The ids of the quest events created for the player, oldest first.
  std::optional<std::vector<uint8_t>> QuestEventsCreated;
  // The star steps and first catches whose rewards wait to be claimed.
  std::optional<std::vector<Data::AchievementDTO>> Achievements;
  // A chest that found no free slot (index 0); at most one.
  std::shared_ptr<Data::ChestSlotDTO> PendingChest;
  std::shared_ptr<FreeChestOffer> FreeChest;
  std::shared_ptr<FreeChestPlace> FreeChestScheduled;
  std::shared_ptr<AdCounters> Ads;
  std::shared_ptr<OpenedChest> LastOpenedChest;
  // Set by the test API: the next chest opened grants exactly these, once.
  std::optional<std::vector<Structs::ItemValue>> NextChestRewards;
  // One per offers-table row from the first start-up; absent until then.
  std::optional<std::vector<Data::UserOfferDTO>> Offers;
  // The lure shop of day LureOffersDay (game seconds / 86400); absent until first made.
  std::optional<std::vector<Data::LureOfferDTO>> LureOffers;
  std::optional<int32_t> LureOffersDay;
  std::shared_ptr<PlayerDuel> Duel;
  // Duels found so far; the next one's id is this plus one.
  int64_t DuelsFound = 0;
  // The player's user id in the messenger service, as the first link that
  // brought one gave it; never replaced.
  std::optional<int64_t> MessengerId;

  ORV_RECORD(PlayerState, "LocalServer")
  ORV_M(UserId, 0, Required)
  ORV_M(DeviceTokenHash, 1, Required, Sensitive)
  ORV_M(AccessTokenHashes, 2, Required, Sensitive)
  ORV_M(CreatedAt, 3, Required)
  ORV_M(Started, 4, Required)
  ORV_M(ResourcesItems, 5, Optional)
  ORV_M(Rods, 6, Optional)
  ORV_M(Slots, 7, Optional)
  ORV_M(PurchasedShopItems, 8, Optional)
  ORV_M(Name, 9, Optional)
  ORV_M(UnlockedLocations, 10, Optional)
  ORV_M(FeedbackCount, 11, Optional)
  ORV_M(PendingThrow, 12, Optional)
  ORV_M(LostFish, 13, Optional)
  ORV_M(SonarFish, 14, Optional)
  ORV_M(CaughtFish, 15, Optional)
  ORV_M(SonarActiveUntil, 16, Optional)
  ORV_M(Boosters, 17, Optional)
  ORV_M(PendingChest, 18, Optional)
  ORV_M(FreeChest, 19, Optional)
  ORV_M(FreeChestScheduled, 20, Optional)
  ORV_M(Ads, 21, Optional)
  ORV_M(LastOpenedChest, 22, Optional)
  ORV_M(NextChestRewards, 23, Optional)
  ORV_M(Offers, 24, Optional)
  ORV_M(LureOffers, 25, Optional)
  ORV_M(LureOffersDay, 26, Optional)
  ORV_M(Duel, 27, Optional)
  ORV_M(DuelsFound, 28, Optional)
  ORV_M(DailyChallenge, 29, Optional)
  ORV_M(DailyChallengeRewardStartedAt, 30, Optional)
  ORV_M(Championship, 31, Optional)
  ORV_M(ChampionshipRanked, 32, Optional)
  ORV_M(QuestEvent, 33, Optional)
  ORV_M(QuestCompletedMarkers, 34, Optional)
  ORV_M(QuestPointMarkers, 35, Optional)
  ORV_M(QuestEventsCreated, 36, Optional)
  ORV_M(Achievements, 37, Optional)
  ORV_M(MessengerId, 38, Optional, Sensitive)
};

struct AccountEntry {
  std::optional<std::string> DeviceTokenHash;
  int64_t UserId = 0;

  ORV_RECORD(AccountEntry, "LocalServer")
  ORV_M(DeviceTokenHash, 0, Required, Sensitive)
  ORV_M(UserId, 1, Required)
};

// Device token hash to user id, so that a player whose file is damaged is
// still known and never given a fresh account.
struct AccountIndex {
  std::optional<std::vector<AccountEntry>> Accounts;

  ORV_RECORD(AccountIndex, "LocalServer")
  ORV_M(Accounts, 0, Required)
};

ORV_CODEC_FAMILY(PlayerRecords);

// Renumbers the slots of a file written when they counted from 0.
void RenumberOldSlots(PlayerState& state);

// The name the player goes by: the chosen one, else one made of the user id.
inline std::string PlayerName(const std::optional<std::string>& chosen, int64_t userId) {
  return chosen.value_or("Guest " + std::to_string(userId));
}

}  // namespace LocalServer
