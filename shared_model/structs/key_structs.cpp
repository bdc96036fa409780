/*
 * Defines the codecs and the text forms of the key structs from one macro list, so that a struct
 * added to the list gets both.
 */
#include "shared_model/structs/key_structs.h"

#include "libs/serializer/codec_family.h"
#include "libs/serializer/key_struct_family.h"

namespace Common::Base::Types::Structs {

// The codecs' family and the key structs' own text forms: the same list.
#define ORV_KEY_STRUCT_LIST \
  BotPointsHour, ChampionshipBotStorageId, ChampionshipEventId, ChampionshipIdPlace, ChampionshipLeaderboardId, \
  ChampionshipLeaderboardIdBotId, ChapterIndexQuestIndex, ChestRewardIndex, ComboIdIndex, DuelFishIndex, \
  DuelLureFishIndex, DuelTypeDuelId, EventIdChapterIndex, FishTensionBehaviourIdBehaviourStep, \
  FreeChestScheduler, ItemIdCount, ItemLevel, ItemTypeItemId, ItemValue, LureStatusLocationId, OfferCondition, \
  RodIdZoneTensionId, ShopItemKey, WellDoneTextIdIndex

// The range tuples stay outside the shared list: they get a codec here, but they write their own
// ToString and are not key structs.
ORV_DEFINE_CODECS(KeyStructs, ORV_KEY_STRUCT_LIST, MinMaxTuple<uint8_t>, MinMaxTuple<int16_t>)
ORV_DEFINE_KEY_STRUCTS(ORV_KEY_STRUCT_LIST)

}  // namespace Common::Base::Types::Structs
