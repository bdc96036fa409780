/*
 * Groups the changes of one operation into typed lists, split by kind of record and by whether
 * entries were added, changed or deleted. The record types come from the inventory and the
 * championship and quest headers, and the same type serves every list of its kind, so only the
 * member name tells an addition from a deletion. IsChanged condenses the lists into one answer. A
 * new list has to be entered in three places: the field, its ORV_M line and IsChanged.
 */
#pragma once
// The state delta that travels with every response and push frame: which parts of the player's
// server-side state an operation changed. The server fills it; the client only reads it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared_model/protocol/data/championship_quest_records.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/record_grammar.h"

namespace Common::Protocol::Data {

// Each list has three states: absent, present but empty, and filled. IsChanged treats the first
// two alike, but code that walks a list must still test for presence first.
struct ChangePropertiesDTO {
  std::optional<std::vector<Data::ResourcesItemDTO>> ResourcesItemsChanged;
  std::optional<std::vector<Data::ResourcesItemDTO>> ResourcesItemsAdded;
  // Added comes before Changed here, the reverse of the resource lists above. Both have the same
  // type, so swapping them by position compiles without complaint.
  std::optional<std::vector<Data::UniqueItemDTO>> UniqueItemsAdded;
  std::optional<std::vector<Data::UniqueItemDTO>> UniqueItemsChanged;
  // Fish, like unique items, lure offers and rods, have no deleted list, so this delta cannot
  // express their removal.
  std::optional<std::vector<Data::UserFishDTO>> UserFishChanged;
  std::optional<std::vector<Data::UserFishDTO>> UserFishAdded;
  std::optional<std::vector<Data::LureOfferDTO>> LureOffersChanged;
  std::optional<std::vector<Data::LureOfferDTO>> LureOffersAdded;
  // Entries are whole ResourcesItemDTO records, so a deletion carries a Value beside the key.
  std::optional<std::vector<Data::ResourcesItemDTO>> ResourcesItemsDeleted;
  // A plain integer marked Optional: a stored 0 looks the same as a value that was never set.
  int32_t TransactionTime = 0;
  std::optional<std::vector<Data::AchievementDTO>> AchievementsChanged;
  std::optional<std::vector<Data::AchievementDTO>> AchievementsAdded;
  std::optional<std::vector<Data::AchievementDTO>> AchievementsDeleted;
  // These entries hold no QuestEventId; the two achievement kinds that follow do.
  std::optional<std::vector<Data::QuestEventProgressDTO>> QuestEventProgressesAdded;
  std::optional<std::vector<Data::QuestEventProgressDTO>> QuestEventProgressesChanged;
  std::optional<std::vector<Data::QuestCompletedAchievementDTO>> QuestCompletedAchievementsAdded;
  std::optional<std::vector<Data::QuestCompletedAchievementDTO>> QuestCompletedAchievementsDeleted;
  std::optional<std::vector<Data::QuestEventPointReachedAchievementDTO>> QuestPointReachedAchievementsAdded;
  std::optional<std::vector<Data::QuestEventPointReachedAchievementDTO>> QuestPointReachedAchievementsDeleted;
  std::optional<std::vector<Data::RodStatisticDTO>> RodStatisticsChanged;
  std::optional<std::vector<Data::RodStatisticDTO>> RodStatisticsAdded;
  std::optional<std::vector<Data::RodDTO>> RodsChanged;
  std::optional<std::vector<Data::RodDTO>> RodsAdded;
  // A flat list over all rods: each entry names its rod and one parameter type, so one rod may
  // need several entries.
  std::optional<std::vector<Data::RodParameterDTO>> RodParametersChanged;
  std::optional<std::vector<Data::RodParameterDTO>> RodParametersAdded;
  std::optional<std::vector<Data::ChampionshipAchievementDTO>> ChampionshipAchievementsAdded;
  // The name is singular but the member is a list, and it may hold several entries.
  std::optional<std::vector<Data::ChampionshipAchievementDTO>> ChampionshipAchievementDeleted;
  // Carries the shortened event record, not ChampionshipEventDataDTO, so target fishes and bot
  // points travel in the separate lists below.
  std::optional<std::vector<Data::ChampionshipEventChangedDataDTO>> ChampionshipEventChanged;
  std::optional<std::vector<Data::ChampionshipBotPointsDTO>> ChampionshipBotPointsChanged;
  std::optional<std::vector<Data::ChampionshipTargetFishDTO>> ChampionshipTargetFishesChanged;
  // UserAdsDTO has no key, so entries cannot be matched by id. An entry whose members are all
  // absent still makes IsChanged true, because only the list size is tested.
  std::optional<std::vector<Data::UserAdsDTO>> UserAdsChanged;
  std::optional<std::vector<Data::ShopItemDTO>> ShopItemsAdded;
  std::optional<std::vector<Data::ShopItemDTO>> ShopItemsChanged;

  // Whether any list holds an element; TransactionTime does not count. Not a member.
  bool IsChanged() const;

  // Every unit that handles a response copies or destroys one; its members'
  // code is compiled once, with its codecs.
  ORV_OUT_OF_LINE_SPECIAL_MEMBERS(ChangePropertiesDTO)

  ORV_RECORD(ChangePropertiesDTO, "Common.Protocol.Data")
  ORV_M(ResourcesItemsChanged, 0, Optional)
  ORV_M(ResourcesItemsAdded, 1, Optional)
  ORV_M(UniqueItemsAdded, 2, Optional)
  ORV_M(UniqueItemsChanged, 3, Optional)
  ORV_M(UserFishChanged, 4, Optional)
  ORV_M(UserFishAdded, 5, Optional)
  ORV_M(LureOffersChanged, 6, Optional)
  ORV_M(LureOffersAdded, 7, Optional)
  ORV_M(ResourcesItemsDeleted, 8, Optional)
  ORV_M(TransactionTime, 9, Optional)
  ORV_M(AchievementsChanged, 10, Optional)
  ORV_M(AchievementsAdded, 11, Optional)
  ORV_M(AchievementsDeleted, 12, Optional)
  ORV_M(QuestEventProgressesAdded, 13, Optional)
  ORV_M(QuestEventProgressesChanged, 14, Optional)
  ORV_M(QuestCompletedAchievementsAdded, 15, Optional)
  ORV_M(QuestCompletedAchievementsDeleted, 16, Optional)
  ORV_M(QuestPointReachedAchievementsAdded, 17, Optional)
  ORV_M(QuestPointReachedAchievementsDeleted, 18, Optional)
  ORV_M(RodStatisticsChanged, 19, Optional)
  ORV_M(RodStatisticsAdded, 20, Optional)
  ORV_M(RodsChanged, 21, Optional)
  ORV_M(RodsAdded, 22, Optional)
  ORV_M(RodParametersChanged, 23, Optional)
  ORV_M(RodParametersAdded, 24, Optional)
  ORV_M(ChampionshipAchievementsAdded, 25, Optional)
  ORV_M(ChampionshipAchievementDeleted, 26, Optional)
  ORV_M(ChampionshipEventChanged, 27, Optional)
  ORV_M(ChampionshipBotPointsChanged, 28, Optional)
  ORV_M(ChampionshipTargetFishesChanged, 29, Optional)
  ORV_M(UserAdsChanged, 30, Optional)
  ORV_M(ShopItemsAdded, 31, Optional)
  ORV_M(ShopItemsChanged, 32, Optional)
};

// Declares the codec family that the .cpp defines under the same name; the two names must change
// together.
ORV_CODEC_FAMILY(ChangePropertiesRecords);

}  // namespace Common::Protocol::Data
