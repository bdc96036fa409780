/*
 * Compiles the codecs and special members of the state delta in one place and answers whether a
 * delta carries anything. IsChanged passes each list through HoldsAny and stops at the first one
 * with an element.
 */
#include "shared_model/protocol/data/change_properties_dto.h"

#include "libs/serializer/codec_family.h"


namespace Common::Protocol::Data {

// The family name must match the one declared in the header. The special members are defined
// beside the codecs because the header only declares them.
ORV_DEFINE_CODECS(ChangePropertiesRecords, ChangePropertiesDTO)
ORV_DEFINE_SPECIAL_MEMBERS(ChangePropertiesDTO)

namespace {
template <class T>
bool HoldsAny(const std::optional<std::vector<T>>& list) {
  // Presence is tested first, since dereferencing an empty optional is undefined. An absent list
  // and a present list of size 0 both give false; one element gives true.
  return list && !list->empty();
}
}  // namespace

// The lists are named by hand, so a list added to the struct must be added here too, or a delta
// holding only that list would report no change. With TransactionTime 500 and no lists the result
// is false; one entry in ShopItemsChanged, the last test, makes it true.
bool ChangePropertiesDTO::IsChanged() const {
  return HoldsAny(ResourcesItemsChanged) ||
         HoldsAny(ResourcesItemsAdded) ||
         HoldsAny(UniqueItemsAdded) ||
         HoldsAny(UniqueItemsChanged) ||
         HoldsAny(UserFishChanged) ||
         HoldsAny(UserFishAdded) ||
         HoldsAny(LureOffersChanged) ||
         HoldsAny(LureOffersAdded) ||
         HoldsAny(ResourcesItemsDeleted) ||
         HoldsAny(AchievementsChanged) ||
         HoldsAny(AchievementsAdded) ||
         HoldsAny(AchievementsDeleted) ||
         HoldsAny(QuestEventProgressesAdded) ||
         HoldsAny(QuestEventProgressesChanged) ||
         HoldsAny(QuestCompletedAchievementsAdded) ||
         HoldsAny(QuestCompletedAchievementsDeleted) ||
         HoldsAny(QuestPointReachedAchievementsAdded) ||
         HoldsAny(QuestPointReachedAchievementsDeleted) ||
         HoldsAny(RodStatisticsChanged) ||
         HoldsAny(RodStatisticsAdded) ||
         HoldsAny(RodsChanged) ||
         HoldsAny(RodsAdded) ||
         HoldsAny(RodParametersChanged) ||
         HoldsAny(RodParametersAdded) ||
         HoldsAny(ChampionshipAchievementsAdded) ||
         HoldsAny(ChampionshipAchievementDeleted) ||
         HoldsAny(ChampionshipEventChanged) ||
         HoldsAny(ChampionshipBotPointsChanged) ||
         HoldsAny(ChampionshipTargetFishesChanged) ||
         HoldsAny(UserAdsChanged) ||
         HoldsAny(ShopItemsAdded) ||
         HoldsAny(ShopItemsChanged);
}

}  // namespace Common::Protocol::Data
